#include "MoteurCame.h"

using namespace moteurcame;


CalculCame::CalculCame(CameEnCalcul& came) : came(came), moteur(std::make_unique<Moteur>(came)) {}
CalculCame::~CalculCame() = default;

void CalculCame::Dit(Avis avis) { moteur->Dit(std::move(avis)); }
std::vector<Avis> CalculCame::PrendAvis() { return std::exchange(moteur->avis, {}); }
void CalculCame::Angulaire() { moteur->Angulaire(); }
void CalculCame::Lineaire() { moteur->Lineaire(); }
void CalculCame::Cylindrique() { moteur->Cylindrique(); }
void CalculCame::Oscillation() { moteur->Oscillation(); }
bool CalculCame::ControleEtude(const QString& typeCame) { return moteur->ControleEtude(typeCame); }
void CalculCame::SignaleTourOuvert(const QString& typeCame) { moteur->SignaleTourOuvert(typeCame); }
void CalculCame::CinematiqueAngulaire() { moteur->CinematiqueAngulaire(); }
void CalculCame::CinematiqueLineaire() { moteur->CinematiqueLineaire(); }
void CalculCame::CinematiqueCylindrique() { moteur->CinematiqueCylindrique(); }
void CalculCame::CinematiqueOscillation() { moteur->CinematiqueOscillation(); }
void CalculCame::ProfilPlan() { moteur->ProfilPlan(); }
void CalculCame::ProfilCylindrique() { moteur->ProfilCylindrique(); }
void CalculCame::ControleBras() { moteur->ControleBras(); }
void CalculCame::ControleCourbure() { moteur->ControleCourbure(); }
void CalculCame::ControleRainure() { moteur->ControleRainure(); }
void CalculCame::ForcesAngulaire() { moteur->ForcesAngulaire(); }
void CalculCame::ForcesLineaire() { moteur->ForcesLineaire(); }
void CalculCame::ForcesCylindrique() { moteur->ForcesCylindrique(); }
void CalculCame::ForcesOscillation() { moteur->ForcesOscillation(); }
void CalculCame::ForcesConjuguees(int i) { moteur->ForcesConjuguees(i); }
void CalculCame::ForcesConjugueesSuiveur(int i) { moteur->ForcesConjugueesSuiveur(i); }
bool CalculCame::SignaleBlocages() { return moteur->DitBlocages(826); }
void CalculCame::AffineForcesConjuguees() { moteur->AffineForcesConjuguees(); }

bool CalculCame::Moteur::Refuse(const QString& message, Icone icone, const QString& titre)
{
    Dit({message, icone, titre});
    came->Erreur = true;
    return false;
}

void CalculCame::Moteur::DimensionnePoints(bool angulaires)
{
    const size_t n = static_cast<size_t>(came->NbPoints) + 1;
    came->PointsLoi.assign(n, PointLoi{});
    came->PointsProfil.assign(n, PointProfil{});
    if (angulaires)
        came->PointsAngulaires.assign(n, PointCinematique{});
}

// ---------------------------------------------------------------------------------------
// Entries

// Sets the type, checks the study and makes its arrays. The spans stay in points while
// `durees` lives; false (message shown, Erreur set) when the study is refused.
bool CalculCame::Moteur::PrepareCame(const QString& type, bool angulaires, std::optional<DureesEnPoints>& durees)
{
    came->TypeCame = type;
    came->Erreur = false;
    if (!ControleEtude(type))
        return false;
    durees.emplace(*came);
    if (!durees->Valide()) {
        Dit(*durees->Refus());
        came->Erreur = true;
        return false;
    }
    DimensionnePoints(angulaires);
    return true;
}

// Runs one step from a clear Erreur; true when the step left it clear.
bool CalculCame::Moteur::Reussit(void (Moteur::*etape)())
{
    came->Erreur = false;
    (this->*etape)();
    return !came->Erreur;
}

// Each cam type: the study prepared, then its steps in order while each succeeds.

void CalculCame::Moteur::Angulaire()
{
    std::optional<DureesEnPoints> durees;
    if (PrepareCame(QStringLiteral("Angulaire"), true, durees) && Reussit(&Moteur::CinematiqueAngulaire) && Reussit(&Moteur::ProfilPlan)
        && Reussit(&Moteur::ControleBras) && Reussit(&Moteur::ControleCourbure))
        ForcesAngulaire();
    // Computed, yet not the turn of a cam: told whichever way the study came (the spans
    // read degrees again first).
    durees.reset();
    if (!came->Erreur)
        SignaleTourOuvert(came->TypeCame);
}

void CalculCame::Moteur::Lineaire()
{
    std::optional<DureesEnPoints> durees;
    if (PrepareCame(QStringLiteral("Lineaire"), false, durees) && Reussit(&Moteur::CinematiqueLineaire) && Reussit(&Moteur::ProfilPlan)
        && Reussit(&Moteur::ControleCourbure))
        ForcesLineaire();
    // Computed, yet not the turn of a cam: told whichever way the study came (the spans
    // read degrees again first).
    durees.reset();
    if (!came->Erreur)
        SignaleTourOuvert(came->TypeCame);
}

void CalculCame::Moteur::Cylindrique()
{
    std::optional<DureesEnPoints> durees;
    if (PrepareCame(QStringLiteral("Cylindrique"), false, durees) && Reussit(&Moteur::CinematiqueCylindrique)
        && Reussit(&Moteur::ProfilCylindrique) && Reussit(&Moteur::ControleCourbure) && Reussit(&Moteur::ControleRainure))
        ForcesCylindrique();
    // Computed, yet not the turn of a cam: told whichever way the study came (the spans
    // read degrees again first).
    durees.reset();
    if (!came->Erreur)
        SignaleTourOuvert(came->TypeCame);
}

void CalculCame::Moteur::Oscillation()
{
    std::optional<DureesEnPoints> durees;
    if (PrepareCame(QStringLiteral("Oscillation"), true, durees) && Reussit(&Moteur::CinematiqueOscillation)
        && Reussit(&Moteur::ProfilCylindrique) && Reussit(&Moteur::ControleCourbure))
        ForcesOscillation();
    // Computed, yet not the turn of a cam: told whichever way the study came (the spans
    // read degrees again first).
    durees.reset();
    if (!came->Erreur)
        SignaleTourOuvert(came->TypeCame);
}

std::vector<Avis> CalculeEtudeAngulaire(CameEnCalcul& c)
{
    CalculCame calcul(c);
    calcul.Angulaire();
    return calcul.PrendAvis();
}

std::vector<Avis> CalculeEtudeLineaire(CameEnCalcul& c)
{
    CalculCame calcul(c);
    calcul.Lineaire();
    return calcul.PrendAvis();
}

std::vector<Avis> CalculeEtudeCylindrique(CameEnCalcul& c)
{
    CalculCame calcul(c);
    calcul.Cylindrique();
    return calcul.PrendAvis();
}

std::vector<Avis> CalculeEtudeOscillation(CameEnCalcul& c)
{
    CalculCame calcul(c);
    calcul.Oscillation();
    return calcul.PrendAvis();
}

std::vector<Avis> CalculeEtude(CameEnCalcul& c)
{
    if (c.TypeCame == QLatin1String("Angulaire"))
        return CalculeEtudeAngulaire(c);
    if (c.TypeCame == QLatin1String("Lineaire"))
        return CalculeEtudeLineaire(c);
    if (c.TypeCame == QLatin1String("Cylindrique"))
        return CalculeEtudeCylindrique(c);
    if (c.TypeCame == QLatin1String("Oscillation"))
        return CalculeEtudeOscillation(c);
    return {};
}
