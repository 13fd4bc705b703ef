#include "indexers/calc/CalculIndexeur.h"

#include "laws/ColonnesLoi.h"
#include "laws/Lois.h"
#include "platform/Nombres.h"
#include "platform/Plages.h"
#include "platform/SectionDoree.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Rad = Pi / 180;

Avis Refus(const Libelle& texte, ChampIndexeur champ) { return Avis(texte).Sur(champ); }
Avis Refus(int texte, ChampIndexeur champ) { return Refus(Tx(texte), champ); }
Libelle Nombre(double valeur) { return Libelle(TexteNombre(valeur)); }

// Stops over rollers, or its inverse below 1: the starts of the cam, whole when the
// mechanism can repeat.
double RapportEntrees(const MecanismeIndexeurCylindrique& d)
{
    const double r = d.NbArrets / d.NbGalets;
    return r < 1 ? 1 / r : r;
}

// The part of the drum's geometry that the mechanism and its roller give, the law apart.
GeometrieTambour GeometrieMecanisme(const MecanismeIndexeurCylindrique& d, const Galet& g)
{
    GeometrieTambour geo;
    geo.Pas = 360.0 / d.NbGalets;
    geo.AngleIndexage = 360 / d.NbArrets;
    geo.DemiBande = d.RayonTourelle * std::sin(geo.Pas * Rad / 2) + g.DiametreGalet / 2;
    geo.NbEntrees = std::round(RapportEntrees(d));
    // A whole count of starts, at most the rollers' once checked: in the width of an int.
    if (geo.NbEntrees >= 1 && geo.NbEntrees <= d.NbGalets)
        geo.NbGaletsUtilises = static_cast<int>(std::nearbyint(geo.NbEntrees)) + 2;
    geo.Galets = {1, geo.NbGaletsUtilises};
    geo.Profondeur = std::max(1e-6, d.Entraxe - std::hypot(d.RayonTourelle + g.HauteurGalet / 2, g.DiametreGalet / 2));
    return geo;
}

// The part of a roller at turret angle theta that lies in the cam at that instant: a part of
// its body within the cam's radius and between its ends, its centre past an end or not. In
// the rollers' plane (x from the cam's axis, z along it) the body's section is its height by
// its diameter, turned by theta; clipped to the cam, what is left, as the stretch of the
// roller's axis it stands on (distances from the turret's axis). None when nothing is left:
// the roller is clear of the cam. Out of that plane the body lies farther from the cam's axis,
// so the section holds the whole body's part.
struct PartieDansLaCame {
    double Bas = 0, Haut = 0;
};
std::optional<PartieDansLaCame> PartieCorpsDansLaCame(const MecanismeIndexeurCylindrique& d, const Galet& g,
                                                      const GeometrieTambour& geo, double theta)
{
    if (std::fabs(theta) > Pi / 2)
        return std::nullopt;
    const double c = std::cos(theta), s = std::sin(theta), r = g.DiametreGalet / 2;
    // Kept on the stack (this runs for every roller at every step of every search): each
    // clip keeps a corner or not and adds at most one point per edge, so the rectangle's
    // three clips hold at most 4·2·2·2 points, whatever the rounding.
    struct Polygone {
        std::array<std::pair<double, double>, 32> p;
        size_t n = 0;
        size_t size() const { return n; }
        const std::pair<double, double>& operator[](size_t k) const { return p[k]; }
        void emplace_back(double x, double z) { p[n++] = {x, z}; }
        void push_back(const std::pair<double, double>& a) { p[n++] = a; }
        const std::pair<double, double>* begin() const { return p.data(); }
        const std::pair<double, double>* end() const { return p.data() + n; }
    };
    Polygone coin;
    for (double h : {d.RayonTourelle - g.HauteurGalet / 2, d.RayonTourelle + g.HauteurGalet / 2})
        for (double e : {-r, r})
            coin.emplace_back(d.Entraxe - h * c + e * s, h * s + e * c);
    std::swap(coin.p[2], coin.p[3]); // round the rectangle
    const double rayon = d.CameDiam / 2;
    // Clipped by each side of the cam in turn: x ≤ radius, z ≤ end, −z ≤ end.
    const auto coupe = [&](auto mesure, double limite) {
        Polygone reste;
        for (size_t k = 0; k < coin.size(); ++k) {
            const auto& a = coin[k];
            const auto& b = coin[(k + 1) % coin.size()];
            const double fa = mesure(a) - limite, fb = mesure(b) - limite;
            if (fa <= 0)
                reste.push_back(a);
            if ((fa < 0 && fb > 0) || (fa > 0 && fb < 0)) {
                const double t = fa / (fa - fb);
                reste.emplace_back(a.first + t * (b.first - a.first), a.second + t * (b.second - a.second));
            }
        }
        coin = reste;
    };
    coupe([](const auto& p) { return p.first; }, rayon);
    coupe([](const auto& p) { return p.second; }, geo.DemiBande);
    coupe([](const auto& p) { return -p.second; }, geo.DemiBande);
    double aire = 0;
    for (size_t k = 0; k < coin.size(); ++k) {
        const auto& a = coin[k];
        const auto& b = coin[(k + 1) % coin.size()];
        aire += a.first * b.second - b.first * a.second;
    }
    // A touch along an edge cuts nothing.
    if (coin.size() < 3 || !(std::fabs(aire) / 2 > 1e-9))
        return std::nullopt;
    PartieDansLaCame partie{1e300, -1e300};
    for (const auto& [x, z] : coin) {
        const double rho = (d.Entraxe - x) * c + z * s;
        partie.Bas = std::min(partie.Bas, rho);
        partie.Haut = std::max(partie.Haut, rho);
    }
    return partie;
}

