/*
 * Builds and runs the globoidal indexer's capacity window, with a data tab (housing, rollers, law
 * and its special-law panel), a results tab (geometry and two capacity tables) and a details tab,
 * each laid out from the constant tables below through the shared FenetreGlobique builders. The
 * constructor builds the layout, fills the catalogue and law lists, then notes the fields as
 * untouched. Calculate checks the fields in form order, copies the stored mechanism and passes
 * every input to CalculaCapaciteIndexador. That method reads the law's coefficients and runs
 * EtudieIndexeurGlobique with the Travail coefficients; only when the study accepts does it write
 * the inputs to Etat.Indexeurs and show the results. Picking the special law opens a panel that
 * disables entry until Ok accepts its zone widths, and picking the file law asks for a law point
 * file.
 */
#include "GlobiqueIndexeur.h"

#include "platform/Placement.h"
#include "DessinsGlobiques.h"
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
#include <cmath>
#include <numbers>

// Instance loads the window if it is not loaded, Chargee returns it without loading, and Decharge
// unloads it, so there is one window at a time.
GlobiqueIndexeur* GlobiqueIndexeur::Instance() { return ChargeFenetreUnique<GlobiqueIndexeur>(); }
GlobiqueIndexeur* GlobiqueIndexeur::Chargee() { return FenetreUnique<GlobiqueIndexeur>(); }
void GlobiqueIndexeur::Decharge() { DechargeFenetreUnique<GlobiqueIndexeur>(); }

// After a roller is found, the focus goes to the law list, which comes after the roller fields in
// both the Enter chain and the tab order.
QWidget* GlobiqueIndexeur::SuivantGalet() const { return DerouleLois; }

GlobiqueIndexeur::GlobiqueIndexeur() : FenetreGlobique(QStringLiteral("GlobiqueIndexeur"))
{
    // The layout must exist before the catalogue fills its lists and before the translation writes
    // its captions.
    Construit();
    ChargeCatalogue();
    TraduitGlobiqueIndexeur(*this);
    // Names containing "MSH" are left out of this window's law list. The file entry is added only
    // when the table gave at least one law.
    const QStringList lois = NomsLois();
    for (const QString& nom : lois)
        if (!nom.contains(QStringLiteral("MSH")))
            DerouleLois->addItem(nom);
    if (!lois.isEmpty())
        AjouteLoiFichier(DerouleLois);
    // No law is shown as chosen, so Calculate refuses with the "choose a law" message until the
    // user picks one.
    DerouleLois->setCurrentIndex(-1);
    porteModele = false;
    DerouleModeles->setFocus(Qt::OtherFocusReason);
    // This comes last, so the default texts and catalogue fills count as the opening state and not
    // as typed values that Quit would ask about.
    NoteSaisie();
}


