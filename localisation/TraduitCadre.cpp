/*
 * Sets the texts of the main window and of two about boxes, each through one Traducteur whose
 * chained calls write the window title, the captions, the toolbar tooltips and the drop-down items
 * in turn. The texts are numbered texts fetched by Texte. Because every Traducteur call throws on
 * a control it cannot find, one missing name stops the loader at that point and leaves the texts
 * after it as they were.
 */
#include "TraduitCadre.h"

#include "Traducteur.h"
#include "state/Etat.h"

void TraduitMdiCamA(QWidget* mdiCamA)
{
    // One Traducteur for the whole window, kept in a variable because the title and menus, the
    // tooltips and the drop-down items are three separate chains.
    Traducteur t(mdiCamA);
    t.Titre(Texte(82))
        .Legende(QStringLiteral("Fichier"), Texte(3))
        .Legende(QStringLiteral("FichierNouveau"), Texte(19))
        .Legende(QStringLiteral("FichierOuvrir"), Texte(18))
        .Legende(QStringLiteral("FichierSauvegarde"), Texte(20))
        .Legende(QStringLiteral("FichierLangues"), Texte(10))
        .Legende(QStringLiteral("FichierLanguesTravail"), Texte(11))
        .Legende(QStringLiteral("FichierLanguesModification"), Texte(12))
        .Legende(QStringLiteral("FichierConfigImpresora"), Texte(4))
        .Legende(QStringLiteral("FichierPropos"), Texte(9))
        .Legende(QStringLiteral("FichierQuitte"), Texte(14))
        .Legende(QStringLiteral("FicImprimer"), Texte(21))
        .Legende(QStringLiteral("FicImprimerDonnees"), Texte(27))
        .Legende(QStringLiteral("FicImprimerGraphMouvement"), Texte(28))
        .Legende(QStringLiteral("FicImprimerFicImprimerGraph"), Texte(29))
        .Legende(QStringLiteral("FicImprimerPointLoi"), Texte(30))
        .Legende(QStringLiteral("FicImprimerPointForces"), Texte(31))
        .Legende(QStringLiteral("FicImprimerPointsRemarq"), Texte(32))
        .Legende(QStringLiteral("FicImprimerProfil"), Texte(33))
        .Legende(QStringLiteral("FicImprimerImprimer"), Texte(34))
        .Legende(QStringLiteral("FicImprimerSauveImpre"), Texte(37))
        .Legende(QStringLiteral("FichierClasiques"), Texte(35))
        .Legende(QStringLiteral("FichierClasiquesLoisStad"), Texte(604))
        .Legende(QStringLiteral("FichierClasiquesLoisSpe"), Texte(605))
        .Legende(QStringLiteral("FichierClasiquesInerties"), Texte(39));

    // Every tooltip and drop-down item below belongs to this one toolbar; the buttons are found by
    // key inside it.
    const QString barre = QStringLiteral("Toolbar1");
    t.BulleBouton(barre, QStringLiteral("Nouveau"), Texte(49))
        .BulleBouton(barre, QStringLiteral("Ouvre"), Texte(48))
        .BulleBouton(barre, QStringLiteral("LoisMouvement"), Texte(61))
        .BulleBouton(barre, QStringLiteral("LoisMouvementSpe"), Texte(603))
        .BulleBouton(barre, QStringLiteral("Inerties"), Texte(53))
        .BulleBouton(barre, QStringLiteral("Sauve"), Texte(50))
        .BulleBouton(barre, QStringLiteral("Imprime"), Texte(64))
        .BulleBouton(barre, QStringLiteral("Propos"), Texte(63))
        .BulleBouton(barre, QStringLiteral("Quitter"), Texte(16));

    // Each row names a toolbar button, an item of its drop-down menu and the text number for that
    // item, e.g. {"LoisMouvement", "MS", 88} sets item MS of button LoisMouvement to text 88. A
    // text number may serve two menus: 85, 86, 87, 527 and 642 appear under both Nouveau and
    // Ouvre.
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
    // The rows are applied in table order; the first row whose button or item is missing throws,
    // and the rows after it keep their texts.
    for (const auto& e : elements)
        t.TexteElement(barre, QString::fromLatin1(e.bouton), QString::fromLatin1(e.element), Texte(e.texte));
}

void TraduitPropos(QWidget* propos)
{
    // Label3 and Label4 show the same text 423; only Label4 also gets a tooltip, text 701.
    Traducteur(propos)
        .Titre(Texte(63))
        .Legende(QStringLiteral("Label10"), Texte(424))
        .Legende(QStringLiteral("Label12"), Texte(422))
        .Legende(QStringLiteral("Label3"), Texte(423))
        .Legende(QStringLiteral("Label4"), Texte(423))
        .Bulle(QStringLiteral("Label4"), Texte(701));
}

void TraduitProposGene(QWidget* propos)
{
    // Same as TraduitPropos except for the title, text 62, and Label12, which is not written here
    // and so keeps its caption.
    Traducteur(propos)
        .Titre(Texte(62))
        .Legende(QStringLiteral("Label10"), Texte(424))
        .Legende(QStringLiteral("Label3"), Texte(423))
        .Legende(QStringLiteral("Label4"), Texte(423))
        .Bulle(QStringLiteral("Label4"), Texte(701));
}
