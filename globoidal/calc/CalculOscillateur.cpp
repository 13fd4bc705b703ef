// The globoidal oscillator: two zone laws (swing out over zone A, back over zone C), the
// flank angles and cam dimensions, a sweep of every roller through both zones, and the
// capacities of roller, cam and input shaft at five shares of inertia torque.
#include "globoidal/calc/CalculGlobique.h"
#include "laws/ColonnesLoi.h"

#include "platform/Nombres.h"
#include "platform/Plages.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <numbers>

namespace {

using std::numbers::pi;

using E = EntreeGlobique;

ResultatOscillateur Refus(const Avis& refus)
{
    ResultatOscillateur r;
    r.refus = refus;
    return r;
}

ResultatOscillateur Refus(int texte, EntreeGlobique entree) { return Refus(RefusGlobique(texte, entree)); }

} // namespace

ZonesLoiFichier ZonesDUneLoiFichier(const std::vector<PointCinematique>& pts)
{
    // Every half-degree row is read, and each boundary is the file's own row: a zone of
    // 60.5 degrees is 60.5, not the nearest whole degree.
    ZonesLoiFichier z;
    const int derniere = std::min(static_cast<int>(pts.size()) - 1, 720);
    if (derniere < 1)
        return z;
    // The motion ends where the file says it does, whatever the filling after it.
    int r = FinMouvementFichierLoi(std::vector<PointCinematique>(pts.begin(), pts.begin() + derniere + 1));
    const int finRang = r;
    if (finRang <= 0)
        return z;
    // Each column at rest within the digits it was written with.
    std::vector<double> colonnes[3];
    for (r = 0; r <= derniere; ++r) {
        colonnes[0].push_back(pts[r].Position);
        colonnes[1].push_back(pts[r].Vitesse);
        colonnes[2].push_back(pts[r].Acceleration);
    }
    const double ecartS = EcartEcritLoiFichier(colonnes[0]), ecartV = EcartEcritLoiFichier(colonnes[1]),
                 ecartA = EcartEcritLoiFichier(colonnes[2]);
    const int borne = std::min(finRang, derniere);
    // End of the swing out: the first row at the peak position.
    double posMax = 0;
    for (r = 0; r <= borne; ++r)
        posMax = std::max(posMax, pts[r].Position);
    if (!(posMax > 0))
        return {0, 0, finRang / 2.0};
    int rMax = 0;
    while (rMax < borne && pts[rMax].Position < posMax - ecartS)
        ++rMax;
    // A file written with few decimals reaches the peak's digits before the follower does:
    // the swing out ends on the first row of the peak whose velocity is at rest.
    for (r = rMax; r <= borne && pts[r].Position >= posMax - ecartS; ++r)
        if (std::fabs(pts[r].Vitesse) <= ecartV) {
            rMax = r;
            break;
        }
    // The dwell lasts while the follower rests at the peak.
    for (r = rMax + 1; r <= borne; ++r)
        if (pts[r].Position < posMax - ecartS || std::fabs(pts[r].Vitesse) > ecartV
            || std::fabs(pts[r].Acceleration) > ecartA)
            break;
    const int finB = std::clamp(r - 1, rMax, finRang);
    z.A = rMax / 2.0;
    z.B = (finB - rMax) / 2.0;
    z.C = (finRang - finB) / 2.0;
    return z;
}

bool LoiZoneOscillateur::Prepare()
{
    if (CoefS <= 0)
        CoefS = 0.5;
    Complement = 1 - CoefS;
    if (code > 8) {
        const double a = w1, b = w2, c = w3;
        H1 = a / 2;
        H2 = (a + b) / 2;
        H3 = (a + b + c) / 2;
        double Wc = a / pi + b / 2 + c / pi;
        double Wd = 2 * H3 / pi;
        const double N = Wc + H1 * H1 + 2 * (c * c - a * a) / (pi * pi) - H2 * H2 - 2 * c * H3 / pi;
        const double M = Wd + 8 * H3 * H3 / (pi * pi) - 4 * H3 * H3 / pi;
        if (N == 0 || M == 0)
            return false;
        Wc /= N;
        Wd /= M;
        if (Wc + Wd == 0)
            return false;
        const double R = Wd / (Wc + Wd);
        AccMax = (2 / N) * R;
        Cv = 2 * Wc * R;
        Cd = (2 / M) * (1 - R);
    } else {
        CalculeConstantes();
        if (K4 + 2 * K7 == 0)
            return false;
        AccMax = 1 / (K4 + 2 * K7);
        Cv = AccMax * K4;
    }
    return std::isfinite(AccMax) && std::isfinite(Cv) && AccMax != 0;
}

