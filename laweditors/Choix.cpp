/*
 * Builds the two law-choice menus, one for standard laws and one for special laws, as grids of
 * picture tiles that draw each law's preview curve, and sends a pick to the matching law window.
 * Each tile is an ImageLoi that signals hover, press and click. Hovering borders the tile and
 * swaps the cursor; in the standard menu it also shows the law's Ca and Cv. Moving over the empty
 * part of the picture area takes the borders off again. A click, or a toolbar key matched by
 * ChoixQuelLoi or ChoixQuelLoiSpe, first closes the study windows and stops there if that fails.
 * One static QPointer per menu type holds the latest menu built, and Ouverte returns null once
 * that menu is gone.
 */
#include "Choix.h"

#include "Apercus.h"
#include "LoiMouv.h"
#include "LoisParticulieres.h"
#include "TraduitLois.h"
#include "platform/Dialogues.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "platform/Etiquettes.h"

#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }

// A title made of up to two numbered texts around a literal.
struct Titre {
    int texte1 = 0;
    const char* milieu = "";
    int texte2 = 0;
    QString Texte() const
    {
        // A zero number means no text, so {96} gives Texte(96) alone, and {228, " 15% ", 213}
        // gives Texte(228) + " 15% " + Texte(213).
        QString t = texte1 ? ::Texte(texte1) : QString();
        t += QString::fromUtf8(milieu);
        if (texte2)
            t += ::Texte(texte2);
        return t;
    }
};

struct LoiStandard {
    const char* image;
    const char* nom;
    Titre titre;
    const char* ca; // empty: text 154
    const char* cv;
    const char* etiquette;
    const char* cle; // the toolbar's key
};

// Each row ties a tile's object name to the law name stored in Etat, its title, the Ca and Cv
// shown on hover, its caption label and its toolbar key. The order of the rows is the order of the
// tiles, filled row by row.
const LoiStandard LoisStandard[] = {
    {"Image1", "CYC", {96}, "6.283", "2", "Label1", "Cycloide"},
    {"Image2", "SHM", {142}, "4.935", "1.571", "Label2", "Harmonique"},
    {"Image3", "MT", {180}, "4.888", "2", "Label3", "MT"},
    {"Image6", "MTC50", {161, " 50% ", 213}, "6.517", "1.333", "Label4", "MTC50"},
    {"Image7", "MS", {160}, "5.528", "1.76", "Label5", "MS"},
    {"Image8", "MSC15", {228, " 15% ", 213}, "5.838", "1.5796", "Label6", "MSC15"},
    {"Image13", "MSC20", {228, " 20% ", 213}, "5.999", "1.528", "Label11", "MSC20"},
    {"Image9", "MSC25", {228, " 25% ", 213}, "6.194", "1.479", "Label7", "MSC25"},
    {"Image10", "MSC33", {228, " 33% ", 213}, "6.617", "1.404", "Label8", "MSC33"},
    {"Image11", "MSC50", {228, " 50% ", 213}, "8.013", "1.275", "Label9", "MSC50"},
    {"Image12", "MSC66", {228, " 66% ", 213}, "11.009", "1.168", "Label10", "MSC66"},
    {"Image14", "MSC80", {228, " 80% ", 213}, "17.192", "1.094", "Label12", "MSC80"},
    {"Image15", "MS_Spe", {160, ", ", 159}, "", "", "Label17", "MSPerso"},
};

// The law named, the study windows closed (this menu too), the standard law window
// loaded for it and titled.
void OuvreLoiStandard(const QString& nom, const QString& titre)
{
    // If any study window refuses to close, the menu stays and nothing is chosen.
    if (!FermeFenetres())
        return;
    // The name is recorded before the window instance is fetched and shown, so the name is in
    // place when the window appears.
    Etat.NomLoiChoisie = nom;
    LoiMouv* f = LoiMouv::Instance();
    f->setWindowTitle(titre);
    MontreFenetreLoi(f);
}

void ChoisitStandard(const LoiStandard& l) { OuvreLoiStandard(S(l.nom), l.titre.Texte()); }

// An image name that is not in the table falls back to the first row, CYC, rather than failing.
const LoiStandard& Standard(const char* image)
{
    for (const LoiStandard& l : LoisStandard)
        if (qstrcmp(l.image, image) == 0)
            return l;
    return LoisStandard[0];
}

