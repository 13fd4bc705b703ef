#include "generators/mechanisms/calc/Cinematique.h"

#include "platform/Nombres.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <initializer_list>
#include <iterator>
#include <numbers>
#include <vector>

namespace {
double Omega(double N) { return N / 60 * 2 * std::numbers::pi; }

std::optional<Avis> Refus(int texte) { return Avis(Tx(texte), Icone::Exclamation); }

// Lengths that break the one rule of their linkage: text 70 with the rule and the values
// that break it, each under its caption (text, symbol the rule names or none, mm).
struct ValeurRegle {
    int texte;
    const char* symbole;
    double mm;
};
std::optional<Avis> RefusRegle(const char* regle, std::initializer_list<ValeurRegle> valeurs)
{
    Libelle liste;
    for (const ValeurRegle& v : valeurs) {
        if (!liste.Vide())
            liste += Libelle(", ");
        liste += Tx(v.texte) + Libelle(*v.symbole ? QStringLiteral(" ") + QString::fromUtf8(v.symbole) : QString()) +
                 Libelle(QStringLiteral(" = ") + TexteNombre(v.mm) + QStringLiteral(" mm"));
    }
    return Avis(Tx(TexteGeometrieImpossible) + Libelle(" ") + Tx(TexteRegleNonTenue).arg({Libelle(regle), liste}),
                Icone::Exclamation);
}

// A linkage that is no crank-rocker, named by the condition it fails, with its values,
// on the bar to change.
std::optional<Avis> RefusManivelleBalancier(double R, double L, double B, double C)
{
    const ConditionManivelleBalancier g = ExamineManivelleBalancier(R, L, B, C);
    return Avis(Tx(TexteNonManivelleBalancier)
                    .arg({TexteNombre(R), TexteNombre(g.plusCourt), TexteNombre(g.plusLong),
                          TexteNombre(g.sommeExtremes), TexteNombre(g.sommeAutres)}),
                Icone::Exclamation)
        .Sur(BarreAReprendre(R, L, B, C));
}

// The caption of each bar of the crank-rocker, in input order.
int TexteBarre(BarreQuadrilatere b)
{
    switch (b) {
    case BarreQuadrilatere::Manivelle: return 169;
    case BarreQuadrilatere::Bielle: return 178;
    case BarreQuadrilatere::Balancier: return 179;
    case BarreQuadrilatere::Entraxe: return 171;
    case BarreQuadrilatere::Aucune: break;
    }
    return 0;
}

// A finished calculation: refused when a value is not finite, otherwise handed to the caller.
std::optional<Avis> Rend(const ResultatMecanisme& r, ResultatMecanisme& resultat)
{
    if (!r.Fini())
        return Refus(TexteGeometrieImpossible);
    resultat = r;
    return std::nullopt;
}
} // namespace

void ResultatMecanisme::ExtremesDesLignes(int premiere, int derniere)
{
    const PointCinematique& p0 = Cinematique[premiere];
    PositionMax = PositionMin = p0.Position;
    VitesseMax = VitesseMin = p0.Vitesse;
    AccelerationMax = AccelerationMin = p0.Acceleration;
    for (int i = premiere + 1; i <= derniere; ++i) {
        const PointCinematique& p = Cinematique[i];
        PositionMax = std::max(PositionMax, p.Position);
        PositionMin = std::min(PositionMin, p.Position);
        VitesseMax = std::max(VitesseMax, p.Vitesse);
        VitesseMin = std::min(VitesseMin, p.Vitesse);
        AccelerationMax = std::max(AccelerationMax, p.Acceleration);
        AccelerationMin = std::min(AccelerationMin, p.Acceleration);
    }
}

void ResultatMecanisme::EchellesDesExtremes()
{
    EchelleVitesse = std::fabs(VitesseMax);
    if (std::fabs(VitesseMin) > EchelleVitesse)
        EchelleVitesse = std::fabs(VitesseMin);
    EchelleAcceleration = std::fabs(AccelerationMax);
    if (std::fabs(AccelerationMin) > EchelleAcceleration)
        EchelleAcceleration = std::fabs(AccelerationMin);
}

