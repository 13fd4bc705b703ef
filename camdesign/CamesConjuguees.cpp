/*
 * Builds and wires the conjugate-cam window and offers it to the rest of the program. Charge makes
 * the single window, kept in a file-level pointer: the constructor builds the four tabs and the
 * buttons (Construit), wires each field's leaving steps and each button to its handler through
 * Commande (Branche), then Form_Load fills the lists, shows empty drawings and sets the captions.
 * TraduitCamesConjugeesOscillation reaches the window through Charge, so it needs the pointer set
 * beforehand. The window is unloaded through Decharge or through its close box, which runs
 * Quitter_Click. EnregistreCamesConjuguees hangs its opener, its closer and its animation guard on
 * Services.
 */
#include "CamesConjuguees.h"
#include "CamesConjugueesAffichage.h"

#include "CamesConjugeesDessin.h"
#include "Dessins.h"
#include "FenetreDonnees.h"
#include "Fenetres.h"
#include "calc/Conjuguees.h"
#include "localisation/Traducteur.h"
#include "platform/Placement.h"
#include "platform/Champs.h"
#include "platform/Dialogues.h"
#include "platform/Grille.h"
#include "platform/Nombres.h"
#include "camdesign/calc/EtudeCame.h"
#include "state/CalculCame.h"
#include "state/Etat.h"
#include "state/ControlesChamps.h"
#include "state/Services.h"
#include "state/TravailCame.h"
#include "platform/Etiquettes.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>

using namespace Conjuguees;

