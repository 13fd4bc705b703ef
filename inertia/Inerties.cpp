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
#include "state/CalculGardeFenetre.h"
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

// The layout's sizes are in fifteenths of a pixel.
constexpr int ParPixel = 15;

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
// Raises a flag for its lifetime and puts back what it was.
struct Occupe {
    explicit Occupe(bool& d) : drapeau(d), avant(d) { drapeau = true; }
    ~Occupe() { drapeau = avant; }
    Occupe(const Occupe&) = delete;
    Occupe& operator=(const Occupe&) = delete;
    bool& drapeau;
    bool avant;
};

void DefinitTexte(QLineEdit* c, const QString& t)
{
    // Only a real change: rewriting the same text would move the caret.
    if (c->text() != t)
        c->setText(t);
}

// The window described as data: its menus, its panels and what each holds, in the order
// they are made (that order is the children's and the focus chain's).
using Etiq = QLabel* Inerties::*;
using ChampM = QLineEdit* Inerties::*;
using Action = QAction* Inerties::*;
using CommandeMenu = void (Inerties::*)();

// The commands of the Inertie menu; a null member is a separator of that name.
const struct {
    Action membre;
    const char* nom;
    const char* legende;
    CommandeMenu commande;
} MenuInertie[] = {
    {&Inerties::M_InertieSolidesCentres, "M_InertieSolidesCentres", "Montrer la barre des solides &Centrés",
     &Inerties::M_InertieSolidesCentres_Click},
    {&Inerties::M_InertieSolidesEscentres, "M_InertieSolidesEscentres", "Montrer la barre des solides &Excentrés",
     &Inerties::M_InertieSolidesEscentres_Click},
    {&Inerties::M_InertieSolidesDivers, "M_InertieSolidesDivers", "Montrer la barre des inerties &Diverses",
     &Inerties::M_InertieSolidesDivers_Click},
    {nullptr, "Separador", nullptr, nullptr},
    {&Inerties::M_InertieImprime, "M_InertieImprime", "&Imprimer", &Inerties::M_InertieImprime_Click},
    {nullptr, "M_InertieEspacement12", nullptr, nullptr},
    {&Inerties::M_InertieFinCalcul, "M_InertieFinCalcul", "&Quitter", &Inerties::M_InertieFinCalcul_Click},
};

// The menus of the kinds, one per group.
const struct {
    QMenu* Inerties::*membre;
    const char* nom;
    const char* legende;
    GroupeSolide groupe;
} MenusSolides[] = {{&Inerties::M_ObjetCentre, "M_ObjetCentre", "Solides &Centrés", GroupeSolide::Centre},
                    {&Inerties::M_ObjetExcentre, "M_ObjetExcentre", "Solides &Excentrés", GroupeSolide::Excentre},
                    {&Inerties::M_ObjetDivers, "M_ObjetDivers", "&Divers", GroupeSolide::Divers}};

// The panels: name, background, size in fifteenths of a pixel.
struct DescriptionPanneau {
    const char* nom;
    QColor fond;
    int largeur, hauteur;
};
const QColor Sarcelle(0, 128, 128);
const DescriptionPanneau PanneauImage{"Picture4", Sarcelle, 4692, 3012};
const DescriptionPanneau PanneauSaisie{"Picture3", Sarcelle, 3495, 3012};
const DescriptionPanneau PanneauResultats{"Picture2", Sarcelle, 2295, 3012};
const DescriptionPanneau PanneauListe{"Picture5", QColor(128, 64, 0), 7695, 2775};
const DescriptionPanneau PanneauSortie{"Picture1", Sarcelle, 3015, 2775};

