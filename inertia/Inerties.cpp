#include "Inerties.h"

#include "platform/Placement.h"
#include "Images.h"
#include "ImprimeInerties.h"
#include "Solides.h"
#include "TraduitInerties.h"
#include "platform/Champs.h"
#include "platform/Dialogues.h"
#include "platform/Grille.h"
#include "platform/Nombres.h"
#include "state/ControlesChamps.h"
#include "state/Etat.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

namespace {

QPointer<Inerties>& Unique()
{
    static QPointer<Inerties> f;
    return f;
}

constexpr int Twips = 15; // per pixel

QFrame* Panneau(QWidget* parent, const char* nom, QColor fond, int largeurTwips, int hauteurTwips)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(nom));
    f->setAutoFillBackground(true);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, fond);
    pal.setColor(QPalette::WindowText, QColor(255, 255, 0));
    f->setPalette(pal);
    f->setMinimumSize(largeurTwips / Twips, hauteurTwips / Twips);
    return f;
}

QLabel* Etiquette(QWidget* parent, const char* nom, const QString& texte = QString())
{
    auto* l = new QLabel(texte, parent);
    l->setObjectName(QString::fromLatin1(nom));
    return l;
}

QLineEdit* Champ(QWidget* parent, const char* nom)
{
    auto* c = new QLineEdit(parent);
    c->setObjectName(QString::fromLatin1(nom));
    c->setMinimumWidth(60);
    return c;
}

// A result of the list as a person reads it; the list itself keeps the texts that the
// printed sheet uses.
void DefinitTexte(QLineEdit* c, const QString& t)
{
    // Only a real change: rewriting the same text would move the caret.
    if (c->text() != t)
        c->setText(t);
}

} // namespace

Inerties* Inerties::Ouverte() { return Unique(); }

