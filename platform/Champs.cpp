#include "Champs.h"

#include "Activation.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPointer>
#include <QWindow>
#include <QHash>
#include <algorithm>

namespace {
const QColor Cyan(0, 255, 255);
const QColor Blanc(255, 255, 255);

// A disabled field keeps the style's own look, so that it never passes for one that takes keys.
void Peins(QWidget* champ, const QColor& couleur)
{
    QPalette p = champ->palette();
    if (p.color(QPalette::Active, QPalette::Base) == couleur && p.color(QPalette::Inactive, QPalette::Base) == couleur
        && p.isBrushSet(QPalette::Active, QPalette::Base))
        return;
    p.setColor(QPalette::Active, QPalette::Base, couleur);
    p.setColor(QPalette::Inactive, QPalette::Base, couleur);
    // A list one only picks in is painted as a button: its mark is that colour too.
    if (auto* liste = qobject_cast<QComboBox*>(champ); liste && !liste->isEditable()) {
        p.setColor(QPalette::Active, QPalette::Button, couleur);
        p.setColor(QPalette::Inactive, QPalette::Button, couleur);
    }
    champ->setPalette(p);
    // A list's mark is its box, as any field's: its opened list keeps the ground of a list.
    if (auto* liste = qobject_cast<QComboBox*>(champ); liste && liste->view()) {
        QPalette v = liste->view()->palette();
        v.setColor(QPalette::Active, QPalette::Base, Blanc);
        v.setColor(QPalette::Inactive, QPalette::Base, Blanc);
        liste->view()->setPalette(v);
    }
}
} // namespace

namespace {
// The window whose focus a field follows: its frame in a workspace (each frame keeps its own
// focus field), else its top-level window.
QWidget* CadreDuChamp(QWidget* champ)
{
    if (champ->isWindow())
        return champ;
    for (QWidget* p = champ->parentWidget(); p; p = p->parentWidget())
        if (p->isWindow() || qobject_cast<QMdiSubWindow*>(p))
            return p;
    return champ->window();
}

// The field is its window's focus field: the one that has the focus, or that will have it
// as soon as its window is active again (an inner widget of it, a combo's line, counts).
bool FocusDeSaFenetre(QWidget* champ)
{
    QWidget* f = CadreDuChamp(champ)->focusWidget();
    return f && (f == champ || champ->isAncestorOf(f));
}

// Every marked field, and the windows whose focus they follow. The mark is computed from
// the focus each time it may have moved, never kept: a focus given while a dialog held the
// activation, a popup, a window closing or an event that never came leave no second mark.
class Marques : public QObject {
public:
    static Marques& Instance()
    {
        static QPointer<Marques> m;
        if (!m) {
            m = new Marques(qApp);
            SuitActivation();
            connect(qApp, &QApplication::focusChanged, m, [](QWidget*, QWidget* maintenant) {
                Instance().NoteChamp(maintenant);
                Instance().Remarque();
            });
            qApp->installEventFilter(m);
        }
        return *m;
    }

    void Ajoute(QWidget* champ)
    {
        champs.push_back(champ);
        Suit(champ);
        Remarque();
    }

    // A window that marks one field marks every field one types in: its lines and its lists
    // one types in (not a read-only line, nor the line inside a list, a spin box or a grid).
    void Balaye(QWidget* champ)
    {
        QWidget* cadre = CadreDuChamp(champ);
        if (cadre == champ)
            return;
        for (QLineEdit* ligne : cadre->findChildren<QLineEdit*>()) {
            bool interne = ligne->isReadOnly();
            for (QWidget* p = ligne->parentWidget(); p && p != cadre && !interne; p = p->parentWidget())
                interne = qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p)
                          || qobject_cast<QAbstractItemView*>(p);
            if (!interne && CadreDuChamp(ligne) == cadre)
                ColoreAuFocus(ligne);
        }
        for (QComboBox* liste : cadre->findChildren<QComboBox*>())
            if (liste->isEditable() && CadreDuChamp(liste) == cadre)
                ColoreAuFocus(liste);
    }

    // The window of `champ` tells every move of its focus, also while it is not active.
    void Suit(QWidget* champ)
    {
        QWindow* w = champ->window()->windowHandle();
        if (!w || fenetres.contains(w))
            return;
        fenetres.insert(w);
        connect(w, &QWindow::focusObjectChanged, this, [this] { Remarque(); });
        connect(w, &QObject::destroyed, this, [this, w] { fenetres.remove(w); });
    }

