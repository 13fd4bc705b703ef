/*
 * Results window of a cam study, kept as one instance through instanceResultat and made by Charge.
 * Construit builds five tabs: data, extremes, curves, forces and the turning cam drawing.
 * Form_Load fills them from Etat.Came: the drawing scale, the value fields, the grids and the
 * curve pictures. It then shows or hides frames by cam type and draws the cam. A suivi object
 * watches the editable fields and the state's input text; when they change, it greys the result
 * tabs, shows notePerimes and stops the animation. Ferme closes the window once and clears the
 * instance. EnregistreResultat installs the Services hooks that show, title, close and bring the
 * window forward.
 */
#include "Resultat.h"
#include "ResultatAffichage.h"
#include "platform/Placement.h"
#include "platform/Sablier.h"

#include "DessinsResultat.h"
#include "SurfaceDessin.h"
#include "camdesign/Dessins.h"
#include "camdesign/FenetreDonnees.h"
#include "camdesign/calc/Calcul.h"
#include "platform/Champs.h"
#include "platform/Dialogues.h"
#include "platform/Grille.h"
#include "platform/Nombres.h"
#include "state/ControlesChamps.h"
#include "state/CalculCame.h"
#include "camdesign/calc/EtudeCame.h"
#include "state/Etat.h"
#include "state/SaisieNotee.h"
#include "state/Services.h"
#include "state/TravailCame.h"
#include "platform/Etiquettes.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Resultats;

namespace {

// A QPointer becomes null when the window is destroyed, so Instance and Charge never see a deleted
// window.
QPointer<Resultat> instanceResultat;

// The results drawing is a square of 85 mm (4815 / 1440 inch).
constexpr double CoteDessinMm = 4815.0 / 1440.0 * 25.4;
// Size of the four curve pictures, Picture1, Picture2, Picture4 and Picture5.
constexpr double LargeurCourbesMm = 150, HauteurCourbesMm = 55;

} // namespace

// ---------------------------------------------------------------------------------------
// Window and layout

Resultat* Resultat::Instance() { return instanceResultat.data(); }

// Form_Load runs here only for a new window; AfficheResultat reloads an existing one itself.
Resultat& Resultat::Charge()
{
    if (!instanceResultat) {
        instanceResultat = new Resultat();
        instanceResultat->Form_Load();
    }
    return *instanceResultat;
}

Resultat::Resultat(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Resultat"));
    Construit();
    SuitSaisie(this, [this] { return suivi.Perimes(); });
    // File > Print and File > Save in front of it act on the cam study.
    SuitTravailCame(this);
}

// Unregisters as Ferme does, for a window destroyed without going through Ferme.
Resultat::~Resultat() { OublieCalculCame(this); }

// Registers the label under n, replacing any earlier one. Later code reads etiquettes[n] directly,
// so L(n) must run during construction before any such read.
QLabel* Resultat::L(int n, const QString& texteDessin)
{
    auto* l = new QLabel(texteDessin);
    l->setObjectName(QStringLiteral("Label%1").arg(n));
    etiquettes[n] = l;
    return l;
}

QLineEdit* Resultat::T(int n)
{
    auto* t = new QLineEdit();
    t->setObjectName(QStringLiteral("Text%1").arg(n));
    t->setMaximumWidth(90);
    // Never squeezed below a signed value with three decimals ("-50.125"), caret included.
    t->setMinimumWidth(std::min(90, t->fontMetrics().horizontalAdvance(QStringLiteral("-0000.000")) + 14));
    champs[n] = t;
    return t;
}

// find instead of operator[], so an unknown number gives null and adds no empty entry.
QLabel* Resultat::Etiquette(int n) const
{
    auto it = etiquettes.find(n);
    return it == etiquettes.end() ? nullptr : it->second;
}

QLineEdit* Resultat::Champ(int n) const
{
    auto it = champs.find(n);
    return it == champs.end() ? nullptr : it->second;
}

Grille* Resultat::GrilleNommee(const QString& nom) const
{
    // Returns the first of the five grids whose object name matches.
    for (Grille* g : {grille, grille1, grille2, grille3, grille5})
        if (g->objectName() == nom)
            return g;
    return nullptr;
}

SurfaceDessin* Resultat::Image(int n) const
{
    // Only these pictures are SurfaceDessin. Pictures 3, 7, 8 and 9 are plain widgets, so their
    // numbers give null.
    switch (n) {
    case 1: return Picture1;
    case 2: return Picture2;
    case 4: return Picture4;
    case 5: return Picture5;
    case 6: return Picture6;
    default: return nullptr;
    }
}