bool CorpsDansLaCame(const MecanismeIndexeurCylindrique& d, const Galet& g, const GeometrieTambour& geo, double theta)
{
    return PartieCorpsDansLaCame(d, g, geo, theta).has_value();
}

// Steps of the span on which the law is searched before a refinement.
constexpr int PasRecherche = 3600;

// Shaft that carries a torque (N·m) at the allowable shear stress of commercial steel
// shafting with a keyway, 41.4 N/mm² (6,000 psi): its radius in mm, from τ = 16·T / (π·d³).
constexpr double CisaillementArbre = 41.4;
double RayonArbre(double couple)
{
    return std::cbrt(16 * std::max(0.0, couple) * 1000 / (Pi * CisaillementArbre)) / 2;
}

} // namespace

double GeometrieTambour::AngleGalet(int j, double p) const
{
    return Rad * (Pas / 2 - Pas * (j - 1) + AngleIndexage * p);
}

GeometrieTambour GeometrieDuTambour(const MecanismeIndexeurCylindrique& d, const Galet& g, const LoiTambour& loi)
{
    GeometrieTambour geo = GeometrieMecanisme(d, g);
    // The law's lowest and highest positions over its span (a law may overshoot).
    if (loi.Continue)
        for (int k = 0; k <= PasRecherche; ++k) {
            const double p = loi.Continue(static_cast<double>(k) / PasRecherche).Position;
            geo.LoiBas = std::min(geo.LoiBas, p);
            geo.LoiHaut = std::max(geo.LoiHaut, p);
        }
    const int N = geo.NbGaletsUtilises;
    if (!(geo.Pas > 0) || N < 1)
        return geo;
    const double bas = geo.LoiBas, haut = geo.LoiHaut;
    const double P = geo.Pas * Rad, I = geo.AngleIndexage * Rad;
    GaletsCoupants& c = geo.Galets;
    // Roller j turns from P/2 − P(j − 1) + I·bas to P/2 − P(j − 1) + I·haut; it can reach the
    // cam only within a quarter turn of the line of centres.
    const auto coupe = [&](int j) {
        const double debut = P / 2 - P * (j - 1);
        const double a = std::max(debut + I * bas, -Pi / 2), b = std::min(debut + I * haut, Pi / 2);
        if (a > b)
            return false;
        if (a <= 0 && b >= 0)
            return CorpsDansLaCame(d, g, geo, 0);
        constexpr int pas = 2000;
        for (int k = 0; k <= pas; ++k)
            if (CorpsDansLaCame(d, g, geo, a + (b - a) * k / pas))
                return true;
        return false;
    };
    const int auDela = static_cast<int>(std::ceil((Pi + I * (haut - bas)) / P)) + 1;
    for (int j = 0; j >= 1 - auDela && coupe(j); --j)
        c.Premier = j;
    for (int j = N + 1; j <= N + auDela && coupe(j); ++j)
        c.Dernier = j;
    return geo;
}

std::optional<Avis> ControleGaletChoisi(const Galet& g)
{
    if (g.ReferenceGalet.isEmpty())
        return Refus(682, ChampIndexeur::DerouleGalets);
    if (!(g.HauteurGalet * g.DiametreGalet * g.CapaciteB10 * g.CapaciteLimite > 0))
        return Refus(683, ChampIndexeur::Aucun);
    return std::nullopt;
}

std::optional<Avis> ControleDonneesIndexeur(const MecanismeIndexeurCylindrique& d, const Galet& g)
{
    using C = ChampIndexeur;
    if (d.Modele.isEmpty())
        return Refus(546, C::DerouleModeles);
    if (!(d.Entraxe > 0))
        return Refus(547, C::Text1);
    if (!(d.RayonTourelle > 0))
        return Refus(548, C::Text2);
    if (!(d.InertieTourelle > 0))
        return Refus(549, C::Text3);
    if (!(d.CapaciteArbreEntree > 0))
        return Refus(678, C::Text12);
    if (!(d.CameDiam > 0))
        return Refus(679, C::Text20);
    if (!(d.CameMaxLarg > 0))
        return Refus(680, C::Text21);
    if (!(d.NbArrets > 0))
        return Refus(681, C::Text5);
    if (d.NbGalets < 5)
        return Refus(539, C::Text6);
    if (!(d.DureeLoi > 0) || d.DureeLoi > 360)
        return Refus(1285, C::Text7);
    if (d.NomLoi.isEmpty())
        return Refus(538, C::DerouleLois);
    if (!(d.CoefS >= 0.1 && d.CoefS <= 0.9))
        return Refus(717, C::Text13);

    // At mid-index the roller centre stands at Q - R from the cam's axis: a turret as wide
    // as the centre distance puts it on the axis.
    if (d.RayonTourelle >= d.Entraxe)
        return Refus(Tx(890).arg({Nombre(d.RayonTourelle), Nombre(d.Entraxe)}), C::Text2);
    if (auto arbre = ControleArbreEntree(d.Entraxe, d.RayonTourelle, g.HauteurGalet, d.CapaciteArbreEntree))
        return arbre;
    if (auto portee = ControlePorteeGalets(d.Entraxe, d.RayonTourelle, d.CameDiam, g.HauteurGalet, d.NbGalets))
        return portee;
    // Two neighbouring rollers must leave cam material between them for the dwell.
    if (auto ecart = ControleEcartGalets(d.RayonTourelle, d.NbGalets, g))
        return ecart;
    // The ratio of two whole numbers: whole up to the rounding of the division.
    // Named by both counts, the focus on the stations, whose count is the one to choose.
    const double entrees = RapportEntrees(d);
    if (std::fabs(entrees - std::round(entrees)) > 1e-9)
        return Refus(Tx(2231).arg({Nombre(d.NbArrets), Nombre(d.NbGalets), Nombre(ArrondiPair(d.NbGalets / d.NbArrets, 3))})
                         + Libelle("\n") + Tx(509),
                     C::Text5);
    // An index of a fraction of the roller pitch leaves the turret at rest with no roller
    // pair on either side of the dwell zone: the developed cam has no sound dwell.
    if (d.NbArrets > d.NbGalets)
        return Refus(709, C::Text5);
    return std::nullopt;
}