void ResultatMecanisme::AffineExtremes(double debut, double fin,
                                       const std::function<bool(double, PointCinematique&)>& mouvement)
{
    if (!(fin > debut))
        return;
    auto valeur = [&mouvement](double angle, int k) {
        PointCinematique p;
        if (!mouvement(angle, p))
            return std::numeric_limits<double>::quiet_NaN();
        return k == 0 ? p.Position : k == 1 ? p.Vitesse : p.Acceleration;
    };
    double* extremes[3][2] = {{&PositionMax, &PositionMin}, {&VitesseMax, &VitesseMin},
                              {&AccelerationMax, &AccelerationMin}};
    // A fine sweep finds the neighbourhood of each peak, however narrow (a shaper whose
    // centre distance barely exceeds its crank peaks within a fifth of a degree).
    const int n = std::max(1, static_cast<int>(std::ceil((fin - debut) / 0.01)));
    const double h = (fin - debut) / n;
    // The sweep's own best points, whatever the rows hold: a peak a hair off a whole degree
    // has that degree's row as its best sampled point, and is still refined about it.
    double meilleur[3][2], angle[3][2];
    for (int k = 0; k < 3; ++k)
        for (int m = 0; m < 2; ++m) {
            meilleur[k][m] = m == 0 ? -HUGE_VAL : HUGE_VAL;
            angle[k][m] = std::numeric_limits<double>::quiet_NaN();
        }
    for (int i = 0; i <= n; ++i) {
        const double t = i == n ? fin : debut + i * h;
        PointCinematique p;
        if (!mouvement(t, p))
            continue;
        const double v[3] = {p.Position, p.Vitesse, p.Acceleration};
        for (int k = 0; k < 3; ++k) {
            if (!std::isfinite(v[k]))
                continue;
            if (v[k] > meilleur[k][0]) {
                meilleur[k][0] = v[k];
                angle[k][0] = t;
            }
            if (v[k] < meilleur[k][1]) {
                meilleur[k][1] = v[k];
                angle[k][1] = t;
            }
        }
    }
    // Then a golden-section search on the exact motion between the sweep's neighbours.
    const double g = (std::sqrt(5.0) - 1) / 2;
    for (int k = 0; k < 3; ++k)
        for (int m = 0; m < 2; ++m) {
            if (std::isfinite(angle[k][m])) {
                const double signe = m == 0 ? 1 : -1;
                auto f = [&](double t) {
                    const double v = signe * valeur(t, k);
                    return std::isfinite(v) ? v : -HUGE_VAL;
                };
                double a = std::max(debut, angle[k][m] - h), b = std::min(fin, angle[k][m] + h);
                double x1 = b - g * (b - a), x2 = a + g * (b - a);
                double f1 = f(x1), f2 = f(x2);
                for (int it = 0; it < 100 && b - a > 1e-13; ++it) {
                    if (f1 < f2) {
                        a = x1;
                        x1 = x2;
                        f1 = f2;
                        x2 = a + g * (b - a);
                        f2 = f(x2);
                    } else {
                        b = x2;
                        x2 = x1;
                        f2 = f1;
                        x1 = b - g * (b - a);
                        f1 = f(x1);
                    }
                }
                meilleur[k][m] = signe * std::max({signe * meilleur[k][m], f1, f2});
                // The rows are points of the same motion: the peak is never short of them.
                const double signeLigne = signe * *extremes[k][m];
                *extremes[k][m] = signe * std::max(signeLigne, signe * meilleur[k][m]);
            }
        }
}

bool ResultatMecanisme::Fini() const
{
    for (const PointCinematique& p : Cinematique)
        if (!std::isfinite(p.Position) || !std::isfinite(p.Vitesse) || !std::isfinite(p.Acceleration))
            return false;
    for (double v : {VitesseMax, VitesseMin, AccelerationMax, AccelerationMin, PositionMax, PositionMin,
                     EchellePosition, EchelleVitesse, EchelleAcceleration})
        if (!std::isfinite(v))
            return false;
    return true;
}

std::optional<Avis> RegleBiellePiston(double R, double L)
{
    if (!(L > R))
        return RefusRegle("L > R", {{178, "L", L}, {210, "", R}});
    return std::nullopt;
}

std::optional<Avis> RegleGlissiere(double R, double Rg)
{
    if (!(Rg > R))
        return RefusRegle("Rg > R", {{505, "Rg", Rg}, {504, "R", R}});
    return std::nullopt;
}

std::optional<Avis> RegleEtauLimeur(double R, double d)
{
    if (!(d > R))
        return RefusRegle("C > R", {{171, "C", d}, {210, "", R}});
    return std::nullopt;
}

