// The capacities and extremes of the globoidal calculations by the numbers the reference
// tables give them (the rows of the data sheet the expected values were worked out in).
#pragma once

#include "globoidal/calc/CalculGlobique.h"

#include <stdexcept>

// Rows 6 to 12 the parts (roller life, cam life hardened and nitrided, roller limit, cam
// limit hardened and nitrided, nitrided layer), 13 the share of inertia, 14 to 17 the
// mechanism (life hardened and nitrided, limit hardened and nitrided), 18 the input shaft.
inline double RangeeCapacite(const CapacitesNiveau& n, int rangee)
{
    const CapacitesPasse& p = n.parties;
    switch (rangee) {
    case 6: return p.DureeGalet;
    case 7: return p.DureeCameTrempee;
    case 8: return p.DureeCameNitruree;
    case 9: return p.LimiteGalet;
    case 10: return p.LimiteCameTrempee;
    case 11: return p.LimiteCameNitruree;
    case 12: return p.CoucheNitruree;
    case 13: return n.PartInertie;
    case 14: return n.DureeTrempee;
    case 15: return n.DureeNitruree;
    case 16: return n.LimiteTrempee;
    case 17: return n.LimiteNitruree;
    case 18: return n.ArbreEntree;
    default: throw std::out_of_range("no capacity row");
    }
}

// 1 to 3 the rib thicknesses (tip, root, pitch), 4 and 6 the smallest convex radii (pitch,
// tip), 5 the largest pressure angle, 8 and 9 the smallest radii (pitch, tip).
inline double ExtremeNumero(const ExtremesGeometrie& EG, int i)
{
    switch (i) {
    case 1: return EG.EpaisseurSommet;
    case 2: return EG.EpaisseurPied;
    case 3: return EG.EpaisseurPrimitive;
    case 4: return EG.RayonConvexePrimitif;
    case 5: return EG.AnglePressionMaxi;
    case 6: return EG.RayonConvexeSommet;
    case 8: return EG.RayonMiniPrimitif;
    case 9: return EG.RayonMiniSommet;
    default: throw std::out_of_range("no extreme");
    }
}
