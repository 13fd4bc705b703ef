// The physical range of every quantity a window takes or a file holds, kept in one table
// that the field checks and the file readers both use: a value outside it (letters,
// "inf", "nan", a negative thickness, a speed of 1e20) is refused before any calculation,
// so no result ever shows inf, NaN or an overflowed integer.
#pragma once

#include "platform/Libelle.h"

#include "platform/Textes.h"

#include <QString>
#include <optional>
#include <vector>

enum class GrandeurPhysique {
    VitesseRotation, // rpm, a hundredth at least (a zero keeps its own refusal)
    Longueur,        // mm, a hundredth at least (a zero keeps its own refusal where it has one)
    // mm, half a millimetre at least (a cam thickness, a roller radius: the roller's speed
    // divides by its radius and must stay a number of revolutions a window can show)
    LongueurNonNulle,
    Coordonnee,      // mm, either sign (a pivot, a follower position)
    Angle,           // degrees, one turn either way
    AngleTour,       // degrees, 0 to one turn (an indexing angle, a zone of a motion)
    Masse,           // kg, a tenth of a gram at least, or none
    Force,           // N, either sign
    Charge,          // N, not negative (a roller capacity)
    Inertie,         // kg·m²
    Couple,          // N·m, either sign
    CoupleCapacite,  // N·m, not negative
    CoefficientC,    // symmetry coefficient, 0 to 1 (0 and 1 keep their own refusal)
    NbSegments,      // law segments of a cam (a zero keeps its own refusal)
    NbArrets,        // stops of an indexer
    NbGalets,        // rollers of a turret
    Quantite,        // pieces of a kind (inertia calculator), one at least
    MasseVolumique,  // kg/m³, never zero
    Pourcentage,     // 0 to 100
    Course,          // mm or degrees of a law's stroke, either sign
    Temps,           // s, a millisecond at least (a zero keeps its own refusal)
    ValeurLoi,       // a point of a normalised law (position, velocity, acceleration)
    DureeSegment,    // degrees of cam rotation of a law segment (the point count bounds the sum)
    RotationSegment, // degrees of cam rotation a segment page takes: more than 0, one turn at most
    VitesseGalet,    // rpm a roller bears (catalogue limits reach 25 000)
    RapportReduction, // speed ratio of a drive, never zero
    RotationLoi,     // degrees of cam rotation of a law window, more than 0 (a zero keeps its own refusal)
    GaletsIndexeurGlobique,    // rollers of a globoidal indexer's turret
    GaletsOscillateurGlobique, // rollers of a globoidal oscillator's turret
    SymetrieGlobique,          // symmetry coefficient of a globoidal law
    AngleSortieGlobique,       // exit angle of a globoidal oscillator, degrees
    CoefDGlobique,             // zone d of a globoidal special law (1 - a - b - c)
    InertieTourelle, // kg·m² of a turret without its rollers (a zero keeps its own refusal)
    DimensionGalet,  // mm, a roller's diameter or height (a zero keeps its own refusal)
    ArretsCroixMalte,          // slots of a Geneva wheel: three at least
    // stations of a globoidal indexer: two at least (one would turn the turret a whole turn
    // per index, back where it started)
    ArretsIndexeurGlobique,
    TypeCame,                  // cam type of an indexing drive, a factor of its angle, more than 0
    // cam rotation of one index of an indexing drive, degrees: its law is drawn one point
    // per degree, so more than half a degree (which rounds to no point)
    AngleIndexage,
    CoefficientFrottement, // dry friction between two surfaces, 0 (none) up to rubber's 3
    NbCotes,               // sides of a regular prism; fewer than three keep their own refusal
    EchelleDessin,         // picture millimetres per millimetre of a drawing typed by the user
};

// Rows of a law point file that differ by less than this have settled: the round-off of
// 1 - s leaves 1e-16 where the law ends at 0.
inline constexpr double EcartLoiFichier = 1e-12;
// How near its end a law point file's column must come: one unit of the finest decimal its
// values of the stroke's order (|x| from 0.1) were written with, for a sheet that writes 8
// decimals ends a law at 0.99999999; never below EcartLoiFichier nor above 1e-6.
double EcartEcritLoiFichier(const std::vector<double>& colonne);

// The most law segments a cam holds, in the windows and in the files.
inline constexpr int NbSegmentsMaxi = 999;

struct PlagePhysique {
    double min = 0, max = 0;
    bool minExclu = false; // the minimum itself is refused
    bool entier = false;   // a count: whole numbers only
    // A zero passes, to be refused by the check that follows with its own text ("a value
    // that must not be zero is zero", "at least 1 segment").
    bool zeroLaisse = false;
    bool zeroValide = false; // a zero is a value of its own (no mass, no time): the message says so
};

const PlagePhysique& PlageDe(GrandeurPhysique g);

// The number a field or a file line holds: blanks around, optional sign, digits with
// one ".", optional exponent, and nothing else; finite. Empty or anything else: none.
std::optional<double> NombreStrict(const QString& texte);

// The leading number of a file line, as the readers read it ("10,5" reads 10; an empty
// line reads 0); none when the line starts with no number ("nan", "inf", letters) or the
// number is beyond a double.
std::optional<double> NombreDeTete(const QString& ligne);

// A value of a file line read as a quantity: false when it is none or out of range.
bool LitValeurFichier(const QString& ligne, GrandeurPhysique g, double& valeur);

bool DansPlage(double valeur, const PlagePhysique& plage);

// A text read as a quantity: an empty text reads 0, as the windows always read it.
// Empty optional when the text is not a number of the range.
std::optional<double> LitGrandeur(const QString& texte, GrandeurPhysique g);

// The numbered message refusing a text for a quantity: it names the text and the range
// (LibellePlage.h gives it unworded).
QString MessagePlage(const QString& texte, GrandeurPhysique g);
Libelle LibellePlage(const QString& texte, GrandeurPhysique g);
// A number typed with a decimal comma ("3,5"): a blank and the sentence that the decimal
// separator is the point, said after a refusal of it; empty for any other text.
Libelle NoteVirgule(const QString& texte);
