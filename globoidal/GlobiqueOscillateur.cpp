#include "GlobiqueOscillateur.h"

#include "platform/Placement.h"
#include "DessinsGlobiques.h"
#include "study/EntreesOscillateurEtat.h"
#include "ImpressionGlobique.h"
#include "TraduitGloboides.h"
#include "indexers/calc/DonneesIndexeurs.h"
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
#include <algorithm>
#include <cmath>


GlobiqueOscillateur* GlobiqueOscillateur::Instance() { return ChargeFenetreUnique<GlobiqueOscillateur>(); }
GlobiqueOscillateur* GlobiqueOscillateur::Chargee() { return FenetreUnique<GlobiqueOscillateur>(); }
void GlobiqueOscillateur::Decharge() { DechargeFenetreUnique<GlobiqueOscillateur>(); }

QWidget* GlobiqueOscillateur::SuivantGalet() const { return Text6; }

GlobiqueOscillateur::GlobiqueOscillateur() : FenetreGlobique(QStringLiteral("GlobiqueOscillateur"))
{
    Construit();
    ChargeCatalogue();
    TraduitGlobiqueOscillateur(*this);
    const QStringList lois = NomsLois();
    DerouleLois1->addItems(lois);
    DerouleLois2->addItems(lois);
    if (!lois.isEmpty())
        AjouteLoiFichier(DerouleLois1);
    DerouleLois1->setCurrentIndex(-1);
    DerouleLois2->setCurrentIndex(-1);
    Etat.LoiEdition.assign(4, DefinitionLoi{});
    porteModele = false;
    DerouleModeles->setFocus(Qt::OtherFocusReason);
    NoteSaisie();
}

QWidget* GlobiqueOscillateur::PanneauLoi(const QString& nom, QLineEdit*& a, QLineEdit*& b, QLineEdit*& c,
                                         QPushButton*& ok, const QString& nomOk, int premier,
                                         std::array<QLabel*, 4>& legendes)
{
    auto* panneau = new QWidget(this);
    panneau->setObjectName(nom);
    panneau->setAutoFillBackground(true);
    QPalette p = panneau->palette();
    p.setColor(QPalette::Window, QColor(255, 255, 192));
    panneau->setPalette(p);
    auto* g = new QGridLayout(panneau);
    auto* entrez = new QLabel(QStringLiteral("Entrez les coefficients a, b, c"), panneau);
    entrez->setObjectName(nom + QStringLiteral("Label"));
    legendes[0] = entrez;
    g->addWidget(entrez, 0, 0, 1, 2);
    a = Champ(QStringLiteral("Text%1").arg(premier));
    b = Champ(QStringLiteral("Text%1").arg(premier + 1));
    c = Champ(QStringLiteral("Text%1").arg(premier + 2));
    const char* textes[3] = {"Coefficient a", "Coefficient b", "Coefficient c"};
    QLineEdit* champs[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        auto* legende = new QLabel(QString::fromLatin1(textes[i]), panneau);
        legende->setObjectName(nom + QStringLiteral("Label%1").arg(i + 1));
        legendes[1 + i] = legende;
        g->addWidget(LieLegende(legende, champs[i]), 1 + i, 0);
        g->addWidget(champs[i], 1 + i, 1);
    }
    ok = new QPushButton(QStringLiteral("&Ok"), panneau);
    ok->setObjectName(nomOk);
    g->addWidget(ok, 4, 1);
    auto* image = new ImageGlobique(
        nom + QStringLiteral("Image"),
        [a, b, c](QPainter& pe, const QRectF& z) { DessineLoiZonesSaisies(pe, z, a->text(), b->text(), c->text()); },
        panneau);
    g->addWidget(image, 0, 2, 5, 1);
    for (QLineEdit* champ : champs)
        connect(champ, &QLineEdit::textChanged, image, qOverload<>(&QWidget::update));
    panneau->hide();
    return panneau;
}


