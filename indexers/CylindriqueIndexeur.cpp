#include "CylindriqueIndexeur.h"
#include "platform/Placement.h"
#include "platform/Sablier.h"

#include "DessinDeveloppee.h"
#include "GrilleIndexeur.h"
#include "camdesign/calc/FichierLoi.h"
#include "Galets.h"
#include "ImpressionIndexeur.h"
#include "Modeles.h"
#include "indexers/calc/DonneesIndexeurs.h"
#include "localisation/Traducteur.h"
#include "platform/Base.h"
#include "platform/Champs.h"
#include "platform/Dialogues.h"
#include "platform/Grille.h"
#include "platform/Imprimante.h"
#include "platform/Nombres.h"
#include "state/ControlesChamps.h"
#include "state/Etat.h"
#include "state/FenetresEtude.h"
#include "state/ListesLois.h"
#include "state/Services.h"
#include "platform/Etiquettes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// The small fixed picture of the cam's sense of rotation: an arrow to the left.
class FlecheRotation : public QWidget {
public:
    explicit FlecheRotation(QWidget* parent) : QWidget(parent) { setFixedSize(90, 24); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 2));
        const double y = height() / 2.0;
        p.drawLine(QPointF(8, y), QPointF(width() - 6, y));
        p.setBrush(Qt::black);
        const QPointF pointe[] = {{2, y}, {16, y - 7}, {16, y + 7}};
        p.drawPolygon(pointe, 3);
    }
};

// The grid's columns as laid out (43 and 100 pixels), widened where a heading or a cell
// would be cut.
void AjusteColonnes(Grille& g)
{
    const ModeleGrille& m = *g.Modele();
    const QFontMetrics fm(g.font());
    const int marge = 16;
    for (int c = 0; c < m.Colonnes(); ++c) {
        int pixels = (c == 0 ? 650 : 1500) / 15;
        for (int r = 0; r < m.Lignes(); ++r)
            pixels = std::max(pixels, fm.horizontalAdvance(m.Cellule(r, c)) + marge);
        g.setColWidth(c, pixels * 15);
    }
}


QLabel* Etiquette(QWidget* parent, const char* nom, const QString& texte = QString())
{
    auto* l = new QLabel(texte, parent);
    l->setObjectName(QString::fromLatin1(nom));
    return l;
}

QLineEdit* Champ(QWidget* parent, const char* nom)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(nom));
    e->setMaximumWidth(110);
    // Never narrower than a value such as 0.0125 or 21000 with the frame's margins.
    e->setMinimumWidth(std::min(110, e->fontMetrics().horizontalAdvance(QStringLiteral("0000.0000")) + 12));
    return e;
}

QComboBox* Liste(QWidget* parent, const char* nom, bool saisie)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(nom));
    c->setEditable(saisie);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMinimumWidth(130);
    return c;
}

QPushButton* Bouton(QWidget* parent, const char* nom, const QString& texte = QString())
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(QString::fromLatin1(nom));
    return b;
}

// Runs a handler as one command: a run-time error ends only that command.
template <typename F>
auto EnCommande(F f)
{
    return [f] { ExecuteCommande(f); };
}

// The window described as data. A cell of a form row: a widget made by the row when it
// has a name (kept in its member, if any), or a widget made before, named by its member.
using CI = CylindriqueIndexeur;
struct CelluleForme {
    QLabel* CI::*etiquette = nullptr;
    QLineEdit* CI::*champ = nullptr;
    const char* nom = nullptr;
    const char* texte = nullptr;
};
// A row of a form grid: caption, value and unit from a column on; a caption alone spans
// `etendue` columns.
struct RangeeForme {
    int ligne, colonne;
    CelluleForme legende, valeur = {}, unite = {};
    int etendue = 1;
};
CelluleForme Legende(QLabel* CI::*membre, const char* nom, const char* texte = nullptr)
{
    return {membre, nullptr, nom, texte};
}
CelluleForme Fixe(const char* nom, const char* texte) { return {nullptr, nullptr, nom, texte}; }
CelluleForme Valeur(QLineEdit* CI::*champ) { return {nullptr, champ}; }
CelluleForme Valeur(QLabel* CI::*etiquette) { return {etiquette}; }
const char* const Mm = "mm";

// The fields of each part, made before its rows, in their order.
struct ChampForme {
    QLineEdit* CI::*membre;
    const char* nom;
};
const ChampForme ChampsCaisse[] = {{&CI::Text1, "Text1"},   {&CI::Text2, "Text2"},   {&CI::Text3, "Text3"},
                                   {&CI::Text12, "Text12"}, {&CI::Text20, "Text20"}, {&CI::Text21, "Text21"}};
const ChampForme ChampsTourelle[] = {{&CI::Text5, "Text5"}, {&CI::Text6, "Text6"}, {&CI::Text7, "Text7"}};
const ChampForme ChampsGalet[] = {
    {&CI::Text8, "Text8"}, {&CI::Text9, "Text9"}, {&CI::Text10, "Text10"}, {&CI::Text11, "Text11"}};
const ChampForme ChampsSpeciale[] = {{&CI::Text14, "Text14"}, {&CI::Text15, "Text15"}, {&CI::Text16, "Text16"}};

