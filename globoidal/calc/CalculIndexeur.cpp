// The globoidal indexer: static envelope of the cam, pitch radius, law, a sweep that follows
// one roller through the cam's engagement window turn by turn, and the capacities of roller,
// cam and input shaft at five shares of inertia torque.
#include "globoidal/calc/CalculGlobique.h"
#include "laws/ColonnesLoi.h"

#include "platform/Nombres.h"
#include "platform/Plages.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using std::numbers::pi;

ResultatIndexeur Refus(const Avis& refus)
{
    ResultatIndexeur r;
    r.refus = refus;
    return r;
}

ResultatIndexeur Refus(int texte, EntreeGlobique entree) { return Refus(RefusGlobique(texte, entree)); }

using E = EntreeGlobique;

} // namespace

bool LoiIndexeurGlobique::Prepare()
{
    CalculeConstantes();
    const double d = K4 + 2 * K7;
    if (d == 0 || !std::isfinite(d))
        return false;
    Ca = 1 / d;
    Cv = Ca * K4;
    return std::isfinite(Ca) && std::isfinite(Cv) && Ca != 0;
}

LigneLoiGlobique LoiIndexeurGlobique::Zone(double y) const
{
    auto z1 = [this](double u) {
        const double t = pi * u / w1;
        return LigneLoiGlobique{Ca * (K1 * u - K1 * K1 * std::sin(t)), Ca * K1 * (1 - std::cos(t)), Ca * std::sin(t)};
    };
    auto z2 = [this](double u) { return LigneLoiGlobique{Ca * (u * u / 2 + K2 * u + K5), Ca * (u + K2), Ca}; };
    auto z3 = [this](double u) {
        const double t = (pi / w3) * (u - (w1 + w2) / 2);
        const double k = w3 / pi;
        return LigneLoiGlobique{Ca * (K3 * u + K6 - k * k * std::cos(t)), Ca * (K3 + k * std::sin(t)), Ca * std::cos(t)};
    };
    auto z4 = [this](double u) { return LigneLoiGlobique{Ca * (K4 * u + K7), Ca * K4, 0}; };

    if (y < w1 / 2)
        return z1(y);
    if (y < (w1 + w2) / 2)
        return z2(y);
    if (y <= (1 - w4) / 2)
        return w3 != 0 ? z3(y) : z4(y); // no zone 3 to divide by
    if (y < (1 + w4) / 2)
        return z4(y);
    const double ym = 1 - y;
    LigneLoiGlobique r;
    if (ym < w1 / 2)
        r = z1(ym);
    else if (ym < (w1 + w2) / 2)
        r = z2(ym);
    else if (ym < (1 - w4) / 2 && w3 != 0)
        r = z3(ym);
    else
        r = z4(ym);
    r.s = 1 - r.s;
    r.a = -r.a;
    return r;
}

LigneLoiGlobique LoiIndexeurGlobique::Evalue(double x) const
{
    if (c == 0.5)
        return Zone(x);
    const double cp = 1 - c;
    LigneLoiGlobique r;
    if (x <= c) {
        r = Zone(x / (2 * c));
        r.s = 2 * c * r.s;
        r.a = r.a / (2 * c);
    } else {
        r = Zone((x + cp - c) / (2 * cp));
        r.s = 2 * cp * r.s - cp + c;
        r.a = r.a / (2 * cp);
    }
    return r;
}

bool ResultatsIndexeurGlobique::Finis() const
{
    for (double v : {RayonPrimitif, Inertie, AngleIndexage, Type, Passages, DiametreCame.valeur, LongueurCame.valeur,
                     EcartPied, EcartPrimitif, EcartSommet})
        if (!std::isfinite(v))
            return false;
    return ResultatsCommunsGlobiques::Finis();
}