// The window as data: its fields in the order they are made, the rows of its grids.
namespace {
using F = GlobiqueOscillateur;

const ChampGlobique<F> ChampsBoitier[] = {{&F::Text1, "Text1"},
                                          {&F::Text2, "Text2"},
                                          {&F::Text12, "Text12"},
                                          {&F::Text20, "Text20"},
                                          {&F::Text21, "Text21"},
                                          {&F::Text3, "Text3"},
                                          {&F::Text18, "Text18", nullptr, true},
                                          {&F::Text4, "Text4", "15"}};

const ChampGlobique<F> ChampsZones[] = {{&F::Text5, "Text5"},
                                        {&F::Text7, "Text7"},
                                        {&F::Text19, "Text19"},
                                        {&F::Text22, "Text22"}};

const ChampGlobique<F> ChampsGalets[] = {{&F::Text8, "Text8"},
                                         {&F::Text9, "Text9"},
                                         {&F::Text10, "Text10"},
                                         {&F::Text11, "Text11"},
                                         {&F::Text6, "Text6"},
                                         {&F::Text27, "Text27"}};

const LigneGlobique LignesBoitier[] = {{1, 0, "Label201", "Entr'axe", "Text1", nullptr, "mm"},
                                       {2, 0, "Label203", "Rayon Tourelle", "Text2", nullptr, "mm"},
                                       {3, 0, "Label204", "Capacité maxi d'arbre d'entrée ", "Text12", nullptr, "N·m"},
                                       {4, 0, "Label205", "Ø max came", "Text20", nullptr, "mm"},
                                       {5, 0, "Label206", "Largeur max came", "Text21", nullptr, "mm"},
                                       {1, 3, "Label207", "Inertie tourelle", nullptr, nullptr, nullptr, false, 3},
                                       {2, 3, "Label208", "Sans Galets", "Text3", nullptr, "kg·m²"},
                                       {3, 3, "Label209", "Totale", "Text18", nullptr, "kg·m²"},
                                       {4, 3, "Label210", "Précontrainte ", "Text4", nullptr, "%"}};

const LigneGlobique LignesGalets[] = {{1, 0, nullptr, "Ø", "Text8", nullptr, "mm"},
                                      {2, 0, "Label211", "Hauteur", "Text9", nullptr, "mm"},
                                      {3, 0, "Label212", "Capacité Mr B10", "Text10", nullptr, "N"},
                                      {4, 0, "Label213", "Capacité Limite", "Text11", nullptr, "N"},
                                      {5, 0, "Label214", "Nombre de Galets", "Text6"},
                                      {6, 0, "Label215", "Angle entre galets", "Text27", "Label216", "degrés"}};

const LigneGlobique LignesGeometrie[] = {{0, 0, "Label227", "Ø de la Came", "Label16", nullptr, "mm", true},
                                         {1, 0, "Label228", "Ø mini rogné", "Label17", nullptr, "mm", true},
                                         {0, 3, "Label229", "Largeur Came", "Label53", nullptr, "mm", true},
                                         {1, 3, "Label230", "Largeur mini rognée", "Label73", nullptr, "mm", true}};

const LigneGlobique LignesPression[] = {
    {6, 0, "Label236", "Angle de pression maxi", "Label63", "Label237", "degrés", true}};

const LigneGlobique LignesDetails[] = {{1, 0, "Label256", "Capacité MR B10"}, {4, 0, "Label257", "Couple Limite"}};
} // namespace

QLabel* GlobiqueOscillateur::Libelle(const QString& texte, int numero)
{
    // Captions are named Label2xx for the text loader; units stay as they are.
    return numero ? Etiquette(QStringLiteral("Label%1").arg(numero), texte) : new QLabel(texte, this);
}