// F is a special-law window class with a static Instance(); it is shown only after the study
// windows have closed.
template <class F>
void OuvreSpeciale()
{
    if (!FermeFenetres())
        return;
    MontreFenetreLoi(F::Instance());
}

struct LoiSpeciale {
    const char* image;
    const char* apercu;
    const char* etiquette;
    const char* cle;
    void (*clic)();
};

// The clic handlers are the menu's static Image*_Click functions, so the toolbar can call them
// without a menu being open.
const LoiSpeciale LoisSpeciales[] = {
    {"Image1", "AvanceRapide", "Label5", "AvanceRapide", &QuelLoiSpe::Image1_Click},
    {"Image2", "Liquide", "Label2", "Liquides", &QuelLoiSpe::Image2_Click},
    {"Image3", "MSH", "Label4", "MSH", &QuelLoiSpe::Image3_Click},
    {"Image4", "MSHC20", "Label6", "MSHC20", &QuelLoiSpe::Image4_Click},
    {"Image5", "MSHC33", "Label7", "MSHC33", &QuelLoiSpe::Image5_Click},
    {"Image6", "MSHC50", "Label8", "MSHC50", &QuelLoiSpe::Image6_Click},
    {"Image7", "MSHDis", "Label3", "MSHDissyme", &QuelLoiSpe::Image7_Click},
    {"Image10", "Hesser", "Label1", "Hesser", &QuelLoiSpe::Image10_Click},
};

// The open menu of each kind: the last one built, null once closed.
template <class Menu>
QPointer<Menu>& MenuOuvert()
{
    // A function-local static gives each menu type its own slot. QPointer turns null by itself
    // when the dialog is destroyed.
    static QPointer<Menu> f;
    return f;
}

template <class Menu>
void DechargeMenu()
{
    if (Menu* f = MenuOuvert<Menu>()) {
        // The slot is cleared before the dialog is ended, so Ouverte already returns null while it
        // closes. The destructor's check then finds nothing to reset.
        MenuOuvert<Menu>() = nullptr;
        f->done(QDialog::Rejected);
        f->hide();
        // Deletion waits for the event loop, so the menu's own Quitter handler can call this while
        // it is still running.
        f->deleteLater();
    }
}

// The area of the pictures: pointing at its empty part takes the border off every picture.
QWidget* ZoneImages(QDialog* menu)
{
    auto* zone = new QWidget(menu);
    zone->setObjectName(S("Picture1"));
    zone->setMouseTracking(true);
    // The filter is the menu itself, so QuelLoi::eventFilter and QuelLoiSpe::eventFilter see moves
    // over the empty area. Mouse tracking lets moves arrive with no button held.
    zone->installEventFilter(menu);
    return zone;
}

// The column is 112 pixels, against a 92-pixel picture, which leaves room for a caption wider than
// its picture.
constexpr int LargeurColonne = 112;

QLabel* Etiquette(QWidget* parent, const char* nom, const QString& texte = QString())
{
    auto* l = new QLabel(texte, parent);
    l->setObjectName(S(nom));
    l->setAlignment(Qt::AlignCenter);
    EtiquetteSurPlusieursLignes(l);
    return l;
}

// A picture's caption: no wider than its column, so that a long name wraps under its own
// picture instead of running into the next one's.
QLabel* Legende(QWidget* parent, const char* nom)
{
    QLabel* l = Etiquette(parent, nom);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setFixedWidth(LargeurColonne);
    return l;
}

// The picture grid: columns wider than the pictures, with a gap between the captions.
QGridLayout* GrilleImages(QWidget* parent)
{
    auto* g = new QGridLayout(parent);
    g->setHorizontalSpacing(22);
    g->setVerticalSpacing(4);
    return g;
}

QLabel* Pointeur(QWidget* parent, const char* nom, const QPixmap& image)
{
    auto* l = new QLabel(parent);
    l->setObjectName(S(nom));
    l->setPixmap(image);
    l->hide();
    return l;
}

// Pointing at a picture borders it and takes the over pointer; pressing takes the pressed one.
void BranchePointeurs(ImageLoi* i, QLabel* survol, QLabel* presse, std::function<void()> plus)
{
    // Survol fires on every move inside the tile, so the border and the extra action (the Ca and
    // Cv text) are set again each time.
    QObject::connect(i, &ImageLoi::Survol, i, [i, survol, plus] {
        // The hidden pointer labels only carry the pixmaps. The cursor's hotspot sits at (8, 2) of
        // each pixmap.
        i->setCursor(QCursor(survol->pixmap(), 8, 2));
        i->DefinitBordure(true);
        if (plus)
            plus();
    });
    QObject::connect(i, &ImageLoi::Presse, i, [i, presse] { i->setCursor(QCursor(presse->pixmap(), 8, 2)); });
}
} // namespace

