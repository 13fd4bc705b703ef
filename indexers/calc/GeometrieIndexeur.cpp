#include "indexers/calc/GeometrieIndexeur.h"

#include "indexers/calc/DonneesIndexeurs.h"
#include "platform/Nombres.h"
#include "platform/SectionDoree.h"

#include <QLocale>
#include <algorithm>
#include <initializer_list>
#include <cmath>
#include <numbers>
#include <string>

namespace {
double Rad(double degres) { return degres * std::numbers::pi / 180; }
double Deg(double radians) { return radians * 180 / std::numbers::pi; }
} // namespace

void Sss(double a, double b, double c, double g, double& s, double& angle)
{
    s = std::sqrt(a * a + b * b - 2 * a * b * std::cos(g));
    angle = (180 / std::numbers::pi) * std::atan((a * std::cos(g) - b * (1 + c)) / (a * std::sin(g)));
}

double Fu(double M, double N, double A)
{
    const double g = N <= 5 ? N : N / 2;
    const double a = N <= 5 ? A : 2 * A;
    return std::pow((a / 2) / (360 * g) + std::pow(0.5, 10.0 / 3) * ((360 - a / 2) + 360 / M) / (360 * g), -0.3);
}

double InertieTourelle(double Q, double M, double R)
{
    // Q 125, 8 rollers on 56 mm: the 8-roller turret of 43 mm carries 0.0008 more than the
    // 6-roller one, two rollers at 43 mm; at 56 mm they add (56/43)² as much to 0.0196.
    constexpr double Q125M8R56 = 0.0196 + (0.011 - 0.0102) * (56.0 / 43) * (56.0 / 43);
    struct Inertie {
        double Q;
        double m6[3][2];
        double m8[2][2];
        double m10;
    };
    static const Inertie table[] = {
        {40, {{-1, 0.000043}}, {{-1, 0.000047}}, 0.000092},
        {63, {{18, 0.0002}, {23, 0.0003}, {28, 0.0005}}, {{23, 0.0003}, {28, 0.0006}}, 0.0007},
        {80, {{24, 0.0007}, {28, 0.001}, {35, 0.0019}}, {{28, 0.0011}, {35, 0.002}}, 0.0026},
        {100, {{30, 0.0024}, {33, 0.003}, {42, 0.0055}}, {{33, 0.0034}, {42, 0.006}}, 0.0077},
        {125, {{37, 0.007}, {43, 0.0102}, {56, 0.0196}}, {{43, 0.011}, {56, Q125M8R56}}, 0.0267},
        {160, {{48, 0.0268}, {59, 0.0434}, {72, 0.0695}}, {{59, 0.0551}, {72, 0.0849}}, 0.0896},
        {200, {{59, 0.0672}, {73, 0.1067}, {89, 0.1705}}, {{73, 0.1203}, {89, 0.1873}}, 0.2347},
        {315, {{93, 0.5069}, {115, 0.8609}, {142, 1.4705}}, {{115, 0.93345}, {142, 1.5785}}, 1.8819},
    };
    double J = 0;
    for (const Inertie& t : table) {
        if (Q != t.Q)
            continue;
        if (M == 10)
            J = t.m10;
        else if (M == 6) {
            for (const auto& [r, j] : t.m6)
                if (j != 0 && (r < 0 || R == r))
                    J = j;
        } else if (M == 8) {
            for (const auto& [r, j] : t.m8)
                if (j != 0 && (r < 0 || R == r))
                    J = j;
        }
    }
    return J;
}

double Eig_mom(double M, double R, double Q, double accelerationMaxi, double n)
{
    // The turret's inertia times the output's peak angular acceleration: phi'' (rad/deg²)
    // times the square of the input's 6 n degrees per second.
    return InertieTourelle(Q, M, R) * accelerationMaxi * (6 * n) * (6 * n);
}

CalculParallele::CalculParallele(const DonneesParallele& donnees, LoiIndexeur& loi) : d(donnees), loi(loi) {}