namespace {
// A row of a value table: caption, value, unit.
void Ligne(QGridLayout* g, int ligne, QLabel* legende, QLabel* valeur, QLabel* unite = nullptr)
{
    // Caption in column 0, value as a right-aligned sunken panel in column 1, unit in column 2.
    // valeur and unite may be null.
    g->addWidget(legende, ligne, 0);
    if (valeur) {
        valeur->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valeur->setMinimumWidth(70);
        valeur->setFrameShape(QFrame::Panel);
        valeur->setFrameShadow(QFrame::Sunken);
        valeur->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        g->addWidget(valeur, ligne, 1);
    }
    if (unite)
        g->addWidget(unite, ligne, 2);
}

QGroupBox* Cadre(const char* nom)
{
    auto* c = new QGroupBox();
    c->setObjectName(QLatin1String(nom));
    return c;
}

Grille* NouvelleGrille(const char* nom, const QString& format)
{
    auto* g = new Grille();
    g->setObjectName(QLatin1String(nom));
    g->setFormatString(format);
    return g;
}
} // namespace

void Resultat::Construit()
{
    auto* racine = new QVBoxLayout(this);
    SSTab1 = new QTabWidget();
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    racine->addWidget(SSTab1);
    // The tab order sets the indices 0 to 4; index 4, the drawing, is the one
    // MontreAnimationEnCours selects.
    SSTab1->addTab(ConstruitDonnees(), QString());
    SSTab1->addTab(ConstruitExtremes(), QString());
    SSTab1->addTab(ConstruitCourbes(), QString());
    SSTab1->addTab(ConstruitForces(), QString());
    SSTab1->addTab(ConstruitDessin(), QString());
    // Under the tabs: the greyed results of every tab say why.
    racine->addWidget(notePerimes);
    // Every tab but the data tab (index 0) holds results.
    std::vector<QWidget*> resultats;
    for (int onglet = 1; onglet < SSTab1->count(); ++onglet)
        resultats.push_back(SSTab1->widget(onglet));
    // On the data tab only the cam's inertia is a result: the arm masses, the thickness and
    // the other values shown there are the study's inputs and look like the other inputs.
    resultats.push_back(etiquettes[91]);
    // The editable fields 2 to 8 are watched; field 1, the drawing scale, is not.
    suivi.Suit({champs[2], champs[3], champs[4], champs[5], champs[6], champs[7], champs[8]});
    ControleALaSortie(Grandeurs());
    // The study lives in the program state: another calculation of it since, or other inputs,
    // and these results are not its.
    suivi.SuitValeur(TexteEntreesCameEtat);
    suivi.Montre(resultats, notePerimes);
    // Stale results do not turn.
    suivi.ApresMarque([this](bool perimes) {
        // When the results turn stale while the cam is turning, the animation is stopped through
        // ExecuteCommande.
        if (perimes && animation.Lancee())
            ExecuteCommande([this] { animation.Arrete(); });
    });
}