std::optional<Avis> ControleArbreEntree(double entraxe, double rayonTourelle, double hauteurGalet, double capaciteArbre)
{
    const double bout = entraxe - rayonTourelle - hauteurGalet / 2;
    const double arbre = RayonArbre(capaciteArbre);
    if (bout > arbre)
        return std::nullopt;
    return Refus(Tx(1282).arg({Nombre(ArrondiPair(bout, 3)), Nombre(entraxe), Nombre(rayonTourelle),
                               Nombre(hauteurGalet / 2), Nombre(ArrondiPair(arbre, 3)), Nombre(capaciteArbre)}),
                 ChampIndexeur::Text2);
}

std::optional<Avis> ControlePorteeGalets(double entraxe, double rayonTourelle, double cameDiam, double hauteurGalet,
                                         int nbGalets)
{
    // At rest the two rollers stand at half a pitch each side, the farthest from the cam's
    // axis any roller that holds the turret stands: the whole height must lie on the cam.
    const double demiPas = nbGalets >= 2 ? 180.0 / nbGalets : 0;
    const double centre = entraxe - rayonTourelle * std::cos(demiPas * Rad);
    const double rayonCame = cameDiam / 2;
    if (centre + hauteurGalet / 2 <= rayonCame)
        return std::nullopt;
    const double porte = std::max(0.0, std::min(hauteurGalet, rayonCame - (centre - hauteurGalet / 2)));
    return Refus(Tx(1283).arg({Nombre(ArrondiPair(porte, 3)), Nombre(hauteurGalet),
                               Nombre(ArrondiPair(centre + hauteurGalet / 2, 3)), Nombre(entraxe),
                               Nombre(rayonTourelle), Nombre(ArrondiPair(demiPas, 3)), Nombre(hauteurGalet / 2),
                               Nombre(rayonCame)}),
                 ChampIndexeur::Text2);
}

std::optional<Avis> AvertissementIndexeur(const MecanismeIndexeurCylindrique& d, const Galet& g)
{
    const double bande = 2 * GeometrieMecanisme(d, g).DemiBande;
    if (bande > d.CameMaxLarg)
        return Avis(Tx(806).arg({Nombre(ArrondiPair(bande, 3)), Nombre(d.CameMaxLarg)}), Icone::Exclamation);
    return std::nullopt;
}

double EcartGalets(double rayonTourelle, int nbGalets, const Galet& g)
{
    const double demiPas = Pi / std::max(1, nbGalets);
    return 2 * ((rayonTourelle - g.HauteurGalet / 2) * std::sin(demiPas) - g.DiametreGalet / 2 * std::cos(demiPas));
}

std::optional<Avis> ControleEcartGalets(double rayonTourelle, int nbGalets, const Galet& g)
{
    const double ecart = EcartGalets(rayonTourelle, nbGalets, g);
    if (ecart > 0)
        return std::nullopt;
    return Refus(Tx(805).arg({Nombre(g.DiametreGalet), Nombre(g.HauteurGalet), Nombre(rayonTourelle),
                              Libelle(QString::number(nbGalets)), Nombre(ArrondiPair(ecart, 3))}),
                 ChampIndexeur::DerouleGalets);
}

double EpaisseurZoneArret(const MecanismeIndexeurCylindrique& d, const Galet& g)
{
    return EcartGalets(d.RayonTourelle, d.NbGalets, g);
}

double InertieTotaleIndexeur(const MecanismeIndexeurCylindrique& d, const Galet& g)
{
    // Steel rollers, kgm² per in⁵; lengths in inches.
    constexpr double FacteurGalet = 6.30168e-05;
    constexpr double MmParPouce = 25.4;
    const double Dg = g.DiametreGalet / MmParPouce;
    const double Hg = g.HauteurGalet / MmParPouce;
    const double R = d.RayonTourelle / MmParPouce;
    return d.NbGalets * FacteurGalet * Dg * Dg * Hg * (R * R + Dg * Dg / 8 + Hg * Hg / 12) + d.InertieTourelle;
}

std::optional<Avis> PrepareLoiStandard(const MecanismeIndexeurCylindrique& d, const CoefficientsSpeciaux& speciale,
                                       const CatalogueLois& lois, LoiTambour& loi)
{
    EvaluationLoi m;
    if (d.NomLoi != QStringLiteral("MS_Spe")) {
        SegmentLoi s;
        s.NomLoi = d.NomLoi;
        s.CoefS = d.CoefS;
        s.Duree = d.DureeLoi;
        // The law as the engine finds and prepares it; its points are taken here, so that
        // no count of points refuses what the drum's continuous check accepts.
        if (std::optional<Avis> refus = CalculeSegment(lois, m, s, false))
            return refus.value().Sur(ChampIndexeur::DerouleLois);
    } else {
        // The special law of the frame: its four zone widths, on the catalogue's empty row,
        // under the same guard as a law of the table.
        if (!(speciale.a >= 0 && speciale.b >= 0 && speciale.c >= 0 && speciale.d >= 0
              && speciale.a + speciale.b + speciale.c > 0))
            return Refus(551, ChampIndexeur::DerouleLois);
        if (!(d.CoefS > 0 && d.CoefS < 1))
            return Refus(779, ChampIndexeur::Text13);
        m.Loi = lois.TableLois.empty() ? DefinitionLoi{} : lois.TableLois[0];
        m.Loi.CoefA = speciale.a;
        m.Loi.CoefB = speciale.b;
        m.Loi.CoefC = speciale.c;
        m.Loi.CoefD = speciale.d;
        m.Dissymetrie = d.CoefS;
        m.ComplementDissymetrie = 1 - d.CoefS;
        if (std::optional<Avis> refus = PrepareLoi(m.Loi))
            return refus.value().Sur(ChampIndexeur::DerouleLois);
    }
    m.PointsNormalises.clear();
    const double L = d.DureeLoi;
    // Within one turn (checked above): a degree count in the width of an int. The whole
    // degrees the law spans, none rounded past its end (120.6 degrees: rows 0 to 120).
    const int n = static_cast<int>(std::floor(L));
    loi.ParDegre.assign(static_cast<size_t>(n) + 1, PointCinematique{});
    for (int i = 0; i <= n && i <= L; ++i)
        loi.ParDegre[static_cast<size_t>(i)] = CalculePointDissymetrique(m, i == L ? 1.0 : i / L);
    loi.Continue = [m](double u) { return CalculePointDissymetrique(m, std::clamp(u, 0.0, 1.0)); };
    return std::nullopt;
}

