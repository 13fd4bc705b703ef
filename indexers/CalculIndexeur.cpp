#include "CalculIndexeur.h"

#include "camdesign/calc/FichierLoi.h"
#include "indexers/calc/DonneesIndexeurs.h"
#include "laws/Lois.h"
#include "platform/Grille.h"
#include "platform/Nombres.h"
#include "state/Etat.h"
#include "platform/Plages.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

MecanismeIndexeurCylindrique& D() { return Etat.Indexeurs->DonneesIndexeurCylindrique; }

RefusIndexeur Refus(int texte, ChampIndexeur champ)
{
    return {Texte(texte), champ};
}

QString Cellule(double x, double y)
{
    return Format(x, QStringLiteral("000.000")) + QStringLiteral(" , ") + Format(y, QStringLiteral("000.000"));
}

// Half the roller pitch, radians.
double DemiPas() { return D().AngleEntreGalets * std::numbers::pi / 180 / 2; }

// Steps of the span on which the law's slope is kept.
constexpr int PasLoiFine = 3600;

// The law the engine has prepared, on the fine step: its position and its own slope.
void RemplitLoiFine(const EvaluationLoi& m)
{
    auto& fine = Etat.Indexeurs->LoiFineCylindrique;
    fine.assign(PasLoiFine + 1, PointCinematique{});
    for (int k = 0; k <= PasLoiFine; ++k)
        fine[static_cast<size_t>(k)] = CalculePointDissymetrique(m, static_cast<double>(k) / PasLoiFine);
}

// Shaft that carries a torque (N·m) at the allowable shear stress of commercial steel
// shafting with a keyway, 41.4 N/mm² (6,000 psi): its radius in mm, from τ = 16·T / (π·d³).
constexpr double CisaillementArbre = 41.4;
double RayonArbre(double couple)
{
    return std::cbrt(16 * couple * 1000 / (std::numbers::pi * CisaillementArbre)) / 2;
}

} // namespace

std::optional<RefusIndexeur> ControleGaletChoisi()
{
    const Galet& g = Etat.Indexeurs->GaletChoisi;
    if (g.ReferenceGalet.isEmpty())
        return Refus(682, ChampIndexeur::DerouleGalets);
    if (!(g.HauteurGalet * g.DiametreGalet * g.CapaciteB10 * g.CapaciteLimite > 0))
        return Refus(683, ChampIndexeur::Aucun);
    return std::nullopt;
}

