#include "Activation.h"

#include "Champs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QPointer>
#include <QProcess>
#include <QWindow>

#if defined(TORNAVEL_XCB)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace {
// The windows that take the keys or the activation from another: every top-level one but
// a tooltip, a splash or the desktop.
bool FenetreSuivie(const QWidget* w)
{
    if (!w->isWindow())
        return false;
    switch (w->windowType()) {
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop: return false;
    default: return true;
    }
}

// The field that has the window's keys, its text selected: a digit typed now replaces it.
// A button that holds them (its command asked the question) gives them back to the field.
void SelectionneChamp(QWidget* fenetre)
{
    RendLesTouchesAuChamp(fenetre);
    QWidget* champ = fenetre->focusWidget();
    if (auto* liste = qobject_cast<QComboBox*>(champ))
        champ = liste->isEditable() ? liste->lineEdit() : nullptr;
    if (auto* ligne = qobject_cast<QLineEdit*>(champ); ligne && !ligne->isReadOnly() && ligne->isEnabled())
        ligne->selectAll();
    // A paragraph field (a translation) as a line: its whole text.
    for (QWidget* w = champ; w && w != fenetre; w = w->parentWidget()) {
        if (auto* texte = qobject_cast<QPlainTextEdit*>(w); texte && !texte->isReadOnly() && texte->isEnabled()) {
            texte->selectAll();
            break;
        }
        if (auto* texte = qobject_cast<QTextEdit*>(w); texte && !texte->isReadOnly() && texte->isEnabled()) {
            texte->selectAll();
            break;
        }
    }
}

// The widget under the pointer learns where the pointer is: a close box or a button
// hovered before a question opened is the one a click presses after it, pointer unmoved.
void RafraichitSurvol(QWidget* fenetre)
{
    const QPoint ou = QCursor::pos();
    QWidget* sous = QApplication::widgetAt(ou);
    if (!sous || sous->window() != fenetre)
        return;
    QMouseEvent deplacement(QEvent::MouseMove, QPointF(sous->mapFromGlobal(ou)), QPointF(ou), Qt::NoButton,
                            QApplication::mouseButtons(), QApplication::keyboardModifiers());
    QApplication::sendEvent(sous, &deplacement);
}

// The keys asked of the display at its own current time, for a window of ours coming back
// after another program's. The display gives them only to a request newer than the last
// one it granted, and the program's request carries the time of the last event it had: the
// viewer, started after that and gone without the person touching the program (killed, or
// its window closed under the pointer), asked later, and the program's request is dropped.
void DemandeClavierMaintenant(QWindow* fenetre)
{
#if defined(TORNAVEL_XCB)
    // The X platform only: the offscreen one may answer as X too, with no display behind.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c || !fenetre->handle() || !fenetre->isExposed())
        return;
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(fenetre->winId()), XCB_CURRENT_TIME);
    xcb_flush(c);
#else
    (void)fenetre;
#endif
}

class RetourActivation : public QObject {
public:
    static RetourActivation& Instance()
    {
        static QPointer<RetourActivation> r;
        if (!r) {
            r = new RetourActivation(qApp);
            qApp->installEventFilter(r);
        }
        return *r;
    }

    QWidget* Personne() const
    {
        QWidget* active = QApplication::activeWindow();
        if (active && active->isVisible())
            return active;
        return derniere && derniere->isVisible() ? derniere.data() : nullptr;
    }