std::optional<Avis> PrepareLoiFichier(const std::vector<PointCinematique>& lignes, MecanismeIndexeurCylindrique& d,
                                      LoiTambour& loi, const QString& chemin)
{
    // The file named first, as its reader names it.
    const auto refus = [&chemin](const Libelle& raison) {
        return Refus((chemin.isEmpty() ? Libelle() : Libelle(chemin + QStringLiteral("\r\n"))) + raison,
                     ChampIndexeur::DerouleLois);
    };
    if (lignes.empty())
        return refus(Tx(623));
    // The motion ends where the file says it does: a law may pass through 1 and go on.
    const int k = FinMouvementFichierLoi(lignes);
    const double duree = k / 2.0;
    // No motion, or no end within one turn: no indexing angle to compute with.
    if (!(duree > 0) || duree > 360)
        return refus(Tx(623));
    // It ends at 1 within the digits the file was written with: a sheet of 8 decimals ends
    // at 0.99999999.
    std::vector<double> positions(lignes.size());
    for (size_t r = 0; r < lignes.size(); ++r)
        positions[r] = lignes[r].Position;
    if (std::fabs(lignes[static_cast<size_t>(k)].Position - 1) > EcartEcritLoiFichier(positions)) {
        // An out-and-back law leaves the turret where it started: it indexes nothing.
        const double fin = lignes[static_cast<size_t>(k)].Position;
        return refus(Tx(811).arg(Nombre(fin)).arg(Nombre(duree)));
    }
    d.DureeLoi = duree;
    const int n = static_cast<int>(std::floor(duree));
    std::vector<double> y(static_cast<size_t>(k) + 1);
    for (int r = 1; r <= k; ++r)
        y[static_cast<size_t>(r)] = lignes[static_cast<size_t>(r)].Position;
    // The end is the stroke's, to the file's digits.
    y[static_cast<size_t>(k)] = 1;
    loi.ParDegre.assign(static_cast<size_t>(n) + 1, PointCinematique{});
    for (int m = 1; m <= n && m <= duree; ++m)
        loi.ParDegre[static_cast<size_t>(m)].Position = y[static_cast<size_t>(2 * m)];
    // Between the rows, the cubic through the four nearest: its slope follows the law's own
    // to the cube of the row step, where a difference of two rows falls short at a peak.
    loi.Continue = [y, k](double u) {
        const double t = std::clamp(u, 0.0, 1.0) * k;
        if (k < 3) {
            const int a = std::min(k - 1, static_cast<int>(t));
            const double pente = (y[static_cast<size_t>(a + 1)] - y[static_cast<size_t>(a)]) * k;
            return PointCinematique{y[static_cast<size_t>(a)] + (t - a) * pente / k, pente, 0};
        }
        const int a = std::clamp(static_cast<int>(std::floor(t)) - 1, 0, k - 3);
        double p = 0, v = 0;
        for (int i = 0; i < 4; ++i) {
            double li = 1, dli = 0;
            for (int j = 0; j < 4; ++j) {
                if (j == i)
                    continue;
                const double den = static_cast<double>(i - j);
                double produit = 1 / den;
                for (int l = 0; l < 4; ++l)
                    if (l != i && l != j)
                        produit *= (t - (a + l)) / (i - l);
                dli += produit;
                li *= (t - (a + j)) / den;
            }
            p += y[static_cast<size_t>(a + i)] * li;
            v += y[static_cast<size_t>(a + i)] * dli;
        }
        return PointCinematique{p, v * k, 0};
    };
    return std::nullopt;
}

std::optional<FacteursPressionGalet> PressionGaletTambour(const MecanismeIndexeurCylindrique& d, const Galet& g,
                                                         const GeometrieTambour& geo, const LoiTambour& loi, int j,
                                                         double u)
{
    if (!loi.Continue)
        return std::nullopt;
    const PointCinematique p = loi.Continue(u);
    const double theta = geo.AngleGalet(j, p.Position);
    const std::optional<PartieDansLaCame> partie = PartieCorpsDansLaCame(d, g, geo, theta);
    if (!partie)
        return std::nullopt;
    const double Q = d.Entraxe, I = geo.AngleIndexage, c = std::cos(theta);
    const auto facteur = [&](double rho) { return rho * I * std::fabs(p.Vitesse) / (Q - rho * c); };
    return FacteursPressionGalet{facteur((partie->Bas + partie->Haut) / 2), facteur(partie->Haut)};
}