// ---- Law picture --------------------------------------------------------------------------
ImageLoi::ImageLoi(const QString& nom, std::vector<PointCinematique> p, QWidget* parent)
    : QWidget(parent), points(std::move(p))
{
    setObjectName(nom);
    // A fixed 92 by 62 size; paintEvent's 7 and 6 pixel insets leave a 78 by 50 area for the
    // curves.
    setFixedSize(92, 62);
    setMouseTracking(true);
}

void ImageLoi::DefinitBordure(bool oui)
{
    if (bordure != oui) {
        bordure = oui;
        update();
    }
}

void ImageLoi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (bordure) {
        p.setPen(Qt::black);
        // The rectangle is shrunk by one pixel on the right and bottom so that its one-pixel
        // outline stays inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    // A blank border around the curves, inside the picture's frame.
    DessineApercu(p, QRectF(rect()).adjusted(7, 6, -7, -6), points);
}

// Any move over the tile, with or without a button held, counts as hovering because mouse tracking
// is on.
void ImageLoi::mouseMoveEvent(QMouseEvent*) { emit Survol(); }

void ImageLoi::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit Presse();
}

void ImageLoi::mouseReleaseEvent(QMouseEvent* e)
{
    // A click counts only when the left button is released inside the tile, so pressing and then
    // dragging out cancels it.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Clic();
}

