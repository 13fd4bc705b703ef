#include "ControlesChamps.h"

#include "platform/Champs.h"
#include "platform/Dialogues.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QTabWidget>

namespace {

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
    // Its own caption only: a label found by its place could be another field's (a long
    // caption pushed out of its cell leaves the one above as the nearest).
    for (const QLabel* l : champ->window()->findChildren<QLabel*>())
        if (l->buddy() == champ && !l->text().trimmed().isEmpty())
            return Nettoie(l->text());
    return {};
}

QString MessageDonneeNulle(const QWidget* champ)
{
    const auto* ligne = qobject_cast<const QLineEdit*>(champ);
    return Texte(ligne && ligne->text().trimmed().isEmpty() ? TexteDonneeVide : 69);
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
    // Selected, the next keys retype the value rather than add to it ("7" after 15, "MSC20"
    // after a refused "MSC2" in a list one types in). Again once the event that brought the
    // refusal is over: a field refused as it is left loses its selection as that focus-out
    // ends.
    QLineEdit* ligne = qobject_cast<QLineEdit*>(champ);
    if (auto* liste = qobject_cast<QComboBox*>(champ))
        ligne = liste->lineEdit();
    if (ligne) {
        ligne->selectAll();
        QPointer<QWidget> c(champ);
        QMetaObject::invokeMethod(
            ligne,
            [ligne, c] {
                const QWidget* f = c ? c->window()->focusWidget() : nullptr;
                if (f && (f == c || c->isAncestorOf(f)))
                    ligne->selectAll();
            },
            Qt::QueuedConnection);
    }
    // Only the refused field is marked: the one the user was going to, which took the
    // focus while the box was on its way, is not. Its window may not be active again yet:
    // the entry colours show all the same.
    ColoreSelonFocus(champ);
}

namespace {
// The text of the field last refused on leaving, on the field itself.
constexpr const char* TexteRefuse = "texteRefuseALaSortie";
int refusEnCours = 0;

// The text refused in the field, by a command or as it was left: leaving it unchanged
// after does not say it again.
void NoteRefus(QLineEdit* champ)
{
    champ->setProperty(TexteRefuse, champ->text());
    // Any change of the text since, even back to the same value, is a new value to judge.
    QObject::connect(
        champ, &QLineEdit::textChanged, champ, [champ] { champ->setProperty(TexteRefuse, QVariant()); },
        Qt::SingleShotConnection);
}

// A field left by a press of the mouse (on Calculate, "+", another field) and refused: that
// press is the one that moved the focus, and it goes no further. Else the button it fell on
// would run its command on the value just refused, and say it a second time.
class AvalePression : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* evenement) override
    {
        if (evenement->type() != QEvent::MouseButtonPress && evenement->type() != QEvent::MouseButtonDblClick)
            return false;
        deleteLater();
        qApp->removeEventFilter(this);
        return true;
    }
};

// `pression`: a button was down as the field was left, noted before any box: the box's own
// event loop takes the release, so the buttons read afterwards say nothing of it.
void AvaleLaPression(bool pression)
{
    if (!pression)
        return;
    auto* filtre = new AvalePression(qApp);
    qApp->installEventFilter(filtre);
    // The press is delivered as soon as the focus move ends; none came: nothing is kept.
    QMetaObject::invokeMethod(
        filtre,
        [filtre] {
            qApp->removeEventFilter(filtre);
            filtre->deleteLater();
        },
        Qt::QueuedConnection);
}
} // namespace

