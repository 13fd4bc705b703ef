// The question that offers to save the open study before it is let go, as the scripted
// dialogs saw it.
#pragma once

#include "platform/Dialogues.h"
#include "platform/Textes.h"
#include "state/DocumentCame.h"
#include "state/Etat.h"
#include "state/SaisieNotee.h"
#include "state/Services.h"

// Whether the question was asked since the scripted messages were last cleared.
inline bool QuestionPosee(int texte = 818)
{
    for (const auto& m : DialoguesScriptes::Messages())
        if (m.texte == Texte(texte) && m.icone == Icone::Question)
            return true;
    return false;
}

// Whether letting the study go now asks to save it (answered Cancel: nothing is lost).
inline bool DemandeAvantDAbandonner()
{
    DialoguesScriptes::Efface();
    DialoguesScriptes::AjouteReponse(Reponse::Annuler);
    AccepteAbandonEtude();
    const bool posee = QuestionPosee();
    DialoguesScriptes::Efface();
    DialoguesScriptes::Active();
    return posee;
}

// Whether there is computed work no file holds: the cam study's by its document, another
// window's by the values it keeps, as the closing question sees it.
inline bool EtudeAEnregistrer()
{
    return Etat.Document->ModifieeDepuisEnregistrement() || TravailHorsFichierDansUneFenetre();
}

// The open study taken as saved as it stands: letting it go asks nothing about it. Results
// no longer those of the inputs are let go.
inline void EtudeCommeEnregistree()
{
    if (Etat.Document->Calculee() && !Etat.Document->ResultatsCourants())
        Etat.Document->OublieCalcul();
    Etat.Document->NoteEnregistrement(Etat.Document->Fichier());
}