namespace {

// Counts and the roller: what the sweep divides by. The window's ranges again, for a
// caller that skipped them: one table holds them.
std::optional<Avis> RefusEntrees(const EntreesIndexeur& e)
{
    if (e.NbArrets != 0 && !DansPlage(e.NbArrets, PlageDe(GrandeurPhysique::ArretsIndexeurGlobique)))
        return RefusPlageGlobique(e.NbArrets, GrandeurPhysique::ArretsIndexeurGlobique, E::NbArrets);
    if (e.NbArrets == 0 || (e.AngleIndexage <= 0 && e.NomLoi != QStringLiteral("Fichier")))
        return RefusGlobique(69, E::NbArrets);
    // A turn at most: the angle typed, before any rounding.
    if (!DansPlage(e.AngleIndexage, PlageDe(GrandeurPhysique::AngleTour)) && e.NomLoi != QStringLiteral("Fichier"))
        return RefusPlageGlobique(e.AngleIndexage, GrandeurPhysique::AngleTour, E::AngleIndexage);
    if (!DansPlage(e.NbGalets, PlageDe(GrandeurPhysique::GaletsIndexeurGlobique)))
        return RefusGlobique(537, E::NbGalets);
    if (auto refus = RefusRapportArretsGalets(e.NbArrets, e.NbGalets))
        return refus;
    // The housing and the roller by the rules the catalogue keeps them by.
    if (auto refus = RefusBoitierGlobique(false, e.Entraxe, e.RayonTourelle))
        return refus;
    return RefusGaletGlobique(e.DiametreGalet, e.HauteurGalet, e.CapaciteB10, e.CapaciteLimite);
}

// Static envelope of the cam and the gaps between rollers, in millimetres, about the rollers'
// mid-height at the pitch radius `rp` (mm), where the sweep has them; `psi` the angle between
// rollers in degrees.
void EnveloppeStatique(const EntreesIndexeur& e, double psi, double rp, ResultatsIndexeurGlobique& R)
{
    const double Dm = e.DiametreGalet, Hm = e.HauteurGalet, Cm = e.Entraxe;
    const double ri = std::hypot(Dm / 2, rp - Hm / 2);
    const double gi = std::atan2(Dm / 2, rp - Hm / 2) * DegresParRadian;
    const double Dc = 2 * (Cm - ri * std::cos((psi - gi) * pi / 180));
    const double ro = std::hypot(Dm / 2, rp + Hm / 2);
    const double go = std::atan2(Dm / 2, rp + Hm / 2) * DegresParRadian;
    const double Lc = 2 * ro * std::sin((psi - go) * pi / 180);
    R.DiametreCame = {Dc, e.CameMaxDiam && Dc > *e.CameMaxDiam};
    R.LongueurCame = {Lc, e.CameMaxLong && Lc > *e.CameMaxLong};
    auto ecart = [&](double r) { return EcartEntreGalets(r, psi, Dm); };
    R.EcartPied = ecart(rp - Hm / 2);
    R.EcartPrimitif = ecart(rp);
    R.EcartSommet = ecart(rp + Hm / 2);
}

// A law point file: where its motion ends (the first row at rest at 1) and the indexing
// angle that gives.
struct FinLoiFichier {
    std::optional<Avis> refus;
    int finLoi = 0; // last file row of the law
    double beta = 0;
    std::optional<double> angle;
};

FinLoiFichier FinDeLoiFichier(const std::vector<LigneLoiGlobique>& fichier, const QString& chemin)
{
    FinLoiFichier f;
    if (fichier.size() < 721) {
        f.refus = RefusFichierGlobique(chemin, FichierLoiCourt(static_cast<int>(fichier.size())), E::Aucune);
        return f;
    }
    // Where the file says its motion ends, at 1 within the digits the positions were
    // written with (a sheet of 8 decimals ends at 0.99999999).
    std::vector<PointCinematique> lignes(721);
    std::vector<double> positions(721);
    for (size_t r = 0; r <= 720; ++r) {
        lignes[r] = {fichier[r].s, fichier[r].v, fichier[r].a};
        positions[r] = fichier[r].s;
    }
    const int i = FinMouvementFichierLoi(lignes);
    if (i > 0 && std::fabs(fichier[i].s - 1) > EcartEcritLoiFichier(positions)) {
        f.refus = RefusFichierGlobique(chemin, Tx(811).arg(TexteNombre(fichier[i].s)).arg(TexteNombre(i / 2.0)), E::Aucune);
        return f;
    }
    if (i <= 720)
        f.angle = i / 2.0;
    // The law's own angle, on its half-degree rows: the span the rows are read over.
    f.beta = i / 2.0;
    f.finLoi = std::min(i, 720);
    // At rest at 1 from its first row: the turret never moves.
    if (f.finLoi < 1)
        f.refus = RefusFichierGlobique(chemin, Tx(TexteFichierLoiSansMouvement), E::Aucune);
    return f;
}

// The indexer's derived geometry, one value of its inputs (IndexeurDe): every search, the
// envelope, the root gap and the rib check read it; nothing writes it afterwards.
struct Indexeur {
    double Na = 0, Ng = 0;
    double beta = 0;          // indexing angle, degrees (over one roller's move when Na > Ng; a law file's own)
    double lambda = 1, q = 1; // stops per roller moved on, passes per stop
    double D = 0, H = 0;      // the roller, inches
    double rp = 0;            // pitch radius, inches
    double psiDegres = 0;     // angle between rollers, degrees
    double psi = 0;           // the same, radians
    int finLoi = 0;           // a law file's last row of motion
};

// The pitch radius, inches: the turret's radius, or the housings' own rules.
double RayonPrimitif(const EntreesIndexeur& e, const Indexeur& x)
{
    const int B = e.Boitier;
    const double Rt = e.RayonTourelle / PouceMm;
    const double H = x.H, Na = x.Na, Ng = x.Ng, beta = x.beta;
    double rp = RayonTourelleAuMilieuDesGalets(false, B) ? Rt : Rt + H / 2;
    // Housing 5 carries its largest roller, 80 mm by 35 mm, with its mid-height on a pitch
    // radius of its own: known by its size, whatever the catalogue calls it.
    if (!e.ReglesPropresBoitier)
        return rp;
    if (B == 5 && e.DiametreGalet == 80 && e.HauteurGalet == 35)
        rp = 4.055;
    if (B == 13) {
        const bool regle = (Na == 8 && Ng == 8 && beta > 120 && beta < 210)
                           || (Na == 10 && Ng == 10 && beta > 120 && beta < 240) || (Na == 12 && Ng == 12 && beta > 90)
                           || (Na == 16 && Ng == 8 && (beta < 150 || beta > 210)) || (Na == 20 && Ng == 10 && beta > 150);
        if (regle)
            rp = 7.5 + H / 2;
    }
    return rp;
}

// Counts, indexing angle, roller and pitch radius, in inches and degrees.
Indexeur IndexeurDe(const EntreesIndexeur& e)
{
    Indexeur x;
    x.Ng = e.NbGalets;
    x.Na = e.NbArrets;
    x.beta = e.AngleIndexage;
    // More stops than rollers: the cam moves the turret on by one roller over several stops.
    if (x.Na > x.Ng)
        x.beta = x.beta * x.Ng / x.Na;
    // A law file's motion spans its own angle (its refusal is the calculation's to say).
    if (e.NomLoi == QStringLiteral("Fichier")) {
        const FinLoiFichier f = FinDeLoiFichier(e.Fichier, e.CheminFichier);
        if (!f.refus) {
            x.beta = f.beta;
            x.finLoi = f.finLoi;
        }
    }
    x.psiDegres = 360 / x.Ng;
    x.psi = x.psiDegres / DegresParRadian;
    x.lambda = x.Na > x.Ng ? x.Na / x.Ng : 1;
    x.q = x.Na > x.Ng ? 1 : x.Ng / x.Na;
    x.D = e.DiametreGalet / PouceMm;
    x.H = e.HauteurGalet / PouceMm;
    x.rp = RayonPrimitif(e, x);
    return x;
}

// The zone widths of the law in use into the work structure, its factors cleared.
std::optional<Avis> CoefficientsDeLoi(const EntreesIndexeur& e, bool fichier, TravailIndexeur& t)
{
    if (e.NomLoi == QStringLiteral("MS_Spe")) {
        t.CoefLoiA = e.CoefSpeA;
        t.CoefLoiB = e.CoefSpeB;
        t.CoefLoiC = e.CoefSpeC;
    } else if (!fichier) {
        if (!e.CoefsTable)
            return RefusGlobique(538, E::Loi);
        t.CoefLoiA = (*e.CoefsTable)[0];
        t.CoefLoiB = (*e.CoefsTable)[1];
        t.CoefLoiC = (*e.CoefsTable)[2];
    }
    t.CoefLoiD = 1 - t.CoefLoiA - t.CoefLoiB - t.CoefLoiC;
    t.Facteurs.fill(0);
    return std::nullopt;
}

// The law at P + 1 points of its span (point 0 at rest), with its peak acceleration and
// velocity; from the file rows 0..finLoi, or from the widths and symmetry c.
struct LoiTabulee {
    std::optional<Avis> refus;
    int P = 60;
    int intervalles = 60; // of the law's own rows over the P points: the file's rows, or P
    double Ca = 0, Cv = 0;
    // The inertia share of a level is reached at the law's real peak acceleration: for a
    // dissymmetric law that of its shorter part, Ca / (2 min(c, c')).
    double picAcceleration = 0;
    std::vector<LigneLoiGlobique> lignes;
    // The law between its rows, at point p (0..P): the rows are this at whole p.
    std::function<LigneLoiGlobique(double)> entreLignes;
    LigneLoiGlobique Au(double p) const
    {
        if (p <= 0)
            return {};
        const int i = static_cast<int>(p);
        return i == p ? lignes[i] : entreLignes(p);
    }
};

LoiTabulee TabuleLoi(const EntreesIndexeur& e, bool fichier, int finLoi, double c, const TravailIndexeur& t)
{
    LoiTabulee loi;
    loi.P = fichier ? 180 : 60;
    const int P = loi.P;
    const double cp = 1 - c;
    double Ca = 0, Cv = 0;
    loi.lignes.resize(P + 1);
    if (fichier) {
        // The law spans rows 0 to the first "1;0;0" row; each index reads it over its whole span.
        for (int r = 0; r <= finLoi; ++r) {
            Cv = std::max(Cv, std::fabs(e.Fichier[r].v));
            Ca = std::max(Ca, std::fabs(e.Fichier[r].a));
        }
        if (Ca == 0) {
            loi.refus = RefusFichierGlobique(e.CheminFichier, Tx(TexteFichierLoiSansMouvement), E::Aucune);
            return loi;
        }
        if (auto refus = RefusEchelleFichier([&f = e.Fichier](int r) { return f[r]; }, finLoi, e.CheminFichier,
                                             E::Aucune)) {
            loi.refus = std::move(refus);
            return loi;
        }
        loi.intervalles = finLoi;
        // The law over its span, between the half-degree rows too.
        loi.entreLignes = [&f = e.Fichier, finLoi, P](double p) {
            return EntreLignesFichier([&f](int r) { return f[r]; }, static_cast<int>(f.size()) - 1, p * finLoi / P,
                                      1.0 / finLoi);
        };
        for (int p = 1; p <= P; ++p)
            loi.lignes[p] = loi.entreLignes(p);
        // Its peak velocity between the rows too, as its other extremes are taken: an odd
        // count of rows puts a symmetric law's peak between two of them.
        Cv = std::max(Cv, PicEntre([&loi](double p) { return std::fabs(loi.entreLignes(p).v); }, 0, P, finLoi));
    } else {
        LoiIndexeurGlobique zones;
        zones.w1 = t.CoefLoiA;
        zones.w2 = t.CoefLoiB;
        zones.w3 = t.CoefLoiC;
        zones.w4 = t.CoefLoiD;
        zones.c = c;
        if (!zones.Prepare()) {
            loi.refus = RefusGlobique(551, E::Loi);
            return loi;
        }
        Ca = zones.Ca;
        Cv = zones.Cv;
        loi.entreLignes = [zones, P](double p) { return zones.Evalue(p / P); };
        for (int p = 1; p <= P; ++p)
            loi.lignes[p] = loi.entreLignes(p);
    }
    loi.Ca = Ca;
    loi.Cv = Cv;
    loi.picAcceleration = fichier ? Ca : Ca / (2 * std::min(c, cp));
    return loi;
}

// The input shaft's factors of the law: its peak velocity, then the peak of
// v (1 - f + f a / peak a) at each share f of inertia torque.
// The peaks are the law's own, between its points: the shaft's limit is sized from them.
void FacteursDeLArbre(const LoiTabulee& loi, TravailIndexeur& t)
{
    t.Facteurs[0] = loi.Cv;
    for (int k = 1; k <= 4; ++k)
        t.Facteurs[k] = PicFacteur(
            [&loi](double p) {
                const LigneLoiGlobique l = loi.Au(p);
                return std::pair{l.v, l.a};
            },
            k / 4.0, loi.picAcceleration, 0, loi.P, loi.intervalles);
}

// The sweep that follows one roller through the cam's engagement window turn by turn,
// pass after pass: the cam's extremes and the capacities of each level's weakest pass.
struct BalayageIndexeur {
    const Indexeur& x;
    const LoiTabulee& loi;
    double C;            // centre distance, inches
    double precontrainte;
    double b10Galet, limiteGalet;
    TravailIndexeur& t;