// The housing (model list on row 0): centre distance, turret radius; then the turret
// inertia heading with the inertia typed without rollers and the total, input capacity,
// cam Ø and width.
const RangeeForme RangeesCaisse[] = {
    {1, 0, Legende(&CI::Label2, "Label2"), Valeur(&CI::Text1), Fixe("Label5", Mm)},
    {2, 0, Legende(&CI::Label25, "Label25"), Valeur(&CI::Text2), Fixe("Label7", Mm)},
};
const RangeeForme RangeesInertieCaisse[] = {
    {3, 0, Legende(&CI::Label11, "Label11"), {}, {}, 3},
    {4, 0, Legende(&CI::Label115, "Label115"), Valeur(&CI::Text3), Fixe("Label36", "kg·m²")},
    {5, 0, Legende(&CI::Label12, "Label12"), Valeur(&CI::Text18), Fixe("Label106", "kg·m²")},
    {6, 0, Legende(&CI::Label114, "Label114"), Valeur(&CI::Text12), Fixe("Label113", "N·m")},
    {7, 0, Legende(&CI::Label28, "Label28"), Valeur(&CI::Text20), Fixe("Label23", Mm)},
    {8, 0, Legende(&CI::Label37, "Label37"), Valeur(&CI::Text21), Fixe("Label24", Mm)},
};
// The turret: stops, rollers (more than 4), the law's duration.
const RangeeForme RangeesTourelle[] = {
    {0, 0, Legende(&CI::Label1, "Label1"), Valeur(&CI::Text5)},
    {1, 0, Legende(&CI::Label8, "Label8"), Valeur(&CI::Text6), Fixe("Label54", "> 4")},
    {2, 0, Legende(&CI::Label9, "Label9"), Valeur(&CI::Text7), Legende(&CI::Label10, "Label10")},
};
// The roller (catalogue list on row 0): Ø, height, the two capacities.
const RangeeForme RangeesGalet[] = {
    {1, 0, Fixe("Label13", "Ø"), Valeur(&CI::Text8), Fixe("Label58", Mm)},
    {2, 0, Legende(&CI::Label55, "Label55"), Valeur(&CI::Text9), Fixe("Label59", Mm)},
    {3, 0, Legende(&CI::Label56, "Label56"), Valeur(&CI::Text10), Fixe("Label60", "N")},
    {4, 0, Legende(&CI::Label57, "Label57"), Valeur(&CI::Text11), Fixe("Label61", "N")},
};
// The law's coefficient (law list on row 0, the cam's hand on row 2).
const RangeeForme RangeesLoi[] = {{1, 0, Legende(&CI::Label38, "Label38"), Valeur(&CI::Text13)}};
// The special law's coefficients, under their heading.
const RangeeForme RangeesSpeciale[] = {
    {0, 0, Legende(&CI::Label68, "Label68"), {}, {}, 2},
    {1, 0, Legende(&CI::Label40, "Label40"), Valeur(&CI::Text14)},
    {2, 0, Legende(&CI::Label66, "Label66"), Valeur(&CI::Text15)},
    {3, 0, Legende(&CI::Label67, "Label67"), Valeur(&CI::Text16)},
};
// The results: band width and dwell thickness, rollers used and inputs per stop; the
// positions heading across.
const RangeeForme RangeesResultats[] = {
    {0, 0, Legende(&CI::Label14, "Label14"), Valeur(&CI::Label15), Fixe("Label32", Mm)},
    {1, 0, Legende(&CI::Label22, "Label22"), Valeur(&CI::Label21), Fixe("Label102", Mm)},
    {0, 3, Legende(&CI::Label17, "Label17"), Valeur(&CI::Label16)},
    {1, 3, Legende(&CI::Label19, "Label19"), Valeur(&CI::Label20)},
    {3, 0, Legende(&CI::Label18, "Label18", "Position centre des galets sur developpée came (x , y)"), {}, {}, 5},
};

// The result values, made before their rows.
const std::pair<QLabel* CI::*, const char*> ValeursResultats[] = {
    {&CI::Label15, "Label15"}, {&CI::Label16, "Label16"}, {&CI::Label20, "Label20"}, {&CI::Label21, "Label21"},
    {&CI::Label117, "Label117"}};

template <size_t N>
void CreeChamps(CI& f, QWidget* parent, const ChampForme (&champs)[N])
{
    for (const ChampForme& c : champs)
        f.*c.membre = Champ(parent, c.nom);
}

QWidget* CelluleFaite(CI& f, QWidget* parent, const CelluleForme& c)
{
    if (c.nom && c.champ)
        return f.*c.champ = Champ(parent, c.nom);
    if (c.nom) {
        QLabel* l = Etiquette(parent, c.nom, c.texte ? QString::fromUtf8(c.texte) : QString());
        if (c.etiquette)
            f.*c.etiquette = l;
        return l;
    }
    if (c.champ)
        return f.*c.champ;
    return c.etiquette ? f.*c.etiquette : nullptr;
}

template <size_t N>
void PoseRangees(CI& f, QWidget* parent, QGridLayout* g, const RangeeForme (&rangees)[N])
{
    for (const RangeeForme& r : rangees) {
        QWidget* legende = CelluleFaite(f, parent, r.legende);
        g->addWidget(legende, r.ligne, r.colonne, 1, r.etendue);
        if (QWidget* v = CelluleFaite(f, parent, r.valeur)) {
            g->addWidget(v, r.ligne, r.colonne + 1);
            // A field's refusals name the caption of its row.
            if (qobject_cast<QLineEdit*>(v))
                LieLegende(static_cast<QLabel*>(legende), v);
        }
        if (QWidget* u = CelluleFaite(f, parent, r.unite))
            g->addWidget(u, r.ligne, r.colonne + 2);
    }
}

} // namespace

CylindriqueIndexeur* CylindriqueIndexeur::Instance() { return ChargeFenetreUnique<CylindriqueIndexeur>(); }

CylindriqueIndexeur* CylindriqueIndexeur::Chargee() { return FenetreUnique<CylindriqueIndexeur>(); }

void CylindriqueIndexeur::Decharge()
{
    if (CylindriqueIndexeur* f = FenetreUnique<CylindriqueIndexeur>()) {
        FenetreUnique<CylindriqueIndexeur>() = nullptr;
        FermeFenetreEtude(f);
    }
}