// The window as data: its fields in the order they are made, the rows of its grids.
namespace {
using F = GlobiqueIndexeur;

// The entries flagged true (Text17, Text18, Text19) are grey output fields that only the
// calculation writes. Text4 opens at 15 % preload.
const ChampGlobique<F> ChampsBoitier[] = {{&F::Text1, "Text1"},
                                          {&F::Text2, "Text2"},
                                          {&F::Text17, "Text17", nullptr, true},
                                          {&F::Text3, "Text3"},
                                          {&F::Text18, "Text18", nullptr, true},
                                          {&F::Text12, "Text12"},
                                          {&F::Text20, "Text20"},
                                          {&F::Text21, "Text21"},
                                          {&F::Text4, "Text4", "15"},
                                          {&F::Text5, "Text5"},
                                          {&F::Text6, "Text6"},
                                          {&F::Text7, "Text7"},
                                          {&F::Text19, "Text19", nullptr, true}};

const ChampGlobique<F> ChampsGalets[] = {{&F::Text8, "Text8"},
                                         {&F::Text9, "Text9"},
                                         {&F::Text10, "Text10"},
                                         {&F::Text11, "Text11"}};

// The symmetry coefficient opens at 0.5.
const ChampGlobique<F> ChampsLoi[] = {{&F::Text13, "Text13", "0.5"}};

const ChampGlobique<F> ChampsLoiSpeciale[] = {{&F::Text14, "Text14"}, {&F::Text15, "Text15"}, {&F::Text16, "Text16"}};

// Each entry gives the row, column, caption name and text, field, and unit name and text. Label11
// has no control, so it is a heading spanning 3 columns above the two inertia rows. Nombre Stops
// has no unit label.
const LigneGlobique LignesBoitier[] = {{1, 0, "Label2", "Entr'axe", "Text1", "Label5", "mm"},
                                       {2, 0, "Label3", "Rayon Tourelle", "Text2", "Label6", "mm"},
                                       {3, 0, "Label109", "Rayon Primitif ", "Text17", "Label107", "mm"},
                                       {4, 0, "Label11", "Inertie tourelle", nullptr, nullptr, nullptr, false, 3},
                                       {5, 0, "Label115", "Sans Galets", "Text3", "Label36", "kg·m²"},
                                       {6, 0, "Label12", "Totale", "Text18", "Label106", "kg·m²"},
                                       {1, 3, "Label4", "Précontrainte ", "Text4", "Label7", "%"},
                                       {2, 3, "Label1", "Nombre Stops", "Text5"},
                                       {3, 3, "Label8", "Seguidores", "Text6", "Label54", "> 4"},
                                       {4, 3, "Label9", "Ángulo de indexación", "Text7", "Label10", "Degrés"},
                                       {5, 3, "Label110", "Angle réel", "Text19", "Label111", "Degrés"},
                                       {7, 0, "Label114", "Capacité maxi d'arbre d'entrée ", "Text12", "Label113", "N·m"},
                                       {8, 0, "Label28", "Ø max came", "Text20", "Label58", "mm"},
                                       {9, 0, "Label37", "Largeur max came", "Text21", "Label59", "mm"}};

const LigneGlobique LignesGalets[] = {{1, 0, "Label13", "Ø", "Text8", "Label102", "mm"},
                                      {2, 0, "Label55", "Hauteur", "Text9", "Label32", "mm"},
                                      {3, 0, "Label56", "Capacité Mr B10", "Text10", "Label60", "N"},
                                      {4, 0, "Label57", "Capacité Limite", "Text11", "Label61", "N"}};

const LigneGlobique LignesLoi[] = {{1, 0, "Label38", "Coefficient de symétrie", "Text13"}};

const LigneGlobique LignesLoiSpeciale[] = {{1, 0, "Label40", "Coefficient a", "Text14"},
                                           {2, 0, "Label66", "Coefficient b", "Text15"},
                                           {3, 0, "Label67", "Coefficient c", "Text16"}};

// The rows flagged true create result labels (Label16, Label17, Label53, Label73) in the field's
// place. The four caption-only entries on row 2 head the gap, thickness, unit and curvature
// columns filled by the loop in ConstruitResultats.
const LigneGlobique LignesGeometrie[] = {{0, 0, "Label14", "Ø de la Came", "Label16", "Label19", "mm", true},
                                         {1, 0, "Label15", "Largeur de la Came", "Label17", "Label18", "mm", true},
                                         {0, 3, "Label71", "Type de came", "Label53", nullptr, nullptr, true},
                                         {1, 3, "Label72", "Passages", "Label73", nullptr, nullptr, true},
                                         {2, 1, "Label70", "Espes Z esta.."},
                                         {2, 2, "Label20", "Epaisseur Min"},
                                         {2, 3, "Label105", "mm"},
                                         {2, 4, "Label27", "R courbure Min moins rayon galet"}};

// These rows put the "mm" unit beside the curvature values of the centre and head rows (rows 4 and
// 5, column 5). The root row has no curvature, so it gets no unit.
const LigneGlobique LignesEpaisseurs[] = {{4, 5, "Label31", "mm"},
                                          {5, 5, "Label33", "mm"},
                                          {6, 0, "Label62", "Angle de pression maxi", "Label63", "Label64", "Degrés", true}};

// These are the two section headings of the details tab: B10 capacities from row 2, limit torques
// from row 4.
const LigneGlobique LignesDetails[] = {{1, 0, "Label103", "Capacité Mr B10"}, {4, 0, "Label90", "Couple Limite"}};
} // namespace

