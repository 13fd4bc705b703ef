/*
 * Stores copies of the held study, taken by Maintenant(), as the computed and saved snapshots the
 * header compares.
 */
#include "DocumentCame.h"

#include "state/Etat.h"

ValeurEtudeCame DocumentCame::Maintenant() { return {*Etat.Came, Etat.NomFichierLoi}; }

void DocumentCame::NoteCalcul() { calcul = Maintenant(); }

void DocumentCame::OublieCalcul() { calcul.reset(); }

void DocumentCame::NoteEnregistrement(const QString& chemin)
{
    enregistre = Maintenant();
    fichier = chemin;
}

void DocumentCame::NoteOuverture(const QString& chemin)
{
    // Both snapshots are equal, so nothing is left to save after opening.
    calcul = enregistre = Maintenant();
    fichier = chemin;
}

void DocumentCame::Ferme() { *this = DocumentCame{}; }
