/*
 * Gives wrapped captions the room that the accents of capitals need above their first line: the
 * rise is measured from the font, applied as the label's top margin, and applied again by an event
 * filter each time the label's font changes.
 */
#include "Etiquettes.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QObject>
#include <algorithm>

int DepassementAccents(const QFont& police)
{
    const QFontMetrics fm(police);
    int d = 0;
    for (const QChar c : QStringLiteral("ÁÉÍÓÚÀÈÌÒÙÂÊÎÔÛÄËÏÖÜÅÇÑ"))
        d = std::max(d, -fm.tightBoundingRect(QString(c)).top() - fm.ascent());
    return d;
}

namespace {

void PlaceLesAccents(QLabel* l)
{
    const QMargins m = l->contentsMargins();
    const int dessus = std::max(m.top(), DepassementAccents(l->font()));
    if (m.top() != dessus)
        l->setContentsMargins(m.left(), dessus, m.right(), m.bottom());
}

class FiltrePolice : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::FontChange)
            if (auto* l = qobject_cast<QLabel*>(objet))
                PlaceLesAccents(l);
        return false;
    }
};

} // namespace

void EtiquetteSurPlusieursLignes(QLabel* etiquette)
{
    etiquette->setWordWrap(true);
    PlaceLesAccents(etiquette);
    // Only one filter per label, however often this is called.
    if (!etiquette->findChild<FiltrePolice*>(QString(), Qt::FindDirectChildrenOnly))
        etiquette->installEventFilter(new FiltrePolice(etiquette));
}