void GlobiqueOscillateur::Construit()
{
    setWindowTitle(QStringLiteral("Calcul de capacités de came globique"));
    setProperty("AideContexte", 2060);
    auto* principal = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    principal->addWidget(SSTab1);
    notePerimes = NoteResultatsPerimes(this);
    principal->addWidget(notePerimes);

    // Tab "Données": the housing frame with the zone diagram, the rollers, the two laws.
    auto* donnees = new QWidget;
    auto* gd = new QGridLayout(donnees);
    QGridLayout* g1 = CadreModele(6);
    CreeChamps(ChampsBoitier);
    PlaceLignes(g1, LignesBoitier);

    // The zone diagram, with the exit angle at its left and the four zone angles under it.
    Label126 = Etiquette(QStringLiteral("Label126"), QStringLiteral("Utilisez préférentiellement des lois type "));
    Label127 = Etiquette(QStringLiteral("Label127")); // the law names, once the zone angles call for them
    Label126->hide();
    Label127->hide();
    // Below the turret radius's note, which takes the rows beside the cam width: never over it.
    g1->addWidget(Label126, 7, 0, 1, 4);
    g1->addWidget(Label127, 7, 4, 1, 2);
    CreeChamps(ChampsZones);
    Label1 = Valeur(QStringLiteral("Label1"));
    Picture1 = new ImageGlobique(
        QStringLiteral("Picture1"),
        [this](QPainter& p, const QRectF& z) {
            const auto& [A, B, C, D] = ZonesSaisies;
            DessineZonesOscillateur(p, z, A, B, C, D);
        },
        this);
    auto* diagramme = new QGridLayout;
    QLabel* sortie = Libelle(QStringLiteral("Angle de sortie"), 219);
    sortie->setBuddy(Text5);
    diagramme->addWidget(sortie, 0, 0, Qt::AlignBottom);
    diagramme->addWidget(Text5, 1, 0, Qt::AlignTop);
    diagramme->addWidget(Picture1, 0, 1, 2, 4);
    QWidget* places[4] = {Text7, Text19, Text22, Label1};
    const char* zones[4] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        diagramme->addWidget(places[i], 2, 1 + i);
        // The zone fields stand under their letters of the diagram: refusals name them so.
        places[i]->setProperty("legende", QString::fromLatin1(zones[i]));
    }
    g1->addWidget(NoteRayonTourelle(), 5, 3, 2, 3);
    g1->addLayout(diagramme, 8, 0, 1, 6);
    gd->addWidget(Frame1, 0, 0, 3, 1);

    Frame4 = new QGroupBox(QStringLiteral("Galets"), this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto* g4 = new QGridLayout(Frame4);
    DerouleGalets = new QComboBox(this);
    DerouleGalets->setObjectName(QStringLiteral("DerouleGalets"));
    DerouleGalets->setEditable(true);
    DerouleGalets->setInsertPolicy(QComboBox::NoInsert);
    g4->addWidget(DerouleGalets, 0, 0, 1, 3);
    CreeChamps(ChampsGalets);
    PlaceLignes(g4, LignesGalets);
    gd->addWidget(Frame4, 0, 1);

    // The laws of zones A and C, each with its symmetry coefficient.
    struct CadreLoi {
        QGroupBox* F::*cadre;
        QComboBox* F::*liste;
        QLineEdit* F::*symetrie;
        const char *nom, *titre, *nomListe, *nomSymetrie;
        int legende, ligne;
    };
    const CadreLoi lois[2] = {
        {&F::Frame5, &F::DerouleLois1, &F::Text13, "Frame5", "Loi zone A", "DerouleLois1", "Text13", 217, 1},
        {&F::Frame2, &F::DerouleLois2, &F::Text23, "Frame2", "Loi zone C", "DerouleLois2", "Text23", 218, 2}};
    for (const CadreLoi& l : lois) {
        QGroupBox*& cadre = this->*l.cadre;
        cadre = new QGroupBox(QString::fromLatin1(l.titre), this);
        cadre->setObjectName(QString::fromLatin1(l.nom));
        auto* g = new QGridLayout(cadre);
        QComboBox*& liste = this->*l.liste;
        liste = new QComboBox(this);
        liste->setObjectName(QString::fromLatin1(l.nomListe));
        g->addWidget(liste, 0, 0, 1, 2);
        QLineEdit*& symetrie = this->*l.symetrie;
        symetrie = Champ(QString::fromLatin1(l.nomSymetrie), QStringLiteral("0.5"));
        g->addWidget(LieLegende(Libelle(QStringLiteral("Coefficient de symétrie"), l.legende), symetrie), 1, 0);
        g->addWidget(symetrie, 1, 1);
        gd->addWidget(cadre, l.ligne, 1);
    }
    LoiSpeciale1 = PanneauLoi(QStringLiteral("LoiSpeciale1"), Text14, Text15, Text16, Ok1, QStringLiteral("Ok1"), 14,
                              LegendesLoiSpeciale1);
    LoiSpeciale2 = PanneauLoi(QStringLiteral("LoiSpeciale2"), Text24, Text25, Text26, Ok2, QStringLiteral("Ok2"), 24,
                              LegendesLoiSpeciale2);
    gd->addWidget(LoiSpeciale1, 3, 1);
    gd->addWidget(LoiSpeciale2, 4, 1);

    QHBoxLayout* boutons = Boutons();
    gd->addLayout(boutons, 3, 0, 2, 1);
    SSTab1->addTab(donnees, QStringLiteral("Données"));

    ConstruitResultats();
    Branche();
}

