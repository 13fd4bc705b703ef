/*
 * Shows, hides, closes and checks study windows, acting on the QMdiSubWindow frame whenever the
 * window sits in one. Closing marks the close as admitted before anything closes, so the window's
 * close handler can read FermetureAdmise and ask nothing.
 */
#include "FenetresEtude.h"

#include "Services.h"
#include "platform/Placement.h"

#include <QMdiSubWindow>
#include <QWidget>

namespace {
// The frame of a window shown inside the main window's work area, or the window itself.
QWidget* Cadre(QWidget* fenetre)
{
    if (auto* sous = qobject_cast<QMdiSubWindow*>(fenetre->parentWidget()))
        return sous;
    return fenetre;
}
} // namespace

void MontreFenetreEtude(QWidget* fenetre)
{
    if (!fenetre)
        return;
    // A parentless window goes to the main window when the frame filled AfficheFenetreEtude;
    // otherwise it is shown where it already is.
    if (fenetre->parentWidget() == nullptr && Services.AfficheFenetreEtude) {
        Services.AfficheFenetreEtude(fenetre);
    } else {
        fenetre->show();
        Cadre(fenetre)->show();
        AgranditAuBesoin(fenetre);
    }
    Cadre(fenetre)->raise();
    fenetre->activateWindow();
}

void CacheFenetreEtude(QWidget* fenetre)
{
    if (fenetre)
        Cadre(fenetre)->hide();
}

void FermeFenetreEtude(QWidget* fenetre)
{
    if (!fenetre)
        return;
    AdmetFermeture(fenetre);
    QWidget* cadre = Cadre(fenetre);
    cadre->setAttribute(Qt::WA_DeleteOnClose);
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    cadre->close();
    // A window with no frame of its own was closed by the line above.
    if (cadre != fenetre)
        fenetre->close();
}

void AdmetFermeture(QWidget* fenetre)
{
    if (fenetre)
        fenetre->setProperty("fermetureAdmise", true);
}

bool FermetureAdmise(const QWidget* fenetre)
{
    return fenetre && fenetre->property("fermetureAdmise").toBool();
}

bool FenetreEtudeVisible(const QWidget* fenetre)
{
    if (!fenetre)
        return false;
    auto* sous = qobject_cast<QMdiSubWindow*>(fenetre->parentWidget());
    // The window counts as shown only when its frame is shown too.
    return fenetre->isVisible() && (!sous || sous->isVisible());
}
