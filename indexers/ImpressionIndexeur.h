// Printout of the drum-cam indexer: the developed cam on a landscape page with its
// designation, hand and sense of rotation, then on request the table of roller centres.
#pragma once

#include <QString>

class ModeleGrille;

// The whole printout: asks the designation (kept in `designation`), prints the drawing page,
// then asks (text 684) for the table. An empty designation prints nothing (texts 674, 675).
void ImprimeIndexeurCylindrique(const ModeleGrille& grille, double ordonneeMaxi, bool cameDroite,
                                QString& designation);

// The drawing page (one document, ended by the caller).
void ImprimeDeveloppee(const ModeleGrille& grille, double ordonneeMaxi, bool cameDroite, const QString& designation);
// The table, one document per page (the caller ends the last one).
void ImprimeTableau(const ModeleGrille& grille, const QString& designation);
// Heading of a table page; LigneImpression = 7.
void EnteteImpression(const ModeleGrille& grille, const QString& designation);
