// What File > Print of Tornavel prints of a cam study: the seven items of its Print menu,
// handed to the window in front (SuitTravail, state/SaisieNotee.h); the other windows print
// their one paper whatever is ticked.
#pragma once

// The print options, by menu item.
struct OptionsImpression {
    bool Profil = true;         // FicImprimerProfil
    bool Donnees = true;        // FicImprimerDonnees
    bool GraphForces = true;    // FicImprimerFicImprimerGraph
    bool GraphMouvement = true; // FicImprimerGraphMouvement
    bool PointForces = true;    // FicImprimerPointForces
    bool PointLoi = true;       // FicImprimerPointLoi
    bool PointsRemarq = true;   // FicImprimerPointsRemarq
    bool operator==(const OptionsImpression&) const = default;
};
