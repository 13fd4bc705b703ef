/*
 * Builds the mechanism chooser: eight ImageDessin sketches placed from the Places table on a
 * coloured frame, each with a wrapped name above it, plus the emblem label and the
 * Bouge/Arret/Quitter buttons. A 50 ms Minuterie tick always advances the emblem cell, and while
 * enMouvement is set it also clears and redraws every sketch at the shared static AngleGlobal,
 * which steps 12 degrees a tick. The event filter on each picture swaps the hand cursor and, on a
 * left release inside it, queues Picture_Click, which either calls the main window's
 * FichierPropos_Click (Picture8) or opens the mechanism whose key FenetreDeLImage gives. A
 * file-static QPointer records the open chooser so that the registered closer can shut it.
 */
#include "QuelGene.h"

#include "DemarrageGene.h"
#include "ImageDessin.h"
#include "MdiGene.h"
#include "Miniatures.h"
#include "ServicesGene.h"
#include "localisation/Traducteur.h"
#include "platform/Dialogues.h"
#include "platform/Minuterie.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "platform/Etiquettes.h"

#include <QBitmap>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <numbers>

// Static, so the next opening of the chooser starts from the angle the last one reached.
int QuelGene::AngleGlobal = 0;

namespace {
// Layout sizes are given in fifteenths of a pixel at 96 dpi; the chooser is drawn half as
// large again so that the sketches stay legible.
int Px(int taille) { return taille / 10; }

// A QPointer becomes null once the dialog is deleted, so a closed chooser is never returned.
QPointer<QuelGene>& Instance()
{
    static QPointer<QuelGene> instance;
    return instance;
}

// A sketch's object name, its position in layout units, and its name label with that label's text
// number.
struct PlaceImage {
    const char* image;
    int x, y;
    const char* label;
    int texte;
};
// Two rows of four (y 480 and 2160); Picture8 is not here because it is the emblem QLabel, and
// Picture9 pairs with Label8.
constexpr PlaceImage Places[] = {
    {"Picture1", 240, 480, "Label1", 144},  {"Picture3", 1680, 480, "Label3", 58},
    {"Picture5", 3240, 480, "Label5", 59},  {"Picture6", 4920, 480, "Label6", 56},
    {"Picture4", 240, 2160, "Label4", 57},  {"Picture7", 1680, 2160, "Label7", 60},
    {"Picture2", 3240, 2160, "Label2", 55}, {"Picture9", 4920, 2160, "Label8", 501},
};
// The order in which a tick redraws the pictures.
constexpr const char* OrdreDessin[] = {"Picture3", "Picture1", "Picture2", "Picture4",
                                       "Picture6", "Picture5", "Picture7", "Picture9"};

// The digits after "Picture": "Picture3" gives 3; a name with no number there gives 0.
int Numero(const QString& image) { return image.mid(7).toInt(); }
} // namespace

// The key under which ServicesGene.Ouvertures holds each mechanism; 8 and any unknown number give
// an empty name.
QString FenetreDeLImage(const QString& image)
{
    switch (Numero(image)) {
    case 1: return QStringLiteral("Indexeur");
    case 2: return QStringLiteral("BielPist");
    case 3: return QStringLiteral("Croixmal");
    case 4: return QStringLiteral("Bielcre");
    case 5: return QStringLiteral("Etaulim");
    case 6: return QStringLiteral("ManBiMan");
    case 7: return QStringLiteral("Excentr");
    case 9: return QStringLiteral("Glissiere");
    default: return QString();
    }
}

QPixmap BandeEmbleme(int facteur)
{
    // For example, facteur 2 gives 464 x 70 pixels, so each of the 7 cells is about 66.3 pixels
    // wide.
    QPixmap bande(232 * facteur, 35 * facteur);
    bande.fill(Qt::transparent);
    QPainter p(&bande);
    p.setRenderHint(QPainter::Antialiasing);
    const double cellule = 232.0 / 7 * facteur;
    for (int k = 0; k < 7; ++k) {
        const QPointF centre(cellule * (k + 0.5), 17.5 * facteur);
        const double rExt = 15.5 * facteur, rInt = 6.5 * facteur;
        QPainterPath etoile;
        // A six-pointed star a tenth of a turn further at each cell.
        for (int i = 0; i < 12; ++i) {
            // Points alternate outer and inner radius every 30 degrees, giving six tips. Cell k is
            // turned k*10 degrees, so cell 6 (60 degrees) matches cell 0 by the star's sixfold
            // symmetry.
            const double a = (i * 30 + k * 10) * std::numbers::pi / 180;
            const double r = i % 2 == 0 ? rExt : rInt;
            // The y term is negated because Qt's y axis points down, so the star turns
            // counter-clockwise.
            const QPointF q = centre + QPointF(r * std::cos(a), -r * std::sin(a));
            i == 0 ? etoile.moveTo(q) : etoile.lineTo(q);
        }
        etoile.closeSubpath();
        p.setPen(QPen(QColor(128, 0, 0), facteur));
        p.setBrush(QColor(255, 192, 0));
        p.drawPath(etoile);
        p.setBrush(QColor(0, 128, 128));
        p.drawEllipse(centre, 3.0 * facteur, 3.0 * facteur);
    }
    return bande;
}

