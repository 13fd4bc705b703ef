// Placing a window when it opens: in the middle of where it lives, once its layout has
// given it its size.
#pragma once

class QWidget;

// A window inside a work area (its frame) goes to the middle of that area; a top-level
// window over its parent window, or on its screen without one. It never starts above or
// left of where it lives, so its title bar stays reachable.
void CentreFenetre(QWidget* fenetre);

// The same, the first time only: a window the user has moved stays where he put it.
void CentreUneFois(QWidget* fenetre);

// Grows a window (its frame inside a work area) to the size its layout needs now, within
// that area, and moves it back inside when it grew past the area's edge. A window already
// large enough keeps its size.
void AgranditAuBesoin(QWidget* fenetre);

// The same up to the size its layout would like: for a panel just shown beside the fields,
// so that neither they nor their captions are squeezed to make room for it.
void AgranditALaTaillePreferee(QWidget* fenetre);
