#include "GlobiqueIndexeur.h"

#include "DessinsGlobiques.h"
#include "ImpressionGlobique.h"
#include "TraduitGloboides.h"
#include "platform/Base.h"
#include "platform/Champs.h"
#include "platform/Dialogues.h"
#include "platform/Nombres.h"
#include "state/ControlesChamps.h"
#include "state/Etat.h"
#include "state/FenetresEtude.h"
#include "state/ListesLois.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

GlobiqueIndexeur* GlobiqueIndexeur::Instance() { return ChargeFenetreUnique<GlobiqueIndexeur>(); }
GlobiqueIndexeur* GlobiqueIndexeur::Chargee() { return FenetreUnique<GlobiqueIndexeur>(); }
void GlobiqueIndexeur::Decharge() { DechargeFenetreUnique<GlobiqueIndexeur>(); }

QWidget* GlobiqueIndexeur::SuivantGalet() const { return DerouleLois; }

GlobiqueIndexeur::GlobiqueIndexeur() : FenetreGlobique(QStringLiteral("GlobiqueIndexeur"))
{
    Etat.Pi = 4 * std::atan(1.0);
    Etat.DegresParRadian = 180 / Etat.Pi;
    Construit();
    ChargeCatalogue();
    TraduitGlobiqueIndexeur(*this);
    const QStringList lois = NomsLois();
    for (const QString& nom : lois)
        if (!nom.contains(QStringLiteral("MSH")))
            DerouleLois->addItem(nom);
    if (!lois.isEmpty())
        AjouteLoiFichier(DerouleLois);
    DerouleLois->setCurrentIndex(-1);
    porteModele = false;
    Etat.Erreur = true;
    Etat.ResultatsPrets = false;
    DerouleModeles->setFocus(Qt::OtherFocusReason);
}