Inerties::Inerties(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Inerties"));
    Unique() = this;
    setWindowTitle(QStringLiteral("Calcul d'Inerties"));

    // Menus.
    auto* barreMenus = new QMenuBar(this);
    auto menu = [&](const char* nom, const char* legende) {
        auto* m = barreMenus->addMenu(QString::fromUtf8(legende));
        m->setObjectName(QString::fromLatin1(nom));
        return m;
    };
    auto element = [this](QMenu* m, const char* nom, const char* legende, std::function<void()> action) {
        QAction* a = m->addAction(QString::fromUtf8(legende));
        a->setObjectName(QString::fromLatin1(nom));
        connect(a, &QAction::triggered, this, action);
        return a;
    };
    M_Inertie = menu("M_Inertie", "&Inertie");
    M_InertieSolidesCentres = element(M_Inertie, "M_InertieSolidesCentres", "Montrer la barre des solides &Centrés",
                                      [this] { M_InertieSolidesCentres_Click(); });
    M_InertieSolidesEscentres = element(M_Inertie, "M_InertieSolidesEscentres",
                                        "Montrer la barre des solides &Excentrés",
                                        [this] { M_InertieSolidesEscentres_Click(); });
    M_InertieSolidesDivers = element(M_Inertie, "M_InertieSolidesDivers", "Montrer la barre des inerties &Diverses",
                                     [this] { M_InertieSolidesDivers_Click(); });
    M_Inertie->addSeparator()->setObjectName(QStringLiteral("Separador"));
    M_InertieImprime = element(M_Inertie, "M_InertieImprime", "&Imprimer", [this] { M_InertieImprime_Click(); });
    M_Inertie->addSeparator()->setObjectName(QStringLiteral("M_InertieEspacement12"));
    M_InertieFinCalcul =
        element(M_Inertie, "M_InertieFinCalcul", "&Quitter", [this] { M_InertieFinCalcul_Click(); });
    const struct {
        QMenu** membre;
        const char* nom;
        const char* legende;
        GroupeSolide groupe;
    } menusObjets[] = {{&M_ObjetCentre, "M_ObjetCentre", "Solides &Centrés", GroupeSolide::Centre},
                       {&M_ObjetExcentre, "M_ObjetExcentre", "Solides &Excentrés", GroupeSolide::Excentre},
                       {&M_ObjetDivers, "M_ObjetDivers", "&Divers", GroupeSolide::Divers}};
    for (const auto& mo : menusObjets) {
        QMenu* m = *mo.membre = menu(mo.nom, mo.legende);
        std::vector<int> codes;
        if (mo.groupe == GroupeSolide::Centre)
            codes.assign(CodesCentres().begin(), CodesCentres().end());
        else if (mo.groupe == GroupeSolide::Excentre)
            codes.assign(CodesExcentres().begin(), CodesExcentres().end());
        else
            codes.assign(CodesDivers().begin(), CodesDivers().end());
        for (int code : codes) {
            const Solide* s = SolideDeCode(code);
            menusSolides[code] = element(m, s->menu, s->cle, [this, code] { ChoixSolide(code); });
        }
    }

    // Toolbar.
    Toolbar2 = new QToolBar(this);
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    Toolbar2->setIconSize(QSize(32, 32));
    for (const BoutonBarre& b : BoutonsBarre()) {
        QAction* a;
        if (b.separateur) {
            a = Toolbar2->addSeparator();
        } else {
            a = Toolbar2->addAction(QString());
            if (b.cle) {
                a->setObjectName(QString::fromLatin1(b.cle));
                a->setIcon(QIcon(IconeInerties(b.image)));
                a->setText(QString::fromLatin1(b.cle));
            } else {
                a->setEnabled(false); // a blank that only spaces the others
            }
            const int position = b.position;
            connect(a, &QAction::triggered, this, [this, position] { Toolbar2_ButtonClick(position); });
        }
        a->setVisible(b.visible);
        boutons.push_back(a);
    }

    // The kind's picture.
    QFrame* Picture4 = Panneau(this, "Picture4", QColor(0, 128, 128), 4692, 3012);
    Image1 = Etiquette(Picture4, "Image1");
    Image1->setScaledContents(true);
    Image1->setMinimumSize(4452 / Twips, 2772 / Twips);
    Image1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* l4 = new QVBoxLayout(Picture4);
    l4->setContentsMargins(8, 8, 8, 8);
    l4->addWidget(Image1);
    Image3 = Etiquette(this, "Image3");
    Image3->setFixedSize(492 / Twips, 372 / Twips);
    Image3->hide();

    // The input panel.
    QFrame* Picture3 = Panneau(this, "Picture3", QColor(0, 128, 128), 3495, 3012);
    MasseTotal = new QRadioButton(QStringLiteral("Masse Totale"), Picture3);
    MasseTotal->setObjectName(QStringLiteral("MasseTotal"));
    MasseSpecifique = new QRadioButton(QStringLiteral("Densité"), Picture3);
    MasseSpecifique->setObjectName(QStringLiteral("MasseSpecifique"));
    // Exclusivity is the state's: at opening neither option is selected.
    MasseTotal->setAutoExclusive(false);
    MasseSpecifique->setAutoExclusive(false);
    Label3 = Etiquette(Picture3, "Label3", QStringLiteral("Quantité"));
    Label2 = Etiquette(Picture3, "Label2", QStringLiteral("Rapport/Axe"));
    Label1 = Etiquette(Picture3, "Label1", QStringLiteral("Masse"));
    Label6 = Etiquette(Picture3, "Label6", QStringLiteral("kg"));
    Text1 = Champ(Picture3, "Text1");
    Text2 = Champ(Picture3, "Text2");
    Text3 = Champ(Picture3, "Text3");
    Text5 = Champ(Picture3, "Text5");
    Text6 = Champ(Picture3, "Text6");
    Text7 = Champ(Picture3, "Text7");
    Text8 = Champ(Picture3, "Text8");
    Label7 = Etiquette(Picture3, "Label7", QStringLiteral("Label7"));
    Label8 = Etiquette(Picture3, "Label8", QStringLiteral("Label8"));
    Label9 = Etiquette(Picture3, "Label9", QStringLiteral("Label9"));
    Label10 = Etiquette(Picture3, "Label10", QStringLiteral("Label10"));
    Label4 = Etiquette(Picture3, "Label4", QStringLiteral("mm"));
    Label19 = Etiquette(Picture3, "Label19", QStringLiteral("mm"));
    Label20 = Etiquette(Picture3, "Label20", QStringLiteral("mm"));
    Label25 = Etiquette(Picture3, "Label25", QStringLiteral("mm"));
    auto* g3 = new QGridLayout(Picture3);
    g3->setVerticalSpacing(3);
    g3->addWidget(MasseTotal, 0, 0, 1, 3);
    g3->addWidget(MasseSpecifique, 1, 0, 1, 3);
    const struct {
        QLabel* legende;
        QLineEdit* champ;
        QLabel* unite;
    } rangees[] = {{Label3, Text1, nullptr}, {Label2, Text2, nullptr}, {Label1, Text3, Label6},
                   {Label7, Text5, Label4},  {Label8, Text6, Label19},  {Label9, Text7, Label20},
                   {Label10, Text8, Label25}};
    int rangee = 2;
    for (const auto& r : rangees) {
        if (rangee == 5)
            g3->setRowMinimumHeight(rangee++, 6); // the gap before the dimensions
        g3->addWidget(r.legende, rangee, 0);
        g3->addWidget(r.champ, rangee, 1);
        if (r.unite)
            g3->addWidget(r.unite, rangee, 2);
        ++rangee;
    }
    g3->setColumnStretch(1, 1);
    g3->setRowStretch(rangee, 1);
    // Hidden rows keep their room: the rows stand in the same places whatever kind was
    // chosen before.
    for (QWidget* w : std::initializer_list<QWidget*>{MasseTotal, MasseSpecifique, Label3, Label2, Label1, Label6, Text1,
                                                      Text2, Text3, Label7, Label8, Label9, Label10, Text5, Text6,
                                                      Text7, Text8, Label4, Label19, Label20, Label25}) {
        QSizePolicy politique = w->sizePolicy();
        politique.setRetainSizeWhenHidden(true);
        w->setSizePolicy(politique);
    }

    // The results, with the add and take-back buttons.
    QFrame* Picture2 = Panneau(this, "Picture2", QColor(0, 128, 128), 2295, 3012);
    Label5 = Etiquette(Picture2, "Label5", QStringLiteral("Resultat"));
    Label13 = Etiquette(Picture2, "Label13", QStringLiteral("Masse"));
    Label16 = Etiquette(Picture2, "Label16", QStringLiteral("Inertie"));
    Label11 = Etiquette(Picture2, "Label11", QStringLiteral("Friction"));
    Label12 = Etiquette(Picture2, "Label12", QStringLiteral("Travail"));
    Label14 = Etiquette(Picture2, "Label14");
    Label17 = Etiquette(Picture2, "Label17");
    Label21 = Etiquette(Picture2, "Label21");
    Label22 = Etiquette(Picture2, "Label22");
    Label15 = Etiquette(Picture2, "Label15", QStringLiteral("kg"));
    Label18 = Etiquette(Picture2, "Label18", QStringLiteral("kgm²"));
    Label23 = Etiquette(Picture2, "Label23", QStringLiteral("Nm"));
    Label24 = Etiquette(Picture2, "Label24", QStringLiteral("Nm"));
    Plus = new QPushButton(QStringLiteral("+"), Picture2);
    Plus->setObjectName(QStringLiteral("Plus"));
    Moins = new QPushButton(QStringLiteral("-"), Picture2);
    Moins->setObjectName(QStringLiteral("Moins"));
    for (QPushButton* b : {Plus, Moins})
        b->setFixedSize(492 / Twips, 492 / Twips);
    auto* g2 = new QGridLayout(Picture2);
    g2->addWidget(Label5, 0, 0, 1, 2);
    const struct {
        QLabel *titre, *valeur, *unite;
    } resultats[] = {{Label13, Label14, Label15}, {Label16, Label17, Label18}, {Label11, Label21, Label23},
                     {Label12, Label22, Label24}};
    int ligne = 1;
    for (const auto& r : resultats) {
        g2->addWidget(r.titre, ligne, 0, 1, 2);
        g2->addWidget(r.valeur, ligne + 1, 0);
        g2->addWidget(r.unite, ligne + 1, 1);
        r.valeur->setAutoFillBackground(true);
        QPalette pal = r.valeur->palette();
        pal.setColor(QPalette::Window, Qt::white);
        pal.setColor(QPalette::WindowText, QColor(64, 64, 64));
        r.valeur->setPalette(pal);
        r.valeur->setFrameShape(QFrame::Box);
        r.valeur->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        r.valeur->setMinimumWidth(70);
        ligne += 2;
    }
    auto* boutonsListe = new QHBoxLayout;
    boutonsListe->addWidget(Plus);
    boutonsListe->addStretch();
    boutonsListe->addWidget(Moins);
    g2->addLayout(boutonsListe, ligne, 0, 1, 2);
    g2->setRowStretch(ligne + 1, 1);

    // The list and its totals.
    QFrame* Picture5 = Panneau(this, "Picture5", QColor(128, 64, 0), 7695, 2775);
    Grille1 = new Grille(Picture5);
    Grille1->setObjectName(QStringLiteral("Grille1"));
    Grille1->setMinimumSize(7335 / Twips, 2055 / Twips);
    Grille2 = new Grille(Picture5);
    Grille2->setObjectName(QStringLiteral("Grille2"));
    Grille2->setFixedSize(3855 / Twips, 375 / Twips + 6);
    for (Grille* g : {Grille1, Grille2}) {
        g->setFixedRows(0);
        g->setFixedCols(0);
        g->horizontalHeader()->hide();
        g->verticalHeader()->hide();
    }
    Grille2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grille2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* l5 = new QVBoxLayout(Picture5);
    l5->setContentsMargins(8, 8, 8, 8);
    l5->addWidget(Grille1, 1);
    l5->addWidget(Grille2, 0, Qt::AlignLeft);

    QFrame* Picture1 = Panneau(this, "Picture1", QColor(0, 128, 128), 3015, 2775);
    Image2 = Etiquette(Picture1, "Image2");
    Image2->setPixmap(ImageDecorative(150, 110));
    Ok = new QPushButton(QStringLiteral("&Quitter"), Picture1);
    Ok->setObjectName(QStringLiteral("Ok"));
    Ok->setMinimumSize(972 / Twips, 372 / Twips);
    auto* l1 = new QVBoxLayout(Picture1);
    l1->addWidget(Image2, 1, Qt::AlignCenter);
    l1->addWidget(Ok, 0, Qt::AlignRight);

    auto* haut = new QHBoxLayout;
    haut->addWidget(Picture4, 4692);
    haut->addWidget(Picture3, 3495);
    haut->addWidget(Picture2, 2295);
    auto* bas = new QHBoxLayout;
    bas->addWidget(Picture5, 7695);
    bas->addWidget(Picture1, 3015);
    auto* v = new QVBoxLayout(this);
    v->setMenuBar(barreMenus);
    v->setContentsMargins(6, 0, 6, 6);
    v->addWidget(Toolbar2);
    // The window at least as wide as its toolbar: no button goes into the overflow menu.
    Toolbar2->setMinimumWidth(Toolbar2->sizeHint().width());
    v->addLayout(haut);
    v->addLayout(bas);

    // Field manners: focus colours, Enter along the chain, a calculation on every key released.
    const std::pair<QLineEdit*, const char*> champs[] = {{Text1, "Text1"}, {Text2, "Text2"}, {Text3, "Text3"},
                                                          {Text5, "Text5"}, {Text6, "Text6"}, {Text7, "Text7"},
                                                          {Text8, "Text8"}};
    for (const auto& [c, nom] : champs) {
        ColoreAuFocus(c);
        const QString n = QString::fromLatin1(nom);
        EntreeLance(c, [this, n] {
            LitChamps();
            const QString suivant = calc.SuivantEntree(n);
            if (QWidget* w = findChild<QWidget*>(suivant))
                w->setFocus(Qt::TabFocusReason);
        });
        SurEvenement(c, QEvent::KeyRelease, [this] { Commande([this] { calc.CalculeObjet(); }); });
    }
    // Enter walks the fields to Plus, and Enter on Plus adds the solid.
    EntreeClique(Plus);
    // Tab follows the fields from top to bottom, then "+".
    QWidget* const ordre[] = {MasseTotal, MasseSpecifique, Text1, Text2, Text3, Text5, Text6, Text7, Text8, Plus};
    for (size_t k = 1; k < std::size(ordre); ++k)
        setTabOrder(ordre[k - 1], ordre[k]);

    connect(MasseTotal, &QRadioButton::clicked, this, [this] { MasseTotal_Click(); });
    connect(MasseSpecifique, &QRadioButton::clicked, this, [this] { MasseSpecifique_Click(); });
    connect(Plus, &QPushButton::clicked, this, [this] { Plus_Click(); });
    connect(Moins, &QPushButton::clicked, this, [this] { Moins_Click(); });
    connect(Ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(Grille1, &Grille::Clic, this, [this](int, int) { Grille1_Click(); });
    connect(Grille2, &Grille::Clic, this, [this](int, int) { Grille2_Click(); });
    connect(Grille1, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        Grille1->setRow(i.row());
        Grille1_DblClick();
    });

    // Loading: texts, then the grids' columns and headings.
    TraduitInerties(*this);
    // The captions' column as wide as the longest caption any kind shows in it, so that
    // choosing a kind never cuts one.
    {
        int largeur = 0;
        for (const Solide& solide : Solides())
            for (const LettreDimension& l : solide.lignes)
                if (l.Utilisee())
                    largeur = std::max(largeur, Label7->fontMetrics().horizontalAdvance(l.Legende()));
        for (QLabel* l : {Label7, Label8, Label9, Label10})
            l->setMinimumWidth(largeur + 2);
        // The panel's own minimum would otherwise let the window squeeze its layout.
        g3->invalidate();
        Picture3->setMinimumWidth(std::max(Picture3->minimumWidth(), g3->totalMinimumSize().width()));
    }
    Grille1->setCols(ColonnesListe);
    Grille2->setCols(5);
    Grille2->setRows(1);
    for (int c = 1; c <= 4; ++c)
        Grille1->setColWidth(c, 685);
    for (int c = 5; c <= 14; ++c)
        Grille1->setColWidth(c, 545);
    for (int c : {5, 8, 9, 14})
        Grille1->setColWidth(c, 1);
    Grille1->setColWidth(0, 600);
    for (int c = 1; c <= 4; ++c)
        Grille2->setColWidth(c, 685);
    Grille2->setColWidth(0, 600);
    Montre();
    ElargitColonnes();
}