bool CalculParallele::DonneesValides(const DonneesParallele& d)
{
    return d.Q > 0 && d.R > 0 && d.M > 0 && d.N > 0 && d.A > 0 && d.D > 0 && d.W >= 0 && d.W < 1 && d.Ipm > 0;
}

void CalculParallele::Prepare()
{
    loi.Remplit(d.N, d.A, d.W, d.Cvu);
    res.n = d.N <= 5 ? d.Ipm : d.Ipm / 2;
    nbPistes = static_cast<double>(d.M) / d.N;
    demiNbPistes = nbPistes / 2;
}

void CalculParallele::Loi(double theta, double& phi, double& v, double& w)
{
    double vd = 0, ad = 0;
    loi.Fqq(d.A, theta, d.Cvu, phi, vd, ad);
    v = vd * 180 / std::numbers::pi;
    w = ad * (180 / std::numbers::pi) * (180 / std::numbers::pi);
}

double ArrondiPair(double valeur, int decimales)
{
    const double f = std::pow(10.0, decimales);
    const double v = valeur * f;
    // Products such as 86.6025 * 1000 land a hair off the half; read them at 12 digits.
    const double propre = std::stod(QString::number(v, 'g', 12).toStdString());
    return std::nearbyint(propre) / f;
}

namespace {
// A check that fails: its text, the track it names first (none for the speed limit) and
// the values after it.
Avis RefusParallele(int texte, std::optional<QString> piste, std::initializer_list<double> valeurs)
{
    Libelle t = Tx(texte);
    if (piste)
        t = t.arg(piste->isEmpty() ? Tx(1289) : Libelle(*piste));
    for (double v : valeurs)
        t = t.arg(TexteNombre(ArrondiPair(v, 3)));
    return Avis(t, Icone::Critique);
}
} // namespace

QString CalculParallele::Lettre(int index) const
{
    // The tracks are named from the second: B, C, D, E, then A.
    static const char* const lettres[] = {"B", "C", "D", "E", "A"};
    if (index >= 1 && index <= 5)
        return QString::fromLatin1(lettres[index - 1]);
    return QString();
}

std::optional<Avis> CalculParallele::ControleLooping()
{
    const double Q = d.Q, R = d.R;
    for (int k = 1; k <= nbPistes; ++k) {
        const double psi = (std::numbers::pi / d.M) * (2 * k - 1);
        // The track's roller at input angle θ: within the stretch checked about the line of
        // centres (δ from -t2 to t1, the bounds following the sign of φ''), past it, and B,
        // the rate of the centre's polar angle on the cam times its squared distance.
        struct Galet {
            bool avant, apres;
            double B;
        };
        const auto etat = [&](double theta) {
            double phi, v, w;
            Loi(theta, phi, v, w);
            const double delta = psi - phi;
            const double t1 = w <= 0 ? 0.02 : 0.1, t2 = w <= 0 ? 0.1 : 0.2;
            const double c = std::cos(delta);
            return Galet{delta > t1, delta <= -t2, (Q * Q - Q * R * c) + (R * R - Q * R * c) * (1 + v)};
        };
        // Where a condition that holds at b and not at a starts, by halving.
        const auto debut = [&](double a, double b, auto tient) {
            for (int n = 0; n < 60 && b - a > 1e-9; ++n) {
                const double m = (a + b) / 2;
                (tient(m) ? b : a) = m;
            }
            return b;
        };
        // The whole degrees and the index's end: between two of them the stretch checked, and
        // on it B's least value, searched on the motion itself.
        std::vector<double> degres;
        for (int theta = 0; theta <= d.A; ++theta)
            degres.push_back(theta);
        if (degres.empty() || degres.back() < d.A)
            degres.push_back(d.A);
        for (size_t i = 0; i < degres.size(); ++i) {
            const double a = i > 0 ? degres[i - 1] : degres[0], b = degres[i];
            const Galet ea = etat(a), eb = etat(b);
            if (ea.apres)
                break;
            if (eb.avant)
                continue;
            // The stretch within [a, b]: from where δ comes down to t1 to where it passes -t2.
            const double lo = ea.avant ? debut(a, b, [&](double t) { return !etat(t).avant; }) : a;
            const double hi = eb.apres ? debut(lo, b, [&](double t) { return etat(t).apres; }) : b;
            double x = lo, bx = etat(lo).B;
            if (hi > lo) {
                const EncadrementMinimum e = MinimumSectionDoree([&](double t) { return etat(t).B; }, lo, hi, 60,
                                                                 [](double u, double v) { return v - u > 1e-9; });
                const double m = (e.a + e.b) / 2, bm = etat(m).B;
                for (const auto& [t, bt] : {std::pair{m, bm}, std::pair{hi, etat(hi).B}})
                    if (bt < bx && !etat(t).avant && !etat(t).apres) {
                        x = t;
                        bx = bt;
                    }
            }
            if (!(bx <= 0))
                continue;
            // The path loops back first where B comes down to 0.
            const double premier = etat(lo).B <= 0 ? lo : debut(lo, x, [&](double t) { return etat(t).B <= 0; });
            return RefusParallele(1286, Lettre(k), {nbPistes, premier});
        }
    }
    return std::nullopt;
}

