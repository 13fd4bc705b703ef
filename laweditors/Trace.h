// What the curve picture of a law window draws, in millimetres from its top-left corner
// (y downwards): the axes, then position, velocity and acceleration. Computed apart
// from the widget so that the drawing can be checked without a screen.
#pragma once

#include "camdesign/calc/PointsCame.h"
#include "laws/TypesLois.h"
#include "platform/Textes.h"

#include <QColor>
#include <QPointF>
#include <vector>

struct TraitCourbe {
    QPointF a, b;      // a segment from a to b; a dot at a when `point`
    int couleur = -1;  // 16-colour palette index; -1: the picture's foreground colour
    bool point = false;
};

// The four special windows: three polylines, margin 6 mm; each value v at h - v·h/S
// (S + 1 in the Hesser window). A scale of 0 is drawn as 1.
std::vector<TraitCourbe> TraceCourbesSpeciales(const std::vector<PointLoi>& points, int nbPoints, double largeur,
                                               double hauteur, double echellePosition, double echelleVitesse,
                                               double echelleAcceleration, bool hesser);
// The standard-law window: the computed points of each curve joined by lines, margin 2.5 mm.
std::vector<TraitCourbe> TraceCourbesStandard(const std::vector<PointLoi>& points, int nbPoints, double largeur,
                                              double hauteur, double rayonMaxi, double vitesseMaxi,
                                              double accelerationMaxi);