// A label or a field of a panel, in the order made.
struct Element {
    Etiq etiquette;
    ChampM champ;
    const char* nom;
    const char* texte;
};
const Element ElementsSaisie[] = {
    {&Inerties::Label3, nullptr, "Label3", "Quantité"}, {&Inerties::Label2, nullptr, "Label2", "Rapport/Axe"},
    {&Inerties::Label1, nullptr, "Label1", "Masse"},    {&Inerties::Label6, nullptr, "Label6", "kg"},
    {nullptr, &Inerties::Text1, "Text1", nullptr},      {nullptr, &Inerties::Text2, "Text2", nullptr},
    {nullptr, &Inerties::Text3, "Text3", nullptr},      {nullptr, &Inerties::Text5, "Text5", nullptr},
    {nullptr, &Inerties::Text6, "Text6", nullptr},      {nullptr, &Inerties::Text7, "Text7", nullptr},
    {nullptr, &Inerties::Text8, "Text8", nullptr},      {&Inerties::Label7, nullptr, "Label7", "Label7"},
    {&Inerties::Label8, nullptr, "Label8", "Label8"},   {&Inerties::Label9, nullptr, "Label9", "Label9"},
    {&Inerties::Label10, nullptr, "Label10", "Label10"}, {&Inerties::Label4, nullptr, "Label4", "mm"},
    {&Inerties::Label19, nullptr, "Label19", "mm"},     {&Inerties::Label20, nullptr, "Label20", "mm"},
    {&Inerties::Label25, nullptr, "Label25", "mm"},
};
const Element ElementsResultats[] = {
    {&Inerties::Label5, nullptr, "Label5", "Resultat"}, {&Inerties::Label13, nullptr, "Label13", "Masse"},
    {&Inerties::Label16, nullptr, "Label16", "Inertie"}, {&Inerties::Label11, nullptr, "Label11", "Friction"},
    {&Inerties::Label12, nullptr, "Label12", "Travail"}, {&Inerties::Label14, nullptr, "Label14", nullptr},
    {&Inerties::Label17, nullptr, "Label17", nullptr},  {&Inerties::Label21, nullptr, "Label21", nullptr},
    {&Inerties::Label22, nullptr, "Label22", nullptr},  {&Inerties::Label15, nullptr, "Label15", "kg"},
    {&Inerties::Label18, nullptr, "Label18", "kg·m²"},   {&Inerties::Label23, nullptr, "Label23", "N·m"},
    {&Inerties::Label24, nullptr, "Label24", "N·m"},
};

// The input rows from the third grid row: caption, field, unit; a gap before the dimensions.
const struct {
    Etiq legende;
    ChampM champ;
    Etiq unite;
} RangeesSaisie[] = {{&Inerties::Label3, &Inerties::Text1, nullptr},
                     {&Inerties::Label2, &Inerties::Text2, nullptr},
                     {&Inerties::Label1, &Inerties::Text3, &Inerties::Label6},
                     {&Inerties::Label7, &Inerties::Text5, &Inerties::Label4},
                     {&Inerties::Label8, &Inerties::Text6, &Inerties::Label19},
                     {&Inerties::Label9, &Inerties::Text7, &Inerties::Label20},
                     {&Inerties::Label10, &Inerties::Text8, &Inerties::Label25}};
constexpr int PremiereRangeeSaisie = 2, EcartAvantDimensions = 5;

// The results: title across, then the value and its unit.
const struct {
    Etiq titre, valeur, unite;
} RangeesResultats[] = {{&Inerties::Label13, &Inerties::Label14, &Inerties::Label15},
                        {&Inerties::Label16, &Inerties::Label17, &Inerties::Label18},
                        {&Inerties::Label11, &Inerties::Label21, &Inerties::Label23},
                        {&Inerties::Label12, &Inerties::Label22, &Inerties::Label24}};

// Column widths of the list and of its totals, fifteenths of a pixel (1: a hidden column).
constexpr int LargeursListe[ColonnesListe] = {600, 685, 685, 685, 685, 1, 545, 545, 1, 1, 545, 545, 545, 545, 1};
constexpr int LargeursTotaux[5] = {600, 685, 685, 685, 685};

// Makes a panel's labels and fields, in their order.
template <size_t N>
void CreeElements(Inerties& f, QWidget* panneau, const Element (&elements)[N])
{
    for (const Element& e : elements) {
        if (e.champ)
            f.*e.champ = Champ(panneau, e.nom);
        else
            f.*e.etiquette = Etiquette(panneau, e.nom, e.texte ? QString::fromUtf8(e.texte) : QString());
    }
}

QFrame* NouveauPanneau(QWidget* parent, const DescriptionPanneau& d)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(d.nom));
    f->setAutoFillBackground(true);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, d.fond);
    pal.setColor(QPalette::WindowText, QColor(255, 255, 0));
    f->setPalette(pal);
    f->setMinimumSize(d.largeur / ParPixel, d.hauteur / ParPixel);
    return f;
}

} // namespace