std::optional<RefusIndexeur> ControleDonneesIndexeur()
{
    MecanismeIndexeurCylindrique& d = D();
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
        return RefusIndexeur{Texte(717), C::Text13};

    // At mid-index the roller centre stands at Q - R from the cam's axis: a turret as wide
    // as the centre distance puts it on the axis.
    if (d.RayonTourelle >= d.Entraxe)
        return RefusIndexeur{Texte(890).arg(TexteNombre(d.RayonTourelle), TexteNombre(d.Entraxe)), C::Text2};
    // At mid-index a roller's end comes nearest the cam's axis, at Q - R - half its height:
    // it must stay clear of the input shaft, as thick as the torque it carries needs.
    const double hauteur = Etat.Indexeurs->GaletChoisi.HauteurGalet;
    const double bout = d.Entraxe - d.RayonTourelle - hauteur / 2;
    const double arbre = RayonArbre(d.CapaciteArbreEntree);
    if (!(bout > arbre))
        return RefusIndexeur{Texte(1282).arg(TexteNombre(ArrondiPair(bout, 3)), TexteNombre(d.Entraxe),
                                             TexteNombre(d.RayonTourelle), TexteNombre(hauteur / 2),
                                             TexteNombre(ArrondiPair(arbre, 3)), TexteNombre(d.CapaciteArbreEntree)),
                             C::Text2};
    if (const auto portee = ControlePorteeGalets(d.Entraxe, d.RayonTourelle, d.CameDiam,
                                                 Etat.Indexeurs->GaletChoisi.HauteurGalet, d.NbGalets))
        return RefusIndexeur{*portee, C::Text2};
    d.AngleEntreGalets = 360.0 / d.NbGalets;
    // Two neighbouring rollers must leave cam material between them for the dwell.
    const double corde = 2 * d.RayonTourelle * std::sin(DemiPas());
    if (Etat.Indexeurs->GaletChoisi.DiametreGalet >= corde)
        return RefusIndexeur{Texte(805).arg(TexteNombre(Etat.Indexeurs->GaletChoisi.DiametreGalet), TexteNombre(d.RayonTourelle),
                                            QString::number(d.NbGalets), TexteNombre(ArrondiPair(corde, 3))),
                             C::DerouleGalets};
    d.AngleIndexage = 360 / d.NbArrets;
    d.LargeurBande = 2 * d.RayonTourelle * std::sin(DemiPas()) + Etat.Indexeurs->GaletChoisi.DiametreGalet;
    d.NbEntrees = d.NbArrets / d.NbGalets;
    if (d.NbEntrees < 1)
        d.NbEntrees = 1 / d.NbEntrees;
    // The ratio of two whole numbers: whole up to the rounding of the division.
    if (std::fabs(d.NbEntrees - std::round(d.NbEntrees)) > 1e-9)
        return RefusIndexeur{Texte(677) + '\n' + Texte(509), C::Aucun};
    d.NbEntrees = std::round(d.NbEntrees);
    // An index of a fraction of the roller pitch leaves the turret at rest with no roller
    // pair on either side of the dwell zone: the developed cam has no sound dwell.
    if (d.NbArrets > d.NbGalets)
        return Refus(709, C::Text5);
    d.NbGaletsUtilises = CInt(d.NbEntrees + 2);
    return std::nullopt;
}

std::optional<QString> ControlePorteeGalets(double entraxe, double rayonTourelle, double cameDiam,
                                            double hauteurGalet, int nbGalets)
{
    // At rest the two rollers stand at half a pitch each side, the farthest from the cam's
    // axis any roller that holds the turret stands: the whole height must lie on the cam.
    const double demiPas = nbGalets >= 2 ? 180.0 / nbGalets : 0;
    const double centre = entraxe - rayonTourelle * std::cos(demiPas * std::numbers::pi / 180);
    const double rayonCame = cameDiam / 2;
    if (centre + hauteurGalet / 2 <= rayonCame)
        return std::nullopt;
    const double porte = std::max(0.0, std::min(hauteurGalet, rayonCame - (centre - hauteurGalet / 2)));
    return Texte(1283).arg(TexteNombre(ArrondiPair(porte, 3)), TexteNombre(hauteurGalet),
                           TexteNombre(ArrondiPair(centre + hauteurGalet / 2, 3)), TexteNombre(entraxe),
                           TexteNombre(rayonTourelle), TexteNombre(ArrondiPair(demiPas, 3)),
                           TexteNombre(hauteurGalet / 2), TexteNombre(rayonCame));
}