CylindriqueIndexeur::CylindriqueIndexeur()
{
    setObjectName(QStringLiteral("CylindriqueIndexeur"));
    Construit();
    SuitCalcul();
    Charge();
    saisie.Note(this);
    SuitSaisie(this, [this] { return SaisieNonCalculee(); });
    // Computed and not in its file, by the inputs kept with the results against those the
    // last description written holds; once let go, the window holds nothing.
    // File > Print and File > Save in front of it act on its results, refused while stale; the
    // save panel then writes its description.
    SuitTravail(this, {[this] { return Ouverte() && calcul.Present(); },
                       [this] { return Ouverte() && calcul.Present() && entreesEnregistrees != calcul.EntreesGardees(); },
                       [](const OptionsImpression&) { AppelleService(Services.ImprimeCylindriqueIndexeur); },
                       [this] {
                           if (CalculCourant())
                               AppelleService(Services.AfficheSeleSauv);
                       },
                       [] { AppelleService(Services.SauvegardeCylindriqueIndexeur); }});
}

bool CylindriqueIndexeur::Ouverte() const { return FenetreUnique<CylindriqueIndexeur>() == this; }

CylindriqueIndexeur::~CylindriqueIndexeur()
{
    if (FenetreUnique<CylindriqueIndexeur>() == this)
        FenetreUnique<CylindriqueIndexeur>() = nullptr;
}

void CylindriqueIndexeur::closeEvent(QCloseEvent* e)
{
    // Still the window's own instance: the user's close box, not Decharge (whose caller asked).
    if (FenetreUnique<CylindriqueIndexeur>() == this) {
        bool admise = false;
        ExecuteCommande([this, &admise] { admise = AccepteAbandon(SaisieNonCalculee()); });
        if (!admise) {
            e->ignore();
            return;
        }
    }
    // Whatever closes the window, Save and Print no longer reach it (it is no longer Ouverte).
    if (FenetreUnique<CylindriqueIndexeur>() == this)
        FenetreUnique<CylindriqueIndexeur>() = nullptr;
    setAttribute(Qt::WA_DeleteOnClose);
    QWidget::closeEvent(e);
}

void CylindriqueIndexeur::Construit()
{
    auto* principal = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    principal->addWidget(SSTab1);
    notePerimes = NoteResultatsPerimes(this);
    principal->addWidget(notePerimes);

    // Data tab.
    auto* donnees = new QWidget;
    auto* gd = new QGridLayout(donnees);

    Frame1 = new QGroupBox(donnees);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* g1 = new QGridLayout(Frame1);
    DerouleModeles = Liste(Frame1, "DerouleModeles", true);
    CreeChamps(*this, Frame1, ChampsCaisse);
    g1->addWidget(DerouleModeles, 0, 0, 1, 3);
    PoseRangees(*this, Frame1, g1, RangeesCaisse);
    // The total inertia is computed, never typed.
    Text18 = Champ(Frame1, "Text18");
    Text18->setEnabled(false);
    {
        QPalette p = Text18->palette();
        p.setColor(QPalette::Base, QPalette().color(QPalette::Button));
        Text18->setPalette(p);
    }
    PoseRangees(*this, Frame1, g1, RangeesInertieCaisse);
    g1->setRowStretch(9, 1); // the rows keep their height, the room left goes below them
    gd->addWidget(Frame1, 0, 0, 3, 1);

    auto* turret = new QWidget(donnees);
    auto* gt = new QGridLayout(turret);
    CreeChamps(*this, turret, ChampsTourelle);
    PoseRangees(*this, turret, gt, RangeesTourelle);
    gd->addWidget(turret, 0, 1);

    Frame4 = new QGroupBox(donnees);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto* g4 = new QGridLayout(Frame4);
    DerouleGalets = Liste(Frame4, "DerouleGalets", true);
    CreeChamps(*this, Frame4, ChampsGalet);
    g4->addWidget(DerouleGalets, 0, 0, 1, 3);
    PoseRangees(*this, Frame4, g4, RangeesGalet);
    gd->addWidget(Frame4, 1, 1);

    Frame5 = new QGroupBox(donnees);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    auto* g5 = new QGridLayout(Frame5);
    DerouleLois = Liste(Frame5, "DerouleLois", false);
    Text13 = Champ(Frame5, "Text13");
    CameDroite = new QRadioButton(Frame5);
    CameDroite->setObjectName(QStringLiteral("CameDroite"));
    CameGauche = new QRadioButton(Frame5);
    CameGauche->setObjectName(QStringLiteral("CameGauche"));
    g5->addWidget(DerouleLois, 0, 0, 1, 2);
    PoseRangees(*this, Frame5, g5, RangeesLoi);
    g5->addWidget(CameDroite, 2, 0);
    g5->addWidget(CameGauche, 2, 1);
    gd->addWidget(Frame5, 2, 1);

    LoiSpeciale = new QGroupBox(donnees);
    LoiSpeciale->setObjectName(QStringLiteral("LoiSpeciale"));
    auto* gs = new QGridLayout(LoiSpeciale);
    CreeChamps(*this, LoiSpeciale, ChampsSpeciale);
    Ok = Bouton(LoiSpeciale, "Ok", QStringLiteral("&Ok"));
    PoseRangees(*this, LoiSpeciale, gs, RangeesSpeciale);
    gs->addWidget(Ok, 4, 1);
    LoiSpeciale->hide();
    gd->addWidget(LoiSpeciale, 0, 2, 3, 1);

    Frame8 = new QGroupBox(donnees);
    Frame8->setObjectName(QStringLiteral("Frame8"));
    auto* g8 = new QHBoxLayout(Frame8);
    GardeModele = Bouton(Frame8, "GardeModele");
    GardeGalets = Bouton(Frame8, "GardeGalets");
    g8->addWidget(GardeModele);
    g8->addWidget(GardeGalets);
    Frame8->setEnabled(false);
    gd->addWidget(Frame8, 3, 0);

    auto* boutons = new QHBoxLayout;
    Calculer = Bouton(donnees, "Calculer");
    Quitter = Bouton(donnees, "Quitter");
    ImpressionCame = Bouton(donnees, "ImpressionCame", QStringLiteral("&Imprimer"));
    Sauvegarde = Bouton(donnees, "Sauvegarde", QStringLiteral("&Sauver"));
    for (QPushButton* b : {Calculer, Quitter, ImpressionCame, Sauvegarde})
        boutons->addWidget(b);
    // Laid out below the window's client area: the main window's Print and Save reach them.
    ImpressionCame->hide();
    Sauvegarde->hide();
    gd->addLayout(boutons, 3, 1, 1, 2);
    SSTab1->addTab(donnees, QString());

    // Results tab.
    auto* resultats = new QWidget;
    auto* gr = new QGridLayout(resultats);
    for (const auto& [membre, nom] : ValeursResultats)
        this->*membre = Etiquette(resultats, nom);
    PoseRangees(*this, resultats, gr, RangeesResultats);
    // The pressure angles: a long caption, wrapped in its column, and their value across the rest.
    Label116 = Etiquette(resultats, "Label116");
    EtiquetteSurPlusieursLignes(Label116);
    gr->addWidget(Label116, 2, 0);
    gr->addWidget(Label117, 2, 1, 1, 4);
    Grille1 = new Grille(resultats);
    Grille1->setObjectName(QStringLiteral("Grille"));
    Grille1->setRows(2);
    Grille1->setCols(2);
    Grille1->setFixedRows(1);
    Grille1->setFixedCols(1);
    gr->addWidget(Grille1, 4, 0, 1, 5);
    SSTab1->addTab(resultats, QString());

    // Developed cam tab.
    auto* developpee = new QWidget;
    auto* gg = new QVBoxLayout(developpee);
    Graphe = new ImageDeveloppee(developpee);
    Graphe->setObjectName(QStringLiteral("Graphe"));
    gg->addWidget(Graphe, 1);
    auto* sens = new QHBoxLayout;
    sens->addWidget(Label3 = Etiquette(developpee, "Label3"));
    auto* fleche = new FlecheRotation(developpee);
    fleche->setObjectName(QStringLiteral("Image4"));
    sens->addWidget(fleche);
    sens->addStretch();
    gg->addLayout(sens);
    SSTab1->addTab(developpee, QString());

    Branche();
}