QCursor CurseurMain(bool plie)
{
    QPixmap image(32, 32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    QPainterPath main;
    main.addRoundedRect(QRectF(3, 13, 16, 14), 4, 4); // palm and curled fingers
    if (!plie)
        main.addRoundedRect(QRectF(4, 0.5, 5, 16), 2.5, 2.5); // index finger up
    else
        main.addRoundedRect(QRectF(4, 9, 5, 8), 2.5, 2.5);    // index finger folded down
    main.addRoundedRect(QRectF(16, 16, 8, 5), 2.5, 2.5);     // thumb
    // simplified() merges the overlapping rounded rectangles into one outline, so their inner
    // edges are not stroked.
    p.drawPath(main.simplified());
    for (int x : {9, 13})
        p.drawLine(QPointF(x, 15), QPointF(x, 20));
    // Painting must end before the pixmap becomes a cursor.
    p.end();
    // The hot spot at (6, 0) is the tip of the raised index finger (x 4 to 9, top 0.5).
    return QCursor(image, 6, 0);
}

QuelGene::QuelGene(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("QuelGene"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* soporte = new QFrame(this);
    soporte->setObjectName(QStringLiteral("Soporte"));
    soporte->setAutoFillBackground(true);
    QPalette pal = soporte->palette();
    pal.setColor(QPalette::Window, QColor(0, 192, 192));
    soporte->setPalette(pal);
    soporte->setGeometry(Px(240), Px(240), Px(7335), Px(3375));

    // Makes each sketch exactly 85 pixels square: 85 / 15.03 mm, which is about 5.66 pixels per
    // millimetre.
    const double pixelsParMm = Px(852) / CoteMiniature;
    const QCursor main = CurseurMain(false);
    for (const PlaceImage& place : Places) {
        auto* image = new ImageDessin(CoteMiniature, CoteMiniature, pixelsParMm, QColor(64, 64, 64), soporte);
        image->setObjectName(QString::fromLatin1(place.image));
        image->move(Px(place.x), Px(place.y));
        image->setMouseTracking(true);
        image->setCursor(main);
        image->installEventFilter(this);
        // Stored by the number in its name, so slots 0 and 8 stay null.
        images[Numero(image->objectName())] = image;
        auto* label = new QLabel(soporte);
        label->setObjectName(QString::fromLatin1(place.label));
        // Names longer than a picture is wide wrap onto a second line above it, centred
        // on the picture and kept off the neighbouring names.
        const int centre = Px(place.x) + Px(852) / 2;
        // The smaller of 70 pixels and the distance from the left edge. Picture1's centre is 24 +
        // 42 = 66, giving 64, so its label starts at x 2.
        const int demiLargeur = std::min(Px(1440) / 2 - 2, centre - 2);
        label->setGeometry(centre - demiLargeur, Px(place.y) - 40, 2 * demiLargeur, 38);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        EtiquetteSurPlusieursLignes(label);
        Noms.emplace_back(label, place.texte);
    }

    Picture8 = new QLabel(this);
    Picture8->setObjectName(QStringLiteral("Picture8"));
    // The emblem lies inside the frame's area (x 648 of 24 to 757), so raise() keeps it above the
    // frame.
    Picture8->setGeometry(Px(6480), Px(1560), Px(615), Px(615));
    Picture8->setAlignment(Qt::AlignCenter);
    Picture8->setMouseTracking(true);
    Picture8->setCursor(main);
    Picture8->installEventFilter(this);
    Picture8->raise();

    Bouge = new QPushButton(this);
    Bouge->setObjectName(QStringLiteral("Bouge"));
    Bouge->setGeometry(Px(3840), Px(3840), Px(1575), Px(375));
    Arret = new QPushButton(this);
    Arret->setObjectName(QStringLiteral("Arret"));
    // Same place as Bouge: Arret is hidden below and the clicks show only one of the two at a
    // time.
    Arret->setGeometry(Px(3840), Px(3840), Px(1575), Px(375));
    Quitter = new QPushButton(this);
    Quitter->setObjectName(QStringLiteral("Quitter"));
    Quitter->setGeometry(Px(5760), Px(3840), Px(1575), Px(375));
    connect(Bouge, &QPushButton::clicked, this, &QuelGene::Bouge_Click);
    connect(Arret, &QPushButton::clicked, this, &QuelGene::Arret_Click);
    connect(Quitter, &QPushButton::clicked, this, &QuelGene::Quitter_Click);
    // 733 + 48 by 384 + 37 + 24, giving 781 x 445 pixels.
    setFixedSize(Px(7335) + 2 * Px(240), Px(3840) + Px(375) + Px(240));

    Timer1 = new Minuterie(this, 50);
    Timer1->Tick = [this] { Timer1_Timer(); };

    // Load: the strip, the emblem at cell 0, the sketches at rest, the texts.
    PicClip1.DefinitImage(BandeEmbleme(2));
    // Seven cells, matching the seven stars BandeEmbleme draws.
    PicClip1.Decoupe(7);
    Picture8->setPixmap(PicClip1.Cellule(0).scaled(Picture8->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    imageCourante = 1;
    enMouvement = false;
    Arret->hide();
    for (const char* nom : OrdreDessin) {
        const QString image = QString::fromLatin1(nom);
        // Picture3 rests at 30 degrees; the others rest at 0.
        DessineMiniature(*Miniature(image), image, image == QLatin1String("Picture3") ? 30 : 0);
    }
    TraduitQuelGene(*this);
    // Started last, so the first tick finds every widget and the emblem cells ready.
    Timer1->Active(true);
}

ImageDessin* QuelGene::Miniature(const QString& image) const
{
    const int n = Numero(image);
    // Slot 8 is null, as is any name outside 1 to 9.
    return n >= 1 && n <= 9 ? images[n] : nullptr;
}

void QuelGene::AnimeImage()
{
    imageCourante += 1;
    // Cycles through cells 0 to 5 only, since cell 6 would look like cell 0.
    if (imageCourante == 6)
        imageCourante = 0;
    Picture8->setPixmap(
        PicClip1.Cellule(imageCourante).scaled(Picture8->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void QuelGene::MouvementGlobal(int angle)
{
    for (const char* nom : OrdreDessin) {
        const QString image = QString::fromLatin1(nom);
        ImageDessin* p = Miniature(image);
        // The drawing routines only add to the picture, so it is cleared first or earlier frames
        // would stay.
        p->Cls();
        DessineMiniature(*p, image, angle);
        p->Refresh();
    }
}

void QuelGene::Timer1_Timer()
{
    AnimeImage();
    if (enMouvement)
        MouvementGlobal(AngleGlobal);
    // The angle advances even while stopped. 348 becomes 360, which is drawn, and the next step
    // (372) wraps to 0.
    AngleGlobal += 12;
    if (AngleGlobal > 360)
        AngleGlobal = 0;
}

void QuelGene::Bouge_Click()
{
    Arret->show();
    Bouge->hide();
    enMouvement = true;
}

void QuelGene::Arret_Click()
{
    enMouvement = false;
    Arret->hide();
    Bouge->show();
}

void QuelGene::Quitter_Click()
{
    // The timer is stopped before the dialog goes, so no tick redraws it.
    Timer1->Active(false);
    close();
    // Deleting the dialog also clears the QPointer that Instance() holds.
    deleteLater();
}

void QuelGene::Picture_Click(const QString& image)
{
    if (image == QLatin1String("Picture8")) {
        if (MdiGene* principale = Zezarododod::FenetrePrincipale())
            principale->FichierPropos_Click();
        return;
    }
    const QString fenetre = FenetreDeLImage(image);
    // OuvreMecanisme runs the registered closers, including this chooser's, so the dialog may be
    // closed during the call. The lambda therefore captures only the name.
    ExecuteCommande([fenetre] { OuvreMecanisme(fenetre); });
}

// The event is never consumed: every case falls through to QDialog::eventFilter. A press released
// outside the picture opens nothing, and the folded cursor stays until the next move.
bool QuelGene::eventFilter(QObject* objet, QEvent* evenement)
{
    auto* w = qobject_cast<QWidget*>(objet);
    if (!w)
        return QDialog::eventFilter(objet, evenement);
    switch (evenement->type()) {
    case QEvent::MouseMove:
        w->setCursor(CurseurMain(false));
        break;
    case QEvent::MouseButtonPress:
        w->setCursor(CurseurMain(true));
        break;
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(evenement);
        if (m->button() == Qt::LeftButton && w->rect().contains(m->position().toPoint())) {
            const QString nom = w->objectName();
            // The click may close this window: run it once the event is done with.
            QMetaObject::invokeMethod(this, [this, nom] { Picture_Click(nom); }, Qt::QueuedConnection);
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(objet, evenement);
}

void TraduitQuelGene(QuelGene& f)
{
    Traducteur t(&f);
    t.Titre(Texte(425));
    for (const auto& [label, texte] : f.Noms)
        t.Legende(label, Texte(texte));
    t.Legendes({{f.Arret, 410}, {f.Bouge, 411}, {f.Quitter, 14}});
}

void AfficheQuelGene()
{
    auto* fenetre = new QuelGene(Zezarododod::FenetrePrincipale());
    // Recorded so that FenetreQuelGene and the closer can reach it. show() with application
    // modality returns at once.
    Instance() = fenetre;
    fenetre->setWindowModality(Qt::ApplicationModal);
    fenetre->show();
}

QuelGene* FenetreQuelGene() { return Instance(); }

void EnregistreQuelGene()
{
    Services.FermeturesFenetres.push_back([] {
        if (QuelGene* f = Instance()) {
            // Cleared before closing, so a second run of the closers finds no chooser.
            Instance() = nullptr;
            f->Quitter_Click();
        }
    });
}
