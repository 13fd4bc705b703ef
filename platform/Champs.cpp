#include "Champs.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>

namespace {
const QColor Cyan(0, 255, 255);
const QColor Blanc(255, 255, 255);

// A disabled field keeps the style's own look, so that it never passes for one that takes keys.
void Peins(QWidget* champ, const QColor& couleur)
{
    QPalette p = champ->palette();
    p.setColor(QPalette::Active, QPalette::Base, couleur);
    p.setColor(QPalette::Inactive, QPalette::Base, couleur);
    champ->setPalette(p);
}
} // namespace

namespace {
// The field has the focus, or will have it as soon as its window is active again.
bool FocusDeSaFenetre(const QWidget* champ) { return champ->hasFocus() || champ->window()->focusWidget() == champ; }
} // namespace

void ColoreSelonFocus(QWidget* champ)
{
    if (champ && champ->findChild<FiltreCouleurFocus*>(QString(), Qt::FindDirectChildrenOnly) && champ->isEnabled())
        Peins(champ, FocusDeSaFenetre(champ) ? Cyan : Blanc);
}

bool FocusHorsSaisie(const QEvent* evenement)
{
    if (evenement->type() != QEvent::FocusIn && evenement->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason r = static_cast<const QFocusEvent*>(evenement)->reason();
    // Opening a combo's list gives its view the focus with a plain reason: the open popup
    // tells it apart.
    return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason || QApplication::activePopupWidget();
}

bool FiltreCouleurFocus::eventFilter(QObject* objet, QEvent* evenement)
{
    if (auto* champ = qobject_cast<QWidget*>(objet)) {
        // Any focus coming in is shown, also the one a window gives its field as it
        // opens; the focus lent to a message box or a popup keeps the colour.
        if (evenement->type() == QEvent::FocusIn)
            Peins(champ, Cyan);
        // A field that took the focus back while it was leaving (a refusal of its value)
        // has it again: it stays cyan.
        else if (evenement->type() == QEvent::FocusOut && !FocusHorsSaisie(evenement) && !FocusDeSaFenetre(champ))
            Peins(champ, Blanc);
        // Disabled while a message box held the focus: no focus-out will come to clear it.
        else if (evenement->type() == QEvent::EnabledChange && !champ->isEnabled())
            Peins(champ, Blanc);
    }
    return false;
}

FiltreEntree::FiltreEntree(QObject* parent, std::function<void()> a) : QObject(parent), action(std::move(a)) {}

bool FiltreEntree::eventFilter(QObject*, QEvent* evenement)
{
    if (evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            if (action)
                action();
            return true;
        }
    }
    return false;
}

void ColoreAuFocus(QWidget* champ)
{
    if (!champ)
        return;
    champ->installEventFilter(new FiltreCouleurFocus(champ));
    Peins(champ, champ->hasFocus() ? Cyan : Blanc);
}

QColor CouleurChamp(const QWidget* champ) { return champ->palette().color(QPalette::Base); }

void EntreeLance(QWidget* champ, std::function<void()> action)
{
    if (champ)
        champ->installEventFilter(new FiltreEntree(champ, std::move(action)));
}

