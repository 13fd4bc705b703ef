#include "Calcul.h"

#include "FichierLoi.h"
#include "Geometrie.h"
#include "platform/Trigo.h"
#include "laws/Lois.h"
#include "platform/Avis.h"
#include "platform/Nombres.h"

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <algorithm>
#include <utility>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

const QString FinLigne = QStringLiteral("\r\n");

// The same double to the bit (a signed zero is not the other zero): a value met again
// whose functions need not be worked out again.
bool MemesBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Two quotients a / b and c / d, and two square roots, each rounded as alone: in one
// instruction where the processor divides two lanes at once for the time of one.
struct Paire {
    double premier, second;
};
inline Paire DeuxQuotients(double a, double b, double c, double d)
{
#if defined(__SSE2__)
    const __m128d q = _mm_div_pd(_mm_set_pd(c, a), _mm_set_pd(d, b));
    return {_mm_cvtsd_f64(q), _mm_cvtsd_f64(_mm_unpackhi_pd(q, q))};
#else
    return {a / b, c / d};
#endif
}
inline Paire DeuxRacines(double a, double b)
{
#if defined(__SSE2__)
    const __m128d r = _mm_sqrt_pd(_mm_set_pd(b, a));
    return {_mm_cvtsd_f64(r), _mm_cvtsd_f64(_mm_unpackhi_pd(r, r))};
#else
    return {std::sqrt(a), std::sqrt(b)};
#endif
}

bool Positif(double valeur) { return std::isfinite(valeur) && valeur > 0; }

bool EstOscillant(const QString& typeCame)
{
    return typeCame == QLatin1String("Angulaire") || typeCame == QLatin1String("ConjuguesOscillation");
}

// Nearest whole number, halves to the even neighbour, without the 16-bit limit.
double ArrondiPair(double valeur) { return std::nearbyint(valeur); }

void Eleve(double valeur, double& maxi, int& position, double angleCame)
{
    if (std::fabs(valeur) > maxi) {
        maxi = std::fabs(valeur);
        position = CInt(angleCame);
    }
}

// The largest magnitude of a quantity and the cam angle where it was met first, counted in
// registers along a loop and given back to the state when the loop stops.
// The cam angle of the largest is rounded once, when the loop gives it back.
struct Extreme {
    double& maxiEtat;
    int& positionEtat;
    double maxi = maxiEtat;
    double angle = 0;
    bool eleve = false;
    void Eleve(double valeur, double angleCame)
    {
        if (std::fabs(valeur) > maxi) {
            maxi = std::fabs(valeur);
            angle = angleCame;
            eleve = true;
        }
    }
    void Rend()
    {
        maxiEtat = maxi;
        if (eleve)
            positionEtat = CInt(angle);
    }
};

// The walks that work out a function of many points at once (trigo's arrays) go through
// the points by blocks of this many, their working arrays on the stack: the points of a
// block are still in the cache when the walk comes back to them.
constexpr int PointsParBloc = 256;

// A message names this many points at most and counts the others, so that its box,
// one line per point or all on one line, always fits the screen.
constexpr int PointsNommes = 12;
constexpr int PointsNommesEnLigne = 24;

// Points where the roller centre comes closer to the cam centre than the roller diameter.
struct PetitsRayons {
    QString liste;
    int nombre = 0;
    double diametre;
    explicit PetitsRayons(double rayonGalet) : diametre(2 * rayonGalet) {}
    void Controle(double rayon, int j)
    {
        if (diametre > rayon) {
            if (++nombre <= PointsNommesEnLigne)
                liste += QStringLiteral(" ; ") + Format(j, QStringLiteral("##0"));
        }
    }
    void Dit(std::vector<Avis>& avis) const
    {
        if (nombre == 0)
            return;
        QString points = liste;
        if (nombre > PointsNommesEnLigne)
            points += QStringLiteral(" ; … ") + Texte(729) + QStringLiteral(" ") + QString::number(nombre - PointsNommesEnLigne);
        avis.push_back({Texte(432) + points + FinLigne + FinLigne + Texte(433) + FinLigne + FinLigne + Texte(434),
                        Icone::Information});
    }
};

// A plane vector.
struct Vecteur {
    double x, y;
};

// The angle itself within half a turn either side (exactly what remainder gives there,
// without its cost), else folded into [-pi, pi].
double DansUnTour(double angle)
{
    return std::fabs(angle) < std::numbers::pi ? angle : std::remainder(angle, 2 * std::numbers::pi);
}

// Folds an angle into (0, pi]: a direction of motion and its opposite are one line.
double PlieDemiTour(double angle)
{
    double a = DansUnTour(angle);
    if (a <= 0)
        a += std::numbers::pi;
    return a;
}

// Contact of a roller on a disc cam. The roller centre is at `rayon` (m) from the cam
// axis; the tangent of its curve on the cam makes `tangente` (0..pi) with the radius
// vector, its direction of motion makes `mouvement` with the same radius vector, and the
// load the follower needs along that direction of motion is `charge` (N). The contact
// force acts along the profile normal: its share along the motion carries the load
// (force = load / cos(pressure angle)); its moment about the cam axis is the torque the
// cam needs, positive when the cam drives (torque x cam speed = load x follower speed).
struct Contact {
    double force = 0, couple = 0;
    double cosPression = 1;
};

// Points where the follower jams: the pressure angle is a right angle to within 0.06
// degree, where even a rolling friction of 0.001 holds the roller and the contact force
// would pass a thousand times the load. Such a study is not computed as if it worked.
constexpr double CosinusBlocage = 1e-3;
struct Blocages {
    // Cam angle and pressure angle of each point that jams.
    std::vector<std::pair<double, double>> points;
    // Cam angle, force (N) and roller (1 G1, 2 G2) of each point where the roller that
    // carries the load would have to pull it onto its cam.
    struct Traction {
        double angleCame, force;
        int galet;
    };
    std::vector<Traction> tractions;
    // The point before, for the roller `cle` names: a pressure angle that passes a right
    // angle between two points jams as surely as one that stops on it.
    double cosAvant = std::nan(""), angleAvant = 0;
    int cleAvant = -1;
    // A conjugate pair's point before: both rollers' cosines and the roller that carried.
    struct PaireAvant {
        double cosGalet[3] = {0, 0, 0};
        int porteur = 1;
        double angleCame = 0;
    } paire;
    // Once a point: in the force walks' own loop.
    [[gnu::always_inline]] void Controle(double cosPression, double force, double angleCame, int cle = 0)
    {
        if (cle == cleAvant && Passe(cosAvant, cosPression)) [[unlikely]]
            NotePassage(angleAvant, angleCame);
        cosAvant = cosPression;
        angleAvant = angleCame;
        cleAvant = cle;
        if (std::fabs(cosPression) >= CosinusBlocage && std::isfinite(force)) [[likely]]
            return;
        Note(cosPression, angleCame);
    }
    // The cosine changes sign between two points, through zero: values of opposite signs
    // near a right angle (a half turn of the fold alone gives opposite values far from it).
    // Where either point stands on the right angle itself, that point is named already.
    static bool Passe(double avant, double apres)
    {
        return ((avant < 0 && apres > 0) || (avant > 0 && apres < 0)) && std::fabs(avant) + std::fabs(apres) < 1
               && std::fabs(avant) >= CosinusBlocage && std::fabs(apres) >= CosinusBlocage;
    }
    [[gnu::noinline]] void Note(double cosPression, double angleCame)
    {
        points.emplace_back(angleCame, std::acos(std::min(1.0, std::fabs(cosPression))) * 180 / std::numbers::pi);
    }
    // A right angle between two points: named halfway.
    [[gnu::noinline]] void NotePassage(double angleAvant, double angleApres) { points.emplace_back((angleAvant + angleApres) / 2, 90.0); }
    void NoteTraction(double angleCame, double force, int galet) { tractions.push_back({angleCame, force, galet}); }
};

QString LigneAngleCame(double angleCame)
{
    return Texte(815) + QStringLiteral(" ") + Format(angleCame, QStringLiteral("0.0")) + QStringLiteral(" ") + Texte(173)
           + QStringLiteral(" : ");
}

QString AutresPoints(int nombre)
{
    return nombre > PointsNommes ? QStringLiteral("… ") + Texte(729) + QStringLiteral(" ")
                                       + QString::number(nombre - PointsNommes) + FinLigne
                                 : QString();
}

// The two cosines of a contact that do not depend on the load: of the pressure angle
// (signed, kept 1e-9 away from zero) and of the tangent's angle to the radius vector.
struct Directions {
    double cosPression = 1, cosTangente = 0;
};
// With the inverse of the first, which the forces divide by.
struct Contacts : Directions {
    double parCosPression = 1;
};
[[gnu::always_inline]] inline Directions DirectionsDisque(double tangente, double mouvement)
{
    double c = std::sin(tangente - mouvement); // cosine of the pressure angle, signed
    if (std::fabs(c) < 1e-9)
        c = std::copysign(1e-9, c);
    return {c, std::cos(tangente)};
}
// The same for a swinging arm's roller, from the unit tangent (cos, sin of its angle to
// the radius vector; (0, 0) where the chord has no length), the unit vector of its
// motion, and the AnglePression and AngleMouvement the profile measured on those two: the
// sine and cosine of those angles come from the two vectors, and the folds by half turns
// the two angles went through set their signs. Near a pressure angle of a right angle,
// where those signs rest on the last bits of the angles, the angles themselves are used.
[[gnu::always_inline]] inline Directions DirectionsBras(Vecteur tangente, Vecteur mouvementUnite, double anglePression,
                                                        double mouvement)
{
    const auto parAngles = [&] { return DirectionsDisque(PlieDemiTour(anglePression + mouvement), mouvement); };
    if ((tangente.x == 0 && tangente.y == 0) || (mouvementUnite.x == 0 && mouvementUnite.y == 0))
        return parAngles();
    const double cosA = tangente.x, sinA = tangente.y, cosM = mouvementUnite.x, sinM = mouvementUnite.y;
    // sin(chord - motion): the pressure angle is that difference folded into (0, pi], its
    // sine never negative; the fold by an odd number of half turns shows as a negative sine.
    const double sinPression = sinA * cosM - cosA * sinM;
    if (!(std::fabs(sinPression) >= 1e-6))
        return parAngles();
    const double plisPression = sinPression > 0 ? 1 : -1;
    // The tangent is the pressure angle plus the motion, folded into (0, pi] the same way.
    const double plisTangente = DansUnTour(anglePression + mouvement) <= 0 ? -1 : 1;
    return {plisTangente * std::fabs(sinPression), plisTangente * plisPression * cosA};
}
Contact ContactDisque(double charge, double tangente, double mouvement, double rayon)
{
    const Directions d = DirectionsDisque(tangente, mouvement);
    Contact contact;
    contact.cosPression = d.cosPression;
    contact.force = charge / d.cosPression;
    contact.couple = contact.force * rayon * d.cosTangente;
    return contact;
}

// The tangent angle of a disc cam's roller-centre curve (0..pi from the radius vector)
// from its pressure-angle field and the direction of motion it was measured from.
double TangenteDisque(double anglePression, double mouvement) { return PlieDemiTour(anglePression + mouvement); }

// The roller of an oscillating arm on a drum: the arm swings in the plane tangent to the
// drum, about a pivot O1 on a radius of the drum, at distance 'a' from the generatrix the
// roller tracks. Its centre runs L sin(theta) along the axis and L cos(theta) - a across
// that generatrix, round the drum. Relative to the drum's surface it moves along
// (R Omega - L w sin(theta), L w cos(theta)) (around, along the axis); the groove wall's
// normal is square to that, and the arm takes its share along (-sin(theta), cos(theta)).
struct RainureBras {
    double pente;         // groove direction to the circumference, from the motion's derivative
    double cosPression;   // cosine of the angle between the wall's normal and the roller's path
    double decalage;      // L cos(theta) - a, mm
};

// The line of the undercut check at one point, if any: text 631 on a stretch that turns
// towards the cam (or up the groove), 632 or 633 on one that turns away, naming the flank.
// The two flanks lie one roller radius either side of the roller-centre curve: the one on
// the side of its centre of curvature has the radius |rho| - Rg and cusps once |rho| < Rg
// (its signed radius then turns the other way from the curve's); the other is hollow to
// the roller with the radius |rho| + Rg, which always takes it. So at most one flank fails
// at a point, whichever way the curve turns, and a cam of one flank (a conjugate cam) has
// nothing to fail where its curve turns away.
struct LignesContreDepouille {
    bool centre = false, interieur = false, exterieur = false;
    bool Aucune() const { return !centre && !interieur && !exterieur; }
};
LignesContreDepouille ContreDepouille(const PointProfil& pp, double Rg, bool conjugues)
{
    LignesContreDepouille l;
    const double rho = pp.RayonCourbure;
    if (rho > 0) {
        l.centre = rho < Rg;
    } else if (rho < 0) {
        const auto rebrousse = [rho](double flanc) { return flanc * rho < 0; };
        l.interieur = rebrousse(pp.RayonCourbureInterieur);
        l.exterieur = !conjugues && !l.interieur && rebrousse(pp.RayonCourbureExterieur);
    }
    return l;
}

// Radius of curvature N / D of the roller-centre curve at point i (mm), its sign that of
// the curve turning towards the cam axis (a disc) or of the groove bending up (a drum),
// from the motion's derivatives at the point per radian of cam rotation; N = X^1.5.
struct Courbure {
    double X = 0, D = 0;
};
// The roller centre of an arm L pivoted at (pivotX, pivotY) on a disc, in the fixed frame
// v = L (cos t, sin t) - pivot, turned with the cam: q = Rot(cam angle) v. Then
// q' = Rot (Jv + v'), q'' = Rot (-v + 2Jv' + v''), J the quarter turn; w the cam's speed.
inline Courbure CourbureBras(double L, double pivotX, double pivotY, const PointProfil& pp, const PointCinematique& b,
                             double w, double w2)
{
    const double c = pp.CosBras, sn = pp.SinBras;
    const auto [d1, d2] = DeuxQuotients(b.Vitesse, w, b.Acceleration, w2);
    const double vx = L * c - pivotX, vy = L * sn - pivotY;
    const double v1x = -L * d1 * sn, v1y = L * d1 * c;
    const double v2x = -L * d2 * sn - L * d1 * d1 * c, v2y = L * d2 * c - L * d1 * d1 * sn;
    const double ax = -vy + v1x, ay = vx + v1y;
    const double bx = -vx - 2 * v1y + v2x, by = -vy + 2 * v1x + v2y;
    return {ax * ax + ay * ay, ax * by - ay * bx};
}
// The curve it is worked out on: an arm's roller on a drum, a translating follower's groove,
// an arm's roller on a disc, a translating follower on a disc.
enum class FormeCourbure { Tambour, Cylindre, Bras, Poussoir };