namespace {
// The largest pressure angle over the motion at the middle of the rollers' part in the cam,
// or at its far end.
PressionGalets PressionMaxiA(const MecanismeIndexeurCylindrique& d, const Galet& g, const GeometrieTambour& geo,
                            const LoiTambour& loi, bool bout)
{
    PressionGalets r;
    // tan φ × L for roller j at fraction u; below 0 where the roller is clear of the cam.
    const auto facteur = [&](int j, double u) {
        const std::optional<FacteursPressionGalet> f = PressionGaletTambour(d, g, geo, loi, j, u);
        if (!f)
            return -1.0;
        return bout ? f->Bout : f->Milieu;
    };
    double meilleur = -1, uMeilleur = 0;
    int jMeilleur = 0;
    const auto retient = [&](int j, double u, double f) {
        if (f > meilleur) {
            meilleur = f;
            uMeilleur = u;
            jMeilleur = j;
        }
    };
    for (int j = geo.Galets.Premier; j <= geo.Galets.Dernier; ++j) {
        double avant = -1;
        for (int k = 0; k <= PasRecherche; ++k) {
            const double u = static_cast<double>(k) / PasRecherche;
            const double f = facteur(j, u);
            retient(j, u, f);
            // Entering or leaving the cam between two steps: the edge itself.
            if (k > 0 && (f < 0) != (avant < 0)) {
                double dehors = f < 0 ? u : u - 1.0 / PasRecherche, dedans = f < 0 ? u - 1.0 / PasRecherche : u;
                for (int n = 0; n < 60; ++n) {
                    const double m = (dehors + dedans) / 2;
                    (facteur(j, m) < 0 ? dehors : dedans) = m;
                }
                retient(j, dedans, facteur(j, dedans));
            }
            avant = f;
        }
    }
    if (jMeilleur == 0)
        return r;
    // The peak between the steps around the best one (golden section).
    double a = std::max(0.0, uMeilleur - 1.0 / PasRecherche), b = std::min(1.0, uMeilleur + 1.0 / PasRecherche);
    const double ig = (std::sqrt(5.0) - 1) / 2;
    double c = b - ig * (b - a), e = a + ig * (b - a);
    double fc = facteur(jMeilleur, c), fe = facteur(jMeilleur, e);
    for (int n = 0; n < 80; ++n) {
        if (fc > fe) {
            b = e;
            e = c;
            fe = fc;
            c = b - ig * (b - a);
            fc = facteur(jMeilleur, c);
        } else {
            a = c;
            c = e;
            fc = fe;
            e = a + ig * (b - a);
            fe = facteur(jMeilleur, e);
        }
    }
    retient(jMeilleur, c, fc);
    retient(jMeilleur, e, fe);
    r.Facteur = meilleur;
    r.Galet = jMeilleur;
    r.AngleCame = uMeilleur * d.DureeLoi;
    r.Angle = std::atan(meilleur / d.DureeLoi) / Rad;
    return r;
}
} // namespace

PressionGalets PressionMaxiGaletsTambour(const MecanismeIndexeurCylindrique& d, const Galet& g,
                                         const GeometrieTambour& geo, const LoiTambour& loi)
{
    if (!loi.Continue || !(d.DureeLoi > 0))
        return {};
    // The roller takes its load as a whole, over the contact line: the resultant of a line
    // loaded evenly along the height leans as the line's middle does (53.04° where the middle
    // is at 53.00° and the ends at 45.9° and 60.3°), so the limit holds at the middle of the
    // part that bears, the whole height while the roller is in the cam, less as it runs out.
    PressionGalets r = PressionMaxiA(d, g, geo, loi, false);
    r.AngleBout = PressionMaxiA(d, g, geo, loi, true).Angle;
    return r;
}


std::optional<Avis> ControlePressionGalets(const MecanismeIndexeurCylindrique& d, const Galet& g,
                                           const GeometrieTambour& geo, const LoiTambour& loi,
                                           PressionGalets* pression)
{
    const PressionGalets p = PressionMaxiGaletsTambour(d, g, geo, loi);
    if (pression)
        *pression = p;
    const double limite = std::tan(AnglePressionLimite * Rad);
    if (!(p.Facteur / d.DureeLoi > limite))
        return std::nullopt;
    // tan φ falls as 1 / L: the same law over a longer span, to the tenth of a degree above
    // (with room for a law file of the same law at that span, whose rows fall elsewhere).
    const double plusCourt = std::ceil(p.Facteur / limite * (1 + 1e-5) * 10) / 10;
    const Libelle debut = Tx(1650).arg({Libelle(QString::number(geo.Galets.Colonne(p.Galet))), Nombre(ArrondiPair(p.Angle, 2)),
                                        Nombre(ArrondiPair(p.AngleCame, 2)), Nombre(AnglePressionLimite)});
    const Libelle suite = plusCourt <= 360 ? Tx(1651).arg({Nombre(AnglePressionLimite), Nombre(plusCourt)})
                                           : Tx(1652).arg(Nombre(AnglePressionLimite));
    return Refus(debut + Libelle(" ") + suite, ChampIndexeur::Text7);
}

MouvementTourelle::MouvementTourelle(const MecanismeIndexeurCylindrique& d, const LoiTambour& loi)
    : Duree(d.DureeLoi)
{
    if (!loi.Continue || !(Duree > 0))
        return;
    // Fine enough that a straight line between two steps stays within a micrometre of the law:
    // a hundred steps a degree, 36,000 over a whole turn, counted in the width of an int.
    const int n = std::max(1000, static_cast<int>(std::ceil(std::min(Duree, 360.0) * 100)));
    Pas = Duree / n;
    Positions.resize(static_cast<size_t>(n) + 1);
    for (int k = 0; k <= n; ++k)
        Positions[static_cast<size_t>(k)] = loi.Continue(static_cast<double>(k) / n).Position;
}