std::optional<Avis> RegleExcentrique(double e, double R, double rg)
{
    if (!(R + rg > e))
        return RefusRegle("e < R + r", {{212, "", e}, {210, "", R}, {199, "r", rg}});
    return std::nullopt;
}

std::optional<Avis> RegleManivelleBielleManivelle(double R, double L, double B, double C)
{
    if (const FermetureQuadrilatere f = ExamineFermeture(R, L, B, C); !f.Fermee()) {
        const double barres[] = {R, L, B, C};
        std::vector<Libelle> autres;
        for (int i = 0; i < 4; ++i)
            if (i + 1 != static_cast<int>(f.plusLongue))
                autres.push_back(TexteNombre(barres[i]));
        return Avis(Tx(TexteQuadrilatereOuvert)
                        .arg({Tx(TexteBarre(f.plusLongue)), TexteNombre(f.longueur), autres[0], autres[1], autres[2],
                              TexteNombre(f.sommeAutres)}),
                    Icone::Exclamation)
            .Sur(f.plusLongue);
    }
    if (!ExamineManivelleBalancier(R, L, B, C).Remplie())
        return RefusManivelleBalancier(R, L, B, C);
    return std::nullopt;
}

std::optional<Avis> RegleBielleCremaillere(double R, double L, double C)
{
    if (!(C > R + L))
        return RefusRegle("C > R + L", {{171, "C", C}, {169, "R", R}, {170, "L", L}});
    return std::nullopt;
}

std::optional<Avis> CalculeBiellePiston(double R, double L, double N, ResultatMecanisme& resultat)
{
    // A speed of 0 leaves nothing to scale the curves by.
    if (R == 0 || L == 0 || N == 0)
        return Refus(TexteDonneeNulle);
    if (R < 0)
        return Refus(TexteGeometrieImpossible);
    if (auto refus = RegleBiellePiston(R, L))
        return refus;
    const double lambda = R / L;
    const double w = Omega(N);
    auto mouvement = [=](double angle, PointCinematique& p) {
        const double t = angle * std::numbers::pi / 180;
        const double c = std::cos(t), s = std::sin(t);
        const double u = 1 - lambda * lambda * c * c;
        p.Position = R * s + L * std::sqrt(u);
        // The derivatives of x = R s + L sqrt(1 - lambda^2 c^2) with respect to time.
        p.Vitesse = R * c * w * (1 + lambda * s / std::sqrt(u)) / 1000;
        p.Acceleration =
            -R * w * w * (s * (1 + lambda * s / std::sqrt(u)) - lambda * c * c * (1 - lambda * lambda) / std::pow(u, 1.5)) / 1000;
        return true;
    };
    ResultatMecanisme r;
    for (int i = 0; i <= 360; ++i)
        mouvement(i, r.Cinematique[i]);
    r.ExtremesDesLignes();
    r.AffineExtremes(0, 360, mouvement);
    r.EchellePosition = L + R;
    r.EchellesDesExtremes();
    return Rend(r, resultat);
}

std::optional<Avis> CalculeGlissiere(double Rmm, double Rgmm, double N, ResultatMecanisme& resultat)
{
    const double R = Rmm / 1000, Rg = Rgmm / 1000;
    if (R * Rg <= 0 || N == 0)
        return Refus(TexteDonneeNulle);
    if (R < 0)
        return Refus(TexteGeometrieImpossible);
    if (auto refus = RegleGlissiere(Rmm, Rgmm))
        return refus;
    const double w = Omega(N);
    auto mouvement = [=](double angle, PointCinematique& p) {
        const double a = std::numbers::pi * angle / 180;
        const double s = std::sin(a), c = std::cos(a);
        const double X = Rg * Rg - R * R * s * s;
        if (!(X > 0))
            return false;
        const double D = std::sqrt(X);
        p.Position = -1000 * (R * c + D - Rg);
        p.Vitesse = R * w * s * (1 + R * c / D);
        p.Acceleration = w * w * R * c * (1 + R * c / D) - R * R * w * w * (Rg * Rg - R * R) * s * s / std::pow(X, 1.5);
        return true;
    };
    ResultatMecanisme r;
    for (int i = 0; i <= 360; ++i)
        if (!mouvement(i, r.Cinematique[i]))
            return Refus(TexteGeometrieImpossible);
    r.ExtremesDesLignes();
    r.AffineExtremes(0, 360, mouvement);
    r.EchellePosition = 1000 * R;
    r.EchellesDesExtremes();
    return Rend(r, resultat);
}