void GlobiqueOscillateur::ConstruitResultats()
{
    // Tab "Résultats": the geometry, then the two capacity tables under their inertia shares.
    auto* resultats = new QWidget;
    auto* vr = new QVBoxLayout(resultats);
    Frame6 = new QGroupBox(QStringLiteral("Caractéristiques géométriques "), this);
    Frame6->setObjectName(QStringLiteral("Frame6"));
    auto* g6 = new QGridLayout(Frame6);
    PlaceLignes(g6, LignesGeometrie);
    g6->addWidget(Libelle(QStringLiteral("Epaisseur Min"), 231), 2, 1);
    g6->addWidget(Libelle(QStringLiteral("R courbure Min moins rayon galet"), 232), 2, 3, 1, 2);
    // The thickness at the rollers' root (their base on the turret), centre and head (their
    // free end, at the bottom of the groove), and the curvature beside the last two.
    const char* rangs[3][3] = {{"Pied", "Label24", nullptr}, {"Centre", "Label25", "Label29"}, {"Tête", "Label26", "Label30"}};
    for (int i = 0; i < 3; ++i) {
        g6->addWidget(Libelle(QString::fromUtf8(rangs[i][0]), 233 + i), 3 + i, 0);
        g6->addWidget(Valeur(QString::fromLatin1(rangs[i][1])), 3 + i, 1);
        g6->addWidget(Libelle(QStringLiteral("mm")), 3 + i, 2);
        if (rangs[i][2]) {
            g6->addWidget(Valeur(QString::fromLatin1(rangs[i][2])), 3 + i, 3);
            g6->addWidget(Libelle(QStringLiteral("mm")), 3 + i, 4);
        }
    }
    PlaceLignes(g6, LignesPression);
    vr->addWidget(Frame6);
    vr->addWidget(Libelle(QStringLiteral("Mr : 8000 heures à 50 tr/mn"), 238));
    // The inertia share of each column heads the columns in the same grid as the values,
    // so that each heading stands over its column whatever the language.
    auto tetes = [&](QGridLayout* g, int r, int premier) {
        const char* niveaux[5] = {"0% inertie", "25% inertie", "50% inertie", "75% inertie", "100% inertie"};
        for (int k = 0; k < 5; ++k) {
            QLabel* l = Libelle(QString::fromLatin1(niveaux[k]), premier + k);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->addWidget(l, r, 1 + k);
        }
    };
    auto* tables = new QGroupBox(this);
    auto* gr = new QGridLayout(tables);
    tetes(gr, 0, 240);
    // A capacity table: its title in bold, then two captioned rows of five results.
    struct Tableau {
        int ligne;
        const char* titre;
        int numero;
        int v1, v2;
    };
    const Tableau tableaux[2] = {{1, "Came trempée à coeur", 250, 41, 46}, {4, "Came nitrurée", 253, 133, 138}};
    for (const Tableau& t : tableaux) {
        QLabel* titre = Libelle(QString::fromUtf8(t.titre), t.numero);
        QFont gras = titre->font();
        gras.setBold(true);
        titre->setFont(gras);
        gr->addWidget(titre, t.ligne, 0, 1, 6);
        gr->addWidget(Libelle(QStringLiteral("Capacité MR B10"), t.numero + 1), t.ligne + 1, 0);
        gr->addWidget(Libelle(QStringLiteral("Couple Limite"), t.numero + 2), t.ligne + 2, 0);
        for (int k = 0; k < 5; ++k) {
            gr->addWidget(Valeur(QStringLiteral("Label%1").arg(t.v1 + k)), t.ligne + 1, 1 + k);
            gr->addWidget(Valeur(QStringLiteral("Label%1").arg(t.v2 + k)), t.ligne + 2, 1 + k);
        }
    }
    vr->addWidget(tables);
    vr->addWidget(NoteB10());
    vr->addStretch();
    SSTab1->addTab(resultats, QStringLiteral("Résultats"));

    // Tab "Détails": the capacity and the limit torque of each part, at each inertia share.
    auto* details = new QWidget;
    auto* gt = new QGridLayout(details);
    tetes(gt, 0, 245);
    PlaceLignes(gt, LignesDetails);
    const std::pair<const char*, int> rangees[6] = {{"Galet", 74}, {"Came", 79},          {"Galet", 91},
                                                    {"Arbre", 119}, {"Came trempée", 96}, {"Came nitrurée", 144}};
    const int lignes[6] = {2, 3, 5, 6, 7, 8};
    for (int i = 0; i < 6; ++i) {
        gt->addWidget(Libelle(QString::fromUtf8(rangees[i].first), 258 + i), lignes[i], 0);
        for (int k = 0; k < 5; ++k)
            gt->addWidget(Valeur(QStringLiteral("Label%1").arg(rangees[i].second + k)), lignes[i], 1 + k);
    }
    gt->addWidget(NoteCouche(), 9, 0, 1, 6);
    gt->setRowStretch(10, 1);
    SSTab1->addTab(details, QStringLiteral("Détails"));

}

ChampsGrandeurs GlobiqueOscillateur::Plages() const
{
    return {{Text1, GrandeurPhysique::Longueur},
            {Text2, GrandeurPhysique::Longueur},
            {Text3, GrandeurPhysique::InertieTourelle},
            {Text12, GrandeurPhysique::CoupleCapacite},
            {Text20, GrandeurPhysique::Longueur},
            {Text21, GrandeurPhysique::Longueur},
            {Text4, GrandeurPhysique::Pourcentage},
            {Text8, GrandeurPhysique::DimensionGalet},
            {Text9, GrandeurPhysique::DimensionGalet},
            {Text10, GrandeurPhysique::Charge},
            {Text11, GrandeurPhysique::Charge},
            {Text27, GrandeurPhysique::AngleTour},
            {Text7, GrandeurPhysique::AngleTour},
            {Text19, GrandeurPhysique::AngleTour},
            {Text22, GrandeurPhysique::AngleTour},
            // The symmetry coefficients: the range the calculation holds them to, said as they are left.
            {Text13, GrandeurPhysique::SymetrieGlobique},
            {Text23, GrandeurPhysique::SymetrieGlobique}};
}

