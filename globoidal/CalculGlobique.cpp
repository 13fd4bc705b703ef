/*
 * Helpers shared by the globoidal indexer and oscillator calculations: rounding and result text,
 * reading a law point file, refusal messages, per-point load bookkeeping, capacities, turret
 * inertia and writing the result fields. A calculation fills EG with PrepareExtremesGeometrie,
 * calls ChargeAuPoint at each sweep point for each level with one ChargesPassage per pass, turns
 * that into capacities with CapacitesPassage, reduces them with CapacitesMecanisme, and then
 * writes fields through one EcritureResultats. Only that writer and the caller's tables carry
 * state between these steps.
 */
#include "CalculGlobique.h"

#include "platform/Nombres.h"
#include "state/Etat.h"
#include "state/Plages.h"

#include <QFile>
#include <QTextStream>
#include <cfenv>
#include <cmath>
#include <numbers>

// nearbyint under FE_TONEAREST sends an exact half to the even neighbour: 2.5 at 0 decimals gives
// 2, and 0.125 at 2 decimals gives 12.5, then 12, then 0.12. Infinities and NaN pass through
// unchanged.
double ArrondiGlobique(double valeur, int decimales)
{
    if (!std::isfinite(valeur))
        return valeur;
    const double echelle = std::pow(10.0, decimales);
    const double y = valeur * echelle;
    if (!std::isfinite(y) || std::fabs(y) > 9e15)
        return valeur; // already beyond the decimals a double holds
    // The caller's rounding mode is saved and put back, so code after this call keeps whatever
    // mode it had set.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(y);
    std::fesetround(mode);
    return r / echelle;
}

QString TexteResultat(double valeur, int decimales, bool zeroLu)
{
    // The mask is "#." followed by one '#' for each decimal, so 3 decimals give "#.###".
    const QString masque = QStringLiteral("#.") + QString(decimales, QLatin1Char('#'));
    const double arrondi = ArrondiGlobique(valeur, decimales);
    // Read back from the labels by the printout and written to the files: "." always.
    if (arrondi == 0 && zeroLu)
        return NombreChamp(0.0, masque);
    // A small value is not rounded first: the screen's rule gives it its significant
    // digits, as it does to its neighbours (0.0062 is not shown 0.01 beside 0.00481).
    return NombreChamp(std::fabs(valeur) < std::pow(10.0, 1 - decimales) ? valeur : arrondi, masque);
}

// All seven constants come from w1, w2 and w3 alone. K4 builds on K3 and K7 on K6, so the order
// matters. Call this again after any width changes, because nothing recomputes the constants on
// its own.
void ZonesSinusModifie::CalculeConstantes()
{
    using std::numbers::pi;
    K1 = w1 / pi;
    K2 = w1 / pi - w1 / 2;
    K3 = w1 / pi + w2 / 2;
    K4 = K3 + w3 / pi;
    K5 = w1 * w1 / 8 - w1 * w1 / (pi * pi);
    K6 = w1 * w1 / 8 + (w3 * w3 - w1 * w1) / (pi * pi) - (w1 + w2) * (w1 + w2) / 8;
    K7 = K6 - w3 * (w1 + w2 + w3) / (2 * pi);
}

QString MessageFichierInconnu() { return Texte(728); }
QString MessageFichierIncomplet() { return Texte(708); }

