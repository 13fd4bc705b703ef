#include "Placement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace {

// The size the layout gives, before the window is measured. Captions written into the
// pages of a tabbed panel that are not shown do not reach the window's layout by
// themselves: every layout is recomputed.
void Dimensionne(QWidget* w)
{
    // Controls never shown yet (other tabs) take their style and font first.
    for (QWidget* c : w->findChildren<QWidget*>())
        c->ensurePolished();
    QCoreApplication::sendPostedEvents(w, QEvent::LayoutRequest);
    for (QLayout* l : w->findChildren<QLayout*>())
        l->invalidate();
    if (QLayout* l = w->layout()) {
        l->invalidate();
        l->activate();
    }
}

QPoint Milieu(const QRect& ou, const QSize& taille)
{
    return {ou.x() + std::max(0, (ou.width() - taille.width()) / 2),
            ou.y() + std::max(0, (ou.height() - taille.height()) / 2)};
}

} // namespace

void CentreFenetre(QWidget* fenetre)
{
    if (!fenetre)
        return;
    Dimensionne(fenetre);
    if (auto* cadre = qobject_cast<QMdiSubWindow*>(fenetre->parentWidget())) {
        Dimensionne(cadre);
        if (QWidget* zone = cadre->parentWidget())
            cadre->move(Milieu(zone->rect(), cadre->frameSize()));
        return;
    }
    if (fenetre->parentWidget() && !fenetre->isWindow()) {
        QWidget* parent = fenetre->parentWidget();
        fenetre->move(Milieu(parent->rect(), fenetre->size()));
        return;
    }
    QRect ou;
    if (QWidget* proprietaire = fenetre->parentWidget() ? fenetre->parentWidget()->window() : nullptr)
        ou = proprietaire->frameGeometry();
    else if (QScreen* ecran = fenetre->screen())
        ou = ecran->availableGeometry();
    if (!ou.isEmpty())
        fenetre->move(Milieu(ou, fenetre->frameSize()));
}

void CentreUneFois(QWidget* fenetre)
{
    if (!fenetre || fenetre->property("tornavelCentree").toBool())
        return;
    CentreFenetre(fenetre);
    fenetre->setProperty("tornavelCentree", true);
}

namespace {

// `preferee`: the size the layout would like (every field at its own width), not only the
// least it can live with.
void Agrandit(QWidget* fenetre, bool preferee = false)
{
    Dimensionne(fenetre);
    QSize besoin = fenetre->minimumSizeHint().expandedTo(fenetre->minimumSize());
    if (preferee)
        besoin = besoin.expandedTo(fenetre->sizeHint());
    auto* cadre = qobject_cast<QMdiSubWindow*>(fenetre->parentWidget());
    if (!cadre) {
        if (fenetre->isWindow())
            fenetre->resize(fenetre->size().expandedTo(besoin));
        return;
    }
    QWidget* zone = cadre->parentWidget();
    const QSize bord = cadre->size() - fenetre->size();
    QSize taille = cadre->size().expandedTo(besoin + bord);
    if (zone)
        taille = taille.boundedTo(zone->size());
    if (taille == cadre->size())
        return;
    cadre->resize(taille);
    // A window placed in the middle stays there as it grows.
    if (fenetre->property("tornavelCentree").toBool()) {
        CentreFenetre(fenetre);
        return;
    }
    if (zone)
        cadre->move(std::max(0, std::min(cadre->x(), zone->width() - taille.width())),
                    std::max(0, std::min(cadre->y(), zone->height() - taille.height())));
}

} // namespace

void AgranditAuBesoin(QWidget* fenetre)
{
    if (!fenetre)
        return;
    Agrandit(fenetre);
    // Again once the pending layout requests of the freshly written captions are served.
    QTimer::singleShot(0, fenetre, [fenetre] { Agrandit(fenetre); });
}

void AgranditALaTaillePreferee(QWidget* fenetre)
{
    if (!fenetre)
        return;
    Agrandit(fenetre, true);
    QTimer::singleShot(0, fenetre, [fenetre] { Agrandit(fenetre, true); });
}