double MouvementTourelle::Tours(double angleCame) const
{
    const double tour = std::floor(angleCame / 360);
    const double a = angleCame - 360 * tour;
    if (Positions.empty())
        return tour;
    if (a >= Duree)
        return tour + Positions.back();
    const double t = a / Pas;
    const size_t k = std::min(Positions.size() - 2, static_cast<size_t>(t));
    return tour + Positions[k] + (t - static_cast<double>(k)) * (Positions[k + 1] - Positions[k]);
}

double MouvementTourelle::AngleGalet(const GeometrieTambour& geo, int j, double angleCame) const
{
    return geo.AngleGalet(j, Tours(angleCame));
}

namespace {
// The cam section standing in the rollers' plane at some cam angle, seen at depth rho from
// the cam's axis and z out of that plane: there it has turned by asin(z / rho) further, and
// lies sqrt(rho² − z²) from the cam's axis in the rollers' plane's direction. The range along
// the cam's axis that a roller at turret angle theta covers there (false: none).
bool EtendueGaletHorsPlan(const MecanismeIndexeurCylindrique& d, const Galet& g, double theta, double rho, double z,
                          double& bas, double& haut)
{
    const double r = g.DiametreGalet / 2;
    const double w2 = r * r - z * z;
    if (w2 < 0 || std::fabs(z) > rho)
        return false;
    const double w = std::sqrt(w2);
    const double dx = std::sqrt(rho * rho - z * z) - d.Entraxe; // from the turret's axis
    const double c = std::cos(theta), s = std::sin(theta);
    if (!(c > 0))
        return false;
    // Within the roller's radius of its axis, and between its two ends along it.
    bas = (-w - dx * s) / c;
    haut = (w - dx * s) / c;
    const double s0 = d.RayonTourelle - g.HauteurGalet / 2, s1 = d.RayonTourelle + g.HauteurGalet / 2;
    if (std::fabs(s) < 1e-12) {
        if (-dx * c < s0 || -dx * c > s1)
            return false;
    } else {
        double a = (s0 + dx * c) / s, b = (s1 + dx * c) / s;
        if (a > b)
            std::swap(a, b);
        bas = std::max(bas, a);
        haut = std::min(haut, b);
    }
    return bas <= haut;
}

// The largest of f over [a, b], f smooth but for kinks: a coarse look, then the golden
// section between the neighbours of the best. Points where f has no value give -inf.
template<class F> double Plus(F f, double a, double b, int pas = 16)
{
    double meilleur = -1e300, xm = a;
    for (int k = 0; k <= pas; ++k) {
        const double x = a + (b - a) * k / pas;
        const double v = f(x);
        if (v > meilleur) {
            meilleur = v;
            xm = x;
        }
    }
    if (meilleur <= -1e300)
        return meilleur;
    const EncadrementMinimum e = MinimumSectionDoree([&f](double x) { return -f(x); }, std::max(a, xm - (b - a) / pas),
                                                     std::min(b, xm + (b - a) / pas), 40,
                                                     [](double, double) { return true; });
    return std::max(meilleur, -e.valeur);
}
} // namespace

std::optional<double> EpaisseurNervure(const MecanismeIndexeurCylindrique& d, const Galet& g,
                                       const GeometrieTambour& geo, const MouvementTourelle& m, double angleCame,
                                       int j)
{
    const double r = g.DiametreGalet / 2;
    const double rhoHaut = d.CameDiam / 2;
    const double rhoBas = geo.Profondeur;
    if (rhoBas >= rhoHaut)
        return std::nullopt;
    // The edge of a roller's groove at depth rho: the extreme over the section's passage
    // through the roller, the turret turning meanwhile.
    const auto bord = [&](int galet, double rho, bool dessous) {
        const double zMax = std::min(r, rho);
        return Plus(
            [&](double z) {
                const double theta = m.AngleGalet(geo, galet, angleCame + std::asin(z / rho) / Rad);
                double bas, haut;
                if (!EtendueGaletHorsPlan(d, g, theta, rho, z, bas, haut))
                    return -1e300;
                return dessous ? -bas : haut;
            },
            -zMax, zMax);
    };
    // Rib at depth rho; +inf where either groove is absent, or lies past the cam's end there
    // (a roller running out cuts nothing at the depths it has left the cam).
    const double demiBande = geo.DemiBande;
    const auto nervure = [&](double rho) {
        // The second groove is searched only when the first leaves a rib to measure.
        const double a = bord(j, rho, true);
        if (a <= -1e300 || -a > demiBande)
            return 1e300;
        const double b = bord(j + 1, rho, false);
        if (b <= -1e300 || b < -demiBande)
            return 1e300;
        return -a - b;
    };
    const double plusMince = -Plus([&](double rho) { return -nervure(rho); }, rhoBas, rhoHaut, 48);
    if (plusMince >= 1e299)
        return std::nullopt;
    return plusMince;
}