    // A window shown with no field to take its keys gives them to its first field in the
    // order Tab follows, its text selected.
    void PremierChamp(QWidget* fenetre)
    {
        const auto marque = [this](const QWidget* w) {
            return std::any_of(champs.begin(), champs.end(), [w](const QPointer<QWidget>& c) {
                return c == w || (c && c->isAncestorOf(w));
            });
        };
        // A field of its own has the keys already: its text selected all the same, so that
        // what is typed at once replaces it.
        if (QWidget* f = fenetre->focusWidget(); f && fenetre->isAncestorOf(f) && marque(f)) {
            if (auto* ligne = qobject_cast<QLineEdit*>(f); ligne && !ligne->isReadOnly())
                ligne->selectAll();
            return;
        }
        for (QWidget* w = fenetre->nextInFocusChain(); w && w != fenetre; w = w->nextInFocusChain()) {
            if (!fenetre->isAncestorOf(w) || !marque(w) || !w->isEnabled() || !w->isVisibleTo(fenetre)
                || !(w->focusPolicy() & Qt::TabFocus))
                continue;
            w->setFocus(Qt::TabFocusReason);
            if (auto* ligne = qobject_cast<QLineEdit*>(w))
                ligne->selectAll();
            return;
        }
    }

    // The marked field that `w` is (or is inside of), else none.
    QWidget* ChampDe(QWidget* w) const
    {
        for (const QPointer<QWidget>& c : champs)
            if (c && (c == w || c->isAncestorOf(w)))
                return c;
        return nullptr;
    }

    // The field that had the keys last in its frame: the one a button's question gives them
    // back to.
    void NoteChamp(QWidget* maintenant)
    {
        if (!maintenant)
            return;
        if (QWidget* champ = ChampDe(maintenant))
            derniers[CadreDuChamp(champ)] = champ;
    }

    // A button of the window holds the keys (it was clicked, and its command asked a
    // question or opened a window): they go back to the field marked last in its frame.
    QWidget* RendAuChamp(QWidget* fenetre)
    {
        QWidget* focus = fenetre->focusWidget();
        if (!focus || !qobject_cast<QAbstractButton*>(focus))
            return nullptr;
        QWidget* cadre = CadreDuChamp(focus);
        QWidget* champ = derniers.value(cadre);
        if (!champ || !champ->isEnabled() || !champ->isVisibleTo(cadre) || !(champ->focusPolicy() & Qt::TabFocus))
            return nullptr;
        // As the window's own activation gives it: no "got focus" of the field runs.
        champ->setFocus(Qt::ActiveWindowFocusReason);
        Remarque();
        return champ;
    }

    void Remarque()
    {
        if (enCours)
            return;
        enCours = true;
        std::erase_if(champs, [](const QPointer<QWidget>& c) { return c.isNull(); });
        const QWidget* devant = ModaleMarquee();
        for (const QPointer<QWidget>& c : champs)
            Peins(c, c->isEnabled() && FocusDeSaFenetre(c) && (!devant || devant->isAncestorOf(c)) ? Cyan : Blanc);
        enCours = false;
    }

    // A modal window that shows or goes changes which window's marks show.
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        const QEvent::Type t = evenement->type();
        if ((t == QEvent::Show || t == QEvent::Hide) && objet->isWidgetType()
            && static_cast<QWidget*>(objet)->isWindow() && static_cast<QWidget*>(objet)->isModal())
            QMetaObject::invokeMethod(this, [this] { Remarque(); }, Qt::QueuedConnection);
        return false;
    }

private:
    using QObject::QObject;

    // The modal window in front that has fields of its own (the save panel, under a question
    // it asked too): while it is open, its field is the one mark on the screen.
    const QWidget* ModaleMarquee() const
    {
        for (const QWidget* m = QApplication::activeModalWidget(); m;
             m = m->parentWidget() ? m->parentWidget()->window() : nullptr) {
            if (!m->isModal() || !m->isVisible())
                continue;
            for (const QPointer<QWidget>& c : champs)
                if (m->isAncestorOf(c))
                    return m;
        }
        return nullptr;
    }

    std::vector<QPointer<QWidget>> champs;
    QHash<QWidget*, QPointer<QWidget>> derniers; // each frame and its field that had the keys last
    QSet<QWindow*> fenetres;
    bool enCours = false;
};
} // namespace