QWidget* Resultat::ConstruitDonnees()
{
    auto* page = new QWidget();
    auto* g = new QGridLayout(page);

    Image1 = new QLabel();
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(220, 180);
    Image1->setAlignment(Qt::AlignCenter);
    g->addWidget(Image1, 0, 0, Qt::AlignTop | Qt::AlignLeft);

    auto* segments = new QVBoxLayout();
    segments->addWidget(L(1));
    // Column headings separated by "|".
    grille = NouvelleGrille("Grille", QStringLiteral("Zone|Dép|Fin   |Rot C.|R Dep|R Fin|Loi                    |  S. "));
    grille->setMinimumHeight(160);
    segments->addWidget(grille);
    g->addLayout(segments, 0, 1, 1, 2);

    // Mechanism of the oscillating arm.
    Frame3 = Cadre("Frame3");
    {
        auto* f = new QGridLayout(Frame3);
        // Each row is caption, value panel and unit, through Ligne.
        Ligne(f, 0, L(69), L(16), L(62, QStringLiteral(" mm")));
        Ligne(f, 1, L(68), L(70), L(63, QStringLiteral(" mm")));
        Ligne(f, 2, L(65), L(85), L(66, QStringLiteral(" mm")));
        Ligne(f, 3, L(64), L(86), L(67, QStringLiteral(" mm")));
        Ligne(f, 4, L(57), L(87), L(56));
    }
    Frame4 = Cadre("Frame4");
    {
        auto* f = new QGridLayout(Frame4);
        Ligne(f, 0, L(76), L(89), L(73, QStringLiteral("kg")));
        Ligne(f, 1, L(75), L(90), L(82, QStringLiteral("kg")));
    }
    Frame6 = Cadre("Frame6");
    {
        auto* f = new QGridLayout(Frame6);
        Ligne(f, 0, L(114), L(115), L(113, QStringLiteral(" mm")));
        Ligne(f, 1, L(88), L(116), L(117, QStringLiteral(" mm")));
        // This unit label is not made by L, so Etiquette cannot reach it.
        Ligne(f, 2, L(118, QStringLiteral("Ø")), L(119), new QLabel(QStringLiteral(" mm")));
    }
    auto* mecanisme = new QHBoxLayout();
    mecanisme->addWidget(Frame3);
    mecanisme->addWidget(Frame4);
    mecanisme->addWidget(Frame6);
    mecanisme->addStretch();
    g->addLayout(mecanisme, 1, 0, 1, 3);

    // Gravity dial: fixed lines and the four directions.
    Picture3 = new QWidget();
    Picture3->setObjectName(QStringLiteral("Picture3"));
    {
        auto* f = new QGridLayout(Picture3);
        f->setSpacing(0);
        // The dial of the data windows, showing the study's direction; read only here.
        cadranGravite = new CadranGravite();
        cadranGravite->setObjectName(QStringLiteral("CadranGravite"));
        // The dial ignores the mouse here, so the direction cannot be changed in this window.
        cadranGravite->setAttribute(Qt::WA_TransparentForMouseEvents);
        cadranGravite->setFixedSize(70, 70);
        auto* cadran = cadranGravite;
        f->addWidget(L(97, QStringLiteral("  g")), 0, 0);
        f->addWidget(L(101, QStringLiteral("90")), 0, 1, Qt::AlignHCenter);
        f->addWidget(L(99, QStringLiteral("180")), 1, 0, Qt::AlignRight);
        f->addWidget(cadran, 1, 1);
        f->addWidget(L(98, QStringLiteral("  0")), 1, 2);
        f->addWidget(L(100, QStringLiteral("270")), 2, 1, Qt::AlignHCenter);
    }
    auto* cameVal = new QGridLayout();
    Ligne(cameVal, 0, L(74), L(91), L(71, QStringLiteral("kg·m²")));
    Ligne(cameVal, 1, L(92), L(93), L(94));
    auto* bas = new QHBoxLayout();
    bas->addWidget(Picture3);
    bas->addLayout(cameVal);

    // Editable loads: mass and forces, or for "Oscillation" inertia and torque at O1.
    masseForces = new QWidget();
    {
        auto* f = new QGridLayout(masseForces);
        f->setContentsMargins(0, 0, 0, 0);
        f->addWidget(L(84), 0, 0, 1, 3);
        f->addWidget(L(83), 1, 0);
        f->addWidget(T(2), 1, 1);
        f->addWidget(L(72, QStringLiteral("kg")), 1, 2);
        f->addWidget(SousTitre(L(79)), 2, 0, 1, 3); // heading of the two forces below
        f->addWidget(SousChamp(L(81)), 3, 0);
        f->addWidget(T(3), 3, 1);
        f->addWidget(L(78, QStringLiteral("N")), 3, 2);
        f->addWidget(SousChamp(L(80)), 4, 0);
        f->addWidget(T(4), 4, 1);
        f->addWidget(L(77, QStringLiteral("N")), 4, 2);
    }
    Picture8 = new QWidget();
    Picture8->setObjectName(QStringLiteral("Picture8"));
    {
        auto* f = new QGridLayout(Picture8);
        f->setContentsMargins(0, 0, 0, 0);
        f->addWidget(L(123), 0, 0);
        f->addWidget(T(7), 0, 1);
        f->addWidget(L(121, QStringLiteral("kg·m²")), 0, 2);
        f->addWidget(L(122), 1, 0);
        f->addWidget(T(8), 1, 1);
        f->addWidget(L(120, QStringLiteral("N·m")), 1, 2);
    }
    auto* galet = new QGridLayout();
    galet->addWidget(L(55), 0, 0);
    galet->addWidget(T(5), 0, 1);
    galet->addWidget(L(53, QStringLiteral(" mm")), 0, 2);
    galet->addWidget(L(9), 1, 0);
    galet->addWidget(T(6), 1, 1);
    galet->addWidget(L(51), 1, 2);

    Recalcul = new QPushButton();
    Recalcul->setObjectName(QStringLiteral("Recalcul"));
    Quitter = new QPushButton();
    Quitter->setObjectName(QStringLiteral("Quitter"));
    auto* boutons = new QVBoxLayout();
    // Made here but added under the tabs by Construit, which must therefore run ConstruitDonnees
    // first. It stays hidden until suivi shows it.
    notePerimes = new QLabel();
    notePerimes->setObjectName(QStringLiteral("NotePerimes"));
    EtiquetteSurPlusieursLignes(notePerimes);
    notePerimes->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    notePerimes->hide();
    boutons->addStretch();
    boutons->addWidget(Recalcul);
    boutons->addWidget(Quitter);

    auto* parametres = new QHBoxLayout();
    parametres->addLayout(bas);
    parametres->addWidget(masseForces);
    parametres->addWidget(Picture8);
    parametres->addLayout(galet);
    parametres->addStretch();
    parametres->addLayout(boutons);
    g->addLayout(parametres, 2, 0, 1, 3);
    g->setRowStretch(3, 1);

    // Both are shown only for "Oscillation"; Form_Load sets their visibility again by type.
    Picture8->hide();
    Frame6->hide();
    ColoreAuFocus(champs[2], champs[3], champs[4]);
    // Both buttons run through ExecuteCommande.
    connect(Recalcul, &QPushButton::clicked, this, [this] { ExecuteCommande([this] { Recalcul_Click(); }); });
    connect(Quitter, &QPushButton::clicked, this, [this] { ExecuteCommande([this] { Quitter_Click(); }); });
    return page;
}