void GlobiqueIndexeur::Construit()
{
    setWindowTitle(QStringLiteral("Calcul de capacités de came globique"));
    setProperty("AideContexte", 2050);
    auto* principal = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    principal->addWidget(SSTab1);

    // Tab "Données".
    auto* donnees = new QWidget;
    auto* grilleDonnees = new QGridLayout(donnees);
    QGridLayout* g1 = CadreModele(3);
    Text1 = Champ(QStringLiteral("Text1"));
    Text2 = Champ(QStringLiteral("Text2"));
    Text17 = ChampSortie(QStringLiteral("Text17"));
    Text3 = Champ(QStringLiteral("Text3"));
    Text18 = ChampSortie(QStringLiteral("Text18"));
    Text12 = Champ(QStringLiteral("Text12"));
    Text20 = Champ(QStringLiteral("Text20"));
    Text21 = Champ(QStringLiteral("Text21"));
    Text4 = Champ(QStringLiteral("Text4"), QStringLiteral("15"));
    Text5 = Champ(QStringLiteral("Text5"));
    Text6 = Champ(QStringLiteral("Text6"));
    Text7 = Champ(QStringLiteral("Text7"));
    Text19 = ChampSortie(QStringLiteral("Text19"));
    auto ligne = [&](QGridLayout* g, int r, int c, QLabel* l, QWidget* champ, QLabel* u) {
        g->addWidget(l, r, c);
        g->addWidget(champ, r, c + 1);
        if (u)
            g->addWidget(u, r, c + 2);
    };
    ligne(g1, 1, 0, Etiquette(QStringLiteral("Label2"), QStringLiteral("Entr'axe")), Text1,
          Etiquette(QStringLiteral("Label5"), QStringLiteral("mm")));
    ligne(g1, 2, 0, Etiquette(QStringLiteral("Label3"), QStringLiteral("Rayon Tourelle")), Text2,
          Etiquette(QStringLiteral("Label6"), QStringLiteral("mm")));
    ligne(g1, 3, 0, Etiquette(QStringLiteral("Label109"), QStringLiteral("Rayon Primitif ")), Text17,
          Etiquette(QStringLiteral("Label107"), QStringLiteral("mm")));
    g1->addWidget(Etiquette(QStringLiteral("Label11"), QStringLiteral("Inertie tourelle")), 4, 0, 1, 3);
    ligne(g1, 5, 0, Etiquette(QStringLiteral("Label115"), QStringLiteral("Sans Galets")), Text3,
          Etiquette(QStringLiteral("Label36"), QStringLiteral("Kgm²")));
    ligne(g1, 6, 0, Etiquette(QStringLiteral("Label12"), QStringLiteral("Totale")), Text18,
          Etiquette(QStringLiteral("Label106"), QStringLiteral("Kgm²")));
    ligne(g1, 1, 3, Etiquette(QStringLiteral("Label4"), QStringLiteral("Précontrainte ")), Text4,
          Etiquette(QStringLiteral("Label7"), QStringLiteral("%")));
    ligne(g1, 2, 3, Etiquette(QStringLiteral("Label1"), QStringLiteral("Nombre Stops")), Text5, nullptr);
    ligne(g1, 3, 3, Etiquette(QStringLiteral("Label8"), QStringLiteral("Seguidores")), Text6,
          Etiquette(QStringLiteral("Label54"), QStringLiteral("> 4")));
    ligne(g1, 4, 3, Etiquette(QStringLiteral("Label9"), QStringLiteral("Ángulo de indexación")), Text7,
          Etiquette(QStringLiteral("Label10"), QStringLiteral("Degrés")));
    ligne(g1, 5, 3, Etiquette(QStringLiteral("Label110"), QStringLiteral("Angle réel")), Text19,
          Etiquette(QStringLiteral("Label111"), QStringLiteral("Degrés")));
    ligne(g1, 7, 0, Etiquette(QStringLiteral("Label114"), QStringLiteral("Capacité maxi d'arbre d'entrée ")), Text12,
          Etiquette(QStringLiteral("Label113"), QStringLiteral("Nm")));
    ligne(g1, 8, 0, Etiquette(QStringLiteral("Label28"), QStringLiteral("Ø max came")), Text20,
          Etiquette(QStringLiteral("Label58"), QStringLiteral("mm")));
    ligne(g1, 9, 0, Etiquette(QStringLiteral("Label37"), QStringLiteral("Largeur max came")), Text21,
          Etiquette(QStringLiteral("Label59"), QStringLiteral("mm")));
    ImageBoitier = new ImageGlobique(
        QStringLiteral("ImageBoitier"),
        [this](QPainter& p, const QRectF& z) { DessineMecanismeGlobique(p, z, std::max(5, static_cast<int>(Val(Text6->text())))); },
        this);
    g1->addWidget(ImageBoitier, 6, 3, 4, 3);
    grilleDonnees->addWidget(Frame1, 0, 0, 2, 1);

    Frame4 = new QGroupBox(QStringLiteral("Galets"), this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto* g4 = new QGridLayout(Frame4);
    DerouleGalets = new QComboBox(this);
    DerouleGalets->setObjectName(QStringLiteral("DerouleGalets"));
    DerouleGalets->setEditable(true);
    DerouleGalets->setInsertPolicy(QComboBox::NoInsert);
    g4->addWidget(DerouleGalets, 0, 0, 1, 3);
    Text8 = Champ(QStringLiteral("Text8"));
    Text9 = Champ(QStringLiteral("Text9"));
    Text10 = Champ(QStringLiteral("Text10"));
    Text11 = Champ(QStringLiteral("Text11"));
    ligne(g4, 1, 0, Etiquette(QStringLiteral("Label13"), QStringLiteral("Ø")), Text8,
          Etiquette(QStringLiteral("Label102"), QStringLiteral("mm")));
    ligne(g4, 2, 0, Etiquette(QStringLiteral("Label55"), QStringLiteral("Hauteur")), Text9,
          Etiquette(QStringLiteral("Label32"), QStringLiteral("mm")));
    ligne(g4, 3, 0, Etiquette(QStringLiteral("Label56"), QStringLiteral("Capacité Mr B10")), Text10,
          Etiquette(QStringLiteral("Label60"), QStringLiteral("N")));
    ligne(g4, 4, 0, Etiquette(QStringLiteral("Label57"), QStringLiteral("Capacité Limite")), Text11,
          Etiquette(QStringLiteral("Label61"), QStringLiteral("N")));
    grilleDonnees->addWidget(Frame4, 0, 1);

    Frame5 = new QGroupBox(QStringLiteral("Loi"), this);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    auto* g5 = new QGridLayout(Frame5);
    DerouleLois = new QComboBox(this);
    DerouleLois->setObjectName(QStringLiteral("DerouleLois"));
    g5->addWidget(DerouleLois, 0, 0, 1, 2);
    Text13 = Champ(QStringLiteral("Text13"), QStringLiteral("0.5"));
    ligne(g5, 1, 0, Etiquette(QStringLiteral("Label38"), QStringLiteral("Coefficient de symétrie")), Text13, nullptr);
    grilleDonnees->addWidget(Frame5, 1, 1);

    LoiSpeciale = new QWidget(this);
    LoiSpeciale->setObjectName(QStringLiteral("LoiSpeciale"));
    LoiSpeciale->setAutoFillBackground(true);
    {
        QPalette p = LoiSpeciale->palette();
        p.setColor(QPalette::Window, QColor(255, 255, 192));
        LoiSpeciale->setPalette(p);
    }
    auto* gs = new QGridLayout(LoiSpeciale);
    gs->addWidget(Etiquette(QStringLiteral("Label68"), QStringLiteral("Entrez les coefficients a, b, c")), 0, 0, 1, 2);
    Text14 = Champ(QStringLiteral("Text14"));
    Text15 = Champ(QStringLiteral("Text15"));
    Text16 = Champ(QStringLiteral("Text16"));
    ligne(gs, 1, 0, Etiquette(QStringLiteral("Label40"), QStringLiteral("Coefficient a")), Text14, nullptr);
    ligne(gs, 2, 0, Etiquette(QStringLiteral("Label66"), QStringLiteral("Coefficient b")), Text15, nullptr);
    ligne(gs, 3, 0, Etiquette(QStringLiteral("Label67"), QStringLiteral("Coefficient c")), Text16, nullptr);
    Ok = new QPushButton(QStringLiteral("&Ok"), this);
    Ok->setObjectName(QStringLiteral("Ok"));
    gs->addWidget(Ok, 4, 1);
    ImageLoi = new ImageGlobique(
        QStringLiteral("ImageLoi"),
        [this](QPainter& p, const QRectF& z) {
            DessineLoiZones(p, z, Val(Text14->text()), Val(Text15->text()), Val(Text16->text()));
        },
        this);
    gs->addWidget(ImageLoi, 0, 3, 5, 1);
    LoiSpeciale->hide();
    grilleDonnees->addWidget(LoiSpeciale, 2, 1);

    QHBoxLayout* boutons = Boutons();
    grilleDonnees->addLayout(boutons, 2, 0);
    SSTab1->addTab(donnees, QStringLiteral("Données"));

    // Tab "Résultats ".
    auto* resultats = new QWidget;
    auto* vr = new QVBoxLayout(resultats);
    Frame6 = new QGroupBox(QStringLiteral("Caractéristiques géométriques "), this);
    Frame6->setObjectName(QStringLiteral("Frame6"));
    auto* g6 = new QGridLayout(Frame6);
    ligne(g6, 0, 0, Etiquette(QStringLiteral("Label14"), QStringLiteral("Ø de la Came")), Valeur(QStringLiteral("Label16")),
          Etiquette(QStringLiteral("Label19"), QStringLiteral("mm")));
    ligne(g6, 1, 0, Etiquette(QStringLiteral("Label15"), QStringLiteral("Largeur de la Came")),
          Valeur(QStringLiteral("Label17")), Etiquette(QStringLiteral("Label18"), QStringLiteral("mm")));
    ligne(g6, 0, 3, Etiquette(QStringLiteral("Label71"), QStringLiteral("Type de came")), Valeur(QStringLiteral("Label53")),
          nullptr);
    ligne(g6, 1, 3, Etiquette(QStringLiteral("Label72"), QStringLiteral("Passages")), Valeur(QStringLiteral("Label73")),
          nullptr);
    g6->addWidget(Etiquette(QStringLiteral("Label70"), QStringLiteral("Espes Z esta..")), 2, 1);
    g6->addWidget(Etiquette(QStringLiteral("Label20"), QStringLiteral("Epaisseur Min")), 2, 2);
    g6->addWidget(Etiquette(QStringLiteral("Label105"), QStringLiteral("mm")), 2, 3);
    g6->addWidget(Etiquette(QStringLiteral("Label27"), QStringLiteral("R courbure Min moins rayon galet")), 2, 4);
    const char* rangs[3][4] = {{"Label21", "Label69", "Label24", nullptr},
                               {"Label22", "Label52", "Label25", "Label29"},
                               {"Label23", "Label51", "Label26", "Label30"}};
    const char* nomsRangs[3] = {"Tête", "Centre", "Racine"};
    for (int i = 0; i < 3; ++i) {
        g6->addWidget(Etiquette(QString::fromLatin1(rangs[i][0]), QString::fromUtf8(nomsRangs[i])), 3 + i, 0);
        g6->addWidget(Valeur(QString::fromLatin1(rangs[i][1])), 3 + i, 1);
        g6->addWidget(Valeur(QString::fromLatin1(rangs[i][2])), 3 + i, 2);
        if (rangs[i][3])
            g6->addWidget(Valeur(QString::fromLatin1(rangs[i][3])), 3 + i, 4);
    }
    g6->addWidget(Etiquette(QStringLiteral("Label31"), QStringLiteral("mm")), 4, 5);
    g6->addWidget(Etiquette(QStringLiteral("Label33"), QStringLiteral("mm")), 5, 5);
    ligne(g6, 6, 0, Etiquette(QStringLiteral("Label62"), QStringLiteral("Angle de pression maxi")),
          Valeur(QStringLiteral("Label63")), Etiquette(QStringLiteral("Label64"), QStringLiteral("Degrés")));
    vr->addWidget(Frame6);

    auto* entete = new QHBoxLayout;
    entete->addWidget(Etiquette(QStringLiteral("Label112"), QStringLiteral("Mr B10 ")));
    entete->addWidget(Etiquette(QStringLiteral("Label65"), QStringLiteral(": 8000 heures à 50 tr/mn")));
    entete->addStretch();
    vr->addLayout(entete);
    auto tableau = [&](QGroupBox* cadre, const char* t1, const char* c1, int v1, const char* t2, const char* c2, int v2) {
        auto* g = new QGridLayout(cadre);
        g->addWidget(Etiquette(QString::fromLatin1(t1), QString::fromUtf8(c1)), 0, 0);
        g->addWidget(Etiquette(QString::fromLatin1(t2), QString::fromUtf8(c2)), 1, 0);
        for (int k = 0; k < 5; ++k) {
            g->addWidget(Valeur(QStringLiteral("Label%1").arg(v1 + k)), 0, 1 + k);
            g->addWidget(Valeur(QStringLiteral("Label%1").arg(v2 + k)), 1, 1 + k);
        }
    };
    auto* tetes = new QHBoxLayout;
    tetes->addSpacing(120);
    const char* niveaux[5] = {"Label88", "Label87", "Label86", "Label85", "Label84"};
    const char* pourcents[5] = {"0% ", "25% ", "50% ", "75% ", "100% "};
    for (int k = 0; k < 5; ++k)
        tetes->addWidget(Etiquette(QString::fromLatin1(niveaux[k]), QString::fromLatin1(pourcents[k]) + QStringLiteral("inertie")));
    vr->addLayout(tetes);
    Frame3 = new QGroupBox(QStringLiteral("Came nitrurée"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    tableau(Frame3, "Label157", "Couple Limite", 164, "Label158", "Capacité Mr B10", 159);
    vr->addWidget(Frame3);
    Frame2 = new QGroupBox(QStringLiteral("Came trempée"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    tableau(Frame2, "Label34", "Couple Limite", 46, "Label35", "Capacité Mr B10", 41);
    vr->addWidget(Frame2);
    vr->addStretch();
    SSTab1->addTab(resultats, QStringLiteral("Résultats "));

    // Tab "Détails ".
    auto* details = new QWidget;
    auto* gd = new QGridLayout(details);
    const char* colonnes[5] = {"Label142", "Label143", "Label144", "Label145", "Label146"};
    for (int k = 0; k < 5; ++k)
        gd->addWidget(Etiquette(QString::fromLatin1(colonnes[k]), QString::fromLatin1(pourcents[k]).trimmed() + QStringLiteral(" inertie")),
                      0, 1 + k);
    struct Rangee {
        const char* nom;
        const char* texte;
        int premier;
    };
    gd->addWidget(Etiquette(QStringLiteral("Label103"), QStringLiteral("Capacité Mr B10")), 1, 0);
    gd->addWidget(Etiquette(QStringLiteral("Label90"), QStringLiteral("Couple Limite")), 4, 0);
    const Rangee rangees[6] = {{"Label104", "Galet", 74}, {"Label89", "Came", 79},          {"Label101", "Galet", 91},
                               {"Label118", "Arbre", 119}, {"Label39", "Came trempée", 96}, {"Label108", "Came nitrurée", 126}};
    const int lignes[6] = {2, 3, 5, 6, 7, 8};
    for (int i = 0; i < 6; ++i) {
        gd->addWidget(Etiquette(QString::fromLatin1(rangees[i].nom), QString::fromUtf8(rangees[i].texte)), lignes[i], 0);
        for (int k = 0; k < 5; ++k)
            gd->addWidget(Valeur(QStringLiteral("Label%1").arg(rangees[i].premier + k)), lignes[i], 1 + k);
    }
    gd->setRowStretch(9, 1);
    SSTab1->addTab(details, QStringLiteral("Détails "));

    // Manners of the fields.
    for (QLineEdit* c : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12, Text13,
                         Text14, Text15, Text16, Text20, Text21})
        ColoreAuFocus(c);
    ChaineEntree({Text1, Text2, Text3, Text12, Text20, Text21, Text4, Text5, Text6, Text7, DerouleGalets});
    ChaineEntree({Text8, Text9, Text10, Text11, DerouleLois});
    EntreeVers(Text13, Calculer);
    ChaineEntree({Text14, Text15, Text16, Ok});
    BrancheCatalogue();
    SurChoix(DerouleLois, [this] { Commande([this] { DerouleLois_LostFocus(); }); });
    SurEvenement(Text13, QEvent::FocusOut, [this] { Commande([this] { Text13_LostFocus(); }); });
    connect(Calculer, &QPushButton::clicked, this, [this] { Commande([this] { Calculer_Click(); }); });
    connect(Ok, &QPushButton::clicked, this, [this] { Commande([this] { Ok_Click(); }); });
    connect(ImprimeCapacites, &QPushButton::clicked, this, [this] { Commande([this] { ImprimeCapacites_Click(); }); });
    for (QLineEdit* c : {Text14, Text15, Text16})
        connect(c, &QLineEdit::textChanged, ImageLoi, qOverload<>(&QWidget::update));
    connect(Text6, &QLineEdit::textChanged, ImageBoitier, qOverload<>(&QWidget::update));
    setTabOrder(DerouleModeles, Text1);
    QWidget* ordre[] = {Text1, Text2, Text3, Text12, Text20, Text21, Text4, Text5, Text6, Text7, DerouleGalets, Text8,
                        Text9, Text10, Text11, DerouleLois, Text13, Calculer, Quitter, GardeModele, GardeGalets};
    for (size_t i = 0; i + 1 < std::size(ordre); ++i)
        setTabOrder(ordre[i], ordre[i + 1]);
}

void GlobiqueIndexeur::ActiveSaisie(bool oui)
{
    Calculer->setEnabled(oui);
    Frame1->setEnabled(oui);
    Frame4->setEnabled(oui);
    Text13->setEnabled(oui);
}

void GlobiqueIndexeur::ControleDonneesIndexeur()
{
    // Absurd values first, each with its range; then the checks of the mechanism.
    if (!ControleChamps({{Text1, GrandeurPhysique::Longueur},
                         {Text2, GrandeurPhysique::Longueur},
                         {Text3, GrandeurPhysique::Inertie},
                         {Text12, GrandeurPhysique::CoupleCapacite},
                         {Text20, GrandeurPhysique::Longueur},
                         {Text21, GrandeurPhysique::Longueur},
                         {Text4, GrandeurPhysique::Pourcentage},
                         {Text5, GrandeurPhysique::NbArrets},
                         {Text8, GrandeurPhysique::Longueur},
                         {Text9, GrandeurPhysique::Longueur},
                         {Text10, GrandeurPhysique::Charge},
                         {Text11, GrandeurPhysique::Charge},
                         {Text13, GrandeurPhysique::CoefficientC}})
        || !ControleNombre(Text6, GrandeurPhysique::GaletsIndexeurGlobique) || !ControleNombre(Text7, GrandeurPhysique::AngleTour)) {
        Etat.Erreur = true;
        return;
    }
    const double entraxe = Val(Text1->text()), rayon = Val(Text2->text());
    const double arrets = Val(Text5->text()), galets = Val(Text6->text()), angle = Val(Text7->text());
    if (rayon / 2 >= entraxe) {
        MsgBox(Texte(535) + QLatin1Char(' ') + Texte(536), Icone::Information);
        Text2->clear();
        Focus(Text1);
        Etat.Erreur = true;
        return;
    }
    if (arrets * galets * angle == 0) {
        MsgBox(Texte(69), Icone::Information);
        Focus(arrets == 0 ? Text5 : galets == 0 ? Text6 : Text7);
        Etat.Erreur = true;
        return;
    }
    if (!DansPlage(galets, PlageDe(GrandeurPhysique::GaletsIndexeurGlobique))) {
        MsgBox(Texte(537), Icone::Information);
        Focus(Text6);
        Etat.Erreur = true;
        return;
    }
    if (entraxe <= 0 || rayon <= 0) {
        MsgBox(Texte(69), Icone::Information);
        Focus(entraxe <= 0 ? Text1 : Text2);
        Etat.Erreur = true;
        return;
    }
    Focus(Text4);
    if (DerouleLois->currentText().isEmpty()) {
        MsgBox(Texte(538), Icone::Information);
        Focus(DerouleLois);
        Etat.Erreur = true;
    }
}

void GlobiqueIndexeur::Calculer_Click()
{
    CalculEnCours enCours(this);
    Etat.Erreur = false;
    ControleDonneesIndexeur();
    porteModele = true;
    if (Etat.Erreur) {
        Etat.Erreur = false;
        return;
    }
    // The inputs go to the state only with the results they give: a refusal leaves the
    // last calculation's there.
    MecanismeIndexeurGlobique d = Etat.DonneesIndexeurGlobique;
    d.NbGalets = CInt(Val(Text6->text()));
    d.NbArrets = static_cast<int>(ArrondiGlobique(Val(Text5->text()), 0));
    const double angle = Val(Text7->text());
    d.AngleIndexage = std::fabs(angle) < 1e9 ? static_cast<int>(ArrondiGlobique(angle, 0)) : (angle < 0 ? -1 : 361);
    if (d.AngleIndexage > 360 || d.AngleIndexage < 0) {
        MsgBox(Texte(623), Icone::Information);
        Focus(Text7);
        return;
    }
    d.Entraxe = Val(Text1->text());
    d.CameMaxDiam = Val(Text20->text());
    d.CameMaxLong = Val(Text21->text());
    d.RayonTourelle = Val(Text2->text());
    d.InertieTourelle = Val(Text3->text());
    d.CapaciteArbreEntree = Val(Text12->text());
    if (DansPlage(Val(Text13->text()), PlageDe(GrandeurPhysique::SymetrieGlobique))) {
        if (CalculaCapaciteIndexador(d)) {
            Frame8->setEnabled(true);
            SSTab1->setCurrentIndex(1);
            Etat.ResultatsPrets = true;
            Etat.CalculGlobiqueIndexeurFait = true;
        }
    } else {
        MsgBox(Texte(717), Icone::Information);
        Focus(Text13);
    }
    Etat.Erreur = false;
}

bool GlobiqueIndexeur::CalculaCapaciteIndexador(MecanismeIndexeurGlobique& d)
{
    EntreesIndexeur e;
    e.Entraxe = Val(Text1->text());
    e.RayonTourelle = Val(Text2->text());
    e.InertieTourelle = Val(Text3->text());
    e.Precontrainte = Val(Text4->text());
    e.NbArrets = Val(Text5->text());
    e.NbGalets = Val(Text6->text());
    e.AngleIndexage = Val(Text7->text());
    e.DiametreGalet = Val(Text8->text());
    e.HauteurGalet = Val(Text9->text());
    e.CapaciteB10 = Val(Text10->text());
    e.CapaciteLimite = Val(Text11->text());
    e.CapaciteArbreEntree = Val(Text12->text());
    e.Symetrie = Val(Text13->text());
    e.CoefSpeA = Val(Text14->text());
    e.CoefSpeB = Val(Text15->text());
    e.CoefSpeC = Val(Text16->text());
    e.NomLoi = CleLoi(DerouleLois);
    e.Boitier = Etat.DonneesIndexeurGlobique.Boitier;
    e.CodeGalet = Etat.GaletChoisi.codemi;

    if (Recordset* r = Etat.RecordsetMecanismesGlobique; r && r->RecordCount() > 0) {
        for (r->MoveFirst(); !r->Eof(); r->MoveNext())
            if (r->Champ(QStringLiteral("Modele")).toString() == DerouleModeles->currentText()) {
                e.ModeleTrouve = true;
                const QVariant diam = r->Champ(QStringLiteral("CameMaxDiam"));
                const QVariant lon = r->Champ(QStringLiteral("CameMaxLong"));
                if (!diam.isNull())
                    e.CameMaxDiam = diam.toDouble();
                if (!lon.isNull())
                    e.CameMaxLong = lon.toDouble();
                break;
            }
    }
    if (e.NomLoi == QStringLiteral("Fichier")) {
        QString raison;
        if (!LitFichierLoiGlobique(NomFichierLoi, e.Fichier, raison)) {
            MsgBox(raison, Icone::Information);
            Focus(DerouleLois);
            return false;
        }
    } else if (e.NomLoi != QStringLiteral("MS_Spe")) {
        if (Recordset* r = Etat.RecordsetLoisIndexeur; r && r->RecordCount() > 0) {
            r->SetIndex(QStringLiteral("NomLoi"));
            r->MoveFirst();
            r->Seek(QStringLiteral("="), e.NomLoi);
            if (!r->NoMatch())
                e.CoefsTable = std::array<double, 3>{r->Champ(QStringLiteral("CoefA")).toDouble(),
                                                     r->Champ(QStringLiteral("CoefB")).toDouble(),
                                                     r->Champ(QStringLiteral("CoefC")).toDouble()};
        }
    }

    const ResultatIndexeur r = ::CalculaCapaciteIndexador(e, Travail);
    if (!r.accepte) {
        MsgBox(r.refus, Icone::Information);
        QLineEdit* champs[] = {nullptr, Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11,
                               Text12, Text13};
        if (r.focus > 0 && r.focus <= 13)
            Focus(champs[r.focus]);
        else
            Focus(DerouleLois);
        return false;
    }
    if (r.AngleIndexageFichier)
        d.AngleIndexage = *r.AngleIndexageFichier;
    Etat.DonneesIndexeurGlobique = d;
    Etat.Precontrainte = e.Precontrainte;
    Etat.Dissymetrie = e.Symetrie;
    Etat.GaletChoisi.DiametreGalet = e.DiametreGalet;
    Etat.GaletChoisi.HauteurGalet = e.HauteurGalet;
    Etat.GaletChoisi.CapaciteB10 = e.CapaciteB10;
    Etat.GaletChoisi.CapaciteLimite = e.CapaciteLimite;
    if (r.TexteAngleFichier)
        Text7->setText(*r.TexteAngleFichier);
    GardeCalcul(r.champs);
    return true;
}

void GlobiqueIndexeur::DerouleLois_LostFocus()
{
    const QString loi = CleLoi(DerouleLois);
    if (loi == QStringLiteral("MS_Spe")) {
        LoiSpeciale->show();
        ActiveSaisie(false);
        Focus(Text14);
    } else if (loi == QStringLiteral("Fichier")) {
        NomFichierLoi.clear();
        NomFichierLoi = DialogueOuvrir(Texte(125), Etat.CheminAppli + QStringLiteral("Profils"),
                                       Texte(279) + QStringLiteral(" (*.Lmi)"));
        Focus(NomFichierLoi.isEmpty() ? static_cast<QWidget*>(DerouleLois) : Text13);
    } else {
        LoiSpeciale->hide();
        ActiveSaisie(true);
        Focus(Text13);
    }
}

void GlobiqueIndexeur::Ok_Click()
{
    // Zone widths: fractions of the indexing, each from 0 to 1.
    if (!ControleChamps({{Text14, GrandeurPhysique::CoefficientC},
                         {Text15, GrandeurPhysique::CoefficientC},
                         {Text16, GrandeurPhysique::CoefficientC}}))
        return;
    Travail.CoefLoiA = Val(Text14->text());
    Travail.CoefLoiB = Val(Text15->text());
    Travail.CoefLoiC = Val(Text16->text());
    Travail.CoefLoiD = 1 - Travail.CoefLoiA - Travail.CoefLoiB - Travail.CoefLoiC;
    if (!DansPlage(Travail.CoefLoiD, PlageDe(GrandeurPhysique::CoefDGlobique))) {
        MsgBox(Texte(551), Icone::Critique);
        Focus(Text14);
        return;
    }
    ActiveSaisie(true);
    Focus(Text13);
    LoiSpeciale->hide();
}

void GlobiqueIndexeur::Text13_LostFocus()
{
    const double c = Val(Text13->text());
    if (c <= 0 || c >= 1)
        Text13->setFocus(Qt::OtherFocusReason);
}

void GlobiqueIndexeur::ImprimeCapacites_Click() { ImprimeCalculGarde(); }

void GlobiqueIndexeur::CompleteFeuille(FeuilleGlobique& f) const
{
    f.Text13 = Text13->text();
    f.Text19 = Text19->text();
    f.indexeur = Etat.DonneesIndexeurGlobique;
    f.CoefLoiA = Travail.CoefLoiA;
    f.CoefLoiB = Travail.CoefLoiB;
    f.CoefLoiC = Travail.CoefLoiC;
    f.CoefLoiD = Travail.CoefLoiD;
}