// The vector is filled in a local and moved into `lignes` only on success, so a failed read leaves
// the caller's rows as they were. Reading stops at 721 rows, and any later lines are ignored.
bool LitFichierLoiGlobique(const QString& chemin, std::vector<LigneLoiGlobique>& lignes, QString& raison)
{
    QFile f(chemin);
    if (chemin.isEmpty() || !f.exists()) {
        raison = MessageFichierInconnu();
        return false;
    }
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        raison = MessageFichierIncomplet();
        return false;
    }
    std::vector<LigneLoiGlobique> lues;
    lues.reserve(721);
    QTextStream flux(&f);
    while (lues.size() < 721 && !flux.atEnd()) {
        const QString ligne = flux.readLine();
        const int p1 = ligne.indexOf(QLatin1Char(';'));
        // Each line is cut at its first two ';'. The third field is the rest of the line.
        const int p2 = p1 < 0 ? -1 : ligne.indexOf(QLatin1Char(';'), p1 + 1);
        if (p2 < 0) {
            raison = MessageFichierIncomplet();
            return false;
        }
        LigneLoiGlobique l;
        const QString champsLigne[3] = {ligne.left(p1), ligne.mid(p1 + 1, p2 - p1 - 1), ligne.mid(p2 + 1)};
        double* valeurs[3] = {&l.s, &l.v, &l.a};
        for (int k = 0; k < 3; ++k) {
            if (!LitValeurFichier(champsLigne[k], GrandeurPhysique::ValeurLoi, *valeurs[k])) {
                // The row named in the message counts from 1: a bad field on the first line
                // reports row 1.
                raison = MessageFichierIncomplet() + QStringLiteral("\r\n") + Texte(685)
                         + QStringLiteral(" %1: ").arg(lues.size() + 1) + MessagePlage(champsLigne[k], GrandeurPhysique::ValeurLoi);
                return false;
            }
        }
        lues.push_back(l);
    }
    if (lues.size() < 721) {
        raison = MessageFichierIncomplet();
        return false;
    }
    lignes = std::move(lues);
    return true;
}

QString MessageGeometrieGlobique() { return Texte(535) + QLatin1Char(' ') + Texte(536); }

// The comparisons are negated, so a NaN radius or centre distance is refused as well. With a
// centre distance of 100, the indexer refuses a radius of 200 (100 < 100 fails), and the
// oscillator refuses 100.
QString RefusRayonTourelle(bool oscillateur, double entraxe, double rayon)
{
    const bool tropGrand = oscillateur ? !(rayon < entraxe) : !(rayon / 2 < entraxe);
    return tropGrand ? MessageGeometrieGlobique() : QString();
}

// The B10 capacity is checked first, so at most one refusal comes back. `!(x > 0)` also catches
// negative and NaN values. The second string names the field that takes the focus.
std::pair<QString, QString> RefusCapacitesGalet(double b10, double limite)
{
    // The range of a capacity takes in 0, which no roller has: the message says more than 0.
    const auto refus = [](double valeur) {
        return Texte(713).arg(TexteNombre(valeur), QStringLiteral("0"),
                              QString::number(PlageDe(GrandeurPhysique::Charge).max, 'g', 15));
    };
    if (!(b10 > 0))
        return {refus(b10), QStringLiteral("Text10")};
    if (!(limite > 0))
        return {refus(limite), QStringLiteral("Text11")};
    return {};
}

// Minima start high (9 for rib thicknesses, 100 for radii) and the largest pressure angle starts
// at 0, so the first point of the sweep replaces them. EG[0] and EG[7] stay 0.
void PrepareExtremesGeometrie(std::array<double, 10>& EG)
{
    EG.fill(0);
    EG[1] = EG[2] = EG[3] = 9;
    EG[4] = 100;
    EG[5] = 0;
    EG[6] = EG[8] = EG[9] = 100;
}

double CourbureFlanc(double accRayon, double diviseur, double distance, double pression, double sinGalet)
{
    const double c = -std::cos(pression);
    const double s = std::sin(pression);
    const double k = (c / distance) * ((accRayon * c * c) / (diviseur * distance) - sinGalet * (s * s + 1));
    return k == 0 ? 1e-5 : k;
}