    // Gives `retour` the activation back (with `demande`; else only its field's selection and
    // the hover), unless a window still open over it (a question
    // closed back to the file dialog) or another of the program's windows has it now. After
    // another program's window (`maintenant`), at the display's own time.
    void Rend(const QPointer<QWidget>& retour, const QWidget* fermee, bool selection, bool demande = true,
              bool maintenant = false)
    {
        if (!retour || !retour->isVisible() || !retour->isEnabled())
            return;
        QWidget* modale = QApplication::activeModalWidget();
        if (modale && modale != retour && modale != fermee)
            return;
        QWidget* active = QApplication::activeWindow();
        if (active && active != retour && active != fermee && active->isVisible())
            return;
        // Asked of the platform window itself: while the window that went is still the
        // platform's focus window, the one it came over counts as active, and activateWindow()
        // would ask nothing.
        QWindow* w = retour->window()->windowHandle();
        if (demande && w && (active != retour || QGuiApplication::focusWindow() != w)) {
            w->requestActivate();
            if (maintenant)
                DemandeClavierMaintenant(w);
        }
        if (selection)
            SelectionneChamp(retour);
        RafraichitSurvol(retour);
    }

    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        const QEvent::Type t = evenement->type();
        if (t == QEvent::MouseButtonRelease)
            return FermeMenuGrise(objet, evenement);
        if (t != QEvent::Show && t != QEvent::Hide && t != QEvent::WindowActivate)
            return false;
        auto* fenetre = qobject_cast<QWidget*>(objet);
        if (!fenetre || !FenetreSuivie(fenetre))
            return false;
        if (t == QEvent::WindowActivate) {
            // The activation of a window already gone (a question answered before the
            // display told it was active) leaves the person where they went back to.
            if (fenetre->windowType() != Qt::Popup && fenetre->isVisible())
                derniere = fenetre;
            return false;
        }
        if (t == QEvent::Show) {
            ++montrees;
            QWidget* avant = Personne();
            if (avant && avant != fenetre)
                retours.insert(fenetre, avant);
            return false;
        }
        const QPointer<QWidget> retour = retours.take(fenetre);
        if (!retour)
            return false;
        // The person is back in that window now: what opens next (a refusal right after a
        // file dialog) goes back to it too, even before it is active again.
        if (derniere == fenetre || !derniere || !derniere->isVisible())
            derniere = retour;
        // A line's own context menu leaves its text as the chosen command made it.
        bool selection = true;
        if (auto* menu = qobject_cast<QMenu*>(fenetre)) {
            const QWidget* champ = retour->focusWidget();
            selection = !(champ && menu->parentWidget()
                          && (menu->parentWidget() == champ || menu->parentWidget()->isAncestorOf(champ)
                              || champ->isAncestorOf(menu->parentWidget())));
        } else if (fenetre->windowType() == Qt::Popup) {
            // A list's own drop-down (a combo's, a completer's) is part of typing in it.
            selection = false;
        }
        // At once, the window already gone from the screen, its field selected: the
        // activation itself only once the events of the closing have passed, should none of
        // the windows have it then. Asked now, it would hand the keys to the field that had
        // them when the window opened, before a refusal's caller puts them back on its field.
        // A window the command opens next asks for the activation itself, and keeps it.
        Rend(retour, fenetre, selection, false);
        const QPointer<QWidget> fermee = fenetre;
        const quint64 avant = montrees;
        QMetaObject::invokeMethod(
            this,
            [this, retour, fermee, avant] {
                // A window shown since has asked for the activation itself.
                if (montrees != avant)
                    return;
                const QWidget* active = QApplication::activeWindow();
                const QWindow* focus = QGuiApplication::focusWindow();
                if (!active || !active->isVisible() || active == fermee
                    || (active == retour && focus != retour->window()->windowHandle()))
                    Rend(retour, fermee, false);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    using QObject::QObject;

    // A greyed entry clicked closes the menus as any other click does: an open menu would
    // take the next keys.
    static bool FermeMenuGrise(QObject* objet, QEvent* evenement)
    {
        auto* menu = qobject_cast<QMenu*>(objet);
        if (!menu)
            return false;
        const QAction* action = menu->actionAt(static_cast<QMouseEvent*>(evenement)->position().toPoint());
        if (!action || action->isEnabled() || action->isSeparator() || action->menu())
            return false;
        while (QWidget* popup = QApplication::activePopupWidget())
            if (!popup->close())
                break;
        return true;
    }

    QHash<QWidget*, QPointer<QWidget>> retours; // each window shown and the one it came over
    QPointer<QWidget> derniere;                 // the window the person was in last
    quint64 montrees = 0;                       // windows shown so far
};
} // namespace

void SuitActivation() { RetourActivation::Instance(); }

QWidget* FenetreDeLaPersonne() { return RetourActivation::Instance().Personne(); }

void RendActivationALaFin(QProcess* programme)
{
    if (!programme)
        return;
    const QPointer<QWidget> retour = FenetreDeLaPersonne();
    // However it ends: closed, killed or crashed (finished comes for each).
    QObject::connect(programme, &QProcess::finished, &RetourActivation::Instance(), [retour] {
        RetourActivation::Instance().Rend(retour, nullptr, true, true, true);
    });
}