PositionsGalets CalculePositionsGalets(const MecanismeIndexeurCylindrique& d, const Galet& g,
                                       const GeometrieTambour& geo, const LoiTambour& loi, int cote)
{
    PositionsGalets r;
    const double Dc = d.CameDiam, R = d.RayonTourelle, P = geo.Pas, I = geo.AngleIndexage;
    const double L = d.DureeLoi, W = 2 * geo.DemiBande;
    const int N = geo.NbGaletsUtilises;
    const double s = cote;
    // Every roller whose body cuts the cam somewhere, one column each: j is column j − premier + 1.
    r.Galets = geo.Galets;
    const int premier = r.Galets.Premier, dernier = r.Galets.Dernier;
    const size_t colonnes = static_cast<size_t>(std::max(0, r.Galets.Nombre()));
    const auto colonne = [premier](int j) { return static_cast<size_t>(j - premier); };
    r.Lignes.resize(361);
    for (int i = 0; i <= 360; ++i) {
        r.Lignes[static_cast<size_t>(i)].Angle = i;
        r.Lignes[static_cast<size_t>(i)].Galets.assign(colonnes, std::nullopt);
    }
    // The rib between two rollers in mesh, as their grooves leave it in the row's section.
    const MouvementTourelle m(d, loi);
    const double rhoBas = geo.Profondeur;
    // A section meets the rollers for as long as it passes within a roller's radius of their
    // plane: beyond that of the index, a row of the dwell has the dwell's rib.
    const double passage = std::asin(std::min(1.0, g.DiametreGalet / 2 / rhoBas)) / Rad;
    std::vector<std::optional<double>> nervureArret(std::max<size_t>(1, colonnes));
    std::vector<bool> arretConnu(std::max<size_t>(1, colonnes), false);
    std::vector<double> angleArret(std::max<size_t>(1, colonnes), 0);
    // Each row's rib by pair (+inf where there is none), for the search between the rows.
    std::vector<std::vector<double>> nervures(361, std::vector<double>(std::max<size_t>(1, colonnes), 1e300));
    const auto epaisseurLigne = [&](LigneDeveloppee& ligne) {
        if (ligne.Angle >= 360)
            return;
        const bool arret = ligne.Angle - passage >= L && ligne.Angle + passage <= 360;
        // Every pair whose grooves the row's section holds: a roller cuts it over its passage
        // through the section, its body on the cam then though perhaps not at the row's instant.
        for (int c = premier; c < dernier; ++c) {
            std::optional<double> e;
            if (arret) {
                if (!arretConnu[colonne(c)]) {
                    nervureArret[colonne(c)] = EpaisseurNervure(d, g, geo, m, ligne.Angle, c);
                    angleArret[colonne(c)] = ligne.Angle;
                }
                arretConnu[colonne(c)] = true;
                e = nervureArret[colonne(c)];
            } else {
                e = EpaisseurNervure(d, g, geo, m, ligne.Angle, c);
            }
            if (e)
                nervures[static_cast<size_t>(ligne.Angle)][colonne(c)] = *e;
            if (e && (!ligne.Epaisseur || *e < *ligne.Epaisseur))
                ligne.Epaisseur = e;
            if (e && (!r.NervureMini || *e < *r.NervureMini)) {
                r.NervureMini = e;
                r.AngleNervureMini = ligne.Angle;
                r.GaletNervureMini = c;
            }
        }
    };
    const auto& p = loi.ParDegre;
    for (int i = 0; i <= L && i <= 360; ++i) {
        // Every roller in mesh stands in the plane through the cam's axis: along the
        // development, where the cam has turned.
        const double x = Dc * i * Pi / 360;
        const double position = static_cast<size_t>(i) < p.size() ? p[static_cast<size_t>(i)].Position : 0;
        LigneDeveloppee& ligne = r.Lignes[static_cast<size_t>(i)];
        for (int j = premier; j <= dernier; ++j) {
            // A roller cuts the cam for as long as any of its body is on it: its centre past
            // the cam's end, it runs out.
            const double theta = geo.AngleGalet(j, position);
            if (!CorpsDansLaCame(d, g, geo, theta))
                continue;
            const double Y = R * std::sin(theta);
            // The cam's own width: the centres within its ends.
            r.OrdonneeMaxi = std::max(r.OrdonneeMaxi, std::min(std::fabs(Y), W / 2));
            ligne.Galets[colonne(j)] = CentreGalet{x, s * Y};
        }
        epaisseurLigne(ligne);
    }
    // The largest offset is the mechanism's own, not the nearest whole degree's: each roller
    // sweeps its angle without a break between the law's lowest and highest positions, so
    // within the band it reaches R·sin of its widest angle, or the band's edge if it crosses it.
    const double bas = geo.LoiBas, haut = geo.LoiHaut;
    for (int j = 1; j <= N; ++j) {
        const double debut = geo.AngleGalet(j, 0);
        const double a = std::max(debut + Rad * I * bas, -Pi / 2);
        const double b = std::min(debut + Rad * I * haut, Pi / 2);
        if (a > b)
            continue;
        const double plusPres = a <= 0 && b >= 0 ? 0 : std::min(std::fabs(a), std::fabs(b));
        if (R * std::sin(plusPres) > W / 2)
            continue; // never in the band
        r.OrdonneeMaxi = std::max(r.OrdonneeMaxi, std::min(W / 2, R * std::sin(std::max(std::fabs(a), std::fabs(b)))));
    }

    // The dwell: the turret has turned by I, the two last rollers in mesh frame the dwell
    // zone, and their neighbours cut the cam's ends where their body reaches it.
    for (int i = static_cast<int>(std::ceil(L)); i <= 360; ++i) {
        const double x = Dc * i * Pi / 360;
        LigneDeveloppee& ligne = r.Lignes[static_cast<size_t>(i)];
        std::fill(ligne.Galets.begin(), ligne.Galets.end(), std::nullopt);
        ligne.Epaisseur.reset();
        for (int j = premier; j <= dernier; ++j) {
            const double theta = Rad * (P / 2 - P * (j - 1)) + Rad * I;
            if ((j < N - 1 || j > N) && !CorpsDansLaCame(d, g, geo, theta))
                continue;
            const double Y = R * std::sin(theta);
            ligne.Galets[colonne(j)] = CentreGalet{x, s * Y};
        }
        epaisseurLigne(ligne);
    }
    // The thinnest rib between the rows too: each pair's rib over the motion has its least
    // values between the degrees, and where a groove runs out of the cam it ends there; around
    // every row thinner than its neighbours, the motion's own by golden section.
    const double marge = 2; // mm above the thinnest row a rib between rows could still undercut
    for (int c = premier; c < dernier; ++c) {
        const auto rangee = [&](int i) {
            if (i < 0 || i >= static_cast<int>(nervures.size()))
                return 1e300;
            return nervures[static_cast<size_t>(i)][colonne(c)];
        };
        const auto epaisseur = [&](double a) {
            if (a < 0 || a > 360)
                return 1e300;
            const std::optional<double> e = EpaisseurNervure(d, g, geo, m, a, c);
            return e ? *e : 1e300;
        };
        for (int i = 0; i < 360; ++i) {
            const double ei = rangee(i);
            if (ei >= 1e300 || ei > rangee(i - 1) || ei > rangee(i + 1))
                continue;
            if (r.NervureMini && ei > *r.NervureMini + marge)
                continue;
            // Where every section the search looks at meets the rollers at rest, the rib is
            // the dwell's everywhere, already among the rows: nothing to find between them.
            const double debut = std::max(0.0, i - 1.0), fin = std::min(360.0, i + 1.0);
            if (arretConnu[colonne(c)] && debut - passage >= L && fin + passage < 360
                && angleArret[colonne(c)] + passage < 360)
                continue;
            const EncadrementMinimum e =
                MinimumSectionDoree(epaisseur, debut, fin, 40, [](double, double) { return true; });
            if (e.valeur < 1e300 && (!r.NervureMini || e.valeur < *r.NervureMini)) {
                r.NervureMini = e.valeur;
                r.AngleNervureMini = e.x;
                r.GaletNervureMini = c;
            }
        }
    }
    return r;
}