// A column narrower than its heading in the working language is widened to show it
// whole; the two grids keep their first five columns aligned.
void Inerties::ElargitColonnes()
{
    const QFontMetrics fm = Grille1->fontMetrics();
    auto besoin = [&fm](const QString& texte) { return (fm.horizontalAdvance(texte) + 12) * Twips; };
    const ListeSolides& l = calc.Liste;
    for (int c = 1; c < ColonnesListe; ++c) {
        if (Grille1->ColWidth(c) <= 1 * Twips)
            continue; // hidden columns stay hidden
        int largeur = std::max(Grille1->ColWidth(c), besoin(l.Lignes[0][c]));
        // The results as the labels show them, small values with all their digits.
        if (c <= 4) {
            largeur = std::max(largeur, besoin(l.Totaux[c]));
            for (size_t r = 1; r < l.Lignes.size(); ++r)
                largeur = std::max(largeur, besoin(l.Lignes[r][c]));
        }
        Grille1->setColWidth(c, largeur);
    }
    Grille1->setColWidth(0, std::max(Grille1->ColWidth(0), besoin(l.Totaux[0])));
    int total = 0;
    for (int c = 0; c <= 4; ++c) {
        Grille2->setColWidth(c, Grille1->ColWidth(c));
        total += Grille2->columnWidth(c);
    }
    Grille2->setFixedWidth(std::max(3855 / Twips, total + 2 * Grille2->frameWidth() + 2));
}