void GlobiqueIndexeur::Construit()
{
    setWindowTitle(QStringLiteral("Calcul de capacités de came globique"));
    setProperty("AideContexte", 2050);
    // The tab widget sits above the stale-results note in a vertical layout, so the note stays
    // visible whichever tab is open.
    auto* principal = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    principal->addWidget(SSTab1);
    notePerimes = NoteResultatsPerimes(this);
    principal->addWidget(notePerimes);

    // Tab "Données": the housing frame, the rollers, the law and its special panel.
    auto* donnees = new QWidget;
    auto* grilleDonnees = new QGridLayout(donnees);
    // The model list spans 3 columns of the housing frame, and the housing rows are then placed on
    // the same grid.
    QGridLayout* g1 = CadreModele(3);
    CreeChamps(ChampsBoitier);
    PlaceLignes(g1, LignesBoitier);
    // The mechanism is drawn with the roller count typed in Text6, but never fewer than 5 rollers.
    // For example, "3" or an empty field draws 5. Text6's textChanged signal redraws it as the
    // user types.
    ImageBoitier = new ImageGlobique(
        QStringLiteral("ImageBoitier"),
        [this](QPainter& p, const QRectF& z) { DessineMecanismeGlobique(p, z, std::max(5, static_cast<int>(Val(Text6->text())))); },
        this);
    // The picture takes rows 6 to 9, columns 3 to 5, beside the lower housing rows. The
    // turret-radius note spans all six columns under it.
    g1->addWidget(ImageBoitier, 6, 3, 4, 3);
    g1->addWidget(NoteRayonTourelle(), 10, 0, 1, 6);
    // The housing frame spans both data rows of column 0, the rollers and the law stack in column
    // 1, and the special-law panel and the button row share row 2.
    grilleDonnees->addWidget(Frame1, 0, 0, 2, 1);

    Frame4 = new QGroupBox(QStringLiteral("Galets"), this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto* g4 = new QGridLayout(Frame4);
    DerouleGalets = new QComboBox(this);
    DerouleGalets->setObjectName(QStringLiteral("DerouleGalets"));
    // The roller list is editable but inserts nothing: typed names are only looked up in the
    // catalogue, never added to the list.
    DerouleGalets->setEditable(true);
    DerouleGalets->setInsertPolicy(QComboBox::NoInsert);
    g4->addWidget(DerouleGalets, 0, 0, 1, 3);
    CreeChamps(ChampsGalets);
    PlaceLignes(g4, LignesGalets);
    grilleDonnees->addWidget(Frame4, 0, 1);

    Frame5 = new QGroupBox(QStringLiteral("Loi"), this);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    auto* g5 = new QGridLayout(Frame5);
    DerouleLois = new QComboBox(this);
    DerouleLois->setObjectName(QStringLiteral("DerouleLois"));
    g5->addWidget(DerouleLois, 0, 0, 1, 2);
    CreeChamps(ChampsLoi);
    PlaceLignes(g5, LignesLoi);
    grilleDonnees->addWidget(Frame5, 1, 1);

    // The special-law panel has a pale yellow fill and starts hidden. DerouleLois_LostFocus shows
    // it when the MS_Spe law is picked.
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
    CreeChamps(ChampsLoiSpeciale);
    PlaceLignes(gs, LignesLoiSpeciale);
    // Ok sits in row 4, under the caption (row 0) and the three coefficient rows (1 to 3). The law
    // picture spans all five rows beside them.
    Ok = new QPushButton(QStringLiteral("&Ok"), this);
    Ok->setObjectName(QStringLiteral("Ok"));
    gs->addWidget(Ok, 4, 1);
    ImageLoi = new ImageGlobique(
        QStringLiteral("ImageLoi"),
        [this](QPainter& p, const QRectF& z) {
            DessineLoiZonesSaisies(p, z, Text14->text(), Text15->text(), Text16->text());
        },
        this);
    gs->addWidget(ImageLoi, 0, 3, 5, 1);
    LoiSpeciale->hide();
    grilleDonnees->addWidget(LoiSpeciale, 2, 1);

    QHBoxLayout* boutons = Boutons();
    grilleDonnees->addLayout(boutons, 2, 0);
    SSTab1->addTab(donnees, QStringLiteral("Données"));

    // The results and details tabs are added after Données, so the results tab is index 1, which
    // Calculer_Click opens. Branche comes last because it connects controls made in both methods.
    ConstruitResultats();
    Branche();
}

void GlobiqueIndexeur::ConstruitResultats()
{
    // Tab "Résultats ": the geometry, then the two capacity tables under their inertia shares.
    auto* resultats = new QWidget;
    auto* vr = new QVBoxLayout(resultats);
    Frame6 = new QGroupBox(QStringLiteral("Caractéristiques géométriques "), this);
    Frame6->setObjectName(QStringLiteral("Frame6"));
    auto* g6 = new QGridLayout(Frame6);
    PlaceLignes(g6, LignesGeometrie);
    // The gap and the thickness at the rollers' root (their base on the turret), centre and
    // head (their free end, at the bottom of the groove), and the curvature beside the last two.
    const char* rangs[3][4] = {{"Label21", "Label69", "Label24", nullptr},
                               {"Label22", "Label52", "Label25", "Label29"},
                               {"Label23", "Label51", "Label26", "Label30"}};
    const char* nomsRangs[3] = {"Pied", "Centre", "Tête"};
    // Rows 3 to 5 hold root, centre and head. Values go to columns 1 and 2, and the third value
    // goes to column 4 because column 3 holds the "mm" header. The root row has no curvature
    // entry, so it creates nothing there.
    for (int i = 0; i < 3; ++i) {
        g6->addWidget(Etiquette(QString::fromLatin1(rangs[i][0]), QString::fromUtf8(nomsRangs[i])), 3 + i, 0);
        for (int k = 1; k < 4; ++k)
            if (rangs[i][k])
                g6->addWidget(Valeur(QString::fromLatin1(rangs[i][k])), 3 + i, k == 3 ? 4 : k);
    }
    PlaceLignes(g6, LignesEpaisseurs);
    vr->addWidget(Frame6);

    auto* entete = new QHBoxLayout;
    entete->addWidget(Etiquette(QStringLiteral("Label112"), QStringLiteral("Mr B10 ")));
    entete->addWidget(Etiquette(QStringLiteral("Label65"), QStringLiteral(": 8000 heures à 50 tr/mn")));
    entete->addStretch();
    vr->addLayout(entete);
    auto* tetes = new QHBoxLayout;
    // The 120-unit spacing leaves room to the left of the five inertia headers, where the capacity
    // tables below have their row captions.
    tetes->addSpacing(120);
    const char* niveaux[5] = {"Label88", "Label87", "Label86", "Label85", "Label84"};
    const char* pourcents[5] = {"0% ", "25% ", "50% ", "75% ", "100% "};
    for (int k = 0; k < 5; ++k)
        tetes->addWidget(Etiquette(QString::fromLatin1(niveaux[k]), QString::fromLatin1(pourcents[k]) + QStringLiteral("inertie")));
    vr->addLayout(tetes);
    // A capacity table: two captioned rows of five results, from the labels numbered on.
    struct Tableau {
        QGroupBox* F::*cadre;
        const char *nom, *titre, *t1, *c1;
        int v1;
        const char *t2, *c2;
        int v2;
    };
    // Each table numbers its labels from v1 and v2 across the five inertia shares. For example,
    // the nitrided cam's limit torques are Label164 to Label168, and its B10 capacities are
    // Label159 to Label163.
    const Tableau tableaux[2] = {
        {&F::Frame3, "Frame3", "Came nitrurée", "Label157", "Couple Limite", 164, "Label158", "Capacité Mr B10", 159},
        {&F::Frame2, "Frame2", "Came trempée", "Label34", "Couple Limite", 46, "Label35", "Capacité Mr B10", 41}};
    for (const Tableau& t : tableaux) {
        // This binds to the window's own member (Frame3 or Frame2), so the new group box is stored
        // where the rest of the window looks for it.
        QGroupBox*& cadre = this->*t.cadre;
        cadre = new QGroupBox(QString::fromUtf8(t.titre), this);
        cadre->setObjectName(QString::fromLatin1(t.nom));
        auto* g = new QGridLayout(cadre);
        g->addWidget(Etiquette(QString::fromLatin1(t.t1), QString::fromUtf8(t.c1)), 0, 0);
        g->addWidget(Etiquette(QString::fromLatin1(t.t2), QString::fromUtf8(t.c2)), 1, 0);
        for (int k = 0; k < 5; ++k) {
            g->addWidget(Valeur(QStringLiteral("Label%1").arg(t.v1 + k)), 0, 1 + k);
            g->addWidget(Valeur(QStringLiteral("Label%1").arg(t.v2 + k)), 1, 1 + k);
        }
        vr->addWidget(cadre);
    }
    vr->addWidget(NoteB10());
    vr->addStretch();
    SSTab1->addTab(resultats, QStringLiteral("Résultats "));

    // Tab "Détails ": the capacity and the limit torque of each part, at each inertia share.
    auto* details = new QWidget;
    auto* gd = new QGridLayout(details);
    const char* colonnes[5] = {"Label142", "Label143", "Label144", "Label145", "Label146"};
    for (int k = 0; k < 5; ++k)
        gd->addWidget(Etiquette(QString::fromLatin1(colonnes[k]), QString::fromLatin1(pourcents[k]).trimmed() + QStringLiteral(" inertie")),
                      0, 1 + k);
    PlaceLignes(gd, LignesDetails);
    struct Rangee {
        const char* nom;
        const char* texte;
        int premier;
        int ligne;
    };
    // Each entry creates five result labels from `premier`, one per inertia share. For example,
    // the B10 roller row 2 gets Label74 (0 %) to Label78 (100 %). Rows 2 and 3 fall under the B10
    // heading, and rows 5 to 8 under the limit torque heading.
    const Rangee rangees[6] = {{"Label104", "Galet", 74, 2},   {"Label89", "Came", 79, 3},
                               {"Label101", "Galet", 91, 5},   {"Label118", "Arbre", 119, 6},
                               {"Label39", "Came trempée", 96, 7}, {"Label108", "Came nitrurée", 126, 8}};
    for (const Rangee& r : rangees) {
        gd->addWidget(Etiquette(QString::fromLatin1(r.nom), QString::fromUtf8(r.texte)), r.ligne, 0);
        for (int k = 0; k < 5; ++k)
            gd->addWidget(Valeur(QStringLiteral("Label%1").arg(r.premier + k)), r.ligne, 1 + k);
    }
    gd->addWidget(NoteCouche(), 9, 0, 1, 6);
    gd->setRowStretch(10, 1);
    SSTab1->addTab(details, QStringLiteral("Détails "));

}

// These fields are range-checked when left and at Calculate. Text6 and Text7 are not listed
// because they have their own checks in ControleDonneesIndexeur, and Text14 to Text16 are judged
// by Ok.
ChampsGrandeurs GlobiqueIndexeur::Plages() const
{
    return {{Text1, GrandeurPhysique::Longueur},
            {Text2, GrandeurPhysique::Longueur},
            {Text3, GrandeurPhysique::InertieTourelle},
            {Text12, GrandeurPhysique::CoupleCapacite},
            {Text20, GrandeurPhysique::Longueur},
            {Text21, GrandeurPhysique::Longueur},
            {Text4, GrandeurPhysique::Pourcentage},
            {Text5, GrandeurPhysique::ArretsIndexeurGlobique},
            {Text8, GrandeurPhysique::DimensionGalet},
            {Text9, GrandeurPhysique::DimensionGalet},
            {Text10, GrandeurPhysique::Charge},
            {Text11, GrandeurPhysique::Charge},
            {Text13, GrandeurPhysique::SymetrieGlobique}};
}

void GlobiqueIndexeur::Branche()
{
    // Manners of the fields.
    for (QLineEdit* c : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12, Text13,
                         Text14, Text15, Text16, Text20, Text21})
        ColoreAuFocus(c);
    // The law list is reached by Enter after the roller: marked as a field where the keys are.
    ColoreAuFocus(DerouleLois);
    // A value out of its range is said as its field is left, once, with that range; the
    // rollers and the indexing angle, checked with rules of their own at Calculate, as soon
    // as they are no number ("90,5").
    ControleALaSortie(Plages());
    // Roller count and indexing angle are only checked on leaving for being readable numbers.
    // Their limits are applied at Calculate.
    ControleNombresALaSortie({{Text6, GrandeurPhysique::GaletsIndexeurGlobique}, {Text7, GrandeurPhysique::AngleTour}});
    // The MS_Spe widths, as Ok judges them.
    ControleALaSortie({{Text14, GrandeurPhysique::CoefficientC},
                       {Text15, GrandeurPhysique::CoefficientC},
                       {Text16, GrandeurPhysique::CoefficientC}});
    // Enter moves through the housing fields and the counts to the roller list, then through the
    // roller fields to the law list. From the symmetry field it goes to Calculate, and in the
    // special panel it ends on Ok.
    ChaineEntree({Text1, Text2, Text3, Text12, Text20, Text21, Text4, Text5, Text6, Text7, DerouleGalets});
    ChaineEntree({Text8, Text9, Text10, Text11, DerouleLois});
    EntreeVers(Text13, Calculer);
    ChaineEntree({Text14, Text15, Text16, Ok});
    BrancheCatalogue();
    // Choosing a law, not only leaving the list, runs the law handler, so the special panel or the
    // file dialog opens at once.
    SurChoix(DerouleLois, [this] { Commande([this] { DerouleLois_LostFocus(); }); });
    connect(Calculer, &QPushButton::clicked, this, [this] { Commande([this] { Calculer_Click(); }); });
    connect(Ok, &QPushButton::clicked, this, [this] { Commande([this] { Ok_Click(); }); });
    connect(ImprimeCapacites, &QPushButton::clicked, this, [this] { Commande([this] { ImprimeCapacites_Click(); }); });
    for (QLineEdit* c : {Text14, Text15, Text16})
        connect(c, &QLineEdit::textChanged, ImageLoi, qOverload<>(&QWidget::update));
    connect(Text6, &QLineEdit::textChanged, ImageBoitier, qOverload<>(&QWidget::update));
    setTabOrder(DerouleModeles, Text1);
    // The tab order follows the Enter chains and skips the grey output fields and the special-law
    // panel. Each consecutive pair is linked, which gives 20 links for 21 controls.
    QWidget* ordre[] = {Text1, Text2, Text3, Text12, Text20, Text21, Text4, Text5, Text6, Text7, DerouleGalets, Text8,
                        Text9, Text10, Text11, DerouleLois, Text13, Calculer, Quitter, GardeModele, GardeGalets};
    for (size_t i = 0; i + 1 < std::size(ordre); ++i)
        setTabOrder(ordre[i], ordre[i + 1]);
}

