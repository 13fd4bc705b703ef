#include "ControlesChamps.h"

#include "platform/Champs.h"
#include "platform/Dialogues.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <limits>

namespace {

// A label that only gives a unit names no field.
bool Unite(const QString& t)
{
    static const QRegularExpression unite(QStringLiteral(
        R"(^\(?\s*(mm|m|kg|g|N|N\.?m|N·m|s|°|%|rpm|tr/mn|tr/min|kg\.?m²|kgm²|kg/m³|kg/dm³|deg|degr[ée]s)\s*\)?$)"));
    return unite.match(t).hasMatch();
}

QString Nettoie(QString t)
{
    t.remove(QLatin1Char('&'));
    t = t.simplified();
    while (t.endsWith(QLatin1Char(':')) || t.endsWith(QLatin1Char('=')))
        t = t.chopped(1).trimmed();
    return t;
}

} // namespace

QLabel* LieLegende(QLabel* legende, QWidget* champ)
{
    legende->setBuddy(champ);
    return legende;
}

QString LegendeChamp(const QWidget* champ)
{
    if (!champ)
        return {};
    const QVariant propre = champ->property("legende");
    if (propre.isValid())
        return Nettoie(propre.toString());
    const QWidget* fenetre = champ->window();
    const QList<QLabel*> labels = fenetre->findChildren<QLabel*>();
    for (const QLabel* l : labels)
        if (l->buddy() == champ && !l->text().trimmed().isEmpty())
            return Nettoie(l->text());
    // The layout's captions: on the left on the same line, the nearest; else just above.
    const QRect c(champ->mapTo(fenetre, QPoint(0, 0)), champ->size());
    const QLabel* gauche = nullptr;
    const QLabel* dessus = nullptr;
    int ecartGauche = std::numeric_limits<int>::max(), ecartDessus = std::numeric_limits<int>::max();
    for (const QLabel* l : labels) {
        const QString t = Nettoie(l->text());
        if (t.isEmpty() || Unite(t) || !l->isVisibleTo(fenetre) || l->textFormat() == Qt::RichText)
            continue;
        const QRect r(l->mapTo(fenetre, QPoint(0, 0)), l->size());
        const int milieu = r.center().y();
        if (milieu >= c.top() && milieu <= c.bottom() && r.right() <= c.left() + 2) {
            if (c.left() - r.right() < ecartGauche) {
                ecartGauche = c.left() - r.right();
                gauche = l;
            }
        } else if (r.bottom() <= c.top() + 2 && r.left() < c.right() && r.right() > c.left()
                   && c.top() - r.bottom() < 2 * c.height()) {
            if (c.top() - r.bottom() < ecartDessus) {
                ecartDessus = c.top() - r.bottom();
                dessus = l;
            }
        }
    }
    if (gauche)
        return Nettoie(gauche->text());
    return dessus ? Nettoie(dessus->text()) : QString();
}

QString MessageDuChamp(const QString& legende, const QString& message)
{
    // The caption, the working language's colon, then the message in its own words.
    return legende.isEmpty() ? message : legende + Texte(808) + QLatin1Char(' ') + message;
}

void RefuseChamp(QWidget* champ, const QString& message, Icone icone)
{
    // A field on a tab not shown: its tab comes to the front first, so that its caption is
    // the one beside it and the focus can go to it.
    for (QWidget* p = champ ? champ->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto* onglets = qobject_cast<QTabWidget*>(p))
            for (int i = 0; i < onglets->count(); ++i)
                if (onglets->widget(i)->isAncestorOf(champ))
                    onglets->setCurrentIndex(i);
    const QString legende = LegendeChamp(champ);
    MsgBox(MessageDuChamp(legende, message), icone);
    RendFocusAuChamp(champ);
}

void RendFocusAuChamp(QWidget* champ)
{
    if (!champ || !champ->isVisible() || !champ->isEnabled())
        return;
    champ->setFocus(Qt::OtherFocusReason);
    // Selected, the next keys retype the value rather than add to it ("7" after 15). Again
    // once the event that brought the refusal is over: a field refused as it is left loses
    // its selection as that focus-out ends.
    if (auto* ligne = qobject_cast<QLineEdit*>(champ)) {
        ligne->selectAll();
        QMetaObject::invokeMethod(
            ligne,
            [ligne] {
                if (ligne->window()->focusWidget() == ligne)
                    ligne->selectAll();
            },
            Qt::QueuedConnection);
    }
    // Only the refused field is marked: the one the user was going to, which took the
    // focus while the box was on its way, is not. Its window may not be active again yet:
    // the entry colours show all the same.
    for (QWidget* autre : champ->window()->findChildren<QWidget*>())
        ColoreSelonFocus(autre);
}

namespace {
// The text of the field last refused on leaving, on the field itself.
constexpr const char* TexteRefuse = "texteRefuseALaSortie";
} // namespace

bool RefusSortie(QLineEdit* champ, const QString& refus, Icone icone, bool legende)
{
    if (!champ)
        return true;
    // Accepted: a value refused before and typed again later is refused again.
    if (refus.isEmpty()) {
        champ->setProperty(TexteRefuse, QVariant());
        return true;
    }
    const QVariant deja = champ->property(TexteRefuse);
    if (deja.isValid() && deja.toString() == champ->text())
        return true;
    champ->setProperty(TexteRefuse, champ->text());
    // Any change of the text since, even back to the same value, is a new value to judge.
    QObject::connect(
        champ, &QLineEdit::textChanged, champ, [champ] { champ->setProperty(TexteRefuse, QVariant()); },
        Qt::SingleShotConnection);
    if (legende)
        RefuseChamp(champ, refus, icone);
    else {
        MsgBox(refus, icone);
        RendFocusAuChamp(champ);
    }
    return false;
}

bool ValeurDejaRefusee(const QLineEdit* champ)
{
    if (!champ)
        return false;
    const QVariant deja = champ->property(TexteRefuse);
    return deja.isValid() && deja.toString() == champ->text();
}

bool ControleChamp(QLineEdit* champ, GrandeurPhysique g)
{
    if (!champ || LitGrandeur(champ->text(), g))
        return true;
    RefuseChamp(champ, MessagePlage(champ->text(), g));
    return false;
}

bool ControleNombre(QLineEdit* champ, GrandeurPhysique g)
{
    if (!champ || champ->text().trimmed().isEmpty() || NombreStrict(champ->text()))
        return true;
    RefuseChamp(champ, MessagePlage(champ->text(), g));
    return false;
}

bool ControleChamps(std::initializer_list<std::pair<QLineEdit*, GrandeurPhysique>> champs)
{
    for (const auto& [champ, g] : champs)
        if (!ControleChamp(champ, g))
            return false;
    return true;
}
