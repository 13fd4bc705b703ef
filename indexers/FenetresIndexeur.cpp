/*
 * Shows and closes an indexer window together with its frame, which is the enclosing QMdiSubWindow
 * when there is one and the window itself otherwise.
 */
#include "FenetresIndexeur.h"

#include "state/Services.h"

#include <QMdiSubWindow>
#include <QWidget>

namespace {
QWidget* Cadre(QWidget* fenetre)
{
    if (auto* sous = qobject_cast<QMdiSubWindow*>(fenetre->parentWidget()))
        return sous;
    return fenetre;
}
} // namespace

void MontreFenetreIndexeur(QWidget* fenetre)
{
    if (!fenetre)
        return;
    // A parentless window goes to the main window's display when one is registered; otherwise it
    // is shown as it stands.
    if (fenetre->parentWidget() == nullptr && Services.AfficheFenetreEtude)
        Services.AfficheFenetreEtude(fenetre);
    else {
        fenetre->show();
        Cadre(fenetre)->show();
    }
    Cadre(fenetre)->raise();
    fenetre->activateWindow();
}

void FermeFenetreIndexeur(QWidget* fenetre)
{
    if (!fenetre)
        return;
    QWidget* cadre = Cadre(fenetre);
    cadre->setAttribute(Qt::WA_DeleteOnClose);
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    cadre->close();
    if (cadre != fenetre)
        fenetre->close();
}