void GlobiqueOscillateur::Branche()
{
    for (QLineEdit* c : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12, Text13,
                         Text14, Text15, Text16, Text19, Text20, Text21, Text22, Text23, Text24, Text25, Text26, Text27})
        ColoreAuFocus(c);
    // The law lists are reached by Enter: marked as a field where the keys are.
    ColoreAuFocus(DerouleLois1, DerouleLois2);
    // A value out of its range is said as its field is left, once, with that range; the
    // rollers and the exit angle, checked with rules of their own at Calculate, as soon as
    // they are no number ("12,5").
    ControleALaSortie(Plages());
    ControleNombresALaSortie(
        {{Text5, GrandeurPhysique::AngleSortieGlobique}, {Text6, GrandeurPhysique::GaletsOscillateurGlobique}});
    // The MS_Spe widths of both laws, as Ok judges them.
    ControleALaSortie({{Text14, GrandeurPhysique::CoefficientC},
                       {Text15, GrandeurPhysique::CoefficientC},
                       {Text16, GrandeurPhysique::CoefficientC},
                       {Text24, GrandeurPhysique::CoefficientC},
                       {Text25, GrandeurPhysique::CoefficientC},
                       {Text26, GrandeurPhysique::CoefficientC}});
    ChaineEntree({Text1, Text2, Text12, Text20, Text21, Text3, Text4, DerouleGalets});
    ChaineEntree({Text8, Text9, Text10, Text11, Text6, Text27, Text5, Text7, Text19, Text22, DerouleLois1});
    EntreeVers(Text13, DerouleLois2);
    EntreeVers(Text23, Calculer);
    ChaineEntree({Text14, Text15, Text16, Ok1});
    ChaineEntree({Text24, Text25, Text26, Ok2});
    BrancheCatalogue();
    SurChoix(DerouleLois1, [this] { Commande([this] { DerouleLois1_LostFocus(); }); });
    SurChoix(DerouleLois2, [this] { Commande([this] { DerouleLois2_LostFocus(); }); });
    for (QLineEdit* c : {Text7, Text19, Text22})
        SurEvenement(c, QEvent::FocusOut, [this, c] {
            // Passed through by the focus on its way back to a refused field: not left.
            if (!RefusEnCours())
                Commande([this, c] { ControleAnglesZones(c); });
        });
    regleZones.Champs({Text7, Text19, Text22});
    connect(Calculer, &QPushButton::clicked, this, [this] { Commande([this] { Calculer_Click(); }); });
    connect(Ok1, &QPushButton::clicked, this, [this] { Commande([this] { Ok1_Click(); }); });
    connect(Ok2, &QPushButton::clicked, this, [this] { Commande([this] { Ok2_Click(); }); });
    connect(ImprimeCapacites, &QPushButton::clicked, this, [this] { Commande([this] { ImprimeCapacites_Click(); }); });
}

void GlobiqueOscillateur::ControleAnglesZones(QLineEdit* quitte)
{
    // The zones as typed, for the diagram and the hint only: the state keeps the last
    // calculation's.
    // As typed, fractions kept: zone D is what they leave of the turn.
    ZonesSaisies = {Val(Text7->text()), Val(Text19->text()), Val(Text22->text()), 0};
    auto& [A, B, C, D] = ZonesSaisies;
    D = 360 - A - B - C;
    // What the typed decimals leave, without the binary remainder (120.4 + 119.6 is 240).
    if (std::fabs(D) < 1e6)
        D = ArrondiGlobique(D, 9);
    Label1->setText(std::isfinite(D) ? TexteNombre(ArrondiGlobique(D, 9)) : QString());
    Picture1->update();
    if (D >= 0) {
        Label126->hide();
        Label127->hide();
        if (B == 0 && D == 0) {
            Label127->setText(QStringLiteral("SHM , CYC"));
            Label126->show();
            Label127->show();
        } else if (B == 0 || D == 0) {
            Label127->setText(QStringLiteral("MSH , MSHC ..."));
            Label126->show();
            Label127->show();
        }
    } else if (quitte) {
        // A rule between the three zones: said once as one of them is left; the person then
        // goes to whichever they mend it in.
        regleZones.Sortie(Text7, Texte(752), Icone::Information);
        return;
    } else {
        RefuseChamp(Text7, Texte(752), Icone::Information);
    }
    regleZones.Oublie();
}

void GlobiqueOscillateur::ActiveSaisie(bool oui, bool zoneA)
{
    Calculer->setEnabled(oui);
    Frame1->setEnabled(oui);
    Frame2->setEnabled(oui);
    Frame4->setEnabled(oui);
    if (zoneA) {
        Frame5->setEnabled(oui);
        Text13->setEnabled(oui);
    } else {
        Text23->setEnabled(oui);
    }
}

