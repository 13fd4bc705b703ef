#include "TravailCame.h"

#include "CalculCame.h"
#include "CalculGarde.h"
#include "DocumentCame.h"
#include "Etat.h"
#include "SaisieNotee.h"
#include "Services.h"
#include "platform/Dialogues.h"
#include "platform/Sablier.h"
#include "platform/Textes.h"

#include <vector>

namespace {

// Said when no item of the Print menu is ticked.
constexpr int TexteRienACocher = 827;

// Save and Print of a cam refuse results that are not those of the inputs (text 800).
bool ControleCalculCame()
{
    if (CalculCameCourant())
        return true;
    MsgBox(Texte(TexteCalculerDAbord), Icone::Exclamation);
    return false;
}

void ImprimeCame(const OptionsImpression& o)
{
    // Nothing ticked would print nothing after the title, without a word.
    if (o == OptionsImpression{false, false, false, false, false, false, false}) {
        MsgBox(Texte(TexteRienACocher), Icone::Information);
        return;
    }
    while (Etat.NomFichier.isEmpty()) {
        // Offered in the working language.
        const auto titre = InputBox(Texte(175), QString(), Texte(824));
        if (!titre || titre->isEmpty())
            return;
        Etat.NomFichier = *titre;
    }
    const TypeCame type = Etat.Came->Type;
    const bool angulaire = type == TypeCame::Angulaire;
    const bool lineaire = type == TypeCame::Lineaire;
    const bool cylindrique = type == TypeCame::Cylindrique;
    const bool oscillation = type == TypeCame::Oscillation;
    const bool conjuguees = type == TypeCame::ConjuguesOscillation;

    // Each option gives its printed items, in this order.
    std::vector<std::vector<Commande*>> articles;
    auto& S = Services;
    {
        std::vector<Commande*> a;
        if (o.Donnees) {
            if (angulaire) a.push_back(&S.ImprimeDonneesAngulaire);
            if (lineaire) a.push_back(&S.ImprimeDonneesLineaire);
            if (cylindrique) a.push_back(&S.ImprimeDonneesCylindrique);
            if (oscillation) a.push_back(&S.ImprimeDonneesOscillation);
            if (conjuguees) a.push_back(&S.ImprimeDonneesConjuguees);
        }
        articles.push_back(a);
    }
    articles.push_back(o.PointsRemarq ? std::vector<Commande*>{&S.ImprimePointsRemarquables} : std::vector<Commande*>{});
    {
        std::vector<Commande*> a;
        if (o.Profil) {
            if (angulaire || lineaire) a.push_back(&S.ImprimeProfil);
            if (cylindrique || oscillation) a.push_back(&S.ImprimeProfilDeveloppe);
            if (conjuguees) a.push_back(&S.DessinConjuguees);
        }
        articles.push_back(a);
    }
    {
        std::vector<Commande*> a;
        if (o.GraphMouvement) {
            if (!conjuguees) a.push_back(&S.ImprimeGraphMouvement);
            if (angulaire || oscillation || conjuguees) a.push_back(&S.ImprimeGraphAngulaire);
        }
        articles.push_back(a);
    }
    articles.push_back(o.GraphForces ? std::vector<Commande*>{&S.ImprimeGraphForces} : std::vector<Commande*>{});
    articles.push_back(o.PointLoi ? std::vector<Commande*>{conjuguees ? &S.ImprimePointsLoiConjuguees : &S.ImprimePointsLoi}
                                  : std::vector<Commande*>{});
    articles.push_back(o.PointForces ? std::vector<Commande*>{&S.ImprimePointsForces} : std::vector<Commande*>{});

    Sablier sablier;
    for (const auto& option : articles) {
        Etat.LigneImpression = 0;
        for (Commande* imprime : option) {
            Etat.LigneImpression = 0;
            if (!AppelleService(*imprime))
                return; // an item missing from this build ends the printout
        }
    }
}

} // namespace

void SuitTravailCame(const QWidget* fenetre)
{
    // Results kept by the document, or on show (current or not): Save and Print reach the
    // study, which refuses stale results. Read from its file and computed, the study has
    // nothing new for its own file, but its point file and scripts are still to be written:
    // Save opens the save panel for it. Closing asks the document itself (AccepteAbandonEtude).
    SuitTravail(fenetre, {[] { return Etat.Document->Calculee() || CalculCameMontre(); }, {},
                          [](const OptionsImpression& options) {
                              // Results on show that the document does not keep: nothing to print.
                              if (!Etat.Document->Calculee())
                                  MsgBox(Texte(24), Icone::Information);
                              else if (ControleCalculCame())
                                  ImprimeCame(options);
                          },
                          [] {
                              if (ControleCalculCame())
                                  AppelleService(Services.AfficheSeleSauv);
                          },
                          {}});
}