std::optional<Avis> CalculeEtauLimeur(double R, double d, double N, ResultatMecanisme& resultat)
{
    if (R == 0 || d == 0 || N == 0)
        return Refus(TexteDonneeNulle);
    // The lever swings only while the centre distance exceeds the crank radius.
    if (R < 0)
        return Refus(TexteGeometrieImpossible);
    if (auto refus = RegleEtauLimeur(R, d))
        return refus;
    const double w = Omega(N);
    auto mouvement = [=](double angle, PointCinematique& p) {
        const double t = angle * std::numbers::pi / 180;
        const double s = std::sin(t), c = std::cos(t);
        const double D = d + R * c;
        const double M = R * R + d * d + 2 * R * d * c;
        p.Position = std::atan(R * s / D) * 180 / std::numbers::pi;
        p.Vitesse = w * (R * R + R * d * c) / M;
        p.Acceleration = w * w * R * d * (R * R - d * d) * s / (M * M);
        return true;
    };
    ResultatMecanisme r;
    for (int i = 0; i <= 360; ++i)
        mouvement(i, r.Cinematique[i]);
    r.ExtremesDesLignes();
    r.AffineExtremes(0, 360, mouvement);
    // The whole swing scales the curve: the lever is square to the crank where it turns back.
    r.EchellePosition = 2 * std::asin(R / d) * 180 / std::numbers::pi;
    r.EchellesDesExtremes();
    return Rend(r, resultat);
}

std::optional<Avis> CalculeExcentrique(double emm, double Rmm, double rmm, double N, ResultatMecanisme& resultat)
{
    if (emm * Rmm * rmm == 0 || N == 0)
        return Refus(TexteDonneeNulle);
    // The roller stays on the disc only while R + r exceeds the eccentricity.
    if (emm < 0 || Rmm < 0 || rmm < 0)
        return Refus(TexteGeometrieImpossible);
    if (auto refus = RegleExcentrique(emm, Rmm, rmm))
        return refus;
    const double e = emm / 1000, R = Rmm / 1000, rg = rmm / 1000;
    const double w = Omega(N);
    auto mouvement = [=](double angle, PointCinematique& p) {
        const double t = std::numbers::pi * angle / 180;
        const double s = std::sin(t), c = std::cos(t);
        const double D = std::sqrt((R + rg) * (R + rg) + ((s * e) * (s * e) - e * e));
        const double y = D + e * s;
        p.Vitesse = w * (e * c + e * e * s * c / D);
        p.Acceleration = (2 * p.Vitesse * w * c - w * w * y * s - p.Vitesse * p.Vitesse / e) / (y / e - s);
        p.Position = y * 1000;
        return true;
    };
    ResultatMecanisme r;
    for (int i = 0; i <= 360; ++i)
        mouvement(i, r.Cinematique[i]);
    r.ExtremesDesLignes();
    r.AffineExtremes(0, 360, mouvement);
    r.EchellesDesExtremes();
    r.EchellePosition = emm + Rmm + rmm;
    return Rend(r, resultat);
}

std::vector<PasAngulaire> PasEngagement(const ResultatMecanisme& r)
{
    std::vector<PasAngulaire> pas;
    const double debut = r.AngleEngagement, fin = r.AngleDegagement;
    if (!std::isfinite(debut) || !std::isfinite(fin) || fin < debut)
        return pas;
    const int premiere = static_cast<int>(std::nearbyint(debut));
    for (int k = 0; debut + k <= fin; ++k) {
        const int j = premiere + k;
        if (j < 0 || j > DerniereLigneCinematique)
            break;
        pas.push_back({debut + k, j});
    }
    return pas;
}

double EntraxeCroixMalte(double R, double N)
{
    return N == 0 ? 0 : R / std::sin(std::numbers::pi / N);
}