void GlobiqueOscillateur::ChoixLoi(int zone)
{
    QComboBox* liste = zone == 1 ? DerouleLois1 : DerouleLois2;
    const QString nom = CleLoi(liste);
    if (nom.isEmpty())
        return;
    DefinitionLoi& loi = Etat.LoiEdition[zone];
    QWidget* panneau = zone == 1 ? LoiSpeciale1 : LoiSpeciale2;
    if (zone == 1 && nom == QStringLiteral("Fichier")) {
        loi.NomLoi = nom;
        loi.CodeMan = 13;
        Frame2->hide(); // a law point file describes the whole motion
        Focus(Calculer);
        return;
    }
    if (zone == 1)
        Frame2->show();
    if (nom == QStringLiteral("MS_Spe")) {
        loi.NomLoi = nom;
        loi.CodeMan = 0;
        ActiveSaisie(false, zone == 1);
        panneau->show();
        // The panel takes room of its own: the window grows rather than squeeze the fields.
        AgranditALaTaillePreferee(this);
        Focus(zone == 1 ? Text14 : Text24);
        return;
    }
    loi.NomLoi = nom;
    if (Recordset* r = Etat.RecordsetLoisIndexeur; r && r->RecordCount() > 0) {
        r->SetIndex(QStringLiteral("NomLoi"));
        r->MoveFirst();
        r->Seek(QStringLiteral("="), nom);
        if (!r->NoMatch()) {
            const double code = r->Champ(QStringLiteral("CodeMan")).toDouble();
            loi.CodeMan = code >= -32768 && code <= 32767 ? CInt(code) : 0;
            loi.CoefA = r->Champ(QStringLiteral("CoefA")).toDouble();
            loi.CoefB = r->Champ(QStringLiteral("CoefB")).toDouble();
            loi.CoefC = r->Champ(QStringLiteral("CoefC")).toDouble();
            loi.CoefD = r->Champ(QStringLiteral("CoefD")).toDouble();
        }
    }
    panneau->hide();
    ActiveSaisie(true, zone == 1);
    Focus(zone == 1 ? Text13 : Text23);
}

void GlobiqueOscillateur::DerouleLois1_LostFocus() { ChoixLoi(1); }
void GlobiqueOscillateur::DerouleLois2_LostFocus() { ChoixLoi(2); }

void GlobiqueOscillateur::OkLoi(int zone)
{
    DefinitionLoi& loi = Etat.LoiEdition[zone];
    QLineEdit* a = zone == 1 ? Text14 : Text24;
    QLineEdit* b = zone == 1 ? Text15 : Text25;
    QLineEdit* c = zone == 1 ? Text16 : Text26;
    // Zone widths: fractions of the motion, each from 0 to 1.
    if (!ControleChamps({{a, GrandeurPhysique::CoefficientC},
                         {b, GrandeurPhysique::CoefficientC},
                         {c, GrandeurPhysique::CoefficientC}}))
        return;
    loi.CoefA = Val(a->text());
    loi.CoefB = Val(b->text());
    loi.CoefC = Val(c->text());
    loi.CoefD = 1 - loi.CoefA - loi.CoefB - loi.CoefC;
    if (!DansPlage(loi.CoefD, PlageDe(GrandeurPhysique::CoefDGlobique))) {
        RefuseChamp(a, Texte(551), Icone::Critique);
        return;
    }
    Calculer->setEnabled(true);
    Frame1->setEnabled(true);
    Frame2->setEnabled(true);
    Frame4->setEnabled(true);
    Frame5->setEnabled(true);
    QLineEdit* symetrie = zone == 1 ? Text13 : Text23;
    symetrie->setEnabled(true);
    Focus(symetrie);
    (zone == 1 ? LoiSpeciale1 : LoiSpeciale2)->hide();
}

void GlobiqueOscillateur::Ok1_Click() { OkLoi(1); }
void GlobiqueOscillateur::Ok2_Click() { OkLoi(2); }

bool GlobiqueOscillateur::LitFichierLoi(std::vector<PointCinematique>& points)
{
    const QString chemin = DialogueOuvrir(Texte(125), Etat.CheminAppli + QStringLiteral("Profils"),
                                          Texte(279) + QStringLiteral(" (*.Lmi)"));
    points.assign(722, PointCinematique{});
    std::vector<LigneLoiGlobique> lignes;
    NomFichierLoi = chemin;
    const auto refus = chemin.isEmpty() ? std::nullopt : LitFichierLoiGlobique(chemin, lignes);
    if (chemin.isEmpty() || refus) {
        // A file chosen and refused says why (missing, short, a value out of range).
        if (refus)
            RefuseChamp(DerouleLois1, refus->Texte(), Icone::Information);
        return false;
    }
    // Rows kept as written: position from 0 to 1, velocity and acceleration with their signs.
    for (int i = 0; i <= 720; ++i)
        points[i] = {lignes[i].s, lignes[i].v, lignes[i].a};
    return true;
}