void CylindriqueIndexeur::Branche()
{
    SurChoix(DerouleGalets, EnCommande([this] { DerouleGalets_LostFocus(); }));
    // A model picked in the list runs its lookup at once (the click opens it), as Enter does.
    SurChoix(DerouleModeles, EnCommande([this] {
        DerouleModeles_Click();
        DerouleModeles_LostFocus();
    }));
    // A model stepped to with the arrow keys shows its values while the box keeps the
    // focus, so the next key steps on; leaving the box runs the lookup as for any choice.
    DerouleModeles->installEventFilter(this);
    connect(DerouleModeles, qOverload<int>(&QComboBox::activated), this, EnCommande([this] {
        if (!std::exchange(modeleAuClavier, false))
            return;
        Recordset* r = Etat.RecordsetMecanismesCylindriques;
        if (r && r->RecordCount() > 0)
            RemplitModele();
    }));
    SurChoix(DerouleLois, EnCommande([this] { DerouleLois_LostFocus(); }));
    // Each button runs its handler as one command.
    const std::pair<QPushButton*, void (CylindriqueIndexeur::*)()> commandes[] = {
        {GardeGalets, &CylindriqueIndexeur::GardeGalets_Click}, {GardeModele, &CylindriqueIndexeur::GardeModele_Click},
        {Calculer, &CylindriqueIndexeur::Calculer_Click},       {Quitter, &CylindriqueIndexeur::Quitter_Click},
        {Ok, &CylindriqueIndexeur::Ok_Click},
    };
    for (const auto& [bouton, gestion] : commandes)
        connect(bouton, &QPushButton::clicked, this, EnCommande([this, g = gestion] { (this->*g)(); }));
    connect(CameDroite, &QRadioButton::clicked, this, [this] { CameDroite_Click(); });
    connect(CameGauche, &QRadioButton::clicked, this, [this] { CameGauche_Click(); });
    connect(ImpressionCame, &QPushButton::clicked, this, EnCommande([this] { ImpressionCame_Click(); }));
    connect(Sauvegarde, &QPushButton::clicked, this, EnCommande([this] { Sauvegarde_Click(); }));

    ColoreAuFocus(Text1, Text2, Text3, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12, Text13, Text14,
                  Text15, Text16, Text20, Text21);
    // The law list is reached by Enter after the roller: marked as a field where the keys are.
    ColoreAuFocus(DerouleLois);
    // Enter runs down the form: housing, turret, roller, law; the special law to its Ok.
    const std::pair<QLineEdit*, QWidget*> suivants[] = {
        {Text1, Text2},  {Text2, Text3},   {Text3, Text12},         {Text12, Text20}, {Text20, Text21},
        {Text21, Text5}, {Text5, Text6},   {Text6, Text7},          {Text7, DerouleGalets}, {Text8, Text9},
        {Text9, Text10}, {Text10, Text11}, {Text11, DerouleLois},   {Text13, Calculer}, {Text14, Text15},
        {Text15, Text16}, {Text16, Ok}};
    for (const auto& [champ, suivant] : suivants)
        EntreeVers(champ, suivant);
    // Said as the field is left, once: a value out of its range with that range; the angle
    // and the coefficient, checked with rules of their own at Calculate, when no number.
    ControleALaSortie(Plages());
    ControleNombresALaSortie(Nombres());
    ControleALaSortie({{Text14, GrandeurPhysique::CoefficientC},
                       {Text15, GrandeurPhysique::CoefficientC},
                       {Text16, GrandeurPhysique::CoefficientC}});
}