QWidget* Resultat::ConstruitExtremes()
{
    auto* page = new QWidget();
    auto* g = new QGridLayout(page);

    Frame1 = Cadre("Frame1");
    {
        auto* f = new QGridLayout(Frame1);
        f->addWidget(L(2), 0, 0, 1, 3);
        f->addWidget(L(33), 0, 3);
        Ligne(f, 1, L(10), L(14), L(12, QStringLiteral("m/s")));
        f->addWidget(L(34), 1, 3);
        Ligne(f, 2, L(11), L(15), L(13, QStringLiteral("m/s²")));
        f->addWidget(L(36), 2, 3);
    }
    Frame2 = Cadre("Frame2");
    {
        auto* f = new QGridLayout(Frame2);
        f->addWidget(L(4), 0, 0, 1, 3);
        f->addWidget(L(37), 0, 3);
        LegendeVitesseAngulaire = new QLabel();
        LegendeVitesseAngulaire->setObjectName(QStringLiteral("LegendeVitesseAngulaire"));
        LegendeAccelerationAngulaire = new QLabel();
        LegendeAccelerationAngulaire->setObjectName(QStringLiteral("LegendeAccelerationAngulaire"));
        Ligne(f, 1, LegendeVitesseAngulaire, L(60), L(58, QStringLiteral("rad/s")));
        f->addWidget(L(35), 1, 3);
        Ligne(f, 2, LegendeAccelerationAngulaire, L(61), L(59, QStringLiteral("rad/s²")));
        f->addWidget(L(17), 2, 3);
    }
    // These labels sit in column 3 outside Ligne, so they get the same sunken panel look by hand.
    for (int n : {34, 36, 35, 17}) {
        etiquettes[n]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        etiquettes[n]->setFrameShape(QFrame::Panel);
        etiquettes[n]->setFrameShadow(QFrame::Sunken);
    }
    g->addWidget(Frame1, 0, 0);
    g->addWidget(Frame2, 0, 1);

    auto* valeurs = new QGridLayout();
    Ligne(valeurs, 0, L(3), L(8), L(18));
    Ligne(valeurs, 1, L(45), L(46), L(47));
    Ligne(valeurs, 2, L(48), L(49), L(50));
    Ligne(valeurs, 3, L(19), L(21), L(23, QStringLiteral("N")));
    Ligne(valeurs, 4, L(96), L(38));
    Ligne(valeurs, 5, L(20), L(22), L(24, QStringLiteral("N·m")));
    Ligne(valeurs, 6, L(108), L(109));
    g->addLayout(valeurs, 1, 0, Qt::AlignTop);

    auto* profil = new QVBoxLayout();
    Picture7 = new QWidget();
    Picture7->setObjectName(QStringLiteral("RayonsCame"));
    {
        auto* f = new QGridLayout(Picture7);
        f->setContentsMargins(0, 0, 0, 0);
        Ligne(f, 0, L(27), L(31), L(29, QStringLiteral("mm")));
        Ligne(f, 1, L(28), L(32), L(30, QStringLiteral("mm")));
    }
    profil->addWidget(Picture7);
    auto* courbure = new QGridLayout();
    Ligne(courbure, 0, L(102), L(104), L(103, QStringLiteral("mm")));
    Ligne(courbure, 1, L(107), L(105), L(106));
    profil->addLayout(courbure);
    Frame5 = Cadre("Frame5");
    {
        auto* f = new QGridLayout(Frame5);
        Ligne(f, 0, L(5), L(95), L(54, QStringLiteral("N·m")));
        Ligne(f, 1, L(110), L(112), L(111));
    }
    profil->addWidget(Frame5);
    profil->addStretch();
    g->addLayout(profil, 1, 1);
    g->setRowStretch(2, 1);
    // Shown only for cylindrical cams, by Form_Load.
    Frame5->hide();
    return page;
}

