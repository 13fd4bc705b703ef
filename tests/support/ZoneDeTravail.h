// Study windows hosted in a work area as the program hosts them: a sub-window each, grown
// to what it asks for, so that a test sees the sizes a user sees.
#pragma once

#include "platform/Placement.h"
#include "state/Services.h"

#include <QMdiArea>
#include <QMdiSubWindow>

inline void HebergeLesEtudesDans(QMdiArea& zone)
{
    zone.resize(1400, 950);
    zone.show();
    Services.AfficheFenetreEtude = [&zone](QWidget* fenetre) {
        auto* cadre = zone.addSubWindow(fenetre);
        fenetre->show();
        cadre->show();
        AgranditAuBesoin(fenetre);
    };
}
