/*
 * Reads typed and file numbers and checks them against the range of their quantity. PlageDe gives
 * each Grandeur its Plage, with its bounds and the flags DansPlage reads. GrandeurDe picks the
 * Grandeur for a numeric member of EtatProgramme. NombreStrict takes a whole text; NombreDeTete
 * takes the number that opens a file line and drops the rest. LitGrandeur and LitValeurFichier run
 * these readers and then DansPlage, and MessagePlage builds the refusal text from the same Plage.
 */
#include "Plages.h"

#include "platform/Nombres.h"

#include <cmath>
#include <map>

namespace {
constexpr double LongueurMaxi = 10000;  // mm: no machine of these programs is 10 m across
constexpr double VitesseMaxi = 10000;   // rpm
constexpr double MasseMaxi = 100000;    // kg
constexpr double ForceMaxi = 10000000;  // N
constexpr double InertieMaxi = 1000000; // kg·m²
constexpr double CoupleMaxi = 10000000; // N·m
} // namespace

const Plage& PlageDe(Grandeur g)
{
    // Built on the first call. at() throws std::out_of_range for a Grandeur missing from the
    // table.
    static const std::map<Grandeur, Plage> plages = {
        {Grandeur::VitesseRotation, {0, VitesseMaxi, true, false, true}},
        {Grandeur::Longueur, {0, LongueurMaxi, true, false, true}},
        {Grandeur::LongueurNonNulle, {0, LongueurMaxi, true}},
        {Grandeur::Coordonnee, {-LongueurMaxi, LongueurMaxi}},
        {Grandeur::Angle, {-360, 360}},
        {Grandeur::AngleTour, {0, 360}},
        {Grandeur::Masse, {0, MasseMaxi}},
        {Grandeur::Force, {-ForceMaxi, ForceMaxi}},
        {Grandeur::Charge, {0, ForceMaxi}},
        {Grandeur::Inertie, {0, InertieMaxi}},
        {Grandeur::Couple, {-CoupleMaxi, CoupleMaxi}},
        {Grandeur::CoupleCapacite, {0, CoupleMaxi}},
        {Grandeur::CoefficientC, {0, 1}},
        {Grandeur::NbSegments, {1, 999, false, true, true}},
        {Grandeur::NbArrets, {1, 1000, false, true, true}},
        {Grandeur::NbGalets, {1, 100, false, true, true}},
        {Grandeur::NbEntrees, {1, 100, false, true, true}},
        {Grandeur::Quantite, {0, 100000, false, true}},
        {Grandeur::MasseVolumique, {0, 100000}},
        {Grandeur::Pourcentage, {0, 100}},
        {Grandeur::Course, {-LongueurMaxi, LongueurMaxi}},
        {Grandeur::Temps, {0, 100000}},
        {Grandeur::ValeurLoi, {-1000, 1000}},
        {Grandeur::DureeSegment, {0, 32767}},
        {Grandeur::RotationLoi, {-32767, 32767}},
        {Grandeur::RapportReduction, {0, 1000000, true, false, true}},
        {Grandeur::VitesseGalet, {0, 100000}},
        {Grandeur::GaletsIndexeurGlobique, {5, 100, false, true}},
        {Grandeur::GaletsOscillateurGlobique, {2, 6, false, true}},
    };
    return plages.at(g);
}

// Compares pointers to members. Any member not listed gets Longueur.
Grandeur GrandeurDe(double EtatProgramme::*v)
{
    using E = EtatProgramme;
    if (v == &E::VitesseCame)
        return Grandeur::VitesseRotation;
    if (v == &E::PivotX || v == &E::PivotY)
        return Grandeur::Coordonnee;
    if (v == &E::AnglePO1A || v == &E::AngleMontage || v == &E::AngleBrasConjugues)
        return Grandeur::Angle;
    if (v == &E::MasseBrasA || v == &E::MasseBras || v == &E::MasseExterieure)
        return Grandeur::Masse;
    if (v == &E::ForceExterieureX || v == &E::ForceExterieureY)
        return Grandeur::Force;
    if (v == &E::EpaisseurCame)
        return Grandeur::LongueurNonNulle;
    if (v == &E::InertieO1)
        return Grandeur::Inertie;
    if (v == &E::CoupleO1)
        return Grandeur::Couple;
    if (v == &E::RayonGalet || v == &E::RayonGaletGuide || v == &E::RayonGaletSuiveur)
        return Grandeur::LongueurNonNulle; // a roller speed divides by the radius
    // Arm lengths, the cylinder diameter.
    return Grandeur::Longueur;
}