QWidget* Resultat::ConstruitCourbes()
{
    auto* page = new QWidget();
    auto* g = new QGridLayout(page);
    // Pictures 1 and 5 take the follower and arm curves; pictures 4 and 2 take the force and
    // torque.
    Picture1 = new SurfaceDessin(LargeurCourbesMm, HauteurCourbesMm);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture5 = new SurfaceDessin(LargeurCourbesMm, HauteurCourbesMm);
    Picture5->setObjectName(QStringLiteral("Picture5"));
    grille1 = NouvelleGrille("Grille1", QStringLiteral("E        |Rayon  |Vitesse |Accélér"));
    grille2 = NouvelleGrille("Grille2", QStringLiteral("E        | Angle  |Vitesse |Accélér"));
    g->addWidget(L(44), 0, 0);
    g->addWidget(Picture1, 1, 0);
    g->addWidget(grille1, 1, 1);
    g->addWidget(L(43), 2, 0);
    g->addWidget(Picture5, 3, 0);
    g->addWidget(grille2, 3, 1);
    g->setColumnStretch(1, 1);
    return page;
}

QWidget* Resultat::ConstruitForces()
{
    auto* page = new QWidget();
    auto* g = new QGridLayout(page);
    Picture4 = new SurfaceDessin(LargeurCourbesMm, HauteurCourbesMm);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    Picture2 = new SurfaceDessin(LargeurCourbesMm, HauteurCourbesMm);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    grille5 = NouvelleGrille("Grille5", QStringLiteral(" E        | Force     | Couple   "));
    g->addWidget(L(26), 0, 0);
    g->addWidget(Picture4, 1, 0);
    g->addWidget(L(25), 2, 0);
    g->addWidget(Picture2, 3, 0);
    g->addWidget(grille5, 0, 1, 4, 1);
    g->setColumnStretch(1, 1);
    return page;
}