void EntreeClique(QAbstractButton* bouton)
{
    // Once per button, and never over an Enter of its own.
    if (!bouton || bouton->findChild<FiltreEntree*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    QPointer<QAbstractButton> b(bouton);
    EntreeLance(bouton, [b] {
        if (b && b->isEnabled())
            b->click();
    });
}

void EntreeVers(QWidget* champ, QWidget* suivant)
{
    QPointer<QWidget> cible(suivant);
    EntreeLance(champ, [cible] {
        if (cible && cible->isEnabled())
            cible->setFocus(Qt::TabFocusReason);
    });
    // A chain that ends on a button: the next Enter presses it.
    if (auto* bouton = qobject_cast<QAbstractButton*>(suivant))
        EntreeClique(bouton);
}

void ChaineEntree(const std::vector<QWidget*>& chaine, std::function<void()> fin)
{
    for (size_t i = 0; i < chaine.size(); ++i) {
        if (i + 1 < chaine.size())
            EntreeVers(chaine[i], chaine[i + 1]);
        else if (fin)
            EntreeLance(chaine[i], fin);
    }
}

FiltreEvenement::FiltreEvenement(QObject* parent, QEvent::Type t, std::function<void()> a)
    : QObject(parent), type(t), action(std::move(a))
{
}

bool FiltreEvenement::eventFilter(QObject*, QEvent* evenement)
{
    if (type == QEvent::KeyRelease) {
        // A key counts when it went down here too: the release of the Enter that closed a
        // message box, or that moved the focus in from the previous field, is not typing.
        switch (evenement->type()) {
        case QEvent::KeyPress:
            if (!static_cast<QKeyEvent*>(evenement)->isAutoRepeat())
                touchesEnfoncees.insert(static_cast<QKeyEvent*>(evenement)->key());
            return false;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            touchesEnfoncees.clear();
            return false;
        case QEvent::KeyRelease: {
            auto* touche = static_cast<QKeyEvent*>(evenement);
            if (touche->isAutoRepeat()) {
                if (!touchesEnfoncees.contains(touche->key()))
                    return false;
            } else if (!touchesEnfoncees.remove(touche->key())) {
                return false;
            }
            break;
        }
        default:
            return false;
        }
    }
    if (evenement->type() == type && !FocusHorsSaisie(evenement) && action)
        action();
    return false;
}

void SurEvenement(QWidget* controle, QEvent::Type type, std::function<void()> action)
{
    if (controle)
        controle->installEventFilter(new FiltreEvenement(controle, type, std::move(action)));
}

SuiviChoix::SuiviChoix(QComboBox* l, std::function<void()> a, bool clavierAussi)
    : QObject(l), popup(l->view()->parentWidget()), action(std::move(a)), clavier(clavierAussi)
{
    QComboBox* liste = l;
    if (clavier)
        liste->installEventFilter(this);
    if (popup)
        popup->installEventFilter(this);
    connect(liste, qOverload<int>(&QComboBox::activated), this, [this] {
        if (parLaListe) {
            parLaListe = false;
            Lance();
        } else {
            enAttente = clavier;
        }
    });
    if (QLineEdit* saisie = liste->lineEdit(); saisie && clavier)
        connect(saisie, &QLineEdit::textEdited, this, [this] { enAttente = true; });
}

void SuiviChoix::Lance()
{
    enAttente = false;
    if (action)
        action();
}

bool SuiviChoix::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == popup) {
        // The list's pick is signalled right after the list hides: remember until then.
        if (evenement->type() == QEvent::Show)
            parLaListe = true;
        else if (evenement->type() == QEvent::Hide)
            QMetaObject::invokeMethod(this, [this] { parLaListe = false; }, Qt::QueuedConnection);
        return false;
    }
    if (evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            Lance();
            return true;
        }
    } else if (evenement->type() == QEvent::FocusOut && enAttente && !FocusHorsSaisie(evenement)) {
        Lance();
    }
    return false;
}

void SurChangement(QLineEdit* champ, std::function<void()> action)
{
    if (!champ || !action)
        return;
    static bool enCours = false;
    QObject::connect(champ, &QLineEdit::textChanged, champ, [action = std::move(action)] {
        if (enCours)
            return;
        enCours = true;
        struct Fin {
            ~Fin() { enCours = false; }
        } fin;
        action();
    });
}

void SurEdition(QLineEdit* champ, std::function<void()> action)
{
    if (champ && action)
        QObject::connect(champ, &QLineEdit::textEdited, champ, [action = std::move(action)] { action(); });
}

void SurChoix(QComboBox* liste, std::function<void()> action)
{
    if (liste)
        new SuiviChoix(liste, std::move(action), true);
}

void SurChoixDansLaListe(QComboBox* liste, std::function<void()> action)
{
    if (liste)
        new SuiviChoix(liste, std::move(action), false);
}
