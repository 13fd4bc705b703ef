/*
 * Computes one solid's mass, its moment of inertia about the shaft and two torques from the
 * panel's numbers, kind by kind, without any window. CalculeSolide converts the dimensions from mm
 * to metres and takes the mass either as typed or as density times volume. It then applies the
 * kind's inertia formula; eccentric kinds add M·R² to the inertia about the solid's own centre.
 * Each call ends in one of four issues, and DimensionsEnCause turns a refusal or an emptied bore
 * into the fields to point at.
 */
#include "inertia/calc/Calcul.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace {

// "The angle β and the radius R must have the same sign."
constexpr int TexteSignesMasseDesequilibree = 2010;

// A default result has issue Arret and all four values at zero, which tells the caller to change
// nothing.
ResultatSolide Arret() { return {}; }
ResultatSolide Issue(IssueCalcul i)
{
    ResultatSolide r;
    r.issue = i;
    return r;
}

// The message names one field through Sur; liee names the other field of a tied pair, or Aucune.
ResultatSolide Refus(Avis avis, DimensionSolide liee = DimensionSolide::Aucune)
{
    ResultatSolide r;
    r.issue = IssueCalcul::Refuse;
    r.refus = std::move(avis);
    r.liee = liee;
    return r;
}

// Mass of the flat cylinder, or nothing when the thickness is missing in density mode.
bool MasseCylindre(const DonneesSolide& s, double D, double H, double& M)
{
    if (!s.densite) {
        M = s.X;
        return true;
    }
    if (H == 0)
        return false;
    M = s.X * std::numbers::pi * H * (D / 2) * (D / 2);
    return true;
}

// In density mode both the bore and the thickness must be nonzero, so a tube with d = 0 computes
// nothing there. Volume is π·H·(D² − d²)/4.
bool MasseTube(const DonneesSolide& s, double D, double d, double H, double& M)
{
    if (!s.densite) {
        M = s.X;
        return true;
    }
    if (d * H == 0)
        return false;
    M = s.X * std::numbers::pi * H * (D * D - d * d) / 4;
    return true;
}

// Has no zero check of its own; each caller rejects D = 0 first. Volume is π·D³/6.
double MasseBille(const DonneesSolide& s, double D)
{
    return s.densite ? s.X * std::numbers::pi * D * D * D / 6 : s.X;
}

// The block's volume is D·d·H, the three rows taken as its sides.
bool MasseBloc(const DonneesSolide& s, double D, double d, double H, double& M)
{
    if (!s.densite) {
        M = s.X;
        return true;
    }
    if (H == 0)
        return false;
    M = s.X * D * d * H;
    return true;
}

} // namespace

// Codes 1 to 20, except the arm (6) and codes 16 to 19. For example, 15 gives true, while 16 and 0
// give false.
bool DensiteAdmise(int code) { return code >= 1 && code <= 20 && code != 6 && (code < 16 || code > 19); }