QWidget* Resultat::ConstruitDessin()
{
    auto* page = new QWidget();
    auto* g = new QGridLayout(page);
    // The cam drawing starts as a square of CoteDessinMm on each side.
    Picture6 = new SurfaceDessin(CoteDessinMm, CoteDessinMm);
    Picture6->setObjectName(QStringLiteral("Picture6"));
    HScroll1 = new QScrollBar(Qt::Horizontal);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    // Empty until Form_Load sets the maximum from the points.
    HScroll1->setRange(0, 0);
    // The cam drawing grows with the window, as the conjugate window's does.
    Picture6->Agrandissable();
    auto* gauche = new QVBoxLayout();
    gauche->addWidget(Picture6, 1);
    gauche->addWidget(HScroll1);
    g->addLayout(gauche, 0, 0);
    g->setColumnStretch(0, 1);

    auto* droite = new QGridLayout();
    droite->addWidget(L(7), 0, 0);
    droite->addWidget(L(39), 0, 1);
    droite->addWidget(L(52), 1, 0);
    droite->addWidget(L(42), 1, 1);
    droite->addWidget(L(6, QStringLiteral(" deg")), 1, 2);
    droite->addWidget(L(41), 2, 0);
    droite->addWidget(T(1), 2, 1);
    // Each field's caption is the label of its row, the one its refusals name.
    for (const auto& [etiquette, champ] :
         {std::pair{83, 2}, {81, 3}, {80, 4}, {123, 7}, {122, 8}, {55, 5}, {9, 6}, {41, 1}})
        LieLegende(etiquettes.at(etiquette), champs.at(champ));
    for (int n : {39, 42}) {
        etiquettes[n]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        etiquettes[n]->setFrameShape(QFrame::Panel);
        etiquettes[n]->setFrameShadow(QFrame::Sunken);
    }

    Tourner = new QPushButton();
    Tourner->setObjectName(QStringLiteral("Tourner"));
    Arret = new QPushButton();
    Arret->setObjectName(QStringLiteral("Arret"));
    // Tourner and Arret share one cell, and Arret starts hidden.
    droite->addWidget(Tourner, 3, 0, 1, 2);
    droite->addWidget(Arret, 3, 0, 1, 2);

    Slider1 = new QSlider(Qt::Horizontal);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    // Range 0 to 10 with a page step of 1; the slider stays hidden at start.
    Slider1->setRange(0, 10);
    Slider1->setPageStep(1);
    Slider1->setTickPosition(QSlider::TicksBelow);
    droite->addWidget(L(126), 4, 0);
    droite->addWidget(Slider1, 4, 1, 1, 2);

    Picture9 = new QWidget();
    Picture9->setObjectName(QStringLiteral("Picture9"));
    {
        auto* f = new QHBoxLayout(Picture9);
        f->setContentsMargins(0, 0, 0, 0);
        f->addWidget(L(124));
        Toolbar1 = new QToolBar();
        Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
        // The trigonometric sense raises the cam angle, which turns the drawn cam
        // clockwise on screen: each button shows the way the cam turns there.
        QAction* trigo = Toolbar1->addAction(QStringLiteral("↻"));
        trigo->setObjectName(QStringLiteral("SensTrigo"));
        QAction* horloge = Toolbar1->addAction(QStringLiteral("↺"));
        horloge->setObjectName(QStringLiteral("SensHorloge"));
        // The triggered action's object name, "SensTrigo" or "SensHorloge", tells
        // Toolbar1_ButtonClick the sense.
        connect(Toolbar1, &QToolBar::actionTriggered, this,
                [this](QAction* a) { ExecuteCommande([this, a] { Toolbar1_ButtonClick(a->objectName()); }); });
        f->addWidget(Toolbar1);
        f->addStretch();
    }
    droite->addWidget(Picture9, 5, 0, 1, 3);

    droite->addWidget(L(40), 6, 0, 1, 3);
    grille3 = NouvelleGrille("Grille3", QStringLiteral(" E         |Angle    "));
    droite->addWidget(grille3, 7, 0, 1, 3);
    droite->setRowStretch(7, 1);
    g->addLayout(droite, 0, 1);
    g->setColumnStretch(1, 1);

    Arret->hide();
    Slider1->hide();
    etiquettes[126]->hide();
    Picture9->hide();

    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { ExecuteCommande([this] { HScroll1_Change(); }); });
    connect(Slider1, &QSlider::valueChanged, this, [this] { Slider1_Scroll(); });
    connect(Tourner, &QPushButton::clicked, this, [this] { ExecuteCommande([this] { Tourner_Click(); }); });
    connect(Arret, &QPushButton::clicked, this, [this] { ExecuteCommande([this] { Arret_Click(); }); });
    // The animation gets the controls it shows and hides, and redraws through HScroll1_Change.
    animation.Branche({HScroll1, Slider1, etiquettes[126], Picture9, Tourner, Arret}, [this] { HScroll1_Change(); });
    QLineEdit* text1 = champs[1];
    // Enter in the scale field runs the same handler as key code 13.
    EntreeLance(text1, [this] { Text1_KeyPress(13); });
    text1->installEventFilter(this);
    return page;
}

// ---------------------------------------------------------------------------------------
// Loading

void Resultat::Place()
{
    QWidget* cadre = parentWidget();
    // Inside an MDI area, the subwindow is centred there; its top-left is kept at 0 or more when
    // it is larger than the area.
    if (auto* sous = qobject_cast<QMdiSubWindow*>(cadre)) {
        if (QWidget* zone = sous->parentWidget()) {
            // The larger of the size hint and the current size, so a window not yet laid out is
            // still centred by its true extent.
            const QSize taille = sous->sizeHint().expandedTo(sous->size());
            sous->move(std::max(0, (zone->width() - taille.width()) / 2),
                       std::max(0, (zone->height() - taille.height()) / 2));
        }
        return;
    }
    // A widget embedded in another one is not moved.
    if (!isWindow())
        return;
    // A top-level window is centred on the main window's geometry.
    if (QWidget* principale = ParentDialogues()) {
        const QSize taille = sizeHint().expandedTo(size());
        const QRect zone = principale->geometry();
        move(zone.x() + std::max(0, (zone.width() - taille.width()) / 2),
             zone.y() + std::max(0, (zone.height() - taille.height()) / 2));
    }
}