LigneLoiGlobique LoiZoneOscillateur::Zones(double x) const
{
    const double Ca = AccMax;
    if (!(x > w1 / 2 || w1 == 0)) {
        const double u = x / K1;
        return {Ca * (K1 * x - K1 * K1 * std::sin(u)), Ca * K1 * (1 - std::cos(u)), Ca * std::sin(u)};
    }
    if (x <= (w1 + w2) / 2)
        return {Ca * (x * x / 2 + K2 * x + K5), Ca * (x + K2), Ca};
    if (x < (1 - w4) / 2) {
        const double t = (pi / w3) * (x - (w1 + w2) / 2);
        const double k = w3 / pi;
        return {Ca * (K3 * x + K6 - k * k * std::cos(t)), Ca * (K3 + k * std::sin(t)), Ca * std::cos(t)};
    }
    if (x <= (1 + w4) / 2)
        return {Ca * (K4 * x + K7), Ca * K4, 0};
    LigneLoiGlobique r = Zones(1 - x);
    r.s = 1 - r.s;
    r.a = -r.a;
    return r;
}

LigneLoiGlobique LoiZoneOscillateur::FamilleB(double x) const
{
    const double Ca = AccMax, a = w1, b = w2, c = w3;
    if (x < 0)
        return {};
    if (x < H1 && a != 0) {
        const double t = pi * x / a;
        return {(Ca * a / pi) * (x - (a / pi) * std::sin(t)), (Ca * a / pi) * (1 - std::cos(t)), Ca * std::sin(t)};
    }
    if (x < H2)
        return {Ca * (x * x / 2 + a * (1 / pi - 0.5) * x + a * a * (0.125 - 1 / (pi * pi))), Ca * (x + a * (1 / pi - 0.5)),
                Ca};
    if (x <= H3 && c != 0) {
        const double t = (pi / c) * (x - H2);
        return {Ca
                    * ((a / pi + b / 2) * x + c * c / (pi * pi) + a * a * (0.125 - 1 / (pi * pi)) - (a + b) * (a + b) / 8
                       - (c * c / (pi * pi)) * std::cos(t)),
                Ca * (a / pi + b / 2 + (c / pi) * std::sin(t)), Ca * std::cos(t)};
    }
    if (x <= 1 - H3)
        return {Ca * ((a / pi + b / 2 + c / pi) * x + a * a / 8 + (c * c - a * a) / (pi * pi) - H2 * H2 / 2 - c * H3 / pi),
                Ca * (a / pi + b / 2 + c / pi), 0};
    const double t = (pi / 2) / H3 * (1 - x);
    return {1 - (4 * Cd * H3 * H3 / (pi * pi)) * (1 - std::cos(t)), (2 * Cd * H3 / pi) * std::sin(t), -Cd * std::cos(t)};
}

LigneLoiGlobique LoiZoneOscillateur::Evalue(double x) const
{
    if (code > 8) {
        if (!miroirB)
            return FamilleB(x);
        LigneLoiGlobique r = FamilleB(1 - x);
        r.s = 1 - r.s;
        r.a = -r.a;
        return r;
    }
    if (CoefS == 0.5)
        return Zones(x);
    LigneLoiGlobique r;
    if (x > CoefS) {
        r = Zones((x + Complement - CoefS) / (2 * Complement));
        r.s = 2 * Complement * r.s - Complement + CoefS;
        r.a = r.a / (2 * Complement);
    } else {
        r = Zones(x / (2 * CoefS));
        r.s = 2 * CoefS * r.s;
        r.a = r.a / (2 * CoefS);
    }
    return r;
}

double LoiZoneOscillateur::PicAcceleration() const
{
    if (code > 8 || CoefS == 0.5 || !(CoefS > 0 && Complement > 0))
        return AccMax;
    return AccMax / (2 * std::min(CoefS, Complement));
}

bool ResultatsOscillateurGlobique::Finis() const
{
    for (double v : {Inertie, DiametreCame, DiametreMiniRogne, LargeurCame, LargeurMiniRognee})
        if (!std::isfinite(v))
            return false;
    return ResultatsCommunsGlobiques::Finis();
}


