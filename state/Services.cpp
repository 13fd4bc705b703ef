#include "Services.h"

#include "Etat.h"
#include "platform/Dialogues.h"

#include <exception>

void AppelleService(const Commande& service)
{
    if (service) {
        service();
        return;
    }
    Etat.Erreur = true;
    MsgBox(Texte(703), Icone::Information);
}

bool AccepteAbandonEtude()
{
    if (!Etat.DonneesASauver || Etat.EtudeEnregistree || !Services.EnregistreEtude)
        return true;
    switch (MsgBox(Texte(818), Icone::Question, Boutons::OuiNonAnnuler)) {
    case Reponse::Non:
        return true;
    case Reponse::Oui:
        Services.EnregistreEtude();
        return Etat.EtudeEnregistree;
    default:
        return false;
    }
}

bool FermeFenetres()
{
    if (!AccepteAbandonEtude())
        return false;
    // Copied first: a closer may register or remove windows while it runs.
    const std::vector<Commande> fermetures = Services.FermeturesFenetres;
    for (const Commande& ferme : fermetures) {
        try {
            if (ferme)
                ferme();
        } catch (...) {
        }
    }
    Etat.DonneesASauver = false;
    Etat.EtudeEnregistree = false;
    return true;
}

void ControleAnimation()
{
    Etat.Erreur = false;
    if (!Etat.AnimationEnCours)
        return;
    MsgBox(Texte(435), Icone::Information);
    for (const auto& montre : Services.MontreAnimationEnCours) {
        try {
            if (montre && montre())
                break;
        } catch (const std::exception&) {
        }
    }
    Etat.Erreur = true;
}