void Resultat::Form_Load()
{
    // The fields written as the window fills are no edit: the results are judged once it is done.
    const SuiviCalcul::EnCours enCours(suivi);
    Place();
    Sablier sablier;
    TraduitResultat();

    // The animation is reset before anything is redrawn.
    animation.Reinitialise();

    const double w = Picture6->LargeurMm();
    double echelle = 0;
    if (Type(TypeCame::Oscillation)) {
        // c is the larger of half the drum plus PivotX, or twice the arm's swing plus roller and 5
        // mm. With arm 100, swing 30°, roller 10, drum 80 and PivotX 50: 2*(50 + 10 + 5) = 130
        // against 90, so for w = 85 the scale is 75/130 ≈ 0.58.
        const double c = std::max(Etat.Came->DiametreCylindre / 2 + Etat.Came->PivotX,
                                  2 * (Etat.Came->LongueurBras * std::sin(Etat.Came->DeplacementAngulaireMaxi * std::numbers::pi / 180) +
                                       Etat.Came->RayonGalet + 5));
        // A zero extent gives a scale of 0 instead of a division by zero.
        echelle = c == 0 ? 0 : (w - 10) / c;
    } else {
        const double r = Etat.Came->RayonMaxi + Etat.Came->RayonGalet + 10;
        // The scale fits the cam's largest radius, plus roller and 10 mm, across the picture. With
        // RayonMaxi 60, roller 10 and w = 85: r = 80, and the scale is 83/160 ≈ 0.52.
        echelle = r == 0 ? 0 : (w - 2) / r / 2;
        // A far arm pivot would fall outside the picture: the scale then fits it in.
        const double ajustee = EchelleCameAjustee(w);
        // Only a positive, smaller fitted scale replaces it, so fitting never enlarges the
        // drawing.
        if (ajustee > 0 && ajustee < echelle)
            echelle = ajustee;
    }
    champs[1]->setText(NombreChamp(echelle, QStringLiteral("0.00")));

    RemplitChamps();

    // The scroll bar covers the cam in whole degrees.
    const int maxi = Etat.Came->PointsParDegre >= 1 ? static_cast<int>(std::nearbyint(static_cast<double>(Etat.Came->NbPoints) / Etat.Came->PointsParDegre)) : 0;
    HScroll1->setMaximum(std::max(0, maxi));
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(10);

    Picture1->Affiche(CourbesLoi(Picture1->LargeurMm(), Picture1->HauteurMm()));
    DessinsForces forces = CourbesForces(Picture4->LargeurMm(), Picture4->HauteurMm());
    // The torque goes to Picture2 and the force to Picture4.
    Picture2->Affiche(std::move(forces.couple));
    Picture4->Affiche(std::move(forces.force));
    RemplitGrilles();

    // Which frames, curves and fields show depends on the cam type.
    const bool angulaire = Type(TypeCame::Angulaire), lineaire = Type(TypeCame::Lineaire), cylindrique = Type(TypeCame::Cylindrique),
               oscillation = Type(TypeCame::Oscillation);
    const bool bras = angulaire || oscillation;
    Frame2->setVisible(bras);
    Frame3->setVisible(angulaire);
    Frame4->setVisible(angulaire);
    Frame5->setVisible(cylindrique);
    Frame6->setVisible(oscillation);
    etiquettes[43]->setVisible(bras);
    Picture5->setVisible(bras);
    grille2->setVisible(bras);
    etiquettes[78]->setVisible(angulaire);
    etiquettes[81]->setVisible(angulaire);
    champs[3]->setVisible(angulaire);
    Picture3->setVisible(!oscillation);
    // The dial shows the study's mounting angle.
    cadranGravite->DessineSchema(Etat.Came->AngleMontage);
    Picture7->setVisible(!oscillation);
    masseForces->setVisible(!oscillation);
    Picture8->setVisible(oscillation);
    AfficheCroquis();

    if (angulaire) {
        DessineCame(0);
        Picture5->Affiche(CourbesAngulaires(Picture5->LargeurMm(), Picture5->HauteurMm()));
    } else if (lineaire) {
        DessineCame(0);
    } else if (cylindrique) {
        // A cylindrical cam relabels the rows and grid headings, and replaces the scale with
        // EchelleProfilCyl to three decimals. It draws from the scroll bar's position instead of
        // 0.
        etiquettes[27]->setText(Texte(65));
        etiquettes[28]->setText(Texte(6));
        etiquettes[95]->setText(NombreEcran(Etat.Came->CoupleMiseEnVitesse, QStringLiteral("###.##")));
        etiquettes[112]->setText(NombreEcran(Etat.Came->AngleMiseEnVitesse, QStringLiteral("###.##")));
        grille->setTextMatrix(0, 4, Texte(735));
        grille->setTextMatrix(0, 5, Texte(736));
        grille1->setTextMatrix(0, 1, Texte(244));
        champs[1]->setText(NombreChamp(EchelleProfilCyl(w), QStringLiteral("0.000")));
        DessineCame(HScroll1->value());
    } else if (oscillation) {
        Picture1->Affiche(CourbesLoi(Picture1->LargeurMm(), Picture1->HauteurMm()));
        Picture5->Affiche(CourbesAngulaires(Picture5->LargeurMm(), Picture5->HauteurMm()));
        etiquettes[92]->setText(Texte(110));
        etiquettes[93]->setText(NombreEcran(Etat.Came->EpaisseurCalculee));
        etiquettes[94]->setText(QStringLiteral("mm"));
        // Here the row shows the cam's thickness, a result (the swing, the roller and a
        // margin), not the mounting angle the other types show there.
        suivi.Montre({etiquettes[93]});
        DessineCame(0);
    }

    // A cylindrical cam of one turn or less has nothing to turn or scroll.
    const bool tourne = !(cylindrique && Etat.Came->PointsParDegre >= 1 &&
                          static_cast<double>(Etat.Came->NbPoints) / Etat.Came->PointsParDegre <= 360);
    if (!tourne) {
        Arret->hide();
        Tourner->hide();
        HScroll1->hide();
    } else if (!animation.Lancee()) {
        Tourner->show();
        HScroll1->show();
    }
    suivi.Garde(0);
    // Print and Save from the menu take the state's results only while this window's fields
    // and the state's inputs are still those they were computed from: a value typed and not
    // computed is refused ("calculate first"), as in the conjugate window.
    MontreCalculCame(this, [this] { return suivi.Courant(); });
}