void ChargeAuPoint(const PointBalayage& p, double charge, double precontrainte, double D, double H,
                   const RegleRayons& regle, ChargesPassage& c, std::array<double, 10>& EG)
{
    // The preload only counts on a flank that bears alone. With precontrainte 10 and charge 4, an
    // advancing flank alone bears 14 and a receding flank alone bears 6. Past the preload the
    // flank lifts, and the point adds nothing.
    double k1 = p.courbureMilieu, k2 = p.courbureSommet;
    const bool deuxFlancs = p.flancRecul && p.flancAvance;
    double chargeGalet;
    if (deuxFlancs) {
        chargeGalet = std::fabs(charge);
        if (charge < 0) {
            k1 = -k1;
            k2 = -k2;
        }
    } else if (p.flancRecul && charge <= precontrainte) {
        chargeGalet = precontrainte - charge;
        k1 = -k1;
        k2 = -k2;
    } else if (p.flancAvance && charge >= -precontrainte) {
        chargeGalet = charge + precontrainte;
    } else {
        return;
    }
    // The roller load is the torque share over the pitch radius, divided by the cosine of the
    // pressure angle. Only its peak is kept.
    const double effort = chargeGalet / p.rayon / p.cosPression;
    if (effort > c.effort)
        c.effort = effort;
    const double rcSommet = 1 / std::fabs(k2);
    double rEq;
    // A flank flatter than 1e-5 curvature leaves the roller's own radius as the equivalent radius
    // and records no flank radii.
    if (std::fabs(k1) < 1e-5) {
        rEq = D / 2;
    } else {
        const double rc = 1 / std::fabs(k1);
        const double rCame = 1 / k1 - D / 2;
        // A zero-load point stops here, after the effort, so it adds no radii, pressure or cycles.
        if (chargeGalet == 0)
            return;
        if (regle.convexeSelonRayonCame ? rCame >= 0 : k1 >= 0) {
            EG[4] = std::min(EG[4], rc);
            EG[6] = std::min(EG[6], rcSommet);
        }
        if (deuxFlancs || !regle.plusPetitsRayonsDeuxFlancs) {
            EG[8] = std::min(EG[8], rc);
            EG[9] = std::min(EG[9], rcSommet);
        }
        // The cam and roller radii combine as a product over a sum. For example, rCame 30 and D 20
        // give 30·10/40 = 7.5.
        rEq = rCame * (D / 2) / (rCame + D / 2);
    }
    const double pression = effort / H / rEq;
    if (pression > c.pression)
        c.pression = pression;
    const double indice = effort * rEq / H;
    if (indice > c.indice)
        c.indice = indice;
    if (chargeGalet != 0) {
        // These are the roller turns over this step: the arc distance·pasCame over the roller
        // circumference πD, divided by cosPression. Each pass sums load^(10/3) weighted by these
        // turns.
        const double tours = p.distance * p.pasCame / D / std::numbers::pi / p.cosPression;
        c.cycles += std::pow(effort, 10.0 / 3) * tours;
    }
}

std::array<double, 7> CapacitesPassage(ChargesPassage& c, double b10Galet, double limiteGalet, double diviseurCycles,
                                       double facteurB10, double lambda)
{
    std::array<double, 7> T{};
    // Zero loads are replaced by 1e-9 in `c` itself, so the caller sees the change. This keeps
    // every division finite and makes an unloaded pass rate very high.
    if (c.cycles == 0)
        c.cycles = 1e-9;
    // The 0.3 exponent undoes the 10/3 power summed in the cycles. Cycles are spread over the
    // stops by `diviseurCycles`.
    T[0] = b10Galet * 100 / std::pow(24 * c.cycles / diviseurCycles, 0.3) * facteurB10;
    if (c.pression == 0)
        c.pression = 1e-9;
    // The lambda gain applies to the cam lives (1, 2) only, not to the limits (4, 5).
    const double gain = std::pow(lambda, 0.3);
    T[1] = 38.5 * CapaciteCameTrempee / c.pression * gain;
    T[2] = 38.5 * CapaciteCameNitruree / c.pression * gain;
    if (c.effort == 0)
        c.effort = 1e-9;
    T[3] = limiteGalet * 100 / c.effort;
    T[4] = 100 * CapaciteCameTrempee / c.pression;
    T[5] = 100 * CapaciteCameNitruree / c.pression;
    if (c.indice == 0)
        c.indice = 1e-9;
    T[6] = CapaciteCoucheNitruree / c.indice;
    return T;
}