Inerties::~Inerties()
{
    if (Unique() == this)
        Unique() = nullptr;
}

void Inerties::Commande(const std::function<void()>& commande)
{
    LitChamps();
    ExecuteCommande(commande);
    Montre();
}

void Inerties::LitChamps()
{
    PanneauInerties& p = calc.Panneau;
    p.Text1.texte = Text1->text();
    p.Text2.texte = Text2->text();
    p.Text3.texte = Text3->text();
    QLineEdit* dims[4] = {Text5, Text6, Text7, Text8};
    for (int k = 0; k < 4; ++k)
        p.Dimensions[k].texte = dims[k]->text();
    calc.Liste.Ligne = Grille1->Row();
}

void Inerties::Montre()
{
    PanneauInerties& p = calc.Panneau;
    DefinitTexte(Text1, p.Text1.texte);
    DefinitTexte(Text2, p.Text2.texte);
    DefinitTexte(Text3, p.Text3.texte);
    Label1->setText(p.Label1.legende);
    Label6->setText(p.Label6);
    QLineEdit* dims[4] = {Text5, Text6, Text7, Text8};
    QLabel* lettres[4] = {Label7, Label8, Label9, Label10};
    QLabel* unites[4] = {Label4, Label19, Label20, Label25};
    for (int k = 0; k < 4; ++k) {
        DefinitTexte(dims[k], p.Dimensions[k].texte);
        dims[k]->setVisible(p.Dimensions[k].visible);
        unites[k]->setVisible(p.UnitesVisibles[k]);
        unites[k]->setText(p.Unites[k]);
        lettres[k]->setVisible(p.Lettres[k].visible);
        lettres[k]->setText(p.Lettres[k].legende);
    }
    MasseTotal->setChecked(p.MasseTotal);
    MasseSpecifique->setChecked(p.MasseSpecifique);
    MasseTotal->setVisible(p.MasseTotalVisible);
    MasseSpecifique->setVisible(p.MasseSpecifiqueVisible);
    Label14->setText(p.Label14);
    Label17->setText(p.Label17);
    Label21->setText(p.Label21);
    Label22->setText(p.Label22);
    if (Image1->property("fichier").toString() != p.Image1) {
        Image1->setPixmap(p.Image1.isEmpty() ? QPixmap() : QPixmap(p.Image1));
        Image1->setProperty("fichier", p.Image1);
    }
    if (p.Image3 != iconeMontree) {
        Image3->setPixmap(IconeInerties(p.Image3));
        iconeMontree = p.Image3;
    }
    MontreListe();
    if (!p.Refus.isEmpty()) {
        RefuseChamp(findChild<QWidget*>(p.Focus), p.Refus);
        p.Refus.clear();
    }
    if (!p.Focus.isEmpty()) {
        if (QWidget* w = findChild<QWidget*>(p.Focus))
            if (w->isVisible() || !isVisible())
                w->setFocus(Qt::OtherFocusReason);
        p.Focus.clear();
    }
}