void CylindriqueIndexeur::Charge()
{
    OuvreTableModeles();
    OuvreTableGalets();
    Etat.RecordsetLoisIndexeur = Etat.BaseDonnees->OuvreTable(QStringLiteral("Lois"));

    DerouleModeles->addItems(NomsModeles());
    DerouleModeles->setCurrentIndex(-1);
    RemplitListeGalets(DerouleGalets);
    DerouleGalets->setEditText(QString());
    Recordset* lois = Etat.RecordsetLoisIndexeur;
    if (lois->RecordCount() > 0) {
        for (lois->MoveFirst(); !lois->Eof(); lois->MoveNext()) {
            const QString nom = lois->Champ(QStringLiteral("NomLoi")).toString();
            if (!nom.contains(QStringLiteral("MSH")))
                DerouleLois->addItem(nom);
        }
        AjouteLoiFichier(DerouleLois);
    }
    DerouleLois->setCurrentIndex(-1);
    Text13->setText(QStringLiteral("0.5"));

    CameDroite->setChecked(true);
    CoteCame = 1;
    modeleChoisi = false;
    modeleVu.clear();
    TraduitCylindriqueIndexeur(*this);
}

void CylindriqueIndexeur::Focus(ChampIndexeur champ)
{
    QWidget* w = ChampDe(champ);
    if (!w)
        return;
    SSTab1->setCurrentIndex(0);
    // Selected and alone marked: the next keys retype the refused value.
    if (w->isVisible())
        RendFocusAuChamp(w);
    else
        w->setFocus(Qt::OtherFocusReason);
}

QWidget* CylindriqueIndexeur::ChampDe(ChampIndexeur champ) const
{
    using C = ChampIndexeur;
    QWidget* w = nullptr;
    switch (champ) {
    case C::Aucun: return nullptr;
    case C::DerouleModeles: w = DerouleModeles; break;
    case C::Text1: w = Text1; break;
    case C::Text2: w = Text2; break;
    case C::Text3: w = Text3; break;
    case C::Text12: w = Text12; break;
    case C::Text20: w = Text20; break;
    case C::Text21: w = Text21; break;
    case C::Text5: w = Text5; break;
    case C::Text6: w = Text6; break;
    case C::Text7: w = Text7; break;
    case C::DerouleLois: w = DerouleLois; break;
    case C::Text13: w = Text13; break;
    case C::DerouleGalets: w = DerouleGalets; break;
    }
    return w;
}

bool CylindriqueIndexeur::Refuse(const std::optional<Avis>& refus)
{
    if (!refus)
        return false;
    // Its field named by its caption, the keys on it.
    if (QWidget* w = ChampDe(refus->Champ<ChampIndexeur>())) {
        SSTab1->setCurrentIndex(0);
        RefuseChamp(w, refus->Texte(), refus->icone);
        return true;
    }
    MsgBox(refus->Texte(), refus->icone);
    return true;
}

void CylindriqueIndexeur::DerouleGalets_LostFocus()
{
    ChercheGalet({DerouleGalets, Text8, Text9, Text10, Text11, DerouleLois, {}});
}

void CylindriqueIndexeur::DerouleModeles_Click() { modeleChoisi = true; }

void CylindriqueIndexeur::DerouleModeles_KeyPress()
{
    modeleChoisi = true;
    DerouleModeles_LostFocus();
}

void CylindriqueIndexeur::DerouleModeles_LostFocus()
{
    if (RefuseNomSurPlusieursLignes(DerouleModeles, true))
        return;
    if (!modeleChoisi)
        return;
    // The focus passing through the list (a refusal sending it back, Shift+Tab) picks
    // nothing: only another name asks to replace the figures typed.
    if (DerouleModeles->currentText() == modeleVu)
        return;
    Recordset* r = Etat.RecordsetMecanismesCylindriques;
    if (!r || r->RecordCount() == 0) {
        SuitListe(DerouleModeles, Text1);
        return;
    }
    const bool rempli = RemplitModele();
    modeleVu = DerouleModeles->currentText();
    SuitListe(DerouleModeles, rempli ? Text5 : Text1);
}

bool CylindriqueIndexeur::RemplitModele()
{
    // A name the catalogue does not hold is a new model: the figures typed stay for "Save
    // the model". A model of the catalogue replaces figures typed only when the user says so.
    const QString nom = DerouleModeles->currentText();
    const auto f = TrouveModele(nom);
    modeleChoisi = f.has_value();
    if (!f)
        return false;
    const std::vector<QLineEdit*> champs{Text1, Text2, Text3, Text12, Text20, Text21};
    const QStringList valeurs{f->Entraxe, f->RayonTourelle, f->InertieTourelle, f->CapaciteArbreEntree, f->CameDiam,
                              f->CameMaxLarg};
    if (!RemplacementAdmis(DerouleModeles, champs, valeurs, nom))
        return false;
    for (size_t i = 0; i < champs.size(); ++i)
        champs[i]->setText(valeurs[static_cast<qsizetype>(i)]);
    NoteRemplissage(DerouleModeles, champs);
    return true;
}

