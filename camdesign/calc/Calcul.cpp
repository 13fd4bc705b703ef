#include "MoteurCame.h"

using namespace moteurcame;


bool CalculCame::Refuse(const Libelle& message, Icone icone, const Libelle& titre)
{
    Dit({message, icone, titre});
    came->Erreur = true;
    return false;
}

void CalculCame::DimensionnePoints(bool angulaires)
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
bool CalculCame::PrepareCame(TypeCame type, bool angulaires, std::optional<DureesEnPoints>& durees)
{
    came->Type = type;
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
bool CalculCame::Reussit(void (CalculCame::*etape)())
{
    came->Erreur = false;
    (this->*etape)();
    return !came->Erreur;
}

namespace {

// Each cam type: whether it has arm angles, then its steps in order, each run while the
// ones before succeeded.
using Etape = void (CalculCame::*)();
struct EtapesType {
    TypeCame type;
    bool angulaires;
    std::initializer_list<Etape> etapes;
};
const EtapesType Etapes[] = {
    {TypeCame::Angulaire, true,
     {&CalculCame::CinematiqueAngulaire, &CalculCame::ProfilPlan, &CalculCame::ControleBras, &CalculCame::ControleCourbure,
      &CalculCame::ForcesAngulaire}},
    {TypeCame::Lineaire, false,
     {&CalculCame::CinematiqueLineaire, &CalculCame::ProfilPlan, &CalculCame::ControleCourbure, &CalculCame::ForcesLineaire}},
    {TypeCame::Cylindrique, false,
     {&CalculCame::CinematiqueCylindrique, &CalculCame::ProfilCylindrique, &CalculCame::ControleCourbure,
      &CalculCame::ControleRainure, &CalculCame::ForcesCylindrique}},
    {TypeCame::Oscillation, true,
     {&CalculCame::CinematiqueOscillation, &CalculCame::ProfilCylindrique, &CalculCame::ControleCourbure,
      &CalculCame::ForcesOscillation}},
};

const EtapesType* EtapesDuType(TypeCame typeCame)
{
    for (const EtapesType& e : Etapes)
        if (typeCame == e.type)
            return &e;
    return nullptr;
}

} // namespace

namespace {

// "This calculation does not compute the cam type "%1"."
constexpr int TexteTypeNonCalcule = 1360;

} // namespace

void CalculCame::Calcule(TypeCame typeCame)
{
    const EtapesType* e = EtapesDuType(typeCame);
    if (!e) {
        // Not a single cam (a conjugate pair has its own entry): refused, never computed as
        // nothing.
        Refuse(Tx(TexteTypeNonCalcule).arg(Libelle(NomTypeCame(typeCame))));
        return;
    }
    std::optional<DureesEnPoints> durees;
    if (PrepareCame(typeCame, e->angulaires, durees))
        for (Etape etape : e->etapes)
            if (!Reussit(etape))
                break;
    // Computed, yet not the turn of a cam: told whichever way the study came (the spans
    // read degrees again first).
    durees.reset();
    if (!came->Erreur)
        SignaleTourOuvert(came->Type);
}

std::vector<Avis> CalculeEtude(CameEnCalcul& c, const CatalogueLois& lois, TypeCame typeCame)
{
    CalculCame calcul(c, lois);
    calcul.Calcule(typeCame);
    return calcul.PrendAvis();
}

std::vector<Avis> CalculeEtude(CameEnCalcul& c, const CatalogueLois& lois) { return CalculeEtude(c, lois, c.Type); }