namespace {

// A law of the table into its zone's row (a law code outside 0..12 works as a standard law
// of code 0), and its coefficients as the data sheet prints them. Gives the row's code.
int CopieLoiZone(TravailOscillateur& t, int zone, const DefinitionLoi& loi)
{
    int code = loi.CodeMan >= 0 && loi.CodeMan <= 12 ? loi.CodeMan : 0;
    if (loi.NomLoi == QStringLiteral("MS_Spe"))
        code = 0;
    LoiZoneTable& ligne = t.TableLoisZones[zone][code];
    ligne.CoefS = loi.CoefS;
    ligne.CoefA = loi.CoefA;
    ligne.CoefB = loi.CoefB;
    ligne.CoefC = loi.CoefC;
    ligne.CoefD = loi.CoefD;
    double* imprime[5] = {zone == 0 ? &t.CoefA1 : &t.CoefA2, zone == 0 ? &t.CoefB1 : &t.CoefB2,
                          zone == 0 ? &t.CoefC1 : &t.CoefC2, zone == 0 ? &t.CoefD1 : &t.CoefD2,
                          zone == 0 ? &t.CoefS1 : &t.CoefS2};
    *imprime[0] = loi.CoefA;
    *imprime[1] = loi.CoefB;
    *imprime[2] = loi.CoefC;
    *imprime[3] = loi.CoefD;
    *imprime[4] = loi.CoefS;
    return code;
}

// A law point file as the sweep reads it: each zone's peak acceleration rescaled to the
// zone, and the share of the motion zones A and C take.
struct LoiFichierOscillateur {
    std::optional<Avis> refus;
    ZonesLoiFichier zones; // the file's own
    double acc[2] = {0, 0};
    double rapportA = 0, rapportC = 0;