namespace {
// `champ` the field refused (its caption, its focus), `ligne` the text it holds.
bool RefusSortieDe(QWidget* champ, QLineEdit* ligne, const QString& refus, Icone icone, bool legende)
{
    if (!champ || !ligne)
        return true;
    // Accepted: a value refused before and typed again later is refused again.
    if (refus.isEmpty()) {
        ligne->setProperty(TexteRefuse, QVariant());
        return true;
    }
    const QVariant deja = ligne->property(TexteRefuse);
    if (deja.isValid() && deja.toString() == ligne->text())
        return true;
    NoteRefus(ligne);
    ++refusEnCours;
    struct Fin {
        ~Fin() { --refusEnCours; }
    } fin;
    const bool pression = QGuiApplication::mouseButtons() != Qt::NoButton;
    if (legende)
        RefuseChamp(champ, refus, icone);
    else {
        MsgBox(refus, icone);
        RendFocusAuChamp(champ);
    }
    AvaleLaPression(pression);
    return false;
}

// The check of a field as the focus leaves it, `lance` judging it.
void SurSortie(QWidget* champ, std::function<void()> lance)
{
    SurEvenement(champ, QEvent::FocusOut, [champ, lance = std::move(lance)] {
        // Not while a refusal is on its way (its box takes the focus), nor as the window closes.
        static bool enCours = false;
        if (enCours || !champ->isVisible() || !champ->isEnabled())
            return;
        enCours = true;
        struct Fin {
            ~Fin() { enCours = false; }
        } fin;
        lance();
    });
}
} // namespace

bool RefusEnCours() { return refusEnCours > 0; }

bool RefusSortie(QLineEdit* champ, const QString& refus, Icone icone, bool legende)
{
    return RefusSortieDe(champ, champ, refus, icone, legende);
}

bool RefusSortie(QComboBox* liste, const QString& refus, Icone icone)
{
    return RefusSortieDe(liste, liste ? liste->lineEdit() : nullptr, refus, icone, true);
}

void ControleALaSortie(QLineEdit* champ, std::function<QString(const QString&)> refus)
{
    if (!champ || !refus)
        return;
    SurSortie(champ, [champ, refus = std::move(refus)] { RefusSortie(champ, refus(champ->text())); });
}

void ControleALaSortie(QComboBox* liste, std::function<QString(const QString&)> refus)
{
    if (!liste || !liste->lineEdit() || !refus)
        return;
    SurSortie(liste, [liste, refus = std::move(refus)] { RefusSortie(liste, refus(liste->currentText())); });
}

void ControleALaSortie(const ChampsGrandeurs& champs)
{
    for (const auto& [champ, g] : champs)
        ControleALaSortie(champ, [g](const QString& texte) {
            return texte.trimmed().isEmpty() || LitGrandeur(texte, g) ? QString() : MessagePlage(texte, g);
        });
}

void ControleNombresALaSortie(const ChampsGrandeurs& champs)
{
    for (const auto& [champ, g] : champs)
        ControleALaSortie(champ, [g](const QString& texte) {
            return texte.trimmed().isEmpty() || NombreStrict(texte) ? QString() : MessagePlage(texte, g);
        });
}

bool ControleNombres(const ChampsGrandeurs& champs)
{
    for (const auto& [champ, g] : champs)
        if (!ControleNombre(champ, g))
            return false;
    return true;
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
    // Said once: left after, unchanged, the field is not refused again.
    NoteRefus(champ);
    RefuseChamp(champ, MessagePlage(champ->text(), g));
    return false;
}

bool ControleNombre(QLineEdit* champ, GrandeurPhysique g)
{
    if (!champ || champ->text().trimmed().isEmpty() || NombreStrict(champ->text()))
        return true;
    NoteRefus(champ);
    RefuseChamp(champ, MessagePlage(champ->text(), g));
    return false;
}

bool ControleChamps(const ChampsGrandeurs& champs)
{
    for (const auto& [champ, g] : champs)
        if (!ControleChamp(champ, g))
            return false;
    return true;
}

ClicRetenu::ClicRetenu()
{
    if (QGuiApplication::mouseButtons() == Qt::NoButton)
        return;
    // The press has already given the focus to what it fell on, and is not delivered yet.
    pression = true;
    cible = QApplication::focusWidget();
}

void ClicRetenu::Rend()
{
    if (!pression)
        return;
    pression = false;
    AvaleLaPression(true);
    QPointer<QWidget> w = cible;
    QMetaObject::invokeMethod(
        qApp,
        [w] {
            if (!w || !w->isVisible() || !w->isEnabled())
                return;
            if (auto* bouton = qobject_cast<QAbstractButton*>(w.data()))
                bouton->click();
            else
                w->setFocus(Qt::MouseFocusReason);
        },
        Qt::QueuedConnection);
}

ClicRetenu::~ClicRetenu()
{
    // Not given back: the press goes nowhere (the user stays where the question left them).
    if (pression)
        AvaleLaPression(true);
}
