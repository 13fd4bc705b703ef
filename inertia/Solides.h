// The twenty kinds of solid of the inertia calculator: their codes, keys, menus,
// toolbar buttons, pictures and the input rows each one shows.
#pragma once

#include "platform/Plages.h"

#include <QString>
#include <array>

enum class GroupeSolide { Centre, Excentre, Divers };

// What the mass field may hold for a kind.
enum class ModeMasse {
    MasseOuDensite,  // both options offered, the mass selected
    MasseSeule,      // the density option hidden
    DensiteChoisie,  // both offered, the density selected
};

// The letter of one dimension row: a fixed string, or a language text when `texte` > 0.
// A row with neither is not used by the kind and stays hidden.
struct LettreDimension {
    const char* lettre = nullptr;
    int texte = 0;
    const char* unite = "mm"; // what the field holds: a length unless said otherwise
    QString (*legende)() = nullptr; // a caption of its own, when it has one
    // What the row holds, and so the range its field accepts.
    GrandeurPhysique grandeur = GrandeurPhysique::Longueur;
    bool Utilisee() const { return lettre || texte > 0 || legende; }
    QString Legende() const;
};

struct Solide {
    int code;                 // 1 to 20
    const char* cle;          // key of the toolbar button ("Plateau" ...)
    GroupeSolide groupe;
    const char* menu;         // name of the menu item
    int texteMenu;
    int texteBulle;
    int icone;                // picture index in the image list (1-based)
    const char* image;        // bitmap file of the program folder
    std::array<LettreDimension, 4> lignes; // the rows Text5 to Text8
    ModeMasse masse;
};

// The kind of a code; null for a code outside 1 to 20.
const Solide* SolideDeCode(int code);
// The kind whose toolbar key this is (exact, with case); null otherwise.
const Solide* SolideDeCle(const QString& cle);
// The twenty kinds in code order.
const std::array<Solide, 20>& Solides();

// One button of the toolbar, in position order from 1. A button without key is a
// blank (disabled) button, or a separator.
struct BoutonBarre {
    int position;
    const char* cle;   // null: no key
    bool separateur;
    int image;         // picture index, 0 none
    bool visible;      // at opening
    int texteBulle;    // 0 none
};
const std::array<BoutonBarre, 30>& BoutonsBarre();

// Positions of the kind buttons of each group on the toolbar.
constexpr int PremierCentre = 6, DernierCentre = 15;
constexpr int PremierExcentre = 16, DernierExcentre = 22;
constexpr int PremierDivers = 23, DernierDivers = 25;

// Codes of each group, in the order of their menu.
const std::array<int, 10>& CodesCentres();
const std::array<int, 7>& CodesExcentres();
const std::array<int, 3>& CodesDivers();