double CalculParallele::Courbure(double psi, double theta)
{
    const double Q = d.Q, R = d.R;
    double phi, v, w;
    Loi(theta, phi, v, w);
    const double delta = psi - phi;
    const double c = std::cos(delta), s = std::sin(delta);
    const double rho2 = Q * Q + R * R - 2 * Q * R * c;
    const double rho = std::sqrt(rho2);
    const double B = rho2 + (R * R - Q * R * c) * v;
    const double g = -rho * Q * R * s * v / B;
    const double E = Q - R * c, Gq = Q * c - R;
    const double H = rho2 * rho2 * s * w - rho2 * E * Gq * v * v + R * (rho2 * E + Q * R * s * s * Gq) * v * v * v;
    const double h = -rho * Q * R * H / (B * B * B);
    return (rho2 + 2 * g * g - h * rho) / std::pow(rho2 + g * g, 1.5);
}

double CalculParallele::RayonCourbure(double psi, double theta, bool& valide)
{
    double phi, v, w;
    Loi(theta, phi, v, w);
    valide = psi - phi > 0;
    if (!valide)
        return 0;
    return 1 / Courbure(psi, theta);
}

void CalculParallele::ExtremesCourbure()
{
    // Largest and smallest |curvature| met, each with its sign.
    double kPlusFort = 0, kPlusFaible = 0;
    bool premier = true;
    res.rhoMaxInfini = false;
    for (int k = 1; k <= nbPistes; ++k) {
        const double psi = (std::numbers::pi / d.M) * (2 * k - 1);
        // Where the roller reaches the line of centres: the output angle only rises.
        double fin = d.A;
        double phi, v, w;
        Loi(d.A, phi, v, w);
        if (psi - phi <= 0) {
            double a = 0, b = d.A;
            for (int n = 0; n < 80 && b - a > 1e-12; ++n) {
                const double m = (a + b) / 2;
                Loi(m, phi, v, w);
                (psi - phi > 0 ? a : b) = m;
            }
            fin = a;
        }
        std::vector<double> t;
        for (int i = 0; i < fin; ++i)
            t.push_back(i);
        if (t.empty() || t.back() < fin)
            t.push_back(fin);
        std::vector<double> kappa;
        for (double x : t)
            kappa.push_back(Courbure(psi, x));
        // A bend that changes side passes through a straight stretch: no largest radius.
        for (size_t i = 0; i < kappa.size(); ++i)
            if (kappa[i] == 0 || (i > 0 && (kappa[i] > 0) != (kappa[i - 1] > 0)))
                res.rhoMaxInfini = true;
        // Each extreme of |curvature| lies between the degrees around the sampled one.
        const auto affine = [&](bool plusFort) {
            size_t i = 0;
            for (size_t j = 1; j < kappa.size(); ++j)
                if (plusFort ? std::fabs(kappa[j]) > std::fabs(kappa[i]) : std::fabs(kappa[j]) < std::fabs(kappa[i]))
                    i = j;
            const double a = t[i > 0 ? i - 1 : 0], b = t[std::min(i + 1, t.size() - 1)];
            const auto f = [&](double x) {
                const double q = std::fabs(Courbure(psi, x));
                return plusFort ? -q : q;
            };
            const EncadrementMinimum e = MinimumSectionDoree(f, a, b, 80, [](double u, double v) { return v - u > 1e-10; });
            const double kx = Courbure(psi, (e.a + e.b) / 2);
            const bool mieux = plusFort ? std::fabs(kx) > std::fabs(kappa[i]) : std::fabs(kx) < std::fabs(kappa[i]);
            return mieux && std::isfinite(kx) ? kx : kappa[i];
        };
        const double fort = affine(true), faible = affine(false);
        if (premier || std::fabs(fort) > std::fabs(kPlusFort))
            kPlusFort = fort;
        if (premier || std::fabs(faible) < std::fabs(kPlusFaible))
            kPlusFaible = faible;
        premier = false;
    }
    if (premier)
        return;
    // A path through the instant centre has a cusp: no radius at all there.
    res.rhoMin = std::isfinite(kPlusFort) ? 1 / kPlusFort : 0;
    if (kPlusFaible == 0)
        res.rhoMaxInfini = true;
    res.rhoMax = res.rhoMaxInfini ? 0 : 1 / kPlusFaible;
}