bool GlobiqueOscillateur::LitDonneesOscillateur(SaisieOscillateur& s)
{
    auto& d = s.Mecanisme;
    // Every refusal names its field by the caption the window shows and puts the focus on it.
    auto refuse = [](const QString& message, QWidget* champ) {
        RefuseChamp(champ, message, Icone::Information);
        return false;
    };
    // A refused value is named with its field's caption and its range.
    auto refusePlage = [](QLineEdit* champ, GrandeurPhysique g) {
        RefuseChamp(champ, MessagePlage(champ->text(), g));
        return false;
    };
    d.Modele = DerouleModeles->currentText();
    if (d.Modele.isEmpty())
        return refuse(Texte(809), DerouleModeles);
    // The first field left empty in tab order (the cam's limits read empty as none).
    std::vector<QWidget*> requis;
    for (QWidget* champ : ChampsRequis(Plages()))
        if (champ != Text20 && champ != Text21)
            requis.push_back(champ);
    // A roller's capacities too (rated 0, it would carry nothing), the zones A and C, and the
    // angle between rollers.
    for (QWidget* champ :
         std::initializer_list<QWidget*>{Text5, Text6, Text7, Text10, Text11, Text22, Text27, DerouleGalets, DerouleLois1,
                                         DerouleLois2})
        requis.push_back(champ);
    if (!ControleVides(requis))
        return false;
    // Absurd values first, each with its range; then the checks of the mechanism.
    if (!ControleChamps(Plages())
        || !ControleNombre(Text6, GrandeurPhysique::GaletsOscillateurGlobique)
        || !ControleChamp(Text5, GrandeurPhysique::AngleSortieGlobique))
        return false;
    // A required value empty or zero, named with its field's range.
    for (QLineEdit* champ : {Text1, Text2})
        if (Val(champ->text()) <= 0)
            return refusePlage(champ, GrandeurPhysique::Longueur);
    d.Entraxe = Val(Text1->text());
    d.RayonTourelle = Val(Text2->text());
    // The housing the fields come from, edited or not, else the one the figures make.
    d.Boitier = BoitierDeLEtude().code;
    if (TourelleTropGrande(true, d.Entraxe, d.RayonTourelle)) {
        return refuse(RefusGeometrieGlobique().Texte(), Text2);
    }
    d.CapaciteArbreEntree = Val(Text12->text());
    d.CameMaxDiam = Val(Text20->text());
    d.CameMaxLong = Val(Text21->text());
    d.InertieTourelle = Val(Text3->text());
    s.Precontrainte = Val(Text4->text());
    Galet& g = s.GaletChoisi;
    g.ReferenceGalet = DerouleGalets->currentText();
    if (g.ReferenceGalet.isEmpty())
        return refuse(Texte(541), DerouleGalets);
    struct Mesure {
        double* valeur;
        QLineEdit* champ;
        GrandeurPhysique grandeur;
    };
    const Mesure mesures[4] = {{&g.DiametreGalet, Text8, GrandeurPhysique::DimensionGalet},
                               {&g.HauteurGalet, Text9, GrandeurPhysique::DimensionGalet},
                               {&g.CapaciteB10, Text10, GrandeurPhysique::Charge},
                               {&g.CapaciteLimite, Text11, GrandeurPhysique::Charge}};
    for (const Mesure& m : mesures) {
        *m.valeur = Val(m.champ->text());
        if (*m.valeur > 0)
            continue;
        // A capacity's range takes in 0, which no roller has: the message says more than 0.
        const PlagePhysique& p = PlageDe(m.grandeur);
        return refuse(m.grandeur != GrandeurPhysique::Charge
                          ? MessagePlage(m.champ->text(), m.grandeur)
                          : Texte(713).arg(m.champ->text().trimmed(), QStringLiteral("0"), QString::number(p.max, 'g', 15))
                                + NoteVirgule(m.champ->text()).Redige(),
                      m.champ);
    }
    const double galets = Val(Text6->text());
    if (!DansPlage(galets, PlageDe(GrandeurPhysique::GaletsOscillateurGlobique)))
        return refusePlage(Text6, GrandeurPhysique::GaletsOscillateurGlobique);
    d.NbGalets = CInt(galets);
    // The angle between rollers: a number of its range (0: the rollers side by side),
    // and no more than a turn for them all.
    if (Text27->text().trimmed().isEmpty())
        return refusePlage(Text27, GrandeurPhysique::AngleTour);
    d.AngleEntreGalets = Val(Text27->text());
    if (d.NbGalets * d.AngleEntreGalets > 360 || d.AngleEntreGalets < 0)
        return refuse(Texte(716), Text27);
    d.AngleSortie = Val(Text5->text());
    if (!DansPlage(d.AngleSortie, PlageDe(GrandeurPhysique::AngleSortieGlobique)))
        return refusePlage(Text5, GrandeurPhysique::AngleSortieGlobique);
    // The zones as the fields read now, whether or not the focus has left them.
    ControleAnglesZones();
    d.AngleA = ZonesSaisies[0];
    d.AngleB = ZonesSaisies[1];
    d.AngleC = ZonesSaisies[2];
    d.AngleD = ZonesSaisies[3];
    if (!(d.AngleD >= 0))
        return false;
    // A and C must exceed 0, B must not be negative: the refusal goes to the zone at fault.
    if (d.AngleA <= 0 || d.AngleB < 0 || d.AngleC <= 0)
        return refuse(Texte(776), d.AngleA <= 0 ? Text7 : d.AngleB < 0 ? Text19 : Text22);
    DefinitionLoi& loiA = s.LoiA;
    DefinitionLoi& loiC = s.LoiC;
    if (!s.LoisDefinies || loiA.NomLoi.isEmpty())
        return refuse(Texte(538), DerouleLois1);
    loiA.CoefS = Val(Text13->text());
    if (!DansPlage(loiA.CoefS, PlageDe(GrandeurPhysique::SymetrieGlobique)))
        return refuse(Texte(717), Text13);
    if (loiA.NomLoi == QStringLiteral("Fichier"))
        return true;
    if (loiC.NomLoi.isEmpty())
        return refuse(Texte(538), DerouleLois2);
    loiC.CoefS = Val(Text23->text());
    if (!DansPlage(loiC.CoefS, PlageDe(GrandeurPhysique::SymetrieGlobique)))
        return refuse(Texte(717), Text23);
    return true;
}