std::optional<Avis> ControleNervures(const MecanismeIndexeurCylindrique& d, const Galet& g,
                                     const PositionsGalets& positions, bool angleSansRemede)
{
    if (!positions.NervureMini || *positions.NervureMini > 0)
        return std::nullopt;
    // The rollers named by their columns.
    const int c = positions.Galets.Colonne(positions.GaletNervureMini);
    return Refus(Tx(angleSansRemede ? 2230 : 1964).arg({Libelle(QString::number(c)), Libelle(QString::number(c + 1)),
                               Nombre(ArrondiPair(positions.AngleNervureMini, 2)),
                               Nombre(ArrondiPair(*positions.NervureMini, 3)),
                               Nombre(ArrondiPair(EcartGalets(d.RayonTourelle, d.NbGalets, g), 3))}),
                 angleSansRemede ? ChampIndexeur::DerouleGalets : ChampIndexeur::Text7);
}

namespace {
// Whether the longest indexing angle, 360 degrees, leaves no rib either: then a longer angle
// is no remedy to advise.
bool NervureManqueA360(MecanismeIndexeurCylindrique d, const Galet& g, const EntreesIndexeurCylindrique& e,
                       const CatalogueLois& lois)
{
    if (d.DureeLoi < 360) {
        d.DureeLoi = 360;
        LoiTambour loi;
        if (PrepareLoiStandard(d, e.Speciale, lois, loi))
            return false;
        const PositionsGalets p = CalculePositionsGalets(d, g, GeometrieDuTambour(d, g, loi), loi, e.Cote);
        return p.NervureMini && *p.NervureMini <= 0;
    }
    return true;
}
} // namespace

std::optional<Avis> CalculeIndexeurCylindrique(const EntreesIndexeurCylindrique& e, const CatalogueLois& lois,
                                               ResultatsIndexeurCylindrique& r)
{
    MecanismeIndexeurCylindrique d = e.Mecanisme;
    const Galet& g = e.GaletChoisi;
    if (auto refus = ControleGaletChoisi(g))
        return refus;
    if (auto refus = ControleDonneesIndexeur(d, g))
        return refus;
    std::optional<Avis> avertissement = AvertissementIndexeur(d, g);
    LoiTambour loi;
    if (e.LoiFichier) {
        if (auto refus = PrepareLoiFichier(e.LignesFichier, d, loi, e.CheminFichier))
            return refus;
    } else if (auto refus = PrepareLoiStandard(d, e.Speciale, lois, loi)) {
        return refus;
    }
    // Once, for every search that follows.
    const GeometrieTambour geo = GeometrieDuTambour(d, g, loi);
    // One rule for every law, whatever gave it: the pressure angle at the rollers.
    PressionGalets pression;
    if (auto refus = ControlePressionGalets(d, g, geo, loi, &pression)) {
        // A law point file sets its own span: the file is what to change, not the angle field.
        if (e.LoiFichier)
            refus->Sur(ChampIndexeur::DerouleLois);
        return refus;
    }
    PositionsGalets positions = CalculePositionsGalets(d, g, geo, loi, e.Cote);
    if (auto refus = ControleNervures(d, g, positions)) {
        // A law point file sets its own span: the file is what to change.
        if (e.LoiFichier)
            return refus->Sur(ChampIndexeur::DerouleLois);
        if (NervureManqueA360(d, g, e, lois))
            return ControleNervures(d, g, positions, true);
        return refus;
    }
    // The results the files and papers read, the geometry's values among them.
    d.LargeurBande = 2 * positions.OrdonneeMaxi;
    d.NbEntrees = geo.NbEntrees;
    d.AngleEntreGalets = geo.Pas;
    d.AngleIndexage = geo.AngleIndexage;
    d.NbGaletsUtilises = geo.NbGaletsUtilises;
    d.AnglePressionMaxi = pression.Angle;
    d.AnglePressionBout = pression.AngleBout;
    r.Mecanisme = d;
    r.Geometrie = geo;
    r.Loi = std::move(loi);
    r.Positions = std::move(positions);
    r.Pression = pression;
    r.Avertissement = std::move(avertissement);
    return std::nullopt;
}
