#include "Plages.h"

#include "LibellePlage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace {
constexpr double LongueurMaxi = 10000;  // mm: no machine of these programs is 10 m across
constexpr double VitesseMaxi = 10000;   // rpm
constexpr double MasseMaxi = 100000;    // kg
constexpr double ForceMaxi = 10000000;  // N
constexpr double InertieMaxi = 1000000; // kg·m²
constexpr double CoupleMaxi = 10000000; // N·m
// The smallest values that still describe a machine: below them a speed, a length or a
// mass only makes every velocity, force or angle vanish or blow up.
constexpr double LongueurMini = 0.01; // mm
constexpr double VitesseMini = 0.01;  // rpm
constexpr double MasseMini = 0.0001;  // kg
constexpr double TempsMini = 0.001;   // s
} // namespace

const PlagePhysique& PlageDe(GrandeurPhysique g)
{
    static const std::map<GrandeurPhysique, PlagePhysique> plages = {
        {GrandeurPhysique::VitesseRotation, {VitesseMini, VitesseMaxi, false, false, true}},
        {GrandeurPhysique::Longueur, {LongueurMini, LongueurMaxi, false, false, true}},
        {GrandeurPhysique::LongueurNonNulle, {0.5, LongueurMaxi}},
        {GrandeurPhysique::Coordonnee, {-LongueurMaxi, LongueurMaxi}},
        {GrandeurPhysique::Angle, {-360, 360}},
        {GrandeurPhysique::AngleTour, {0, 360}},
        {GrandeurPhysique::Masse, {MasseMini, MasseMaxi, false, false, true, true}},
        {GrandeurPhysique::Force, {-ForceMaxi, ForceMaxi}},
        {GrandeurPhysique::Charge, {0, ForceMaxi}},
        {GrandeurPhysique::Inertie, {0, InertieMaxi}},
        {GrandeurPhysique::Couple, {-CoupleMaxi, CoupleMaxi}},
        {GrandeurPhysique::CoupleCapacite, {0, CoupleMaxi}},
        {GrandeurPhysique::CoefficientC, {0, 1}},
        {GrandeurPhysique::NbSegments, {1, NbSegmentsMaxi, false, true, true}},
        {GrandeurPhysique::NbArrets, {1, 1000, false, true, true}},
        {GrandeurPhysique::NbGalets, {1, 100, false, true, true}},
        {GrandeurPhysique::Quantite, {1, 100000, false, true}},
        {GrandeurPhysique::MasseVolumique, {0.1, 100000}},
        {GrandeurPhysique::Pourcentage, {0, 100}},
        {GrandeurPhysique::Course, {-LongueurMaxi, LongueurMaxi}},
        {GrandeurPhysique::Temps, {TempsMini, 100000, false, false, true}},
        // The law windows write what they compute: a fast advance of a few degrees reaches
        // accelerations of some thousands; they refuse to save beyond this range.
        {GrandeurPhysique::ValeurLoi, {-1000000, 1000000}},
        {GrandeurPhysique::DureeSegment, {0, 32767}},
        // The segments of a cam share its one turn.
        {GrandeurPhysique::RotationSegment, {0, 360, true}},
        {GrandeurPhysique::RotationLoi, {0, 32767, true, false, true}},
        {GrandeurPhysique::RapportReduction, {0.000001, 1000000}},
        {GrandeurPhysique::VitesseGalet, {0, 100000}},
        {GrandeurPhysique::GaletsIndexeurGlobique, {5, 100, false, true}},
        {GrandeurPhysique::GaletsOscillateurGlobique, {2, 6, false, true}},
        {GrandeurPhysique::SymetrieGlobique, {0.1, 0.9}},
        {GrandeurPhysique::AngleSortieGlobique, {0, 360, true}},
        {GrandeurPhysique::CoefDGlobique, {0, 0.99}},
        // A turret a milligram and a centimetre across would still weigh 1e-9: 1e-6 is the
        // smallest inertia a housing of these indexers has.
        {GrandeurPhysique::InertieTourelle, {0.000001, InertieMaxi, false, false, true}},
        // The rollers of the catalogues are 16 to 90 mm across; a millimetre to a metre.
        {GrandeurPhysique::DimensionGalet, {1, 1000, false, false, true}},
        {GrandeurPhysique::ArretsCroixMalte, {3, 1000, false, true}},
        {GrandeurPhysique::ArretsIndexeurGlobique, {2, 1000, false, true, true}},
        {GrandeurPhysique::TypeCame, {0, 100, true}},
        {GrandeurPhysique::AngleIndexage, {0.5, 360, true}},
        {GrandeurPhysique::CoefficientFrottement, {0, 3}},
        // A count: no prism has three and a half sides.
        {GrandeurPhysique::NbCotes, {0, 1000, false, true}},
        // Above a hundred times full size a cam no longer shows in its picture at all.
        {GrandeurPhysique::EchelleDessin, {0, 100, true}},
    };
    return plages.at(g);
}