// The largest value of f between a and c, f(b) = fb being above f(a) and f(c): Brent's
// search, parabolas through the best three points while they close in, golden sections
// where they do not (a peak whose curvature changes at its top, as at the joint of two
// zones of a law). Stops when the place is known to a hundred-thousandth of the interval,
// or a parabola moves it by less.
template <class F>
std::pair<double, double> MaximumBrent(double a, double b, double c, double fa, double fb, double fc, F f)
{
    constexpr double OrSur = 0.3819660112501051;
    const double tol1 = 1e-5 * (c - a), tol2 = 2 * tol1;
    // Started on the parabola through the three points known.
    const bool gaucheMieux = fa >= fc;
    double x = b, w = gaucheMieux ? a : c, v = gaucheMieux ? c : a;
    double fx = -fb, fw = -(gaucheMieux ? fa : fc), fv = -(gaucheMieux ? fc : fa), d = 0, e = c - a;
    for (int iteration = 0; iteration < 60; ++iteration) {
        const double xm = 0.5 * (a + c);
        if (std::fabs(x - xm) <= tol2 - 0.5 * (c - a))
            break;
        bool parabole = false;
        if (std::fabs(e) > tol1) {
            const double r = (x - w) * (fx - fv);
            double q = (x - v) * (fx - fw);
            double p = (x - v) * q - (x - w) * r;
            q = 2 * (q - r);
            if (q > 0)
                p = -p;
            q = std::fabs(q);
            const double avant = e;
            e = d;
            if (std::fabs(p) < std::fabs(0.5 * q * avant) && p > q * (a - x) && p < q * (c - x)) {
                d = p / q;
                const double u = x + d;
                if (u - a < tol2 || c - u < tol2)
                    d = std::copysign(tol1, xm - x);
                parabole = true;
            }
        }
        if (!parabole) {
            e = x >= xm ? a - x : c - x;
            d = OrSur * e;
        }
        const double u = std::fabs(d) >= tol1 ? x + d : x + std::copysign(tol1, d);
        const double fu = -f(u);
        if (fu <= fx) {
            (u >= x ? a : c) = x;
            v = w, fv = fw;
            w = x, fw = fx;
            x = u, fx = fu;
        } else {
            (u < x ? a : c) = u;
            if (fu <= fw || w == x) {
                v = w, fv = fw;
                w = u, fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u, fv = fu;
            }
        }
        // A parabola that moves the top by less than the tolerance has found it.
        if (parabole && std::fabs(d) <= tol1)
            break;
    }
    return {x, -fx};
}

} // namespace

// The calculation's insides: its study, the law catalogue it reads, what it told, and
// what one step leaves for the next. Each step works on `came` only.
class CalculCame::Moteur {
public:
    Moteur(CameEnCalcul& calcul, const CatalogueLois& lois) : came(&calcul), lois(lois) {}

    CameEnCalcul* const came;
    const CatalogueLois& lois;
    // The law of the segment being walked and its normalised points: this run's own.
    EvaluationLoi evaluation;
    // What the calculation told, in order.
    std::vector<Avis> avis;
    // The points the force steps found where the follower jams, until they are told.
    Blocages blocages;
    // The contact directions of each point of a swinging arm's cam, left by the profile for
    // the forces of the same calculation.
    std::vector<Contacts> contactsBras;

    void Dit(Avis a) { avis.push_back(std::move(a)); }
    bool Refuse(const Libelle& message, Icone icone = Icone::Exclamation, const Libelle& titre = {});

    void Angulaire();
    void Lineaire();
    void Cylindrique();
    void Oscillation();
    bool ControleEtude(const QString& typeCame);
    void SignaleTourOuvert(const QString& typeCame);
    void CinematiqueAngulaire();
    void CinematiqueLineaire();
    void CinematiqueCylindrique();
    void CinematiqueOscillation();
    void ProfilPlan();
    void ProfilCylindrique();
    void ControleBras();
    void ControleCourbure();
    void ControleRainure();
    void ForcesAngulaire();
    void ForcesLineaire();
    void ForcesCylindrique();
    void ForcesOscillation();
    void ForcesConjuguees(int i);
    void ForcesConjugueesSuiveur(int i);
    // `quoiChanger`: the closing text, naming what the user can change on this mechanism.
    bool DitBlocages(int quoiChanger);

private:
    class ParcoursSegments;

    double VitesseAngulaireCame() const;
    void DimensionnePoints(bool angulaires);
    bool LoiDuSegment(int k, bool immobile);
    int IndicePoint(double n, int i) const;
    void RemetExtremesCinematique();
    void RemetExtremesAngulaires();
    void MoyenneGalet(int premier);
    double GraviteX() const;
    double GraviteY() const;
    Vecteur VecteurMouvementBras(double L, double c, double s) const;
    double AngleMouvementBras(double L, double c, double s) const;
    double AngleMouvementBras(double L, double brasDegres) const;
    Vecteur TangenteCentre(int i, double parW, bool oscillant) const;
    void PlaceGaletsBras();
    void PlaceGaletsRadiaux();
    void FinForces();
    Vecteur UniteMouvementBras(double L, double c, double s, double r) const;
    void RemetExtremesForces();
    void EleveForces(const PointLoi& point);
    template <typename Ecart>
    void Derivees(Ecart ecart);
    void EleveCinematique(const PointLoi& point);
    void EleveBras(const PointCinematique& bras, double angleCame);
    double VitessePeripherique() const;
    double VitesseGaletCylindre(double Vt, double V) const;
    double PasDeveloppe() const;
    double PenteRainure(int i) const;
    RainureBras RainureOscillante(int i) const;
    Courbure CourbureCentre(int i, FormeCourbure forme, double w, double w2) const;
    bool PrepareCame(const QString& type, bool angulaires, std::optional<DureesEnPoints>& durees);
    bool Reussit(void (Moteur::*etape)());

    // The extremes between the rows. Each moving segment as the kinematics walked it: its
    // law alone (row 0 of its own table, as the engine prepared it) or the law point file,
    // the points before it, its span and its rows.
    struct SegmentParcouru {
        int k = 0;
        double debut = 0, duree = 0;
        int premier = 0, lignes = 0;
        bool fichier = false;
        EvaluationLoi loi;
    };
    std::vector<SegmentParcouru> parcourus;
    // The motion of a point anywhere on a segment (x from 0 to 1), by the kinematics' formulas.
    struct MouvementExact {
        PointCinematique bras;
        double position = 0, vitesse = 0, acceleration = 0;
        double cosBras = 1, sinBras = 0;
    };
    // And the tangent of a disc cam's roller-centre curve there, as the profile takes it.
    struct TangenteExacte {
        double anglePression = 0, angle = 0, cosA = 0, sinA = 1, mouvement = 0, dr = 0, rdt = 0;
    };
    struct Sommet {
        double valeur, x;
        const SegmentParcouru* segment;
    };
    void NoteSegment(int k, double debut, double duree, int premier, int lignes);
    PointCinematique LoiExacte(const SegmentParcouru& s, double x) const;
    MouvementExact Mouvement(const SegmentParcouru& s, double x) const;
    // An arm of length L whose angle is the segment's plus `decalage` degrees.
    MouvementExact MouvementBras(const SegmentParcouru& s, double x, double L, double decalage) const;
    TangenteExacte TangenteMouvement(const MouvementExact& m) const { return TangenteMouvement(m, came->LongueurBras); }
    TangenteExacte TangenteMouvement(const MouvementExact& m, double L) const;

    // The smallest radius of curvature of the roller-centre curve between the rows: after
    // the curvature check, before the loads (every single cam type's forces step starts with it).
    void AffineCourbure();

public:
    void AffineForcesConjuguees();

private:
    double AngleCameExact(const SegmentParcouru& s, double x) const { return (s.debut + x * s.duree) / came->PointsParDegre; }
    template <class Ligne, class Exacte>
    std::optional<Sommet> SommetEntreLignes(double maxi, Ligne ligne, Exacte exacte) const;
    template <class Ligne, class Exacte>
    bool AffineMaxi(double& maxi, int& position, Ligne ligne, Exacte exacte);
    template <class Exacte>
    void AffineForces(Exacte forceCouple);
    void AffineCinematique();
    void AffinePression();
    RainureBras RainureOscillanteDe(const PointCinematique& bras) const;
};

CalculCame::CalculCame(CameEnCalcul& came, const CatalogueLois& lois)
    : came(came), moteur(std::make_unique<Moteur>(came, lois))
{
}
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

bool CalculCame::Moteur::Refuse(const Libelle& message, Icone icone, const Libelle& titre)
{
    Dit({message, icone, titre});
    came->Erreur = true;
    return false;
}

// The cam's turning speed (rad/s): the cam turns uniformly, so a derivative in time over
// it is the derivative per radian of cam rotation.
double CalculCame::Moteur::VitesseAngulaireCame() const { return came->VitesseCame * std::numbers::pi / 30; }

void CalculCame::Moteur::DimensionnePoints(bool angulaires)
{
    const size_t n = static_cast<size_t>(came->NbPoints) + 1;
    came->PointsLoi.assign(n, PointLoi{});
    came->PointsProfil.assign(n, PointProfil{});
    if (angulaires)
        came->PointsAngulaires.assign(n, PointCinematique{});
}

// The normalised law of segment k into PointsNormalises: the file law, or the law engine.
// A segment that does not move (`immobile`) has its law checked, its points left at zero.
bool CalculCame::Moteur::LoiDuSegment(int k, bool immobile)
{
    const SegmentLoi& segment = came->Segments[static_cast<size_t>(k)];
    if (segment.NomLoi == QLatin1String("Fichier")) {
        if (!PointsSegmentFichier(came->PointsLoiFichier, segment.Duree, evaluation.PointsNormalises))
            return Refuse(Texte(103) + QStringLiteral(" ' Fichier ' ") + Texte(521), Icone::Critique);
    } else {
        came->Erreur = false;
        // The law engine's refusal is this calculation's.
        if (std::optional<Avis> refus =
                CalculeSegment(lois, evaluation, segment, !immobile, RepereSegment{k, came->PointsParDegre})) {
            Dit(std::move(*refus));
            came->Erreur = true;
            return false;
        }
    }
    if (evaluation.PointsNormalises.size() < static_cast<size_t>(std::floor(segment.Duree)) + 1)
        return Refuse(Texte(75));
    return true;
}

// Point index of row i of a segment starting at offset n (a fraction only when the spans
// were not made whole); -1 beyond the arrays.
int CalculCame::Moteur::IndicePoint(double n, int i) const
{
    const double j = ArrondiPair(n + i);
    return j <= came->NbPoints ? static_cast<int>(j) : -1;
}

void CalculCame::Moteur::RemetExtremesCinematique()
{
    came->RayonMaxi = 0;
    came->RayonMini = 1E+18;
    came->VitesseMaxi = 0;
    came->AccelerationMaxi = 0;
    came->VitesseGaletMaxi = 0;
    came->PositionVitesseMaxi = 0;
    came->PositionAccelerationMaxi = 0;
}

void CalculCame::Moteur::RemetExtremesAngulaires()
{
    came->DeplacementAngulaireMaxi = 0;
    came->DeplacementAngulaireMini = 0;
    came->VitesseAngulaireMaxi = 0;
    came->AccelerationAngulaireMaxi = 0;
    came->PositionVitesseAngulaireMaxi = 0;
    came->PositionAccelerationAngulaireMaxi = 0;
}

// Mean of the roller speeds of points premier..NbPoints, over the number of values summed.
void CalculCame::Moteur::MoyenneGalet(int premier)
{
    double somme = 0;
    int nombre = 0;
    for (int j = premier; j <= came->NbPoints; ++j, ++nombre)
        somme += came->PointsLoi[static_cast<size_t>(j)].VitesseGalet;
    came->VitesseGaletMoyenne = nombre > 0 ? Int(somme / nombre) : 0;
}

// Gravity along the dial's direction (AngleMontage, degrees, counter-clockwise from +x,
// y up), 9.81 m/s^2: its x and y components.
double CalculCame::Moteur::GraviteX() const { return 9.81 * std::cos(came->AngleMontage * std::numbers::pi / 180); }
double CalculCame::Moteur::GraviteY() const { return 9.81 * std::sin(came->AngleMontage * std::numbers::pi / 180); }

// Angle (radians) from the radius vector of the roller centre to the direction the roller
// centre moves when the arm angle grows (perpendicular to the arm), for an arm of length
// L (mm) pivoted at (PivotX, PivotY) and turned by `brasDegres` (AnglePO1A included): the
// roller centre lies at pivot - L (cos t, sin t). Also from the cosine c and sine s of t,
// and as a vector (VecteurMouvementBras): the angle's cosine and sine times one length.
Vecteur CalculCame::Moteur::VecteurMouvementBras(double L, double c, double s) const
{
    const double cx = came->PivotX - L * c, cy = came->PivotY - L * s;
    const double mx = s, my = -c;
    return {mx * cx + my * cy, -mx * cy + my * cx};
}
double CalculCame::Moteur::AngleMouvementBras(double L, double c, double s) const
{
    const Vecteur v = VecteurMouvementBras(L, c, s);
    return trigo::Atan2(v.y, v.x);
}
double CalculCame::Moteur::AngleMouvementBras(double L, double brasDegres) const
{
    const double t = brasDegres * std::numbers::pi / 180;
    return AngleMouvementBras(L, std::cos(t), std::sin(t));
}

// The tangent of the roller-centre curve on the cam at point i, from the motion itself:
// the change of radius and the arc r dt the centre sweeps per radian of cam rotation, both
// times r (only their direction is wanted). `parW` is the inverse of the cam's speed
// (rad/s). A swinging arm's centre also turns about the cam centre as the arm swings: with v
// its place seen from the cam centre (arm L at pivot), v' = L dtheta (-sin, cos), the
// radius changes by v.v'/r and the arc by (r^2 + v x v')/r.
Vecteur CalculCame::Moteur::TangenteCentre(int i, double parW, bool oscillant) const
{
    const PointLoi& point = came->PointsLoi[static_cast<size_t>(i)];
    const double r = point.Position, dr = point.Vitesse * 1000 * parW;
    if (!oscillant)
        return {dr, r};
    const PointProfil& pp = came->PointsProfil[static_cast<size_t>(i)];
    const double L = came->LongueurBras, c = pp.CosBras, s = pp.SinBras;
    const double dtheta = came->PointsAngulaires[static_cast<size_t>(i)].Vitesse * parW;
    return {dr * r, r * r + L * dtheta * (L - came->PivotX * c - came->PivotY * s)};
}

// Polar angle of each roller centre of a swinging arm on the cam: the cam angle plus the
// turn of the roller centre about the cam centre since point 0, followed without jumps;
// with the roller's direction and its direction of motion. The motion, perpendicular to the
// arm, makes t - pi/2 with the x axis (t the arm's direction); the radius vector points
// opposite the roller's direction in the drawn frame: their difference needs no arc
// tangent. Where the arm stands still (a dwell) the direction is that of the point before.
void CalculCame::Moteur::PlaceGaletsBras()
{
    const double L = came->LongueurBras, pivotX = came->PivotX, pivotY = came->PivotY, pi = std::numbers::pi;
    const double po1a = came->AnglePO1A, radiansParDegre = pi / 180;
    const PointLoi* loi = came->PointsLoi.data();
    PointProfil* profil = came->PointsProfil.data();
    double phi0 = 0, phi = 0, precedent = 0, mouvement = 0;
    double cosAvant = std::nan(""), sinAvant = std::nan("");
    const int n = came->NbPoints;
    for (int debut = 0; debut <= n; debut += PointsParBloc) {
        const int fin = std::min(n + 1, debut + PointsParBloc);
        // The roller's direction at every point of the block (DirectionGaletVers), in one go.
        double xs[PointsParBloc], ys[PointsParBloc], directions[PointsParBloc];
        for (int i = debut; i < fin; ++i) {
            xs[i - debut] = L * profil[i].CosBras - pivotX;
            ys[i - debut] = L * profil[i].SinBras - pivotY;
        }
        trigo::Atan2Lot(ys, xs, directions, static_cast<size_t>(fin - debut));
        for (int i = debut; i < fin; ++i) {
            PointProfil& pp = profil[i];
            double direction = precedent;
            if (!MemesBits(pp.CosBras, cosAvant) || !MemesBits(pp.SinBras, sinAvant)) {
                cosAvant = pp.CosBras;
                sinAvant = pp.SinBras;
                direction = directions[i - debut];
                const double t = (po1a + loi[i].AngleBras) * radiansParDegre;
                mouvement = DansUnTour(t + pi / 2 - direction);
            }
            if (i == 0)
                phi0 = phi = direction;
            else
                phi += DansUnTour(direction - precedent);
            precedent = direction;
            pp.DirectionGalet = direction;
            pp.AnglePolaire = loi[i].AngleCame * radiansParDegre + (phi - phi0);
            pp.AngleMouvement = mouvement;
        }
    }
}

// A translating follower: the polar angle is the cam angle.
void CalculCame::Moteur::PlaceGaletsRadiaux()
{
    for (int i = 0; i <= came->NbPoints; ++i)
        came->PointsProfil[static_cast<size_t>(i)].AnglePolaire =
            std::numbers::pi * came->PointsLoi[static_cast<size_t>(i)].AngleCame / 180;
}