std::optional<Avis> CalculParallele::ControleCourbure()
{
    const double Q = d.Q, R = d.R;
    res.rhoMin = 1000000;
    res.rhoMax = -1000000;
    res.PointsCourbure = 0;
    res.PMIN = Q + R;
    const auto refus = [&](int k, double theta, double rc) {
        int index = 1, partie = 1;
        if (nbPistes > 1) {
            if (k <= demiNbPistes)
                index = k;
            else {
                index = static_cast<int>(std::floor(nbPistes + 1 - k));
                partie = 2;
            }
        }
        return RefusParallele(1287, Lettre(index), {static_cast<double>(partie), nbPistes, theta, rc, d.D / 2});
    };
    for (int k = 1; k <= nbPistes; ++k) {
        const double psi = (std::numbers::pi / d.M) * (2 * k - 1);
        // The whole degree of the track's smallest radius, and the last degree checked.
        int plusPetit = -1, dernier = -1;
        double rcPlusPetit = 0;
        for (int theta = 0; theta <= d.A; ++theta) {
            bool valide = false;
            const double rc = RayonCourbure(psi, theta, valide);
            if (!valide)
                break;
            ++res.PointsCourbure;
            if (rc < res.rhoMin)
                res.rhoMin = rc;
            if (rc > res.rhoMax)
                res.rhoMax = rc;
            if (rc < 0)
                break;
            dernier = theta;
            if (plusPetit < 0 || rc < rcPlusPetit) {
                plusPetit = theta;
                rcPlusPetit = rc;
            }
            if (rc < res.PMIN)
                res.PMIN = rc;
            if (rc > Q + R)
                break;
            if (rc - d.D / 2 <= 0.005 * 25.4)
                return refus(k, theta, rc);
        }
        if (plusPetit < 0)
            continue;
        // The smallest radius lies between the whole degrees around the sampled one: found
        // there by golden section, within the stretch the track was checked on.
        const double a = std::max(0.0, plusPetit - 1.0), b = std::min(static_cast<double>(dernier), plusPetit + 1.0);
        const auto f = [&](double t) {
            bool valide = false;
            const double rc = RayonCourbure(psi, t, valide);
            return valide && rc > 0 ? rc : rcPlusPetit;
        };
        const EncadrementMinimum e = MinimumSectionDoree(f, a, b, 60, [](double u, double v) { return v - u > 1e-9; });
        const double t = (e.a + e.b) / 2, rc = f(t);
        if (rc < rcPlusPetit) {
            res.PMIN = std::min(res.PMIN, rc);
            res.rhoMin = std::min(res.rhoMin, rc);
            if (rc - d.D / 2 <= 0.005 * 25.4)
                return refus(k, t, rc);
        }
    }
    ExtremesCourbure();
    return std::nullopt;
}

