/*
 * Loads the translated texts into the main window and the about box through chained Traducteur
 * calls, each pairing a widget with a text number read by Texte. The main window gets its title
 * and menu captions first. Tooltips then go to the toolbar buttons, found by name, and captions to
 * the drop-down items, found by button and item key. The about box has two loaders that differ in
 * title text, and only one of them sets Label12.
 */
#include "TraduitCadre.h"

#include "MdiCamA.h"
#include "Propos.h"
#include "localisation/Traducteur.h"
#include "state/Etat.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

void TraduitMdiCamA(MdiCamA& f)
{
    // A Traducteur bound to the window; each chained call sets the text of one or more of its
    // widgets and returns the same object.
    Traducteur t(&f);
    t.Titre(Texte(82))
        .Legendes({{f.menuFichier, 3},
                   {f.fichierNouveau, 19},
                   {f.fichierOuvrir, 18},
                   {f.fichierSauvegarde, 20},
                   {f.menuLangues, 10},
                   {f.menuTravail, 11},
                   {f.fichierLanguesModification, 12},
                   {f.fichierConfigImpresora, 4},
                   {f.fichierPropos, 9},
                   {f.fichierQuitte, 14},
                   {f.menuImprimer, 21},
                   {f.ficImprimerDonnees, 27},
                   {f.ficImprimerGraphMouvement, 28},
                   {f.ficImprimerFicImprimerGraph, 29},
                   {f.ficImprimerPointLoi, 30},
                   {f.ficImprimerPointForces, 31},
                   {f.ficImprimerPointsRemarq, 32},
                   {f.ficImprimerProfil, 33},
                   {f.ficImprimerImprimer, 34},
                   {f.ficImprimerSauveImpre, 37},
                   {f.menuClassiques, 35},
                   {f.fichierClasiquesLoisStad, 604},
                   {f.fichierClasiquesLoisSpe, 605},
                   {f.fichierClasiquesInerties, 39}});

    // The buttons are addressed by name, so these strings must match the names given to the
    // toolbar's buttons.
    QToolBar* barre = f.Toolbar1();
    t.BulleBouton(barre, QStringLiteral("Nouveau"), Texte(49))
        .BulleBouton(barre, QStringLiteral("Ouvre"), Texte(48))
        .BulleBouton(barre, QStringLiteral("LoisMouvement"), Texte(61))
        .BulleBouton(barre, QStringLiteral("LoisMouvementSpe"), Texte(603))
        .BulleBouton(barre, QStringLiteral("Inerties"), Texte(53))
        .BulleBouton(barre, QStringLiteral("Sauve"), Texte(50))
        .BulleBouton(barre, QStringLiteral("Imprime"), Texte(64))
        .BulleBouton(barre, QStringLiteral("Propos"), Texte(63))
        .BulleBouton(barre, QStringLiteral("Quitter"), Texte(16));

    // Each row names a drop-down button, the key of one of its items and the text number of that
    // item's caption. The keys are those RouteElementMenu matches. One text can serve two menus,
    // as 85 does for both angular entries.
    const struct {
        const char* bouton;
        const char* element;
        int texte;
    } elements[] = {
        {"Nouveau", "NouveauAngulaire", 85},
        {"Nouveau", "NouveauLineaire", 86},
        // The conjugate-cam item takes the same name as in the "Ouvre" menu.
        {"Nouveau", "NouveauConjug", 642},
        {"Nouveau", "NouveauCylindre", 87},
        {"Nouveau", "NouveauOscillation", 527},
        {"Nouveau", "NouveauGlobiqueIndexeur", 601},
        {"Nouveau", "NouveauGlobiqueOscillateur", 602},
        {"Ouvre", "ProfilPlatAngulaire", 85},
        {"Ouvre", "ProfilPlatLineaire", 86},
        {"Ouvre", "ProfilCylindrique", 87},
        {"Ouvre", "ProfilCylindriqueOsc", 527},
        {"Ouvre", "ProfilConjugueesOsc", 642},
        {"LoisMouvement", "MS", 88},
        {"LoisMouvement", "MSC15", 89},
        {"LoisMouvement", "MSC20", 90},
        {"LoisMouvement", "MSC25", 91},
        {"LoisMouvement", "MSC33", 92},
        {"LoisMouvement", "MSC50", 93},
        {"LoisMouvement", "MSC66", 94},
        {"LoisMouvement", "MSC80", 95},
        {"LoisMouvement", "MSPerso", 106},
        {"LoisMouvement", "Harmonique", 107},
        {"LoisMouvement", "Cycloide", 108},
        {"LoisMouvement", "MT", 109},
        {"LoisMouvement", "MTC50", 111},
        {"LoisMouvementSpe", "MSH", 606},
        {"LoisMouvementSpe", "MSHC20", 607},
        {"LoisMouvementSpe", "MSHC33", 608},
        {"LoisMouvementSpe", "MSHC50", 609},
        {"LoisMouvementSpe", "MSHDissyme", 610},
        {"LoisMouvementSpe", "Liquides", 611},
        {"LoisMouvementSpe", "AvanceRapide", 612},
    };
    // Rows are applied in table order, each caption set once.
    for (const auto& e : elements)
        t.TexteElement(barre, QString::fromLatin1(e.bouton), QString::fromLatin1(e.element), Texte(e.texte));
}

void TraduitPropos(Propos& f)
{
    // A temporary translator works here because each call sets the text at once. Label3 and Label4
    // take the same text 423, so the shadow matches the link word for word.
    Traducteur(&f)
        .Titre(Texte(63))
        .Legendes({{f.Label10, 424}, {f.Label12, 422}, {f.Label3, 423}, {f.Label4, 423}})
        .Bulle(f.Label4, Texte(701));
}

void TraduitProposGene(Propos& f)
{
    // Unlike TraduitPropos, this loader takes title text 62 and leaves Label12 untouched.
    Traducteur(&f)
        .Titre(Texte(62))
        .Legendes({{f.Label10, 424}, {f.Label3, 423}, {f.Label4, 423}})
        .Bulle(f.Label4, Texte(701));
}
