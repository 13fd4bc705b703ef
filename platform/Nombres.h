// Number reading and writing as the program's files and fields expect them:
// "." is always the decimal point, whatever the user's locale.
#pragma once

#include <QDate>
#include <QString>

// Reads the leading number of a text: blanks skipped, optional sign, digits,
// one ".", optional exponent; reading stops at the first unexpected character.
// An empty or non-numeric text reads 0.
double Val(const QString& texte);

// Writes a number with a fixed mask such as "###.##", "####.##", "###.###" or "0.00":
// '#' digits are optional (no leading or trailing zeros), '0' digits always written.
QString Format(double valeur, const QString& masque);

// The same mask for a value a person reads on screen: a zero reads "0", a leading zero
// is kept (".25" reads "0.25"), a whole number loses its trailing point ("30." reads "30"),
// and a value that the mask would round to zero keeps three significant digits, so that
// a small inertia is never shown as nothing. Files keep Format.
QString FormatEcran(double valeur, const QString& masque);

// Nearest integer, halves to the even neighbour; outside -32768..32767 it is an
// overflow error (ErreurExecution).
int CInt(double valeur);

// Largest integer not above the value; beyond the int range it saturates, NaN reads 0
// (the checks of the fields keep such values from any calculation).
int Int(double valeur);

// Short text form of a number with "." as decimal point and a leading blank when
// not negative (used to build special law names).
QString Str(double valeur);

// Short text form of a number with "." as decimal point, no leading blank.
QString TexteNombre(double valeur);

// "dd mm yyyy" as in files.
QString DateFichier(const QDate& date);

// "dd mmmm yyyy" with the month named in the given working language
// ("Français", "English", "Español"; others read as English).
QString DateLongue(const QDate& date, const QString& langue);