// While the special-law panel is open, Calculate, the housing frame, the roller frame and the
// symmetry field are disabled. The law frame stays active, so the user can still pick another law,
// which re-enables them.
void GlobiqueIndexeur::ActiveSaisie(bool oui)
{
    Calculer->setEnabled(oui);
    Frame1->setEnabled(oui);
    Frame4->setEnabled(oui);
    Text13->setEnabled(oui);
}

// Returns false at the first refused field, after the refusal has named it and focused it. The
// checks run in this order: empty fields, range and number checks, then the mechanism's own rules.
bool GlobiqueIndexeur::ControleDonneesIndexeur()
{
    // Every refusal names its field by the caption the window shows and puts the focus on it.
    const auto refuse = [](QWidget* champ, const QString& message) {
        RefuseChamp(champ, message, Icone::Information);
        return false;
    };
    const auto refusePlage = [](QLineEdit* champ, GrandeurPhysique g) {
        RefuseChamp(champ, MessagePlage(champ->text(), g));
        return false;
    };
    // The first field left empty in tab order (the cam's limits read empty as none).
    std::vector<QWidget*> requis;
    // Max cam diameter and width (Text20, Text21) may stay empty, since empty means no limit. The
    // roller count, angle, capacities and both lists are added to the required fields.
    for (QWidget* champ : ChampsRequis(Plages()))
        if (champ != Text20 && champ != Text21)
            requis.push_back(champ);
    // A roller's capacities too: rated 0, it would carry nothing.
    for (QWidget* champ : std::initializer_list<QWidget*>{Text6, Text7, Text10, Text11, DerouleGalets, DerouleLois})
        requis.push_back(champ);
    if (!ControleVides(requis))
        return false;
    // Absurd values first, each with its range; then the checks of the mechanism.
    if (!ControleChamps(Plages())
        || !ControleNombre(Text6, GrandeurPhysique::GaletsIndexeurGlobique) || !ControleNombre(Text7, GrandeurPhysique::AngleTour))
        return false;
    // A required value empty or zero, named with its field's range, in the order of the form:
    // an empty form is asked for its centre distance, not told its turret is too large.
    for (QLineEdit* champ : {Text1, Text2})
        if (Val(champ->text()) <= 0)
            return refusePlage(champ, GrandeurPhysique::Longueur);
    const double entraxe = Val(Text1->text()), rayon = Val(Text2->text());
    // The radius is the field at fault: both typed values stay, the radius is retyped.
    if (TourelleTropGrande(false, entraxe, rayon))
        return refuse(Text2, RefusGeometrieGlobique().Texte());
    // A stop count of 0 is refused even where the range would accept it.
    if (!DansPlage(Val(Text5->text()), PlageDe(GrandeurPhysique::ArretsIndexeurGlobique)) || Val(Text5->text()) == 0)
        return refusePlage(Text5, GrandeurPhysique::ArretsIndexeurGlobique);
    if (!DansPlage(Val(Text6->text()), PlageDe(GrandeurPhysique::GaletsIndexeurGlobique)))
        return refusePlage(Text6, GrandeurPhysique::GaletsIndexeurGlobique);
    // Written as !(v > 0) so that a NaN value is refused as well as zero or a negative value. The
    // 360 upper bound is enforced in Calculer_Click.
    if (!(Val(Text7->text()) > 0))
        return refuse(Text7, Texte(713).arg(Text7->text().trimmed(), QStringLiteral("0"), QStringLiteral("360"))
                                 + NoteVirgule(Text7->text()).Redige());
    for (QLineEdit* champ : {Text8, Text9})
        if (Val(champ->text()) <= 0)
            return refusePlage(champ, GrandeurPhysique::DimensionGalet);
    // A roller rated 0 (an empty capacity) would give every capacity as 0 N·m.
    if (const auto refus = RefusCapacitesGalet(Val(Text10->text()), Val(Text11->text()))) {
        // The refusal names which capacity is at fault, and the message quotes 0 and the Charge
        // range's maximum as bounds.
        QLineEdit* c = refus->Champ<EntreeGlobique>() == EntreeGlobique::CapaciteB10 ? Text10 : Text11;
        const PlagePhysique& p = PlageDe(GrandeurPhysique::Charge);
        return refuse(c, Texte(713).arg(c->text().trimmed(), QStringLiteral("0"), QString::number(p.max, 'g', 15))
                             + NoteVirgule(c->text()).Redige());
    }
    if (DerouleLois->currentText().isEmpty()) {
        RefuseChamp(DerouleLois, Texte(538), Icone::Information);
        return false;
    }
    return true;
}

