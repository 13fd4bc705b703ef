/*
 * Builds the shared mechanism panel of the translating-follower data windows and tells the
 * FenetreDonnees base what this mechanism holds. DispositionTranslation takes the common segment
 * layout and gives it this layout's field names and units. The constructor lays out the speed,
 * roller and size panel and the load panel, then has the base build the segment panel and gravity
 * dial, and only after that takes the base's field pointers as Text6..Text11 and Text3. Speed and
 * roller radius go into the study state as they are typed, the other fields only in CopieChamps
 * when the calculation is asked for.
 */
#include "FenetreTranslation.h"

#include "camdesign/calc/EtudeCame.h"
#include "platform/Champs.h"
#include "platform/Nombres.h"
#include "state/ControlesChamps.h"
#include "state/Etat.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

FenetreDonnees::DispositionSegments FenetreTranslation::DispositionTranslation()
{
    // Starts from the layout every data window shares, then names the fields as this layout has
    // them (Text6 count, Text7 start, Text8 end, Text9 rotation, Text11 C), with start and end in
    // mm and the rotation in degrees.
    DispositionSegments d = DispositionCommune();
    d.nomNb = QStringLiteral("Text6");
    d.nomDebut = QStringLiteral("Text7");
    d.nomFin = QStringLiteral("Text8");
    d.nomDuree = QStringLiteral("Text9");
    d.nomC = QStringLiteral("Text11");
    d.uniteDebut.texte = QStringLiteral("mm");
    d.uniteFin.texte = QStringLiteral("mm");
    d.uniteDuree.texte = QStringLiteral("deg");
    return d;
}