void ColoreSelonFocus(QWidget*) { Marques::Instance().Remarque(); }

void SuitLeFocus() { Marques::Instance(); }

void RendLesTouchesAuChamp(QWidget* fenetre)
{
    if (fenetre)
        Marques::Instance().RendAuChamp(fenetre);
}

void DonneFocusAuPremierChamp(QWidget* fenetre)
{
    if (fenetre)
        Marques::Instance().PremierChamp(fenetre);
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
        switch (evenement->type()) {
        case QEvent::Show:
            Marques::Instance().Balaye(champ);
            [[fallthrough]];
        case QEvent::ParentChange:
            Marques::Instance().Suit(champ);
            [[fallthrough]];
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::EnabledChange:
        case QEvent::Hide:
            Marques::Instance().Remarque();
            break;
        default:
            break;
        }
    }
    return false;
}

bool TexteDitRefuse(const QWidget* champ)
{
    const QLineEdit* ligne = qobject_cast<const QLineEdit*>(champ);
    if (auto* liste = qobject_cast<const QComboBox*>(champ))
        ligne = liste->lineEdit();
    if (!ligne)
        return false;
    const QVariant dit = ligne->property(ProprieteTexteRefuse);
    return dit.isValid() && dit.toString() == ligne->text();
}

namespace {
bool EstEntree(const QEvent* evenement)
{
    if (evenement->type() != QEvent::KeyPress)
        return false;
    const int touche = static_cast<const QKeyEvent*>(evenement)->key();
    return touche == Qt::Key_Return || touche == Qt::Key_Enter;
}

// Enter over the text said refused, unchanged: the field is left as over an accepted value,
// to `suivant`, or along Tab when the window names none (`donne` false).
void EntreeSurRefus(QWidget* champ, QWidget* suivant, bool donne)
{
    if (!donne) {
        QWidget* f = QApplication::focusWidget();
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(f && (f == champ || champ->isAncestorOf(f)) ? f : champ, &tab);
        return;
    }
    if (suivant && suivant != champ && suivant->isEnabled() && suivant->isVisible()) {
        suivant->setFocus(Qt::TabFocusReason);
        return;
    }
    QLineEdit* ligne = qobject_cast<QLineEdit*>(champ);
    if (auto* liste = qobject_cast<QComboBox*>(champ))
        ligne = liste->lineEdit();
    if (ligne)
        ligne->selectAll();
}
} // namespace

FiltreEntree::FiltreEntree(QWidget* parent, std::function<void()> a, QWidget* s)
    : QObject(parent), action(std::move(a)), suivant(s), suivantDonne(s != nullptr)
{
}

bool FiltreEntree::eventFilter(QObject*, QEvent* evenement)
{
    if (!EstEntree(evenement))
        return false;
    auto* champ = static_cast<QWidget*>(parent());
    if (TexteDitRefuse(champ))
        EntreeSurRefus(champ, suivant, suivantDonne);
    else if (action)
        action();
    return true;
}

void ColoreAuFocus(QWidget* champ)
{
    if (!champ)
        return;
    // Once per field.
    if (champ->findChild<FiltreCouleurFocus*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    champ->installEventFilter(new FiltreCouleurFocus(champ));
    Marques::Instance().Ajoute(champ);
}

QColor CouleurChamp(const QWidget* champ) { return champ->palette().color(QPalette::Base); }

void EntreeLance(QWidget* champ, std::function<void()> action, QWidget* suivant)
{
    if (champ)
        champ->installEventFilter(new FiltreEntree(champ, std::move(action), suivant));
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
    EntreeLance(
        champ,
        [cible] {
            if (cible && cible->isEnabled())
                cible->setFocus(Qt::TabFocusReason);
        },
        suivant);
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
        // Opening the list ends the editing of the box's text: the box then activates the
        // entry that text names while the list is still open. That is no pick: taken, it
        // would read the old name and the pick itself would come unheard.
        if (const auto* ouverte = qobject_cast<QWidget*>(popup); ouverte && ouverte->isVisible())
            return;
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
    if (EstEntree(evenement)) {
        // Enter is the box's pick, not over the text said refused: then it leaves the box.
        if (auto* liste = qobject_cast<QComboBox*>(objet); liste && TexteDitRefuse(liste))
            EntreeSurRefus(liste, nullptr, false);
        else
            Lance();
        return true;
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