void GlobiqueIndexeur::Calculer_Click()
{
    // The guard is created first, so whichever return ends this method, results of other inputs
    // are greyed once it is over.
    CalculEnCours enCours(this);
    const bool lues = ControleDonneesIndexeur();
    // This is set before the early return, so it holds whether or not the inputs pass.
    porteModele = true;
    if (!lues)
        return;
    // The inputs go to the state only with the results they give: a refusal leaves the
    // last calculation's there.
    MecanismeIndexeurGlobique d = Etat.Indexeurs->DonneesIndexeurGlobique;
    d.NbGalets = CInt(Val(Text6->text()));
    d.NbArrets = static_cast<int>(ArrondiGlobique(Val(Text5->text()), 0));
    const double angle = Val(Text7->text());
    // The angle as typed, fractions kept: 360.4 is beyond the range as 361 is.
    d.AngleIndexage = angle;
    // Written so that a NaN is refused too. An angle above 360 (for example 360.4) or below 0 is
    // refused with message 623.
    if (!(angle <= 360) || angle < 0) {
        RefuseChamp(Text7, Texte(623), Icone::Information);
        return;
    }
    d.Entraxe = Val(Text1->text());
    d.CameMaxDiam = Val(Text20->text());
    d.CameMaxLong = Val(Text21->text());
    d.RayonTourelle = Val(Text2->text());
    d.InertieTourelle = Val(Text3->text());
    d.CapaciteArbreEntree = Val(Text12->text());
    // A symmetry coefficient out of range is refused here with message 717. On success, the
    // catalogue save buttons become usable and the results tab opens.
    if (DansPlage(Val(Text13->text()), PlageDe(GrandeurPhysique::SymetrieGlobique))) {
        if (CalculaCapaciteIndexador(d)) {
            Frame8->setEnabled(true);
            SSTab1->setCurrentIndex(1);
        }
    } else {
        RefuseChamp(Text13, Texte(717), Icone::Information);
    }
}