Inerties* Inerties::Ouverte() { return Unique(); }

Inerties::Inerties(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Inerties"));
    Unique() = this;
    setWindowTitle(QStringLiteral("Calcul d'Inerties"));

    auto* barreMenus = new QMenuBar(this);
    ConstruitMenus(barreMenus);
    ConstruitBarre();

    // The kind's picture.
    QFrame* Picture4 = NouveauPanneau(this, PanneauImage);
    Image1 = Etiquette(Picture4, "Image1");
    Image1->setScaledContents(true);
    Image1->setMinimumSize(4452 / ParPixel, 2772 / ParPixel);
    Image1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* l4 = new QVBoxLayout(Picture4);
    l4->setContentsMargins(8, 8, 8, 8);
    l4->addWidget(Image1);
    Image3 = Etiquette(this, "Image3");
    Image3->setFixedSize(492 / ParPixel, 372 / ParPixel);
    Image3->hide();

    QFrame* Picture3 = ConstruitSaisie();
    QFrame* Picture2 = ConstruitResultats();

    // The list and its totals.
    QFrame* Picture5 = NouveauPanneau(this, PanneauListe);
    Grille1 = new Grille(Picture5);
    Grille1->setObjectName(QStringLiteral("Grille1"));
    Grille1->setMinimumSize(7335 / ParPixel, 2055 / ParPixel);
    Grille2 = new Grille(Picture5);
    Grille2->setObjectName(QStringLiteral("Grille2"));
    Grille2->setFixedSize(3855 / ParPixel, 375 / ParPixel + 6);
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

    QFrame* Picture1 = NouveauPanneau(this, PanneauSortie);
    Image2 = Etiquette(Picture1, "Image2");
    Image2->setPixmap(ImageDecorative(150, 110));
    Ok = new QPushButton(QStringLiteral("&Quitter"), Picture1);
    Ok->setObjectName(QStringLiteral("Ok"));
    Ok->setMinimumSize(972 / ParPixel, 372 / ParPixel);
    auto* l1 = new QVBoxLayout(Picture1);
    l1->addWidget(Image2, 1, Qt::AlignCenter);
    l1->addWidget(Ok, 0, Qt::AlignRight);

    // The panels side by side, in proportion to their widths.
    auto* haut = new QHBoxLayout;
    for (const auto& [panneau, description] :
         {std::pair{Picture4, PanneauImage}, std::pair{Picture3, PanneauSaisie}, std::pair{Picture2, PanneauResultats}})
        haut->addWidget(panneau, description.largeur);
    auto* bas = new QHBoxLayout;
    for (const auto& [panneau, description] : {std::pair{Picture5, PanneauListe}, std::pair{Picture1, PanneauSortie}})
        bas->addWidget(panneau, description.largeur);
    auto* v = new QVBoxLayout(this);
    v->setMenuBar(barreMenus);
    v->setContentsMargins(6, 0, 6, 6);
    v->addWidget(Toolbar2);
    // The window at least as wide as its toolbar: no button goes into the overflow menu.
    Toolbar2->setMinimumWidth(Toolbar2->sizeHint().width());
    v->addLayout(haut);
    v->addLayout(bas);

    BrancheChamps();

    // Loading: texts, then the grids' columns and headings.
    TraduitInerties(*this);
    ElargitLegendes(Picture3);
    Grille1->setCols(ColonnesListe);
    Grille2->setCols(5);
    Grille2->setRows(1);
    for (int c = 0; c < ColonnesListe; ++c)
        Grille1->setColWidth(c, LargeursListe[c]);
    for (int c = 0; c < 5; ++c)
        Grille2->setColWidth(c, LargeursTotaux[c]);
    // It opens on its first field, its text selected, as every window does: not on the mass
    // option that comes first in the Tab order.
    calc.Panneau.Focus = QStringLiteral("Text1");
    Montre();
    ElargitColonnes();
    saisie.Note(this);
}