std::optional<Avis> CalculeCroixMalte(double R, double N, double n, ResultatMecanisme& resultat)
{
    if (!(N >= 3))
        return Refus(TexteArretsInsuffisants);
    if (R == 0 || n == 0)
        return Refus(TexteDonneeNulle);
    // A negative radius would give a negative centre distance and a mirrored sketch.
    if (R < 0)
        return Refus(TexteGeometrieImpossible);
    const double E = EntraxeCroixMalte(R, N);
    const double w = Omega(n);
    ResultatMecanisme r;
    // The crank stands square to the slot at entry and exit: sin(entry) = R / E.
    const double rho = R / E;
    const double entree = std::atan(rho / std::sqrt(1 - rho * rho));
    r.AngleEngagement = 180 * entree / std::numbers::pi;
    r.AngleDegagement = 180 * (std::numbers::pi - entree) / std::numbers::pi;
    const std::vector<PasAngulaire> engagement = PasEngagement(r);
    if (engagement.empty())
        return Refus(TexteGeometrieImpossible);
    auto mouvement = [=](double angle, PointCinematique& p) {
        const double t = angle * std::numbers::pi / 180;
        const double s = std::sin(t), c = std::cos(t);
        const double D2 = E * E + R * R - 2 * E * R * s;
        p.Position = std::atan(R * c / (E - R * s)) * 180 / std::numbers::pi;
        p.Vitesse = w * R * (R - E * s) / D2;
        p.Acceleration = (-w * w * E * R) * (E * E - R * R) * c / (D2 * D2);
        return true;
    };
    for (const PasAngulaire& pas : engagement)
        mouvement(pas.angle, r.Cinematique[pas.ligne]);
    // Only the engagement's rows are written; the dwell's stay at rest.
    r.ExtremesDesLignes(engagement.front().ligne, engagement.back().ligne);
    // The whole engagement, to the pin's exit, which the rows need not reach.
    r.AffineExtremes(r.AngleEngagement, r.AngleDegagement, mouvement);
    r.EchellePosition = 180 / N;
    r.EchellesDesExtremes();
    return Rend(r, resultat);
}

ConditionManivelleBalancier ExamineManivelleBalancier(double R, double L, double B, double C)
{
    ConditionManivelleBalancier g;
    g.plusCourt = std::min({R, L, B, C});
    g.plusLong = std::max({R, L, B, C});
    g.sommeExtremes = g.plusCourt + g.plusLong;
    g.sommeAutres = R + L + B + C - g.sommeExtremes;
    g.manivelleLaPlusCourte = R < L && R < B && R < C;
    return g;
}

FermetureQuadrilatere ExamineFermeture(double R, double L, double B, double C)
{
    const double barres[] = {R, L, B, C};
    const int i = static_cast<int>(std::max_element(std::begin(barres), std::end(barres)) - std::begin(barres));
    FermetureQuadrilatere f;
    f.plusLongue = static_cast<BarreQuadrilatere>(i + 1);
    f.longueur = barres[i];
    f.sommeAutres = R + L + B + C - barres[i];
    return f;
}

BarreQuadrilatere BarreAReprendre(double R, double L, double B, double C)
{
    if (!ExamineManivelleBalancier(R, L, B, C).manivelleLaPlusCourte)
        return BarreQuadrilatere::Manivelle;
    return ExamineFermeture(R, L, B, C).plusLongue;
}