FenetreTranslation::FenetreTranslation(const QString& nom, const DispositionSegments& d, Dessin croquis,
                                       const QString& etiquetteTaille)
{
    setObjectName(nom);
    Text1 = NouveauChamp(QStringLiteral("Text1"));
    Text2 = NouveauChamp(QStringLiteral("Text2"));
    Text10 = NouveauChamp(QStringLiteral("Text10"));
    Text4 = NouveauChamp(QStringLiteral("Text4"));
    // Text5, the force along y, opens at "0"; every other mechanism field opens empty.
    Text5 = NouveauChamp(QStringLiteral("Text5"), QStringLiteral("0"));

    // Makes a label's font bold and returns the same label, so it can be placed inside the
    // addWidget call.
    auto gras = [](QLabel* l) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    Picture2 = new QWidget(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    auto* g2 = new QGridLayout(Picture2);
    // Label1 spans the three columns as the panel heading; each row below is caption, field, unit,
    // the caption passed through LieLegende with its field.
    g2->addWidget(gras(NouvelleEtiquette(QStringLiteral("Label1"))), 0, 0, 1, 3);
    g2->addWidget(LieLegende(NouvelleEtiquette(QStringLiteral("Label42")), Text1), 1, 0);
    g2->addWidget(Text1, 1, 1);
    g2->addWidget(NouvelleEtiquette(QStringLiteral("Label26")), 1, 2);
    g2->addWidget(LieLegende(NouvelleEtiquette(QStringLiteral("Label12")), Text2), 2, 0);
    g2->addWidget(Text2, 2, 1);
    g2->addWidget(NouvelleEtiquette(QStringLiteral("Label6"), QStringLiteral(" mm")), 2, 2);
    // The size caption's name comes from the caller, so each window gives its own caption for
    // Text10.
    g2->addWidget(LieLegende(NouvelleEtiquette(etiquetteTaille), Text10), 3, 0);
    g2->addWidget(Text10, 3, 1);
    g2->addWidget(NouvelleEtiquette(QStringLiteral("Label20"), QStringLiteral("mm")), 3, 2);

    Picture4 = new QWidget(this);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    auto* g4 = new QGridLayout(Picture4);
    g4->addWidget(gras(NouvelleEtiquette(QStringLiteral("Label21"))), 0, 0, 1, 3);
    g4->addWidget(LieLegende(NouvelleEtiquette(QStringLiteral("Label24")), Text4), 1, 0);
    g4->addWidget(Text4, 1, 1);
    g4->addWidget(NouvelleEtiquette(QStringLiteral("Label25"), QStringLiteral("kg")), 1, 2);
    g4->addWidget(SousTitre(NouvelleEtiquette(QStringLiteral("Label29"))), 2, 0, 1, 3);
    g4->addWidget(SousChamp(LieLegende(NouvelleEtiquette(QStringLiteral("Label28")), Text5)), 3, 0);
    g4->addWidget(Text5, 3, 1);
    g4->addWidget(NouvelleEtiquette(QStringLiteral("Label31"), QStringLiteral("N")), 3, 2);

    // The count and page fields exist only once ConstruitPanneauSegments has run, so Text6..Text11
    // are read from the base right after it; Text3 likewise after ConstruitGravite.
    QWidget* segments = ConstruitPanneauSegments(d);
    Text6 = champNb;
    Text7 = champDebut;
    Text8 = champFin;
    Text9 = champDuree;
    Text11 = champC;
    QWidget* gravite = ConstruitGravite(QStringLiteral("Text3"));
    Text3 = champGravite;
    Picture3 = new Croquis(std::move(croquis), this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    // Picture1 is created by ConstruitGravite, so this must follow it; the cast relies on its
    // layout being a grid, with the sketch on row 6 across three columns.
    static_cast<QGridLayout*>(Picture1->layout())->addWidget(Picture3, 6, 0, 1, 3);
    QWidget* boutons = ConstruitBoutons();

    // Mechanism and load panels stack on the left above a stretch; the segment panel takes the
    // spare width, gravity sits to its right, buttons below.
    auto* gauche = new QVBoxLayout;
    gauche->addWidget(Picture2);
    gauche->addWidget(Picture4);
    gauche->addStretch();
    auto* haut = new QHBoxLayout;
    haut->addLayout(gauche);
    haut->addWidget(segments, 1);
    haut->addWidget(gravite);
    auto* tout = new QVBoxLayout(this);
    tout->addLayout(haut, 1);
    tout->addWidget(boutons);

    BrancheSegments();
    // Enter-chain order: Enter on Text5, the last, goes to the count once the segment panel is
    // enabled, otherwise back to Text1.
    BrancheMecanisme({Text1, Text2, Text10, Text4, Text5});
    // Each edit of speed or roller radius runs LitDonneesMecanisme as one user command, so the
    // state and the segment panel follow the typing.
    for (QLineEdit* c : {Text1, Text2})
        SurEdition(c, [this] { Commande([this] { LitDonneesMecanisme(); }); });
    Frame1->setTitle(Texte(187) + QStringLiteral(" 1"));
    RemplitListesSegments(Combo1, Combo2);
}

// Only speed and roller radius gate the segment panel; mass, force and size do not.
std::vector<QWidget*> FenetreTranslation::ChampsAttendus() const { return {Text1, Text2}; }

void FenetreTranslation::LitDonneesMecanisme()
{
    Etat.Came->VitesseCame = Val(Text1->text());
    Etat.Came->RayonGalet = Val(Text2->text());
    // Both values are written on every edit, empty or not; SuitVitesse gets `complet` true only
    // when both fields hold text.
    SuitVitesse(!Text1->text().isEmpty() && !Text2->text().isEmpty());
}

std::vector<std::pair<QLineEdit*, GrandeurPhysique>> FenetreTranslation::Grandeurs() const
{
    using E = DonneesEtudeCame;
    // Each field is paired with the range of the state variable it fills; Text10's range follows
    // whichever variable the subclass names in VariableTaille.
    return {{Text1, GrandeurDe(&E::VitesseCame)},     {Text2, GrandeurDe(&E::RayonGalet)},
            {Text10, GrandeurDe(VariableTaille())},   {Text4, GrandeurDe(&E::MasseExterieure)},
            {Text5, GrandeurDe(&E::ForceExterieureY)}};
}

void FenetreTranslation::CopieChamps()
{
    // Speed is not copied here: LitDonneesMecanisme already writes it on each edit of Text1.
    // Text3, the gravity field, becomes AngleMontage, and the count goes through CInt.
    Etat.Came->RayonGalet = Val(Text2->text());
    CopieTaille();
    Etat.Came->MasseExterieure = Val(Text4->text());
    Etat.Came->ForceExterieureY = Val(Text5->text());
    Etat.Came->AngleMontage = Val(Text3->text());
    Etat.Came->NbSegments = CInt(Val(Text6->text()));
}