ResultatSolide CalculeSolide(const DonneesSolide& s)
{
    // A density is never a mass: 7850 kg/m³ is no 7850 kg solid.
    if (s.densite && !DensiteAdmise(s.code))
        return Arret();
    const double mm = 1000;
    // R in row 1, D in row 2, d in row 3, H in row 4, each in metres.
    const double R = s.champs[0] / mm, D = s.champs[1] / mm, d = s.champs[2] / mm, H = s.champs[3] / mm;
    // Starts as Calcule; every early return replaces the whole result instead.
    ResultatSolide r;
    r.issue = IssueCalcul::Calcule;
    // An alias, so the mass helpers write straight into r.M.
    double& M = r.M;
    switch (s.code) {
    case 1:
        if (D == 0 || !MasseCylindre(s, D, H, M))
            return Arret();
        // J = M·(D/2)²/2. With M = 0.617 kg and D = 0.1 m this gives 0.617·0.0025/2 ≈ 7.7e-4
        // kg·m².
        r.J = M * (D / 2) * (D / 2) / 2;
        break;
    case 2:
        if (D == 0)
            return Arret();
        // Checked before the mass, so a bore of D or more empties the results in mass mode too.
        if (d >= D)
            return Issue(IssueCalcul::Efface);
        if (!MasseTube(s, D, d, H, M))
            return Arret();
        r.J = M * (D * D + d * d) / 8;
        break;
    case 3:
        if (D == 0 || !MasseCylindre(s, D, H, M))
            return Arret();
        // Equals M·(r²/4 + H²/12) with r = D/2: a cylinder turning about an axis across its
        // length.
        r.J = M * (D * D / 4 + H * H / 3) / 4;
        break;
    case 4:
        if (D == 0)
            return Arret();
        if (d >= D)
            return Issue(IssueCalcul::Efface);
        if (!MasseTube(s, D, d, H, M))
            return Arret();
        r.J = M * ((D * D + d * d) / 4 + H * H / 3) / 4;
        break;
    case 5: {
        if (D == 0)
            return Arret();
        // Names the small diameter (third row) and ties in the large one, because either value may
        // be the one that is wrong.
        if (D <= d)
            return Refus(Avis(Libelle("Ø ") + Tx(348) + Libelle(" > Ø ") + Tx(349)).Sur(DimensionSolide::Troisieme),
                         DimensionSolide::Deuxieme);
        const double R1 = D / 2, R2 = d / 2;
        const double cubes = R1 * R1 * R1 - R2 * R2 * R2;
        if (s.densite) {
            if (H == 0)
                return Arret();
            // Frustum volume π·H·(R1² + R1·R2 + R2²)/3, written as a difference of cubes. The
            // check above keeps R1 − R2 above zero.
            M = (std::numbers::pi * s.X * H / 3) * cubes / (R1 - R2);
        } else {
            M = s.X;
        }
        // With R2 = 0 this reduces to 0.3·M·R1², the inertia of a full cone.
        r.J = 0.3 * M * (std::pow(R1, 5) - std::pow(R2, 5)) / cubes;
        break;
    }
    case 6:
        if (D == 0)
            return Arret();
        // Always the typed mass, since this kind has no volume. J = M·D²/3 treats D as the arm's
        // length measured from the axis.
        M = s.X;
        r.J = M * D * D / 3;
        break;
    case 7:
        if (D == 0 || d == 0 || !MasseBloc(s, D, d, H, M))
            return Arret();
        r.J = M * (D * D + d * d) / 12;
        break;
    case 8: {
        // Row 1 is the side count here, used as typed and not divided by 1000.
        const double N = s.champs[0];
        if (N * D == 0)
            return Arret();
        if (N < 3)
            return Refus(Avis(Tx(350)).Sur(DimensionSolide::Premiere));
        // Splits the polygon into N triangles from its centre. Each triangle's area is
        // ½·side·apothem, with side = D·sin(π/N) and apothem = (D/2)·cos(π/N). Example: N = 4
        // gives c² = 0.5, so J1 = m·(D/2)²/3 and J = M·(D/2)²/3, the inertia of a square with
        // circumradius D/2.
        const double cote = D * std::sin(std::numbers::pi / N), c = std::cos(std::numbers::pi / N);
        double m;
        if (s.densite) {
            m = s.X * H * 0.5 * cote * (D / 2) * c;
            if (H == 0)
                return Arret();
        } else {
            m = s.X / N;
        }
        const double J1 = m * (D / 2) * (D / 2) * (1 + 2 * c * c) / 6;
        M = N * m;
        r.J = N * J1;
        break;
    }
    case 9:
        if (D == 0)
            return Arret();
        M = MasseBille(s, D);
        r.J = 0.4 * M * (D / 2) * (D / 2);
        break;
    case 10:
        // The product is zero when either D or R is zero; R enters only as R², so its sign does
        // not change J.
        if (D * R == 0 || !MasseCylindre(s, D, H, M))
            return Arret();
        r.J = M * R * R + M * (D / 2) * (D / 2) / 2;
        break;
    case 11:
        if (D * R == 0)
            return Arret();
        if (d >= D)
            return Issue(IssueCalcul::Efface);
        if (!MasseTube(s, D, d, H, M))
            return Arret();
        r.J = M * R * R + M * (D * D + d * d) / 8;
        break;
    case 12:
        if (D * R == 0 || !MasseCylindre(s, D, H, M))
            return Arret();
        r.J = M * R * R + M * (D * D / 4 + H * H / 3) / 4;
        break;
    case 13:
        if (D * R == 0)
            return Arret();
        if (d >= D)
            return Issue(IssueCalcul::Efface);
        if (!MasseTube(s, D, d, H, M))
            return Arret();
        r.J = M * R * R + M * ((D * D + d * d) / 4 + H * H / 3) / 4;
        break;
    case 14:
        if (D * R == 0)
            return Arret();
        M = MasseBille(s, D);
        r.J = M * R * R + 0.4 * M * (D / 2) * (D / 2);
        break;
    case 15:
        if (D * d * R == 0 || !MasseBloc(s, D, d, H, M))
            return Arret();
        r.J = M * R * R + M * (D * D + d * d) / 12;
        break;
    case 16:
        if (R == 0)
            return Arret();
        M = s.X;
        r.J = M * R * R;
        break;
    case 17:
        // Values typed as they are: kg·m² and N·m, not millimetres.
        M = s.X;
        r.J = s.champs[0];
        r.Tf = s.champs[1];
        r.Tw = s.champs[2];
        break;
    case 18: {
        if (D == 0)
            return Arret();
        // The mass field gives Mt, row 3 gives Mr and row 4 gives the coefficient f. J = Mt·(D/2)²
        // + Mr·(D/2)²/2. Example: Mt = 100 kg, D = 0.2 m, f = 0.1 gives Tf = 9.81·100·0.1·0.1 ≈
        // 9.81 N·m.
        const double Mt = s.X, Mr = s.champs[2], f = s.champs[3];
        r.J = Mt * D * D / 4 + Mr * D * D / 8;
        r.Tf = Gravite * Mt * f * D / 2;
        M = Mt + Mr;
        break;
    }
    case 19: {
        // Only the sign of β is used. β = 0 passes with any R, and Tw = g·M·R does not depend on
        // the angle.
        const double beta = s.champs[3];
        // An angle and a radius of opposite signs are no position of the mass: said, by the
        // field left that makes them so.
        if (beta * R < 0)
            return Refus(Avis(Tx(TexteSignesMasseDesequilibree), Icone::Exclamation).Sur(DimensionSolide::Quatrieme),
                         DimensionSolide::Premiere);
        M = s.X;
        r.J = M * R * R;
        r.Tw = Gravite * M * R;
        break;
    }
    case 20:
        if (D * d == 0)
            return Arret();
        // D equal to d passes. The message quotes rows 2 and 3 exactly as typed.
        if (D < d)
            return Refus(Avis(Tx(351) + Libelle(QLatin1Char(' ') + s.textes[1] + QLatin1Char(' ')) + Tx(352)
                                  + Libelle(QStringLiteral("\r\n")) + Tx(353)
                                  + Libelle(QLatin1Char(' ') + s.textes[2] + QStringLiteral("\r\n")),
                              Icone::Exclamation)
                             .Sur(DimensionSolide::Deuxieme),
                         DimensionSolide::Troisieme);
        // Volume 2π²·(D/2)·(d/2)², so D is the diameter of the centre circle and d that of the
        // section. J is then M·(Rc² + ¾·r²).
        M = s.densite ? 2 * std::numbers::pi * std::numbers::pi * s.X * (D / 2) * (d / 2) * (d / 2) : s.X;
        r.J = M * ((D / 2) * (D / 2) + 0.75 * (d / 2) * (d / 2));
        break;
    default:
        // No kind chosen yet: no volume to weigh, so the field is the mass in either mode.
        M = s.X;
        break;
    }
    // A value typed beyond the range of numbers gives nothing to show.
    for (double v : {r.M, r.J, r.Tf, r.Tw})
        if (!std::isfinite(v))
            return Arret();
    return r;
}

// A refusal gives the field its message names, or Aucune when it has no message, followed by the
// tied field if there is one. An emptied bore gives rows 2 and 3. Calcule and Arret give nothing.
// Example: a cone refusal gives {Troisieme, Deuxieme}, and a polygon refusal gives {Premiere}
// alone.
std::vector<DimensionSolide> DimensionsEnCause(const ResultatSolide& r)
{
    switch (r.issue) {
    case IssueCalcul::Refuse: {
        std::vector<DimensionSolide> d{r.refus ? r.refus->Champ<DimensionSolide>() : DimensionSolide::Aucune};
        if (r.liee != DimensionSolide::Aucune)
            d.push_back(r.liee);
        return d;
    }
    case IssueCalcul::Efface:
        // Every kind with a bore has D in the second row and d in the third.
        return {DimensionSolide::Deuxieme, DimensionSolide::Troisieme};
    default:
        return {};
    }
}
