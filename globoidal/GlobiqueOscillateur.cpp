#include "GlobiqueOscillateur.h"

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
#include <algorithm>
#include <cmath>

namespace {
// A typed angle as a whole number of degrees (halves to even), kept within what a turn can mean.
int Entier(double v) { return static_cast<int>(ArrondiGlobique(std::clamp(v, -1e6, 1e6), 0)); }

} // namespace

GlobiqueOscillateur* GlobiqueOscillateur::Instance() { return ChargeFenetreUnique<GlobiqueOscillateur>(); }
GlobiqueOscillateur* GlobiqueOscillateur::Chargee() { return FenetreUnique<GlobiqueOscillateur>(); }
void GlobiqueOscillateur::Decharge() { DechargeFenetreUnique<GlobiqueOscillateur>(); }

QWidget* GlobiqueOscillateur::SuivantGalet() const { return Text6; }

GlobiqueOscillateur::GlobiqueOscillateur() : FenetreGlobique(QStringLiteral("GlobiqueOscillateur"))
{
    Etat.MmParPouce = PouceMm;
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
    Etat.Erreur = true;
    Etat.ResultatsPrets = false;
    DerouleModeles->setFocus(Qt::OtherFocusReason);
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
        g->addWidget(legende, 1 + i, 0);
        g->addWidget(champs[i], 1 + i, 1);
    }
    ok = new QPushButton(QStringLiteral("&Ok"), panneau);
    ok->setObjectName(nomOk);
    g->addWidget(ok, 4, 1);
    auto* image = new ImageGlobique(
        nom + QStringLiteral("Image"),
        [a, b, c](QPainter& pe, const QRectF& z) { DessineLoiZones(pe, z, Val(a->text()), Val(b->text()), Val(c->text())); },
        panneau);
    g->addWidget(image, 0, 2, 5, 1);
    for (QLineEdit* champ : champs)
        connect(champ, &QLineEdit::textChanged, image, qOverload<>(&QWidget::update));
    panneau->hide();
    return panneau;
}

