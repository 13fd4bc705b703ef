// The globoidal oscillator: two zone laws (swing out over zone A, back over zone C), the
// flank angles and cam dimensions, a sweep of every roller through both zones, and the
// capacities of roller, cam and input shaft at five shares of inertia torque.
#include "globoidal/calc/CalculGlobique.h"

#include "platform/Nombres.h"
#include "platform/Plages.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using std::numbers::pi;

using M = RefusGlobique::Motif;
using E = EntreeGlobique;

ResultatOscillateur Refus(const RefusGlobique& refus)
{
    ResultatOscillateur r;
    r.refus = refus;
    return r;
}

ResultatOscillateur Refus(int texte, EntreeGlobique entree)
{
    RefusGlobique refus;
    refus.texte = texte;
    refus.entree = entree;
    return Refus(refus);
}

ResultatOscillateur Refus(RefusGlobique::Motif motif, EntreeGlobique entree)
{
    RefusGlobique refus;
    refus.motif = motif;
    refus.entree = entree;
    return Refus(refus);
}

} // namespace

ZonesLoiFichier ZonesDUneLoiFichier(const std::vector<PointCinematique>& pts)
{
    // Every half-degree row is read, so that a boundary falling on a whole degree is found there.
    ZonesLoiFichier z;
    const int derniere = std::min(static_cast<int>(pts.size()) - 1, 720);
    if (derniere < 1)
        return z;
    // The motion ends where the rows settle on the last one's position, whatever the filling
    // after it: rounding leaves a few 1e-16 there (1 - s of a return), and older files
    // filled with position 1.
    int r = derniere;
    while (r > 0 && std::fabs(pts[r - 1].Position - pts[derniere].Position) <= EcartLoiFichier)
        --r;
    const int fin = static_cast<int>(std::lround(r / 2.0));
    if (fin <= 0)
        return z;
    // End of the swing out: the first row of the peak position.
    int rMax = -1;
    double posMax = 0;
    for (r = 0; r <= std::min(2 * fin, derniere); ++r)
        if (pts[r].Position > posMax) {
            posMax = pts[r].Position;
            rMax = r;
        }
    if (rMax < 0)
        return {0, 0, fin};
    // The dwell lasts while the follower rests at the peak.
    for (r = rMax + 1; r <= std::min(2 * fin, derniere); ++r)
        if (pts[r].Position < posMax - EcartLoiFichier || std::fabs(pts[r].Vitesse) > EcartLoiFichier
            || std::fabs(pts[r].Acceleration) > EcartLoiFichier)
            break;
    z.A = static_cast<int>(std::lround(rMax / 2.0));
    const int finB = std::clamp(static_cast<int>(std::lround((r - 1) / 2.0)), z.A, fin);
    z.B = finB - z.A;
    z.C = fin - finB;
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

ResultatOscillateur CalculeOscillateur(const EntreesOscillateur& e, TravailOscillateur& t)
{
    auto& niveaux = t.Capacites;
    auto& TLZ = t.TableLoisZones;

    for (int l = 0; l < NbNiveaux; ++l)
        niveaux[l].PartInertie = PartInertieNiveau(l);

    if (!e.LoisDefinies)
        return Refus(538, E::LoiA);
    const DefinitionLoi& loiA = e.LoiA;
    const DefinitionLoi& loiC = e.LoiC;
    const bool fichier = loiA.NomLoi == QStringLiteral("Fichier");

    // The two laws: a law code outside the table's 0..12 works as a standard law of code 0.
    auto copie = [&](int zone, const DefinitionLoi& loi) {
        int code = loi.CodeMan >= 0 && loi.CodeMan <= 12 ? loi.CodeMan : 0;
        if (loi.NomLoi == QStringLiteral("MS_Spe"))
            code = 0;
        LoiZoneTable& ligne = TLZ[zone][code];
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
    };
    int code1 = 13, code2 = 13;
    if (!fichier) {
        code1 = copie(0, loiA);
        code2 = copie(1, loiC);
    }

    const int angleA = e.AngleA, angleB = e.AngleB, angleC = e.AngleC, angleD = e.AngleD;
    if (angleA <= 0 || angleC <= 0 || angleD < 0 || angleB < 0)
        return Refus(776, E::AngleA);

    // A law point file: zones found in the file, peak accelerations rescaled to each zone.
    double accFichier[2] = {0, 0};
    double rapportA = 0, rapportC = 0;
    const auto& pts = e.Points;
    if (fichier) {
        if (pts.size() < 722) {
            RefusGlobique refus;
            refus.motif = M::FichierIncomplet;
            refus.ligne = static_cast<int>(std::min<size_t>(pts.size(), 721));
            refus.entree = E::LoiA;
            return Refus(refus);
        }
        const ZonesLoiFichier z = ZonesDUneLoiFichier(pts);
        const int finZoneC = z.Fin();
        if (finZoneC <= 0)
            return Refus(M::FichierSansMouvement, E::LoiA);
        // A rise alone (what a law window writes for a cam segment) leaves the turret out:
        // the swing needs its way back.
        if (std::fabs(pts[720].Position - pts[0].Position) > EcartLoiFichier)
            return Refus(M::FichierSansRetour, E::LoiA);
        const int A = z.A, Bz = z.B, Cz = z.C;
        const int borne = std::min(2 * finZoneC, 720);
        for (int r = 0; r <= std::min(2 * A, 720); ++r)
            accFichier[0] = std::max(accFichier[0], pts[r].Acceleration);
        for (int r = 2 * (A + Bz); r <= borne; ++r)
            accFichier[1] = std::min(accFichier[1], pts[r].Acceleration);
        accFichier[1] = -accFichier[1];
        rapportA = static_cast<double>(A) / finZoneC;
        rapportC = static_cast<double>(Cz) / finZoneC;
        accFichier[0] *= rapportA * rapportA;
        accFichier[1] *= rapportC * rapportC;
        if (!(accFichier[0] > 0) || !std::isfinite(accFichier[0]))
            return Refus(M::FichierSansMouvement, E::LoiA);
        if (!(accFichier[1] > 0) || !std::isfinite(accFichier[1]))
            return Refus(M::FichierSansRetour, E::LoiA);
    }

    // The mechanism in inches.
    const int boitier = e.Boitier;
    const double entraxe = e.Entraxe / PouceMm;
    const double rayonTourelle = e.RayonTourelle / PouceMm;
    const double inertieBoitier = e.InertieTourelle;
    const double arbre = e.CapaciteArbreEntree / NmParLbfPouceGlobique;
    const double angleSortie = e.AngleSortie;
    const int nbGalets = e.NbGalets;
    double angleEntreGalets = e.AngleEntreGalets;
    const double D = e.DiametreGalet / PouceMm;
    const double H = e.HauteurGalet / PouceMm;
    const double b10Galet = e.CapaciteB10 / NewtonParLbf;
    const double limiteGalet = e.CapaciteLimite / NewtonParLbf;
    if (!DansPlage(nbGalets, PlageDe(GrandeurPhysique::GaletsOscillateurGlobique)))
        return Refus(537, E::NbGalets);
    if (!DansPlage(angleSortie, PlageDe(GrandeurPhysique::AngleSortieGlobique)))
        return Refus(537, E::AngleSortie);
    if (D <= 0)
        return Refus(542, E::DiametreGalet);
    if (H <= 0)
        return Refus(543, E::HauteurGalet);
    for (const auto& [valeur, entree] : {std::pair{e.Entraxe, E::Entraxe}, std::pair{e.RayonTourelle, E::RayonTourelle}}) {
        if (!DansPlage(valeur, PlageDe(GrandeurPhysique::Longueur))) {
            RefusGlobique refus;
            refus.motif = M::HorsPlage;
            refus.valeur = valeur;
            refus.grandeur = GrandeurPhysique::Longueur;
            refus.entree = entree;
            return Refus(refus);
        }
        if (valeur == 0)
            return Refus(69, entree);
    }
    if (TourelleTropGrande(true, e.Entraxe, e.RayonTourelle))
        return Refus(M::Geometrie, E::RayonTourelle);
    if (const auto refus = RefusCapacitesGalet(e.CapaciteB10, e.CapaciteLimite))
        return Refus(*refus);
    const double rayonGalets = boitier == 0 ? rayonTourelle : rayonTourelle + H / 2;
    if (rayonGalets <= 0)
        return Refus(M::Geometrie, E::Entraxe);

    // Flank angles, in degrees.
    double flanc1 = angleEntreGalets * (3 - nbGalets) / 2 + angleSortie / 2;
    double flanc2 = angleEntreGalets - flanc1;
    double flanc3 = nbGalets <= 2 ? 0 : angleEntreGalets / 2 + (0.75 * D / rayonGalets) * DegresParRadian;
    flanc3 = Int(2 * flanc3 + 1) / 2.0;
    if (flanc3 < flanc2)
        flanc3 = flanc2;
    if (flanc3 < flanc1)
        flanc3 = flanc1;

    // Cam dimensions, in inches.
    const double phi3 = flanc3 / DegresParRadian;
    const double diametreCame = 2 * entraxe - (2 * rayonGalets - H + 0.063) * std::cos(phi3) - D * std::sin(phi3);
    const double diametreMiniRogne = diametreCame - (H / 2 - 0.063) * std::cos(phi3);
    const double largeurCame = (2 * rayonGalets + H - 0.063) * std::sin(phi3) - D * std::cos(phi3);
    const double largeurMiniRognee = largeurCame - (H / 2 - 0.063) * std::sin(phi3);

    if (flanc1 > 68 || flanc2 > 68 || flanc3 > 68)
        return Refus(777, E::Aucune);
    angleEntreGalets /= DegresParRadian;
    flanc1 /= DegresParRadian;
    flanc2 /= DegresParRadian;
    flanc3 /= DegresParRadian;
    const double limiteAngle = flanc3 - (D / rayonGalets) / 2 + 0.01;

    // The two analytic laws, sampled, with their peak input-torque factors.
    LoiZoneOscillateur lois[2];
    const int codes[2] = {code1, code2};
    if (!fichier) {
        for (int zone = 0; zone <= 1; ++zone) {
            LoiZoneOscillateur& L = lois[zone];
            LoiZoneTable& ligne = TLZ[zone][codes[zone]];
            L.code = codes[zone];
            L.zone = zone;
            L.miroirB = (zone == 0 && angleD == 0) || (zone == 1 && angleB == 0);
            L.CoefS = ligne.CoefS;
            L.w1 = ligne.CoefA;
            L.w2 = ligne.CoefB;
            L.w3 = ligne.CoefC;
            L.w4 = ligne.CoefD;
            if (!L.Prepare())
                return Refus(551, zone == 0 ? E::LoiA : E::LoiC);
            ligne.Facteurs[0] = L.Cv;
            for (int k = 1; k < NbNiveaux; ++k)
                ligne.Facteurs[k] = 0;
            for (int i = 0; i <= 60; ++i) {
                LigneLoiGlobique r = L.Evalue(i / 60.0);
                if (zone == 1)
                    r = {-r.s, -r.v, -r.a};
                t.EchantillonsLois[zone][i] = r;
                for (int k = 1; k <= 4; ++k) {
                    // One load model in both zones: the constant share resists the motion
                    // whichever way it runs (|v|), the inertia share takes power v a.
                    const double f = k / 4.0;
                    const double F = std::fabs(r.v) * (1 - f) + f * r.v * r.a / L.PicAcceleration();
                    if (ligne.Facteurs[k] < F)
                        ligne.Facteurs[k] = F;
                }
            }
        }
    }

    // Law values of a file row, in the conventions of the sampled laws (zone C comes back).
    auto valeursFichier = [&](int zone, int point) {
        // Row 2x is the cam angle x itself; the next row would lag half a degree.
        const int r = std::clamp(2 * point, 0, 720);
        const double k = zone == 0 ? rapportA : rapportC;
        return LigneLoiGlobique{pts[r].Position - zone, pts[r].Vitesse * k, pts[r].Acceleration * k * k};
    };
    const int debutZone[2] = {0, angleA + angleB};
    const int finZone[2] = {angleA, angleA + angleB + angleC};
    if (fichier) {
        for (int zone = 0; zone <= 1; ++zone) {
            FacteursArbre& facteurs = TLZ[zone][0].Facteurs;
            facteurs.fill(0);
            for (int x = debutZone[zone]; x <= finZone[zone]; ++x) {
                const LigneLoiGlobique r = valeursFichier(zone, x);
                for (int k = 0; k <= 4; ++k) {
                    const double f = k / 4.0;
                    const double F = std::fabs(r.v) * (1 - f) + f * r.v * r.a / accFichier[zone];
                    if (facteurs[k] < F)
                        facteurs[k] = F;
                }
            }
        }
    }

    // Sweep of every roller through zones A and C.
    auto& EG = t.Extremes;
    EG = ExtremesGeometrie{};
    for (CapacitesNiveau& n : niveaux)
        n.parties = {DepartMinimum, DepartMinimum, DepartMinimum, DepartMinimum,
                     DepartMinimum, DepartMinimum, DepartMinimum};
    std::array<ChargesPassage, NbNiveaux> charges{};
    const double precontrainte = e.Precontrainte;
    const RegleRayons regle{false, true};

    for (int galet = 1; galet <= nbGalets; ++galet) {
        double angleCamePrecedent = -angleD / DegresParRadian;
        charges.fill(ChargesPassage{});
        const double angleDepart =
            angleEntreGalets * (galet - (nbGalets + 1) / 2.0) - (angleSortie / 2) / DegresParRadian;

        for (int zone = 0; zone <= 1; ++zone) {
            const double angleZone = zone == 0 ? angleA : angleC;
            const double angleZoneRad = angleZone / DegresParRadian;
            const double accMax = fichier ? accFichier[zone] : lois[zone].PicAcceleration();
            const int premier = fichier ? debutZone[zone] : 0;
            const int dernier = fichier ? finZone[zone] : 60;
            for (int point = premier; point <= dernier; ++point) {
                LigneLoiGlobique loi;
                double angleCame;
                if (fichier) {
                    loi = valeursFichier(zone, point);
                    angleCame = point / DegresParRadian;
                } else {
                    if (point != 0)
                        loi = t.EchantillonsLois[zone][point];
                    angleCame = angleZoneRad * point / 60.0 + zone * (angleA + angleB) / DegresParRadian;
                }
                const double accTourelle = (angleSortie * loi.a / DegresParRadian) / (angleZoneRad * angleZoneRad);
                const double angleGalet = angleDepart + (loi.s + zone) * angleSortie / DegresParRadian;

                double distance = 0, pression = 0;
                auto anglePression = [&](double angle, double rayon) {
                    distance = entraxe - rayon * std::cos(angle);
                    pression = std::atan(loi.v * (angleSortie * rayon / angleZone) / distance);
                };

                const double entreDeux = angleGalet + angleEntreGalets / 2;
                if (entreDeux < -limiteAngle) {
                    angleCamePrecedent = angleCame;
                    continue;
                }
                if (entreDeux <= limiteAngle) {
                    const std::pair<double, double ExtremesGeometrie::*> rayons[3] = {
                        {rayonGalets + H / 2 + 0.125, &ExtremesGeometrie::EpaisseurSommet},
                        {rayonGalets - H / 2, &ExtremesGeometrie::EpaisseurPied},
                        {rayonGalets, &ExtremesGeometrie::EpaisseurPrimitive}};
                    for (const auto& [rayon, epaisseur] : rayons) {
                        anglePression(entreDeux, rayon);
                        if (epaisseur == &ExtremesGeometrie::EpaisseurPrimitive && std::fabs(pression) > EG.AnglePressionMaxi)
                            EG.AnglePressionMaxi = std::fabs(pression);
                        const double ep = angleEntreGalets * rayon * std::cos(pression) - D;
                        if (ep < EG.*epaisseur)
                            EG.*epaisseur = ep;
                    }
                }
                anglePression(angleGalet, rayonGalets);
                const double bordAvant = angleGalet + (D * std::cos(pression) / 2) / rayonGalets;
                const double bordArriere = angleGalet - (D * std::cos(pression) / 2) / rayonGalets;
                if (nbGalets != 2 && (bordAvant < -limiteAngle || bordArriere > limiteAngle + 0.005)) {
                    angleCamePrecedent = angleCame;
                    continue;
                }
                if (std::fabs(pression) > EG.AnglePressionMaxi)
                    EG.AnglePressionMaxi = std::fabs(pression);

                const double S = std::sin(angleGalet);
                auto courbure = [&](double rayon) {
                    anglePression(angleGalet, rayon);
                    return CourbureFlanc(accTourelle * rayon, 1, distance, pression, S);
                };
                PointBalayage pb;
                pb.courbureSommet = courbure(rayonGalets + H / 2 + 0.125);
                pb.courbureMilieu = courbure(rayonGalets);
                if (std::fabs(pression) > EG.AnglePressionMaxi)
                    EG.AnglePressionMaxi = std::fabs(pression);

                pb.flancRecul = galet != nbGalets && !(bordAvant > -limiteAngle + angleEntreGalets);
                pb.flancAvance = galet != 1 && !(bordArriere < limiteAngle - angleEntreGalets);
                pb.rayon = rayonGalets;
                pb.cosPression = std::cos(pression);
                pb.distance = distance;
                pb.pasCame = angleCame - angleCamePrecedent;
                for (int l = 0; l < NbNiveaux; ++l) {
                    const double p = niveaux[l].PartInertie;
                    ChargeAuPoint(pb, p * loi.a / accMax + (100 - p) * (1 - 2 * zone), precontrainte, D, H, regle,
                                  charges[l], EG);
                }
                angleCamePrecedent = angleCame;
            }
        }

        // Capacities of this roller; each capacity keeps the weakest roller's.
        for (int l = 0; l < NbNiveaux; ++l)
            niveaux[l].parties.GardePlusFaibles(CapacitesPassage(charges[l], b10Galet, limiteGalet, 1, 1, 1));
    }

    // Input shaft, then the mechanism.
    const int c1 = fichier ? 0 : code1, c2 = fichier ? 0 : code2;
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
        niveaux[l].ArbreEntree = arbre * rapport;
        CapacitesMecanisme(niveaux[l], false);
    }

    const double inertie = InertieTourelleGlobique(nbGalets, D, H, rayonGalets, inertieBoitier);

    ResultatOscillateur res;
    ResultatsOscillateurGlobique& R = res.resultats;
    R.Inertie = inertie;
    R.DiametreCame = diametreCame * PouceMm;
    R.DiametreMiniRogne = diametreMiniRogne * PouceMm;
    R.LargeurCame = largeurCame * PouceMm;
    R.LargeurMiniRognee = largeurMiniRognee * PouceMm;
    R.Remplit(EG, D, niveaux);

    if (!R.Finis())
        return Refus(715, E::Entraxe);
    res.accepte = true;
    return res;
}
