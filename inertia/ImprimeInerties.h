// The inertia sheet: page heading, one framed and numbered sketch per kind of solid
// in the list, the four totals, and one table of the listed solids per kind.
#pragma once

#include <QString>
#include <vector>

struct ListeSolides;

// Prints the sheet of the list, or shows the empty-list message.
void ImprimeFeuilleInerties(const ListeSolides& liste);
// The kinds present in the list, each once, in the order of its first row.
std::vector<int> SolidesPresents(const ListeSolides& liste);

// Page heading at the current print position.
void EntetePageInerties();
// One text line of the sheet, followed by the page heading when it opened a new page.
void ImprimeLigneGras(const QString& texte);
void ImprimeLigneSoulignee(const QString& texte);
void ImprimeLigneInerties(const QString& texte);

// The result tables: figure number, kind code, index of the list's last solid.
void ImprimeTitreTableau(int figure);
void ImprimeTableauD(int figure, double code, int derniere, const ListeSolides& liste);
void ImprimeTableauDH(int figure, double code, int derniere, const ListeSolides& liste);
void ImprimeTableauDd(int figure, double code, int derniere, const ListeSolides& liste);
void ImprimeTableauDdH(int figure, double code, int derniere, const ListeSolides& liste);
void ImprimeTableauDHN(int figure, double code, int derniere, const ListeSolides& liste);
void ImprimeTableauR(int figure, double code, int derniere, const ListeSolides& liste);
void ImprimeTableauRD(int figure, double code, int derniere, const ListeSolides& liste);
void ImprimeTableauRDH(int figure, double code, int derniere, const ListeSolides& liste);
void ImprimeTableauRDdH(int figure, double code, int derniere, const ListeSolides& liste);
void ImprimeTableauConvoyeur(int figure, double code, int derniere, const ListeSolides& liste);
void ImprimeTableauMasseDese(int figure, double code, int derniere, const ListeSolides& liste);
void ImprimeTableauDiversIner(int figure, double code, int derniere, const ListeSolides& liste);
// The table routine of a kind code; nothing for a code outside 1 to 20.
void ImprimeTableauSolide(int figure, int code, int derniere, const ListeSolides& liste);
