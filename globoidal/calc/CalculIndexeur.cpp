// The globoidal indexer: static envelope of the cam, pitch radius, law, a sweep that follows
// one roller through the cam's engagement window turn by turn, and the capacities of roller,
// cam and input shaft at five shares of inertia torque.
#include "globoidal/calc/CalculGlobique.h"

#include "platform/Nombres.h"
#include "platform/Plages.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using std::numbers::pi;

ResultatIndexeur Refus(const RefusGlobique& refus)
{
    ResultatIndexeur r;
    r.refus = refus;
    return r;
}

ResultatIndexeur Refus(int texte, EntreeGlobique entree)
{
    RefusGlobique refus;
    refus.texte = texte;
    refus.entree = entree;
    return Refus(refus);
}

ResultatIndexeur Refus(RefusGlobique::Motif motif, EntreeGlobique entree)
{
    RefusGlobique refus;
    refus.motif = motif;
    refus.entree = entree;
    return Refus(refus);
}

ResultatIndexeur RefusPlage(double valeur, GrandeurPhysique grandeur, EntreeGlobique entree)
{
    RefusGlobique refus;
    refus.motif = RefusGlobique::Motif::HorsPlage;
    refus.valeur = valeur;
    refus.grandeur = grandeur;
    refus.entree = entree;
    return Refus(refus);
}

using M = RefusGlobique::Motif;
using E = EntreeGlobique;

// Row p of a law point file spread over the law's span, between half-degree rows.
LigneLoiGlobique LigneInterpolee(const std::vector<LigneLoiGlobique>& lignes, double rang)
{
    const int dernier = static_cast<int>(lignes.size()) - 1;
    rang = std::clamp(rang, 0.0, static_cast<double>(dernier));
    const int i = std::min(static_cast<int>(std::floor(rang)), dernier);
    const int j = std::min(i + 1, dernier);
    const double f = rang - i;
    const LigneLoiGlobique& a = lignes[i];
    const LigneLoiGlobique& b = lignes[j];
    return {a.s + f * (b.s - a.s), a.v + f * (b.v - a.v), a.a + f * (b.a - a.a)};
}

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