std::optional<RefusIndexeur> ControleAvanceGalets()
{
    const MecanismeIndexeurCylindrique& d = D();
    const auto& fine = Etat.Indexeurs->LoiFineCylindrique;
    if (fine.size() < 2 || !(d.DureeLoi > 0))
        return std::nullopt;
    const double r = std::numbers::pi / 180;
    const double R = d.RayonTourelle, P = d.AngleEntreGalets, I = d.AngleIndexage, L = d.DureeLoi;
    const double demiCame = d.CameDiam / 2;
    // The band as the positions take it: a roller beyond it is not on the cam.
    const double demiBande = R * std::sin(DemiPas()) + Etat.Indexeurs->GaletChoisi.DiametreGalet / 2;
    const int K = static_cast<int>(fine.size()) - 1;
    // Along the development a roller's centre runs at dX/dα = D/2 − R·sin θ · I · p′ / L
    // (mm per radian of cam): where that is not positive, its track runs back over itself.
    double pire = 0;
    int galet = 0;
    double angle = -1;
    std::vector<double> avant(static_cast<size_t>(d.NbGaletsUtilises) + 1, 0);
    std::vector<bool> avantEnPrise(avant.size(), false);
    // A roller's push back along the development, times L, at a point of the law.
    const auto theta = [&](int j, double position) { return r * (P / 2 - P * (j - 1) + I * position); };
    const auto enPriseA = [&](double t) {
        return std::fabs(t) <= std::numbers::pi / 2 && std::fabs(R * std::sin(t)) <= demiBande;
    };
    for (int k = 0; k <= K; ++k) {
        const double u = static_cast<double>(k) / K;
        const PointCinematique& p = fine[static_cast<size_t>(k)];
        for (int j = 1; j <= d.NbGaletsUtilises; ++j) {
            const double t = theta(j, p.Position);
            const bool enPrise = enPriseA(t);
            const double pousse = R * std::sin(t) * I * p.Vitesse;
            const double avance = demiCame - pousse / L;
            // A roller that enters or leaves the band between two steps is fastest at its edge:
            // the edge found between them, the law taken straight across the step.
            if (k > 0 && enPrise != avantEnPrise[static_cast<size_t>(j)]) {
                const PointCinematique& q = fine[static_cast<size_t>(k - 1)];
                double a = 0, b = 1; // a: the side of the step out of the band
                const bool dedansA = !enPrise;
                for (int n = 0; n < 50; ++n) {
                    const double m = (a + b) / 2;
                    const bool dedans = enPriseA(theta(j, q.Position + m * (p.Position - q.Position)));
                    (dedans == dedansA ? a : b) = m;
                }
                const double s = dedansA ? a : b;
                const double bord = theta(j, q.Position + s * (p.Position - q.Position));
                const double pousseBord = R * std::sin(bord) * I * (q.Vitesse + s * (p.Vitesse - q.Vitesse));
                pire = std::max(pire, pousseBord);
                if (angle < 0 && !(demiCame - pousseBord / L > 0)) {
                    galet = j;
                    angle = (u - (1 - s) / K) * L;
                }
            }
            if (enPrise) {
                pire = std::max(pire, pousse);
                if (angle < 0 && !(avance > 0)) {
                    galet = j;
                    // Where it stops, between this step and the last one it still advanced at.
                    angle = u * L;
                    if (k > 0 && avantEnPrise[static_cast<size_t>(j)] && avant[static_cast<size_t>(j)] > 0) {
                        const double t = avant[static_cast<size_t>(j)] / (avant[static_cast<size_t>(j)] - avance);
                        angle = (u - (1 - t) / K) * L;
                    }
                }
            }
            avant[static_cast<size_t>(j)] = avance;
            avantEnPrise[static_cast<size_t>(j)] = enPrise;
        }
    }
    if (angle < 0)
        return std::nullopt;
    // The same law over a longer span slows every roller in proportion: the shortest span at
    // which the fastest one still advances, to the tenth of a degree above.
    const double plusCourt = std::ceil(2 * pire / d.CameDiam * 10 * (1 + 1e-12)) / 10;
    const QString debut = Texte(1280).arg(QString::number(galet), TexteNombre(ArrondiPair(angle, 1)));
    const QString suite = plusCourt <= 360 ? Texte(1284).arg(TexteNombre(plusCourt)) : Texte(1281);
    return RefusIndexeur{debut + QLatin1Char(' ') + suite, ChampIndexeur::Text7};
}

std::optional<QString> AvertissementIndexeur()
{
    const MecanismeIndexeurCylindrique& d = D();
    if (d.LargeurBande > d.CameMaxLarg)
        return Texte(806).arg(TexteNombre(ArrondiPair(d.LargeurBande, 3)), TexteNombre(d.CameMaxLarg));
    return std::nullopt;
}