// ---------------------------------------------------------------------------------------
// Closing

void Resultat::Decharge() { Ferme(); }

void Resultat::Ferme()
{
    // Hiding or deleting the subwindow can bring a close back here, so the flag is set before
    // anything else.
    if (enFermeture)
        return;
    enFermeture = true;
    OublieCalculCame(this);
    animation.Interromps();
    // Cleared only when it is this window, so that a newer instance is kept.
    if (instanceResultat == this)
        instanceResultat = nullptr;
    hide();
    if (auto* sous = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sous->hide();
        // deleteLater waits for the event loop. Deleting the subwindow also deletes this window,
        // its child.
        sous->deleteLater();
    } else {
        deleteLater();
    }
}

void Resultat::closeEvent(QCloseEvent* evenement)
{
    // A close started by Ferme goes through without asking again.
    if (enFermeture) {
        evenement->accept();
        return;
    }
    // The title bar's close button closes as Quitter does, animation guard included.
    ExecuteCommande([this] { Quitter_Click(); });
    // Quitter_Click may refuse. The close is accepted only if it reached Ferme.
    if (enFermeture)
        evenement->accept();
    else
        evenement->ignore();
}

// ---------------------------------------------------------------------------------------
// Services

void EnregistreResultat()
{
    // Creates and loads a new window, or reloads an existing one, except during a recalculation.
    // The study stamp etudeDesDonnees is also set only outside a recalculation.
    Services.AfficheResultat = [] {
        Resultat* f = Resultat::Instance();
        const bool nouvelle = !f;
        if (nouvelle)
            f = &Resultat::Charge();
        else if (!f->dansRecalcul)
            f->Form_Load();
        if (!f->dansRecalcul)
            f->etudeDesDonnees = DocumentCame::Maintenant();
        // A child of the main window's work area when the main window offers one.
        if (f->parentWidget() == nullptr && Services.AfficheFenetreEtude)
            Services.AfficheFenetreEtude(f);
        else
            f->show();
        QWidget* cadre = qobject_cast<QMdiSubWindow*>(f->parentWidget()) ? f->parentWidget() : f;
        cadre->show();
        // A new window was placed by Form_Load before it had its subwindow, so it is centred again
        // once shown. A window already open keeps its place here.
        if (nouvelle)
            f->Place();
        cadre->raise();
        f->activateWindow();
    };
    // Charge creates and loads the window if none exists, only to set its title.
    Services.TitreResultat = [](const QString& titre) { Resultat::Charge().setWindowTitle(titre); };
    Services.FermeturesFenetres.push_back([] {
        if (Resultat* f = Resultat::Instance())
            f->Decharge();
    });
    // Returns true only when the window exists and its cam is turning. It then shows the drawing
    // tab and brings the window forward.
    Services.MontreAnimationEnCours.push_back([] {
        Resultat* f = Resultat::Instance();
        if (!f || !f->AnimationLancee())
            return false;
        f->Onglets()->setCurrentIndex(4);
        QWidget* cadre = qobject_cast<QMdiSubWindow*>(f->parentWidget()) ? f->parentWidget() : f;
        cadre->show();
        cadre->raise();
        f->activateWindow();
        return true;
    });
}