// ---- Standard-law menu ----------------------------------------------------------------------
QuelLoi::QuelLoi(QWidget* parent) : QDialog(parent)
{
    setObjectName(S("QuelLoi"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Registered at construction, so a second menu built later replaces the first one in Ouverte.
    MenuOuvert<QuelLoi>() = this;
    Picture1 = ZoneImages(this);
    Image4 = Pointeur(this, "Image4", PointeurSurvol());
    Image5 = Pointeur(this, "Image5", PointeurPresse());

    auto* grille = GrilleImages(Picture1);
    int n = 0;
    for (const LoiStandard& l : LoisStandard) {
        auto* i = new ImageLoi(S(l.image), ApercuLoi(S(l.nom)), Picture1);
        Images.push_back(i);
        QLabel* e = Legende(Picture1, l.etiquette);
        // Five tiles per row, each picture row followed by its caption row. The eighth law (n = 7)
        // goes to picture row 2, column 2, with its caption in row 3.
        grille->addWidget(i, (n / 5) * 2, n % 5, Qt::AlignCenter);
        grille->addWidget(e, (n / 5) * 2 + 1, n % 5);
        // An empty table entry becomes a null QString, and hovering then shows Texte(154) in its
        // place. In this table that happens only for MS_Spe.
        const QString ca = *l.ca ? S(l.ca) : QString(), cv = *l.cv ? S(l.cv) : QString();
        BranchePointeurs(i, Image4, Image5, [this, ca, cv] {
            Label15->setText(ca.isEmpty() ? Texte(154) : ca);
            Label16->setText(cv.isEmpty() ? Texte(154) : cv);
        });
        // The lambda keeps a pointer into the static table, which outlives the menu.
        const LoiStandard* loi = &l;
        connect(i, &ImageLoi::Clic, this, [loi] { ExecuteCommande([loi] { ChoisitStandard(*loi); }); });
        ++n;
    }
    // The caption labels are found by the object names Legende gave them inside Picture1. Each
    // name looked up here appears in the table, so none comes back null.
    auto trouve = [this](const char* nom) { return findChild<QLabel*>(S(nom)); };
    Label1 = trouve("Label1");
    Label2 = trouve("Label2");
    Label3 = trouve("Label3");
    Label4 = trouve("Label4");
    Label5 = trouve("Label5");
    Label6 = trouve("Label6");
    Label7 = trouve("Label7");
    Label8 = trouve("Label8");
    Label9 = trouve("Label9");
    Label10 = trouve("Label10");
    Label11 = trouve("Label11");
    Label12 = trouve("Label12");
    Label17 = trouve("Label17");
    // MS_Spe's caption is built from the same two texts as its title, {160, ", ", 159}.
    Label17->setText(Titre{160, ", ", 159}.Texte());

    Label13 = Etiquette(this, "Label13");
    Label14 = Etiquette(this, "Label14");
    Label15 = Etiquette(this, "Label15");
    Label16 = Etiquette(this, "Label16");
    // Captions on one line each; the values keep their room while empty, so hovering moves nothing.
    for (QLabel* l : {Label13, Label14}) {
        l->setWordWrap(false);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    for (QLabel* l : {Label15, Label16}) {
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The value labels are at least as wide as Texte(154) plus 8 pixels, and never under 70,
        // so a value or Texte(154) fits without resizing the dialog.
        l->setMinimumWidth(std::max(70, QFontMetrics(l->font()).horizontalAdvance(Texte(154)) + 8));
    }
    auto* coefs = new QGridLayout;
    coefs->addWidget(Label13, 0, 0);
    coefs->addWidget(Label15, 0, 1);
    coefs->addWidget(Label14, 1, 0);
    coefs->addWidget(Label16, 1, 1);
    Quitter = new QPushButton(this);
    Quitter->setObjectName(S("Quitter"));
    connect(Quitter, &QPushButton::clicked, this, [this] { ExecuteCommande([this] { Quitter_Click(); }); });
    auto* bas = new QHBoxLayout;
    bas->addLayout(coefs);
    bas->addStretch();
    bas->addWidget(Quitter);
    auto* v = new QVBoxLayout(this);
    v->addWidget(Picture1);
    v->addLayout(bas);
    TraduitQuelLoi(*this);
}

QuelLoi::~QuelLoi()
{
    // The slot is cleared only if it still points here; a newer menu of the same type may already
    // own it.
    if (MenuOuvert<QuelLoi>() == this)
        MenuOuvert<QuelLoi>() = nullptr;
}

QuelLoi* QuelLoi::Ouverte() { return MenuOuvert<QuelLoi>(); }

void QuelLoi::Decharge() { DechargeMenu<QuelLoi>(); }

bool QuelLoi::eventFilter(QObject* objet, QEvent* e)
{
    // Only moves reported for Picture1 itself clear the borders. The event is always passed on to
    // QDialog.
    if (objet == Picture1 && e->type() == QEvent::MouseMove)
        Picture1_MouseMove();
    return QDialog::eventFilter(objet, e);
}

void QuelLoi::Picture1_MouseMove()
{
    // The coefficient values are emptied as well; their minimum width keeps the layout still.
    Label15->clear();
    Label16->clear();
    for (ImageLoi* i : Images)
        i->DefinitBordure(false);
}

void QuelLoi::Quitter_Click() { Decharge(); }

void QuelLoi::Image1_Click() { ChoisitStandard(Standard("Image1")); }
void QuelLoi::Image2_Click() { ChoisitStandard(Standard("Image2")); }
void QuelLoi::Image3_Click() { ChoisitStandard(Standard("Image3")); }
void QuelLoi::Image6_Click() { ChoisitStandard(Standard("Image6")); }
void QuelLoi::Image7_Click() { ChoisitStandard(Standard("Image7")); }
void QuelLoi::Image8_Click() { ChoisitStandard(Standard("Image8")); }
void QuelLoi::Image9_Click() { ChoisitStandard(Standard("Image9")); }
void QuelLoi::Image10_Click() { ChoisitStandard(Standard("Image10")); }
void QuelLoi::Image11_Click() { ChoisitStandard(Standard("Image11")); }
void QuelLoi::Image13_Click() { ChoisitStandard(Standard("Image13")); }
void QuelLoi::Image15_Click() { ChoisitStandard(Standard("Image15")); }

// ---- Special-law menu ---------------------------------------------------------------------
QuelLoiSpe::QuelLoiSpe(QWidget* parent) : QDialog(parent)
{
    setObjectName(S("QuelLoiSpe"));
    setAttribute(Qt::WA_DeleteOnClose);
    MenuOuvert<QuelLoiSpe>() = this;
    Picture1 = ZoneImages(this);
    Image8 = Pointeur(this, "Image8", PointeurSurvol());
    Image9 = Pointeur(this, "Image9", PointeurPresse());

    auto* grille = GrilleImages(Picture1);
    int n = 0;
    for (const LoiSpeciale& l : LoisSpeciales) {
        auto* i = new ImageLoi(S(l.image), ApercuLoi(S(l.apercu)), Picture1);
        Images.push_back(i);
        QLabel* e = Legende(Picture1, l.etiquette);
        // Four tiles per row here. The sixth law (n = 5) lands in picture row 2, column 1.
        grille->addWidget(i, (n / 4) * 2, n % 4, Qt::AlignCenter);
        grille->addWidget(e, (n / 4) * 2 + 1, n % 4);
        BranchePointeurs(i, Image8, Image9, nullptr);
        // The handler pointer is copied out of the table row so the lambda does not refer to the
        // loop variable.
        void (*clic)() = l.clic;
        connect(i, &ImageLoi::Clic, this, [clic] { ExecuteCommande(clic); });
        ++n;
    }
    auto trouve = [this](const char* nom) { return findChild<QLabel*>(S(nom)); };
    Label1 = trouve("Label1");
    // The Hesser tile's caption is set to a literal after the labels are found.
    Label1->setText(S("Hesser"));
    Label2 = trouve("Label2");
    Label3 = trouve("Label3");
    Label4 = trouve("Label4");
    Label5 = trouve("Label5");
    Label6 = trouve("Label6");
    Label7 = trouve("Label7");
    Label8 = trouve("Label8");
    Quitter = new QPushButton(this);
    Quitter->setObjectName(S("Quitter"));
    connect(Quitter, &QPushButton::clicked, this, [this] { ExecuteCommande([this] { Quitter_Click(); }); });
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    bas->addWidget(Quitter);
    auto* v = new QVBoxLayout(this);
    v->addWidget(Picture1);
    v->addLayout(bas);
    TraduitQuelLoiSpe(*this);
}

QuelLoiSpe::~QuelLoiSpe()
{
    if (MenuOuvert<QuelLoiSpe>() == this)
        MenuOuvert<QuelLoiSpe>() = nullptr;
}

QuelLoiSpe* QuelLoiSpe::Ouverte() { return MenuOuvert<QuelLoiSpe>(); }

void QuelLoiSpe::Decharge() { DechargeMenu<QuelLoiSpe>(); }

bool QuelLoiSpe::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == Picture1 && e->type() == QEvent::MouseMove)
        Picture1_MouseMove();
    return QDialog::eventFilter(objet, e);
}

void QuelLoiSpe::Picture1_MouseMove()
{
    for (ImageLoi* i : Images)
        i->DefinitBordure(false);
}

void QuelLoiSpe::Quitter_Click() { Decharge(); }

void QuelLoiSpe::Image1_Click() { OuvreSpeciale<LoiSpe>(); }
void QuelLoiSpe::Image2_Click() { OuvreSpeciale<LoisLiq>(); }
// The MSH family has no window of its own: these four entries open the standard law window with
// their name, under a spaced title.
void QuelLoiSpe::Image3_Click() { OuvreLoiStandard(S("MSH"), S("MSH")); }
void QuelLoiSpe::Image4_Click() { OuvreLoiStandard(S("MSHC20"), S("MSHC 20")); }
void QuelLoiSpe::Image5_Click() { OuvreLoiStandard(S("MSHC33"), S("MSHC 33")); }
void QuelLoiSpe::Image6_Click() { OuvreLoiStandard(S("MSHC50"), S("MSHC 50")); }
void QuelLoiSpe::Image7_Click() { OuvreSpeciale<LoiMSHDis>(); }
void QuelLoiSpe::Image10_Click() { OuvreSpeciale<LoiHes>(); }

// ---- Entries of the main window -------------------------------------------------------------
void AfficheQuelLoi(bool modal)
{
    auto* f = new QuelLoi(ParentDialogues());
    // When modal, exec blocks until the menu is done; Decharge's done(Rejected) ends that wait.
    if (modal)
        f->exec();
    else
        f->show();
}

void AfficheQuelLoiSpe()
{
    auto* f = new QuelLoiSpe(ParentDialogues());
    // The special-law menu is always shown modal.
    f->exec();
}

void ChoixQuelLoi(const QString& cle)
{
    // The first row whose key matches is chosen; an unknown key does nothing. No menu needs to be
    // open.
    for (const LoiStandard& l : LoisStandard)
        if (cle == QLatin1String(l.cle)) {
            ChoisitStandard(l);
            return;
        }
}

void ChoixQuelLoiSpe(const QString& cle)
{
    for (const LoiSpeciale& l : LoisSpeciales)
        if (cle == QLatin1String(l.cle)) {
            l.clic();
            return;
        }
}
