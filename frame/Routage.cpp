#include "Routage.h"

#include "Divers.h"
#include "platform/Dialogues.h"
#include "platform/Textes.h"
#include "state/SaisieNotee.h"
#include "state/Services.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// A command whose window is not part of this build says so and changes nothing.
template <class F>
bool Disponible(const F& service)
{
    if (service)
        return true;
    AppelleService(Commande());
    return false;
}

} // namespace

void RouteSauvegarde()
{
    // The window in front answers for its own work (a cam study's window for the study): saved
    // by it, which refuses stale results.
    const std::optional<TravailSuivi> travail = TravailDevant();
    if (travail && travail->calcule && travail->calcule() && travail->enregistre)
        travail->enregistre();
    else
        MsgBox(Texte(23), Icone::Information);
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
    // The window in front answers for its own work (a cam study's window for the study, with
    // the items ticked): printed by it, which refuses stale results.
    const std::optional<TravailSuivi> travail = TravailDevant();
    if (travail && travail->calcule && travail->calcule() && travail->imprime) {
        travail->imprime(options);
        return;
    }
    // With no study open there is nothing to calculate first: said as Save says it.
    MsgBox(Texte(travail || EtudeOuverte() ? 24 : TexteRienAImprimer), Icone::Information);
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