double EpaisseurZoneArret()
{
    return 2 * D().RayonTourelle * std::sin(DemiPas()) - Etat.Indexeurs->GaletChoisi.DiametreGalet;
}

double InertieTotaleIndexeur()
{
    // Steel rollers, kgm² per in⁵; lengths in inches.
    constexpr double FacteurGalet = 6.30168e-05;
    constexpr double MmParPouce = 25.4;
    const double Dg = Etat.Indexeurs->GaletChoisi.DiametreGalet / MmParPouce;
    const double Hg = Etat.Indexeurs->GaletChoisi.HauteurGalet / MmParPouce;
    const double R = D().RayonTourelle / MmParPouce;
    return D().NbGalets * FacteurGalet * Dg * Dg * Hg * (R * R + Dg * Dg / 8 + Hg * Hg / 12) + D().InertieTourelle;
}

bool PrepareLoiStandard(const CoefficientsSpeciaux& speciale)
{
    const MecanismeIndexeurCylindrique& d = D();
    SegmentLoi s;
    s.NomLoi = d.NomLoi;
    s.CoefS = d.CoefS;
    s.Duree = d.DureeLoi;
    EvaluationLoi m;
    if (d.NomLoi != QStringLiteral("MS_Spe")) {
        // The engine's refusal goes with this command's notices.
        const std::optional<Avis> refus = CalculeSegment(*Etat.Lois, m, s);
        if (refus)
            Signale(*refus);
        const bool evaluee = !refus;
        Etat.Indexeurs->PointsLoiCylindrique = std::move(m.PointsNormalises);
        if (evaluee)
            RemplitLoiFine(m);
        return evaluee;
    }
    // The special law of the frame: its four zone widths, on the catalogue's empty row.
    m.Loi = Etat.Lois->TableLois.empty() ? DefinitionLoi{} : Etat.Lois->TableLois[0];
    m.Loi.CoefA = speciale.a;
    m.Loi.CoefB = speciale.b;
    m.Loi.CoefC = speciale.c;
    m.Loi.CoefD = speciale.d;
    m.Dissymetrie = d.CoefS;
    m.ComplementDissymetrie = 1 - d.CoefS;
    PrepareLoi(m.Loi);
    const int n = CInt(d.DureeLoi);
    Etat.Indexeurs->PointsLoiCylindrique.assign(static_cast<size_t>(n) + 1, PointCinematique{});
    for (int i = 0; i <= n && i <= d.DureeLoi; ++i)
        Etat.Indexeurs->PointsLoiCylindrique[static_cast<size_t>(i)] = CalculePointDissymetrique(m, i / d.DureeLoi);
    RemplitLoiFine(m);
    return true;
}