namespace {

bool Chiffre(const QString& t, int k)
{
    return k < t.size() && t[k] >= QLatin1Char('0') && t[k] <= QLatin1Char('9');
}

// Where the sign, digits and decimals at the head of `t` end; `chiffres` tells whether
// any digit was read. Both readers below share this; they differ in the exponent.
int FinMantisse(const QString& t, bool& chiffres)
{
    const int n = t.size();
    int i = 0;
    if (i < n && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        ++i;
    chiffres = false;
    while (Chiffre(t, i)) {
        ++i;
        chiffres = true;
    }
    if (i < n && t[i] == QLatin1Char('.')) {
        ++i;
        while (Chiffre(t, i)) {
            ++i;
            chiffres = true;
        }
    }
    return i;
}

} // namespace

std::optional<double> NombreStrict(const QString& texte)
{
    const QString t = texte.trimmed();
    const int n = t.size();
    bool chiffres = false;
    int i = FinMantisse(t, chiffres);
    if (!chiffres)
        return std::nullopt;
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
            ++i;
        if (!Chiffre(t, i))
            return std::nullopt;
        while (Chiffre(t, i))
            ++i;
    }
    if (i != n)
        return std::nullopt;
    QString lu = t;
    if (lu.endsWith(QLatin1Char('.')))
        lu.chop(1);
    bool ok = false;
    const double v = lu.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<double> NombreDeTete(const QString& ligne)
{
    const QString t = ligne.trimmed();
    if (t.isEmpty())
        return 0.0;
    const int n = t.size();
    bool chiffres = false;
    int i = FinMantisse(t, chiffres);
    if (!chiffres) // "." alone is how the files write a zero
        return i == n ? std::optional<double>(0.0) : std::nullopt;
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        int j = i + 1;
        if (j < n && (t[j] == QLatin1Char('-') || t[j] == QLatin1Char('+')))
            ++j;
        if (Chiffre(t, j)) {
            while (Chiffre(t, j))
                ++j;
            i = j;
        }
    }
    return NombreStrict(t.left(i));
}

bool LitValeurFichier(const QString& ligne, GrandeurPhysique g, double& valeur)
{
    const std::optional<double> v = NombreDeTete(ligne);
    if (!v || !DansPlage(*v, PlageDe(g)))
        return false;
    valeur = *v;
    return true;
}

double EcartEcritLoiFichier(const std::vector<double>& colonne)
{
    constexpr double EcartEcritMaxi = 1e-6;
    int decimales = 0;
    for (const double x : colonne) {
        if (!(std::fabs(x) >= 0.1) || !std::isfinite(x))
            continue;
        // The fewest decimals that give back the value read: those it was written with.
        int d = 0;
        for (double p = 1; d < 16; ++d, p *= 10)
            if (std::fabs(std::nearbyint(x * p) / p - x) <= 4 * std::numeric_limits<double>::epsilon() * std::fabs(x))
                break;
        decimales = std::max(decimales, d);
    }
    // One unit of that decimal, and the round-off of the binary reading of it.
    const double unite = std::pow(10.0, -decimales) * (1 + 1e-6);
    return std::clamp(unite, EcartLoiFichier, EcartEcritMaxi);
}

bool DansPlage(double valeur, const PlagePhysique& p)
{
    if (!std::isfinite(valeur))
        return false;
    if (valeur == 0 && p.zeroLaisse)
        return true;
    if (valeur < p.min || valeur > p.max || (p.minExclu && valeur == p.min))
        return false;
    return !p.entier || valeur == std::floor(valeur);
}

std::optional<double> LitGrandeur(const QString& texte, GrandeurPhysique g)
{
    const std::optional<double> v = texte.trimmed().isEmpty() ? std::optional<double>(0) : NombreStrict(texte);
    if (!v || !DansPlage(*v, PlageDe(g)))
        return std::nullopt;
    return v;
}

namespace {
// A bound as a person writes it: decimals, never an exponent (0.000001, not 1e-06).
QString TexteBorne(double v)
{
    QString t = QString::number(v, 'g', 15);
    if (!t.contains(QLatin1Char('e')))
        return t;
    t = QString::number(v, 'f', 15);
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.'))))
        t.chop(1);
    return t;
}
} // namespace

Libelle LibellePlage(const QString& texte, GrandeurPhysique g)
{
    // An empty field is said to be empty, not quoted as "" nor as the 0 it reads as.
    constexpr int TexteDonneeVide = 1920;
    if (texte.trimmed().isEmpty())
        return Tx(TexteDonneeVide);
    const PlagePhysique& p = PlageDe(g);
    const int modele = p.entier ? 714 : p.minExclu ? 713 : p.zeroValide ? 803 : 712;
    const QString lu = texte.trimmed().left(40);
    return Tx(modele).arg({lu, TexteBorne(p.min), TexteBorne(p.max)}) + NoteVirgule(texte);
}

Libelle NoteVirgule(const QString& texte)
{
    // "The decimal separator is the point".
    constexpr int TexteSeparateurDecimal = 1963;
    QString t = texte.trimmed();
    if (t.count(QLatin1Char(',')) != 1 || t.contains(QLatin1Char('.')))
        return Libelle();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return NombreStrict(t) ? Libelle(" ") + Tx(TexteSeparateurDecimal) : Libelle();
}

QString MessagePlage(const QString& texte, GrandeurPhysique g) { return LibellePlage(texte, g).Redige(); }
