#include "Services.h"

#include "Etat.h"
#include "DocumentCame.h"
#include "SaisieNotee.h"
#include "platform/Dialogues.h"
#include "platform/Erreurs.h"

#include <exception>

bool AppelleService(const Commande& service)
{
    if (service) {
        service();
        return true;
    }
    MsgBox(Texte(703), Icone::Information);
    return false;
}

namespace {
// "The results of the open study are kept in no file ... Close the study?"
constexpr int TexteResultatsPerdus = 1400;
// "The values typed have not been computed, and the computed study has not been saved ..."
constexpr int TexteSaisieEtEtudePerdues = 2280;
// "The values typed have not been computed, and the results on show are kept in no file ..."
constexpr int TexteSaisieEtResultatsPerdus = 2281;
} // namespace

namespace {
// Work computed and not in its file: the cam study's by its document, another window's by
// the values it keeps.
bool EtudeAEnregistrer()
{
    return Etat.Document->ModifieeDepuisEnregistrement() || TravailHorsFichierDansUneFenetre();
}
} // namespace

bool AccepteAbandonEtude()
{
    if (EtudeAEnregistrer() && Services.EnregistreEtude) {
        // Enter keeps the study open: a key typed ahead for the next window neither saves it
        // nor throws it away.
        switch (Question(Texte(818), Boutons::OuiNonAnnuler, Reponse::Annuler)) {
        case Reponse::Non:
            return true;
        case Reponse::Oui:
            Services.EnregistreEtude();
            return !EtudeAEnregistrer();
        default:
            return false;
        }
    }
    // A globoidal indexer's or oscillator's results are printed, never saved: once its
    // window closes they are gone. Enter keeps them.
    if (ResultatsSansFichierDansUneFenetre())
        return Question(Texte(TexteResultatsPerdus), Boutons::OuiNon, Reponse::Non) == Reponse::Oui;
    return true;
}

bool AccepteAbandon(bool saisieEnCours, int question)
{
    if (!saisieEnCours)
        return AccepteAbandonEtude();
    // Saving is never offered over values typed and not computed: it would be refused
    // (calculate first) and the command dropped. What else goes with them is said in the
    // same question; Enter keeps everything.
    int texte = question;
    if (EtudeAEnregistrer() && Services.EnregistreEtude)
        texte = TexteSaisieEtEtudePerdues;
    else if (ResultatsSansFichierDansUneFenetre())
        texte = TexteSaisieEtResultatsPerdus;
    return Question(Texte(texte), Boutons::OkAnnuler, Reponse::Annuler, Icone::Exclamation) == Reponse::Ok;
}

bool AccepteFermetureEtude() { return AccepteAbandon(SaisieEnCoursDansUneFenetre(), QuestionSaisieEnCours()); }

bool FermeFenetres()
{
    if (!AccepteFermetureEtude())
        return false;
    FermeFenetresAdmises();
    return true;
}

void FermeFenetresAdmises()
{
    // Copied first: a closer may register or remove windows while it runs. A closer that
    // fails ends the command that closes (its message shown by the command's wrapper): the
    // study is not taken as dropped while a window of it is still open.
    const std::vector<Commande> fermetures = Services.FermeturesFenetres;
    for (const Commande& ferme : fermetures)
        if (ferme)
            ferme();
    Etat.Document->Ferme();
}

namespace {
constexpr int TexteAnimationNonMontree = 1143;
} // namespace

void DitEchec(int texte, const std::exception& e)
{
    const auto* erreur = dynamic_cast<const ErreurExecution*>(&e);
    const QString pourquoi = erreur ? erreur->Message() : QString::fromLocal8Bit(e.what());
    const QString quoi = Texte(texte);
    MsgBox(quoi.isEmpty() ? pourquoi : quoi + QLatin1Char('\n') + pourquoi, Icone::Exclamation);
}

bool ControleAnimation()
{
    if (!Etat.AnimationEnCours)
        return true;
    MsgBox(Texte(435), Icone::Information);
    for (const auto& montre : Services.MontreAnimationEnCours) {
        try {
            if (montre && montre())
                break;
        } catch (const std::exception& e) {
            DitEchec(TexteAnimationNonMontree, e);
        }
    }
    return false;
}