std::optional<Avis> CalculeManivelleBielleManivelle(double R, double L, double B, double C, double N, ResultatMecanisme& resultat)
{
    if (R == 0 || L == 0 || B == 0 || C == 0 || N == 0)
        return Refus(TexteDonneeNulle);
    if (R < 0 || L < 0 || B < 0 || C < 0)
        return Refus(TexteGeometrieImpossible);
    const double w = Omega(N);
    // The rocker's direction (cos, sin) on the branch turned clockwise from the vector to
    // its axis; false where the coupler cannot reach or the transmission is dead.
    auto direction = [=](double ts, double tc, double& s, double& c) {
        const double X = -R * tc, Y = C - R * ts; // from the crank pin to the rocker axis
        const double K = (L * L - B * B - Y * Y - X * X) / (2 * B);
        const double S2 = Y * Y - K * K + X * X;
        const double d2 = X * X + Y * Y;
        if (!(S2 >= 0) || d2 == 0)
            return false;
        const double S = std::sqrt(S2);
        s = (K * Y - S * X) / d2;
        // The cosine of the same solution, not the positive root: a rocker that passes the
        // vertical keeps its side.
        c = (K * X + S * Y) / d2;
        return true;
    };
    // Lengths that close no loop, then a loop whose crank cannot turn whole turns or
    // whose rocker does not only swing, are refused by the rule they break: what is no
    // crank-rocker either fails to assemble at some crank angle (a change point only by a
    // hair, where rounding alone decides) or is a drag-link.
    if (auto refus = RegleManivelleBielleManivelle(R, L, B, C))
        return refus;
    double s0 = 0, c0 = 0;
    if (!direction(0, 1, s0, c0))
        return Refus(TexteGeometrieImpossible);
    // The angles stay about the rocker's place at crank angle 0: a rocker swings less
    // than half a turn, so no swing wraps round.
    const double reference = std::atan2(s0, c0);
    auto mouvement = [=](double angle, PointCinematique& p) {
        const double a = std::numbers::pi * angle / 180;
        const double ts = std::sin(a), tc = std::cos(a);
        double s = 0, c = 0;
        if (!direction(ts, tc, s, c))
            return false;
        const double D = R * (s * tc - c * ts) + C * R * tc / B;
        const double E = s * R * tc + c * (C - R * ts);
        // A dead point of the transmission.
        if (E == 0)
            return false;
        const double phi = reference + std::remainder(std::atan2(s, c) - reference, 2 * std::numbers::pi);
        p.Position = 180 * phi / std::numbers::pi;
        p.Vitesse = w * D / E;
        const double V = p.Vitesse;
        const double F = R * (V - w) * (s * ts + c * tc) - w * R * C * ts / B;
        const double G = c * R * (V - w) * tc - s * w * R * ts - s * V * (C - R * ts);
        p.Acceleration = w * (F * E - G * D) / (E * E);
        return true;
    };
    ResultatMecanisme r;
    for (int i = 0; i <= 360; ++i)
        if (!mouvement(i, r.Cinematique[i]))
            return Refus(TexteGeometrieImpossible);
    r.ExtremesDesLignes();
    r.AffineExtremes(0, 360, mouvement);
    r.EchellePosition = std::fabs(r.PositionMax);
    if (std::fabs(r.PositionMin) > r.EchellePosition)
        r.EchellePosition = std::fabs(r.PositionMin);
    r.EchellesDesExtremes();
    return Rend(r, resultat);
}

std::optional<Avis> CalculeBielleCremaillere(double R, double L, double C, double N, ResultatMecanisme& resultat)
{
    if (R == 0 || L == 0 || C == 0 || N == 0)
        return Refus(TexteDonneeNulle);
    // The crank pin must stay outside the pitch circle.
    if (R < 0 || L < 0)
        return Refus(TexteGeometrieImpossible);
    if (auto refus = RegleBielleCremaillere(R, L, C))
        return refus;
    const double w = Omega(N);
    // Pinion axis A at C above the crank axis O. From the crank pin P the rack's pitch line
    // is tangent to the pitch circle (the tangency on the side the drawing shows); the
    // pinion turns by rolling: its angle is the polar angle of the tangency point less the
    // rack length rolled off, s / L, with s = |PG| = sqrt(rho^2 - L^2), rho = |PA|.
    auto angle = [=](double s, double c) {
        const double rho = std::sqrt(R * R + C * C - 2 * R * C * s);
        const double alpha = std::atan2(R * s - C, R * c);
        return alpha + std::acos(L / rho) - std::sqrt(rho * rho - L * L) / L;
    };
    const double origine = angle(0, 1); // the pinion angle is counted from the crank at 0
    auto mouvement = [=](double degres, PointCinematique& p) {
        const double T = std::numbers::pi * degres / 180;
        const double s = std::sin(T), c = std::cos(T);
        const double rho2 = R * R + C * C - 2 * R * C * s;
        const double sb = std::sqrt(rho2 - L * L);
        // dpsi/dT = n / rho^2, with n = R (R - C s) + R C c sb / L.
        const double n = R * (R - C * s) + R * C * c * sb / L;
        const double dn = -R * C * c + (R * C / L) * (-s * sb - c * R * C * c / sb);
        const double d1 = n / rho2;
        const double d2 = dn / rho2 + 2 * R * C * c * n / (rho2 * rho2);
        p.Position = (angle(s, c) - origine) * 180 / std::numbers::pi;
        p.Vitesse = d1 * w;
        p.Acceleration = d2 * w * w;
        return true;
    };
    ResultatMecanisme r;
    for (int i = 0; i <= 360; ++i)
        mouvement(i, r.Cinematique[i]);
    r.ExtremesDesLignes();
    r.AffineExtremes(0, 360, mouvement);
    // The true swing of the pinion, and the curve scaled by its larger side.
    r.EchellePosition = std::max(std::fabs(r.PositionMax), std::fabs(r.PositionMin));
    r.EchellesDesExtremes();
    return Rend(r, resultat);
}