ResultatIndexeur CalculaCapaciteIndexador(const EntreesIndexeur& e, TravailIndexeur& t)
{
    // Counts and the roller: what the sweep divides by.
    // The window's ranges again, for a caller that skipped them: one table holds them.
    if (e.NbArrets != 0 && !DansPlage(e.NbArrets, PlageDe(GrandeurPhysique::ArretsIndexeurGlobique)))
        return RefusPlage(e.NbArrets, GrandeurPhysique::ArretsIndexeurGlobique, E::NbArrets);
    for (const auto& [valeur, entree] : {std::pair{e.Entraxe, E::Entraxe}, std::pair{e.RayonTourelle, E::RayonTourelle}})
        if (!DansPlage(valeur, PlageDe(GrandeurPhysique::Longueur)))
            return RefusPlage(valeur, GrandeurPhysique::Longueur, entree);
    if (e.NbArrets == 0 || (e.AngleIndexage <= 0 && e.NomLoi != QStringLiteral("Fichier")))
        return Refus(69, E::NbArrets);
    if (!DansPlage(e.NbGalets, PlageDe(GrandeurPhysique::GaletsIndexeurGlobique)))
        return Refus(537, E::NbGalets);
    if (e.DiametreGalet <= 0)
        return Refus(542, E::DiametreGalet);
    if (e.HauteurGalet <= 0)
        return Refus(543, E::HauteurGalet);
    if (e.Entraxe <= 0 || e.RayonTourelle <= 0)
        return Refus(69, e.Entraxe <= 0 ? E::Entraxe : E::RayonTourelle);
    if (TourelleTropGrande(false, e.Entraxe, e.RayonTourelle))
        return Refus(M::Geometrie, E::RayonTourelle);
    if (const auto refus = RefusCapacitesGalet(e.CapaciteB10, e.CapaciteLimite))
        return Refus(*refus);

    int P = 60;
    double c = 0.5;
    const double Ppc = e.Precontrainte;
    const int B = e.Boitier;
    const double C = e.Entraxe / PouceMm;
    const double Rt = e.RayonTourelle / PouceMm;
    const double inertieBoitier = e.InertieTourelle;
    const double arbre = e.CapaciteArbreEntree * LbfPoucesParNm;

    const double Ng = e.NbGalets;
    double psi = 360 / Ng; // degrees until the law is set
    const double Na = e.NbArrets;
    double beta = e.AngleIndexage;

    ResultatIndexeur res;
    ResultatsIndexeurGlobique& R = res.resultats;

    // Static envelope of the cam, in millimetres.
    {
        const double Dm = e.DiametreGalet, Hm = e.HauteurGalet, Cm = e.Entraxe, Rm = e.RayonTourelle;
        const double ri = std::hypot(Dm / 2, Rm - Hm / 2);
        const double gi = std::atan2(Dm / 2, Rm - Hm / 2) * DegresParRadian;
        const double Dc = 2 * (Cm - ri * std::cos((psi - gi) * pi / 180));
        const double ro = std::hypot(Dm / 2, Rm + Hm / 2);
        const double go = std::atan2(Dm / 2, Rm + Hm / 2) * DegresParRadian;
        const double Lc = 2 * ro * std::sin((psi - go) * pi / 180);
        const bool rougeD = e.ModeleTrouve && e.CameMaxDiam && Dc > *e.CameMaxDiam;
        const bool rougeL = e.ModeleTrouve && e.CameMaxLong && Lc > *e.CameMaxLong;
        R.DiametreCame = {Dc, rougeD};
        R.LongueurCame = {Lc, rougeL};
        auto ecart = [&](double r) {
            return 2 * (r * std::sin(psi / 2 * pi / 180) - (Dm / 2) * std::cos(psi / 2 * pi / 180));
        };
        R.EcartPied = ecart(Rm - Hm / 2);
        R.EcartPrimitif = ecart(Rm);
        R.EcartSommet = ecart(Rm + Hm / 2);
    }

    // More stops than rollers: the cam moves the turret on by one roller over several stops.
    if (Na > Ng)
        beta = beta * Ng / Na;
    const double lambda = Na > Ng ? Na / Ng : 1;
    const double q = Na > Ng ? 1 : Ng / Na;

    // Roller and pitch radius.
    const double D = e.DiametreGalet / PouceMm;
    const double H = e.HauteurGalet / PouceMm;
    const double b10Galet = e.CapaciteB10 / NewtonParLbf;
    const double limiteGalet = e.CapaciteLimite / NewtonParLbf;
    double rp = Rt + H / 2;
    if (B == 0 || B == 7 || B == 8)
        rp = Rt;
    if (B == 5 && e.CodeGalet == 13)
        rp = 4.055;
    if (B == 13) {
        const bool regle = (Na == 8 && Ng == 8 && beta > 120 && beta < 210)
                           || (Na == 10 && Ng == 10 && beta > 120 && beta < 240) || (Na == 12 && Ng == 12 && beta > 90)
                           || (Na == 16 && Ng == 8 && (beta < 150 || beta > 210)) || (Na == 20 && Ng == 10 && beta > 150);
        if (regle)
            rp = 7.5 + H / 2;
    }
    if (rp <= 0)
        return Refus(M::Geometrie, E::RayonTourelle);
    R.RayonPrimitif = rp * PouceMm;

    // The law.
    LoiIndexeurGlobique loi;
    const bool fichier = e.NomLoi == QStringLiteral("Fichier");
    int finLoi = 0; // last file row of the law
    if (fichier) {
        if (e.Fichier.size() < 721) {
            RefusGlobique refus;
            refus.motif = M::FichierIncomplet;
            refus.ligne = static_cast<int>(e.Fichier.size());
            return Refus(refus);
        }
        int i = 0;
        // The first row at rest at 1, within the round-off a law's last row carries.
        const auto auRepos = [](const LigneLoiGlobique& l) {
            return std::fabs(l.s - 1) <= EcartLoiFichier && std::fabs(l.v) <= EcartLoiFichier
                   && std::fabs(l.a) <= EcartLoiFichier;
        };
        while (i <= 720 && !auRepos(e.Fichier[i]))
            ++i;
        if (i <= 720) {
            res.AngleFichier = i / 2.0;
            res.AngleIndexageFichier = static_cast<int>(ArrondiGlobique(i / 2.0, 0));
        }
        beta = ArrondiGlobique(i / 2.0, 0);
        finLoi = std::min(i, 720);
        c = 0.5;
        P = 180;
        // At rest at 1 from its first row: the turret never moves.
        if (finLoi < 1)
            return Refus(M::FichierSansMouvement, E::Aucune);
    } else {
        c = e.Symetrie;
        if (c <= 0)
            c = 0.5;
    }
    const double cp = 1 - c;
    psi = psi / DegresParRadian;

    if (e.NomLoi == QStringLiteral("MS_Spe")) {
        t.CoefLoiA = e.CoefSpeA;
        t.CoefLoiB = e.CoefSpeB;
        t.CoefLoiC = e.CoefSpeC;
    } else if (!fichier) {
        if (!e.CoefsTable)
            return Refus(538, E::Loi);
        t.CoefLoiA = (*e.CoefsTable)[0];
        t.CoefLoiB = (*e.CoefsTable)[1];
        t.CoefLoiC = (*e.CoefsTable)[2];
    }
    t.CoefLoiD = 1 - t.CoefLoiA - t.CoefLoiB - t.CoefLoiC;
    t.Facteurs.fill(0);

    double Ca = 0, Cv = 0;
    std::vector<LigneLoiGlobique> tabulee(P + 1);
    if (fichier) {
        // The law spans rows 0 to the first "1;0;0" row; each index reads it over its whole span.
        for (int r = 0; r <= finLoi; ++r) {
            Cv = std::max(Cv, std::fabs(e.Fichier[r].v));
            Ca = std::max(Ca, std::fabs(e.Fichier[r].a));
        }
        if (Ca == 0)
            return Refus(M::FichierSansMouvement, E::Aucune);
        for (int p = 1; p <= P; ++p)
            tabulee[p] = LigneInterpolee(e.Fichier, static_cast<double>(p) * finLoi / P);
    } else {
        loi.w1 = t.CoefLoiA;
        loi.w2 = t.CoefLoiB;
        loi.w3 = t.CoefLoiC;
        loi.w4 = t.CoefLoiD;
        loi.c = c;
        if (!loi.Prepare())
            return Refus(551, E::Loi);
        Ca = loi.Ca;
        Cv = loi.Cv;
        for (int p = 1; p <= P; ++p)
            tabulee[p] = loi.Evalue(static_cast<double>(p) / P);
    }
    t.Ca = Ca;
    t.Cv = Cv;
    // The inertia share of a level is reached at the law's real peak acceleration: for a
    // dissymmetric law that of its shorter part, Ca / (2 min(c, c')).
    const double picAcceleration = fichier ? Ca : Ca / (2 * std::min(c, cp));
    t.Facteurs[0] = Cv;
    for (int p = 1; p <= P; ++p) {
        const double v = tabulee[p].v, a = tabulee[p].a;
        for (int k = 1; k <= 4; ++k) {
            const double f = v * (1 - k / 4.0 + (k / 4.0) * a / picAcceleration);
            if (f > t.Facteurs[k])
                t.Facteurs[k] = f;
        }
    }

    // Sweep set-up.
    auto& EG = t.Extremes;
    EG = ExtremesGeometrie{};
    const double thetaW = Na > Ng ? 1.001 * psi - 0.5 * D / rp : psi / 2 + 0.25 * D / rp;
    const double betaRad = beta / DegresParRadian;
    if (beta <= 0)
        return Refus(69, E::AngleIndexage);

    auto& niveaux = t.Capacites;
    std::array<ChargesPassage, NbNiveaux> charges{};
    const CapacitesPasse depart{DepartMinimum, DepartMinimum, DepartMinimum, DepartMinimum,
                                DepartMinimum, DepartMinimum, DepartMinimum};
    for (int l = 0; l < NbNiveaux; ++l) {
        niveaux[l] = CapacitesNiveau{};
        niveaux[l].parties = depart;
        niveaux[l].PartInertie = PartInertieNiveau(l);
    }
    const RegleRayons regle{true, false};
    // The turret's angular acceleration per unit of the law's: 2 pi / (Na beta²).
    const double diviseurAcc = Na * betaRad * betaRad;
    double phiPrec = 0;
    int n = 0;
    if (Na > Ng) {
        phiPrec = betaRad;
        n = 1;
    }
    const int toursMaxi = static_cast<int>(4 * Na) + 8; // far beyond the engagement window

    for (int j = 1; j <= q; ++j) {
        charges.fill(ChargesPassage{});
        double theta0 = -psi * (1.5 + q - j);
        if (lambda > 1)
            theta0 = -1.5 * psi;

        bool finPasse = false;
        while (!finPasse && n <= toursMaxi) {
            for (int p = 0; p <= P; ++p) {
                double ke = 1e-06;
                const LigneLoiGlobique loiP = p == 0 ? LigneLoiGlobique{} : tabulee[p];
                const double s = loiP.s, v = loiP.v, a = loiP.a;
                double phi = 2 * pi * n + betaRad * p / P;
                if (lambda > 1)
                    phi = phi + 2 * pi * n * (1 / lambda - 1);
                const double theta = theta0 + (s + n) * 2 * pi / Na;

                // Rib thickness between this roller and the next.
                const double thetaM = theta + psi / 2;
                if (-thetaW < thetaM && thetaM < thetaW) {
                    const std::pair<double, double ExtremesGeometrie::*> rayons[3] = {
                        {rp + H / 2 + 0.125, &ExtremesGeometrie::EpaisseurSommet},
                        {rp - H / 2, &ExtremesGeometrie::EpaisseurPied},
                        {rp, &ExtremesGeometrie::EpaisseurPrimitive}};
                    for (const auto& [r, epaisseur] : rayons) {
                        const double rho = C - r * std::cos(thetaM);
                        const double alpha = std::atan(v * (360 * r / Na) / beta / rho);
                        const double ep = psi * r * std::cos(alpha) - D;
                        if (ep <= EG.*epaisseur)
                            EG.*epaisseur = ep;
                    }
                }

                const double rho = C - rp * std::cos(theta);
                const double alpha = std::atan(v * (360 * rp / Na) / beta / rho);
                const double thetaA = theta + (D * std::cos(alpha) / 2) / rp;
                const double thetaB = theta - (D * std::cos(alpha) / 2) / rp;
                if (thetaA < -thetaW) {
                    phiPrec = phi;
                    continue;
                }
                if (thetaB > thetaW) {
                    finPasse = true;
                    break;
                }
                if (alpha > EG.AnglePressionMaxi)
                    EG.AnglePressionMaxi = alpha;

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
                for (int l = 0; l < NbNiveaux; ++l) {
                    const double N = niveaux[l].PartInertie;
                    ChargeAuPoint(point, N * a / picAcceleration + 100 - N, Ppc, D, H, regle, charges[l], EG);
                }
                phiPrec = phi;
            }
            if (!finPasse)
                ++n;
        }

        // Capacities of the pass.
        for (int l = 0; l < NbNiveaux; ++l)
            niveaux[l].parties.GardePlusFaibles(CapacitesPassage(charges[l], b10Galet, limiteGalet, Na,
                                                                 lambda > 1 ? std::pow(2.0, 0.3) : 1.0, lambda));
        phiPrec = 0;
        n = 0;
    }

    // The mechanism's capacities.
    for (int l = 0; l < NbNiveaux; ++l) {
        CapacitesNiveau& T = niveaux[l];
        const double F = t.Facteurs[l];
        T.ArbreEntree = F != 0 ? 0.9 * beta / 360 * Na / F * arbre : 0; // no factor: the shaft does not limit
        CapacitesMecanisme(T, true);
    }

    const double inertie = InertieTourelleGlobique(Ng, D, H, rp, inertieBoitier);

    R.Inertie = inertie;
    R.AngleIndexage = fichier ? beta / lambda : beta;
    R.Type = lambda;
    R.Passages = q;
    R.Remplit(EG, D, niveaux);

    if (!R.Finis())
        return Refus(715, E::Entraxe);
    res.accepte = true;
    return res;
}