void Inerties::ConstruitMenus(QMenuBar* barreMenus)
{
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
    for (const auto& c : MenuInertie) {
        if (!c.membre) {
            M_Inertie->addSeparator()->setObjectName(QString::fromLatin1(c.nom));
            continue;
        }
        const CommandeMenu commande = c.commande;
        this->*c.membre = element(M_Inertie, c.nom, c.legende, [this, commande] { (this->*commande)(); });
    }
    for (const auto& mo : MenusSolides) {
        QMenu* m = this->*mo.membre = menu(mo.nom, mo.legende);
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
}

void Inerties::ConstruitBarre()
{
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
}

QFrame* Inerties::ConstruitSaisie()
{
    QFrame* Picture3 = NouveauPanneau(this, PanneauSaisie);
    MasseTotal = new QRadioButton(QStringLiteral("Masse Totale"), Picture3);
    MasseTotal->setObjectName(QStringLiteral("MasseTotal"));
    MasseSpecifique = new QRadioButton(QStringLiteral("Densité"), Picture3);
    MasseSpecifique->setObjectName(QStringLiteral("MasseSpecifique"));
    // Exclusivity is the state's: at opening neither option is selected.
    MasseTotal->setAutoExclusive(false);
    MasseSpecifique->setAutoExclusive(false);
    CreeElements(*this, Picture3, ElementsSaisie);
    auto* g3 = new QGridLayout(Picture3);
    g3->setVerticalSpacing(3);
    g3->addWidget(MasseTotal, 0, 0, 1, 3);
    g3->addWidget(MasseSpecifique, 1, 0, 1, 3);
    int rangee = PremiereRangeeSaisie;
    for (const auto& r : RangeesSaisie) {
        if (rangee == EcartAvantDimensions)
            g3->setRowMinimumHeight(rangee++, 6); // the gap before the dimensions
        g3->addWidget(this->*r.legende, rangee, 0);
        g3->addWidget(this->*r.champ, rangee, 1);
        // A refusal names the field by the caption of its own row.
        (this->*r.legende)->setBuddy(this->*r.champ);
        if (r.unite)
            g3->addWidget(this->*r.unite, rangee, 2);
        ++rangee;
    }
    g3->setColumnStretch(1, 1);
    g3->setRowStretch(rangee, 1);
    // Hidden rows keep their room: the rows stand in the same places whatever kind was
    // chosen before.
    std::vector<QWidget*> gardes = {MasseTotal, MasseSpecifique};
    for (const Element& e : ElementsSaisie)
        gardes.push_back(e.champ ? static_cast<QWidget*>(this->*e.champ) : this->*e.etiquette);
    for (QWidget* w : gardes) {
        QSizePolicy politique = w->sizePolicy();
        politique.setRetainSizeWhenHidden(true);
        w->setSizePolicy(politique);
    }
    return Picture3;
}

QFrame* Inerties::ConstruitResultats()
{
    QFrame* Picture2 = NouveauPanneau(this, PanneauResultats);
    CreeElements(*this, Picture2, ElementsResultats);
    Plus = new QPushButton(QStringLiteral("+"), Picture2);
    Plus->setObjectName(QStringLiteral("Plus"));
    Moins = new QPushButton(QStringLiteral("-"), Picture2);
    Moins->setObjectName(QStringLiteral("Moins"));
    for (QPushButton* b : {Plus, Moins})
        b->setFixedSize(492 / ParPixel, 492 / ParPixel);
    auto* g2 = new QGridLayout(Picture2);
    g2->addWidget(Label5, 0, 0, 1, 2);
    int ligne = 1;
    for (const auto& r : RangeesResultats) {
        QLabel* valeur = this->*r.valeur;
        g2->addWidget(this->*r.titre, ligne, 0, 1, 2);
        g2->addWidget(valeur, ligne + 1, 0);
        g2->addWidget(this->*r.unite, ligne + 1, 1);
        valeur->setAutoFillBackground(true);
        QPalette pal = valeur->palette();
        pal.setColor(QPalette::Window, Qt::white);
        pal.setColor(QPalette::WindowText, QColor(64, 64, 64));
        // Greyed while they are not those of the fields: the window's grey, not the dark text.
        pal.setColor(QPalette::Disabled, QPalette::WindowText, palette().color(QPalette::Disabled, QPalette::WindowText));
        valeur->setPalette(pal);
        valeur->setFrameShape(QFrame::Box);
        valeur->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valeur->setMinimumWidth(70);
        ligne += 2;
    }
    auto* boutonsListe = new QHBoxLayout;
    boutonsListe->addWidget(Plus);
    boutonsListe->addStretch();
    boutonsListe->addWidget(Moins);
    g2->addLayout(boutonsListe, ligne, 0, 1, 2);
    // Results of other values than the fields hold stay on show, greyed, and say so: on the
    // panel's teal the note keeps a white ground to be read.
    QLabel* note = NoteResultatsPerimes(Picture2);
    note->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0); background-color: white;"));
    g2->addWidget(note, ligne + 1, 0, 1, 2);
    g2->setRowStretch(ligne + 2, 1);
    calc.Calcul.Montre({Label14, Label17, Label21, Label22}, note);
    return Picture2;
}

