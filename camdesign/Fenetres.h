// Where the cam design windows live: children of the main window when there is one
// (Services.AfficheFenetreEtude), top-level windows otherwise (tests, no frame). Hiding
// and closing act on the window's frame, so a hidden study leaves no empty frame behind.
#pragma once

#include "state/Services.h" // FermeFenetres, ControleAnimation

#include <QPointer>

class QWidget;

void MontreFenetreEtude(QWidget* fenetre);
void CacheFenetreEtude(QWidget* fenetre);
void FermeFenetreEtude(QWidget* fenetre);
bool FenetreEtudeVisible(const QWidget* fenetre);

// The single instance of a data window: loaded on first use, null once unloaded or closed.
template <typename Fenetre>
QPointer<Fenetre>& FenetreUnique()
{
    static QPointer<Fenetre> f;
    return f;
}

template <typename Fenetre>
Fenetre* ChargeFenetreUnique()
{
    QPointer<Fenetre>& f = FenetreUnique<Fenetre>();
    if (!f)
        f = new Fenetre;
    return f;
}

template <typename Fenetre>
void DechargeFenetreUnique()
{
    QPointer<Fenetre>& f = FenetreUnique<Fenetre>();
    if (Fenetre* fenetre = f) {
        f = nullptr;
        FermeFenetreEtude(fenetre);
    }
}