void CalculParallele::GeometrieArret()
{
    const double Q = d.Q, R = d.R, a = std::numbers::pi / d.M;
    res.PAD = Deg(std::atan((Q * std::cos(a) - R) / (Q * std::sin(a))));
    res.RSD = std::sqrt(Q * Q + R * R - 2 * Q * R * std::cos(a)) - d.D / 2;
    res.SR = 2 * res.RSD / d.D;
}

void CalculParallele::GeometrieT()
{
    res.T = 0.125 * (1 - d.W) * d.A;
    double phi, v, w;
    Loi(res.T, phi, v, w);
    const double a = std::numbers::pi / d.M;
    Sss(d.Q, d.R, v, a + phi, res.RCF, res.PA);
    res.delta2 = a - phi;
    res.RCF2 = res.PA2 = 0;
    if (res.delta2 <= 0)
        Sss(d.Q, d.R, v, res.delta2, res.RCF2, res.PA2);
}

std::optional<Avis> CalculParallele::ControleVitesseGalets()
{
    if (res.SR * res.n >= d.VG)
        return RefusParallele(1288, std::nullopt, {res.SR * res.n, res.SR, res.n, d.VG});
    return std::nullopt;
}

void CalculParallele::Dynamique(double n, double& TB10, double& TB50) const
{
    const double f1 = std::pow(8000.0 / 500, 0.3);
    const double f2 = std::pow(3 * res.SR * n / 100, 0.3);
    TB10 = d.BLR * res.FU / f1 / f2 * d.R * std::cos(Rad(res.PA)) * 1e-3;
    TB50 = TB10 * std::pow(4.0, 0.3);
}

void CalculParallele::Limites()
{
    const double p = 2200 / 2.2046 * 9.81 / (25.4 * 25.4) / 1e-6;
    res.Cs = p * (d.D / 1000) * (d.F / 1000) * (d.R / 1000);
    res.RC55Arret = res.Cs * std::cos(Rad(res.PAD));
    res.RC55T = res.Cs * std::cos(Rad(res.PA));
    res.RC60Arret = 1.25 * res.RC55Arret;
    res.RC60T = 1.25 * res.RC55T;
    if (res.delta2 < 0) {
        res.RC55Suiveur = res.Cs * std::cos(Rad(res.PA2));
        res.RC60Suiveur = 1.25 * res.RC55Suiveur;
    }
    res.LimiteStatique = d.CL * d.R / 1000 * std::cos(Rad(res.PAD));
    res.FU = Fu(d.M, d.N, d.A);
    Dynamique(res.n, res.TB10, res.TB50);
    if (res.delta2 < 0) {
        res.TB10Suiveur = res.TB10 * std::cos(Rad(res.PA2)) / std::cos(Rad(res.PA));
        res.TB50Suiveur = res.TB10Suiveur * std::pow(4.0, 0.3);
    }
}

std::vector<LigneCapacite> CalculParallele::TableCapacites() const
{
    const std::vector<double> cadences = d.Q < 160 ? std::vector<double>{50, 100, 200, 300, 400, 500}
                                                   : std::vector<double>{25, 50, 100, 150, 200, 250, 300};
    std::vector<LigneCapacite> lignes;
    for (double i : cadences) {
        LigneCapacite l;
        l.i = i;
        l.RC60T = res.RC60T;
        Dynamique(d.N <= 5 ? i : i / 2, l.TB10, l.TB50);
        l.ancien = res.RC60T <= l.TB50 ? res.RC60T : l.TB50;
        l.propre = Eig_mom(d.M, d.R, d.Q, loi.AccelerationMaxi(d.Cvu), d.N <= 5 ? i : i / 2);
        // What the turret's own inertia leaves of the catalogue torque, never below nothing.
        l.nouveau = std::max(0.0, l.ancien - l.propre);
        lignes.push_back(l);
    }
    return lignes;
}