void GlobiqueOscillateur::Calculer_Click()
{
    CalculEnCours enCours(this);
    porteModele = true;
    // The inputs are read into a value of their own and reach the state only with the
    // results they give: a refusal leaves the last calculation's there.
    SaisieOscillateur s = SaisieOscillateurDeEtat();
    if (CleLoi(DerouleLois1) == CleLoiFichier && !LitFichierLoi(s.Points))
        return;
    if (!LitDonneesOscillateur(s))
        return;
    EntreesOscillateur entrees = EntreesOscillateurDe(s);
    entrees.CheminFichier = NomFichierLoi;
    const ResultatOscillateur r = EtudieOscillateurGlobique(entrees, Travail);
    if (!r.accepte) {
        if (QWidget* champ = ChampDe(r.refus->Champ<EntreeGlobique>()))
            RefuseChamp(champ, r.refus->Texte(), Icone::Information);
        else
            MsgBox(r.refus->Texte(), Icone::Information);
        return;
    }
    GardeSaisieOscillateur(s);
    GardeCalcul(ChampsResultats(r.resultats), r.resultats.RayonPrimitif);
    Frame8->setEnabled(true);
    SSTab1->setCurrentIndex(1);
}

std::optional<Avis> GlobiqueOscillateur::RegleGaletTourelle(const Galet& g) const
{
    // The calculation's root gap, on the housing, the count and the angle between rollers of
    // the window when they are given.
    const double rayon = Val(Text2->text()), galets = Val(Text6->text());
    const double angle = Val(Text27->text());
    if (!(rayon > 0) || !DansPlage(galets, PlageDe(GrandeurPhysique::GaletsOscillateurGlobique))
        || !(angle >= 0 && angle * galets <= 360))
        return std::nullopt;
    const double rp = RayonTourelleAuMilieuDesGalets(true, BoitierDeLEtude().code) ? rayon : rayon + g.HauteurGalet / 2;
    return RefusGaletsSeTouchent(rp, angle, g.DiametreGalet, g.HauteurGalet, galets);
}

QWidget* GlobiqueOscillateur::ChampDe(EntreeGlobique entree) const
{
    using E = EntreeGlobique;
    switch (entree) {
    case E::Entraxe: return Text1;
    case E::RayonTourelle: return Text2;
    case E::AngleSortie: return Text5;
    case E::NbGalets: return Text6;
    case E::AngleA: return Text7;
    case E::DiametreGalet: return Text8;
    case E::HauteurGalet: return Text9;
    case E::CapaciteB10: return Text10;
    case E::CapaciteLimite: return Text11;
    case E::LoiA: return DerouleLois1;
    case E::LoiC: return DerouleLois2;
    case E::NbArrets:
    case E::AngleIndexage:
    case E::Loi:
    case E::Aucune: break;
    }
    return nullptr;
}

void GlobiqueOscillateur::ImprimeCapacites_Click() { ImprimeCalculGarde(); }

void GlobiqueOscillateur::CompleteFeuille(FeuilleGlobique& f) const
{
    f.Loi2 = DerouleLois2->currentText();
    f.oscillateurFiche = Etat.Indexeurs->DonneesOscillateurGlobique;
    f.CoefA1 = Travail.CoefA1;
    f.CoefB1 = Travail.CoefB1;
    f.CoefC1 = Travail.CoefC1;
    f.CoefD1 = Travail.CoefD1;
    f.CoefS1 = Travail.CoefS1;
    f.CoefA2 = Travail.CoefA2;
    f.CoefB2 = Travail.CoefB2;
    f.CoefC2 = Travail.CoefC2;
    f.CoefD2 = Travail.CoefD2;
    f.CoefS2 = Travail.CoefS2;
}
