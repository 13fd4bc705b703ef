// The disc-cam calculation with oscillating follower as it stood before its loops were
// fused and its trigonometry shared: kept unchanged so that the benchmark measures the
// calculation against it in the same run. Works on Etat as CalculeCameAngulaire does. It
// calls the law engine and the arm geometry the programs use, so it runs with their
// speed of the day: a quicker law engine makes this copy quicker too.
#include "CameReference.h"

#include "camdesign/calc/Calcul.h"
#include "camdesign/calc/EtudeCame.h"
#include "camdesign/calc/FichierLoi.h"
#include "camdesign/calc/Geometrie.h"
#include "laws/Lois.h"
#include "platform/Dialogues.h"
#include "platform/Nombres.h"
#include "state/Etat.h"
#include "study/FichierLoiEtat.h"

#include <cfenv>
#include <cmath>
#include <optional>
#include <numbers>
#include <utility>
#include <vector>

namespace reference {

namespace {

// Whether the step that ran last refused, as this copy's steps tell one another.
bool Erreur = false;

const QString FinLigne = QStringLiteral("\r\n");

bool Refuse(const QString& message, Icone icone = Icone::Exclamation, const QString& titre = QString())
{
    MsgBox(message, icone, Boutons::Ok, titre);
    Erreur = true;
    return false;
}

// The study check and the arm geometry on the program state, as this copy called them.
bool ControleEtude(TypeCame type)
{
    if (const std::optional<Avis> refus = RefusEtude(*Etat.Came, type))
        return Refuse(refus->Texte(), refus->icone);
    return true;
}

double RayonBrasVers(double x, double y, double L, double c, double s)
{
    const std::optional<double> r = RayonBrasAtteintVers(x, y, L, c, s);
    Erreur = !r;
    return r.value_or(0);
}

// x^1.5 of the radius-of-curvature formulas.
double Puissance15(double x) { return x * std::sqrt(x); }

bool EstOscillant(TypeCame typeCame)
{
    return typeCame == TypeCame::Angulaire || typeCame == TypeCame::ConjuguesOscillation;
}

// Nearest whole number, halves to the even neighbour, without the 16-bit limit.
double ArrondiPair(double valeur) { return std::nearbyint(valeur); }

void DimensionnePoints(bool angulaires)
{
    const size_t n = static_cast<size_t>(Etat.Came->NbPoints) + 1;
    Etat.Came->PointsLoi.assign(n, PointLoi{});
    Etat.Came->PointsProfil.assign(n, PointProfil{});
    if (angulaires)
        Etat.Came->PointsAngulaires.assign(n, PointCinematique{});
}

// The law of the segment being walked, and its normalised points.
EvaluationLoi LoiSegment;

// The normalised law of segment k into PointsNormalises: the file law, or the law engine.
bool LoiDuSegment(int k)
{
    const SegmentLoi& segment = Etat.Came->Segments[static_cast<size_t>(k)];
    if (segment.NomLoi == QLatin1String("Fichier")) {
        if (!PointsSegmentFichier(k, LoiSegment.PointsNormalises))
            return Refuse(Texte(103) + QStringLiteral(" ' Fichier ' ") + Texte(521), Icone::Critique);
    } else {
        const std::optional<Avis> refus = CalculeSegment(*Etat.Lois, LoiSegment, segment);
        Erreur = refus.has_value();
        if (Erreur) {
            Signale(*refus);
            return false;
        }
    }
    if (LoiSegment.PointsNormalises.size() < static_cast<size_t>(std::floor(segment.Duree)) + 1)
        return Refuse(Texte(75));
    return true;
}

// Point index of row i of a segment starting at offset n (a fraction only when the spans
// were not made whole); -1 beyond the arrays.
int IndicePoint(double n, int i)
{
    const double j = ArrondiPair(n + i);
    return j <= Etat.Came->NbPoints ? static_cast<int>(j) : -1;
}

void RemetExtremesCinematique()
{
    Etat.Came->RayonMaxi = 0;
    Etat.Came->RayonMini = 1E+18;
    Etat.Came->VitesseMaxi = 0;
    Etat.Came->AccelerationMaxi = 0;
    Etat.Came->VitesseGaletMaxi = 0;
    Etat.Came->PositionVitesseMaxi = 0;
    Etat.Came->PositionAccelerationMaxi = 0;
}

void RemetExtremesAngulaires()
{
    Etat.Came->DeplacementAngulaireMaxi = 0;
    Etat.Came->DeplacementAngulaireMini = 0;
    Etat.Came->VitesseAngulaireMaxi = 0;
    Etat.Came->AccelerationAngulaireMaxi = 0;
    Etat.Came->PositionVitesseAngulaireMaxi = 0;
    Etat.Came->PositionAccelerationAngulaireMaxi = 0;
}

void Eleve(double valeur, double& maxi, double& position, double angleCame)
{
    if (std::fabs(valeur) > maxi) {
        maxi = std::fabs(valeur);
        position = CInt(angleCame);
    }
}

// Mean of the roller speeds of points premier..NbPoints, over the number of values summed.
void MoyenneGalet(int premier)
{
    double somme = 0;
    int nombre = 0;
    for (int j = premier; j <= Etat.Came->NbPoints; ++j, ++nombre)
        somme += Etat.Came->PointsLoi[static_cast<size_t>(j)].VitesseGalet;
    Etat.Came->VitesseGaletMoyenne = nombre > 0 ? Int(somme / nombre) : 0;
}

// A message names this many points at most and counts the others, so that its box,
// one line per point or all on one line, always fits the screen.
constexpr int PointsNommes = 12;
constexpr int PointsNommesEnLigne = 24;

// Points where the roller centre comes closer to the cam centre than the roller diameter.
struct PetitsRayons {
    QString liste;
    int nombre = 0;
    void Controle(double rayon, int j)
    {
        if (2 * Etat.Came->RayonGalet > rayon) {
            if (++nombre <= PointsNommesEnLigne)
                liste += QStringLiteral(" ; ") + Format(j, QStringLiteral("##0"));
        }
    }
    void Signale() const
    {
        if (nombre == 0)
            return;
        QString points = liste;
        if (nombre > PointsNommesEnLigne)
            points += QStringLiteral(" ; … ") + Texte(729) + QStringLiteral(" ") + QString::number(nombre - PointsNommesEnLigne);
        MsgBox(Texte(432) + points + FinLigne + FinLigne + Texte(433) + FinLigne + FinLigne + Texte(434),
               Icone::Information);
    }
};

// Gravity along the dial's direction (AngleMontage, degrees, counter-clockwise from +x,
// y up), 9.81 m/s^2: its x and y components.
double GraviteX() { return 9.81 * std::cos(Etat.Came->AngleMontage * std::numbers::pi / 180); }
double GraviteY() { return 9.81 * std::sin(Etat.Came->AngleMontage * std::numbers::pi / 180); }

// Angle (radians) from the radius vector of the roller centre to the direction the roller
// centre moves when the arm angle grows (perpendicular to the arm), for an arm of length
// L (mm) pivoted at (PivotX, PivotY) and turned by `brasDegres` (AnglePO1A included): the
// roller centre lies at pivot - L (cos t, sin t). Also from the cosine c and sine s of t.
double AngleMouvementBras(double L, double c, double s)
{
    const double cx = Etat.Came->PivotX - L * c, cy = Etat.Came->PivotY - L * s;
    const double mx = s, my = -c;
    return std::atan2(-mx * cy + my * cx, mx * cx + my * cy);
}

// The angle itself within half a turn either side (exactly what remainder gives there,
// without its cost), else folded into [-pi, pi].
double DansUnTour(double angle)
{
    return std::fabs(angle) < std::numbers::pi ? angle : std::remainder(angle, 2 * std::numbers::pi);
}

// The two points a centred difference at point i spans over points 0..NbPoints, and the
// steps between them. A closed turn (a whole turn of the cam, back to the start position)
// goes on past its ends; an open one takes the one-sided difference there.
struct Voisins {
    int avant, apres, pas;
};
Voisins VoisinsCentres(int i)
{
    const int n = Etat.Came->NbPoints;
    if (i > 0 && i < n)
        return {i - 1, i + 1, 2};
    const PointLoi& p0 = Etat.Came->PointsLoi[0];
    const PointLoi& pn = Etat.Came->PointsLoi[static_cast<size_t>(n)];
    const bool ferme = n >= 2 && std::fabs(pn.AngleCame - p0.AngleCame - 360) < 1e-9
                       && std::fabs(pn.Position - p0.Position) <= 1e-9 * std::max(1.0, std::fabs(p0.Position));
    if (ferme)
        return {n - 1, 1, 2};
    return i == 0 ? Voisins{0, 1, 1} : Voisins{n - 1, n, 1};
}

// Folds an angle into (0, pi]: a direction of motion and its opposite are one line.
double PlieDemiTour(double angle)
{
    double a = DansUnTour(angle);
    if (a <= 0)
        a += std::numbers::pi;
    return a;
}

// Polar angle of each roller centre of a swinging arm on the cam: the cam angle plus the
// turn of the roller centre about the cam centre since point 0, followed without jumps;
// with the roller's direction and its direction of motion, from the arm's cosine and sine.
void PlaceGaletsBras()
{
    const double L = Etat.Came->LongueurBras;
    double phi0 = 0, phi = 0, precedent = 0;
    for (int i = 0; i <= Etat.Came->NbPoints; ++i) {
        const PointLoi& point = Etat.Came->PointsLoi[static_cast<size_t>(i)];
        PointProfil& pp = Etat.Came->PointsProfil[static_cast<size_t>(i)];
        const double direction = DirectionGaletVers(Etat.Came->PivotX, Etat.Came->PivotY, L, pp.CosBras, pp.SinBras);
        if (i == 0)
            phi0 = phi = direction;
        else
            phi += DansUnTour(direction - precedent);
        precedent = direction;
        pp.DirectionGalet = direction;
        pp.AnglePolaire = std::numbers::pi * point.AngleCame / 180 + (phi - phi0);
        pp.AngleMouvement = AngleMouvementBras(L, pp.CosBras, pp.SinBras);
    }
}

// A translating follower: the polar angle is the cam angle.
void PlaceGaletsRadiaux()
{
    for (int i = 0; i <= Etat.Came->NbPoints; ++i)
        Etat.Came->PointsProfil[static_cast<size_t>(i)].AnglePolaire =
            std::numbers::pi * Etat.Came->PointsLoi[static_cast<size_t>(i)].AngleCame / 180;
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
};
Contact ContactDisque(double charge, double tangente, double mouvement, double rayon)
{
    double c = std::sin(tangente - mouvement); // cosine of the pressure angle, signed
    if (std::fabs(c) < 1e-9)
        c = std::copysign(1e-9, c);
    Contact contact;
    contact.force = charge / c;
    contact.couple = contact.force * rayon * std::cos(tangente);
    return contact;
}

// The tangent angle of a disc cam's roller-centre curve (0..pi from the radius vector)
// from its pressure-angle field and the direction of motion it was measured from.
double TangenteDisque(double anglePression, double mouvement) { return PlieDemiTour(anglePression + mouvement); }

void RemetExtremesForces()
{
    Etat.Came->ForceMaxi = 0;
    Etat.Came->CoupleMaxi = 0;
    Etat.Came->PositionForceMaxi = 0;
    Etat.Came->PositionCoupleMaxi = 0;
}

void EleveForces(const PointLoi& point)
{
    Eleve(point.Force, Etat.Came->ForceMaxi, Etat.Came->PositionForceMaxi, point.AngleCame);
    Eleve(point.Couple, Etat.Came->CoupleMaxi, Etat.Came->PositionCoupleMaxi, point.AngleCame);
}

// Fills the first and second derivative fields of PointsProfil from position and the
// four profile coordinates: ecart(value at a point, value at the next) for every point
// but the last, which takes those of point 0.
template <typename Ecart>
void Derivees(Ecart ecart)
{
    struct Grandeur {
        double PointProfil::*valeur, PointProfil::*d1, PointProfil::*d2;
    };
    static constexpr Grandeur coordonnees[] = {
        {&PointProfil::XExterieur, &PointProfil::DXExterieur, &PointProfil::D2XExterieur},
        {&PointProfil::YExterieur, &PointProfil::DYExterieur, &PointProfil::D2YExterieur},
        {&PointProfil::XInterieur, &PointProfil::DXInterieur, &PointProfil::D2XInterieur},
        {&PointProfil::YInterieur, &PointProfil::DYInterieur, &PointProfil::D2YInterieur}};
    std::vector<PointProfil>& profil = Etat.Came->PointsProfil;
    if (profil.empty())
        return;
    const size_t n = profil.size() - 1;
    const auto derive = [&](const auto& valeur, double PointProfil::*d) {
        for (size_t i = 0; i < n; ++i)
            profil[i].*d = ecart(valeur(i), valeur(i + 1));
        profil[n].*d = profil[0].*d;
    };
    derive([](size_t i) { return Etat.Came->PointsLoi[i].Position; }, &PointProfil::DPosition);
    derive([&](size_t i) { return profil[i].DPosition; }, &PointProfil::D2Position);
    for (const Grandeur& g : coordonnees) {
        derive([&](size_t i) { return profil[i].*g.valeur; }, g.d1);
        derive([&](size_t i) { return profil[i].*g.d1; }, g.d2);
    }
}

double RayonProfil(double dx, double dy, double d2x, double d2y, double& rayon)
{
    const double d = d2y * dx - d2x * dy;
    if (d != 0)
        rayon = Puissance15(dx * dx + dy * dy) / d;
    return d;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Kinematics

namespace {

// The walk every kinematics shares, segment by segment: Suivant() puts the next segment's
// law into PointsNormalises; Debut() is its start value (the end of the one before, in arm
// angles or in positions); its rows 0..Lignes()-1 are points Indice(i) of the arrays, whose
// cam angle Point(i) sets. A law that fails ends the walk with Echoue() true.
class ParcoursSegments {
public:
    explicit ParcoursSegments(bool enAngles) : enAngles(enAngles) {}

    bool Suivant()
    {
        if (echec || k > Etat.Came->NbSegments)
            return false;
        if (k >= 1)
            n += Segment().Duree;
        if (++k > Etat.Came->NbSegments)
            return false;
        if (!LoiDuSegment(k)) {
            echec = true;
            return false;
        }
        if (k == 1) {
            if (enAngles)
                Etat.Came->Segments[0].AngleFin = Etat.Came->Segments[1].AngleDebut;
            else
                Etat.Came->Segments[0].PositionFin = Etat.Came->Segments[1].PositionDebut;
        }
        lignes = 0;
        while (lignes <= Segment().Duree && IndicePoint(n, lignes) >= 0)
            ++lignes;
        return true;
    }
    bool Echoue() const { return echec; }

    const SegmentLoi& Segment() const { return Etat.Came->Segments[static_cast<size_t>(k)]; }
    double Debut() const
    {
        const SegmentLoi& avant = Etat.Came->Segments[static_cast<size_t>(k) - 1];
        return enAngles ? avant.AngleFin : avant.PositionFin;
    }
    int Lignes() const { return lignes; }
    int Indice(int i) const { return IndicePoint(n, i); }
    const PointCinematique& Loi(int i) const { return LoiSegment.PointsNormalises[static_cast<size_t>(i)]; }
    PointLoi& Point(int i) const
    {
        PointLoi& point = Etat.Came->PointsLoi[static_cast<size_t>(Indice(i))];
        point.AngleCame = (i + n) / Etat.Came->PointsParDegre;
        return point;
    }

private:
    bool enAngles;
    int k = 0, lignes = 0;
    double n = 0; // points before the segment
    bool echec = false;
};

// The extremes every kinematics counts, point after point as the walk goes.
void EleveCinematique(const PointLoi& point)
{
    Eleve(point.Vitesse, Etat.Came->VitesseMaxi, Etat.Came->PositionVitesseMaxi, point.AngleCame);
    Eleve(point.Acceleration, Etat.Came->AccelerationMaxi, Etat.Came->PositionAccelerationMaxi, point.AngleCame);
    Etat.Came->VitesseGaletMaxi = std::max(Etat.Came->VitesseGaletMaxi, point.VitesseGalet);
}

void EleveBras(const PointCinematique& bras, double angleCame)
{
    Eleve(bras.Vitesse, Etat.Came->VitesseAngulaireMaxi, Etat.Came->PositionVitesseAngulaireMaxi, angleCame);
    Eleve(bras.Acceleration, Etat.Came->AccelerationAngulaireMaxi, Etat.Came->PositionAccelerationAngulaireMaxi, angleCame);
}

} // namespace

void CinematiqueAngulaire()
{
    RemetExtremesCinematique();
    RemetExtremesAngulaires();
    PetitsRayons petits;
    const double x = Etat.Came->PivotX / 1000, y = Etat.Came->PivotY / 1000, L = Etat.Came->LongueurBras / 1000;
    ParcoursSegments parcours(true);
    while (parcours.Suivant()) {
        const SegmentLoi& s = parcours.Segment();
        const double ecart = EcartJonction(s.AngleDebut, s.AngleFin);
        const double radians = std::numbers::pi * ecart / 180; // the swing of the segment
        const double debut = parcours.Debut();
        const double T = s.Temps;
        for (int i = 0; i < parcours.Lignes(); ++i) {
            const PointCinematique& u = parcours.Loi(i);
            const int j = parcours.Indice(i);
            PointLoi& point = parcours.Point(i);
            PointProfil& profil = Etat.Came->PointsProfil[static_cast<size_t>(j)];
            PointCinematique& bras = Etat.Came->PointsAngulaires[static_cast<size_t>(j)];
            const double theta = debut + ecart * u.Position;
            const double omega = radians * u.Vitesse / T;
            const double alpha = radians * u.Acceleration / (T * T);
            bras = {theta, omega, alpha};
            if (std::fabs(theta) > Etat.Came->DeplacementAngulaireMaxi)
                Etat.Came->DeplacementAngulaireMaxi = std::fabs(theta);
            EleveBras(bras, point.AngleCame);

            point.AngleBras = theta;
            // The arm's direction, its cosine and sine kept for the profile and the forces.
            const double t = (Etat.Came->AnglePO1A + theta) * std::numbers::pi / 180;
            const double C = std::cos(t), S = std::sin(t);
            profil.CosBras = C;
            profil.SinBras = S;
            const double R = RayonBrasVers(Etat.Came->PivotX, Etat.Came->PivotY, Etat.Came->LongueurBras, C, S);
            if (Erreur || !(R > 0)) {
                // The roller centre cannot be placed (or falls on the cam centre): no profile.
                return void(Refuse(Texte(75)));
            }
            point.Position = R;
            petits.Controle(R, j);
            Etat.Came->RayonMaxi = std::max(Etat.Came->RayonMaxi, R);
            Etat.Came->RayonMini = std::min(Etat.Came->RayonMini, R);

            const double r = R / 1000;
            const double V = -(L / r) * (y * C - x * S) * omega;
            point.Vitesse = V;
            point.Acceleration =
                -V * V / r + (L / r) * ((x * omega * omega - y * alpha) * C + (y * omega * omega + x * alpha) * S);
            point.VitesseGalet = Int((R - Etat.Came->RayonGalet) * Etat.Came->VitesseCame / Etat.Came->RayonGalet);
            EleveCinematique(point);
        }
    }
    if (parcours.Echoue())
        return;
    MoyenneGalet(0);
    petits.Signale();
    Erreur = false;
}

void ProfilPlan()
{
    const int n = Etat.Came->NbPoints;
    const double Rg = Etat.Came->RayonGalet;
    const double k = 180.0 * Etat.Came->PointsParDegre / std::numbers::pi;
    const bool oscillant = EstOscillant(Etat.Came->Type);

    for (int i = 0; i <= n; ++i) {
        if (!(Etat.Came->PointsLoi[static_cast<size_t>(i)].Position > 0))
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
    for (int i = 0; i <= n; ++i) {
        PointProfil& pp = Etat.Came->PointsProfil[static_cast<size_t>(i)];
        const double r = Etat.Came->PointsLoi[static_cast<size_t>(i)].Position;
        const double t = pp.AnglePolaire;
        // The tangent's cosine and sine from the chord between the two neighbours: centred
        // on the point, it has no lag of half a step behind the motion.
        double A = std::numbers::pi / 2, cosA = 0, sinA = 1;
        if (n > 0) {
            const auto [avant, apres, pas] = VoisinsCentres(i);
            const double dr =
                Etat.Came->PointsLoi[static_cast<size_t>(apres)].Position - Etat.Came->PointsLoi[static_cast<size_t>(avant)].Position;
            const double dt = DansUnTour(Etat.Came->PointsProfil[static_cast<size_t>(apres)].AnglePolaire
                                         - Etat.Came->PointsProfil[static_cast<size_t>(avant)].AnglePolaire);
            A = std::atan2(r * dt, dr);
            const double corde = std::sqrt(dr * dr + (r * dt) * (r * dt));
            if (corde > 0) {
                cosA = dr / corde;
                sinA = r * dt / corde;
            } else {
                cosA = 1;
                sinA = 0;
            }
        }
        pp.AnglePression = oscillant ? PlieDemiTour(A - pp.AngleMouvement) : A;

        // The roller centre, then the two profiles one roller radius along the normal:
        // u = t + A, its sine and cosine from those of t and A.
        const double cosT = std::cos(t), sinT = std::sin(t);
        const double cosU = cosT * cosA - sinT * sinA, sinU = sinT * cosA + cosT * sinA;
        const double xc = r * cosT, yc = r * sinT;
        pp.XInterieur = xc - Rg * sinU;
        pp.YInterieur = yc + Rg * cosU;
        pp.XExterieur = xc + Rg * sinU;
        pp.YExterieur = yc - Rg * cosU;
    }
    // The pressure angle that matters is the one farthest from the radius-normal case
    // (AnglePression - pi/2), on a rise as on a return.
    Etat.Came->AnglePressionMaxi = Etat.Came->PointsProfil[0].AnglePression;
    for (int i = 1; i <= n; ++i) {
        const double A = Etat.Came->PointsProfil[static_cast<size_t>(i)].AnglePression;
        if (std::fabs(A - std::numbers::pi / 2) > std::fabs(Etat.Came->AnglePressionMaxi - std::numbers::pi / 2))
            Etat.Came->AnglePressionMaxi = A;
    }
    // Per radian of cam rotation, point minus next: the sign of minus the derivative.
    Derivees([k](double point, double suivant) { return (point - suivant) * k; });
}

void ControleBras()
{
    // The side of the line through the pivot and the cam centre on which the roller arm
    // lies: the sign of the sine between the arm and that line's direction, so wherever
    // the pivot is and however the angles are written (the line has no sense: an arm and
    // its opposite fold together). An arm on the line is on neither side.
    const double ligne = std::atan2(-Etat.Came->PivotY, -Etat.Came->PivotX);
    const double cosLigne = std::cos(ligne), sinLigne = std::sin(ligne);
    const auto cote = [&](const PointProfil& bras) {
        const double s = bras.SinBras * cosLigne - bras.CosBras * sinLigne;
        return std::fabs(s) < 1e-12 ? 0 : (s > 0 ? 1 : -1);
    };
    const int depart = cote(Etat.Came->PointsProfil[0]);
    for (int i = 0; i <= Etat.Came->NbPoints; ++i) {
        const int c = cote(Etat.Came->PointsProfil[static_cast<size_t>(i)]);
        if (depart * c < 0)
            Erreur = true;
    }
    if (Erreur)
        MsgBox(Texte(427), Icone::Critique);
}

void ControleCourbure()
{
    const int n = Etat.Came->NbPoints;
    const int pas = std::max(1, Etat.Came->PointsParDegre);
    const TypeCame type = Etat.Came->Type;
    const bool cylindre = type == TypeCame::Cylindrique || type == TypeCame::Oscillation;
    const bool oscillant = EstOscillant(type);
    const bool conjugues = type == TypeCame::ConjuguesOscillation;
    Etat.Came->RayonCourbureMini = 1E+99;

    for (int i = 0; i <= n - 1; i += pas) {
        PointProfil& pp = Etat.Came->PointsProfil[static_cast<size_t>(i)];
        double N, D;
        if (cylindre) {
            N = Puissance15(1 + pp.DPosition * pp.DPosition);
            D = pp.D2Position;
        } else if (oscillant) {
            // The roller-centre curve is not polar in the cam angle here: its curvature from
            // its coordinates, the middle of the two profiles.
            const double dx = (pp.DXInterieur + pp.DXExterieur) / 2, dy = (pp.DYInterieur + pp.DYExterieur) / 2;
            const double d2x = (pp.D2XInterieur + pp.D2XExterieur) / 2,
                         d2y = (pp.D2YInterieur + pp.D2YExterieur) / 2;
            N = Puissance15(dx * dx + dy * dy);
            D = dy * d2x - dx * d2y;
        } else {
            const double r = Etat.Came->PointsLoi[static_cast<size_t>(i)].Position;
            const double d1 = pp.DPosition, d2 = pp.D2Position;
            N = Puissance15(r * r + d1 * d1);
            D = r * r + 2 * d1 * d1 - r * d2;
        }
        if (D != 0) {
            pp.RayonCourbure = N / D;
            if (std::fabs(pp.RayonCourbure) < Etat.Came->RayonCourbureMini)
                Etat.Came->RayonCourbureMini = std::fabs(pp.RayonCourbure);
        }
    }
    if (!conjugues) {
        for (int i = 0; i <= n; i += pas) {
            PointProfil& pp = Etat.Came->PointsProfil[static_cast<size_t>(i)];
            RayonProfil(pp.DXExterieur, pp.DYExterieur, pp.D2XExterieur, pp.D2YExterieur, pp.RayonCourbureExterieur);
        }
    }
    for (int i = 0; i <= n; ++i) {
        PointProfil& pp = Etat.Came->PointsProfil[static_cast<size_t>(i)];
        RayonProfil(pp.DXInterieur, pp.DYInterieur, pp.D2XInterieur, pp.D2YInterieur, pp.RayonCourbureInterieur);
    }

    int nombre = 0;
    QString liste;
    const auto ajoute = [&](int i, int texte) {
        if (++nombre <= PointsNommes)
            liste += Texte(439) + QStringLiteral(" : ") + Str(i) + QStringLiteral(" => ") + Texte(texte) + FinLigne;
    };
    const double Rg = Etat.Came->RayonGalet;
    for (int i = 0; i <= n; i += pas) {
        const PointProfil& pp = Etat.Came->PointsProfil[static_cast<size_t>(i)];
        if (pp.RayonCourbure > 0) {
            if (std::fabs(pp.RayonCourbure) < Rg)
                ajoute(i, 631);
        } else if (pp.RayonCourbure < 0) {
            if (std::fabs(pp.RayonCourbureInterieur) < Rg)
                ajoute(i, 632);
            if (!conjugues && std::fabs(pp.RayonCourbureExterieur) < Rg)
                ajoute(i, 633);
        }
    }
    if (nombre > PointsNommes)
        liste += QStringLiteral("… ") + Texte(729) + QStringLiteral(" ") + QString::number(nombre - PointsNommes) + FinLigne;
    if (nombre > 0)
        MsgBox(Texte(428) + QStringLiteral(" ") + Str(nombre) + QStringLiteral(" ") + Texte(126) + FinLigne
                   + Texte(429) + FinLigne + liste + FinLigne + Texte(434),
               Icone::Critique);
}

void ForcesAngulaire()
{
    RemetExtremesForces();
    const double LA = Etat.Came->LongueurBrasA / 1000, L = Etat.Came->LongueurBras / 1000;
    Etat.Came->InertieO1 = LA * LA * Etat.Came->MasseExterieure;
    Etat.Came->InertieBras = LA * LA * Etat.Came->MasseBrasA / 3 + L * L * Etat.Came->MasseBras / 3;
    const double J = Etat.Came->InertieBras + Etat.Came->InertieO1;
    const double diametre = 2 * Etat.Came->RayonGalet + Etat.Came->RayonMaxi;
    Etat.Came->MasseCame = 7.8 * (Etat.Came->EpaisseurCame / 100) * std::numbers::pi * std::pow(diametre / 100, 2);
    Etat.Came->InertieCame = 0.5 * Etat.Came->MasseCame * std::pow(diametre / 1000, 2);
    // The data window, the drawings and the sketches show the mechanism turned by half a
    // turn (the pivot at -PivotX, -PivotY from the cam centre): the dial's gravity and the
    // forces along x and y are turned back into the frame of the calculation.
    const double gx = -GraviteX(), gy = -GraviteY();
    const double fx = -Etat.Came->ForceExterieureX, fy = -Etat.Came->ForceExterieureY;
    const double po1a = Etat.Came->AnglePO1A * std::numbers::pi / 180;
    // Both arms hang from the pivot the same way: the roller centre at pivot - L (cos t,
    // sin t) with t = arm angle + AnglePO1A, point A at pivot - LA (cos a, sin a). A point
    // at distance d along such an arm moves by d (sin, -cos) per radian of arm angle.
    const double masseA = Etat.Came->MasseBrasA / 2 + Etat.Came->MasseExterieure; // rod at LA/2, mass at A
    for (int i = 0; i <= Etat.Came->NbPoints; ++i) {
        PointLoi& point = Etat.Came->PointsLoi[static_cast<size_t>(i)];
        const PointCinematique& bras = Etat.Came->PointsAngulaires[static_cast<size_t>(i)];
        const PointProfil& profil = Etat.Came->PointsProfil[static_cast<size_t>(i)];
        // The arms' directions: without AnglePO1A both are the one the kinematics kept.
        double sa = profil.SinBras, ca = profil.CosBras, st = sa, ct = ca;
        if (po1a != 0) {
            const double a = bras.Position * std::numbers::pi / 180, t = a + po1a;
            sa = std::sin(a);
            ca = std::cos(a);
            st = std::sin(t);
            ct = std::cos(t);
        }
        // Torque about the pivot that the weights and the external force at A give along
        // a growing arm angle.
        const double moteur = masseA * LA * (gx * sa - gy * ca) + Etat.Came->MasseBras * (L / 2) * (gx * st - gy * ct)
                              + LA * (fx * sa - fy * ca);
        const double charge = 1.4 * J * bras.Acceleration - moteur;
        const double mouvement = profil.AngleMouvement;
        const double A = profil.AnglePression;
        const Contact c = ContactDisque(charge / L, TangenteDisque(A, mouvement), mouvement, point.Position / 1000);
        point.Force = c.force;
        point.Couple = c.couple;
        EleveForces(point);
    }
}

// ---------------------------------------------------------------------------------------
// Entries

namespace {

// While it lives, the study's segments hold their spans in points, as this copy walks them;
// its own segments come back when it ends.
class DureesEnPoints {
public:
    DureesEnPoints()
    {
        SegmentsEnPoints enPoints = EnPoints(Etat.Came->Segments, Etat.Came->NbSegments, Etat.Came->PointsParDegre);
        if (enPoints.Refus)
            return;
        enDegres = std::exchange(Etat.Came->Segments, std::move(enPoints.Segments));
        Etat.Came->NbPoints = enPoints.NbPoints;
        valide = true;
    }
    ~DureesEnPoints()
    {
        if (valide)
            Etat.Came->Segments = std::move(enDegres);
    }
    DureesEnPoints(const DureesEnPoints&) = delete;
    DureesEnPoints& operator=(const DureesEnPoints&) = delete;
    bool Valide() const { return valide; }

private:
    std::vector<SegmentLoi> enDegres;
    bool valide = false;
};

// Sets the type, checks the study and makes its arrays. The spans stay in points while
// `durees` lives; false (message shown, Erreur set) when the study is refused.
bool PrepareCame(TypeCame type, bool angulaires, std::optional<DureesEnPoints>& durees)
{
    Etat.Came->Type = type;
    Erreur = false;
    if (!ControleEtude(type))
        return false;
    durees.emplace();
    if (!durees->Valide()) {
        Erreur = true;
        return false;
    }
    DimensionnePoints(angulaires);
    return true;
}

// Runs one step from a clear Erreur; true when the step left it clear.
bool Reussit(void (*etape)())
{
    Erreur = false;
    etape();
    return !Erreur;
}

} // namespace

// Each cam type: the study prepared, then its steps in order while each succeeds.

bool CalculeCameAngulaire()
{
    std::optional<DureesEnPoints> durees;
    if (PrepareCame(TypeCame::Angulaire, true, durees) && Reussit(CinematiqueAngulaire) && Reussit(ProfilPlan)
        && Reussit(ControleBras) && Reussit(ControleCourbure))
        ForcesAngulaire();
    return !Erreur;
}

} // namespace reference