    double thetaW = 0;   // half the engagement window
    double betaRad = 0;
    double diviseurAcc = 0; // the turret's angular acceleration per unit of the law's: 2 pi / (Na beta²)
    int toursMaxi = 0;   // far beyond the engagement window
    // The pass under way.
    std::array<ChargesPassage, NbNiveaux> charges{};
    double theta0 = 0, phiPrec = 0;
    int n = 0;
    // Where a point lies in the sweep: the pass's start, the cam turn and the point.
    struct Position {
        double theta0 = 0;
        int n = 0, p = 0;
    };
    CandidatsExtremes<Position> candidats{};

    void Prepare();
    void Passe(int j);
    // False once the roller has left the window: the pass ends. The point's extremes go
    // to `EG` and its loads to `c`.
    bool Point(double p, ExtremesGeometrie& EG, std::array<ChargesPassage, NbNiveaux>& c);
    void EpaisseursEntreGalets(double thetaM, double v, ExtremesGeometrie& EG);
    // Each extreme refined between the samples around the best points met.
    void AffineExtremes();
};

void BalayageIndexeur::Prepare()
{
    const double Na = x.Na, Ng = x.Ng, psi = x.psi, D = x.D, rp = x.rp;
    thetaW = Na > Ng ? 1.001 * psi - 0.5 * D / rp : psi / 2 + 0.25 * D / rp;
    betaRad = x.beta / DegresParRadian;
    diviseurAcc = Na * betaRad * betaRad;
    if (Na > Ng) {
        phiPrec = betaRad;
        n = 1;
    }
    toursMaxi = static_cast<int>(4 * Na) + 8;
}

void BalayageIndexeur::Passe(int j)
{
    charges.fill(ChargesPassage{});
    theta0 = -x.psi * (1.5 + x.q - j);
    if (x.lambda > 1)
        theta0 = -1.5 * x.psi;

    bool finPasse = false;
    while (!finPasse && n <= toursMaxi) {
        for (int p = 0; p <= loi.P; ++p) {
            ExtremesGeometrie auPoint;
            if (!Point(p, auPoint, charges)) {
                finPasse = true;
                break;
            }
            candidats.Note(auPoint, Position{theta0, n, p}, t.Extremes);
        }
        if (!finPasse)
            ++n;
    }

    // Capacities of the pass.
    for (int l = 0; l < NbNiveaux; ++l)
        t.Capacites[l].parties.GardePlusFaibles(CapacitesPassage(charges[l], b10Galet, limiteGalet, x.Na,
                                                                 x.lambda > 1 ? std::pow(2.0, 0.3) : 1.0, x.lambda));
    phiPrec = 0;
    n = 0;
}

// Rib thickness between this roller and the next, at the roller's tip, root and pitch radius.
void BalayageIndexeur::EpaisseursEntreGalets(double thetaM, double v, ExtremesGeometrie& EG)
{
    const double rp = x.rp, H = x.H;
    const std::pair<double, double ExtremesGeometrie::*> rayons[3] = {
        {rp + H / 2 + 0.125, &ExtremesGeometrie::EpaisseurSommet},
        {rp - H / 2, &ExtremesGeometrie::EpaisseurPied},
        {rp, &ExtremesGeometrie::EpaisseurPrimitive}};
    for (const auto& [r, epaisseur] : rayons) {
        const double rho = C - r * std::cos(thetaM);
        const double alpha = std::atan(v * (360 * r / x.Na) / x.beta / rho);
        const double ep = x.psi * r * std::cos(alpha) - x.D;
        if (ep <= EG.*epaisseur)
            EG.*epaisseur = ep;
    }
}

bool BalayageIndexeur::Point(double p, ExtremesGeometrie& EG, std::array<ChargesPassage, NbNiveaux>& charges)
{
    const double Na = x.Na, beta = x.beta, lambda = x.lambda, rp = x.rp, D = x.D, H = x.H, psi = x.psi;
    const int P = loi.P;
    double ke = 1e-06;
    const LigneLoiGlobique loiP = loi.Au(p);
    const double s = loiP.s, v = loiP.v, a = loiP.a;
    double phi = 2 * pi * n + betaRad * p / P;
    if (lambda > 1)
        phi = phi + 2 * pi * n * (1 / lambda - 1);
    const double theta = theta0 + (s + n) * 2 * pi / Na;

    const double thetaM = theta + psi / 2;
    if (-thetaW < thetaM && thetaM < thetaW)
        EpaisseursEntreGalets(thetaM, v, EG);

    const double rho = C - rp * std::cos(theta);
    const double alpha = std::atan(v * (360 * rp / Na) / beta / rho);
    const double thetaA = theta + (D * std::cos(alpha) / 2) / rp;
    const double thetaB = theta - (D * std::cos(alpha) / 2) / rp;
    if (thetaA < -thetaW) {
        phiPrec = phi;
        return true;
    }
    if (thetaB > thetaW)
        return false;

    if (!(lambda > 1 && n == 2)) {
        const double re = rp + H / 2 + 0.125;
        const double rhoE = C - re * std::cos(theta);
        const double alphaE = std::atan(v * (360 * re / Na) / beta / rhoE);
        ke = CourbureFlanc(2 * pi * re * a, diviseurAcc, rhoE, alphaE, std::sin(theta));
    }

    // Loads of the point at each share of inertia torque.
    PointBalayage point;
    point.flancRecul = point.flancAvance = true;
    if (lambda != 1) {
        if (n > lambda)
            point.flancRecul = false;
        if (n <= lambda || (n == lambda + 1 && p == 0))
            point.flancAvance = false;
    }
    if (thetaA > -thetaW + psi)
        point.flancRecul = false;
    if (thetaB < thetaW - psi)
        point.flancAvance = false;
    point.courbureMilieu = CourbureFlanc(2 * pi * rp * a, diviseurAcc, rho, alpha, std::sin(theta));
    point.courbureSommet = ke;
    point.rayon = rp;
    point.cosPression = std::cos(alpha);
    point.distance = rho;
    point.pasCame = phi - phiPrec;
    const RegleRayons regle{true, false};
    bool porte = false;
    for (int l = 0; l < NbNiveaux; ++l) {
        const double N = t.Capacites[l].PartInertie;
        porte |= ChargeAuPoint(point, N * a / loi.picAcceleration + 100 - N, precontrainte, D, H, regle, charges[l], EG);
    }
    NotePression(porte, alpha, EG);
    phiPrec = phi;
    return true;
}

void BalayageIndexeur::AffineExtremes()
{
    const double theta0Garde = theta0, phiGarde = phiPrec;
    const int nGarde = n;
    for (int i = 0; i < NbChampsExtremes; ++i) {
        const auto [champ, plusGrand] = ChampsExtremes[i];
        for (const Position& pos : candidats.Meilleurs(i)) {
            theta0 = pos.theta0;
            n = pos.n;
            // The same point function between the neighbouring samples; loads kept apart.
            const auto auPoint = [&](double p) {
                ExtremesGeometrie EG;
                std::array<ChargesPassage, NbNiveaux> c{};
                Point(p, EG, c);
                return EG.*champ;
            };
            const double v = ExtremeAffine(auPoint, std::max(pos.p - 1, 0), std::min(pos.p + 1, loi.P), plusGrand);
            if (plusGrand ? v > t.Extremes.*champ : v < t.Extremes.*champ)
                t.Extremes.*champ = v;
        }
    }
    theta0 = theta0Garde;
    phiPrec = phiGarde;
    n = nGarde;
}

// Every pass of the sweep, from capacities not found yet.
void Balaie(const EntreesIndexeur& e, const Indexeur& x, const LoiTabulee& loi, TravailIndexeur& t)
{
    for (int l = 0; l < NbNiveaux; ++l) {
        t.Capacites[l] = CapacitesNiveau{};
        t.Capacites[l].parties = {DepartMinimum, DepartMinimum, DepartMinimum, DepartMinimum,
                                  DepartMinimum, DepartMinimum, DepartMinimum};
        t.Capacites[l].PartInertie = PartInertieNiveau(l);
    }
    BalayageIndexeur balayage{x, loi, e.Entraxe / PouceMm, e.Precontrainte, e.CapaciteB10 / NewtonParLbf,
                              e.CapaciteLimite / NewtonParLbf, t};
    balayage.Prepare();
    for (int j = 1; j <= x.q; ++j)
        balayage.Passe(j);
    balayage.AffineExtremes();
}

// The mechanism's capacities at each level, from its parts and its input shaft.
void CapacitesDuMecanisme(const Indexeur& x, double arbre, TravailIndexeur& t)
{
    for (int l = 0; l < NbNiveaux; ++l) {
        CapacitesNiveau& T = t.Capacites[l];
        const double F = t.Facteurs[l];
        T.ArbreEntree = F != 0 ? 0.9 * x.beta / 360 * x.Na / F * arbre : 0; // no factor: the shaft does not limit
        CapacitesMecanisme(T, true);
    }
}

} // namespace

