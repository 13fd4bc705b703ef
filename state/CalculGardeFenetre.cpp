#include "CalculGardeFenetre.h"

#include "state/Etat.h"
#include "platform/Dialogues.h"
#include "platform/Etiquettes.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QLineEdit>

#include <algorithm>

SuiviCalcul::SuiviCalcul() : contexte(std::make_unique<QObject>()) {}

SuiviCalcul::~SuiviCalcul() = default;

void SuiviCalcul::Suit(const std::vector<QWidget*>& nouveaux)
{
    for (QWidget* w : nouveaux) {
        if (!w || std::find(champs.begin(), champs.end(), w) != champs.end())
            continue;
        champs.emplace_back(w);
        const auto marque = [this] { Marque(); };
        if (auto* c = qobject_cast<QLineEdit*>(w))
            QObject::connect(c, &QLineEdit::textChanged, contexte.get(), marque);
        else if (auto* l = qobject_cast<QComboBox*>(w))
            QObject::connect(l, &QComboBox::currentTextChanged, contexte.get(), marque);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            QObject::connect(b, &QAbstractButton::toggled, contexte.get(), marque);
    }
}

void SuiviCalcul::SuitValeur(std::function<QString()> valeur) { valeurs.push_back(std::move(valeur)); }

void SuiviCalcul::Montre(const std::vector<QWidget*>& widgets, QLabel* n)
{
    for (QWidget* w : widgets)
        if (w && std::find(resultats.begin(), resultats.end(), w) == resultats.end())
            resultats.emplace_back(w);
    if (n) {
        note = n;
        note->setText(Texte(TexteResultatsPerimes));
        // Its place is kept while hidden: nothing moves under the pointer as it comes and goes.
        QSizePolicy politique = note->sizePolicy();
        politique.setRetainSizeWhenHidden(true);
        note->setSizePolicy(politique);
        note->setVisible(Perimes());
    }
}

void SuiviCalcul::ApresMarque(std::function<void(bool)> s) { suite = std::move(s); }

EntreesChamps SuiviCalcul::Lit() const
{
    EntreesChamps e;
    e.reserve(champs.size() + valeurs.size());
    for (const QPointer<QWidget>& w : champs) {
        if (!w)
            e.push_back({});
        else if (auto* c = qobject_cast<QLineEdit*>(w))
            e.push_back({c->text()});
        else if (auto* l = qobject_cast<QComboBox*>(w))
            e.push_back({l->currentText()});
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            e.push_back({b->isChecked() ? QStringLiteral("\x01") : QString()});
    }
    for (const auto& v : valeurs)
        e.push_back({v()});
    return e;
}

bool SuiviCalcul::VerifieCourant() const
{
    if (Courant())
        return true;
    MsgBox(Texte(TexteCalculerDAbord), Icone::Exclamation);
    return false;
}

void SuiviCalcul::Efface()
{
    // Emptied: nothing greyed stays, and no note.
    affiches = false;
    for (const QPointer<QWidget>& w : resultats)
        if (w)
            w->setEnabled(true);
    if (note)
        note->hide();
}

void SuiviCalcul::Marque()
{
    // The fields a calculation writes as it runs are its own: judged once it is over.
    if (calculsEnCours > 0 || !affiches)
        return;
    const bool perimes = Perimes();
    for (const QPointer<QWidget>& w : resultats)
        if (w)
            w->setEnabled(!perimes);
    if (note) {
        note->setText(Texte(TexteResultatsPerimes));
        note->setVisible(perimes);
    }
    if (suite)
        suite(perimes);
}

QLabel* NoteResultatsPerimes(QWidget* parent)
{
    auto* note = new QLabel(parent);
    note->setObjectName(QStringLiteral("NotePerimes"));
    EtiquetteSurPlusieursLignes(note);
    note->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    note->setText(Texte(TexteResultatsPerimes));
    QSizePolicy politique = note->sizePolicy();
    politique.setRetainSizeWhenHidden(true);
    note->setSizePolicy(politique);
    note->hide();
    return note;
}

namespace {

// What a stale picture drew in its colours, and its grey look: made once while the picture
// stays stale and draws the same, then copied on every repaint (an expose, a tab shown).
class ImageGrisee : public QObject {
public:
    explicit ImageGrisee(QObject* image) : QObject(image) {}
    QImage couleurs;
    QImage grise;
};

// Looked for by its own type: without a meta-object of its own, findChild would take any child
// (a grid drawn inside the picture) for it.
ImageGrisee* CacheDe(const QWidget& image)
{
    for (QObject* enfant : image.children())
        if (auto* cache = dynamic_cast<ImageGrisee*>(enfant))
            return cache;
    return nullptr;
}

QImage Grise(const QImage& couleurs, const QSizeF& taille)
{
    // Greys where the picture drew, lightened; what it left bare stays the window's.
    QImage grise = couleurs.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    grise.setAlphaChannel(couleurs.convertToFormat(QImage::Format_Alpha8));
    grise.setDevicePixelRatio(couleurs.devicePixelRatio());
    QPainter voile(&grise);
    voile.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    voile.fillRect(QRectF(QPointF(0, 0), taille), QColor(255, 255, 255, 110));
    return grise;
}

} // namespace

void PeintResultats(QWidget& image, const std::function<void(QPainter&)>& peint)
{
    if (image.isEnabled()) {
        // Current again: the grey look of the last staleness is of no more use.
        delete CacheDe(image);
        QPainter peintre(&image);
        peint(peintre);
        return;
    }
    const qreal ratio = image.devicePixelRatioF();
    QImage couleurs((QSizeF(image.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    couleurs.setDevicePixelRatio(ratio);
    couleurs.fill(Qt::transparent);
    {
        QPainter hors(&couleurs);
        peint(hors);
    }
    ImageGrisee* cache = CacheDe(image);
    if (!cache)
        cache = new ImageGrisee(&image);
    // Drawn as before (size and colours alike): the grey made then serves again.
    if (cache->grise.isNull() || cache->couleurs != couleurs) {
        cache->grise = Grise(couleurs, QSizeF(image.size()));
        cache->couleurs = std::move(couleurs);
    }
    QPainter peintre(&image);
    peintre.drawImage(QPointF(0, 0), cache->grise);
}

QImage ImageGriseeDe(const QWidget& image)
{
    const ImageGrisee* cache = CacheDe(image);
    return cache ? cache->grise : QImage();
}