void GlobiqueOscillateur::Construit()
{
    setWindowTitle(QStringLiteral("Calcul de capacités de came globique"));
    setProperty("AideContexte", 2060);
    auto* principal = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    principal->addWidget(SSTab1);
    // Captions are named Label2xx for the text loader; units stay as they are.
    auto legende = [this](const QString& texte, int numero = 0) {
        return numero ? Etiquette(QStringLiteral("Label%1").arg(numero), texte) : new QLabel(texte, this);
    };
    auto ligne = [&](QGridLayout* g, int r, int c, const QString& texte, QWidget* champ, const QString& unite,
                     int numero = 0) {
        g->addWidget(legende(texte, numero), r, c);
        g->addWidget(champ, r, c + 1);
        if (!unite.isEmpty())
            g->addWidget(legende(unite), r, c + 2);
    };

    // Tab "Données".
    auto* donnees = new QWidget;
    auto* gd = new QGridLayout(donnees);
    QGridLayout* g1 = CadreModele(6);
    Text1 = Champ(QStringLiteral("Text1"));
    Text2 = Champ(QStringLiteral("Text2"));
    Text12 = Champ(QStringLiteral("Text12"));
    Text20 = Champ(QStringLiteral("Text20"));
    Text21 = Champ(QStringLiteral("Text21"));
    Text3 = Champ(QStringLiteral("Text3"));
    Text18 = ChampSortie(QStringLiteral("Text18"));
    Text4 = Champ(QStringLiteral("Text4"), QStringLiteral("15"));
    ligne(g1, 1, 0, QStringLiteral("Entr'axe"), Text1, QStringLiteral("mm"), 201);
    ligne(g1, 2, 0, QStringLiteral("Rayon Tourelle"), Text2, QStringLiteral("mm"), 203);
    ligne(g1, 3, 0, QStringLiteral("Capacité maxi d'arbre d'entrée "), Text12, QStringLiteral("Nm"), 204);
    ligne(g1, 4, 0, QStringLiteral("Ø max came"), Text20, QStringLiteral("mm"), 205);
    ligne(g1, 5, 0, QStringLiteral("Largeur max came"), Text21, QStringLiteral("mm"), 206);
    g1->addWidget(legende(QStringLiteral("Inertie tourelle"), 207), 1, 3, 1, 3);
    ligne(g1, 2, 3, QStringLiteral("Sans Galets"), Text3, QStringLiteral("Kgm²"), 208);
    ligne(g1, 3, 3, QStringLiteral("Totale"), Text18, QStringLiteral("Kgm²"), 209);
    ligne(g1, 4, 3, QStringLiteral("Précontrainte "), Text4, QStringLiteral("%"), 210);

    // The zone diagram, with the exit angle at its left and the four zone angles under it.
    Label126 = Etiquette(QStringLiteral("Label126"), QStringLiteral("Utilisez préférentiellement des lois type "));
    Label127 = Etiquette(QStringLiteral("Label127")); // the law names, once the zone angles call for them
    Label126->hide();
    Label127->hide();
    g1->addWidget(Label126, 6, 0, 1, 4);
    g1->addWidget(Label127, 6, 4, 1, 2);
    Text5 = Champ(QStringLiteral("Text5"));
    Text7 = Champ(QStringLiteral("Text7"));
    Text19 = Champ(QStringLiteral("Text19"));
    Text22 = Champ(QStringLiteral("Text22"));
    Label1 = Valeur(QStringLiteral("Label1"));
    Picture1 = new ImageGlobique(
        QStringLiteral("Picture1"),
        [](QPainter& p, const QRectF& z) {
            const auto& d = Etat.DonneesOscillateurGlobique;
            DessineZonesOscillateur(p, z, d.AngleA, d.AngleB, d.AngleC, d.AngleD);
        },
        this);
    auto* diagramme = new QGridLayout;
    QLabel* sortie = legende(QStringLiteral("Angle de sortie"), 219);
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
    g1->addLayout(diagramme, 7, 0, 1, 6);
    gd->addWidget(Frame1, 0, 0, 3, 1);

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
    Text6 = Champ(QStringLiteral("Text6"));
    Text27 = Champ(QStringLiteral("Text27"));
    ligne(g4, 1, 0, QStringLiteral("Ø"), Text8, QStringLiteral("mm"));
    ligne(g4, 2, 0, QStringLiteral("Hauteur"), Text9, QStringLiteral("mm"), 211);
    ligne(g4, 3, 0, QStringLiteral("Capacité Mr B10"), Text10, QStringLiteral("N"), 212);
    ligne(g4, 4, 0, QStringLiteral("Capacité Limite"), Text11, QStringLiteral("N"), 213);
    ligne(g4, 5, 0, QStringLiteral("Nombre de Galets"), Text6, QString(), 214);
    g4->addWidget(legende(QStringLiteral("Angle entre galets"), 215), 6, 0);
    g4->addWidget(Text27, 6, 1);
    g4->addWidget(legende(QStringLiteral("degrés"), 216), 6, 2);
    gd->addWidget(Frame4, 0, 1);

    Frame5 = new QGroupBox(QStringLiteral("Loi zone A"), this);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    auto* g5 = new QGridLayout(Frame5);
    DerouleLois1 = new QComboBox(this);
    DerouleLois1->setObjectName(QStringLiteral("DerouleLois1"));
    g5->addWidget(DerouleLois1, 0, 0, 1, 2);
    Text13 = Champ(QStringLiteral("Text13"), QStringLiteral("0.5"));
    ligne(g5, 1, 0, QStringLiteral("Coefficient de symétrie"), Text13, QString(), 217);
    gd->addWidget(Frame5, 1, 1);
    Frame2 = new QGroupBox(QStringLiteral("Loi zone C"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* g2 = new QGridLayout(Frame2);
    DerouleLois2 = new QComboBox(this);
    DerouleLois2->setObjectName(QStringLiteral("DerouleLois2"));
    g2->addWidget(DerouleLois2, 0, 0, 1, 2);
    Text23 = Champ(QStringLiteral("Text23"), QStringLiteral("0.5"));
    ligne(g2, 1, 0, QStringLiteral("Coefficient de symétrie"), Text23, QString(), 218);
    gd->addWidget(Frame2, 2, 1);
    LoiSpeciale1 = PanneauLoi(QStringLiteral("LoiSpeciale1"), Text14, Text15, Text16, Ok1, QStringLiteral("Ok1"), 14,
                              LegendesLoiSpeciale1);
    LoiSpeciale2 = PanneauLoi(QStringLiteral("LoiSpeciale2"), Text24, Text25, Text26, Ok2, QStringLiteral("Ok2"), 24,
                              LegendesLoiSpeciale2);
    gd->addWidget(LoiSpeciale1, 3, 1);
    gd->addWidget(LoiSpeciale2, 4, 1);

    QHBoxLayout* boutons = Boutons();
    gd->addLayout(boutons, 3, 0, 2, 1);
    SSTab1->addTab(donnees, QStringLiteral("Données"));

    // Tab "Résultats".
    auto* resultats = new QWidget;
    auto* vr = new QVBoxLayout(resultats);
    Frame6 = new QGroupBox(QStringLiteral("Caractéristiques géométriques "), this);
    Frame6->setObjectName(QStringLiteral("Frame6"));
    auto* g6 = new QGridLayout(Frame6);
    ligne(g6, 0, 0, QStringLiteral("Ø de la Came"), Valeur(QStringLiteral("Label16")), QStringLiteral("mm"), 227);
    ligne(g6, 1, 0, QStringLiteral("Ø mini rogné"), Valeur(QStringLiteral("Label17")), QStringLiteral("mm"), 228);
    ligne(g6, 0, 3, QStringLiteral("Largeur Came"), Valeur(QStringLiteral("Label53")), QStringLiteral("mm"), 229);
    ligne(g6, 1, 3, QStringLiteral("Largeur mini rognée"), Valeur(QStringLiteral("Label73")), QStringLiteral("mm"), 230);
    g6->addWidget(legende(QStringLiteral("Epaisseur Min"), 231), 2, 1);
    g6->addWidget(legende(QStringLiteral("R courbure Min moins rayon galet"), 232), 2, 3, 1, 2);
    const char* rangs[3][3] = {{"Tête", "Label24", nullptr}, {"Centre", "Label25", "Label29"}, {"Racine", "Label26", "Label30"}};
    for (int i = 0; i < 3; ++i) {
        g6->addWidget(legende(QString::fromUtf8(rangs[i][0]), 233 + i), 3 + i, 0);
        g6->addWidget(Valeur(QString::fromLatin1(rangs[i][1])), 3 + i, 1);
        g6->addWidget(legende(QStringLiteral("mm")), 3 + i, 2);
        if (rangs[i][2]) {
            g6->addWidget(Valeur(QString::fromLatin1(rangs[i][2])), 3 + i, 3);
            g6->addWidget(legende(QStringLiteral("mm")), 3 + i, 4);
        }
    }
    g6->addWidget(legende(QStringLiteral("Angle de pression maxi"), 236), 6, 0);
    g6->addWidget(Valeur(QStringLiteral("Label63")), 6, 1);
    g6->addWidget(legende(QStringLiteral("degrés"), 237), 6, 2);
    vr->addWidget(Frame6);
    vr->addWidget(legende(QStringLiteral("Mr : 8000 heures à 50 tr/mn"), 238));
    // The inertia share of each column heads the columns in the same grid as the values,
    // so that each heading stands over its column whatever the language.
    auto tetes = [&](QGridLayout* g, int r, int premier) {
        const char* niveaux[5] = {"0% inertie", "25% inertie", "50% inertie", "75% inertie", "100% inertie"};
        for (int k = 0; k < 5; ++k) {
            QLabel* l = legende(QString::fromLatin1(niveaux[k]), premier + k);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->addWidget(l, r, 1 + k);
        }
    };
    auto* tables = new QGroupBox(this);
    auto* gr = new QGridLayout(tables);
    tetes(gr, 0, 240);
    auto tableau = [&](int ligne, const QString& titre, int numero, const QString& r1, int v1, const QString& r2,
                       int v2) {
        QLabel* t = legende(titre, numero);
        QFont gras = t->font();
        gras.setBold(true);
        t->setFont(gras);
        gr->addWidget(t, ligne, 0, 1, 6);
        gr->addWidget(legende(r1, numero + 1), ligne + 1, 0);
        gr->addWidget(legende(r2, numero + 2), ligne + 2, 0);
        for (int k = 0; k < 5; ++k) {
            gr->addWidget(Valeur(QStringLiteral("Label%1").arg(v1 + k)), ligne + 1, 1 + k);
            gr->addWidget(Valeur(QStringLiteral("Label%1").arg(v2 + k)), ligne + 2, 1 + k);
        }
    };
    tableau(1, QStringLiteral("Came trempée à coeur"), 250, QStringLiteral("Capacité MR B10"), 41,
            QStringLiteral("Couple Limite"), 46);
    tableau(4, QStringLiteral("Came nitrurée"), 253, QStringLiteral("Capacité MR B10"), 133,
            QStringLiteral("Couple Limite"), 138);
    vr->addWidget(tables);
    vr->addStretch();
    SSTab1->addTab(resultats, QStringLiteral("Résultats"));

    // Tab "Détails".
    auto* details = new QWidget;
    auto* gt = new QGridLayout(details);
    tetes(gt, 0, 245);
    gt->addWidget(legende(QStringLiteral("Capacité MR B10"), 256), 1, 0);
    gt->addWidget(legende(QStringLiteral("Couple Limite"), 257), 4, 0);
    const std::pair<const char*, int> rangees[6] = {{"Galet", 74}, {"Came", 79},          {"Galet", 91},
                                                    {"Arbre", 119}, {"Came trempée", 96}, {"Came nitrurée", 144}};
    const int lignes[6] = {2, 3, 5, 6, 7, 8};
    for (int i = 0; i < 6; ++i) {
        gt->addWidget(legende(QString::fromUtf8(rangees[i].first), 258 + i), lignes[i], 0);
        for (int k = 0; k < 5; ++k)
            gt->addWidget(Valeur(QStringLiteral("Label%1").arg(rangees[i].second + k)), lignes[i], 1 + k);
    }
    gt->setRowStretch(9, 1);
    SSTab1->addTab(details, QStringLiteral("Détails"));

    for (QLineEdit* c : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12, Text13,
                         Text14, Text15, Text16, Text19, Text20, Text21, Text22, Text23, Text24, Text25, Text26, Text27})
        ColoreAuFocus(c);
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
        SurEvenement(c, QEvent::FocusOut, [this] { Commande([this] { ControleAnglesZones(); }); });
    SurEvenement(Text13, QEvent::FocusOut, [this] { Commande([this] { Text13_LostFocus(); }); });
    connect(Calculer, &QPushButton::clicked, this, [this] { Commande([this] { Calculer_Click(); }); });
    connect(Ok1, &QPushButton::clicked, this, [this] { Commande([this] { Ok1_Click(); }); });
    connect(Ok2, &QPushButton::clicked, this, [this] { Commande([this] { Ok2_Click(); }); });
    connect(ImprimeCapacites, &QPushButton::clicked, this, [this] { Commande([this] { ImprimeCapacites_Click(); }); });
}

void GlobiqueOscillateur::ControleAnglesZones()
{
    auto& d = Etat.DonneesOscillateurGlobique;
    d.AngleA = Entier(Val(Text7->text()));
    d.AngleB = Entier(Val(Text19->text()));
    d.AngleC = Entier(Val(Text22->text()));
    d.AngleD = 360 - d.AngleA - d.AngleB - d.AngleC;
    Label1->setText(QString::number(d.AngleD));
    Picture1->update();
    if (d.AngleD >= 0) {
        Label126->hide();
        Label127->hide();
        if (d.AngleB == 0 && d.AngleD == 0) {
            Label127->setText(QStringLiteral("SHM , CYC"));
            Label126->show();
            Label127->show();
        } else if (d.AngleB == 0 || d.AngleD == 0) {
            Label127->setText(QStringLiteral("MSH , MSHC ..."));
            Label126->show();
            Label127->show();
        }
    } else {
        RefuseChamp(Text7, Texte(752), Icone::Information);
    }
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
        MsgBox(Texte(551), Icone::Critique);
        Focus(a);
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

void GlobiqueOscillateur::Text13_LostFocus()
{
    const double c = Val(Text13->text());
    if (c <= 0 || c >= 1)
        Text13->setFocus(Qt::OtherFocusReason);
}

bool GlobiqueOscillateur::LitFichierLoi()
{
    const QString chemin = DialogueOuvrir(Texte(125), Etat.CheminAppli + QStringLiteral("Profils"),
                                          Texte(279) + QStringLiteral(" (*.Lmi)"));
    Etat.PointsNormalises.assign(722, PointCinematique{});
    std::vector<LigneLoiGlobique> lignes;
    QString raison;
    NomFichierLoi = chemin;
    if (chemin.isEmpty() || !LitFichierLoiGlobique(chemin, lignes, raison)) {
        if (!chemin.isEmpty() && raison == MessageFichierInconnu())
            MsgBox(raison, Icone::Information);
        Focus(DerouleLois1);
        return false;
    }
    // Rows kept as written: position from 0 to 1, velocity and acceleration with their signs.
    for (int i = 0; i <= 720; ++i)
        Etat.PointsNormalises[i] = {lignes[i].s, lignes[i].v, lignes[i].a};
    return true;
}

void GlobiqueOscillateur::LitDonneesOscillateur()
{
    auto& d = Etat.DonneesOscillateurGlobique;
    // Every refusal names its field by the caption the window shows and puts the focus on it.
    auto refuse = [](const QString& message, QWidget* champ) {
        RefuseChamp(champ, message, Icone::Information);
        Etat.Erreur = true;
    };
    // A refused value is named with its field's caption and its range.
    auto refusePlage = [](QLineEdit* champ, GrandeurPhysique g) {
        RefuseChamp(champ, MessagePlage(champ->text(), g));
        Etat.Erreur = true;
    };
    d.Modele = DerouleModeles->currentText();
    if (d.Modele.isEmpty())
        return refuse(Texte(809), DerouleModeles);
    // Absurd values first, each with its range; then the checks of the mechanism.
    if (!ControleChamps({{Text1, GrandeurPhysique::Longueur},
                         {Text2, GrandeurPhysique::Longueur},
                         {Text3, GrandeurPhysique::Inertie},
                         {Text12, GrandeurPhysique::CoupleCapacite},
                         {Text20, GrandeurPhysique::Longueur},
                         {Text21, GrandeurPhysique::Longueur},
                         {Text4, GrandeurPhysique::Pourcentage},
                         {Text8, GrandeurPhysique::Longueur},
                         {Text9, GrandeurPhysique::Longueur},
                         {Text10, GrandeurPhysique::Charge},
                         {Text11, GrandeurPhysique::Charge},
                         {Text27, GrandeurPhysique::AngleTour},
                         {Text7, GrandeurPhysique::AngleTour},
                         {Text19, GrandeurPhysique::AngleTour},
                         {Text22, GrandeurPhysique::AngleTour},
                         {Text13, GrandeurPhysique::CoefficientC},
                         {Text23, GrandeurPhysique::CoefficientC}})
        || !ControleNombre(Text6, GrandeurPhysique::GaletsOscillateurGlobique)
        || !ControleChamp(Text5, GrandeurPhysique::AngleSortieGlobique)) {
        Etat.Erreur = true;
        return;
    }
    // A required value empty or zero, named with its field's range.
    for (QLineEdit* champ : {Text1, Text2})
        if (Val(champ->text()) <= 0)
            return refusePlage(champ, GrandeurPhysique::Longueur);
    d.Entraxe = Val(Text1->text());
    d.RayonTourelle = Val(Text2->text());
    if (d.Entraxe <= d.RayonTourelle)
        return refuse(Texte(535) + QLatin1Char(' ') + Texte(536), Text2);
    d.CapaciteArbreEntree = Val(Text12->text());
    d.CameMaxDiam = Val(Text20->text());
    d.CameMaxLong = Val(Text21->text());
    d.InertieTourelle = Val(Text3->text());
    Etat.Precontrainte = Val(Text4->text());
    Galet& g = Etat.GaletChoisi;
    g.ReferenceGalet = DerouleGalets->currentText();
    if (g.ReferenceGalet.isEmpty())
        return refuse(Texte(541), DerouleGalets);
    struct Mesure {
        double* valeur;
        QLineEdit* champ;
        GrandeurPhysique grandeur;
    };
    const Mesure mesures[4] = {{&g.DiametreGalet, Text8, GrandeurPhysique::Longueur},
                               {&g.HauteurGalet, Text9, GrandeurPhysique::Longueur},
                               {&g.CapaciteB10, Text10, GrandeurPhysique::Charge},
                               {&g.CapaciteLimite, Text11, GrandeurPhysique::Charge}};
    for (const Mesure& m : mesures) {
        *m.valeur = Val(m.champ->text());
        if (*m.valeur > 0)
            continue;
        // A capacity's range takes in 0, which no roller has: the message says more than 0.
        const PlagePhysique& p = PlageDe(m.grandeur);
        return refuse(m.grandeur == GrandeurPhysique::Longueur
                          ? MessagePlage(m.champ->text(), m.grandeur)
                          : Texte(713).arg(m.champ->text().trimmed(), QStringLiteral("0"), QString::number(p.max, 'g', 15)),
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
    d.AngleEntreGalets = Entier(Val(Text27->text()));
    if (d.NbGalets * d.AngleEntreGalets > 360 || d.AngleEntreGalets < 0)
        return refuse(Texte(716), Text27);
    d.AngleSortie = Entier(Val(Text5->text()));
    if (!DansPlage(d.AngleSortie, PlageDe(GrandeurPhysique::AngleSortieGlobique)))
        return refusePlage(Text5, GrandeurPhysique::AngleSortieGlobique);
    // The zones as the fields read now, whether or not the focus has left them.
    ControleAnglesZones();
    if (d.AngleD < 0) {
        Etat.Erreur = true;
        return;
    }
    // A and C must exceed 0, B must not be negative: the refusal goes to the zone at fault.
    if (d.AngleA <= 0 || d.AngleB < 0 || d.AngleC <= 0)
        return refuse(Texte(776), d.AngleA <= 0 ? Text7 : d.AngleB < 0 ? Text19 : Text22);
    DefinitionLoi& loiA = Etat.LoiEdition[1];
    DefinitionLoi& loiC = Etat.LoiEdition[2];
    if (loiA.NomLoi.isEmpty())
        return refuse(Texte(538), DerouleLois1);
    loiA.CoefS = Val(Text13->text());
    if (!DansPlage(loiA.CoefS, PlageDe(GrandeurPhysique::SymetrieGlobique)))
        return refuse(Texte(717), Text13);
    if (loiA.NomLoi == QStringLiteral("Fichier"))
        return;
    if (loiC.NomLoi.isEmpty())
        return refuse(Texte(538), DerouleLois2);
    loiC.CoefS = Val(Text23->text());
    if (!DansPlage(loiC.CoefS, PlageDe(GrandeurPhysique::SymetrieGlobique)))
        return refuse(Texte(717), Text23);
}

void GlobiqueOscillateur::Calculer_Click()
{
    CalculEnCours enCours(this);
    porteModele = true;
    if (CleLoi(DerouleLois1) == CleLoiFichier && !LitFichierLoi()) {
        Etat.Erreur = false;
        return;
    }
    Etat.Erreur = false;
    LitDonneesOscillateur();
    if (Etat.Erreur) {
        Etat.Erreur = false;
        return;
    }
    const ResultatOscillateur r = CalculeOscillateur(EntreesOscillateurDeEtat(), Travail);
    if (!r.accepte) {
        if (QWidget* champ = r.focus.isEmpty() ? nullptr : findChild<QWidget*>(r.focus))
            RefuseChamp(champ, r.refus, Icone::Information);
        else
            MsgBox(r.refus, Icone::Information);
        Etat.Erreur = false;
        return;
    }
    GardeCalcul(r.champs);
    Frame8->setEnabled(true);
    SSTab1->setCurrentIndex(1);
    Etat.ResultatsPrets = true;
    Etat.CalculGlobiqueOscillateurFait = true;
    Etat.Erreur = false;
}

void GlobiqueOscillateur::ImprimeCapacites_Click() { ImprimeCalculGarde(); }

void GlobiqueOscillateur::CompleteFeuille(FeuilleGlobique& f) const
{
    f.Loi2 = DerouleLois2->currentText();
    f.oscillateurFiche = Etat.DonneesOscillateurGlobique;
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
