/*
 * Keeps a single cam type chooser, reached through a function-local QPointer that Ouverte reads
 * and Decharge and FermeChoix clear. The constructor lays out the type pictures on three tabs.
 * Each ImageType reports Survol, which shows its caption, and Clic, which goes through Choisit.
 * Choisit closes the chooser and then defers ChoixCameType through ExecuteCommande. ChoixCameType
 * passes the animation check and the closing of the open windows before it clears the file name
 * and opens the study's window or service. AfficheCameType replaces any earlier chooser and shows
 * the new one modally.
 */
#include "CameType.h"

#include "DatoCama.h"
#include "DoCyl.h"
#include "DoCylOsc.h"
#include "DoProfil.h"
#include "Fenetres.h"
#include "TraduitCamDesign.h"
#include "camdesign/calc/EtudeCame.h"
#include "platform/Dialogues.h"
#include "state/DocumentCame.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "platform/Etiquettes.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
QPointer<CameType>& Unique()
{
    // QPointer goes null by itself when the dialog is destroyed, so a deleted chooser is never
    // returned.
    static QPointer<CameType> f;
    return f;
}

// Closes the chooser before the study opens (a click on a type ends it).
void FermeChoix()
{
    if (CameType* f = Unique()) {
        // The pointer is cleared before done(), so Ouverte already reports no chooser while the
        // dialog closes. deleteLater frees it once control is back in the event loop.
        Unique() = nullptr;
        f->done(QDialog::Accepted);
        f->deleteLater();
    }
}

void Choisit(const char* choix)
{
    FermeChoix();
    // Capturing the raw pointer is sound because every caller passes a string literal with static
    // storage.
    ExecuteCommande([choix] { ChoixCameType(QString::fromLatin1(choix)); });
}
} // namespace

ImageType::ImageType(Dessin d, QWidget* parent) : QWidget(parent), dessin(std::move(d))
{
    setMouseTracking(true);
    setMinimumSize(120, 100);
    setCursor(Qt::PointingHandCursor);
}

void ImageType::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(160, 160, 160));
    // The rectangle is shrunk by one pixel so that its right and bottom edges fall inside the
    // widget. The picture gets a 4-pixel inset inside the border.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    dessin(p, QRectF(rect()).adjusted(4, 4, -4, -4));
}

void ImageType::mouseMoveEvent(QMouseEvent*)
{
    // The closed hand set by a press lasts only until the first move after it. presse is cleared
    // here, so the next move restores the pointing hand.
    if (!presse)
        setCursor(Qt::PointingHandCursor);
    presse = false;
    emit Survol();
}

void ImageType::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        presse = true;
        setCursor(Qt::ClosedHandCursor);
    }
}

void ImageType::mouseReleaseEvent(QMouseEvent* e)
{
    presse = false;
    // A press dragged out of the picture and released outside it gives no click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Clic();
}

CameType* CameType::Ouverte() { return Unique(); }

void CameType::Decharge()
{
    if (CameType* f = Unique()) {
        Unique() = nullptr;
        // Unlike a type click, this ends the chooser as rejected.
        f->done(QDialog::Rejected);
        f->deleteLater();
    }
}

