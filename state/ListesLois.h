// The law lists of the indexer windows. The entry of a law read from a point file keeps
// the key "Fichier" for the calculations and the study files, and shows the working
// language's word.
#pragma once

#include <QString>

class QComboBox;

inline const QString CleLoiFichier = QStringLiteral("Fichier");
// The word the windows show for it.
inline constexpr int TexteLoiFichier = 755;

// Appends the law-file entry to the list.
void AjouteLoiFichier(QComboBox* liste);
// A law's name as a list or grid shows it: the law-file entry in the working language.
QString NomLoiAffiche(const QString& nom);
// The key of the chosen law: its name, or "Fichier" for the law-file entry.
QString CleLoi(const QComboBox* liste);