    // The law at cam angle `point` (degrees; row 2 x), in the conventions of the sampled laws
    // (zone C comes back): between the half-degree rows too.
    LigneLoiGlobique Valeurs(const std::vector<PointCinematique>& pts, int zone, double point) const
    {
        const LigneLoiGlobique l = EntreLignesFichier(
            [&pts](int r) { return LigneLoiGlobique{pts[r].Position, pts[r].Vitesse, pts[r].Acceleration}; }, 720,
            2 * point, pasLigne);
        const double k = zone == 0 ? rapportA : rapportC;
        return {l.s - zone, l.v * k, l.a * k * k};
    }
    double pasLigne = 0; // the law's abscissa per row: its span is rows 0 to the motion's end
};

LoiFichierOscillateur LitLoiFichier(const std::vector<PointCinematique>& pts, const QString& chemin)
{
    LoiFichierOscillateur f;
    const auto refus = [&f, &chemin](const Libelle& raison) {
        f.refus = RefusFichierGlobique(chemin, raison, E::LoiA);
        return f;
    };
    if (pts.size() < 722)
        return refus(FichierLoiCourt(static_cast<int>(std::min<size_t>(pts.size(), 721))));
    const ZonesLoiFichier z = ZonesDUneLoiFichier(pts);
    f.zones = z;
    // The file's boundaries are rows, half degrees apart.
    const int finRang = static_cast<int>(std::lround(2 * z.Fin()));
    if (finRang <= 0)
        return refus(Tx(TexteFichierLoiSansMouvement));
    // A rise alone (what a law window writes for a cam segment) leaves the turret out:
    // the swing needs its way back.
    // Back within the digits the file was written with.
    std::vector<double> positions(pts.size());
    for (size_t r = 0; r < pts.size(); ++r)
        positions[r] = pts[r].Position;
    if (std::fabs(pts[720].Position - pts[0].Position) > EcartEcritLoiFichier(positions))
        return refus(Tx(TexteFichierLoiSansRetour));
    const auto ligne = [&pts](int r) {
        return LigneLoiGlobique{pts[r].Position, pts[r].Vitesse, pts[r].Acceleration};
    };
    if (auto r = RefusEchelleFichier(ligne, std::min(finRang, 720), chemin, E::LoiA)) {
        f.refus = std::move(r);
        return f;
    }
    const int rangA = static_cast<int>(std::lround(2 * z.A)), rangB = static_cast<int>(std::lround(2 * z.B));
    const int borne = std::min(finRang, 720);
    for (int r = 0; r <= std::min(rangA, 720); ++r)
        f.acc[0] = std::max(f.acc[0], pts[r].Acceleration);
    for (int r = rangA + rangB; r <= borne; ++r)
        f.acc[1] = std::min(f.acc[1], pts[r].Acceleration);
    f.acc[1] = -f.acc[1];
    f.pasLigne = 1.0 / finRang;
    f.rapportA = z.A / z.Fin();
    f.rapportC = z.C / z.Fin();
    f.acc[0] *= f.rapportA * f.rapportA;
    f.acc[1] *= f.rapportC * f.rapportC;
    if (!(f.acc[0] > 0) || !std::isfinite(f.acc[0]))
        return refus(Tx(TexteFichierLoiSansMouvement));
    if (!(f.acc[1] > 0) || !std::isfinite(f.acc[1]))
        return refus(Tx(TexteFichierLoiSansRetour));
    return f;
}

// The flank angles, in degrees.
struct FlancsOscillateur {
    double flanc1 = 0, flanc2 = 0, flanc3 = 0;
};

// The mechanism in inches, checked, with its derived geometry: one value of the inputs
// (MecanismeEnPouces) that the flanks, the cam's size and every search read.
struct MecanismeOscillateur {
    std::optional<Avis> refus;
    int boitier = 0;
    double entraxe = 0, rayonTourelle = 0, inertieBoitier = 0, arbre = 0, angleSortie = 0;
    int nbGalets = 0;
    double angleEntreGaletsDegres = 0;
    double angleEntreGalets = 0; // radians
    double D = 0, H = 0, b10Galet = 0, limiteGalet = 0;
    double rayonGalets = 0;
    FlancsOscillateur flancs;
    double limiteAngle = 0; // how far the sweep reaches, radians: as far as the last flank
};

FlancsOscillateur AnglesDeFlanc(const MecanismeOscillateur& m);

MecanismeOscillateur MecanismeEnPouces(const EntreesOscillateur& e)
{
    MecanismeOscillateur m;
    m.boitier = e.Boitier;
    m.entraxe = e.Entraxe / PouceMm;
    m.rayonTourelle = e.RayonTourelle / PouceMm;
    m.inertieBoitier = e.InertieTourelle;
    m.arbre = e.CapaciteArbreEntree / NmParLbfPouceGlobique;
    m.angleSortie = e.AngleSortie;
    m.nbGalets = e.NbGalets;
    m.angleEntreGaletsDegres = e.AngleEntreGalets;
    m.angleEntreGalets = m.angleEntreGaletsDegres / DegresParRadian;
    m.D = e.DiametreGalet / PouceMm;
    m.H = e.HauteurGalet / PouceMm;
    m.b10Galet = e.CapaciteB10 / NewtonParLbf;
    m.limiteGalet = e.CapaciteLimite / NewtonParLbf;
    const auto refus = [&m](const ResultatOscillateur& r) {
        m.refus = r.refus;
        return m;
    };
    if (!DansPlage(m.nbGalets, PlageDe(GrandeurPhysique::GaletsOscillateurGlobique)))
        return refus(Refus(537, E::NbGalets));
    if (!DansPlage(m.angleSortie, PlageDe(GrandeurPhysique::AngleSortieGlobique)))
        return refus(Refus(537, E::AngleSortie));
    // The housing and the roller by the rules the catalogue keeps them by.
    if (const auto r = RefusBoitierGlobique(true, e.Entraxe, e.RayonTourelle))
        return refus(Refus(*r));
    if (const auto r = RefusGaletGlobique(e.DiametreGalet, e.HauteurGalet, e.CapaciteB10, e.CapaciteLimite))
        return refus(Refus(*r));
    m.rayonGalets = RayonTourelleAuMilieuDesGalets(true, m.boitier) ? m.rayonTourelle : m.rayonTourelle + m.H / 2;
    if (m.rayonGalets <= 0)
        return refus(Refus(RefusGeometrieGlobique(E::Entraxe)));
    // The indexer's rule, from the oscillator's own angle between rollers.
    if (const auto r = RefusGaletsSeTouchent(m.rayonGalets * PouceMm, m.angleEntreGaletsDegres, e.DiametreGalet,
                                             e.HauteurGalet, m.nbGalets))
        return refus(Refus(*r));
    m.flancs = AnglesDeFlanc(m);
    m.limiteAngle = m.flancs.flanc3 / DegresParRadian - (m.D / m.rayonGalets) / 2 + 0.01;
    return m;
}

FlancsOscillateur AnglesDeFlanc(const MecanismeOscillateur& m)
{
    const double angleEntreGalets = m.angleEntreGaletsDegres, angleSortie = m.angleSortie, D = m.D;
    const int nbGalets = m.nbGalets;
    FlancsOscillateur f;
    f.flanc1 = angleEntreGalets * (3 - nbGalets) / 2 + angleSortie / 2;
    f.flanc2 = angleEntreGalets - f.flanc1;
    f.flanc3 = nbGalets <= 2 ? 0 : angleEntreGalets / 2 + (0.75 * D / m.rayonGalets) * DegresParRadian;
    f.flanc3 = Int(2 * f.flanc3 + 1) / 2.0;
    if (f.flanc3 < f.flanc2)
        f.flanc3 = f.flanc2;
    if (f.flanc3 < f.flanc1)
        f.flanc3 = f.flanc1;
    return f;
}

// The cam's diameter and width, whole and trimmed to the least, in inches.
struct DimensionsCame {
    double diametreCame = 0, diametreMiniRogne = 0, largeurCame = 0, largeurMiniRognee = 0;
};

DimensionsCame DimensionsDeCame(const MecanismeOscillateur& m, double flanc3)
{
    const double entraxe = m.entraxe, rayonGalets = m.rayonGalets, D = m.D, H = m.H;
    const double phi3 = flanc3 / DegresParRadian;
    DimensionsCame c;
    c.diametreCame = 2 * entraxe - (2 * rayonGalets - H + 0.063) * std::cos(phi3) - D * std::sin(phi3);
    c.diametreMiniRogne = c.diametreCame - (H / 2 - 0.063) * std::cos(phi3);
    c.largeurCame = (2 * rayonGalets + H - 0.063) * std::sin(phi3) - D * std::cos(phi3);
    c.largeurMiniRognee = c.largeurCame - (H / 2 - 0.063) * std::sin(phi3);
    return c;
}

// An analytic zone law prepared, sampled at 61 points into the work structure, with its
// peak input-torque factors in its row; no value when its widths give no law.
std::optional<LoiZoneOscillateur> EchantillonneLoi(int zone, int code, bool miroirB, TravailOscillateur& t)
{
    LoiZoneOscillateur L;
    LoiZoneTable& ligne = t.TableLoisZones[zone][code];
    L.code = code;
    L.zone = zone;
    L.miroirB = miroirB;
    L.CoefS = ligne.CoefS;
    L.w1 = ligne.CoefA;
    L.w2 = ligne.CoefB;
    L.w3 = ligne.CoefC;
    L.w4 = ligne.CoefD;
    if (!L.Prepare())
        return std::nullopt;
    for (int i = 0; i <= 60; ++i) {
        LigneLoiGlobique r = L.Evalue(i / 60.0);
        if (zone == 1)
            r = {-r.s, -r.v, -r.a};
        t.EchantillonsLois[zone][i] = r;
    }
    ligne.Facteurs[0] = L.Cv;
    for (int k = 1; k < NbNiveaux; ++k)
        ligne.Facteurs[k] = PicFacteur(
            [&L](double x) {
                const LigneLoiGlobique r = L.Evalue(x);
                return std::pair{r.v, r.a};
            },
            k / 4.0, L.PicAcceleration(), 0, 1, 60);
    return L;
}

// A law point file's input-torque factors, over each zone's whole degrees, in the row of code 0.
void FacteursDuFichier(const std::vector<PointCinematique>& pts, const LoiFichierOscillateur& fichier,
                       const double debutZone[2], const double finZone[2], TravailOscillateur& t)
{
    for (int zone = 0; zone <= 1; ++zone) {
        FacteursArbre& facteurs = t.TableLoisZones[zone][0].Facteurs;
        // Every half-degree row of the zone, and between them.
        const double debut = debutZone[zone], fin = finZone[zone];
        const int rangs = std::max(static_cast<int>(std::lround(2 * (fin - debut))), 1);
        for (int k = 0; k <= 4; ++k)
            facteurs[k] = PicFacteur(
                [&](double x) {
                    const LigneLoiGlobique r = fichier.Valeurs(pts, zone, x);
                    return std::pair{r.v, r.a};
                },
                k / 4.0, fichier.acc[zone], debut, fin, rangs);
    }
}

// The sweep of every roller through zones A and C: the cam's extremes and the loads of
// each level. The mechanism's angles are in radians here.
struct BalayageOscillateur {
    const MecanismeOscillateur& m;
    const EntreesOscillateur& e;
    bool fichier;
    const LoiFichierOscillateur& loiFichier;
    const LoiZoneOscillateur (&lois)[2];
    const double (&debutZone)[2];
    const double (&finZone)[2];
    TravailOscillateur& t;

