#include "MoteurCame.h"

using namespace moteurcame;


namespace {

// The working arrays of the last calculation on this thread, handed to the next: it writes
// into their memory rather than into fresh pages, which the allocator would give back to
// the system at the end of each run and fault in again at the next. A calculation started
// while another runs (none does today) finds the reserve empty and allocates its own.
struct Brouillons {
    std::vector<Directions> contacts;
    std::vector<double> vitesses, rayons;
    // A segment's law, normalised (each segment's in turn).
    std::vector<PointCinematique> normalises;
    // Point arrays of results given up (GardeTableauxPoints), records and all.
    ResultatsCame points;
};
thread_local Brouillons Reserve;

template <class T>
void Prend(std::vector<T>& tableau, std::vector<T>& reserve)
{
    tableau.swap(reserve);
    tableau.clear();
}

template <class T>
void Rend(std::vector<T>& tableau, std::vector<T>& reserve)
{
    if (tableau.capacity() > reserve.capacity())
        tableau.swap(reserve);
}

} // namespace

CalculCame::CalculCame(const DonneesEtudeCame& etude, const CatalogueLois& lois, ResultatsCame depart)
    : came(&etude), lois(lois), res(std::move(depart)), typeCalcul(etude.Type),
      passe{etude.LongueurBras, etude.RayonGalet, etude.AnglePO1A, etude.ForceExterieureX, etude.ForceExterieureY,
            &etude.Segments}
{
    Prend(contactsBras, Reserve.contacts);
    Prend(vitessesGalet, Reserve.vitesses);
    Prend(rayonsLignes, Reserve.rayons);
    Prend(evaluation.PointsNormalises, Reserve.normalises);
}

CalculCame::~CalculCame()
{
    Rend(contactsBras, Reserve.contacts);
    Rend(vitessesGalet, Reserve.vitesses);
    Rend(rayonsLignes, Reserve.rayons);
    Rend(evaluation.PointsNormalises, Reserve.normalises);
}

bool CalculCame::Refuse(const Libelle& message, Icone icone, const Libelle& titre)
{
    Dit({message, icone, titre});
    return false;
}

void CalculCame::DimensionnePoints(bool angulaires, bool conjugues)
{
    const size_t n = static_cast<size_t>(res.NbPoints) + 1;
    const bool aZero = pointsAZero || conjugues;
    const auto dimensionne = [&](auto& tableau, auto& reserve) {
        if (tableau.capacity() < n && reserve.capacity() >= n)
            tableau.swap(reserve);
        if (aZero) {
            tableau.assign(n, {});
            return;
        }
        enregistrementsRepris = enregistrementsRepris || !tableau.empty();
        tableau.resize(n);
    };
    ResultatsCame& reserve = Reserve.points;
    dimensionne(res.PointsLoi, reserve.PointsLoi);
    dimensionne(res.PointsProfil, reserve.PointsProfil);
    if (angulaires || conjugues)
        dimensionne(res.PointsAngulaires, reserve.PointsAngulaires);
    if (conjugues)
        dimensionne(res.PointsAngulairesConjugues, reserve.PointsAngulairesConjugues);
}

void GardeTableauxPoints(ResultatsCame&& anciens)
{
    PourChaqueTableauPoints(anciens, Reserve.points, [](auto& tableau, auto& reserve) { Rend(tableau, reserve); });
}

// ---------------------------------------------------------------------------------------
// Entries

bool CalculCame::PrendSegments()
{
    SegmentsEnPoints enPoints = EnPoints(*passe.Segments, came->NbSegments, came->PointsParDegre);
    if (enPoints.Refus) {
        Dit(std::move(*enPoints.Refus));
        return false;
    }
    segments = std::move(enPoints.Segments);
    res.NbPoints = enPoints.NbPoints;
    return true;
}

bool CalculCame::PrepareCame(TypeCame type, bool angulaires)
{
    typeCalcul = type;
    if (!ControleEtude(type) || !PrendSegments())
        return false;
    DimensionnePoints(angulaires);
    return true;
}

namespace {

// Each cam type: whether it has arm angles, then its steps in order, each run while the
// ones before succeeded.
using Etape = bool (CalculCame::*)();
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

bool CalculCame::Calcule(TypeCame typeCame)
{
    const EtapesType* e = EtapesDuType(typeCame);
    if (!e) {
        // Not a single cam (a conjugate pair has its own entry): refused, never computed as
        // nothing.
        return Refuse(Tx(TexteTypeNonCalcule).arg(Libelle(NomTypeCame(typeCame))));
    }
    if (!PrepareCame(typeCame, e->angulaires))
        return false;
    for (Etape etape : e->etapes)
        if (!(this->*etape)())
            return false;
    // Computed, yet not the turn of a cam: told whichever way the study came.
    SignaleTourOuvert(typeCalcul);
    return true;
}

ResultatsCame ResultatsSansPoints(ResultatsCame& r)
{
    ResultatsCame points;
    const auto echange = [](auto& a, auto& b) { a.swap(b); };
    PourChaqueTableauPoints(points, r, echange);
    ResultatsCame sans = r;
    PourChaqueTableauPoints(points, r, echange);
    return sans;
}

IssueCame CalculeEtude(const DonneesEtudeCame& c, const CatalogueLois& lois, TypeCame typeCame, ResultatsCame depart)
{
    ResultatsCame avant = ResultatsSansPoints(depart);
    {
        CalculCame calcul(c, lois, std::move(depart));
        const bool reussi = calcul.Calcule(typeCame);
        if (reussi || !calcul.EnregistrementsRepris())
            return {calcul.PrendAvis(), reussi, calcul.PrendResultats()};
        ResultatsCame refus = calcul.PrendResultats();
        PourChaqueTableauPoints(avant, refus, [](auto& a, auto& b) { a.swap(b); });
    }
    // Refused on the way, a study leaves what its steps wrote up to the refusal and zero
    // elsewhere; the records this run wrote over held another study's values, so it runs
    // again on cleared ones, in the same memory. A refusal costs a second run, a study
    // computed none.
    CalculCame calcul(c, lois, std::move(avant));
    calcul.RemetPointsAZero();
    const bool reussi = calcul.Calcule(typeCame);
    return {calcul.PrendAvis(), reussi, calcul.PrendResultats()};
}

IssueCame CalculeEtude(const DonneesEtudeCame& c, const CatalogueLois& lois) { return CalculeEtude(c, lois, c.Type); }