void CapacitesMecanisme(std::array<double, 19>& T, bool arbreNulIgnore)
{
    // With arbreNulIgnore and a zero shaft capacity, row 18 is skipped. Otherwise a zero shaft
    // capacity pulls rows 16 and 17 to zero.
    const bool arbre = !arbreNulIgnore || T[18] != 0;
    // Row 16 is the smallest of the roller limit (9), the hardened cam limit (10) and, when it
    // counts, the shaft (18).
    T[16] = T[9];
    if (T[10] < T[16])
        T[16] = T[10];
    if (arbre && T[18] < T[16])
        T[16] = T[18];
    double X;
    if (T[12] > T[10])
        X = T[10];
    else if (T[11] < T[12])
        X = T[12];
    else
        X = T[11];
    T[17] = T[9];
    if (X < T[17])
        T[17] = X;
    if (arbre && T[18] < T[17])
        T[17] = T[18];
    // Row 14 is the smaller of the roller life (6) and the hardened cam life (7).
    T[14] = T[7];
    if (T[6] < T[14])
        T[14] = T[6];
    T[15] = T[12] < T[11] ? T[8] : T[7];
    if (T[6] < T[15])
        T[15] = T[6];
}

double InertieTourelleGlobique(double nbGalets, double D, double H, double rayon, double inertieBoitier)
{
    return nbGalets * 6.30168e-05 * D * D * H * (rayon * rayon + D * D / 8 + H * H / 12) + inertieBoitier;
}

// nonFini stays true once any written value is not finite. Writing a name again overwrites its
// field.
void EcritureResultats::Ecrit(const QString& nom, double valeur, int decimales, bool rouge)
{
    nonFini = nonFini || !std::isfinite(valeur);
    champs[nom] = {TexteResultat(valeur, decimales), rouge};
}

void EcritureResultats::Geometrie(const std::array<double, 10>& EG, double D)
{
    // EG lengths are multiplied by PouceMm for display. A rib shows red below a quarter of D or
    // below its fixed floor.
    Ecrit(QStringLiteral("Label24"), EG[2] * PouceMm, 3, EG[2] < D / 4 || EG[2] < 0.25);
    Ecrit(QStringLiteral("Label25"), EG[3] * PouceMm, 3, EG[3] < D / 4 || EG[3] < 0.28);
    Ecrit(QStringLiteral("Label26"), EG[1] * PouceMm, 3, EG[1] < D / 4 || EG[1] < 0.28);
    // The pressure angle is held in radians and shows red above 53 degrees.
    Ecrit(QStringLiteral("Label63"), EG[5] * DegresParRadian, 2, EG[5] * DegresParRadian > 53);
    auto rayonMoinsGalet = [&](const QString& nom, double a, double b) {
        const double valeur = (std::min(a, b) - D / 2) * PouceMm;
        nonFini = nonFini || !std::isfinite(valeur);
        const QString texte = TexteResultat(valeur, 3, true);
        // Red is judged on the text read back, so a value that rounds to zero shows "0" in red.
        // zeroLu makes sure such a value prints as 0.
        champs[nom] = {texte, Val(texte) <= 0};
    };
    rayonMoinsGalet(QStringLiteral("Label29"), EG[8], EG[4]);
    rayonMoinsGalet(QStringLiteral("Label30"), EG[9], EG[6]);
}

// Each pair (premier, rangee) fills five fields. For example, (16, 14) writes Label16 to Label20
// from row 14 at levels 1 to 5, converted by NmParLbfPouceGlobique to two decimals.
void EcritureResultats::Couples(std::initializer_list<std::pair<int, int>> champsRangees,
                                const std::function<double(int rangee, int niveau)>& capacite)
{
    for (const auto& [premier, rangee] : champsRangees)
        for (int l = 1; l <= 5; ++l)
            Ecrit(QStringLiteral("Label%1").arg(premier + l - 1), capacite(rangee, l) * NmParLbfPouceGlobique, 2);
}