std::optional<double> NombreStrict(const QString& texte)
{
    // Grammar: an optional sign, then digits with at most one point and a digit on at least one
    // side of it, then an optional exponent. Examples: "-.5" gives -0.5, "3." gives 3, "1,5" gives
    // nothing.
    const QString t = texte.trimmed();
    int i = 0;
    const int n = t.size();
    auto chiffre = [&](int k) { return k < n && t[k] >= QLatin1Char('0') && t[k] <= QLatin1Char('9'); };
    if (i < n && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        ++i;
    bool chiffres = false;
    while (chiffre(i)) {
        ++i;
        chiffres = true;
    }
    if (i < n && t[i] == QLatin1Char('.')) {
        ++i;
        while (chiffre(i)) {
            ++i;
            chiffres = true;
        }
    }
    // A lone sign, a lone point or an empty text stops here.
    if (!chiffres)
        return std::nullopt;
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
            ++i;
        // "2e" and "2e+" are refused rather than read as 2.
        if (!chiffre(i))
            return std::nullopt;
        while (chiffre(i))
            ++i;
    }
    if (i != n)
        return std::nullopt;
    QString lu = t;
    if (lu.endsWith(QLatin1Char('.')))
        lu.chop(1);
    bool ok = false;
    const double v = lu.toDouble(&ok);
    // An exponent that overflows, such as "1e400", is refused.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<double> NombreDeTete(const QString& ligne)
{
    const QString t = ligne.trimmed();
    // An empty line reads as zero.
    if (t.isEmpty())
        return 0.0;
    const int n = t.size();
    int i = 0;
    auto chiffre = [&](int k) { return k < n && t[k] >= QLatin1Char('0') && t[k] <= QLatin1Char('9'); };
    // t is not empty here, so t[0] exists.
    if (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))
        ++i;
    bool chiffres = false;
    while (chiffre(i)) {
        ++i;
        chiffres = true;
    }
    if (i < n && t[i] == QLatin1Char('.')) {
        ++i;
        while (chiffre(i)) {
            ++i;
            chiffres = true;
        }
    }
    // "." and "-" give 0, while "abc" gives nothing.
    if (!chiffres) // "." alone is how the files write a zero
        return i == n ? std::optional<double>(0.0) : std::nullopt;
    // The exponent is taken only when digits follow it. "5e3x" reads as 5000, and "5ex" reads as
    // 5.
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        int j = i + 1;
        if (j < n && (t[j] == QLatin1Char('-') || t[j] == QLatin1Char('+')))
            ++j;
        if (chiffre(j)) {
            while (chiffre(j))
                ++j;
            i = j;
        }
    }
    // The prefix is read again strictly, so the overflow checks apply to it too.
    return NombreStrict(t.left(i));
}

bool LitValeurFichier(const QString& ligne, Grandeur g, double& valeur)
{
    const std::optional<double> v = NombreDeTete(ligne);
    // On false, valeur keeps its old value.
    if (!v || !DansPlage(*v, PlageDe(g)))
        return false;
    valeur = *v;
    return true;
}

bool DansPlage(double valeur, const Plage& p)
{
    if (!std::isfinite(valeur))
        return false;
    // This comes before the bound tests, so zeroLaisse lets 0 through even when 0 is below min or
    // equal to an excluded min.
    if (valeur == 0 && p.zeroLaisse)
        return true;
    if (valeur < p.min || valeur > p.max || (p.minExclu && valeur == p.min))
        return false;
    // With entier set, 2.5 fails because floor gives 2.
    return !p.entier || valeur == std::floor(valeur);
}

std::optional<double> LitGrandeur(const QString& texte, Grandeur g)
{
    // Blank input counts as 0, and 0 must still pass the range.
    const std::optional<double> v = texte.trimmed().isEmpty() ? std::optional<double>(0) : NombreStrict(texte);
    if (!v || !DansPlage(*v, PlageDe(g)))
        return std::nullopt;
    return v;
}

QString MessagePlage(const QString& texte, Grandeur g)
{
    const Plage& p = PlageDe(g);
    // The text is chosen by the kind of range: integer first, then excluded minimum, then plain.
    // Its three arguments are the typed text (blank shown as "0", cut to 40 characters), min and
    // max.
    const QString modele = p.entier ? Texte(711) : p.minExclu ? Texte(710) : Texte(709);
    const QString lu = texte.trimmed().isEmpty() ? QStringLiteral("0") : texte.trimmed().left(40);
    return modele.arg(lu, TexteNombre(p.min), TexteNombre(p.max));
}

bool TousFinis(std::initializer_list<double> valeurs)
{
    // False on the first NaN or infinite value. An empty list gives true.
    for (double v : valeurs)
        if (!std::isfinite(v))
            return false;
    return true;
}
