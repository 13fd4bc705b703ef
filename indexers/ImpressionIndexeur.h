// Printout of the drum-cam indexer: the developed cam on a landscape page with its
// designation, hand and sense of rotation, then on request the table of roller centres.
#pragma once

#include <QString>

class ModeleGrille;

// The cam width and the dwell-zone thickness as the results tab shows them (mm); empty
// texts are not printed.
struct CotesCame {
    QString largeur, epaisseurArret;
    QString pression; // the largest pressure angle beside its limit, as shown
};

// The whole printout: asks the designation (kept in `designation`), prints the drawing page,
// then asks (text 684) for the table. An empty designation prints nothing (texts 674, 675).
void ImprimeIndexeurCylindrique(const ModeleGrille& grille, double ordonneeMaxi, bool cameDroite,
                                QString& designation, const CotesCame& cotes = {});

// The drawing page (one document, ended by the caller); its legend carries the cam's sizes.
void ImprimeDeveloppee(const ModeleGrille& grille, double ordonneeMaxi, bool cameDroite, const QString& designation,
                       const CotesCame& cotes = {});
// The table, one document per page (the caller ends the last one).
void ImprimeTableau(const ModeleGrille& grille, const QString& designation);
// Heading of a table page; LigneImpression = 7.
void EnteteImpression(const ModeleGrille& grille, const QString& designation);