    // One roller's pass through both zones.
    struct Passe {
        int galet = 0;
        double angleDepart = 0;
        double angleCamePrecedent = 0;
        std::array<ChargesPassage, NbNiveaux> charges{};
    };
    // Cam axis to the roller centre, and the pressure angle, of a roller at `angle` and `rayon`.
    struct Pression {
        double distance = 0, pression = 0;
    };

    // Where a point lies in the sweep: its roller, zone and point.
    struct Position {
        int galet = 0, zone = 0;
        double point = 0;
    };
    // The points of a zone: the 61 samples of an analytic law; a law file's degrees from the
    // zone's start, and its end where that falls between them.
    std::vector<double> PointsZone(int zone) const;
    CandidatsExtremes<Position> candidats{};

    // Every roller, from no extremes and no capacities found yet.
    void Balaie();
    void Galet(int galet);
    Passe PasseDuGalet(int galet) const;
    // The point's extremes go to `EG`, its loads to the pass.
    void Point(Passe& passe, int zone, double point, ExtremesGeometrie& EG);
    Pression AnglePression(double angle, double rayon, double v, double angleZone) const;
    void EpaisseursEntreGalets(double entreDeux, double v, double angleZone, ExtremesGeometrie& EG);
    // Each extreme refined between the samples around the best points met.
    void AffineExtremes();
};

BalayageOscillateur::Pression BalayageOscillateur::AnglePression(double angle, double rayon, double v,
                                                                 double angleZone) const
{
    Pression p;
    p.distance = m.entraxe - rayon * std::cos(angle);
    p.pression = std::atan(v * (m.angleSortie * rayon / angleZone) / p.distance);
    return p;
}

// Rib thickness between a roller and the next, at the roller's tip, root and pitch radius.
void BalayageOscillateur::EpaisseursEntreGalets(double entreDeux, double v, double angleZone, ExtremesGeometrie& EG)
{
    const double rayonGalets = m.rayonGalets, H = m.H;
    const std::pair<double, double ExtremesGeometrie::*> rayons[3] = {
        {rayonGalets + H / 2 + 0.125, &ExtremesGeometrie::EpaisseurSommet},
        {rayonGalets - H / 2, &ExtremesGeometrie::EpaisseurPied},
        {rayonGalets, &ExtremesGeometrie::EpaisseurPrimitive}};
    for (const auto& [rayon, epaisseur] : rayons) {
        const double pression = AnglePression(entreDeux, rayon, v, angleZone).pression;
        const double ep = m.angleEntreGalets * rayon * std::cos(pression) - m.D;
        if (ep < EG.*epaisseur)
            EG.*epaisseur = ep;
    }
}

void BalayageOscillateur::Point(Passe& passe, int zone, double point, ExtremesGeometrie& EG)
{
    const double angleA = e.AngleA, angleB = e.AngleB;
    const double rayonGalets = m.rayonGalets, D = m.D, H = m.H;
    const double angleZone = zone == 0 ? angleA : e.AngleC;
    const double angleZoneRad = angleZone / DegresParRadian;
    LigneLoiGlobique loi;
    double angleCame;
    if (fichier) {
        loi = loiFichier.Valeurs(e.Points, zone, point);
        angleCame = point / DegresParRadian;
    } else {
        const int i = static_cast<int>(point);
        if (i == point) {
            if (point != 0)
                loi = t.EchantillonsLois[zone][i];
        } else {
            loi = lois[zone].Evalue(point / 60.0);
            if (zone == 1)
                loi = {-loi.s, -loi.v, -loi.a};
        }
        angleCame = angleZoneRad * point / 60.0 + zone * (angleA + angleB) / DegresParRadian;
    }
    const double accTourelle = (m.angleSortie * loi.a / DegresParRadian) / (angleZoneRad * angleZoneRad);
    const double angleGalet = passe.angleDepart + (loi.s + zone) * m.angleSortie / DegresParRadian;

    const double entreDeux = angleGalet + m.angleEntreGalets / 2;
    if (entreDeux < -m.limiteAngle) {
        passe.angleCamePrecedent = angleCame;
        return;
    }
    if (entreDeux <= m.limiteAngle)
        EpaisseursEntreGalets(entreDeux, loi.v, angleZone, EG);
    Pression p = AnglePression(angleGalet, rayonGalets, loi.v, angleZone);
    const double bordAvant = angleGalet + (D * std::cos(p.pression) / 2) / rayonGalets;
    const double bordArriere = angleGalet - (D * std::cos(p.pression) / 2) / rayonGalets;
    if (m.nbGalets != 2 && (bordAvant < -m.limiteAngle || bordArriere > m.limiteAngle + 0.005)) {
        passe.angleCamePrecedent = angleCame;
        return;
    }
    const double pressionGalet = p.pression;

    const double S = std::sin(angleGalet);
    auto courbure = [&](double rayon) {
        p = AnglePression(angleGalet, rayon, loi.v, angleZone);
        return CourbureFlanc(accTourelle * rayon, 1, p.distance, p.pression, S);
    };
    PointBalayage pb;
    pb.courbureSommet = courbure(rayonGalets + H / 2 + 0.125);
    pb.courbureMilieu = courbure(rayonGalets);

    pb.flancRecul = passe.galet != m.nbGalets && !(bordAvant > -m.limiteAngle + m.angleEntreGalets);
    pb.flancAvance = passe.galet != 1 && !(bordArriere < m.limiteAngle - m.angleEntreGalets);
    pb.rayon = rayonGalets;
    pb.cosPression = std::cos(p.pression);
    pb.distance = p.distance;
    pb.pasCame = angleCame - passe.angleCamePrecedent;
    const double accMax = fichier ? loiFichier.acc[zone] : lois[zone].PicAcceleration();
    const RegleRayons regle{false, true};
    bool porte = false;
    for (int l = 0; l < NbNiveaux; ++l) {
        const double part = t.Capacites[l].PartInertie;
        porte |= ChargeAuPoint(pb, part * loi.a / accMax + (100 - part) * (1 - 2 * zone), e.Precontrainte, D, H,
                               regle, passe.charges[l], EG);
    }
    NotePression(porte, pressionGalet, EG);
    passe.angleCamePrecedent = angleCame;
}

void BalayageOscillateur::Balaie()
{
    t.Extremes = ExtremesGeometrie{};
    for (CapacitesNiveau& n : t.Capacites)
        n.parties = {DepartMinimum, DepartMinimum, DepartMinimum, DepartMinimum,
                     DepartMinimum, DepartMinimum, DepartMinimum};
    for (int galet = 1; galet <= m.nbGalets; ++galet)
        Galet(galet);
    AffineExtremes();
}

BalayageOscillateur::Passe BalayageOscillateur::PasseDuGalet(int galet) const
{
    Passe passe;
    passe.galet = galet;
    passe.angleCamePrecedent = -e.AngleD / DegresParRadian;
    passe.angleDepart =
        m.angleEntreGalets * (galet - (m.nbGalets + 1) / 2.0) - (m.angleSortie / 2) / DegresParRadian;
    return passe;
}

std::vector<double> BalayageOscillateur::PointsZone(int zone) const
{
    std::vector<double> points;
    const double premier = fichier ? debutZone[zone] : 0;
    const double dernier = fichier ? finZone[zone] : 60;
    for (double point = premier; point <= dernier + 1e-9; point += 1)
        points.push_back(point);
    if (dernier - points.back() > 1e-9)
        points.push_back(dernier);
    return points;
}

void BalayageOscillateur::Galet(int galet)
{
    Passe passe = PasseDuGalet(galet);
    for (int zone = 0; zone <= 1; ++zone) {
        for (const double point : PointsZone(zone)) {
            ExtremesGeometrie auPoint;
            Point(passe, zone, point, auPoint);
            candidats.Note(auPoint, Position{galet, zone, point}, t.Extremes);
        }
    }
    // Capacities of this roller; each capacity keeps the weakest roller's.
    for (int l = 0; l < NbNiveaux; ++l)
        t.Capacites[l].parties.GardePlusFaibles(
            CapacitesPassage(passe.charges[l], m.b10Galet, m.limiteGalet, 1, 1, 1));
}

void BalayageOscillateur::AffineExtremes()
{
    for (int i = 0; i < NbChampsExtremes; ++i) {
        const auto [champ, plusGrand] = ChampsExtremes[i];
        for (const Position& pos : candidats.Meilleurs(i)) {
            // The same point function between the neighbouring samples; loads kept apart.
            const auto auPoint = [&](double point) {
                Passe passe = PasseDuGalet(pos.galet);
                ExtremesGeometrie EG;
                Point(passe, pos.zone, point, EG);
                return EG.*champ;
            };
            const double premier = fichier ? debutZone[pos.zone] : 0;
            const double dernier = fichier ? finZone[pos.zone] : 60;
            const double v = ExtremeAffine(auPoint, std::max(pos.point - 1, premier), std::min(pos.point + 1, dernier),
                                           plusGrand);
            if (plusGrand ? v > t.Extremes.*champ : v < t.Extremes.*champ)
                t.Extremes.*champ = v;
        }
    }
}

// The input shaft at each level (the lesser zone's 0.9 zone angle / swing angle / factor),
// then the mechanism.
void CapacitesArbreEtMecanisme(const EntreesOscillateur& e, const MecanismeOscillateur& m, int c1, int c2,
                               TravailOscillateur& t)
{
    const auto& TLZ = t.TableLoisZones;
    const double angleA = e.AngleA, angleC = e.AngleC;
    const double angleSortie = m.angleSortie;
    for (int l = 0; l < NbNiveaux; ++l) {
        bool rapportTrouve = false;
        double rapport = 0;
        const double fA = TLZ[0][c1].Facteurs[l];
        if (fA != 0) {
            rapport = 0.9 * angleA / angleSortie / fA;
            rapportTrouve = true;
        }
        const double fC = TLZ[1][c2].Facteurs[l];
        if (fC != 0) {
            const double rC = 0.9 * angleC / angleSortie / fC;
            if (!rapportTrouve || rC < rapport)
                rapport = rC;
        }
        t.RapportArbre[l] = rapport;
        t.Capacites[l].ArbreEntree = m.arbre * rapport;
        CapacitesMecanisme(t.Capacites[l], false);
    }
}

ResultatOscillateur Resultats(const MecanismeOscillateur& m, const DimensionsCame& c, const TravailOscillateur& t)
{
    const double inertie = InertieTourelleGlobique(m.nbGalets, m.D, m.H, m.rayonGalets, m.inertieBoitier);

    ResultatOscillateur res;
    ResultatsOscillateurGlobique& R = res.resultats;
    R.Inertie = inertie;
    R.RayonPrimitif = m.rayonGalets * PouceMm;
    R.DiametreCame = c.diametreCame * PouceMm;
    R.DiametreMiniRogne = c.diametreMiniRogne * PouceMm;
    R.LargeurCame = c.largeurCame * PouceMm;
    R.LargeurMiniRognee = c.largeurMiniRognee * PouceMm;
    R.Remplit(t.Extremes, m.D, t.Capacites);

    if (!R.Finis())
        return Refus(715, E::Entraxe);
    res.accepte = true;
    return res;
}

} // namespace