void Inerties::MontreListe()
{
    const ListeSolides& l = calc.Liste;
    const int lignes = static_cast<int>(l.Lignes.size());
    Grille1->setRows(lignes);
    for (int r = 0; r < lignes; ++r) {
        for (int c = 1; c < ColonnesListe; ++c)
            Grille1->setTextMatrix(r, c, l.Lignes[r][c]);
        const QModelIndex cellule = Grille1->Modele()->index(r, 0);
        if (l.Icones[r] > 0) {
            auto* icone = qobject_cast<QLabel*>(Grille1->indexWidget(cellule));
            if (!icone) {
                icone = new QLabel;
                icone->setAlignment(Qt::AlignCenter);
                Grille1->setIndexWidget(cellule, icone);
            }
            icone->setPixmap(IconeInerties(l.Icones[r]).scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            Grille1->setRowHeight(r, Image3->height());
        } else {
            Grille1->setIndexWidget(cellule, nullptr);
        }
    }
    for (int c = 0; c < 5; ++c)
        Grille2->setTextMatrix(0, c, l.Totaux[c]);
    if (l.Ligne >= 0 && l.Ligne < lignes)
        Grille1->setRow(l.Ligne);
    ElargitColonnes();
}

void Inerties::MontreGroupe(int premier, int dernier)
{
    for (int position = PremierCentre; position <= PremierDivers + 2; ++position)
        Bouton(position)->setVisible(position >= premier && position <= dernier);
}

void Inerties::M_InertieSolidesCentres_Click() { MontreGroupe(PremierCentre, DernierCentre); }
void Inerties::M_InertieSolidesEscentres_Click() { MontreGroupe(PremierExcentre, DernierExcentre); }
void Inerties::M_InertieSolidesDivers_Click() { MontreGroupe(PremierDivers, DernierDivers); }

void Inerties::M_InertieImprime_Click()
{
    Commande([this] { ImprimeFeuilleInerties(calc.Liste); });
}

void Inerties::M_InertieFinCalcul_Click() { done(QDialog::Accepted); }
void Inerties::Ok_Click() { M_InertieFinCalcul_Click(); }

void Inerties::Plus_Click()
{
    Commande([this] { calc.AjouteObjet(); });
}

void Inerties::Moins_Click()
{
    Commande([this] { calc.ReprendObjet(); });
}

void Inerties::Grille1_DblClick() { Moins_Click(); }

void Inerties::ChoixSolide(int code)
{
    Commande([this, code] { calc.ChoisitSolide(code); });
}

void Inerties::MasseTotal_Click()
{
    Commande([this] {
        if (!calc.Panneau.MasseTotal) {
            calc.Panneau.MasseTotal = true;
            calc.Panneau.MasseSpecifique = false;
            calc.MasseTotal_Click();
        }
    });
}

void Inerties::MasseSpecifique_Click()
{
    Commande([this] {
        if (!calc.Panneau.MasseSpecifique) {
            calc.Panneau.MasseSpecifique = true;
            calc.Panneau.MasseTotal = false;
            calc.MasseSpecifique_Click();
        }
    });
}

void Inerties::Toolbar2_ButtonClick(int position)
{
    if (position < 1 || position > static_cast<int>(BoutonsBarre().size()))
        return;
    const char* cle = BoutonsBarre()[position - 1].cle;
    if (!cle)
        return;
    const QString k = QString::fromLatin1(cle);
    if (k == QLatin1String("SolidesCentres"))
        M_InertieSolidesCentres_Click();
    else if (k == QLatin1String("SolidesExcentres"))
        M_InertieSolidesEscentres_Click();
    else if (k == QLatin1String("DiversInertie"))
        M_InertieSolidesDivers_Click();
    else if (k == QLatin1String("Impression"))
        M_InertieImprime_Click();
    else if (k == QLatin1String("Quitter"))
        M_InertieFinCalcul_Click();
    else if (const Solide* s = SolideDeCle(k))
        ChoixSolide(s->code);
}

void Inerties::AligneGrilles(Grille* source, Grille* cible)
{
    for (int c = 0; c <= 4; ++c)
        cible->setColWidth(c, source->ColWidth(c));
}

void Inerties::Grille1_Click()
{
    calc.Liste.Ligne = Grille1->Row();
    AligneGrilles(Grille1, Grille2);
}

void Inerties::Grille2_Click() { AligneGrilles(Grille2, Grille1); }

void AfficheInerties()
{
    if (Inerties* f = Inerties::Ouverte())
        f->done(QDialog::Rejected);
    Inerties f(ParentDialogues());
    f.adjustSize();
    CentreFenetre(&f);
    f.exec();
}
