// Zezarododod's start-up: the state, the exclusive database, the working language of
// "Gene.cfg", the texts, the law table, the language menu, then the main window.
#pragma once

#include <QString>

class MdiGene;

namespace Zezarododod {

// Prepares everything up to the main window, which is built but not shown. When the
// database cannot be opened (missing, damaged, or in use by Tornavel), shows why and
// returns false: the program must then end with no window shown. `dossier` replaces the
// program's own folder (tests).
bool Demarrage(const QString& dossier = QString());
// Titles and shows the main window with no mechanism window open.
void FinDemarrage();
// The main window; null before Demarrage.
MdiGene* FenetrePrincipale();
// Closes the main window and the database (end of the program, and between tests).
void ArreteProgramme();

} // namespace Zezarododod