void Inerties::BrancheChamps()
{
    // Field manners: focus colours, Enter along the chain, a calculation on every key released.
    std::vector<QWidget*> champsSolide;
    for (const Element& e : ElementsSaisie) {
        if (!e.champ)
            continue;
        QLineEdit* c = this->*e.champ;
        champsSolide.push_back(c);
        ColoreAuFocus(c);
        const QString n = QString::fromLatin1(e.nom);
        // A text that is no number of the field's range (letters, 1e999 pasted) is said as the
        // field is left, with that range: the results it blanked are not blanked unsaid.
        ControleALaSortie(c, [this, n](const QString& texte) {
            if (texte.trimmed().isEmpty())
                return QString();
            LitChamps();
            const auto [nom, refus] = calc.ChampHorsPlage();
            if (!nom.isEmpty())
                return nom == n ? refus : QString();
            // A rule between two dimensions is said apart, never holding the person.
            if (calc.RefusEntreDimensions())
                return QString();
            // A solid its calculation refuses, said by the field it names as it is left.
            return calc.RefusDuChamp(n);
        });
        // A rule between two dimensions (a bore against the outside): said once as either is
        // left; the person then goes where they went, to mend it in either.
        SurEvenement(c, QEvent::FocusOut, [this, c, n] {
            if (!isVisible() || RefusEnCours() || Etat.SortieEnJugement || c->text().trimmed().isEmpty())
                return;
            LitChamps();
            if (!calc.ChampHorsPlage().first.isEmpty())
                return;
            if (!calc.RefusEntreDimensions()) {
                regleSolide.Oublie();
                return;
            }
            if (const QString refus = calc.RefusDuChamp(n); !refus.isEmpty())
                regleSolide.Sortie(c, refus);
        });
        EntreeLance(c, [this, n] {
            LitChamps();
            const QString suivant = calc.SuivantEntree(n);
            if (QWidget* w = findChild<QWidget*>(suivant))
                w->setFocus(Qt::TabFocusReason);
        });
        // Any change of the text computes again: a key, a paste, a delete from the
        // context menu, the program. The window showing its own state is not one.
        SurChangement(c, [this, n] {
            if (!enCommande)
                Commande([this, n] { calc.CalculeObjet(n); });
        });
    }
    regleSolide.Champs(champsSolide);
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
}

// The captions' column as wide as the longest caption any kind shows in it, so that
// choosing a kind never cuts one.
void Inerties::ElargitLegendes(QFrame* Picture3)
{
    int largeur = 0;
    for (const Solide& solide : Solides())
        for (const LettreDimension& l : solide.lignes)
            if (l.Utilisee())
                largeur = std::max(largeur, Label7->fontMetrics().horizontalAdvance(l.Legende()));
    for (QLabel* l : {Label7, Label8, Label9, Label10})
        l->setMinimumWidth(largeur + 2);
    // The units too, at the widest any kind shows: a kind chosen later ("kg·m²" after "mm")
    // must not squeeze the captions into their fields.
    int unite = Label6->fontMetrics().horizontalAdvance(QStringLiteral("kg/m³"));
    for (const Solide& solide : Solides())
        for (const LettreDimension& l : solide.lignes)
            if (l.unite)
                unite = std::max(unite, Label4->fontMetrics().horizontalAdvance(QString::fromUtf8(l.unite)));
    for (QLabel* l : {Label6, Label4, Label19, Label20, Label25})
        l->setMinimumWidth(unite + 2);
    // The panel's own minimum would otherwise let the window squeeze its layout.
    QLayout* g3 = Picture3->layout();
    g3->invalidate();
    Picture3->setMinimumWidth(std::max(Picture3->minimumWidth(), g3->totalMinimumSize().width()));
}