std::optional<RefusIndexeur> PrepareLoiFichier(const QString& chemin)
{
    // Read apart: a file that does not give a law leaves everything as it was, and the cam
    // study's own law file is not this one.
    std::vector<PointCinematique> lignes;
    DefinitionLoi loi;
    if (const std::optional<Avis> refus = ChargeFichierLoi(chemin, lignes, loi))
        return RefusIndexeur{refus->Texte(), ChampIndexeur::DerouleLois};
    // The motion ends where the rows stop changing: a law may pass through 1 and go on.
    int k = static_cast<int>(lignes.size()) - 1;
    while (k > 0 && std::fabs(lignes[static_cast<size_t>(k - 1)].Position - lignes.back().Position) <= EcartLoiFichier)
        --k;
    const double duree = k / 2.0;
    if (!(duree > 0) || duree > 360) {
        // No motion, or no end within one turn: no indexing angle to compute with.
        return Refus(623, ChampIndexeur::DerouleLois);
    }
    if (std::fabs(lignes[static_cast<size_t>(k)].Position - 1) > EcartLoiFichier) {
        // An out-and-back law leaves the turret where it started: it indexes nothing.
        const double fin = lignes[static_cast<size_t>(k)].Position;
        return RefusIndexeur{Texte(811).arg(TexteNombre(fin)).arg(TexteNombre(duree)), ChampIndexeur::DerouleLois};
    }
    D().DureeLoi = duree;
    const int n = CInt(duree);
    Etat.Indexeurs->PointsLoiCylindrique.assign(static_cast<size_t>(n) + 1, PointCinematique{});
    for (int m = 1; m <= n && m <= duree; ++m)
        Etat.Indexeurs->PointsLoiCylindrique[static_cast<size_t>(m)].Position = lignes[static_cast<size_t>(2 * m)].Position;
    // The file's own rows, half a degree apart, with the slope between their neighbours.
    auto& fine = Etat.Indexeurs->LoiFineCylindrique;
    fine.assign(static_cast<size_t>(k) + 1, PointCinematique{});
    for (int r = 0; r <= k; ++r) {
        const int avant = std::max(0, r - 1), apres = std::min(k, r + 1);
        const double pente = (lignes[static_cast<size_t>(apres)].Position - lignes[static_cast<size_t>(avant)].Position)
            / ((apres - avant) / static_cast<double>(k));
        fine[static_cast<size_t>(r)] = {r == 0 ? 0.0 : lignes[static_cast<size_t>(r)].Position, pente, 0};
    }
    return std::nullopt;
}

double CalculePositionsGalets(ModeleGrille& grille, int cote)
{
    MecanismeIndexeurCylindrique& d = D();
    const double Dc = d.CameDiam, R = d.RayonTourelle, P = d.AngleEntreGalets, I = d.AngleIndexage;
    const double L = d.DureeLoi, W = d.LargeurBande;
    const int N = d.NbGaletsUtilises;
    const double r = std::numbers::pi / 180;
    const double s = cote;
    const double origine = R * std::cos(r * P / 2);

    grille.Redimensionne(1, N + 2);
    grille.Vide();
    grille.Redimensionne(362, N + 2);
    grille.DefinitCellule(0, 0, QStringLiteral("Position"));
    for (int j = 1; j <= N; ++j)
        grille.DefinitCellule(0, j, QStringLiteral("Galet ") + QString::number(j));
    grille.DefinitCellule(0, N + 1, QStringLiteral("Epaisseur profil") + QStringLiteral(" (mm)"));

    const auto& p = Etat.Indexeurs->PointsLoiCylindrique;
    double ordonneeMaxi = 0;
    for (int i = 0; i <= L && i <= 360; ++i) {
        const double x = Dc * i * std::numbers::pi / 360;
        grille.DefinitCellule(i + 1, 0, QString::number(i));
        const double position = static_cast<size_t>(i) < p.size() ? p[static_cast<size_t>(i)].Position : 0;
        for (int j = 1; j <= N; ++j) {
            const double theta = r * (P / 2 - P * (j - 1) + I * position);
            if (theta < -std::numbers::pi / 2 || theta > std::numbers::pi / 2)
                continue;
            const double X = x + R * std::cos(theta) - origine;
            const double Y = s * R * std::sin(theta);
            if (std::fabs(Y) > W / 2)
                continue;
            ordonneeMaxi = std::max(ordonneeMaxi, std::fabs(Y));
            grille.DefinitCellule(i + 1, j, Cellule(X, Y));
        }
    }
    // The largest offset is the mechanism's own, not the nearest whole degree's: each roller
    // sweeps its angle without a break between the law's lowest and highest positions, so
    // within the band it reaches R·sin of its widest angle, or the band's edge if it crosses it.
    double bas = 0, haut = 1;
    for (int i = 0; i <= L && i <= 360 && static_cast<size_t>(i) < p.size(); ++i) {
        bas = std::min(bas, p[static_cast<size_t>(i)].Position);
        haut = std::max(haut, p[static_cast<size_t>(i)].Position);
    }
    for (int j = 1; j <= N; ++j) {
        const double debut = r * (P / 2 - P * (j - 1));
        const double a = std::max(debut + r * I * bas, -std::numbers::pi / 2);
        const double b = std::min(debut + r * I * haut, std::numbers::pi / 2);
        if (a > b)
            continue;
        const double plusPres = a <= 0 && b >= 0 ? 0 : std::min(std::fabs(a), std::fabs(b));
        if (R * std::sin(plusPres) > W / 2)
            continue; // never in the band
        ordonneeMaxi = std::max(ordonneeMaxi, std::min(W / 2, R * std::sin(std::max(std::fabs(a), std::fabs(b)))));
    }
    d.LargeurBande = 2 * ordonneeMaxi;

    // The dwell: the turret has turned by I, the two last rollers frame the dwell zone.
    for (int i = static_cast<int>(std::ceil(L)); i <= 360; ++i) {
        const double x = Dc * i * std::numbers::pi / 360;
        grille.DefinitCellule(i + 1, 0, QString::number(i));
        for (int j = std::max(1, N - 1); j <= N; ++j) {
            const double theta = r * (P / 2 - P * (j - 1)) + r * I;
            const double X = x + R * std::cos(theta) - origine;
            const double Y = s * R * std::sin(theta);
            grille.DefinitCellule(i + 1, j, Cellule(X, Y));
        }
    }
    return ordonneeMaxi;
}