std::optional<Avis> RefusRapportArretsGalets(double arrets, double galets)
{
    if (!(arrets > 0 && galets > 0))
        return std::nullopt;
    const double grand = std::max(arrets, galets), petit = std::min(arrets, galets);
    if (std::fmod(grand, petit) == 0)
        return std::nullopt;
    return Avis(Tx(TexteRapportArretsGalets).arg({Libelle(TexteNombre(arrets)), Libelle(TexteNombre(galets))}))
        .Sur(E::NbArrets);
}

std::optional<Avis> RefusEcartPiedGlobique(const EntreesIndexeur& e)
{
    if (!(e.NbGalets > 0))
        return std::nullopt;
    const Indexeur x = IndexeurDe(e);
    if (!(x.rp > 0))
        return std::nullopt;
    return RefusGaletsSeTouchent(x.rp * PouceMm, x.psiDegres, e.DiametreGalet, e.HauteurGalet, x.Ng);
}

ResultatIndexeur CalculaCapaciteIndexador(const EntreesIndexeur& e, TravailIndexeur& t)
{
    if (const auto refus = RefusEntrees(e))
        return Refus(*refus);

    ResultatIndexeur res;
    ResultatsIndexeurGlobique& R = res.resultats;
    const Indexeur x = IndexeurDe(e);
    if (x.rp <= 0)
        return Refus(RefusGeometrieGlobique(E::RayonTourelle));
    R.RayonPrimitif = x.rp * PouceMm;
    EnveloppeStatique(e, x.psiDegres, R.RayonPrimitif, R);
    if (const auto refus = RefusEcartPiedGlobique(e))
        return Refus(*refus);

    // The law.
    const bool fichier = e.NomLoi == QStringLiteral("Fichier");
    const int finLoi = x.finLoi;
    double c = 0.5;
    if (fichier) {
        const FinLoiFichier f = FinDeLoiFichier(e.Fichier, e.CheminFichier);
        if (f.refus)
            return Refus(*f.refus);
        res.AngleFichier = f.angle;
    } else {
        c = e.Symetrie;
        if (c <= 0)
            c = 0.5;
    }
    // A law file of one half-degree row moves in no angle the indexing range holds.
    if (x.beta <= 0 || (fichier && x.beta <= 0.5))
        return Refus(69, E::AngleIndexage);
    if (const auto refus = CoefficientsDeLoi(e, fichier, t))
        return Refus(*refus);
    const LoiTabulee loi = TabuleLoi(e, fichier, finLoi, c, t);
    if (loi.refus)
        return Refus(*loi.refus);
    t.Ca = loi.Ca;
    t.Cv = loi.Cv;
    FacteursDeLArbre(loi, t);

    t.Extremes = ExtremesGeometrie{};
    Balaie(e, x, loi, t);
    // Back to N·m by the same factor: the shaft's limit is the typed torque carried over.
    CapacitesDuMecanisme(x, e.CapaciteArbreEntree / NmParLbfPouceGlobique, t);
    R.Inertie = InertieTourelleGlobique(x.Ng, x.D, x.H, x.rp, e.InertieTourelle);
    // The angle the cam turns through per index, as the law and the capacities took it.
    R.AngleIndexage = x.beta;
    R.Type = x.lambda;
    R.Passages = x.q;
    R.Remplit(t.Extremes, x.D, t.Capacites);

    if (!R.Finis())
        return Refus(715, E::Entraxe);
    res.accepte = true;
    return res;
}

ResultatIndexeur EtudieIndexeurGlobique(const EntreesIndexeur& e, TravailIndexeur& t)
{
    ResultatIndexeur r = CalculaCapaciteIndexador(e, t);
    if (r.accepte)
        if (const auto refus = RefusNervuresSeRejoignent(t.Extremes, IndexeurDe(e).psiDegres))
            return Refus(*refus);
    return r;
}
