// Geometry of the oscillating follower arm, shared by every cam with a swinging roller.
#pragma once

#include "platform/Trigo.h"

#include <optional>

// Distance from the cam centre (origin) to the roller centre of an arm of length L
// pivoted at (x, y), the arm pointing at a + b degrees; none when no such position exists
// (an arm of length 0 or an unreachable point).
std::optional<double> RayonBrasAtteint(double x, double y, double L, double a, double b);
// The same with the arm direction given by its cosine c and sine s.
std::optional<double> RayonBrasAtteintVers(double x, double y, double L, double c, double s);

// Signed change from a start value to an end value: fin - debut.
double EcartJonction(double debut, double fin);

// Direction (radians) of the roller centre seen from the cam centre, in the frame where
// the pivot lies at (-pivotX, -pivotY) and the roller centre at pivot + L (cos t, sin t),
// t = angle degrees. Result in (-pi, pi].
double DirectionGalet(double pivotX, double pivotY, double L, double angle);
// The same with the arm direction given by its cosine c and sine s.
inline double DirectionGaletVers(double pivotX, double pivotY, double L, double c, double s)
{
    return trigo::Atan2(L * s - pivotY, L * c - pivotX);
}

// Distance 'a' from the pivot O1 to the drum's generatrix that centres the swing of a
// cylindrical cam's arm of length L between two arm angles (degrees, either order): the
// roller then runs round the drum by L cos(angle) - a as far to one side as to the other.
double CoteACentree(double L, double angleA, double angleB);