// The points nearest a right angle are named first: a finer step puts many points just
// under 90 degrees ahead of the worst ones. Then the points where a roller would pull,
// the largest pull first.
// `quoiChanger`: the closing text, naming what the user can change on this mechanism.
bool CalculCame::Moteur::DitBlocages(int quoiChanger)
{
    Blocages vus = std::exchange(blocages, Blocages{});
    if (vus.points.empty() && vus.tractions.empty())
        return false;
    QString texte;
    if (!vus.points.empty()) {
        std::stable_sort(vus.points.begin(), vus.points.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        const int nombre = static_cast<int>(vus.points.size());
        texte += Texte(825) + FinLigne + FinLigne;
        for (int i = 0; i < std::min(nombre, PointsNommes); ++i)
            texte += LigneAngleCame(vus.points[i].first) + Texte(135) + QStringLiteral(" ")
                     + Format(vus.points[i].second, QStringLiteral("0.00")) + QStringLiteral(" ") + Texte(173) + FinLigne;
        texte += AutresPoints(nombre) + FinLigne;
    }
    if (!vus.tractions.empty()) {
        std::stable_sort(vus.tractions.begin(), vus.tractions.end(),
                         [](const auto& a, const auto& b) { return a.force < b.force; });
        const int nombre = static_cast<int>(vus.tractions.size());
        texte += Texte(852).arg(nombre) + FinLigne + FinLigne;
        for (int i = 0; i < std::min(nombre, PointsNommes); ++i)
            texte += LigneAngleCame(vus.tractions[i].angleCame) + Texte(136) + QStringLiteral(" G")
                     + QString::number(vus.tractions[i].galet) + QStringLiteral(" ")
                     + Format(vus.tractions[i].force, QStringLiteral("0.00")) + QStringLiteral(" N") + FinLigne;
        texte += AutresPoints(nombre) + FinLigne;
    }
    Dit({texte + Texte(quoiChanger), Icone::Critique});
    return true;
}

// The end of a force procedure: a jam refuses the study. A translating follower has
// neither pivot nor arms: its message names what it has.
void CalculCame::Moteur::FinForces()
{
    const QString& type = came->TypeCame;
    const int quoiChanger = type == QLatin1String("Cylindrique") ? 1000 : type == QLatin1String("Lineaire") ? 1001 : 826;
    if (DitBlocages(quoiChanger))
        came->Erreur = true;
}

// The unit vector of a swinging arm's roller motion: VecteurMouvementBras over its
// length, which is the roller centre's distance r from the cam centre (the motion's unit
// direction turned into the frame of the radius vector).
Vecteur CalculCame::Moteur::UniteMouvementBras(double L, double c, double s, double r) const
{
    const Vecteur m = VecteurMouvementBras(L, c, s);
    const double ir = 1 / r;
    return {m.x * ir, m.y * ir};
}

void CalculCame::Moteur::RemetExtremesForces()
{
    blocages = {};
    came->ForceMaxi = 0;
    came->CoupleMaxi = 0;
    came->PositionForceMaxi = 0;
    came->PositionCoupleMaxi = 0;
}

void CalculCame::Moteur::EleveForces(const PointLoi& point)
{
    Eleve(point.Force, came->ForceMaxi, came->PositionForceMaxi, point.AngleCame);
    Eleve(point.Couple, came->CoupleMaxi, came->PositionCoupleMaxi, point.AngleCame);
}

// Fills the first and second derivative fields of PointsProfil from position and the
// four profile coordinates: ecart(value at a point, value at the next) for every point
// but the last, which takes those of point 0. One walk: the second differences of a point
// follow as soon as the first differences of the next one are known.
template <typename Ecart>
void CalculCame::Moteur::Derivees(Ecart ecart)
{
    std::vector<PointProfil>& profil = came->PointsProfil;
    if (profil.empty())
        return;
    const size_t n = profil.size() - 1;
    const PointLoi* loi = came->PointsLoi.data();
    PointProfil* p = profil.data();
    const auto premieres = [&](PointProfil& a, double position, const PointProfil& b, double positionSuivante) {
        a.DPosition = ecart(position, positionSuivante);
        a.DXExterieur = ecart(a.XExterieur, b.XExterieur);
        a.DYExterieur = ecart(a.YExterieur, b.YExterieur);
        a.DXInterieur = ecart(a.XInterieur, b.XInterieur);
        a.DYInterieur = ecart(a.YInterieur, b.YInterieur);
    };
    const auto secondes = [&](PointProfil& a, const PointProfil& b) {
        a.D2Position = ecart(a.DPosition, b.DPosition);
        a.D2XExterieur = ecart(a.DXExterieur, b.DXExterieur);
        a.D2YExterieur = ecart(a.DYExterieur, b.DYExterieur);
        a.D2XInterieur = ecart(a.DXInterieur, b.DXInterieur);
        a.D2YInterieur = ecart(a.DYInterieur, b.DYInterieur);
    };
    const auto reprend = [](PointProfil& a, const PointProfil& b, bool secondes) {
        if (!secondes) {
            a.DPosition = b.DPosition;
            a.DXExterieur = b.DXExterieur;
            a.DYExterieur = b.DYExterieur;
            a.DXInterieur = b.DXInterieur;
            a.DYInterieur = b.DYInterieur;
        } else {
            a.D2Position = b.D2Position;
            a.D2XExterieur = b.D2XExterieur;
            a.D2YExterieur = b.D2YExterieur;
            a.D2XInterieur = b.D2XInterieur;
            a.D2YInterieur = b.D2YInterieur;
        }
    };
    for (size_t i = 0; i < n; ++i) {
        premieres(p[i], loi[i].Position, p[i + 1], loi[i + 1].Position);
        if (i > 0)
            secondes(p[i - 1], p[i]);
    }
    reprend(p[n], p[0], false);
    if (n > 0)
        secondes(p[n - 1], p[n]);
    reprend(p[n], p[0], true);
}

// ---------------------------------------------------------------------------------------
// Study checks and durations

namespace {

// A segment starts where the follower is at the end of the one before, to a thousandth of
// a millimetre or of a degree; more would be a jump in no time.
constexpr double EcartJonctionAdmis = 0.001;

// Segments 2..NbSegments each against where the follower really is at the end of the one
// before: a segment with a law point file ends where the file's last row leaves it (back at
// its start after an out-and-back law), not at the end of the stroke it names.
std::optional<Avis> SautEntreSegments(const CameEnCalcul& c, const QString& typeCame)
{
    const bool angles = EstOscillant(typeCame) || typeCame == QLatin1String("Oscillation");
    const int nb = std::min(c.NbSegments, static_cast<int>(c.Segments.size()) - 1);
    for (int k = 2; k <= nb; ++k) {
        const SegmentLoi avant = SegmentParcouru(c.Segments[static_cast<size_t>(k) - 1], c.PointsLoiFichier);
        const SegmentLoi& s = c.Segments[static_cast<size_t>(k)];
        const double fin = angles ? avant.AngleFin : avant.PositionFin;
        const double debut = angles ? s.AngleDebut : s.PositionDebut;
        if (std::fabs(debut - fin) < EcartJonctionAdmis)
            continue;
        const QString unite = angles ? QStringLiteral("°") : QStringLiteral(" mm");
        return Avis(Texte(187) + QStringLiteral(" %1: ").arg(k)
                        + Texte(850).arg(TexteNombre(debut) + unite, QString::number(k - 1), TexteNombre(fin) + unite,
                                         TexteNombre(std::fabs(debut - fin)) + unite),
                    Icone::Exclamation);
    }
    return std::nullopt;
}

} // namespace

std::optional<Avis> RefusEtude(const CameEnCalcul& calcul, const QString& typeCame)
{
    const CameEnCalcul* const came = &calcul;
    const auto Refuse = [](const QString& message, Icone icone = Icone::Exclamation) {
        return std::optional<Avis>(Avis(message, icone));
    };
    const int p = came->PointsParDegre;
    if (p != 1 && p != 2 && p != 4 && p != 5 && p != 8 && p != 10)
        return Refuse(Texte(519) + FinLigne + Texte(520));
    if (came->NbSegments < 1 || came->Segments.size() < static_cast<size_t>(came->NbSegments) + 1)
        return Refuse(Texte(69));
    if (!Positif(came->VitesseCame))
        return Refuse(Texte(69));
    for (int k = 1; k <= came->NbSegments; ++k) {
        const SegmentLoi& s = came->Segments[static_cast<size_t>(k)];
        if (!Positif(s.Duree) || !Positif(s.Temps))
            return Refuse(Texte(69));
        if (s.NomLoi == QLatin1String("Fichier")
            && came->PointsLoiFichier.size() != static_cast<size_t>(DerniereLigneFichierLoi) + 1)
            return Refuse(Texte(103) + QStringLiteral(" ' Fichier ' ") + Texte(521), Icone::Critique);
    }
    if (std::optional<Avis> saut = SautEntreSegments(*came, typeCame))
        return saut;
    if (typeCame == QLatin1String("ConjuguesOscillation")) {
        if (!Positif(came->LongueurBrasGuide) || !Positif(came->LongueurBrasSuiveur)
            || !Positif(came->RayonGaletGuide) || !Positif(came->RayonGaletSuiveur))
            return Refuse(Texte(69));
    } else if (!Positif(came->RayonGalet)) {
        return Refuse(Texte(69));
    }
    if (typeCame == QLatin1String("Angulaire") && !Positif(came->LongueurBras))
        return Refuse(Texte(69));
    if (EstOscillant(typeCame) && came->PivotX == 0 && came->PivotY == 0)
        return Refuse(Texte(657), Icone::Information);
    if ((typeCame == QLatin1String("Cylindrique") || typeCame == QLatin1String("Oscillation"))
        && !Positif(came->DiametreCylindre))
        return Refuse(Texte(69));
    if (typeCame == QLatin1String("Oscillation") && !Positif(came->LongueurBras))
        return Refuse(Texte(69));
    if (typeCame == QLatin1String("Lineaire")) {
        for (int k = 1; k <= came->NbSegments; ++k) {
            const SegmentLoi& s = came->Segments[static_cast<size_t>(k)];
            if (!Positif(s.PositionDebut) || !Positif(s.PositionFin))
                return Refuse(Texte(75));
        }
    }
    return std::nullopt;
}

bool CalculCame::Moteur::ControleEtude(const QString& typeCame)
{
    if (std::optional<Avis> refus = RefusEtude(*came, typeCame))
        return Refuse(refus->texte, refus->icone);
    return true;
}

std::optional<QString> AvertissementTourOuvert(const CameEnCalcul& calcul, const QString& typeCame)
{
    const CameEnCalcul* const came = &calcul;
    const int nb = came->NbSegments;
    if (nb < 1 || came->Segments.size() < static_cast<size_t>(nb) + 1)
        return std::nullopt;
    const bool angles = typeCame == QLatin1String("Angulaire") || typeCame == QLatin1String("Oscillation")
                        || typeCame == QLatin1String("ConjuguesOscillation");
    double somme = 0, course = 0;
    for (int k = 1; k <= nb; ++k) {
        const SegmentLoi& s = came->Segments[static_cast<size_t>(k)];
        somme += s.Duree;
        // Each segment goes on from where the one before ended, by its own amplitude: the
        // motion's end is the first start plus all of them. A law of the table goes from 0
        // to 1; a law point file ends where its last row does (an out-and-back law at 0).
        double part = 1;
        const std::vector<PointCinematique>& fichier = came->PointsLoiFichier;
        if (s.NomLoi == QLatin1String("Fichier") && fichier.size() > static_cast<size_t>(DerniereLigneFichierLoi))
            part = fichier[DerniereLigneFichierLoi].Position - fichier[0].Position;
        course += part * (angles ? s.AngleFin - s.AngleDebut : s.PositionFin - s.PositionDebut);
    }
    const double degres = 360 - somme;
    double millimetres = 0;
    if (angles) {
        // The arm's swing from the motion's end back to its start, as its roller moves.
        const double bras =
            typeCame == QLatin1String("ConjuguesOscillation") ? came->LongueurBrasGuide : came->LongueurBras;
        millimetres = 2 * bras * std::sin(std::numbers::pi * std::fabs(course) / 360);
    } else {
        millimetres = std::fabs(course);
    }
    // A hundredth of either is below what a field shows or a machine makes.
    if (std::fabs(degres) < 0.01 && millimetres < 0.01)
        return std::nullopt;
    const auto millieme = [](double v) { return TexteNombre(std::round(v * 1000) / 1000); };
    return Texte(807).arg(millieme(somme), millieme(degres), millieme(millimetres));
}

void CalculCame::Moteur::SignaleTourOuvert(const QString& typeCame)
{
    if (const std::optional<QString> avertissement = AvertissementTourOuvert(*came, typeCame))
        Dit({*avertissement, Icone::Exclamation});
}

DureesEnPoints::DureesEnPoints(std::vector<SegmentLoi>& segments, int nbSegments, int pointsParDegre, int& nbPoints)
    : segments(&segments)
{
    const int p = pointsParDegre;
    const int nb = nbSegments;
    if (p < 1 || nb < 1 || segments.size() < static_cast<size_t>(nb) + 1) {
        refus = Avis(Texte(69), Icone::Exclamation);
        return;
    }
    // The running sum is rounded, not each span: spans ending in half points then still
    // close the cam on its full turn (44.5 + 44.5 points give 89, not 44 + 44).
    std::vector<double> points(static_cast<size_t>(nb) + 1);
    double cumul = 0, total = 0;
    for (int k = 1; k <= nb; ++k) {
        cumul += segments[static_cast<size_t>(k)].Duree * p;
        const double fin = ArrondiPair(cumul);
        const double n = fin - total;
        if (!(n >= 1)) {
            refus = Avis(Texte(69), Icone::Exclamation);
            return;
        }
        points[static_cast<size_t>(k)] = n;
        total = fin;
        if (!(total <= 32767)) {
            refus = Avis(Texte(75), Icone::Exclamation);
            return;
        }
    }
    durees.resize(static_cast<size_t>(nb) + 1);
    temps.resize(static_cast<size_t>(nb) + 1);
    for (int k = 1; k <= nb; ++k) {
        SegmentLoi& s = segments[static_cast<size_t>(k)];
        durees[static_cast<size_t>(k)] = s.Duree;
        temps[static_cast<size_t>(k)] = s.Temps;
        // A span that is not a whole number of points is computed over the nearest whole
        // number, its time scaled with it so the cam keeps its speed.
        const double n = points[static_cast<size_t>(k)];
        if (n != s.Duree * p)
            s.Temps = s.Temps * n / (s.Duree * p);
        s.Duree = n;
    }
    nbPoints = static_cast<int>(total);
    valide = true;
}

DureesEnPoints::~DureesEnPoints()
{
    if (!valide)
        return;
    const size_t nb = std::min(durees.size(), segments->size());
    for (size_t k = 1; k < nb; ++k) {
        (*segments)[k].Duree = durees[k];
        (*segments)[k].Temps = temps[k];
    }
}

// ---------------------------------------------------------------------------------------
// Kinematics

// The walk every kinematics shares, segment by segment: Suivant() puts the next segment's
// law into PointsNormalises; Debut() is its start value (the end of the one before, in arm
// angles or in positions); its rows 0..Lignes()-1 are points Indice(i) of the arrays, whose
// cam angle Point(i) sets. A law that fails ends the walk with Echoue() true.
class CalculCame::Moteur::ParcoursSegments {
public:
    ParcoursSegments(Moteur& moteur, bool enAngles) : moteur(moteur), came(moteur.came), enAngles(enAngles)
    {
        moteur.parcourus.clear();
    }

    bool Suivant()
    {
        if (echec || k > came->NbSegments)
            return false;
        if (k >= 1)
            n += Segment().Duree;
        if (++k > came->NbSegments)
            return false;
        const SegmentLoi& s = Segment();
        const bool immobile = enAngles ? s.AngleDebut == s.AngleFin : s.PositionDebut == s.PositionFin;
        if (!moteur.LoiDuSegment(k, immobile)) {
            echec = true;
            return false;
        }
        if (k == 1) {
            if (enAngles)
                came->Segments[0].AngleFin = came->Segments[1].AngleDebut;
            else
                came->Segments[0].PositionFin = came->Segments[1].PositionDebut;
        }
        debutEntier = n >= 0 && n <= came->NbPoints ? static_cast<int>(n) : -1;
        // Rows up to the segment's span and within the arrays.
        lignes = 0;
        if (n == debutEntier && Segment().Duree >= 0 && Segment().Duree < 1e9)
            lignes = std::min(static_cast<int>(Segment().Duree), came->NbPoints - debutEntier) + 1;
        else
            while (lignes <= Segment().Duree && moteur.IndicePoint(n, lignes) >= 0)
                ++lignes;
        if (!immobile && lignes > 0)
            moteur.NoteSegment(k, n, Segment().Duree, Indice(0), lignes);
        return true;
    }
    bool Echoue() const { return echec; }

    const SegmentLoi& Segment() const { return came->Segments[static_cast<size_t>(k)]; }
    // Where the follower really is after the segment before: a law point file's last row
    // may leave it short of the stroke's end (an out-and-back law: back at its start).
    double Debut() const
    {
        const SegmentLoi avant = ::SegmentParcouru(came->Segments[static_cast<size_t>(k) - 1], came->PointsLoiFichier);
        return enAngles ? avant.AngleFin : avant.PositionFin;
    }
    int Lignes() const { return lignes; }
    // A segment that starts on a whole point (spans made whole) needs no rounding.
    int Indice(int i) const { return n == debutEntier ? debutEntier + i : moteur.IndicePoint(n, i); }
    const PointCinematique& Loi(int i) const { return moteur.evaluation.PointsNormalises[static_cast<size_t>(i)]; }
    PointLoi& Point(int i) const { return Point(i, Indice(i)); }
    // Row i, already known to be point j.
    PointLoi& Point(int i, int j) const
    {
        PointLoi& point = came->PointsLoi[static_cast<size_t>(j)];
        point.AngleCame = (i + n) / came->PointsParDegre;
        return point;
    }

private:
    Moteur& moteur;
    CameEnCalcul* const came;
    bool enAngles;
    int k = 0, lignes = 0;
    double n = 0; // points before the segment
    int debutEntier = 0;
    bool echec = false;
};

// The extremes every kinematics counts, point after point as the walk goes.
void CalculCame::Moteur::EleveCinematique(const PointLoi& point)
{
    Eleve(point.Vitesse, came->VitesseMaxi, came->PositionVitesseMaxi, point.AngleCame);
    Eleve(point.Acceleration, came->AccelerationMaxi, came->PositionAccelerationMaxi, point.AngleCame);
    came->VitesseGaletMaxi = std::max(came->VitesseGaletMaxi, point.VitesseGalet);
}

void CalculCame::Moteur::EleveBras(const PointCinematique& bras, double angleCame)
{
    Eleve(bras.Vitesse, came->VitesseAngulaireMaxi, came->PositionVitesseAngulaireMaxi, angleCame);
    Eleve(bras.Acceleration, came->AccelerationAngulaireMaxi, came->PositionAccelerationAngulaireMaxi, angleCame);
}

void CalculCame::Moteur::CinematiqueAngulaire()
{
    RemetExtremesCinematique();
    RemetExtremesAngulaires();
    PetitsRayons petits(came->RayonGalet);
    const double x = came->PivotX / 1000, y = came->PivotY / 1000, L = came->LongueurBras / 1000;
    const double pivotX = came->PivotX, pivotY = came->PivotY, bras0 = came->LongueurBras, po1a = came->AnglePO1A;
    const double pi = std::numbers::pi, Rg = came->RayonGalet, vitesseCame = came->VitesseCame, radiansParDegre = pi / 180;
    // The arm's cosine and sine, the roller's radius, its inverse (per metre) and the
    // roller's speed: they change with the arm only.
    double tAvant = std::nan(""), C = 0, S = 0, R = 0, parRayon = 0;
    int vitesseGalet = 0;
    bool atteint = false;
    const bool brasValide = bras0 != 0 && std::isfinite(bras0);
    const double carres = pivotX * pivotX + pivotY * pivotY + bras0 * bras0;
    const double limiteBras = ((pivotX * pivotX + pivotY * pivotY) + bras0 * bras0) / 2 / bras0;
    ParcoursSegments parcours(*this, true);
    while (parcours.Suivant()) {
        const SegmentLoi& s = parcours.Segment();
        const double ecart = EcartJonction(s.AngleDebut, s.AngleFin);
        const double radians = pi * ecart / 180; // the swing of the segment
        const double debut = parcours.Debut();
        const double T = s.Temps;
        // The law's derivatives per unit of the segment, in radians per second and per second².
        const double vitesseSegment = radians / T, accelerationSegment = radians / (T * T);
        Extreme vitesse{came->VitesseMaxi, came->PositionVitesseMaxi},
            acceleration{came->AccelerationMaxi, came->PositionAccelerationMaxi},
            vitesseBras{came->VitesseAngulaireMaxi, came->PositionVitesseAngulaireMaxi},
            accelerationBras{came->AccelerationAngulaireMaxi, came->PositionAccelerationAngulaireMaxi};
        double deplacementMaxi = came->DeplacementAngulaireMaxi, rayonMaxi = came->RayonMaxi,
               rayonMini = came->RayonMini, vitesseGaletMaxi = came->VitesseGaletMaxi;
        const auto rend = [&] {
            vitesse.Rend();
            acceleration.Rend();
            vitesseBras.Rend();
            accelerationBras.Rend();
            came->DeplacementAngulaireMaxi = deplacementMaxi;
            came->RayonMaxi = rayonMaxi;
            came->RayonMini = rayonMini;
            came->VitesseGaletMaxi = vitesseGaletMaxi;
        };
        PointProfil* profils = came->PointsProfil.data();
        PointCinematique* angulaires = came->PointsAngulaires.data();
        const PointCinematique* lois = evaluation.PointsNormalises.data();
        const int lignes = parcours.Lignes();
        // The arm's direction at every row of a block, and its cosine and sine in one go.
        for (int debutBloc = 0; debutBloc < lignes; debutBloc += PointsParBloc) {
            const int finBloc = std::min(lignes, debutBloc + PointsParBloc);
            double ts[PointsParBloc], cs[PointsParBloc], ss[PointsParBloc];
            for (int i = debutBloc; i < finBloc; ++i)
                ts[i - debutBloc] = (po1a + (debut + ecart * lois[i].Position)) * radiansParDegre;
            trigo::SinCosLot(ts, ss, cs, static_cast<size_t>(finBloc - debutBloc));
            for (int i = debutBloc; i < finBloc; ++i) {
                const PointCinematique& u = lois[i];
                const int j = parcours.Indice(i);
                PointLoi& point = parcours.Point(i, j);
                PointProfil& profil = profils[j];
                PointCinematique& bras = angulaires[j];
                const double theta = debut + ecart * u.Position;
                const double omega = vitesseSegment * u.Vitesse;
                const double alpha = accelerationSegment * u.Acceleration;
                bras = {theta, omega, alpha};
                if (std::fabs(theta) > deplacementMaxi)
                    deplacementMaxi = std::fabs(theta);
                vitesseBras.Eleve(omega, point.AngleCame);
                accelerationBras.Eleve(alpha, point.AngleCame);

                point.AngleBras = theta;
                // The arm's direction, its cosine and sine kept for the profile and the forces;
                // on a dwell the arm's direction and radius are those of the point before.
                const double t = ts[i - debutBloc];
                if (!MemesBits(t, tAvant)) {
                    tAvant = t;
                    S = ss[i - debutBloc];
                    C = cs[i - debutBloc];
                    // RayonBrasVers, its constant terms taken out of the loop.
                    const double p = C * pivotX + S * pivotY;
                    atteint = brasValide && p <= limiteBras;
                    R = atteint ? std::sqrt(std::max(0.0, carres - p * (bras0 + bras0))) : 0;
                    parRayon = 1000 / R;
                    vitesseGalet = Int((R - Rg) * vitesseCame / Rg);
                }
                profil.CosBras = C;
                profil.SinBras = S;
                if (!atteint || !(R > 0)) {
                    // The roller centre cannot be placed (or falls on the cam centre): no profile.
                    rend();
                    return void(Refuse(Texte(75)));
                }
                point.Position = R;
                petits.Controle(R, j);
                rayonMaxi = std::max(rayonMaxi, R);
                rayonMini = std::min(rayonMini, R);

                const double ir = parRayon, q = L * ir;
                const double V = -q * (y * C - x * S) * omega;
                point.Vitesse = V;
                point.Acceleration = -V * V * ir + q * ((x * omega * omega - y * alpha) * C + (y * omega * omega + x * alpha) * S);
                point.VitesseGalet = vitesseGalet;
                vitesse.Eleve(point.Vitesse, point.AngleCame);
                acceleration.Eleve(point.Acceleration, point.AngleCame);
                vitesseGaletMaxi = std::max(vitesseGaletMaxi, point.VitesseGalet);
            }
        }
        rend();
    }
    if (parcours.Echoue())
        return;
    MoyenneGalet(0);
    AffineCinematique();
    petits.Dit(avis);
    came->Erreur = false;
}

void CalculCame::Moteur::CinematiqueLineaire()
{
    RemetExtremesCinematique();
    PetitsRayons petits(came->RayonGalet);
    ParcoursSegments parcours(*this, false);
    while (parcours.Suivant()) {
        const SegmentLoi& s = parcours.Segment();
        const double c = s.PositionFin - s.PositionDebut;
        const double debut = parcours.Debut();
        const double T = s.Temps;
        for (int i = 0; i < parcours.Lignes(); ++i) {
            const PointCinematique& u = parcours.Loi(i);
            PointLoi& point = parcours.Point(i);
            const double P = debut + c * u.Position;
            point.Position = P;
            petits.Controle(P, parcours.Indice(i));
            came->RayonMaxi = std::max(came->RayonMaxi, P);
            came->RayonMini = std::min(came->RayonMini, P);
            point.Vitesse = c / 1000 * u.Vitesse / T;
            point.Acceleration = c / 1000 * u.Acceleration / (T * T);
            point.VitesseGalet = Int((P - came->RayonGalet) * came->VitesseCame / came->RayonGalet);
            EleveCinematique(point);
        }
    }
    if (parcours.Echoue())
        return;
    MoyenneGalet(0);
    AffineCinematique();
    petits.Dit(avis);
}

double CalculCame::Moteur::VitessePeripherique() const { return 2 * came->VitesseCame * std::numbers::pi / 60 * came->DiametreCylindre / 2 / 1000; }

double CalculCame::Moteur::VitesseGaletCylindre(double Vt, double V) const
{
    return Int(60 / (2 * std::numbers::pi) * std::sqrt(Vt * Vt + V * V) / (came->RayonGalet / 1000));
}

void CalculCame::Moteur::CinematiqueCylindrique()
{
    RemetExtremesCinematique();
    const double Vt = VitessePeripherique();
    ParcoursSegments parcours(*this, false);
    while (parcours.Suivant()) {
        const SegmentLoi& s = parcours.Segment();
        const double c = s.PositionFin - s.PositionDebut;
        const double v0 = c / 1000 / s.Temps;
        const double a0 = v0 / s.Temps;
        const double debut = parcours.Debut();
        for (int i = 0; i < parcours.Lignes(); ++i) {
            const PointCinematique& u = parcours.Loi(i);
            PointLoi& point = parcours.Point(i);
            const double P = debut + c * u.Position;
            point.Position = P;
            came->RayonMaxi = std::max(came->RayonMaxi, P);
            came->RayonMini = std::min(came->RayonMini, P);
            point.Vitesse = u.Vitesse * v0;
            point.Acceleration = u.Acceleration * a0;
            point.VitesseGalet = VitesseGaletCylindre(Vt, point.Vitesse);
            EleveCinematique(point);
        }
    }
    if (parcours.Echoue())
        return;
    MoyenneGalet(1);
    AffineCinematique();
    came->Erreur = false;
}

void CalculCame::Moteur::CinematiqueOscillation()
{
    RemetExtremesCinematique();
    RemetExtremesAngulaires();
    const double Vt = VitessePeripherique();
    const double L = came->LongueurBras;
    ParcoursSegments parcours(*this, true);
    while (parcours.Suivant()) {
        const SegmentLoi& s = parcours.Segment();
        const double ecart = s.AngleFin - s.AngleDebut;
        const double w0 = std::numbers::pi * ecart / 180 / s.Temps;
        const double a0 = w0 / s.Temps;
        const double debut = parcours.Debut();
        for (int i = 0; i < parcours.Lignes(); ++i) {
            const PointCinematique& u = parcours.Loi(i);
            PointLoi& point = parcours.Point(i);
            PointCinematique& bras = came->PointsAngulaires[static_cast<size_t>(parcours.Indice(i))];
            bras.Position = debut + ecart * u.Position;
            bras.Vitesse = u.Vitesse * w0;
            bras.Acceleration = u.Acceleration * a0;
            EleveBras(bras, point.AngleCame);
            point.AngleBras = bras.Position;
            // The roller centre's axial position and its time derivatives.
            const double theta = bras.Position * std::numbers::pi / 180;
            const double c = std::cos(theta), sn = std::sin(theta);
            point.Position = L * sn;
            point.Vitesse = L * bras.Vitesse * c / 1000;
            point.Acceleration = L * (bras.Acceleration * c - bras.Vitesse * bras.Vitesse * sn) / 1000;
            point.VitesseGalet = VitesseGaletCylindre(Vt, point.Vitesse);
            EleveCinematique(point);
        }
    }
    if (parcours.Echoue())
        return;
    MoyenneGalet(1);
    AffineCinematique();
    // The swing counts from the arm at 0 and through the segment end angles.
    for (int k = 1; k <= came->NbSegments; ++k) {
        const double a = came->Segments[static_cast<size_t>(k)].AngleFin;
        came->DeplacementAngulaireMaxi = std::max(came->DeplacementAngulaireMaxi, a);
        came->DeplacementAngulaireMini = std::min(came->DeplacementAngulaireMini, a);
    }
    // Axial length: the roller centre runs from L sin(mini) to L sin(maxi), plus the roller
    // and a margin.
    const double course = L * (std::sin(came->DeplacementAngulaireMaxi * std::numbers::pi / 180)
                               - std::sin(came->DeplacementAngulaireMini * std::numbers::pi / 180));
    came->EpaisseurCame = Val(Format(course + 2 * came->RayonGalet + 10, QStringLiteral("####.##")));
    came->RayonMaxi = came->EpaisseurCame;
    came->Erreur = false;
}

// ---------------------------------------------------------------------------------------
// Profiles

void CalculCame::Moteur::ProfilPlan()
{
    const int n = came->NbPoints;
    const double Rg = came->RayonGalet;
    const double k = 180.0 * came->PointsParDegre / std::numbers::pi;
    const bool oscillant = EstOscillant(came->TypeCame);

    for (int i = 0; i <= n; ++i) {
        if (!(came->PointsLoi[static_cast<size_t>(i)].Position > 0))
            return void(Refuse(Texte(75)));
    }
    if (oscillant)
        PlaceGaletsBras();
    else
        PlaceGaletsRadiaux();

    // Tangent of the roller-centre curve on the cam, from the radius vector (pi/2 where
    // the radius does not change); the profiles are offset along its normal. The pressure
    // angle field holds the angle from the roller centre's direction of motion to that
    // tangent (pi/2 when the contact normal lies along the motion): the radius for a
    // translating follower, the perpendicular to the arm for an oscillating one.
    const double pi = std::numbers::pi;
    const PointLoi* loi = came->PointsLoi.data();
    PointProfil* profil = came->PointsProfil.data();
    double pressionMaxi = 0;
    if (oscillant)
        contactsBras.resize(static_cast<size_t>(n) + 1);
    // With the cam turning, the radius's own derivatives come from the motion at the point
    // (a difference between points is the derivative half a step on), and the profiles'
    // differences per radian of cam rotation (point minus next: the sign of minus the
    // derivative) are taken as the walk goes: those of a point as soon as the next point is
    // placed, its second ones as soon as the first ones of the next are known.
    const double w = VitesseAngulaireCame(), w2 = w * w;
    const bool tourne = w > 0;
    // The tangent comes from the motion's derivatives per radian of cam rotation, as the
    // curvature does: a chord between neighbouring points flattens a steep flank. A cam that
    // does not turn has none: the tangent is then taken square to the radius.
    const bool derivees = tourne;
    const auto premieres = [k](PointProfil& a, const PointProfil& b) {
        a.DXExterieur = (a.XExterieur - b.XExterieur) * k;
        a.DYExterieur = (a.YExterieur - b.YExterieur) * k;
        a.DXInterieur = (a.XInterieur - b.XInterieur) * k;
        a.DYInterieur = (a.YInterieur - b.YInterieur) * k;
    };
    const auto secondes = [k](PointProfil& a, const PointProfil& b) {
        a.D2XExterieur = (a.DXExterieur - b.DXExterieur) * k;
        a.D2YExterieur = (a.DYExterieur - b.DYExterieur) * k;
        a.D2XInterieur = (a.DXInterieur - b.DXInterieur) * k;
        a.D2YInterieur = (a.DYInterieur - b.DYInterieur) * k;
    };
    double cosBras = std::nan(""), sinBras = std::nan("");
    Vecteur mouvementUnite{0, 0};
    for (int debut = 0; debut <= n; debut += PointsParBloc) {
        const int fin = std::min(n + 1, debut + PointsParBloc);
        const size_t taille = static_cast<size_t>(fin - debut);
        // The tangent at each point of the block, its angle and the sine and cosine of the
        // polar angle first, each in a walk of its own over short arrays: their long chains
        // of dependent operations then overlap from point to point.
        double drs[PointsParBloc], rdts[PointsParBloc], angles[PointsParBloc], cosAs[PointsParBloc],
            sinAs[PointsParBloc], polaires[PointsParBloc], cosTs[PointsParBloc], sinTs[PointsParBloc];
        if (derivees) {
            const double parW = 1 / w;
            for (int i = debut; i < fin; ++i) {
                const Vecteur tangente = TangenteCentre(i, parW, oscillant);
                drs[i - debut] = tangente.x;
                rdts[i - debut] = tangente.y;
            }
            trigo::Atan2Lot(rdts, drs, angles, taille);
            for (size_t i = 0; i < taille; ++i) {
                const double dr = drs[i], rdt = rdts[i];
                if (dr == 0 && rdt != 0) {
                    // A radius that does not change (a dwell): the tangent is the arc.
                    cosAs[i] = 0;
                    sinAs[i] = std::copysign(1.0, rdt);
                } else if (const double corde = std::sqrt(dr * dr + rdt * rdt); corde > 0) {
                    const double ic = 1 / corde;
                    cosAs[i] = dr * ic;
                    sinAs[i] = rdt * ic;
                } else {
                    cosAs[i] = 1;
                    sinAs[i] = 0;
                }
            }
        }
        for (int i = debut; i < fin; ++i)
            polaires[i - debut] = profil[i].AnglePolaire;
        trigo::SinCosLot(polaires, sinTs, cosTs, taille);

        for (int i = debut; i < fin; ++i) {
            const int b = i - debut;
            PointProfil& pp = profil[i];
            const double r = loi[i].Position;
            double A = pi / 2, cosA = 0, sinA = 1;
            const double dr = derivees ? drs[b] : 0, rdt = derivees ? rdts[b] : 0;
            if (derivees) {
                A = angles[b];
                cosA = cosAs[b];
                sinA = sinAs[b];
            }
            pp.AnglePression = oscillant ? PlieDemiTour(A - pp.AngleMouvement) : A;
            // The pressure angle that matters is the one farthest from the radius-normal case
            // (AnglePression - pi/2), on a rise as on a return.
            if (i == 0 || std::fabs(pp.AnglePression - pi / 2) > std::fabs(pressionMaxi - pi / 2))
                pressionMaxi = pp.AnglePression;
            if (oscillant) {
                // A dwell keeps the arm, so the unit vector of its motion.
                if (!MemesBits(pp.CosBras, cosBras) || !MemesBits(pp.SinBras, sinBras)) {
                    cosBras = pp.CosBras;
                    sinBras = pp.SinBras;
                    mouvementUnite = UniteMouvementBras(came->LongueurBras, cosBras, sinBras, r);
                }
                const Vecteur tangente = derivees && (dr != 0 || rdt != 0) ? Vecteur{cosA, sinA} : Vecteur{0, 0};
                Contacts& contact = contactsBras[static_cast<size_t>(i)];
                static_cast<Directions&>(contact) =
                    DirectionsBras(tangente, mouvementUnite, pp.AnglePression, pp.AngleMouvement);
                // A dwell keeps its pressure angle: its inverse is not worked out again.
                contact.parCosPression =
                    i > 0 && MemesBits(contact.cosPression, contactsBras[static_cast<size_t>(i) - 1].cosPression)
                        ? contactsBras[static_cast<size_t>(i) - 1].parCosPression
                        : 1 / contact.cosPression;
            }

            // The roller centre, then the two profiles one roller radius along the normal:
            // u = t + A, its sine and cosine from those of t and A.
            const double cosT = cosTs[b], sinT = sinTs[b];
            const double cosU = cosT * cosA - sinT * sinA, sinU = sinT * cosA + cosT * sinA;
            const double xc = r * cosT, yc = r * sinT;
            pp.XInterieur = xc - Rg * sinU;
            pp.YInterieur = yc + Rg * cosU;
            pp.XExterieur = xc + Rg * sinU;
            pp.YExterieur = yc - Rg * cosU;
            if (tourne) {
                const auto [d1, d2] = DeuxQuotients(-loi[i].Vitesse * 1000, w, loi[i].Acceleration * 1000, w2);
                pp.DPosition = d1;
                pp.D2Position = d2;
                if (i > 0) {
                    premieres(profil[i - 1], pp);
                    if (i > 1)
                        secondes(profil[i - 2], profil[i - 1]);
                }
            }
        }
    }
    came->AnglePressionMaxi = pressionMaxi;
    AffinePression();
    if (!tourne) {
        // Per radian of cam rotation, point minus next, the radius's as well.
        Derivees([k](double point, double suivant) { return (point - suivant) * k; });
        return;
    }
    // The last point closes the cam on the first: it takes point 0's differences.
    PointProfil& dernier = profil[n];
    const PointProfil& premier = profil[0];
    dernier.DXExterieur = premier.DXExterieur;
    dernier.DYExterieur = premier.DYExterieur;
    dernier.DXInterieur = premier.DXInterieur;
    dernier.DYInterieur = premier.DYInterieur;
    if (n > 0)
        secondes(profil[n - 1], dernier);
    dernier.D2XExterieur = premier.D2XExterieur;
    dernier.D2YExterieur = premier.D2YExterieur;
    dernier.D2XInterieur = premier.D2XInterieur;
    dernier.D2YInterieur = premier.D2YInterieur;
}

// Arc length on the cylinder surface between two points (mm).
double CalculCame::Moteur::PasDeveloppe() const { return (std::numbers::pi / 180) * (came->DiametreCylindre / 2) / came->PointsParDegre; }

// Angle of the groove to the circumferential direction at point i, from the motion's
// derivative: the follower's axial speed against the drum's surface speed. A chord over
// two steps flattens a groove that turns steeply between them, and a groove a hair short of
// square to the circumference is where the follower jams.
double CalculCame::Moteur::PenteRainure(int i) const
{
    const double Vt = VitessePeripherique();
    if (!(Vt > 0))
        return 0;
    return std::atan2(came->PointsLoi[static_cast<size_t>(i)].Vitesse, Vt);
}

// The roller of an oscillating arm on a drum: the arm swings in the plane tangent to the
// drum, about a pivot O1 on a radius of the drum, at distance 'a' from the generatrix the
// roller tracks. Its centre runs L sin(theta) along the axis and L cos(theta) - a across
// that generatrix, round the drum. Relative to the drum's surface it moves along
// (R Omega - L w sin(theta), L w cos(theta)) (around, along the axis); the groove wall's

RainureBras CalculCame::Moteur::RainureOscillante(int i) const
{
    return RainureOscillanteDe(came->PointsAngulaires[static_cast<size_t>(i)]);
}

RainureBras CalculCame::Moteur::RainureOscillanteDe(const PointCinematique& bras) const
{
    const double theta = bras.Position * std::numbers::pi / 180;
    const double L = came->LongueurBras;
    const double RO = came->DiametreCylindre / 2 * came->VitesseCame * 2 * std::numbers::pi / 60; // mm/s
    const double autour = RO - L * bras.Vitesse * std::sin(theta);
    const double axial = L * bras.Vitesse * std::cos(theta);
    const double v = std::hypot(autour, axial);
    return {std::atan2(axial, autour), v > 0 ? RO * std::cos(theta) / v : std::cos(theta),
            L * std::cos(theta) - came->PivotX};
}

void CalculCame::Moteur::ProfilCylindrique()
{
    const int n = came->NbPoints;
    const double s = PasDeveloppe();
    const double Rg = came->RayonGalet;
    const bool bras = came->TypeCame == QLatin1String("Oscillation")
                      && came->PointsAngulaires.size() > static_cast<size_t>(n);
    came->AnglePressionMaxi = 0;
    for (int i = 0; i <= n; ++i) {
        const double y = came->PointsLoi[static_cast<size_t>(i)].Position;
        // A translating follower moves along the axis: its pressure angle is the groove's
        // angle. The arm's roller also moves round the drum: the angle between the wall's
        // normal and its true path, never negative.
        const RainureBras r = bras ? RainureOscillante(i) : RainureBras{PenteRainure(i), 0, 0};
        const double A = r.pente;
        const double x = i * s + r.decalage;
        PointProfil& pp = came->PointsProfil[static_cast<size_t>(i)];
        pp.XInterieur = x + Rg * std::sin(A);
        pp.YInterieur = y - Rg * std::cos(A);
        pp.XExterieur = x - Rg * std::sin(A);
        pp.YExterieur = y + Rg * std::cos(A);
        pp.AnglePression = bras ? std::acos(std::min(1.0, std::fabs(r.cosPression))) : A;
        if (std::fabs(pp.AnglePression) > came->AnglePressionMaxi)
            came->AnglePressionMaxi = std::fabs(pp.AnglePression);
    }
    // Along the developed cylinder, next minus point.
    Derivees([s](double point, double suivant) { return (suivant - point) / s; });
    // The axial position's own derivatives along the developed circumference, from the
    // motion: the follower's speed against the drum's surface speed.
    const double Vt = VitessePeripherique();
    for (int i = 0; i <= n && Vt > 0; ++i) {
        PointProfil& pp = came->PointsProfil[static_cast<size_t>(i)];
        const PointLoi& pl = came->PointsLoi[static_cast<size_t>(i)];
        pp.DPosition = pl.Vitesse / Vt;
        pp.D2Position = pl.Acceleration / (Vt * Vt) / 1000;
    }
    AffinePression();
}

// ---------------------------------------------------------------------------------------
// Checks

void CalculCame::Moteur::ControleBras()
{
    // The side of the line through the pivot and the cam centre on which the roller arm
    // lies: the sign of the sine between the arm and that line's direction, so wherever
    // the pivot is and however the angles are written (the line has no sense: an arm and
    // its opposite fold together). An arm on the line is on neither side.
    const double ligne = std::atan2(-came->PivotY, -came->PivotX);
    const double cosLigne = std::cos(ligne), sinLigne = std::sin(ligne);
    const auto cote = [&](const PointProfil& bras) {
        const double s = bras.SinBras * cosLigne - bras.CosBras * sinLigne;
        return std::fabs(s) < 1e-12 ? 0 : (s > 0 ? 1 : -1);
    };
    const int depart = cote(came->PointsProfil[0]);
    for (int i = 0; i <= came->NbPoints; ++i) {
        const int c = cote(came->PointsProfil[static_cast<size_t>(i)]);
        if (depart * c < 0)
            came->Erreur = true;
    }
    if (came->Erreur)
        Dit({Texte(427), Icone::Critique});
}

Courbure CalculCame::Moteur::CourbureCentre(int i, FormeCourbure forme, double w, double w2) const
{
    const PointProfil& pp = came->PointsProfil[static_cast<size_t>(i)];
    switch (forme) {
    case FormeCourbure::Tambour: {
        // The roller centre on the developed drum: the arm's swing across the generatrix
        // and along the axis, the drum's surface under it (the point file's geometry).
        const PointCinematique& b = came->PointsAngulaires[static_cast<size_t>(i)];
        const double beta = b.Position * std::numbers::pi / 180, c = std::cos(beta), sn = std::sin(beta);
        const auto [d1, d2] = DeuxQuotients(b.Vitesse, w, b.Acceleration, w2);
        const double L = came->LongueurBras, R = came->DiametreCylindre / 2;
        const double x1 = R - L * d1 * sn, y1 = L * d1 * c;
        const double x2 = -L * (d2 * sn + d1 * d1 * c), y2 = L * (d2 * c - d1 * d1 * sn);
        return {x1 * x1 + y1 * y1, x1 * y2 - y1 * x2};
    }
    case FormeCourbure::Cylindre: {
        const double d1 = pp.DPosition;
        return {1 + d1 * d1, pp.D2Position};
    }
    case FormeCourbure::Bras:
        return CourbureBras(came->LongueurBras, came->PivotX, came->PivotY, pp,
                            came->PointsAngulaires[static_cast<size_t>(i)], w, w2);
    case FormeCourbure::Poussoir:
        break;
    }
    // A translating follower on a disc: the polar form (DPosition is minus r').
    const double r = came->PointsLoi[static_cast<size_t>(i)].Position;
    const double d1 = pp.DPosition, d2 = pp.D2Position;
    return {r * r + d1 * d1, r * r + 2 * d1 * d1 - r * d2};
}

int PointsContreDepouille(const CameEnCalcul& calcul)
{
    const CameEnCalcul* const came = &calcul;
    const int n = std::min(came->NbPoints, static_cast<int>(came->PointsProfil.size()) - 1);
    const int pas = std::max(1, came->PointsParDegre);
    const bool conjugues = came->TypeCame == QLatin1String("ConjuguesOscillation");
    int nombre = 0;
    for (int i = 0; i <= n; i += pas)
        nombre += !ContreDepouille(came->PointsProfil[static_cast<size_t>(i)], came->RayonGalet, conjugues).Aucune();
    return nombre;
}

void CalculCame::Moteur::ControleCourbure()
{
    const int n = std::min(came->NbPoints, static_cast<int>(came->PointsProfil.size()) - 1);
    const int pas = std::max(1, came->PointsParDegre);
    const QString& type = came->TypeCame;
    const bool cylindre = type == QLatin1String("Cylindrique") || type == QLatin1String("Oscillation");
    const bool conjugues = type == QLatin1String("ConjuguesOscillation");
    double rayonMini = 1E+99;
    int nombre = 0, lignes = 0;
    QString liste;
    const auto ajoute = [&](int i, int texte) {
        if (++lignes <= PointsNommes)
            liste += Texte(439) + QStringLiteral(" : ") + Str(i) + QStringLiteral(" => ") + Texte(texte) + FinLigne;
    };
    const double Rg = came->RayonGalet;
    // The profiles lie one roller radius either side of the roller-centre curve: their
    // radii are its own less and plus the roller's. A disc's inner profile lies on the side
    // the curve turns to when its radius is positive, a drum's inner flank on the other.
    const double cote = cylindre ? -1 : 1;
    // The form of the curve, from the type, where a point has the arm's motion and where it
    // has not; the cam's turning speed: the same at every point, worked out once.
    const double w = VitesseAngulaireCame(), w2 = w * w;
    const size_t pointsBras = w > 0 ? came->PointsAngulaires.size() : 0;
    FormeCourbure avecBras = FormeCourbure::Poussoir, sansBras = FormeCourbure::Poussoir;
    if (type == QLatin1String("Oscillation"))
        avecBras = FormeCourbure::Tambour;
    else if (type == QLatin1String("Cylindrique"))
        avecBras = sansBras = FormeCourbure::Cylindre;
    else if (EstOscillant(type))
        avecBras = FormeCourbure::Bras;
    // By blocks: each point's curve first, then the roots and quotients two points at a
    // time, then the radii.
    for (int debut = 0; debut <= n; debut += PointsParBloc) {
        const int fin = std::min(n + 1, debut + PointsParBloc), taille = fin - debut;
        double xs[PointsParBloc + 1], ds[PointsParBloc + 1], rayons[PointsParBloc + 1];
        if (avecBras == FormeCourbure::Bras && static_cast<size_t>(fin) <= pointsBras) {
            // An arm's disc cam, every point with its arm's motion: the walk of the study.
            const double L = came->LongueurBras, pivotX = came->PivotX, pivotY = came->PivotY;
            const PointProfil* profils = came->PointsProfil.data();
            const PointCinematique* bras = came->PointsAngulaires.data();
            for (int i = debut; i < fin; ++i) {
                const Courbure k = CourbureBras(L, pivotX, pivotY, profils[i], bras[i], w, w2);
                xs[i - debut] = k.X;
                ds[i - debut] = k.D;
            }
        } else {
            for (int i = debut; i < fin; ++i) {
                const Courbure k = CourbureCentre(i, static_cast<size_t>(i) < pointsBras ? avecBras : sansBras, w, w2);
                xs[i - debut] = k.X;
                ds[i - debut] = k.D;
            }
        }
        xs[taille] = ds[taille] = 1;
        for (int j = 0; j < taille; j += 2) {
            const auto [r0, r1] = DeuxRacines(xs[j], xs[j + 1]);
            const auto [q0, q1] = DeuxQuotients(xs[j] * r0, ds[j], xs[j + 1] * r1, ds[j + 1]);
            rayons[j] = q0;
            rayons[j + 1] = q1;
        }
        for (int i = debut; i < fin; ++i) {
            PointProfil& pp = came->PointsProfil[static_cast<size_t>(i)];
            const double rayon = rayons[i - debut];
            if (ds[i - debut] != 0 && std::isfinite(rayon)) {
                pp.RayonCourbure = rayon;
                pp.RayonCourbureInterieur = pp.RayonCourbure - cote * Rg;
                if (!conjugues)
                    pp.RayonCourbureExterieur = pp.RayonCourbure + cote * Rg;
                rayonMini = std::min(rayonMini, std::fabs(pp.RayonCourbure));
            }
        }
    }
    // Then the points listed, every pas-th one: a walk of its own, so that the one above
    // keeps its values in registers.
    for (int i = 0; i <= n; i += pas) {
        const LignesContreDepouille l = ContreDepouille(came->PointsProfil[static_cast<size_t>(i)], Rg, conjugues);
        nombre += !l.Aucune();
        if (l.centre)
            ajoute(i, 631);
        if (l.interieur)
            ajoute(i, 632);
        if (l.exterieur)
            ajoute(i, 633);
    }
    came->RayonCourbureMini = rayonMini;
    if (lignes > PointsNommes)
        liste += QStringLiteral("… ") + Texte(729) + QStringLiteral(" ") + QString::number(lignes - PointsNommes) + FinLigne;
    // The count is of points: a point where both profiles fail is one point.
    if (nombre > 0)
        Dit({Texte(428) + QStringLiteral(" ") + Str(nombre) + QStringLiteral(" ") + Texte(126) + FinLigne
                 + Texte(429) + FinLigne + liste + FinLigne + Texte(434),
             Icone::Critique});
}

void CalculCame::Moteur::ControleRainure()
{
    came->Erreur = false;
    const int tour = 360 * came->PointsParDegre;
    const int n = came->NbPoints;
    int nombre = 0;
    // Every point against the same place of each later turn; the last point closes the
    // groove on point 0 and is not another turn.
    for (int i = 0; i + tour <= n - 1; ++i) {
        const double y = came->PointsLoi[static_cast<size_t>(i)].Position;
        for (int j = i + tour; j <= n - 1; j += tour) {
            const double ecart = std::fabs(came->PointsLoi[static_cast<size_t>(j)].Position - y) - 2 * came->RayonGalet;
            if (ecart <= 0)
                ++nombre;
        }
    }
    if (nombre > 0) {
        Dit({Str(nombre) + QStringLiteral(" ") + Texte(126) + FinLigne + Texte(430) + FinLigne + Texte(431),
             Icone::Critique});
        came->Erreur = true;
    }
}

// ---------------------------------------------------------------------------------------
// Forces and torques

// The loads are what the follower needs to follow its law: inertia (with a margin of 1.4),
// the weights for the direction of gravity the dial shows, the external loads. The contact
// force is the roller's normal force that carries them along the roller centre's direction
// of motion; the cam torque is that force's moment about the cam axis.

void CalculCame::Moteur::ForcesAngulaire()
{
    AffineCourbure();
    RemetExtremesForces();
    const double LA = came->LongueurBrasA / 1000, L = came->LongueurBras / 1000, parBras = 1 / L;
    came->InertieO1 = LA * LA * came->MasseExterieure;
    came->InertieBras = LA * LA * came->MasseBrasA / 3 + L * L * came->MasseBras / 3;
    const double J = came->InertieBras + came->InertieO1;
    const double diametre = 2 * came->RayonGalet + came->RayonMaxi;
    came->MasseCame = 7.8 * (came->EpaisseurCame / 100) * std::numbers::pi * std::pow(diametre / 100, 2);
    came->InertieCame = 0.5 * came->MasseCame * std::pow(diametre / 1000, 2);
    // The data window, the drawings and the sketches show the mechanism turned by half a
    // turn (the pivot at -PivotX, -PivotY from the cam centre): the dial's gravity and the
    // forces along x and y are turned back into the frame of the calculation.
    const double gx = -GraviteX(), gy = -GraviteY();
    const double fx = -came->ForceExterieureX, fy = -came->ForceExterieureY;
    const double po1a = came->AnglePO1A * std::numbers::pi / 180;
    // Both arms hang from the pivot the same way: the roller centre at pivot - L (cos t,
    // sin t) with t = arm angle + AnglePO1A, point A at pivot - LA (cos a, sin a). A point
    // at distance d along such an arm moves by d (sin, -cos) per radian of arm angle.
    const double masseA = came->MasseBrasA / 2 + came->MasseExterieure; // rod at LA/2, mass at A
    const double masseBras = came->MasseBras, pi = std::numbers::pi;
    double brasAvant = std::nan("");
    if (contactsBras.size() != static_cast<size_t>(came->NbPoints) + 1)
        return void(Refuse(Texte(75)));
    double sa = 0, ca = 0, st = 0, ct = 0;
    Extreme force{came->ForceMaxi, came->PositionForceMaxi}, couple{came->CoupleMaxi, came->PositionCoupleMaxi};
    for (int i = 0; i <= came->NbPoints; ++i) {
        PointLoi& point = came->PointsLoi[static_cast<size_t>(i)];
        const PointCinematique& bras = came->PointsAngulaires[static_cast<size_t>(i)];
        const PointProfil& profil = came->PointsProfil[static_cast<size_t>(i)];
        // The arms' directions: without AnglePO1A both are the one the kinematics kept;
        // with it, a dwell keeps those of the point before.
        if (po1a == 0) {
            sa = st = profil.SinBras;
            ca = ct = profil.CosBras;
        } else if (!MemesBits(bras.Position, brasAvant)) {
            brasAvant = bras.Position;
            const double a = bras.Position * pi / 180, t = a + po1a;
            sa = std::sin(a);
            ca = std::cos(a);
            st = std::sin(t);
            ct = std::cos(t);
        }
        // Torque about the pivot that the weights and the external force at A give along
        // a growing arm angle.
        const double moteur = masseA * LA * (gx * sa - gy * ca) + masseBras * (L / 2) * (gx * st - gy * ct)
                              + LA * (fx * sa - fy * ca);
        const double charge = 1.4 * J * bras.Acceleration - moteur;
        const Contacts& contact = contactsBras[static_cast<size_t>(i)];
        point.Force = charge * parBras * contact.parCosPression;
        point.Couple = point.Force * (point.Position * 0.001) * contact.cosTangente;
        blocages.Controle(contact.cosPression, point.Force, point.AngleCame);
        force.Eleve(point.Force, point.AngleCame);
        couple.Eleve(point.Couple, point.AngleCame);
    }
    force.Rend();
    couple.Rend();
    AffineForces([&](const SegmentParcouru& s, double x) {
        const MouvementExact m = Mouvement(s, x);
        const TangenteExacte t = TangenteMouvement(m);
        const Vecteur tangente = t.dr != 0 || t.rdt != 0 ? Vecteur{t.cosA, t.sinA} : Vecteur{0, 0};
        const Directions d = DirectionsBras(
            tangente, UniteMouvementBras(came->LongueurBras, m.cosBras, m.sinBras, m.position), t.anglePression, t.mouvement);
        const double a = m.bras.Position * pi / 180, b = a + po1a;
        const double poids = masseA * LA * (gx * std::sin(a) - gy * std::cos(a))
                             + masseBras * (L / 2) * (gx * std::sin(b) - gy * std::cos(b)) + LA * (fx * std::sin(a) - fy * std::cos(a));
        const double f = (1.4 * J * m.bras.Acceleration - poids) * parBras / d.cosPression;
        return std::pair{f, f * (m.position * 0.001) * d.cosTangente};
    });
    FinForces();
}

void CalculCame::Moteur::ForcesLineaire()
{
    AffineCourbure();
    RemetExtremesForces();
    const double diametre = 2 * came->RayonGalet + came->RayonMaxi;
    came->MasseCame = 7.8 * (came->EpaisseurCame / 100) * std::numbers::pi * std::pow(diametre / 100, 2);
    came->InertieCame = 0.5 * came->MasseCame * std::pow(diametre / 1000, 2);
    const double M = came->MasseExterieure;
    // The follower rises along +y, as the window draws it above the cam: only the
    // weight's share along that line loads it, and the force along y pulls it up.
    const double poids = M * GraviteY();
    for (int i = 0; i <= came->NbPoints; ++i) {
        PointLoi& point = came->PointsLoi[static_cast<size_t>(i)];
        const double A = came->PointsProfil[static_cast<size_t>(i)].AnglePression;
        const double charge = 1.4 * M * point.Acceleration - poids - came->ForceExterieureY;
        const Contact c = ContactDisque(charge, A, 0, point.Position / 1000);
        point.Force = c.force;
        point.Couple = c.couple;
        blocages.Controle(c.cosPression, point.Force, point.AngleCame);
        EleveForces(point);
    }
    AffineForces([&](const SegmentParcouru& s, double x) {
        const MouvementExact m = Mouvement(s, x);
        const double charge = 1.4 * M * m.acceleration - poids - came->ForceExterieureY;
        const Contact c = ContactDisque(charge, TangenteMouvement(m).anglePression, 0, m.position / 1000);
        return std::pair{c.force, c.couple};
    });
    FinForces();
}

void CalculCame::Moteur::ForcesCylindrique()
{
    AffineCourbure();
    RemetExtremesForces();
    const double rayon = came->DiametreCylindre / 2;
    came->MasseCame = 7.8 * ((came->RayonMaxi - came->RayonMini) / 100) * std::numbers::pi * std::pow(rayon / 100, 2);
    came->InertieCame = 0.5 * came->MasseCame * std::pow(rayon / 1000, 2);
    const double M = came->MasseExterieure;
    // The follower moves along +y of the dial, as on the disc cam: the weight's share along
    // it and the force along y.
    const double poids = M * GraviteY();
    for (int i = 1; i <= came->NbPoints; ++i) {
        PointLoi& point = came->PointsLoi[static_cast<size_t>(i)];
        const double A = came->PointsProfil[static_cast<size_t>(i)].AnglePression;
        const double charge = 1.4 * M * point.Acceleration - poids - came->ForceExterieureY;
        point.Force = charge / std::cos(A);
        point.Couple = std::sin(A) * point.Force * rayon / 1000;
        blocages.Controle(std::cos(A), point.Force, point.AngleCame);
        EleveForces(point);
    }
    const double Vt = VitessePeripherique();
    AffineForces([&](const SegmentParcouru& s, double x) {
        const MouvementExact m = Mouvement(s, x);
        const double A = Vt > 0 ? std::atan2(m.vitesse, Vt) : 0;
        const double f = (1.4 * M * m.acceleration - poids - came->ForceExterieureY) / std::cos(A);
        return std::pair{f, std::sin(A) * f * rayon / 1000};
    });
    FinForces();
    const double omega = came->VitesseCame * 2 * std::numbers::pi / 60;
    came->CoupleMiseEnVitesse = came->InertieCame * omega / 0.25;
    came->AngleMiseEnVitesse = 0.5 * omega * 0.25 * 180 / std::numbers::pi;
}

void CalculCame::Moteur::ForcesOscillation()
{
    AffineCourbure();
    RemetExtremesForces();
    const double rayon = came->DiametreCylindre / 2;
    came->MasseCame = 7.8 * (came->EpaisseurCame / 100) * std::numbers::pi * std::pow(rayon / 100, 2);
    came->InertieCame = 0.5 * came->MasseCame * std::pow(rayon / 1000, 2);
    const double L = came->LongueurBras / 1000;
    const double omega = came->VitesseCame * 2 * std::numbers::pi / 60;
    for (int i = 1; i <= came->NbPoints; ++i) {
        PointLoi& point = came->PointsLoi[static_cast<size_t>(i)];
        const PointCinematique& bras = came->PointsAngulaires[static_cast<size_t>(i)];
        double c = RainureOscillante(i).cosPression;
        if (std::fabs(c) < 1e-9)
            c = std::copysign(1e-9, c);
        // The constant torque at O1 acts along a growing arm angle. The wall's force has
        // the arm's share M / L; the cam gives the arm its power: torque x Omega = M x w.
        const double M = 1.4 * came->InertieO1 * bras.Acceleration - came->CoupleO1;
        point.Force = M / L / c;
        point.Couple = omega > 0 ? M * bras.Vitesse / omega : 0;
        blocages.Controle(c, point.Force, point.AngleCame);
        EleveForces(point);
    }
    AffineForces([&](const SegmentParcouru& s, double x) {
        const PointCinematique bras = Mouvement(s, x).bras;
        double c = RainureOscillanteDe(bras).cosPression;
        if (std::fabs(c) < 1e-9)
            c = std::copysign(1e-9, c);
        const double M = 1.4 * came->InertieO1 * bras.Acceleration - came->CoupleO1;
        return std::pair{M / L / c, omega > 0 ? M * bras.Vitesse / omega : 0.0};
    });
    FinForces();
}

void CalculCame::Moteur::ForcesConjuguees(int i)
{
    PointLoi& point = came->PointsLoi[static_cast<size_t>(i)];
    const PointCinematique& bras = came->PointsAngulairesConjugues[static_cast<size_t>(i)];
    const double L = came->LongueurBrasGuide / 1000;
    if (!(L > 0)) {
        point.Force = point.Couple = 0;
        return;
    }
    // The guide roller carries the whole load of the rocker; the constant torque at O1
    // acts along a growing arm angle, as on the cylindrical cam's arm.
    const double charge = 1.4 * came->InertieO1 * bras.Acceleration - came->CoupleO1;
    const double mouvement = AngleMouvementBras(came->LongueurBrasGuide, point.AngleBrasGuide);
    const double A = came->PointsProfil[static_cast<size_t>(i)].AnglePressionGuide;
    const Contact c = ContactDisque(charge / L, TangenteDisque(A, mouvement), mouvement, point.Position / 1000);
    point.Force = point.ForceGuide = c.force;
    point.Couple = point.CoupleGuide = c.couple;
    point.ForceSuiveur = point.CoupleSuiveur = 0;
    EleveForces(point);
}

void CalculCame::Moteur::ForcesConjugueesSuiveur(int i)
{
    PointLoi& point = came->PointsLoi[static_cast<size_t>(i)];
    const PointCinematique& bras = came->PointsAngulaires[static_cast<size_t>(i)];
    const double L = came->LongueurBrasSuiveur / 1000;
    const PointProfil& profil = came->PointsProfil[static_cast<size_t>(i)];
    const auto cosPression = [&](int galet) {
        const bool g2 = galet == 2;
        const double mouvement = AngleMouvementBras(g2 ? came->LongueurBrasSuiveur : came->LongueurBrasGuide,
                                                    g2 ? point.AngleBrasSuiveur : point.AngleBrasGuide);
        return DirectionsDisque(TangenteDisque(g2 ? profil.AnglePression : profil.AnglePressionGuide, mouvement),
                                mouvement)
            .cosPression;
    };
    const bool deuxBras = L > 0 && came->LongueurBrasGuide > 0;
    const double cosG1 = deuxBras ? cosPression(1) : 1, cosG2 = deuxBras ? cosPression(2) : 1;
    // A cam only pushes its roller: where G1 would have to pull, or stands square to its
    // motion and cannot move the arm at all, G2 carries the whole load if it can (the pair
    // has no preload, so the other roller carries nothing). Where neither can, the roller
    // named is G1 when it stands square (the pair jams there), else G2.
    const bool g1Sain = std::fabs(cosG1) >= CosinusBlocage;
    bool suiveur = false;
    if (L > 0 && !(point.ForceGuide >= 0 && g1Sain)) {
        const double charge = 1.4 * came->InertieO1 * bras.Acceleration - came->CoupleO1;
        const double mouvement = AngleMouvementBras(came->LongueurBrasSuiveur, point.AngleBrasSuiveur);
        const Contact c =
            ContactDisque(charge / L, TangenteDisque(profil.AnglePression, mouvement), mouvement, point.RayonSuiveur / 1000);
        const bool g2Porte = c.force >= 0 && std::fabs(cosG2) >= CosinusBlocage;
        suiveur = g2Porte || (point.ForceGuide < 0 && g1Sain);
        if (suiveur) {
            point.ForceSuiveur = c.force;
            point.CoupleSuiveur = c.couple;
            point.ForceGuide = point.CoupleGuide = 0;
        }
    }
    if (!suiveur)
        point.ForceSuiveur = point.CoupleSuiveur = 0;
    // The roller that carries the load must be able to move the arm, and a cam only pushes.
    if (i == 0)
        blocages = {};
    if (deuxBras) {
        const int porteur = suiveur ? 2 : 1;
        const double force = suiveur ? point.ForceSuiveur : point.ForceGuide;
        blocages.Controle(suiveur ? cosG2 : cosG1, force, point.AngleCame, porteur);
        // Where G1 would pull, G2 carries; if G2 would pull as well, neither holds the arm.
        if (force < 0)
            blocages.NoteTraction(point.AngleCame, force, porteur);
        // The roller that carried at the point before passes a right angle on the way to
        // this one, though the load went over to the other roller.
        Blocages::PaireAvant& avant = blocages.paire;
        if (i > 0 && avant.porteur != porteur
            && Blocages::Passe(avant.cosGalet[avant.porteur], avant.porteur == 1 ? cosG1 : cosG2))
            blocages.NotePassage(avant.angleCame, point.AngleCame);
        avant = {{0, cosG1, cosG2}, porteur, point.AngleCame};
    }
    point.Force = suiveur ? point.ForceSuiveur : point.ForceGuide;
    point.Couple = suiveur ? point.CoupleSuiveur : point.CoupleGuide;
    const double avant = came->ForceMaxi;
    EleveForces(point);
    if (came->ForceMaxi != avant)
        came->GaletForceMaxi = suiveur ? 2 : 1;
}

// ---------------------------------------------------------------------------------------
// Extremes between the rows

// A maximum a designer sizes from is the mechanism's own, not the largest row: after each
// walk over the rows, the peaks near the highest rows are found on the exact motion of
// their segment (its law evaluated anywhere), by parabolas through the rows about them.
// The rows themselves, and everything drawn or written from them, stay as they are.

void CalculCame::Moteur::NoteSegment(int k, double debut, double duree, int premier, int lignes)
{
    SegmentParcouru s;
    s.k = k;
    s.debut = debut;
    s.duree = duree;
    s.premier = premier;
    s.lignes = lignes;
    s.fichier = came->Segments[static_cast<size_t>(k)].NomLoi == QLatin1String("Fichier");
    if (!s.fichier) {
        s.loi.Loi = evaluation.Loi;
        s.loi.Dissymetrie = evaluation.Dissymetrie;
        s.loi.ComplementDissymetrie = evaluation.ComplementDissymetrie;
    } else if (came->PointsLoiFichier.size() != static_cast<size_t>(DerniereLigneFichierLoi) + 1) {
        return;
    }
    parcourus.push_back(std::move(s));
}

// The normalised law of a segment at x: the law's own formulas, or the law point file's
// rows interpolated as the segment's rows were.
PointCinematique CalculCame::Moteur::LoiExacte(const SegmentParcouru& s, double x) const
{
    x = std::clamp(x, 0.0, 1.0);
    if (!s.fichier)
        return CalculePointDissymetrique(s.loi, x);
    const std::vector<PointCinematique>& f = came->PointsLoiFichier;
    const double ligne = x * DerniereLigneFichierLoi;
    const int bas = std::min(static_cast<int>(ligne), DerniereLigneFichierLoi);
    const int haut = std::min(bas + 1, DerniereLigneFichierLoi);
    const double t = ligne - bas;
    const PointCinematique& a = f[static_cast<size_t>(bas)];
    const PointCinematique& b = f[static_cast<size_t>(haut)];
    return {a.Position + t * (b.Position - a.Position), a.Vitesse + t * (b.Vitesse - a.Vitesse),
            a.Acceleration + t * (b.Acceleration - a.Acceleration)};
}

CalculCame::Moteur::MouvementExact CalculCame::Moteur::MouvementBras(const SegmentParcouru& s, double x, double L0,
                                                                    double decalage) const
{
    const SegmentLoi& seg = came->Segments[static_cast<size_t>(s.k)];
    const SegmentLoi& avant = came->Segments[static_cast<size_t>(s.k) - 1];
    const PointCinematique u = LoiExacte(s, x);
    const double T = seg.Temps, pi = std::numbers::pi;
    MouvementExact m;
    const double ecart = EcartJonction(seg.AngleDebut, seg.AngleFin), radians = pi * ecart / 180;
    const double theta = avant.AngleFin + decalage + ecart * u.Position;
    const double omega = radians / T * u.Vitesse, alpha = radians / (T * T) * u.Acceleration;
    m.bras = {theta, omega, alpha};
    const double t = (came->AnglePO1A + theta) * pi / 180, C = std::cos(t), S = std::sin(t);
    m.cosBras = C;
    m.sinBras = S;
    const double px = came->PivotX, py = came->PivotY;
    const double p = C * px + S * py;
    const double R = std::sqrt(std::max(0.0, px * px + py * py + L0 * L0 - p * (L0 + L0)));
    m.position = R;
    const double x0 = px / 1000, y0 = py / 1000, L = L0 / 1000, ir = 1000 / R, q = L * ir;
    m.vitesse = -q * (y0 * C - x0 * S) * omega;
    m.acceleration = -m.vitesse * m.vitesse * ir
                     + q * ((x0 * omega * omega - y0 * alpha) * C + (y0 * omega * omega + x0 * alpha) * S);
    return m;
}

CalculCame::Moteur::MouvementExact CalculCame::Moteur::Mouvement(const SegmentParcouru& s, double x) const
{
    const QString& type = came->TypeCame;
    if (EstOscillant(type))
        return MouvementBras(s, x, came->LongueurBras, 0);
    const SegmentLoi& seg = came->Segments[static_cast<size_t>(s.k)];
    const SegmentLoi& avant = came->Segments[static_cast<size_t>(s.k) - 1];
    const PointCinematique u = LoiExacte(s, x);
    const double T = seg.Temps, pi = std::numbers::pi;
    MouvementExact m;
    if (type == QLatin1String("Oscillation")) {
        const double ecart = seg.AngleFin - seg.AngleDebut;
        const double w0 = pi * ecart / 180 / T, a0 = w0 / T;
        m.bras = {avant.AngleFin + ecart * u.Position, u.Vitesse * w0, u.Acceleration * a0};
        const double theta = m.bras.Position * pi / 180, c = std::cos(theta), sn = std::sin(theta);
        const double L = came->LongueurBras;
        m.position = L * sn;
        m.vitesse = L * m.bras.Vitesse * c / 1000;
        m.acceleration = L * (m.bras.Acceleration * c - m.bras.Vitesse * m.bras.Vitesse * sn) / 1000;
    } else {
        const double c = seg.PositionFin - seg.PositionDebut;
        m.position = avant.PositionFin + c * u.Position;
        m.vitesse = c / 1000 * u.Vitesse / T;
        m.acceleration = c / 1000 * u.Acceleration / (T * T);
    }
    return m;
}

// The tangent of a disc cam's roller-centre curve from the motion, as TangenteCentre and
// the profile take it at a row, with the pressure angle it gives.
CalculCame::Moteur::TangenteExacte CalculCame::Moteur::TangenteMouvement(const MouvementExact& m, double L) const
{
    const double w = VitesseAngulaireCame(), r = m.position;
    TangenteExacte t;
    t.dr = m.vitesse * 1000 / w;
    t.rdt = r;
    const bool oscillant = EstOscillant(came->TypeCame);
    double direction = 0;
    if (oscillant) {
        const double c = m.cosBras, s = m.sinBras;
        t.rdt = r + L * (m.bras.Vitesse / w) * (L - came->PivotX * c - came->PivotY * s) / r;
        direction = std::atan2(L * s - came->PivotY, L * c - came->PivotX);
        const double bras = (came->AnglePO1A + m.bras.Position) * std::numbers::pi / 180;
        t.mouvement = DansUnTour(bras + std::numbers::pi / 2 - direction);
    }
    t.angle = std::atan2(t.rdt, t.dr);
    if (t.dr == 0 && t.rdt != 0) {
        t.cosA = 0;
        t.sinA = std::copysign(1.0, t.rdt);
    } else if (const double corde = std::hypot(t.dr, t.rdt); corde > 0) {
        t.cosA = t.dr / corde;
        t.sinA = t.rdt / corde;
    }
    t.anglePression = oscillant ? PlieDemiTour(t.angle - t.mouvement) : t.angle;
    return t;
}

// The highest peak of a quantity above `maxi` (the rows' largest), by score (the quantity
// or its size). Each row that stands above its neighbours, within a tenth of the largest,
// has its peak estimated by the parabola through it and them; the peak the parabola puts
// highest is searched on the exact motion `exacte(segment, x)`, then every other whose
// estimate comes within 2 % of it. A segment too short for its rows to place its peaks is
// sampled on the exact motion first. A later peak must pass the earlier by more than
// round-off: on a tie the earliest keeps it.
template <class Ligne, class Exacte>
std::optional<CalculCame::Moteur::Sommet> CalculCame::Moteur::SommetEntreLignes(double maxi, Ligne ligne,
                                                                                 Exacte exacte) const
{
    constexpr int Echantillons = 32;
    struct Candidat {
        const SegmentParcouru* segment;
        double a, b, c, fa, fb, fc, estime;
    };
    std::vector<Candidat> candidats;
    const double seuil = maxi - 0.1 * std::fabs(maxi);
    for (const SegmentParcouru& s : parcourus) {
        const int dernier = s.lignes - 1;
        if (dernier < 1 || !(s.duree > 0))
            continue;
        const auto xLigne = [&](int r) { return r >= s.duree ? 1.0 : r / s.duree; };
        // The arrays hold the next segment's value at a shared last point: good enough to
        // look for peaks, not to search one.
        const auto rangee = [&](int r) { return static_cast<double>(ligne(s.premier + r)); };
        double fin = 0;
        bool finConnue = false;
        const auto propre = [&](int r) {
            if (r < dernier)
                return rangee(r);
            if (!finConnue) {
                fin = exacte(s, xLigne(r));
                finConnue = true;
            }
            return fin;
        };
        const bool court = dernier < Echantillons;
        const int pas = court ? 1 : dernier / Echantillons;
        const int nombre = court ? Echantillons : dernier / pas;
        // Grid q = 0..nombre: rows q * pas (and the last), or samples of the exact motion.
        double xs[Echantillons * 2 + 2], vs[Echantillons * 2 + 2];
        for (int q = 0; q <= nombre; ++q) {
            if (court) {
                xs[q] = static_cast<double>(q) / Echantillons;
                vs[q] = exacte(s, xs[q]);
            } else {
                const int r = q == nombre ? dernier : q * pas;
                xs[q] = xLigne(r);
                vs[q] = rangee(r);
            }
        }
        int rAvant = -1;
        for (int q = 0; q <= nombre; ++q) {
            const double v = vs[q];
            if (!(v >= seuil) || (q > 0 && !(v > vs[q - 1])) || (q < nombre && !(v >= vs[q + 1])))
                continue;
            // Three points about the peak: the rows about the highest near it, or the samples.
            Candidat k{&s, 0, 0, 0, 0, 0, 0, 0};
            if (court) {
                if (q == 0 || q == nombre) {
                    const int autre = q == 0 ? 1 : nombre - 1;
                    k.a = std::min(xs[q], xs[autre]);
                    k.c = std::max(xs[q], xs[autre]);
                    k.b = (k.a + k.c) / 2;
                    k.fa = q == 0 ? v : vs[autre];
                    k.fc = q == 0 ? vs[autre] : v;
                    k.fb = exacte(s, k.b);
                } else {
                    k.a = xs[q - 1], k.b = xs[q], k.c = xs[q + 1];
                    k.fa = vs[q - 1], k.fb = v, k.fc = vs[q + 1];
                }
            } else {
                int r = q == nombre ? dernier : q * pas;
                while (r < dernier && rangee(r + 1) > rangee(r))
                    ++r;
                while (r > 0 && rangee(r - 1) > rangee(r))
                    --r;
                if (r == rAvant)
                    continue;
                rAvant = r;
                if (r == 0 || r == dernier) {
                    const int autre = r == 0 ? 1 : dernier - 1;
                    const int gauche = std::min(r, autre), droite = std::max(r, autre);
                    k.a = xLigne(gauche);
                    k.c = xLigne(droite);
                    k.fa = propre(gauche);
                    k.fc = propre(droite);
                    // A peak at the segment's end needs no search.
                    k.b = (k.a + k.c) / 2;
                    k.fb = std::max(k.fa, k.fc);
                    if (k.fb < seuil)
                        continue;
                    k.fb = exacte(s, k.b);
                } else {
                    k.a = xLigne(r - 1), k.b = xLigne(r), k.c = xLigne(r + 1);
                    k.fa = propre(r - 1), k.fb = propre(r), k.fc = propre(r + 1);
                }
            }
            k.estime = std::max({k.fa, k.fb, k.fc});
            if (k.fb >= k.fa && k.fb >= k.fc) {
                // The parabola's top.
                const double d1 = k.b - k.a, d2 = k.b - k.c, e1 = k.fb - k.fc, e2 = k.fb - k.fa;
                const double den = d1 * e1 - d2 * e2;
                if (den != 0) {
                    const double x = k.b - 0.5 * (d1 * d1 * e1 - d2 * d2 * e2) / den;
                    const double la = (x - k.b) * (x - k.c) / ((k.a - k.b) * (k.a - k.c));
                    const double lb = (x - k.a) * (x - k.c) / ((k.b - k.a) * (k.b - k.c));
                    const double lc = (x - k.a) * (x - k.b) / ((k.c - k.a) * (k.c - k.b));
                    const double sommet = k.fa * la + k.fb * lb + k.fc * lc;
                    if (std::isfinite(sommet))
                        k.estime = std::max(k.estime, sommet);
                }
            }
            candidats.push_back(k);
        }
    }
    if (candidats.empty())
        return std::nullopt;
    const auto cherche = [&](const Candidat& k) {
        Sommet m{k.fb, k.b, k.segment};
        if (k.fa > m.valeur)
            m = {k.fa, k.a, k.segment};
        if (k.fc > m.valeur)
            m = {k.fc, k.c, k.segment};
        if (k.fb >= k.fa && k.fb >= k.fc) {
            const auto [x, fx] =
                MaximumBrent(k.a, k.b, k.c, k.fa, k.fb, k.fc, [&](double u) { return exacte(*k.segment, u); });
            if (fx > m.valeur)
                m = {fx, x, k.segment};
        }
        return m;
    };
    const auto plusHaut = std::max_element(candidats.begin(), candidats.end(),
                                           [](const Candidat& u, const Candidat& v) { return u.estime < v.estime; });
    const Sommet premier = cherche(*plusHaut);
    std::optional<Sommet> meilleur;
    double haut = maxi;
    for (auto k = candidats.begin(); k != candidats.end(); ++k) {
        if (k != plusHaut && !(k->estime > premier.valeur * 0.98))
            continue;
        const Sommet m = k == plusHaut ? premier : cherche(*k);
        if (m.valeur > haut + 1e-12 * std::fabs(haut)) {
            haut = m.valeur;
            meilleur = m;
        }
    }
    return meilleur;
}

// Raises maxi (and its position, the cam angle in whole degrees) to the peak between the rows.
template <class Ligne, class Exacte>
bool CalculCame::Moteur::AffineMaxi(double& maxi, int& position, Ligne ligne, Exacte exacte)
{
    const std::optional<Sommet> sommet = SommetEntreLignes(maxi, ligne, exacte);
    if (!sommet)
        return false;
    maxi = sommet->valeur;
    position = CInt(AngleCameExact(*sommet->segment, sommet->x));
    return true;
}

void CalculCame::Moteur::AffineCinematique()
{
    if (parcourus.empty())
        return;
    const QString& type = came->TypeCame;
    const PointLoi* loi = came->PointsLoi.data();
    const auto champ = [&](double MouvementExact::*m) {
        return [this, m](const SegmentParcouru& s, double x) { return std::fabs(Mouvement(s, x).*m); };
    };
    AffineMaxi(came->VitesseMaxi, came->PositionVitesseMaxi, [loi](int j) { return std::fabs(loi[j].Vitesse); },
               champ(&MouvementExact::vitesse));
    AffineMaxi(came->AccelerationMaxi, came->PositionAccelerationMaxi,
               [loi](int j) { return std::fabs(loi[j].Acceleration); }, champ(&MouvementExact::acceleration));
    const bool bras = EstOscillant(type) || type == QLatin1String("Oscillation");
    if (bras && came->PointsAngulaires.size() == came->PointsLoi.size()) {
        const PointCinematique* b = came->PointsAngulaires.data();
        AffineMaxi(came->VitesseAngulaireMaxi, came->PositionVitesseAngulaireMaxi,
                   [b](int j) { return std::fabs(b[j].Vitesse); },
                   [this](const SegmentParcouru& s, double x) { return std::fabs(Mouvement(s, x).bras.Vitesse); });
        AffineMaxi(came->AccelerationAngulaireMaxi, came->PositionAccelerationAngulaireMaxi,
                   [b](int j) { return std::fabs(b[j].Acceleration); },
                   [this](const SegmentParcouru& s, double x) { return std::fabs(Mouvement(s, x).bras.Acceleration); });
    }
    if (type == QLatin1String("Oscillation")) {
        came->VitesseGaletMaxi = std::max(came->VitesseGaletMaxi, VitesseGaletCylindre(VitessePeripherique(), came->VitesseMaxi));
        return;
    }
    // The follower's reach: an arm's roller comes nearest the cam centre, or farthest from
    // it, where the arm passes the line of centres, between the segment's ends.
    int sansPosition = 0;
    AffineMaxi(came->RayonMaxi, sansPosition, [loi](int j) { return loi[j].Position; },
               [this](const SegmentParcouru& s, double x) { return Mouvement(s, x).position; });
    double moinsRayon = -came->RayonMini;
    if (AffineMaxi(moinsRayon, sansPosition, [loi](int j) { return -loi[j].Position; },
                   [this](const SegmentParcouru& s, double x) { return -Mouvement(s, x).position; }))
        came->RayonMini = -moinsRayon;
    if (EstOscillant(type)) {
        AffineMaxi(came->DeplacementAngulaireMaxi, sansPosition,
                   [this](int j) { return std::fabs(came->PointsAngulaires[static_cast<size_t>(j)].Position); },
                   [this](const SegmentParcouru& s, double x) { return std::fabs(Mouvement(s, x).bras.Position); });
    }
    const double Rg = came->RayonGalet;
    if (type == QLatin1String("Cylindrique"))
        came->VitesseGaletMaxi = std::max(came->VitesseGaletMaxi, VitesseGaletCylindre(VitessePeripherique(), came->VitesseMaxi));
    else
        came->VitesseGaletMaxi = std::max(came->VitesseGaletMaxi, static_cast<double>(Int((came->RayonMaxi - Rg) * came->VitesseCame / Rg)));
}

// The pressure angle farthest from the case where the contact pushes along the motion: a
// disc cam's (its field a quarter turn up) or a groove's.
void CalculCame::Moteur::AffinePression()
{
    if (parcourus.empty())
        return;
    const PointProfil* profil = came->PointsProfil.data();
    const double pi = std::numbers::pi;
    int sansPosition = 0;
    const QString& type = came->TypeCame;
    if (type == QLatin1String("Cylindrique") || type == QLatin1String("Oscillation")) {
        const bool bras = type == QLatin1String("Oscillation");
        const double Vt = VitessePeripherique();
        AffineMaxi(came->AnglePressionMaxi, sansPosition, [profil](int j) { return std::fabs(profil[j].AnglePression); },
                   [&](const SegmentParcouru& s, double x) {
                       const MouvementExact m = Mouvement(s, x);
                       if (bras)
                           return std::acos(std::min(1.0, std::fabs(RainureOscillanteDe(m.bras).cosPression)));
                       return Vt > 0 ? std::fabs(std::atan2(m.vitesse, Vt)) : 0.0;
                   });
        return;
    }
    if (!(VitesseAngulaireCame() > 0))
        return;
    double ecart = std::fabs(came->AnglePressionMaxi - pi / 2);
    const auto exacte = [&](const SegmentParcouru& s, double x) {
        return std::fabs(TangenteMouvement(Mouvement(s, x)).anglePression - pi / 2);
    };
    if (const std::optional<Sommet> sommet =
            SommetEntreLignes(ecart, [profil, pi](int j) { return std::fabs(profil[j].AnglePression - pi / 2); }, exacte))
        came->AnglePressionMaxi = TangenteMouvement(Mouvement(*sommet->segment, sommet->x)).anglePression;
}

// The largest contact force and cam torque between the rows: `forceCouple(segment, x)`
// gives both by the force step's own formulas.
template <class Exacte>
void CalculCame::Moteur::AffineForces(Exacte forceCouple)
{
    if (parcourus.empty())
        return;
    const PointLoi* loi = came->PointsLoi.data();
    AffineMaxi(came->ForceMaxi, came->PositionForceMaxi, [loi](int j) { return std::fabs(loi[j].Force); },
               [&](const SegmentParcouru& s, double x) { return std::fabs(forceCouple(s, x).first); });
    AffineMaxi(came->CoupleMaxi, came->PositionCoupleMaxi, [loi](int j) { return std::fabs(loi[j].Couple); },
               [&](const SegmentParcouru& s, double x) { return std::fabs(forceCouple(s, x).second); });
}

// The radius of curvature anywhere on a segment, from the motion's derivatives per radian
// of cam rotation, in the geometry CourbureCentre takes at the rows.
void CalculCame::Moteur::AffineCourbure()
{
    const double w = VitesseAngulaireCame(), w2 = w * w;
    if (parcourus.empty() || !(w > 0) || !(came->RayonCourbureMini < 1E+99))
        return;
    const QString& type = came->TypeCame;
    const double Vt = VitessePeripherique();
    const auto rayon = [&](const SegmentParcouru& s, double x) {
        const MouvementExact m = Mouvement(s, x);
        Courbure k;
        if (type == QLatin1String("Oscillation")) {
            const double beta = m.bras.Position * std::numbers::pi / 180, c = std::cos(beta), sn = std::sin(beta);
            const double d1 = m.bras.Vitesse / w, d2 = m.bras.Acceleration / w2;
            const double L = came->LongueurBras, R = came->DiametreCylindre / 2;
            const double x1 = R - L * d1 * sn, y1 = L * d1 * c;
            const double x2 = -L * (d2 * sn + d1 * d1 * c), y2 = L * (d2 * c - d1 * d1 * sn);
            k = {x1 * x1 + y1 * y1, x1 * y2 - y1 * x2};
        } else if (type == QLatin1String("Cylindrique")) {
            if (!(Vt > 0))
                return 0.0;
            const double d1 = m.vitesse / Vt;
            k = {1 + d1 * d1, m.acceleration / (Vt * Vt) / 1000};
        } else if (EstOscillant(type)) {
            PointProfil pp;
            pp.CosBras = m.cosBras;
            pp.SinBras = m.sinBras;
            k = CourbureBras(came->LongueurBras, came->PivotX, came->PivotY, pp, m.bras, w, w2);
        } else {
            const double r = m.position, d1 = -m.vitesse * 1000 / w, d2 = m.acceleration * 1000 / w2;
            k = {r * r + d1 * d1, r * r + 2 * d1 * d1 - r * d2};
        }
        const double rho = k.X * std::sqrt(k.X) / k.D;
        // Minus its size: the smallest radius is the highest of these.
        return k.D != 0 && std::isfinite(rho) ? -std::fabs(rho) : -1E+99;
    };
    const PointProfil* profil = came->PointsProfil.data();
    double moins = -came->RayonCourbureMini;
    int sansPosition = 0;
    if (AffineMaxi(moins, sansPosition,
                   [profil](int j) { return profil[j].RayonCourbure != 0 ? -std::fabs(profil[j].RayonCourbure) : -1E+99; },
                   rayon))
        came->RayonCourbureMini = -moins;
}

// A conjugate pair, after its follower's pass (whose segments are the follower arm's): the
// largest contact force and cam torque between the rows, each from the roller that carries
// the load there, by the rule ForcesConjugueesSuiveur applies to the rows.
void CalculCame::Moteur::AffineForcesConjuguees()
{
    const double L1 = came->LongueurBrasGuide, L2 = came->LongueurBrasSuiveur;
    if (parcourus.empty() || !(L1 > 0) || !(L2 > 0) || !(VitesseAngulaireCame() > 0))
        return;
    struct Porte {
        Contact contact;
        int galet;
    };
    const auto porte = [&](const SegmentParcouru& s, double x) {
        const MouvementExact suiveur = MouvementBras(s, x, L2, 0);
        const MouvementExact guide = MouvementBras(s, x, L1, came->AngleBrasConjugues);
        const double charge = 1.4 * came->InertieO1 * guide.bras.Acceleration - came->CoupleO1;
        const TangenteExacte t1 = TangenteMouvement(guide, L1), t2 = TangenteMouvement(suiveur, L2);
        const Contact c1 = ContactDisque(charge / (L1 / 1000), TangenteDisque(t1.anglePression, t1.mouvement),
                                         t1.mouvement, guide.position / 1000);
        const Contact c2 = ContactDisque(charge / (L2 / 1000), TangenteDisque(t2.anglePression, t2.mouvement),
                                         t2.mouvement, suiveur.position / 1000);
        const bool g1Sain = std::fabs(c1.cosPression) >= CosinusBlocage;
        bool deuxieme = false;
        if (!(c1.force >= 0 && g1Sain))
            deuxieme = (c2.force >= 0 && std::fabs(c2.cosPression) >= CosinusBlocage) || (c1.force < 0 && g1Sain);
        return Porte{deuxieme ? c2 : c1, deuxieme ? 2 : 1};
    };
    const PointLoi* loi = came->PointsLoi.data();
    if (const std::optional<Sommet> sommet =
            SommetEntreLignes(came->ForceMaxi, [loi](int j) { return std::fabs(loi[j].Force); },
                              [&](const SegmentParcouru& s, double x) { return std::fabs(porte(s, x).contact.force); })) {
        came->ForceMaxi = sommet->valeur;
        came->PositionForceMaxi = CInt(AngleCameExact(*sommet->segment, sommet->x));
        came->GaletForceMaxi = porte(*sommet->segment, sommet->x).galet;
    }
    AffineMaxi(came->CoupleMaxi, came->PositionCoupleMaxi, [loi](int j) { return std::fabs(loi[j].Couple); },
               [&](const SegmentParcouru& s, double x) { return std::fabs(porte(s, x).contact.couple); });
    // Each roller's own largest force, over the points where it carries the load.
    for (int galet = 1; galet <= 2; ++galet) {
        const auto ligne = [loi, galet](int j) {
            const bool g2 = loi[j].ForceSuiveur != 0;
            return g2 == (galet == 2) ? std::fabs(g2 ? loi[j].ForceSuiveur : loi[j].ForceGuide) : 0.0;
        };
        double maxi = 0;
        for (int j = 0; j <= came->NbPoints; ++j)
            maxi = std::max(maxi, ligne(j));
        came->ForceMaxiParGalet[galet] = 0;
        came->PositionForceMaxiParGalet[galet] = 0;
        if (!(maxi > 0))
            continue;
        if (const std::optional<Sommet> sommet = SommetEntreLignes(maxi, ligne, [&](const SegmentParcouru& s, double x) {
                const Porte p = porte(s, x);
                return p.galet == galet ? std::fabs(p.contact.force) : 0.0;
            })) {
            came->ForceMaxiParGalet[galet] = sommet->valeur;
            came->PositionForceMaxiParGalet[galet] = CInt(AngleCameExact(*sommet->segment, sommet->x));
        }
    }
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

std::vector<Avis> CalculeEtudeAngulaire(CameEnCalcul& c, const CatalogueLois& lois)
{
    CalculCame calcul(c, lois);
    calcul.Angulaire();
    return calcul.PrendAvis();
}

std::vector<Avis> CalculeEtudeLineaire(CameEnCalcul& c, const CatalogueLois& lois)
{
    CalculCame calcul(c, lois);
    calcul.Lineaire();
    return calcul.PrendAvis();
}

std::vector<Avis> CalculeEtudeCylindrique(CameEnCalcul& c, const CatalogueLois& lois)
{
    CalculCame calcul(c, lois);
    calcul.Cylindrique();
    return calcul.PrendAvis();
}

std::vector<Avis> CalculeEtudeOscillation(CameEnCalcul& c, const CatalogueLois& lois)
{
    CalculCame calcul(c, lois);
    calcul.Oscillation();
    return calcul.PrendAvis();
}

std::vector<Avis> CalculeEtude(CameEnCalcul& c, const CatalogueLois& lois)
{
    if (c.TypeCame == QLatin1String("Angulaire"))
        return CalculeEtudeAngulaire(c, lois);
    if (c.TypeCame == QLatin1String("Lineaire"))
        return CalculeEtudeLineaire(c, lois);
    if (c.TypeCame == QLatin1String("Cylindrique"))
        return CalculeEtudeCylindrique(c, lois);
    if (c.TypeCame == QLatin1String("Oscillation"))
        return CalculeEtudeOscillation(c, lois);
    return {};
}
