// The numbered texts of table "Idiomas": loading the working language and listing the
// complete languages in a language menu.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class Recordset;

// The fallback language, taken when no column bears the working language's name: a column
// found by its name (the fourth of the table as delivered), wherever it stands.
inline QString LangueSecours() { return QStringLiteral("English"); }
// The languages delivered with the program, which every database has: never edited nor
// deleted in the editor.
inline const QStringList LanguesIntegrees = {QStringLiteral("Français"), QStringLiteral("Español"), LangueSecours()};
// The language menus have ten items.
constexpr int NbElementsMenuLangues = 10;

// Loads Textes and NbTextes for LangueTravail; when no language column bears that name
// (exact comparison), the fallback column becomes the working language. A text missing in the
// table or left empty in the column reads as an empty string.
void ChargeTextes();
// The same from the table as given (it becomes the table of the texts).
void ChargeTextes(Recordset& table);

// Puts Qt's own dialogs and buttons (file and print dialogs, Yes/No, OK/Cancel) in the
// language named `langue` (a column name such as "Español", matched with the native names of
// the languages Qt knows); a language without Qt translations leaves them in English. Called
// by ChargeTextes, so the switch of working language switches them too.
void ChargeTraductionsQt(const QString& langue);

// The highest number a text may have.
constexpr int NumeroTexteMaxi = 9999;

// Names of the language columns in which every text is present, in column order.
QStringList LanguesCompletes();

// Shows one item per complete language column (at most the ten items given, item 1 of
// the menu first), captioned with the column name; the other items keep their state.
void RemplitMenuLangues(const QList<QAction*>& elements);
