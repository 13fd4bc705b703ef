/*
 * Holds the fixed tables of the twenty kinds of solid and the thirty toolbar buttons, and hands
 * them out by reference, by code or by toolbar key. Each kind ties its code to its key, group,
 * menu item, menu and tooltip texts, picture index, bitmap, four input rows and mass mode. Lookups
 * return pointers into static arrays, so the pointers stay valid while the program runs; an
 * unknown code or key gives null. The group lists give each menu's order.
 */
#include "Solides.h"

#include "state/Etat.h"

// Picks the first caption the row has: its own caption function, then the language text when texte
// > 0, then the fixed letter. An unused row gives an empty string. The out-of-balance angle row
// has texte 0 but a caption function, so AngleMasse's text is the one shown.
QString LettreDimension::Legende() const
{
    if (legende)
        return legende();
    if (texte > 0)
        return Texte(texte);
    return lettre ? QString::fromUtf8(lettre) : QString();
}

namespace {
using L = LettreDimension;
// The row with no letter, text or caption. Utilisee() is false for it, so any kind's slot holding
// it stays hidden.
constexpr L _{};
// Length rows in millimetres. Their slot order matters, because the calculation reads slot 1 as R,
// slot 2 as D, slot 3 as d and slot 4 as H.
constexpr L D{"D"}, d{"d"}, H{"H"}, R{"R"};
// The angle β of the out-of-balance mass.
QString AngleMasse() { return Texte(761); }

// Kept in code order, so entry code - 1 is the kind of that code, which SolideDeCode relies on.
// Each kind's picture index and tooltip text equal those of its button in the toolbar table below,
// so a change to one belongs in both. The eccentric sphere and rectangle reuse the menu texts of
// kinds 9 and 7.
const std::array<Solide, 20> catalogue = {{
    {1, "Plateau", GroupeSolide::Centre, "M_ObjetCentrePlateau", 317, 361, 4, "plateau.bmp", {_, D, _, H},
     ModeMasse::MasseOuDensite},
    {2, "Couronne", GroupeSolide::Centre, "M_ObjetCentreCouronne", 318, 362, 5, "couronne.bmp", {_, D, d, H},
     ModeMasse::MasseOuDensite},
    {3, "CylHor", GroupeSolide::Centre, "M_ObjetCentreCylCouche", 319, 363, 6, "cylCouc.bmp", {_, D, _, H},
     ModeMasse::MasseOuDensite},
    {4, "TubeHor", GroupeSolide::Centre, "M_ObjetCentreTubeCouche", 320, 364, 7, "TubCouc.bmp", {_, D, d, H},
     ModeMasse::MasseOuDensite},
    {5, "TroncCone", GroupeSolide::Centre, "M_ObjetCentreTroncone", 321, 365, 8, "Troncone.bmp", {_, D, d, H},
     ModeMasse::MasseOuDensite},
    {6, "Bras", GroupeSolide::Centre, "M_ObjetCentreBras", 322, 366, 9, "Bras.bmp", {_, D, _, _},
     ModeMasse::MasseSeule},
    {7, "Rectangle", GroupeSolide::Centre, "M_ObjetCentreRectangle", 323, 367, 10, "Rectang.bmp", {_, D, d, H},
     ModeMasse::MasseOuDensite},
    {8, "Polygone", GroupeSolide::Centre, "M_ObjetCentrePolygone", 324, 368, 11, "Polygone.bmp",
     {L{nullptr, 386, "", nullptr, GrandeurPhysique::NbCotes}, D, _, H}, ModeMasse::DensiteChoisie},
    {9, "Bille", GroupeSolide::Centre, "M_ObjetCentreSphere", 325, 369, 12, "Bille.bmp", {_, D, _, _},
     ModeMasse::MasseOuDensite},
    {10, "CylVerExc", GroupeSolide::Excentre, "M_ObjetExcentrePlateau", 328, 371, 14, "CylVerEx.bmp", {R, D, _, H},
     ModeMasse::MasseOuDensite},
    {11, "TubeVerExc", GroupeSolide::Excentre, "M_ObjetExcentreCouronne", 329, 372, 15, "TubVerEx.bmp", {R, D, d, H},
     ModeMasse::MasseOuDensite},
    {12, "CylHorExc", GroupeSolide::Excentre, "M_ObjetExcentreCylCouche", 330, 373, 16, "CylCouEx.bmp", {R, D, _, H},
     ModeMasse::MasseOuDensite},
    {13, "TubeHorExc", GroupeSolide::Excentre, "M_ObjetExcentreTubeCouche", 331, 374, 17, "TubCouEx.bmp",
     {R, D, d, H}, ModeMasse::MasseOuDensite},
    {14, "BilleExc", GroupeSolide::Excentre, "M_ObjetExcentreSphere", 325, 375, 18, "BilleEx.bmp", {R, D, _, _},
     ModeMasse::MasseOuDensite},
    {15, "RectExc", GroupeSolide::Excentre, "M_ObjetExcentreRectangle", 323, 376, 19, "RectanEx.bmp", {R, D, d, H},
     ModeMasse::MasseOuDensite},
    {16, "MasseExc", GroupeSolide::Excentre, "M_ObjetExcentreMasse", 332, 377, 20, "MaseEx.bmp", {R, _, _, _},
     ModeMasse::MasseSeule},
    {17, "DiversIner", GroupeSolide::Divers, "M_ObjetDiversDivers", 334, 378, 21, "DivIner.bmp",
     {L{nullptr, 343, "kg·m²", nullptr, GrandeurPhysique::Inertie},
      L{nullptr, 267, "N·m", nullptr, GrandeurPhysique::CoupleCapacite},
      L{nullptr, 268, "N·m", nullptr, GrandeurPhysique::Couple}, _}, ModeMasse::MasseSeule},
    {18, "Convoyeur", GroupeSolide::Divers, "M_ObjetDiversConvoyeur", 335, 380, 23, "Convoy.bmp",
     {_, D, L{nullptr, 355, "kg", nullptr, GrandeurPhysique::Masse},
      L{nullptr, 356, "", nullptr, GrandeurPhysique::CoefficientFrottement}}, ModeMasse::MasseSeule},
    {19, "MasseDese", GroupeSolide::Divers, "M_ObjetDiversDesequilibre", 336, 379, 22, "MaseDese.bmp",
     {R, _, _, L{nullptr, 0, "°", &AngleMasse, GrandeurPhysique::Angle}}, ModeMasse::MasseSeule},
    {20, "Tore", GroupeSolide::Centre, "M_ObjetCentreTore", 326, 370, 13, "Tore.bmp", {_, D, d, _},
     ModeMasse::MasseOuDensite},
}};

// Listed by position from 1 with no gap, because the window finds a button at index position - 1.
// Positions 5 and 26 are separators, and 1, 27 and 29 are blank buttons. Kind buttons 6 to 15
// start visible and 16 to 25 start hidden, matching the group bounds in Solides.h. Positions 23 to
// 25 follow a different order from codes 17 to 19.
const std::array<BoutonBarre, 30> barre = {{
    {1, nullptr, false, 0, true, 0},
    {2, "SolidesCentres", false, 1, true, 25},
    {3, "SolidesExcentres", false, 2, true, 22},
    {4, "DiversInertie", false, 3, true, 7},
    {5, nullptr, true, 0, true, 0},
    {6, "Plateau", false, 4, true, 361},
    {7, "Couronne", false, 5, true, 362},
    {8, "CylHor", false, 6, true, 363},
    {9, "TubeHor", false, 7, true, 364},
    {10, "TroncCone", false, 8, true, 365},
    {11, "Bras", false, 9, true, 366},
    {12, "Rectangle", false, 10, true, 367},
    {13, "Polygone", false, 11, true, 368},
    {14, "Bille", false, 12, true, 369},
    {15, "Tore", false, 13, true, 370},
    {16, "CylVerExc", false, 14, false, 371},
    {17, "TubeVerExc", false, 15, false, 372},
    {18, "CylHorExc", false, 16, false, 373},
    {19, "TubeHorExc", false, 17, false, 374},
    {20, "BilleExc", false, 18, false, 375},
    {21, "RectExc", false, 19, false, 376},
    {22, "MasseExc", false, 20, false, 377},
    {23, "DiversIner", false, 21, false, 378},
    {24, "MasseDese", false, 22, false, 379},
    {25, "Convoyeur", false, 23, false, 380},
    {26, nullptr, true, 0, true, 0},
    {27, nullptr, false, 0, true, 0},
    {28, "Impression", false, 24, true, 381},
    {29, nullptr, false, 0, true, 0},
    {30, "Quitter", false, 25, true, 382},
}};
} // namespace

const std::array<Solide, 20>& Solides() { return catalogue; }

const Solide* SolideDeCode(int code)
{
    // Code 1 is entry 0. A zero, negative or above-20 code gives null instead of reading outside
    // the array.
    return code >= 1 && code <= 20 ? &catalogue[code - 1] : nullptr;
}

const Solide* SolideDeCle(const QString& cle)
{
    // A linear, exact and case-sensitive scan. The keys in the table are distinct, so at most one
    // kind matches.
    for (const Solide& s : catalogue)
        if (cle == QLatin1String(s.cle))
            return &s;
    return nullptr;
}

const std::array<BoutonBarre, 30>& BoutonsBarre() { return barre; }

const std::array<int, 10>& CodesCentres()
{
    // The torus, code 20, closes the centred menu after the sphere, so menu order differs from
    // code order here.
    static const std::array<int, 10> c = {1, 2, 3, 4, 5, 6, 7, 8, 9, 20};
    return c;
}
const std::array<int, 7>& CodesExcentres()
{
    static const std::array<int, 7> c = {10, 11, 12, 13, 14, 15, 16};
    return c;
}
const std::array<int, 3>& CodesDivers()
{
    static const std::array<int, 3> c = {17, 18, 19};
    return c;
}
