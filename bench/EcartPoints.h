// The benchmark's check that the calculation it times computes what the copy before it
// computes: field by field, by name, each gap a share of that field's largest size over the
// cam. A field the copy before computes another way (a later fix of the calculation) is
// left out with its reason, and the benchmark says so; every field of a point is listed,
// compared or left out, so a new field cannot slip by unseen.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace ecart {

// Largest share of a field's size by which two runs may differ: well above the rounding of
// the fused loops, far below a shifted point.
inline constexpr double Tolerance = 1e-6;

template <class Point>
struct Champ {
    const char* nom;
    double Point::*membre;
    const char* raisonExclu = nullptr; // why it is not compared, or none
};

struct Ecart {
    std::string champ;
    double part = 0;     // largest gap over the field's largest size
    std::size_t rang = 0; // the point where it lies
};

// Each compared field's largest gap. Runs of different lengths differ by every field.
template <class Point>
std::vector<Ecart> EcartsChamps(const char* groupe, const std::vector<Champ<Point>>& champs,
                                const std::vector<Point>& avant, const std::vector<Point>& apres)
{
    std::vector<Ecart> ecarts;
    for (const Champ<Point>& c : champs) {
        if (c.raisonExclu)
            continue;
        Ecart e{std::string(groupe) + "." + c.nom};
        if (avant.size() != apres.size()) {
            e.part = INFINITY;
        } else {
            double echelle = 0, pire = 0;
            for (std::size_t i = 0; i < avant.size(); ++i) {
                const double a = avant[i].*c.membre, b = apres[i].*c.membre;
                echelle = std::max(echelle, std::fabs(a));
                const double d = std::fabs(a - b);
                if (!(d <= pire)) { // a NaN counts as the largest gap
                    pire = d;
                    e.rang = i;
                }
            }
            e.part = pire == 0 ? 0 : (echelle > 0 && std::isfinite(pire) ? pire / echelle : INFINITY);
        }
        ecarts.push_back(e);
    }
    return ecarts;
}

// The fields left out, as "group.field: reason" lines.
template <class Point>
std::vector<std::string> ChampsExclus(const char* groupe, const std::vector<Champ<Point>>& champs)
{
    std::vector<std::string> lignes;
    for (const Champ<Point>& c : champs)
        if (c.raisonExclu)
            lignes.push_back(std::string(groupe) + "." + c.nom + ": " + c.raisonExclu);
    return lignes;
}

// The largest gap of all, the first where several are equal.
inline Ecart PlusGrand(const std::vector<Ecart>& ecarts)
{
    Ecart pire;
    for (const Ecart& e : ecarts)
        if (!(e.part <= pire.part))
            pire = e;
    return pire;
}

inline bool Accepte(const std::vector<Ecart>& ecarts) { return PlusGrand(ecarts).part <= Tolerance; }

} // namespace ecart