namespace {

// The one open window, or null. Charge sets it; the destructor and Decharge clear it.
CamesConjugeesOscillation* instance = nullptr;

// A caption in the given colour, set as the palette's WindowText so that only the text takes the
// colour.
QLabel* Legende(const QString& nom, const QString& texte, const QColor& couleur, QWidget* parent)
{
    auto* l = new QLabel(texte, parent);
    l->setObjectName(nom);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, couleur);
    l->setPalette(p);
    return l;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Loading, layout

CamesConjugeesOscillation& CamesConjugeesOscillation::Charge()
{
    // The pointer is set before Form_Load runs. Form_Load translates the captions through Charge,
    // and with a null pointer Charge would build another window, which would then load and
    // translate in turn, without end.
    if (!instance) {
        instance = new CamesConjugeesOscillation();
        instance->Form_Load();
    }
    return *instance;
}

CamesConjugeesOscillation* CamesConjugeesOscillation::Instance() { return instance; }

CamesConjugeesOscillation::CamesConjugeesOscillation(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CamesConjugeesOscillation"));
    // The widget is deleted once closed. Its destructor then clears the pointer, and the next
    // Charge builds a fresh window.
    setAttribute(Qt::WA_DeleteOnClose);
    Construit();
    Branche();
    // File > Print and File > Save in front of it act on the cam study.
    SuitTravailCame(this);
}

CamesConjugeesOscillation::~CamesConjugeesOscillation()
{
    OublieCalculCame(this);
    // Decharge may already have cleared the pointer. Clearing it only while it still points here
    // leaves in place any window built since.
    if (instance == this)
        instance = nullptr;
}

QLabel* CamesConjugeesOscillation::Label(int n) const
{
    // Null for a number that was never given to NouvelleEtiquette.
    const auto i = etiquettes.find(n);
    return i == etiquettes.end() ? nullptr : i->second;
}

QLabel* CamesConjugeesOscillation::NouvelleEtiquette(int n, const QString& texte)
{
    // The object name carries the number (Label87 for 87). A number used twice replaces its map
    // entry, and the earlier label stays in its layout without being reachable.
    auto* l = new QLabel(texte, this);
    l->setObjectName(QStringLiteral("Label%1").arg(n));
    etiquettes[n] = l;
    return l;
}

QLineEdit* CamesConjugeesOscillation::NouveauChamp(const QString& nom)
{
    auto* c = new QLineEdit(this);
    c->setObjectName(nom);
    // 110 pixels at most, so the unit captions beside the fields keep their room.
    c->setMaximumWidth(110);
    return c;
}

void CamesConjugeesOscillation::Construit()
{
    auto* v = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // Tab indexes 0 to 3 are relied on elsewhere: the translator names them in this order, and the
    // animation guard brings index 3 forward.
    SSTab1->addTab(ConstruitDonnees(), QString());
    SSTab1->addTab(ConstruitResultats(), QString());
    SSTab1->addTab(ConstruitCourbes(), QString());
    SSTab1->addTab(ConstruitProfil(), QString());
    v->addWidget(SSTab1, 1);
    // Under the tabs: the greyed results of every tab say why.
    notePerimes = NoteResultatsPerimes(this);
    v->addWidget(notePerimes);

    auto* boutons = new QHBoxLayout;
    Quitter = new QPushButton(this);
    Quitter->setObjectName(QStringLiteral("Quitter"));
    Calculer = new QPushButton(this);
    Calculer->setObjectName(QStringLiteral("Calculer"));
    // Calculate starts disabled; it has nothing to compute until the data are entered.
    Calculer->setEnabled(false);
    boutons->addWidget(Quitter);
    boutons->addStretch();
    boutons->addWidget(Calculer);
    v->addLayout(boutons);
}

QWidget* CamesConjugeesOscillation::ConstruitDonnees()
{
    auto* onglet = new QWidget(this);
    auto* h = new QHBoxLayout(onglet);

    // Mechanism.
    auto* gauche = new QVBoxLayout;
    auto* meca = new QGridLayout;
    // One row per mechanism field: the caption's label number, where to store the field, the
    // field's object name, the unit label's number and its text.
    const struct {
        int etiquette;
        QLineEdit** champ;
        const char* nom;
        int unite;
        const char* texteUnite;
    } lignes[] = {
        {1, &Text1, "Text1", 2, "mm"},       {87, &Text15, "Text15", 88, "mm"},  {3, &Text2, "Text2", 4, "mm"},
        {5, &Text3, "Text3", 8, "mm"},       {7, &Text4, "Text4", 6, "mm"},      {9, &Text5, "Text5", 10, "mm"},
        {11, &Text6, "Text6", 12, ""},       {19, &Text7, "Text7", 18, ""},      {13, &Text13, "Text13", 14, "kg·m²"},
        {89, &Text16, "Text16", 90, "N·m"},
    };
    int r = 0;
    // Row r puts the caption, tied to its field, in column 0, the field in column 1 and the unit
    // in column 2. The first entry gives label 1 with Text1, then label 2 reading "mm".
    for (const auto& l : lignes) {
        *l.champ = NouveauChamp(QString::fromLatin1(l.nom));
        meca->addWidget(LieLegende(NouvelleEtiquette(l.etiquette), *l.champ), r, 0);
        meca->addWidget(*l.champ, r, 1);
        meca->addWidget(NouvelleEtiquette(l.unite, QString::fromUtf8(l.texteUnite)), r, 2);
        ++r;
    }
    gauche->addLayout(meca);
    auto* notes = new QVBoxLayout;
    notes->addWidget(NouvelleEtiquette(17));
    auto* note2 = new QHBoxLayout;
    note2->addWidget(NouvelleEtiquette(20));
    note2->addWidget(NouvelleEtiquette(22, QStringLiteral(" =>")));
    note2->addWidget(NouvelleEtiquette(21));
    note2->addStretch();
    notes->addLayout(note2);
    // Labels 17, 20 and 21 hold long notes, so they wrap instead of widening the column.
    for (int n : {17, 20, 21})
        EtiquetteSurPlusieursLignes(Label(n));
    gauche->addLayout(notes);
    auto* croquis = new Croquis(DessineCamesConjuguees, this);
    croquis->setObjectName(QStringLiteral("Image1"));
    croquis->setMinimumSize(200, 160);
    gauche->addWidget(croquis, 1);
    h->addLayout(gauche);

    // Profile data: count, step, segment page, summary grid.
    Picture5 = new QWidget(this);
    Picture5->setObjectName(QStringLiteral("Picture5"));
    auto* p5 = new QVBoxLayout(Picture5);
    QLabel* titre = NouvelleEtiquette(32);
    QFont gras = titre->font();
    gras.setBold(true);
    titre->setFont(gras);
    p5->addWidget(titre);
    auto* haut = new QGridLayout;
    Text8 = NouveauChamp(QStringLiteral("Text8"));
    haut->addWidget(LieLegende(NouvelleEtiquette(33), Text8), 0, 0);
    haut->addWidget(Text8, 0, 1);
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setEditable(true);
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    auto* pas = new QHBoxLayout;
    pas->addWidget(LieLegende(NouvelleEtiquette(47), Combo2));
    pas->addWidget(Combo2);
    pas->addWidget(NouvelleEtiquette(48));
    pas->addStretch();
    haut->addLayout(pas, 1, 0, 1, 2);
    haut->setColumnStretch(2, 1);
    p5->addLayout(haut);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* page = new QGridLayout(Frame1);
    Text9 = NouveauChamp(QStringLiteral("Text9"));
    Text10 = NouveauChamp(QStringLiteral("Text10"));
    Text11 = NouveauChamp(QStringLiteral("Text11"));
    Text12 = NouveauChamp(QStringLiteral("Text12"));
    // C starts at 0.5, inside the 0 < C < 1 range that label 16 shows beside it.
    Text12->setText(QStringLiteral("0.5"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setMinimumContentsLength(14);
    page->addWidget(LieLegende(NouvelleEtiquette(34), Text9), 0, 0);
    page->addWidget(Text9, 0, 1);
    page->addWidget(NouvelleEtiquette(36), 0, 2);
    page->addWidget(LieLegende(NouvelleEtiquette(35), Text10), 1, 0);
    page->addWidget(Text10, 1, 1);
    page->addWidget(NouvelleEtiquette(37), 1, 2);
    page->addWidget(LieLegende(NouvelleEtiquette(40), Text11), 2, 0);
    page->addWidget(Text11, 2, 1);
    page->addWidget(NouvelleEtiquette(41), 2, 2);
    page->addWidget(LieLegende(NouvelleEtiquette(38), Combo1), 3, 0);
    page->addWidget(Combo1, 3, 1, 1, 2);
    page->addWidget(LieLegende(NouvelleEtiquette(15), Text12), 4, 0);
    page->addWidget(Text12, 4, 1);
    page->addWidget(NouvelleEtiquette(16, QStringLiteral("0 < C < 1")), 4, 2);
    Suivante = new QPushButton(this);
    Suivante->setObjectName(QStringLiteral("Suivante"));
    Suivante->setEnabled(false);
    page->addWidget(Suivante, 5, 2);
    page->setColumnStretch(3, 1);
    // The segment page and the whole profile-data panel (Picture5, disabled further down) start
    // disabled, like Next.
    Frame1->setEnabled(false);
    p5->addWidget(Frame1);

    p5->addWidget(NouvelleEtiquette(39));
    Grille = new ::Grille(this);
    Grille->setObjectName(QStringLiteral("Grille"));
    Grille->setFixedCols(0);
    // The header cells of columns 0 to 3 are overwritten with translated captions. The fifth, " S.
    // ", keeps this text.
    Grille->setFormatString(QStringLiteral("A Dép|A Fin   |Rot C.|Loi                         | S. "));
    // Two rows, one of them fixed: the header and one data row.
    Grille->setRows(2);
    Grille->setFixedRows(1);
    Grille->setMinimumHeight(110);
    p5->addWidget(Grille, 1);
    Picture5->setEnabled(false);
    h->addWidget(Picture5, 1);
    return onglet;
}

QWidget* CamesConjugeesOscillation::ConstruitResultats()
{
    auto* onglet = new QWidget(this);
    auto* h = new QHBoxLayout(onglet);
    Grille1 = new ::Grille(this);
    Grille1->setObjectName(QStringLiteral("Grille1"));
    // Seven columns, matching the seven captions that the translator writes into this grid's
    // format string.
    Grille1->setCols(7);
    Grille1->setRows(2);
    Grille1->setFixedRows(1);
    Grille1->setFixedCols(0);
    // The two grids one above the other, the values beside them: the tab fits the work
    // area of a 1024-pixel main window and the value captions keep their room.
    auto* grilles = new QVBoxLayout;
    grilles->addWidget(Grille1, 3);
    h->addLayout(grilles, 3);
    Grille3 = new ::Grille(this);
    Grille3->setObjectName(QStringLiteral("Grille3"));
    // Point, distances from the cam centre to G1 and G2, angle of arm R1.
    Grille3->setFormatString(QStringLiteral("  i   |  R G1 (mm)  |  R G2 (mm)  |  R1 (°)  "));
    Grille3->setRows(2);
    Grille3->setFixedRows(1);
    Grille3->setFixedCols(0);
    grilles->addWidget(Grille3, 2);

    // The result labels: caption, value, unit, and the cam angle where it occurs.
    auto* g = new QGridLayout;
    int r = 0;
    // Builds one row: caption in column 0, value right-aligned in column 1, then, each only when
    // its number is not zero, the unit in column 2, the text after it in column 3 and the
    // cam-angle position right-aligned in column 4.
    auto ligne = [&](int legende, int valeur, int unite, const QString& texteUnite, int apres = 0, int position = 0) {
        g->addWidget(NouvelleEtiquette(legende), r, 0);
        g->addWidget(NouvelleEtiquette(valeur), r, 1, Qt::AlignRight);
        if (unite)
            g->addWidget(NouvelleEtiquette(unite, texteUnite), r, 2);
        if (apres)
            g->addWidget(NouvelleEtiquette(apres), r, 3);
        if (position)
            g->addWidget(NouvelleEtiquette(position), r, 4, Qt::AlignRight);
        ++r;
    };
    // A bold heading across all five columns, taking a row of its own.
    auto titre = [&](int n) {
        QLabel* l = NouvelleEtiquette(n);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        g->addWidget(l, r++, 0, 1, 5);
    };
    // An empty unit text here (label 42), as in several rows below, is filled by the translator.
    ligne(30, 31, 42, QString());
    titre(57);
    // For example: caption 66, value 63, "rad/s" in label 61, label 60 after it, and the position
    // in label 59.
    ligne(66, 63, 61, QStringLiteral("rad/s"), 60, 59);
    // The acceleration row is built by hand because it has nothing in column 3, only its position
    // (label 58) in column 4.
    g->addWidget(NouvelleEtiquette(65), r, 0);
    g->addWidget(NouvelleEtiquette(64), r, 1, Qt::AlignRight);
    g->addWidget(NouvelleEtiquette(62, QStringLiteral("rad/s²")), r, 2);
    g->addWidget(NouvelleEtiquette(58), r, 4, Qt::AlignRight);
    ++r;
    ligne(67, 68, 69, QStringLiteral("N·m"), 108, 109);
    ligne(93, 92, 91, QStringLiteral("N"), 94, 95);
    // The other roller's own largest force, so that each roller's is read.
    ligne(130, 131, 132, QStringLiteral("N"), 133, 134);
    titre(70);
    ligne(75, 77, 76, QStringLiteral("mm"));
    ligne(78, 80, 79, QStringLiteral("mm"));
    ligne(107, 105, 106, QString());
    ligne(45, 46, 44, QString());
    ligne(43, 49, 50, QString());
    titre(71);
    ligne(81, 83, 82, QStringLiteral("mm"));
    ligne(84, 86, 85, QStringLiteral("mm"));
    ligne(72, 74, 73, QString());
    ligne(55, 54, 51, QString());
    ligne(56, 52, 53, QString());
    // The stretch row under the last one keeps the rows packed at the top.
    g->setRowStretch(r, 1);
    h->addLayout(g, 2);
    return onglet;
}

QWidget* CamesConjugeesOscillation::ConstruitCourbes()
{
    auto* onglet = new QWidget(this);
    auto* v = new QVBoxLayout(onglet);
    Picture1 = new ImageTrace(LargeurCourbes, HauteurCourbes, this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture2 = new ImageTrace(LargeurCourbes, HauteurCourbes, this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    // The curves fill the whole widget, their proportions not kept.
    Picture1->Etire(true);
    Picture2->Etire(true);
    // Each curve's name in its colour, as the value grid heads its column.
    auto* l1 = new QHBoxLayout;
    l1->addWidget(LegendeAngle = Legende(QStringLiteral("LegendeAngle"), QString(), CouleurPalette(0), this));
    // The light-green colour of the velocity curve, darkened (QColor::darker(130)). The force
    // legend below uses the same colour.
    l1->addWidget(LegendeVitesse = Legende(QStringLiteral("LegendeVitesse"), QString(), CouleurPalette(10).darker(130), this));
    l1->addWidget(LegendeAcceleration = Legende(QStringLiteral("LegendeAcceleration"), QString(), CouleurPalette(4), this));
    l1->addStretch();
    auto* l2 = new QHBoxLayout;
    l2->addWidget(LegendeCouple = Legende(QStringLiteral("LegendeCouple"), QString(), CouleurPalette(0), this));
    l2->addWidget(LegendeForce = Legende(QStringLiteral("LegendeForce"), QString(), CouleurPalette(10).darker(130), this));
    l2->addStretch();
    v->addLayout(l1);
    v->addWidget(Picture1, 1);
    v->addLayout(l2);
    v->addWidget(Picture2, 1);
    return onglet;
}

QWidget* CamesConjugeesOscillation::ConstruitProfil()
{
    auto* onglet = new QWidget(this);
    auto* h = new QHBoxLayout(onglet);
    auto* gauche = new QVBoxLayout;
    Picture3 = new ImageTrace(LargeurProfil, HauteurProfil, this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setMinimumSize(320, 240);
    gauche->addWidget(Picture3, 1);
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    // An empty range until cams are computed: there is no angle to scroll through yet.
    HScroll1->setRange(0, 0);
    HScroll1->setSingleStep(10);
    gauche->addWidget(HScroll1);
    h->addLayout(gauche, 1);

    auto* droite = new QGridLayout;
    int r = 0;
    droite->addWidget(NouvelleEtiquette(25), r++, 0, 1, 2);
    const std::pair<int, int> legendes[] = {{26, 9}, {27, 4}, {28, 0}};
    // Each caption is coloured with its palette entry (9, 4 and 0) so that it matches a colour
    // used in the drawing.
    for (const auto& [n, couleur] : legendes) {
        QLabel* l = NouvelleEtiquette(n);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, CouleurPalette(couleur));
        l->setPalette(p);
        droite->addWidget(l, r++, 0, 1, 2);
    }
    droite->addWidget(NouvelleEtiquette(23), r, 0);
    droite->addWidget(NouvelleEtiquette(24), r++, 1);
    Text14 = NouveauChamp(QStringLiteral("Text14"));
    droite->addWidget(LieLegende(NouvelleEtiquette(29), Text14), r, 0);
    droite->addWidget(Text14, r++, 1);
    Tourner = new QPushButton(this);
    Tourner->setObjectName(QStringLiteral("Tourner"));
    Tourner->setEnabled(false);
    Arret = new QPushButton(this);
    Arret->setObjectName(QStringLiteral("Arret"));
    Arret->hide();
    droite->addWidget(Tourner, r, 0);
    droite->addWidget(Arret, r++, 1);
    droite->addWidget(NouvelleEtiquette(126), r++, 0, 1, 2);
    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setRange(0, 10);
    Slider1->setPageStep(1);
    Slider1->setTickPosition(QSlider::TicksBelow);
    droite->addWidget(Slider1, r++, 0, 1, 2);
    Picture9 = new QWidget(this);
    Picture9->setObjectName(QStringLiteral("Picture9"));
    auto* p9 = new QHBoxLayout(Picture9);
    p9->addWidget(NouvelleEtiquette(124));
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    // The trigonometric sense raises the cam angle, which turns the drawn cams clockwise
    // on screen: each button shows the way the cams turn there.
    Toolbar1->addAction(QStringLiteral("↻"))->setObjectName(QStringLiteral("SensTrigo"));
    Toolbar1->addAction(QStringLiteral("↺"))->setObjectName(QStringLiteral("SensHorloge"));
    p9->addWidget(Toolbar1);
    droite->addWidget(Picture9, r++, 0, 1, 2);
    droite->setRowStretch(r, 1);
    // The speed label, the slider and the direction toolbar start hidden. The animation, given
    // them with Tourner and Arret, then decides when they show, and it calls HScroll1_Change for
    // each of its steps.
    Label(126)->hide();
    Slider1->hide();
    Picture9->hide();
    h->addLayout(droite);
    animation.Branche({HScroll1, Slider1, Label(126), Picture9, Tourner, Arret}, [this] { HScroll1_Change(); });
    return onglet;
}

// Every handler runs through ExecuteCommande rather than being called directly.
void CamesConjugeesOscillation::Commande(const std::function<void()>& action) { ExecuteCommande(action); }

void CamesConjugeesOscillation::Branche()
{
    ColoreAuFocus(Text1, Text15, Text2, Text3, Text4, Text5, Text6, Text7, Text13, Text16);
    ColoreAuFocus(Text8, Text9, Text10, Text11, Text12);

    // Enter moves along the ten mechanism fields in this order.
    ChaineEntree({Text1, Text15, Text2, Text3, Text4, Text5, Text6, Text7, Text13, Text16});
    ControleALaSortie(Grandeurs());
    // Text1 and Text15 are the two fields that may not both be zero.
    regleAxes.Champs({Text1, Text15});
    // The step is judged in its own leaving steps, before they open the page.
    ControlePageALaSortie({Frame1, Text9, Text10, Text11, Text12, Combo1, Suivante, Calculer}, GrandeurPhysique::Angle,
                          nullptr);
    regleRotation.Branche(this, {Frame1, Text9, Text10, Text11, Text12, Combo1, Suivante, Calculer}, Combo2);
    // Text16 is not in this list: its leaving runs Text16_LostFocus through surSortie instead of
    // Control2. Nothing runs while a refusal is on show, since the focus moving back to the
    // refused field must not count as leaving.
    for (QLineEdit* champ : {Text1, Text15, Text2, Text3, Text4, Text5, Text6, Text7, Text13})
        SurEvenement(champ, QEvent::FocusOut, [this, champ] {
            if (!RefusEnCours())
                Commande([this, champ] { Control2(champ); });
        });

    // A field whose Enter runs its leaving steps must not run them again as the focus moves on.
    const auto surSortie = [this](QWidget* champ, std::function<void()> etapes) {
        SurEvenement(champ, QEvent::FocusOut, [this, etapes] {
            // Passed through by the focus on its way back to a refused field: not left.
            if (!parEntree && !RefusEnCours())
                Commande(etapes);
        });
        EntreeLance(champ, [this, etapes] {
            parEntree = true;
            Commande(etapes);
            parEntree = false;
        });
    };
    surSortie(Text16, [this] { Text16_LostFocus(); });
    surSortie(Text8, [this] { Text8_LostFocus(); });
    surSortie(Combo2, [this] { Combo2_LostFocus(); });
    // A step picked with the mouse opens the segment entry at once: its fields are still
    // disabled, so a click there could not take the focus out of the box.
    SurChoixDansLaListe(Combo2, [this] {
        parEntree = true;
        Commande([this] { Combo2_LostFocus(); });
        parEntree = false;
    });
    SurEvenement(Text8, QEvent::FocusIn, [this] { Commande([this] { Text8_GotFocus(); }); });

    ChaineEntree({Text9, Text10, Text11, Combo1, Text12});
    // A law name that is no law of the list: said once as the box is left, in the words Next
    // uses; left again unchanged, it lets the person go.
    SurEvenement(Combo1, QEvent::FocusOut, [this] {
        // Skipped when the window is hidden, while a refusal is on show, or while a leaving step
        // is already being judged.
        if (!isVisible() || RefusEnCours() || Etat.SortieEnJugement)
            return;
        // The text is read now, as the box is left, and passed into the command by value.
        const QString tape = Combo1->currentText();
        Commande([this, tape] { RefusSortie(Combo1, RefusNomLoi(tape, tape, false), Icone::Information); });
    });
    // Tab follows the page from top to bottom too: the law comes before C, though made after it.
    setTabOrder(Text11, Combo1);
    setTabOrder(Combo1, Text12);
    setTabOrder(Text12, Suivante);
    EntreeVers(Text12, Suivante);
    // The last page (or a loaded study) gives Calculer the focus: Enter then computes.
    EntreeClique(Calculer);

    connect(Suivante, &QPushButton::clicked, this, [this] { Commande([this] { Suivante_Click(); }); });
    connect(Calculer, &QPushButton::clicked, this, [this] { Commande([this] { Calculer_Click(); }); });
    connect(Quitter, &QPushButton::clicked, this, [this] { Commande([this] { Quitter_Click(); }); });
    connect(Tourner, &QPushButton::clicked, this, [this] { Commande([this] { Tourner_Click(); }); });
    connect(Arret, &QPushButton::clicked, this, [this] { Commande([this] { Arret_Click(); }); });
    // Scrolling redraws the cams at the new angle through HScroll1_Change.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { Commande([this] { HScroll1_Change(); }); });
    // Unlike the other controls, the slider calls its handler directly, without Commande.
    connect(Slider1, &QSlider::valueChanged, this, [this] { Slider1_Scroll(); });
    connect(Toolbar1, &QToolBar::actionTriggered, this,
            [this](QAction* a) { Commande([this, a] { Toolbar1_ButtonClick(a->objectName()); }); });
    // Results show as current only beside the data they came from.
    SuitCalcul();
    // A scale typed by the user applies at once; one that is no number of its range ("0,4"
    // in a session whose numbers read "0.4") is refused, and the drawing stays as it was.
    // Enter applies it too and stays; over the scale said refused, unchanged, it goes unsaid.
    const auto echelle = [this] {
        // Showing a refusal can take the focus and fire editingFinished again. The flag makes that
        // second call return at once, so the refusal is said only once.
        if (echelleEnControle)
            return;
        echelleEnControle = true;
        const bool valable = ControleChamp(Text14, GrandeurPhysique::EchelleDessin);
        echelleEnControle = false;
        // The cams are redrawn only when the scale is valid and cams have been computed, at the
        // angle the scroll bar shows.
        if (valable && camesCalculees > 0)
            Commande([this] { DessineCames(HScroll1->value()); });
    };
    connect(Text14, &QLineEdit::editingFinished, this, echelle);
    // Enter applies the scale too and leaves the focus in Text14.
    EntreeLance(Text14, echelle, Text14);
}

void CamesConjugeesOscillation::Form_Load()
{
    // Fills the law list (Combo1) and the step list (Combo2).
    RemplitListesSegments(Combo1, Combo2);

    animation.Reinitialise();

    // The curve legends take the value grid's column captions; the force and torque say
    // whose they are.
    Picture3->Affiche(DessinCames(0, 0, LargeurProfil, HauteurProfil, 0));
    Picture1->Affiche(CourbesBras(LargeurCourbes, HauteurCourbes));
    Picture2->Affiche(CourbesForces(LargeurCourbes, HauteurCourbes));

    TraduitCamesConjugeesOscillation();
    // The fields are noted as they are now, as the baseline for asking about unsaved typing.
    // SuitSaisie gets the test that says whether the typing since then has been computed.
    saisie.Note(this);
    SuitSaisie(this, [this] { return SaisieNonCalculee(); });
}

// ---------------------------------------------------------------------------------------
// Texts

void TraduitCamesConjugeesOscillation()
{
    // Charge returns the window already built whenever this is called from Form_Load, since the
    // pointer is set by then.
    CamesConjugeesOscillation& f = CamesConjugeesOscillation::Charge();
    Traducteur t(&f);
    t.Titre(Texte(642));
    t.Onglet(f.SSTab1, 0, Texte(198))
        .Onglet(f.SSTab1, 1, Texte(310))
        .Onglet(f.SSTab1, 2, Texte(658))
        .Onglet(f.SSTab1, 3, Texte(292));
    t.Legende(f.Frame1, Texte(187));
    // Header cells of the segment grid, each column widened to its caption.
    for (const auto& [colonne, texte] :
         {std::pair{0, Texte(737)}, {1, Texte(738)}, {2, Texte(732)}, {3, Texte(103)}}) {
        f.Grille->setRow(0);
        f.Grille->setCol(colonne);
        f.Grille->setText(texte);
        // A column is widened to its caption plus 10 pixels but never narrowed.
        f.Grille->setColumnWidth(
            colonne, std::max(f.Grille->columnWidth(colonne), f.Grille->fontMetrics().horizontalAdvance(texte) + 10));
    }

    // Column captions of the value grid: the first (the point's number) cut to 7 characters,
    // the others made exactly 10 wide, each after a blank.
    const auto dix = [](int n) { return Texte(n).left(10).leftJustified(10, QLatin1Char(' ')); };
    // Seven captions, one for each of Grille1's columns. The last, Texte(123), is neither cut nor
    // padded.
    f.Grille1->setFormatString(Texte(439).left(7) + QStringLiteral("| ") + dix(240) + QStringLiteral("| ") + dix(157)
                               + QStringLiteral("| ") + dix(158) + QStringLiteral("| ") + dix(242)
                               + QStringLiteral("| ") + dix(77) + QStringLiteral("| ") + Texte(123));
    AjusteGrille(f.Grille1);
    AjusteGrille(f.Grille3);
    AgranditAuBesoin(&f);

    t.Legende(f.Suivante, Texte(193) + QStringLiteral(" >>"))
        .Legende(f.Quitter, QStringLiteral("<< ") + Texte(308))
        .Legende(f.Calculer, Texte(174))
        .Legende(f.Tourner, Texte(411))
        .Legende(f.Arret, Texte(410));
    t.Legendes({{f.LegendeAngle, 155}, {f.LegendeVitesse, 157}, {f.LegendeAcceleration, 158}, {f.LegendeCouple, 78}});
    // The curve follows whichever roller carries the load.
    t.Legende(f.LegendeForce, Texte(136) + QStringLiteral(" G1 / G2"));

    // Pairs of a label number and the number of its text. Labels made with an empty text take
    // their words here.
    static const std::pair<int, int> labels[] = {
        {1, 643},   {3, 644},   {7, 645},   {11, 646},  {12, 173},  {13, 650},  {15, 522},  {17, 660},
        {18, 401},  {19, 172},  {20, 661},  {21, 662},  {23, 243},  {25, 663},  {26, 652},  {27, 653},
        {28, 654},  {29, 488},  {32, 301},  {33, 184},  {36, 208},  {37, 208},  {38, 103},  {39, 302},
        {40, 270},  {41, 208},  {42, 401},  {43, 286},  {44, 401},  {45, 285},  {47, 507},  {48, 508},
        {50, 401},  {51, 401},  {53, 401},  {55, 285},  {56, 286},  {57, 438},  {60, 226},  {65, 223},
        {66, 222},  {67, 485},  {70, 647},  {71, 648},  {72, 358},  {73, 173},  {75, 221},  {78, 220},
        {81, 221},  {84, 220},  {87, 649},  {89, 651},  {94, 226},  {106, 173}, {107, 358},
        {108, 226}, {124, 533}, {126, 157}, {133, 226}};
    for (const auto& [label, texte] : labels)
        t.Legende(f.Label(label), Texte(texte));
    t.Legende(f.Label(5), Texte(123) + QStringLiteral(" G1"))
        .Legende(f.Label(9), Texte(123) + QStringLiteral(" G2"));
    // The largest contact force, named by the roller that carries it; the torque the cams'.
    t.Legende(f.Label(93), Texte(710) + QLatin1Char(' ') + NomGaletForceMaxi(*Etat.Came))
        .Legende(f.Label(130), Texte(710) + (NomGaletForceMaxi(*Etat.Came) == QLatin1String("G2") ? QStringLiteral(" G1")
                                                                                        : QStringLiteral(" G2")))
        .Legende(f.Label(30), Texte(74))
        .Legende(f.Label(34), Texte(188) + QStringLiteral(" (Ø)"))
        .Legende(f.Label(35), Texte(189) + QStringLiteral(" (Ø)"));
}

// ---------------------------------------------------------------------------------------
// Unloading

void CamesConjugeesOscillation::Decharge()
{
    // The animation is stopped before the window goes.
    if (animation.Lancee())
        Arret_Click();
    if (instance == this)
        instance = nullptr;
    // With this set, closeEvent accepts at once without running Quitter_Click.
    fermetureAdmise = true;
    FermeFenetreEtude(this);
}

void CamesConjugeesOscillation::closeEvent(QCloseEvent* evenement)
{
    if (fermetureAdmise) {
        evenement->accept();
        return;
    }
    // The window's own close box acts as Quitter.
    bool ferme = false;
    // ferme takes fermetureAdmise as Quitter_Click left it. If Quitter_Click did not unload the
    // window, the close is ignored and the window stays.
    ExecuteCommande([&] {
        Quitter_Click();
        ferme = fermetureAdmise;
    });
    if (ferme)
        evenement->accept();
    else
        evenement->ignore();
}

// ---------------------------------------------------------------------------------------
// Services

void EnregistreCamesConjuguees()
{
    Services.AfficheCamesConjuguees = [] {
        // The cam-file reader has put a whole study in the state (and named its file);
        // the cam type chooser opens an empty window.
        const bool etudeLue = !Etat.NomFichier.isEmpty() && Etat.Came->NbSegments >= 1
                              && Etat.Came->SegmentsConjugues.size() > static_cast<size_t>(Etat.Came->NbSegments);
        CamesConjugeesOscillation& f = CamesConjugeesOscillation::Charge();
        if (etudeLue)
            f.RemplitDepuisEtat();
        else
            MontreFenetreEtude(&f);
    };
    Services.FermeturesFenetres.push_back([] {
        if (CamesConjugeesOscillation* f = CamesConjugeesOscillation::Instance())
            f->Decharge();
    });
    // Returns true, and brings this window's profile tab (index 3) forward, only while its
    // animation runs. When no window is open, or it is not animating, it returns false.
    Services.MontreAnimationEnCours.push_back([] {
        CamesConjugeesOscillation* f = CamesConjugeesOscillation::Instance();
        if (!f || !f->AnimationLancee())
            return false;
        MontreFenetreEtude(f);
        f->SSTab1->setCurrentIndex(3);
        return true;
    });
}