double AbscisseCellule(const QString& cellule)
{
    const int virgule = cellule.indexOf(',');
    return virgule < 0 ? 0 : Val(cellule.left(virgule));
}

double OrdonneeCellule(const QString& cellule)
{
    const int virgule = cellule.indexOf(',');
    return virgule < 0 ? 0 : Val(cellule.mid(virgule + 1));
}

void EpaisseurProfil(ModeleGrille& grille, int cote)
{
    const int N = D().NbGaletsUtilises;
    const int colonneEpaisseur = N + 1;
    if (grille.Colonnes() <= colonneEpaisseur)
        return;
    const int derniere = std::min(360, grille.Lignes() - 1);
    for (int k = 1; k <= derniere; ++k) {
        int c = 1;
        while (c <= N - 1 && OrdonneeCellule(grille.Cellule(k, c)) == 0)
            ++c;
        if (c > N - 1)
            continue;
        // One roller alone in the band: no profile between two rollers to measure.
        if (grille.Cellule(k, c + 1).isEmpty())
            continue;
        // Both as on the right-hand cam, so that a cam and its mirror image agree.
        const double y1 = cote * OrdonneeCellule(grille.Cellule(k, c));
        const double y2 = cote * OrdonneeCellule(grille.Cellule(k, c + 1));
        const double epaisseur = y1 + std::fabs(y2) - Etat.Indexeurs->GaletChoisi.DiametreGalet;
        grille.DefinitCellule(k, colonneEpaisseur, Format(epaisseur, QStringLiteral("000.000")));
    }
}

std::optional<RefusIndexeur> ControleEpaisseurProfil(const ModeleGrille& grille)
{
    const int colonne = D().NbGaletsUtilises + 1;
    if (grille.Colonnes() <= colonne)
        return std::nullopt;
    int ligne = -1;
    double mini = 0;
    for (int k = 1; k < grille.Lignes() && k <= 361; ++k) {
        const QString cellule = grille.Cellule(k, colonne);
        if (cellule.isEmpty())
            continue;
        const double e = Val(cellule);
        if (ligne < 0 || e < mini) {
            ligne = k;
            mini = e;
        }
    }
    // As at rest: rollers that touch or overlap leave no cam between them.
    if (ligne < 0 || mini > 0)
        return std::nullopt;
    return RefusIndexeur{Texte(822).arg(TexteNombre(mini), grille.Cellule(ligne, 0),
                                        TexteNombre(Etat.Indexeurs->GaletChoisi.DiametreGalet), TexteNombre(D().RayonTourelle),
                                        QString::number(D().NbGalets)),
                         ChampIndexeur::DerouleGalets};
}