// A column narrower than its heading in the working language is widened to show it
// whole; the two grids keep their first five columns aligned.
void Inerties::ElargitColonnes()
{
    const QFontMetrics fm = Grille1->fontMetrics();
    auto besoin = [&fm](const QString& texte) { return (fm.horizontalAdvance(texte) + 12) * ParPixel; };
    const ListeSolides& l = calc.Liste;
    for (int c = 1; c < ColonnesListe; ++c) {
        if (Grille1->ColWidth(c) <= 1 * ParPixel)
            continue; // hidden columns stay hidden
        int largeur = std::max(Grille1->ColWidth(c), besoin(l.Lignes[0][c]));
        // The results as the labels show them, small values with all their digits, and
        // the dimensions as typed (a diameter of 1000 mm is not "10...").
        for (size_t r = 1; r < l.Lignes.size(); ++r)
            largeur = std::max(largeur, besoin(l.Lignes[r][c]));
        if (c <= 4)
            largeur = std::max(largeur, besoin(l.Totaux[c]));
        Grille1->setColWidth(c, largeur);
    }
    Grille1->setColWidth(0, std::max(Grille1->ColWidth(0), besoin(l.Totaux[0])));
    int total = 0;
    for (int c = 0; c <= 4; ++c) {
        Grille2->setColWidth(c, Grille1->ColWidth(c));
        total += Grille2->columnWidth(c);
    }
    Grille2->setFixedWidth(std::max(3855 / ParPixel, total + 2 * Grille2->frameWidth() + 2));
}

Inerties::~Inerties()
{
    if (Unique() == this)
        Unique() = nullptr;
}

void Inerties::Commande(const std::function<void()>& commande)
{
    const Occupe occupe(enCommande);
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
    // The fields written here show the state: no new input.
    const Occupe occupe(enCommande);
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
        RefuseChamp(findChild<QWidget*>(p.Focus), p.Refus, p.RefusIcone);
        p.Refus.clear();
        p.RefusIcone = Icone::Exclamation;
    }
    if (!p.Focus.isEmpty()) {
        if (QWidget* w = findChild<QWidget*>(p.Focus))
            if (w->isVisible() || !isVisible()) {
                w->setFocus(Qt::OtherFocusReason);
                // Its text selected: what is typed replaces it.
                if (auto* ligne = qobject_cast<QLineEdit*>(w))
                    ligne->selectAll();
            }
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

namespace {
// Asked before a list of solids is thrown away with the window.
constexpr int TexteListePerdue = 830;
} // namespace

bool Inerties::AccepteFermeture()
{
    // Row 0 holds the headings: the list has solids from row 1.
    if (calc.Liste.Lignes.size() <= 1)
        return AccepteAbandonSaisie(saisie.Modifiee(this));
    // Enter keeps the list.
    return Question(Texte(TexteListePerdue), Boutons::OuiNon, Reponse::Non) == Reponse::Oui;
}

void Inerties::M_InertieFinCalcul_Click()
{
    if (AccepteFermeture())
        done(QDialog::Accepted);
}

void Inerties::reject()
{
    // Escape and the close box: the same question as Quit.
    if (AccepteFermeture())
        QDialog::reject();
}
void Inerties::Ok_Click() { M_InertieFinCalcul_Click(); }

void Inerties::Plus_Click()
{
    const size_t avant = calc.Liste.Lignes.size();
    Commande([this] { calc.AjouteObjet(); });
    // Listed: the fields wait for the next solid.
    if (calc.Liste.Lignes.size() > avant)
        saisie.Note(this);
}

void Inerties::Moins_Click()
{
    Commande([this] { calc.ReprendObjet(); });
}

void Inerties::Grille1_DblClick() { Moins_Click(); }

void Inerties::ChoixSolide(int code)
{
    Commande([this, code] { calc.ChoisitSolide(code); });
    saisie.Note(this);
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