CameType::CameType(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CameType"));
    // The dialog registers itself at once, before any widget exists, so Ouverte finds it during
    // construction.
    Unique() = this;
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));

    auto image = [this](const char* nom, Dessin d, QWidget* boite) {
        auto* i = new ImageType(std::move(d), boite);
        i->setObjectName(QString::fromLatin1(nom));
        return i;
    };
    auto etiquette = [this](const char* nom, QWidget* boite, const QString& texte = {}) {
        auto* l = new QLabel(texte, boite);
        l->setObjectName(QString::fromLatin1(nom));
        l->setAlignment(Qt::AlignCenter);
        EtiquetteSurPlusieursLignes(l);
        return l;
    };
    auto boite = [this](const char* nom) {
        auto* b = new QWidget(this);
        b->setObjectName(QString::fromLatin1(nom));
        b->setMouseTracking(true);
        // The filter on each tab page lets eventFilter see pointer moves over the page's empty
        // area. Mouse tracking delivers those moves without a button held.
        b->installEventFilter(this);
        return b;
    };

    Picture2 = boite("Picture2");
    Image1 = image("Image1", DessineCameAngulaire, Picture2);
    Image2 = image("Image2", DessineCameLineaire, Picture2);
    Image11 = image("Image11", DessineCamesConjuguees, Picture2);
    Label1 = etiquette("Label1", Picture2);
    auto* g2 = new QGridLayout(Picture2);
    g2->addWidget(Image1, 0, 0);
    g2->addWidget(Image2, 0, 1);
    g2->addWidget(Image11, 0, 2);
    g2->addWidget(Label1, 1, 0, 1, 3);

    Picture1 = boite("Picture1");
    Image3 = image("Image3", DessineCameCylindrique, Picture1);
    Image7 = image("Image7", DessineCameCylindriqueOscillante, Picture1);
    Label2 = etiquette("Label2", Picture1);
    auto* g1 = new QGridLayout(Picture1);
    g1->addWidget(Image3, 0, 0);
    g1->addWidget(Image7, 0, 1);
    g1->addWidget(Label2, 1, 0, 1, 2);

    Picture3 = boite("Picture3");
    Image9 = image("Image9", DessineCylindriqueIndexeur, Picture3);
    Image6 = image("Image6", DessineGlobiqueOscillateur, Picture3);
    Image8 = image("Image8", DessineGlobiqueIndexeur, Picture3);
    Label3 = etiquette("Label3", Picture3);
    Label4 = etiquette("Label4", Picture3);
    Label5 = etiquette("Label5", Picture3);
    auto* ligne = new QFrame(Picture3);
    ligne->setObjectName(QStringLiteral("Line1"));
    ligne->setFrameShape(QFrame::VLine);
    // Layout: Label5 sits over Image9 in column 0 and the vertical line in column 1. Label4 spans
    // Image6 and Image8 in columns 2–3, and Label3 runs across all four columns.
    auto* g3 = new QGridLayout(Picture3);
    g3->addWidget(Label5, 0, 0);
    g3->addWidget(Label4, 0, 2, 1, 2);
    g3->addWidget(Image9, 1, 0);
    g3->addWidget(ligne, 1, 1);
    g3->addWidget(Image6, 1, 2);
    g3->addWidget(Image8, 1, 3);
    g3->addWidget(Label3, 2, 0, 1, 4);

    // Tab titles start empty; TraduitCameType runs last, once every widget exists.
    SSTab1->addTab(Picture2, QString());
    SSTab1->addTab(Picture1, QString());
    SSTab1->addTab(Picture3, QString());
    // The caption's room is kept while it is hidden, for two lines: the pictures keep
    // their size when a caption appears.
    for (QLabel* l : {Label1, Label2, Label3}) {
        QSizePolicy politique = l->sizePolicy();
        politique.setRetainSizeWhenHidden(true);
        l->setSizePolicy(politique);
        l->setMinimumHeight(2 * l->fontMetrics().lineSpacing());
        l->hide();
    }

    Quitter = new QPushButton(this);
    Quitter->setObjectName(QStringLiteral("Quitter"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(SSTab1, 1);
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    bas->addWidget(Quitter);
    v->addLayout(bas);

    // Pointing at a picture names its type in the caption label of its tab.
    const struct {
        ImageType* image;
        QLabel* etiquette;
        int texte;
    } survols[] = {{Image1, Label1, 85},  {Image2, Label1, 86},  {Image11, Label1, 659}, {Image3, Label2, 87},
                   {Image7, Label2, 527}, {Image6, Label3, 638}, {Image8, Label3, 573},  {Image9, Label3, 573}};
    for (const auto& s : survols) {
        QLabel* l = s.etiquette;
        const int n = s.texte;
        // The label and the number are captured by value because survols is a local array that is
        // gone when the constructor returns.
        connect(s.image, &ImageType::Survol, this, [l, n] {
            l->setText(Texte(n));
            l->show();
        });
    }
    connect(Image1, &ImageType::Clic, this, &CameType::Image1_Click);
    connect(Image2, &ImageType::Clic, this, &CameType::Image2_Click);
    connect(Image11, &ImageType::Clic, this, &CameType::Image11_Click);
    connect(Image3, &ImageType::Clic, this, &CameType::Image3_Click);
    connect(Image7, &ImageType::Clic, this, &CameType::Image7_Click);
    connect(Image6, &ImageType::Clic, this, &CameType::Image6_Click);
    connect(Image8, &ImageType::Clic, this, &CameType::Image8_Click);
    connect(Image9, &ImageType::Clic, this, &CameType::Image9_Click);
    connect(Quitter, &QPushButton::clicked, this, &CameType::Quitter_Click);

    TraduitCameType(*this);
}

bool CameType::eventFilter(QObject* objet, QEvent* evenement)
{
    // The pointer over a tab's empty area: no type is named.
    if (evenement->type() == QEvent::MouseMove && (objet == Picture1 || objet == Picture2 || objet == Picture3))
        for (QLabel* l : {Label1, Label2, Label3})
            l->hide();
    // The event is passed on, not consumed.
    return QDialog::eventFilter(objet, evenement);
}

void CameType::Image1_Click() { Choisit("Angulaire"); }
void CameType::Image2_Click() { Choisit("Lineaire"); }
void CameType::Image11_Click() { Choisit("ConjuguesOscillation"); }
void CameType::Image3_Click() { Choisit("Cylindrique"); }
void CameType::Image7_Click() { Choisit("Oscillation"); }
void CameType::Image6_Click() { Choisit("GlobiqueOscillateur"); }
void CameType::Image8_Click() { Choisit("GlobiqueIndexeur"); }
void CameType::Image9_Click() { Choisit("CylindriqueIndexeur"); }

void CameType::Quitter_Click()
{
    // Quit cancels the chooser: the open study, computed or not, saved or not, stays as it was.
    Decharge();
}

void ChoixCameType(const QString& choix)
{
    // Both checks come before anything changes. If either refuses, the file name, the type and the
    // windows stay as they were.
    if (!ControleAnimation())
        return;
    // A study kept open (the question cancelled) keeps its name too.
    if (!FermeFenetres())
        return;
    Etat.NomFichier.clear();
    if (choix == QStringLiteral("Angulaire")) {
        Etat.Came->Type = TypeCame::Angulaire;
        MontreFenetreEtude(DatoCama::Instance());
    } else if (choix == QStringLiteral("Lineaire")) {
        Etat.Came->Type = TypeCame::Lineaire;
        MontreFenetreEtude(DoProfil::Instance());
    } else if (choix == QStringLiteral("Cylindrique")) {
        Etat.Came->Type = TypeCame::Cylindrique;
        MontreFenetreEtude(DoCyl::Instance());
    } else if (choix == QStringLiteral("Oscillation")) {
        Etat.Came->Type = TypeCame::Oscillation;
        MontreFenetreEtude(DoCylOsc::Instance());
    } else if (choix == QStringLiteral("ConjuguesOscillation")) {
        Etat.Came->Type = TypeCame::ConjuguesOscillation;
        AppelleService(Services.AfficheCamesConjuguees);
    } else if (choix == QStringLiteral("GlobiqueOscillateur")) {
        // These three choices leave Etat.Came->Type as it was and go straight to their service. An
        // unlisted choix clears the file name after the windows close and opens nothing.
        AppelleService(Services.AfficheGlobiqueOscillateur);
    } else if (choix == QStringLiteral("GlobiqueIndexeur")) {
        AppelleService(Services.AfficheGlobiqueIndexeur);
    } else if (choix == QStringLiteral("CylindriqueIndexeur")) {
        AppelleService(Services.AfficheCylindriqueIndexeur);
    }
}

void AfficheCameType()
{
    // Any chooser still registered is rejected first, so at most one exists at a time.
    CameType::Decharge();
    auto* f = new CameType(ParentDialogues());
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->exec();
    // Closed by its title bar: no type chosen, nothing else changes.
    if (Unique() == f)
        Unique() = nullptr;
}
