#include "Routage.h"
#include "platform/Sablier.h"

#include "Divers.h"
#include "camdesign/calc/EtudeCame.h"
#include "platform/Dialogues.h"
#include "state/CalculCame.h"
#include "state/CalculGarde.h"
#include "state/DocumentCame.h"
#include "state/Etat.h"
#include "state/SaisieNotee.h"
#include "state/Services.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QCursor>

namespace {

// Save and Print of a cam refuse results that are not those of the inputs (text 800).
bool ControleCalculCame()
{
    if (CalculCameCourant())
        return true;
    MsgBox(Texte(TexteCalculerDAbord), Icone::Exclamation);
    return false;
}

// A command whose window is not part of this build says so and changes nothing.
template <class F>
bool Disponible(const F& service)
{
    if (service)
        return true;
    AppelleService(Commande());
    return false;
}


// Said when no item of the Print menu is ticked.
constexpr int TexteRienACocher = 827;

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

void RouteSauvegarde()
{
    // The window in front answers for its own work: saved by it, which refuses stale results.
    if (const std::optional<TravailSuivi> travail = TravailDevant()) {
        if (travail->calcule && travail->calcule() && travail->enregistre)
            travail->enregistre();
        else
            MsgBox(Texte(23), Icone::Information);
        return;
    }
    // Else the cam study's document. Read from its file and computed, it has nothing new for
    // its own file, but its point file and scripts are still to be written: the save panel
    // opens for it.
    if (!Etat.Document->Calculee() && !CalculCameCourant()) {
        // Results on show of other data than typed: what Print says of them, not "nothing".
        if (CalculCameMontre())
            ControleCalculCame();
        else
            MsgBox(Texte(23), Icone::Information);
        return;
    }
    if (ControleCalculCame())
        AppelleService(Services.AfficheSeleSauv);
}

namespace {
constexpr int TexteRienAImprimer = 1921;

// A window of a study or a law is open in the work area (a main window without one says
// nothing: taken as open).
bool EtudeOuverte()
{
    QWidget* principale = ParentDialogues();
    auto* zone = principale ? principale->findChild<QMdiArea*>() : nullptr;
    if (!zone)
        return true;
    for (const QMdiSubWindow* cadre : zone->subWindowList())
        if (cadre->isVisible())
            return true;
    return false;
}
} // namespace

void RouteImpression(const OptionsImpression& options)
{
    // The window in front answers for its own work: printed by it, which refuses stale results.
    if (const std::optional<TravailSuivi> travail = TravailDevant()) {
        if (travail->calcule && travail->calcule() && travail->imprime)
            travail->imprime();
        else
            MsgBox(Texte(24), Icone::Information);
        return;
    }
    // Else the cam study's document: results kept, current or not, print or are refused.
    if (!Etat.Document->Calculee()) {
        // With no study open there is nothing to calculate first: said as Save says it.
        MsgBox(Texte(EtudeOuverte() ? 24 : TexteRienAImprimer), Icone::Information);
        return;
    }
    if (ControleCalculCame())
        ImprimeCame(options);
}

void RouteOuvrir()
{
    if (!ControleAnimation())
        return;
    if (!Disponible(Services.OuvreFichierCame))
        return;
    // The reader closes the earlier study only once the new file is sound, and notes it in
    // the study's document itself; a cancelled or refused file leaves the open study as it was.
    Services.OuvreFichierCame();
}

void RouteElementMenu(const QString& cle)
{
    static const std::pair<const char*, const char*> types[] = {
        {"NouveauAngulaire", "Angulaire"},       {"NouveauLineaire", "Lineaire"},
        {"NouveauConjug", "ConjuguesOscillation"}, {"NouveauCylindre", "Cylindrique"},
        {"NouveauOscillation", "Oscillation"},   {"NouveauGlobiqueIndexeur", "GlobiqueIndexeur"},
        {"NouveauGlobiqueOscillateur", "GlobiqueOscillateur"},
    };
    for (const auto& [c, type] : types) {
        if (cle == QLatin1String(c)) {
            if (Disponible(Services.ChoixCameType))
                Services.ChoixCameType(QString::fromLatin1(type));
            return;
        }
    }
    static const char* ouvertures[] = {"ProfilPlatAngulaire", "ProfilPlatLineaire", "ProfilCylindrique",
                                       "ProfilCylindriqueOsc", "ProfilConjugueesOsc"};
    for (const char* c : ouvertures) {
        if (cle == QLatin1String(c)) {
            if (Disponible(Services.OuvreProfil))
                Services.OuvreProfil(cle);
            return;
        }
    }
    static const char* loisStandard[] = {"MS",    "MSC15",   "MSC20",      "MSC25",    "MSC33", "MSC50", "MSC66",
                                         "MSC80", "MSPerso", "Harmonique", "Cycloide", "MT",    "MTC50"};
    for (const char* c : loisStandard) {
        if (cle == QLatin1String(c)) {
            if (Disponible(Services.ChoixQuelLoi))
                Services.ChoixQuelLoi(cle);
            return;
        }
    }
    static const char* loisSpeciales[] = {"MSH",        "MSHC20",   "MSHC33",       "MSHC50",
                                          "MSHDissyme", "Liquides", "AvanceRapide", "Hesser"};
    for (const char* c : loisSpeciales) {
        if (cle == QLatin1String(c)) {
            if (Disponible(Services.ChoixQuelLoiSpe))
                Services.ChoixQuelLoiSpe(cle);
            return;
        }
    }
}

void RouteNouveau()
{
    if (Disponible(Services.AfficheCameType))
        Services.AfficheCameType();
}

void RouteLoisStandard(bool modal)
{
    if (!Disponible(Services.AfficheQuelLoi) || !FermeFenetres())
        return;
    Services.AfficheQuelLoi(modal);
}

void RouteLoisSpeciales()
{
    if (!Disponible(Services.AfficheQuelLoiSpe) || !FermeFenetres())
        return;
    Services.AfficheQuelLoiSpe();
}

void RouteInerties()
{
    if (!Disponible(Services.AfficheInerties) || !FermeFenetres())
        return;
    Services.AfficheInerties();
}

void RoutePersona()
{
    if (!Disponible(Services.AffichePersona) || !FermeFenetres())
        return;
    Services.AffichePersona();
}