bool CylindriqueIndexeur::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == DerouleModeles && evenement->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(evenement)->key()) {
        case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_Home:
        case Qt::Key_End:
            modeleAuClavier = true;
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

void CylindriqueIndexeur::GardeGalets_Click()
{
    ControlesGalet c{DerouleGalets, Text8, Text9, Text10, Text11, DerouleLois, {}};
    // The roller as the drum's calculation takes it, refused in its words: on the turret of
    // the window it must leave a rib between neighbours.
    c.RegleCalcul = [this](const Galet& g) {
        if (Refuse(ControleGaletChoisi(g)))
            return false;
        const double rayon = Val(Text2->text()), galets = Val(Text6->text());
        if (rayon > 0 && galets >= 5 && galets <= 1000)
            if (const auto ecart = ControleEcartGalets(rayon, CInt(galets), g)) {
                RefuseChamp(Text8, ecart->Texte(), Icone::Information);
                return false;
            }
        return true;
    };
    GardeGalet(c, MessageGaletExistant());
}

void CylindriqueIndexeur::GardeModele_Click()
{
    ControlesModele c{DerouleModeles, Text1, Text2, Text3, Text12, Text20, Text21, CatalogueTambour(), {}, {}};
    // The drum's housing rules, in the calculation's words: the turret within the centre
    // distance, rollers that clear the input shaft and bear on its own cam (with the roller
    // and the roller count of the window; a roller of no height, at mid-index, when they are
    // not given; a cam diameter not given is asked by the calculation), and a rib between
    // two of the window's rollers.
    c.RegleCalcul = [this](const FicheBoitier& f) {
        const double entraxe = f.Entraxe, rayon = f.RayonTourelle;
        if (rayon >= entraxe) {
            RefuseChamp(Text2, Texte(890).arg(TexteNombre(rayon), TexteNombre(entraxe)), Icone::Information);
            return false;
        }
        const double hauteur = std::max(0.0, Val(Text9->text()));
        if (const auto arbre = ControleArbreEntree(entraxe, rayon, hauteur, std::max(0.0, f.CapaciteArbreEntree))) {
            RefuseChamp(Text2, arbre->Texte(), Icone::Information);
            return false;
        }
        if (const double cameDiam = f.CameDiam; cameDiam > 0) {
            const double galets = Val(Text6->text());
            if (const auto portee = ControlePorteeGalets(entraxe, rayon, cameDiam, hauteur,
                                                         galets >= 2 && galets <= 1000 ? CInt(galets) : 0)) {
                RefuseChamp(Text2, portee->Texte(), Icone::Information);
                return false;
            }
        }
        if (const double diametre = Val(Text8->text()), galets = Val(Text6->text());
            diametre > 0 && galets >= 5 && galets <= 1000) {
            const Galet g{DerouleGalets->currentText(), diametre, hauteur, 0, 0, 0};
            if (const auto ecart = ControleEcartGalets(rayon, CInt(galets), g)) {
                RefuseChamp(Text2, ecart->Texte(), Icone::Information);
                return false;
            }
        }
        return true;
    };
    GardeBoitier(c);
}

ChampsGrandeurs CylindriqueIndexeur::Plages() const
{
    return {{Text1, GrandeurPhysique::Longueur},        {Text2, GrandeurPhysique::Longueur},
            {Text3, GrandeurPhysique::InertieTourelle}, {Text12, GrandeurPhysique::CoupleCapacite},
            {Text20, GrandeurPhysique::Longueur},       {Text21, GrandeurPhysique::Longueur},
            {Text5, GrandeurPhysique::NbArrets},        {Text6, GrandeurPhysique::NbGalets},
            {Text8, GrandeurPhysique::DimensionGalet},  {Text9, GrandeurPhysique::DimensionGalet},
            {Text10, GrandeurPhysique::Charge},         {Text11, GrandeurPhysique::Charge},
            {Text13, GrandeurPhysique::SymetrieGlobique}};
}

ChampsGrandeurs CylindriqueIndexeur::Nombres() const
{
    return {{Text7, GrandeurPhysique::AngleTour}};
}

bool CylindriqueIndexeur::ControlePlages()
{
    // A zero or a count below the turret's needs keeps its own text; a text that is no
    // number, or a value no mechanism can have, is refused here with its range.
    return ControleChamps(Plages()) && ControleNombres(Nombres());
}

bool CylindriqueIndexeur::ControleGalet(Galet& g)
{
    // The roller of the catalogue lookup (its code), with the measures the fields read now.
    g = Etat.Indexeurs->GaletChoisi;
    g.ReferenceGalet = DerouleGalets->currentText();
    if (!g.ReferenceGalet.isEmpty()) {
        g.DiametreGalet = Val(Text8->text());
        g.HauteurGalet = Val(Text9->text());
        g.CapaciteB10 = Val(Text10->text());
        g.CapaciteLimite = Val(Text11->text());
    }
    return !Refuse(ControleGaletChoisi(g));
}

bool CylindriqueIndexeur::LitDonnees(MecanismeIndexeurCylindrique& d, const Galet& g)
{
    d.Modele = DerouleModeles->currentText();
    d.Entraxe = Val(Text1->text());
    d.RayonTourelle = Val(Text2->text());
    d.InertieTourelle = Val(Text3->text());
    d.CapaciteArbreEntree = Val(Text12->text());
    d.CameDiam = Val(Text20->text());
    d.CameMaxLarg = Val(Text21->text());
    d.NbArrets = Val(Text5->text());
    d.NbGalets = CInt(Val(Text6->text()));
    d.DureeLoi = Val(Text7->text());
    d.NomLoi = CleLoi(DerouleLois);
    d.CoefS = Val(Text13->text());
    if (Refuse(ControleDonneesIndexeur(d, g)))
        return false;
    if (const std::optional<Avis> avertissement = AvertissementIndexeur(d, g))
        MsgBox(avertissement->Texte(), avertissement->icone);
    return true;
}

void CylindriqueIndexeur::Calculer_Click()
{
    // Whatever stops it, results of other fields are greyed once it is over. A refusal
    // changes nothing that was computed: the fields are read into values of the window's
    // own, and the program's state takes them only with the results.
    const SuiviCalcul::EnCours enCours(calcul);
    // The first field left empty in tab order, then the ranges.
    std::vector<QWidget*> requis;
    // Each of them: the drum refuses a zero in every one.
    for (const ChampsGrandeurs& champs : {Plages(), Nombres()})
        for (const auto& [champ, g] : champs)
            requis.push_back(champ);
    // A roller's capacities too: rated 0, it would carry nothing.
    for (QWidget* champ : std::initializer_list<QWidget*>{Text10, Text11, DerouleGalets, DerouleLois})
        requis.push_back(champ);
    if (!ControleVides(requis) || !ControlePlages())
        return;
    EntreesIndexeurCylindrique entrees;
    // A mechanism that cannot be made is said before a law file is asked for.
    if (!ControleGalet(entrees.GaletChoisi))
        return;
    MecanismeIndexeurCylindrique controle;
    if (!LitDonnees(controle, entrees.GaletChoisi))
        return;
    const bool fichier = CleLoi(DerouleLois) == CleLoiFichier;
    QString nomFichier;
    if (fichier) {
        nomFichier = DialogueOuvrir(Texte(125), Etat.CheminAppli + QStringLiteral("Profils"),
                                    Texte(279) + QStringLiteral(" (*.Lmi)"));
        if (nomFichier.isEmpty()) {
            DerouleLois->setFocus(Qt::OtherFocusReason);
            return;
        }
    }

    Sablier sablier;
    entrees.Mecanisme = controle;
    entrees.Cote = CoteCame;
    entrees.Speciale = CoefSpe;
    entrees.LoiFichier = fichier;
    entrees.CheminFichier = nomFichier; // the file read, that its refusals name
    if (fichier) {
        // Read apart: a file that does not give a law leaves everything as it was, and the
        // cam study's own law file is not this one.
        DefinitionLoi loiLue;
        if (const std::optional<Avis> refus = ChargeFichierLoi(nomFichier, entrees.LignesFichier, loiLue)) {
            Refuse(Avis(*refus).Sur(ChampIndexeur::DerouleLois));
            return;
        }
    }
    ResultatsIndexeurCylindrique r;
    if (Refuse(CalculeIndexeurCylindrique(entrees, *Etat.Lois, r)))
        return;
    if (fichier)
        Etat.NomFichier = nomFichier;
    loiCalculee = fichier ? nomFichier : QString();
    Etat.Indexeurs->GaletChoisi = entrees.GaletChoisi;
    Etat.Indexeurs->DonneesIndexeurCylindrique = r.Mecanisme;
    Etat.Indexeurs->PointsLoiCylindrique = r.Loi.ParDegre;
    const MecanismeIndexeurCylindrique& d = controle;
    const Galet& g = entrees.GaletChoisi;
    // The band the rollers bear in: the chord between two rollers plus a roller.
    Label15->setText(NombreEcran(ArrondiPair(2 * r.Geometrie.DemiBande, 3), QStringLiteral("#.###")));
    Label16->setText(QString::number(r.Geometrie.NbGaletsUtilises));
    Label20->setText(NombreEcran(r.Geometrie.NbEntrees, QStringLiteral("#.######")));
    Label21->setText(NombreEcran(ArrondiPair(EpaisseurZoneArret(d, g), 3), QStringLiteral("#.###")));
    Text18->setText(NombreChamp(InertieTotaleIndexeur(d, g), QStringLiteral("#.#####")));
    if (fichier)
        Text7->setText(NombreChamp(r.Mecanisme.DureeLoi, QStringLiteral("#.#")));
    ModeleGrille& grille = *Grille1->Modele();
    OrdonneeMaxi = r.Positions.OrdonneeMaxi;
    Label117->setText(TexteAnglePression(r.Pression.Angle, r.Pression.AngleBout));
    RemplitGrilleIndexeur(grille, r.Positions, r.Geometrie.NbGaletsUtilises);
    Graphe->Dessine(grille, OrdonneeMaxi);
    // The headings in the working language (the point file writes its own, fixed ones),
    // then every column as wide as its heading and values.
    const int colonnes = grille.Colonnes();
    grille.DefinitCellule(0, 0, Texte(770));
    for (int j = 1; j + 1 < colonnes; ++j)
        grille.DefinitCellule(0, j, Texte(289) + QLatin1Char(' ') + QString::number(j));
    if (colonnes > 1)
        grille.DefinitCellule(0, colonnes - 1, Texte(771) + QStringLiteral(" (mm)"));
    AjusteColonnes(*Grille1);
    Frame8->setEnabled(true);
    SSTab1->setCurrentIndex(1);
    calcul.Garde(Etat.Indexeurs->DonneesIndexeurCylindrique);
    saisie.Note(this);
}

bool CylindriqueIndexeur::SaisieNonCalculee() const
{
    // Changed since the window opened or last computed, and not the inputs of the results kept.
    return saisie.Modifiee(this) && !(calcul.Present() && calcul.Courant());
}

void CylindriqueIndexeur::SuitCalcul()
{
    calcul.Suit({DerouleModeles, Text1, Text2, Text3, Text12, Text20, Text21, Text5, Text6, Text7, DerouleGalets, Text8,
                 Text9, Text10, Text11, DerouleLois, Text13, Text14, Text15, Text16, CameGauche});
    calcul.Montre({Label15, Label16, Label20, Label21, Label117, Grille1, Graphe}, notePerimes);
    // The law point file read is an input as much as the fields: another file, other results.
    calcul.SuitValeur([this] { return loiCalculee; });
}

bool CylindriqueIndexeur::CalculCourant()
{
    return calcul.VerifieCourant();
}

void CylindriqueIndexeur::ActiveSaisie(bool oui)
{
    Calculer->setEnabled(oui);
    Frame1->setEnabled(oui);
    Frame4->setEnabled(oui);
    Text13->setEnabled(oui);
    // The catalogue buttons save what the greyed frames hold: greyed with them.
    GardeModele->setEnabled(oui);
    GardeGalets->setEnabled(oui);
}

QWidget* CylindriqueIndexeur::Cadre()
{
    // Inside a work area the window lives in its frame, which is what grows.
    if (auto* cadre = qobject_cast<QMdiSubWindow*>(parentWidget()))
        return cadre;
    return this;
}

void CylindriqueIndexeur::MontrePanneauSpecial()
{
    if (!LoiSpeciale->isVisibleTo(this))
        avantPanneau = Cadre()->geometry();
    LoiSpeciale->show();
    // The panel takes a column of its own: the window grows rather than squeeze the fields.
    AgranditALaTaillePreferee(this);
}

void CylindriqueIndexeur::CachePanneauSpecial()
{
    const bool ouvert = LoiSpeciale->isVisibleTo(this);
    LoiSpeciale->hide();
    // The room made for the panel goes with it: the fields come back where they were.
    if (ouvert && avantPanneau.isValid()) {
        Cadre()->setGeometry(avantPanneau);
        avantPanneau = QRect();
    }
}

void CylindriqueIndexeur::DerouleLois_LostFocus()
{
    if (DerouleLois->currentText() == QStringLiteral("MS_Spe")) {
        MontrePanneauSpecial();
        ActiveSaisie(false);
        PasseAuChamp(Text14);
    } else {
        CachePanneauSpecial();
        ActiveSaisie(true);
        PasseAuChamp(Text13);
    }
}

void CylindriqueIndexeur::Ok_Click()
{
    // Zone widths: fractions of the indexing, each from 0 to 1.
    if (!ControleChamps({{Text14, GrandeurPhysique::CoefficientC},
                         {Text15, GrandeurPhysique::CoefficientC},
                         {Text16, GrandeurPhysique::CoefficientC}}))
        return;
    CoefSpe.a = Val(Text14->text());
    CoefSpe.b = Val(Text15->text());
    CoefSpe.c = Val(Text16->text());
    CoefSpe.d = 1 - CoefSpe.a - CoefSpe.b - CoefSpe.c;
    if (CoefSpe.d < 0 || CoefSpe.d > 0.99) {
        RefuseChamp(Text14, Texte(551), Icone::Critique);
        return;
    }
    CachePanneauSpecial();
    ActiveSaisie(true);
    PasseAuChamp(Text13);
}

void CylindriqueIndexeur::CameDroite_Click() { CoteCame = 1; }
void CylindriqueIndexeur::CameGauche_Click() { CoteCame = -1; }

void CylindriqueIndexeur::Quitter_Click()
{
    if (!AccepteAbandon(SaisieNonCalculee()))
        return;
    // The recordsets belong to the database, which other windows share: only forget them.
    Etat.RecordsetMecanismesCylindriques = nullptr;
    Etat.RecordsetGalets = nullptr;
    Etat.RecordsetLoisIndexeur = nullptr;
    Decharge();
}

void CylindriqueIndexeur::ImpressionCame_Click()
{
    // The window's own button reaches here as well: only a finished calculation prints.
    if (!calcul.Present()) {
        MsgBox(Texte(24), Icone::Information);
        return;
    }
    if (!CalculCourant())
        return;
    ImprimeIndexeurCylindrique(*Grille1->Modele(), OrdonneeMaxi, CameDroite->isChecked(), DesignationCame,
                               {Label15->text(), Label21->text(), Label117->text()});
}

void CylindriqueIndexeur::Sauvegarde_Click()
{
    if (!calcul.Present()) {
        MsgBox(Texte(23), Icone::Information);
        return;
    }
    if (!CalculCourant())
        return;
    // The description holds the inputs of the results kept (they are those shown).
    if (SauvegardeIndexeur(Champs(), *Grille1->Modele()))
        entreesEnregistrees = calcul.EntreesGardees();
}

ChampsIndexeur CylindriqueIndexeur::Champs() const
{
    ChampsIndexeur c;
    // Named as computed: a catalogue model whose figures were edited says so.
    c.Modele = NomEtude(DerouleModeles, {Text1, Text2, Text3, Text12, Text20, Text21});
    c.Text1 = Text1->text();
    c.Text2 = Text2->text();
    c.Text3 = Text3->text();
    c.Text12 = Text12->text();
    c.Text20 = Text20->text();
    c.Text21 = Text21->text();
    c.Text5 = Text5->text();
    c.Text6 = Text6->text();
    c.Text7 = Text7->text();
    c.Galet = NomEtude(DerouleGalets, {Text8, Text9, Text10, Text11});
    c.Text8 = Text8->text();
    c.Text9 = Text9->text();
    c.Text10 = Text10->text();
    c.Text11 = Text11->text();
    c.Loi = CleLoi(DerouleLois);
    c.Text13 = Text13->text();
    c.Text14 = Text14->text();
    c.Text15 = Text15->text();
    c.Text16 = Text16->text();
    c.CameGauche = CameGauche->isChecked();
    return c;
}

void TraduitCylindriqueIndexeur(CylindriqueIndexeur& f)
{
    Traducteur t(&f);
    t.Titre(Texte(664))
        .Onglet(f.SSTab1, 0, Texte(198))
        .Onglet(f.SSTab1, 1, Texte(553))
        .Onglet(f.SSTab1, 2, Texte(665))
        .Legendes({{f.Frame1, 554},
                   {f.Frame4, 563},
                   {f.Frame5, 103},
                   {f.Calculer, 174},
                   {f.Quitter, 308},
                   {f.GardeModele, 590},
                   {f.GardeGalets, 591},
                   {f.CameDroite, 671},
                   {f.CameGauche, 672}})
        .Legendes({{f.Label1, 562},  {f.Label2, 171},  {f.Label3, 670},  {f.Label8, 563},   {f.Label9, 270},
                   {f.Label10, 173}, {f.Label11, 557}, {f.Label12, 559}, {f.Label14, 576},  {f.Label17, 667},
                   {f.Label18, 669}, {f.Label19, 668}, {f.Label22, 597}, {f.Label25, 555},  {f.Label28, 104},
                   {f.Label37, 666}, {f.Label38, 522}, {f.Label40, 568}, {f.Label55, 244},  {f.Label56, 565},
                   {f.Label57, 566}, {f.Label66, 569}, {f.Label67, 570}, {f.Label68, 567},  {f.Label114, 560},
                   {f.Label115, 558}, {f.Label116, 1814}});
    // The two typed lists are named by the title of their frame.
    f.DerouleModeles->setProperty("legende", Texte(554));
    f.DerouleGalets->setProperty("legende", Texte(563));
}
