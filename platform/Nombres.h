// Number reading and writing. Files and fields read and write "." as the decimal
// point whatever the user's locale; windows and papers show numbers to a person in
// one readable form, with the user's decimal separator.
#pragma once

#include <QDate>
#include <QString>

#include <cmath>
#include <limits>

// Reads the leading number of a text: blanks skipped, optional sign, digits,
// one ".", optional exponent; reading stops at the first unexpected character.
// An empty or non-numeric text reads 0.
double Val(const QString& texte);

// ---- Number forms: one function per role ----
//
// File mask, read back by programs: the number as the mask lays it out, byte for byte ("###.##" writes 0 as
// ".", 150 as "150.", 0.99 as ".99"): '#' digits are optional (no leading or trailing
// zeros), '0' digits always written, "." always the decimal point. With
// Relecture::Exacte, a value the mask would change (0.004 would become ".") gets the
// decimals it needs to read back as itself.
enum class Relecture { Masque, Exacte };
QString Format(double valeur, const QString& masque, Relecture relecture = Relecture::Masque);

// Input field: the text a window writes into a field, or into any label or list it
// reads back with Val ("." always, whatever the user's locale). Without a mask the
// shortest exact form with its leading zero ("0.5"); with one, the readable form of
// the screen below.
QString NombreChamp(double valeur, const QString& masque = QString());
// Up to 15 significant digits, no trailing zeros, "." as decimal point, never an exponent.
QString Chiffres(double v);

// Screen: a number a person reads in a window, with the user's decimal separator and no
// digit grouping. Without a mask the shortest exact form ("0.25", "150"); with one, its
// digits in a readable form: a zero reads "0", a leading zero is kept, a whole number
// loses its trailing point, a small value the mask would show with fewer than two
// significant digits keeps three (0.0075 with "####.##" reads "0.0075", never an
// exponent), and a mask's mandatory '0' digits stay ("00.00", "####.00").
// A rounding residue (below 1e-9) reads 0; a non-finite value reads "-".
QString NombreEcran(double valeur, const QString& masque = QString());

// Paper read by a person: the screen's form, so that a printout shows the window's values.
QString NombrePapier(double valeur, const QString& masque = QString());

// A cell of a column of values point by point (screen or paper): exactly the mask's
// decimals, so that a residue near zero reads "0" like its column's neighbours, never
// "4.68e-05"; otherwise as the screen form.
QString NombreColonne(double valeur, const QString& masque);

// Nearest integer, halves to the even neighbour; outside -32768..32767 it is an
// overflow error (ErreurExecution).
int CInt(double valeur);

// Largest integer not above the value; beyond the int range it saturates, NaN reads 0
// (the checks of the fields keep such values from any calculation). Inline: the
// calculations take it at every point.
inline int Int(double valeur)
{
    // Converting a value beyond int (or NaN) is undefined: saturate instead.
    if (std::isnan(valeur))
        return 0;
    if (valeur >= 2147483647.0)
        return std::numeric_limits<int>::max();
    if (valeur <= -2147483648.0)
        return std::numeric_limits<int>::min();
    // The floor without a library call: truncation, one less below zero.
    const int t = static_cast<int>(valeur);
    return static_cast<double>(t) > valeur ? t - 1 : t;
}

// Short text form of a number as the stored files and law names write it: "." as
// decimal point, no zero before it (".5", "-.771"), and a leading blank when not negative
// (used to build special law names).
QString Str(double valeur);

// The same stored form without the leading blank: for what files hold, never for a person.
QString TexteNombreFichier(double valeur);

// Short text form of a number a message shows a person: "." as decimal point (as the
// fields take it), its leading zero kept ("-0.771"), no leading blank.
QString TexteNombre(double valeur);

// "dd mm yyyy" as in files.
QString DateFichier(const QDate& date);

// The month's full name in the given working language (as DateLongue names it).
QString NomMois(int mois, const QString& langue);

// "dd mmmm yyyy" with the month named in the given working language
// ("Français", "English", "Español"; others read as English).
QString DateLongue(const QDate& date, const QString& langue);