std::optional<Avis> RefusZonesFichier(const ZonesLoiFichier& z, const EntreesOscillateur& e)
{
    constexpr double ecart = 1e-9;
    if (std::fabs(z.A - e.AngleA) <= ecart && std::fabs(z.B - e.AngleB) <= ecart && std::fabs(z.C - e.AngleC) <= ecart)
        return std::nullopt;
    const auto n = [](double v) { return Libelle(TexteNombre(v)); };
    return RefusFichierGlobique(e.CheminFichier,
                                Tx(TexteZonesFichier).arg({n(z.A), n(z.B), n(z.C), n(360 - z.Fin()), n(e.AngleA),
                                                           n(e.AngleB), n(e.AngleC), n(e.AngleD)}),
                                E::AngleA);
}

ResultatOscillateur CalculeOscillateur(const EntreesOscillateur& e, TravailOscillateur& t)
{
    for (int l = 0; l < NbNiveaux; ++l)
        t.Capacites[l].PartInertie = PartInertieNiveau(l);

    if (!e.LoisDefinies)
        return Refus(538, E::LoiA);
    const bool fichier = e.LoiA.NomLoi == QStringLiteral("Fichier");
    int codes[2] = {13, 13};
    if (!fichier) {
        codes[0] = CopieLoiZone(t, 0, e.LoiA);
        codes[1] = CopieLoiZone(t, 1, e.LoiC);
    }
    if (e.AngleA <= 0 || e.AngleC <= 0 || e.AngleD < 0 || e.AngleB < 0)
        return Refus(776, E::AngleA);

    // A law point file: zones found in the file, peak accelerations rescaled to each zone.
    LoiFichierOscillateur loiFichier;
    if (fichier) {
        loiFichier = LitLoiFichier(e.Points, e.CheminFichier);
        if (loiFichier.refus)
            return Refus(*loiFichier.refus);
        // The file's motion has its own zones: timed on others it would be another motion.
        if (auto refus = RefusZonesFichier(loiFichier.zones, e))
            return Refus(*refus);
    }
    const MecanismeOscillateur m = MecanismeEnPouces(e);
    if (m.refus)
        return Refus(*m.refus);
    const FlancsOscillateur& flancs = m.flancs;
    const DimensionsCame dimensions = DimensionsDeCame(m, flancs.flanc3);
    if (flancs.flanc1 > 68 || flancs.flanc2 > 68 || flancs.flanc3 > 68)
        return Refus(777, E::Aucune);

    // The two analytic laws sampled, or the file's factors.
    LoiZoneOscillateur lois[2];
    const double debutZone[2] = {0, e.AngleA + e.AngleB};
    const double finZone[2] = {e.AngleA, e.AngleA + e.AngleB + e.AngleC};
    if (!fichier) {
        for (int zone = 0; zone <= 1; ++zone) {
            const bool miroirB = (zone == 0 && e.AngleD == 0) || (zone == 1 && e.AngleB == 0);
            const auto loi = EchantillonneLoi(zone, codes[zone], miroirB, t);
            if (!loi)
                return Refus(551, zone == 0 ? E::LoiA : E::LoiC);
            lois[zone] = *loi;
        }
    } else {
        FacteursDuFichier(e.Points, loiFichier, debutZone, finZone, t);
    }

    BalayageOscillateur balayage{m, e, fichier, loiFichier, lois, debutZone, finZone, t};
    balayage.Balaie();

    CapacitesArbreEtMecanisme(e, m, fichier ? 0 : codes[0], fichier ? 0 : codes[1], t);
    return Resultats(m, dimensions, t);
}

ResultatOscillateur EtudieOscillateurGlobique(const EntreesOscillateur& e, TravailOscillateur& t)
{
    ResultatOscillateur r = CalculeOscillateur(e, t);
    if (r.accepte)
        if (const auto refus = RefusNervuresSeRejoignent(t.Extremes, MecanismeEnPouces(e).angleEntreGaletsDegres))
            return Refus(*refus);
    return r;
}
