// The cam design windows are study windows (state/FenetresEtude.h), shown and closed as the others.
#pragma once

#include "state/FenetresEtude.h"
#include "state/Services.h" // FermeFenetres, ControleAnimation

#include <QPointer>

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