// Returns no rule when the centre distance or turret radius is not positive, or the roller count
// is out of range. Otherwise it checks the root gap with the roller's own diameter and height
// against the window's counts.
std::optional<Avis> GlobiqueIndexeur::RegleGaletTourelle(const Galet& g) const
{
    // The calculation's root gap, on the housing and the counts of the window when they are
    // given, as the drum's "Save the rollers" does.
    EntreesIndexeur e;
    e.Entraxe = Val(Text1->text());
    e.RayonTourelle = Val(Text2->text());
    e.NbArrets = Val(Text5->text());
    e.NbGalets = Val(Text6->text());
    e.AngleIndexage = Val(Text7->text());
    e.DiametreGalet = g.DiametreGalet;
    e.HauteurGalet = g.HauteurGalet;
    if (!(e.Entraxe > 0 && e.RayonTourelle > 0)
        || !DansPlage(e.NbGalets, PlageDe(GrandeurPhysique::GaletsIndexeurGlobique)))
        return std::nullopt;
    const BoitierEtude b = BoitierDeLEtude();
    e.Boitier = b.code;
    e.ReglesPropresBoitier = b.reglesPropres;
    return RefusEcartPiedGlobique(e);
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
    // The housing the fields come from, edited or not, else the one the figures make.
    const BoitierEtude b = BoitierDeLEtude();
    e.Boitier = b.code;
    e.ReglesPropresBoitier = b.reglesPropres;
    d.Boitier = e.Boitier;

    // The limits the window holds, picked with the model or typed: 0 or empty, none.
    for (const auto& [champ, limite] : {std::pair{Text20, &e.CameMaxDiam}, std::pair{Text21, &e.CameMaxLong}})
        if (const double v = Val(champ->text()); v > 0)
            *limite = v;
    // Three law sources are possible. The file law reads NomFichierLoi and reports a failure on
    // the law list. A table law takes its three coefficients from the law table by name; if the
    // table is empty or has no match, CoefsTable stays unset. MS_Spe uses the coefficients from
    // the fields and from Travail.
    if (e.NomLoi == QStringLiteral("Fichier")) {
        e.CheminFichier = NomFichierLoi;
        if (const auto refus = LitFichierLoiGlobique(NomFichierLoi, e.Fichier)) {
            RefuseChamp(DerouleLois, refus->Texte(), Icone::Information);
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

    // The study receives Travail, which holds the zone coefficients Ok last accepted.
    const ResultatIndexeur r = EtudieIndexeurGlobique(e, Travail);
    if (!r.accepte) {
        // A refusal names the input at fault, and ChampDe turns it into the field to focus.
        RefuseChamp(ChampDe(r.refus->Champ<EntreeGlobique>()), r.refus->Texte(), Icone::Information);
        return false;
    }
    // A law file can fix the indexing angle. It then replaces the typed angle in the stored
    // mechanism and is shown in Text7 with one decimal.
    if (r.AngleFichier)
        d.AngleIndexage = *r.AngleFichier;
    Etat.Indexeurs->DonneesIndexeurGlobique = d;
    Etat.Indexeurs->Precontrainte = e.Precontrainte;
    Etat.Indexeurs->GaletChoisi.DiametreGalet = e.DiametreGalet;
    Etat.Indexeurs->GaletChoisi.HauteurGalet = e.HauteurGalet;
    Etat.Indexeurs->GaletChoisi.CapaciteB10 = e.CapaciteB10;
    Etat.Indexeurs->GaletChoisi.CapaciteLimite = e.CapaciteLimite;
    if (r.AngleFichier)
        Text7->setText(TexteResultat(*r.AngleFichier, 1));
    // This shows and keeps the results with the inputs just read, together with the pitch radius
    // they give.
    GardeCalcul(ChampsResultats(r.resultats), r.resultats.RayonPrimitif);
    return true;
}

// Inputs with no field of their own, and any unknown value, fall back to the law list. The zone-A
// angle uses the indexing angle field.
QWidget* GlobiqueIndexeur::ChampDe(EntreeGlobique entree) const
{
    using E = EntreeGlobique;
    switch (entree) {
    case E::Entraxe: return Text1;
    case E::RayonTourelle: return Text2;
    case E::NbArrets: return Text5;
    case E::NbGalets: return Text6;
    case E::AngleIndexage:
    case E::AngleA: return Text7;
    case E::DiametreGalet: return Text8;
    case E::HauteurGalet: return Text9;
    case E::CapaciteB10: return Text10;
    case E::CapaciteLimite: return Text11;
    case E::Loi: return Text13;
    case E::AngleSortie:
    case E::LoiA:
    case E::LoiC:
    case E::Aucune: break;
    }
    return DerouleLois;
}

void GlobiqueIndexeur::DerouleLois_LostFocus()
{
    const QString loi = CleLoi(DerouleLois);
    // MS_Spe opens the panel and locks entry until Ok accepts the coefficients, with the focus on
    // the first coefficient.
    if (loi == QStringLiteral("MS_Spe")) {
        LoiSpeciale->show();
        // The panel takes room of its own: the window grows rather than squeeze the fields.
        AgranditALaTaillePreferee(this);
        ActiveSaisie(false);
        Focus(Text14);
    } else if (loi == QStringLiteral("Fichier")) {
        // The focus returns to the law list when no file name came back from the dialog. Otherwise
        // it goes to the symmetry field.
        NomFichierLoi.clear();
        NomFichierLoi = DialogueOuvrir(Texte(125), Etat.CheminAppli + QStringLiteral("Profils"),
                                       Texte(279) + QStringLiteral(" (*.Lmi)"));
        // Another file is another input: the results of the last one are no longer current.
        MarqueResultats();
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
    // The fourth zone is what the other three leave of the whole. For example, 0.3, 0.2 and 0.3
    // give D = 0.2, while 0.5, 0.4 and 0.3 give −0.2, which is judged against CoefDGlobique's
    // range.
    Travail.CoefLoiD = 1 - Travail.CoefLoiA - Travail.CoefLoiB - Travail.CoefLoiC;
    if (!DansPlage(Travail.CoefLoiD, PlageDe(GrandeurPhysique::CoefDGlobique))) {
        // Travail already holds the refused set, but the panel stays open and Calculate stays
        // disabled until a set passes.
        RefuseChamp(Text14, Texte(551), Icone::Critique);
        return;
    }
    ActiveSaisie(true);
    Focus(Text13);
    LoiSpeciale->hide();
}

void GlobiqueIndexeur::ImprimeCapacites_Click() { ImprimeCalculGarde(); }

// Adds the indexer's part of the printout: the symmetry and actual-angle texts, the mechanism as
// Etat last accepted it, and the four zone coefficients from Travail.
void GlobiqueIndexeur::CompleteFeuille(FeuilleGlobique& f) const
{
    f.Text13 = Text13->text();
    f.Text19 = Text19->text();
    f.indexeur = Etat.Indexeurs->DonneesIndexeurGlobique;
    f.CoefLoiA = Travail.CoefLoiA;
    f.CoefLoiB = Travail.CoefLoiB;
    f.CoefLoiC = Travail.CoefLoiC;
    f.CoefLoiD = Travail.CoefLoiD;
}
