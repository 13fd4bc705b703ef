#include "MoteurCame.h"

using namespace moteurcame;


// ---------------------------------------------------------------------------------------
// Kinematics

// The walk every kinematics shares, segment by segment: Suivant() puts the next segment's
// law into PointsNormalises; Debut() is its start value (the end of the one before, in arm
// angles or in positions); its rows 0..Lignes()-1 are points Indice(i) of the arrays, whose
// cam angle Point(i) sets. A law that fails ends the walk with Echoue() true.
class CalculCame::ParcoursSegments {
public:
    ParcoursSegments(CalculCame& moteur, bool enAngles)
        : moteur(moteur), came(moteur.came), res(moteur.res), segments(moteur.segments), enAngles(enAngles),
          seule(moteur.typeCalcul != TypeCame::ConjuguesOscillation)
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
                segments[0].AngleFin = segments[1].AngleDebut;
            else
                segments[0].PositionFin = segments[1].PositionDebut;
        }
        debutEntier = n >= 0 && n <= res.NbPoints ? static_cast<int>(n) : -1;
        // Rows up to the segment's span and within the arrays.
        lignes = 0;
        if (n == debutEntier && Segment().Duree >= 0 && Segment().Duree < 1e9)
            lignes = std::min(static_cast<int>(Segment().Duree), res.NbPoints - debutEntier) + 1;
        else
            while (lignes <= Segment().Duree && moteur.IndicePoint(n, lignes) >= 0)
                ++lignes;
        if (!immobile && lignes > 0)
            moteur.NoteSegment(k, n, Segment().Duree, Indice(0), lignes);
        return true;
    }
    bool Echoue() const { return echec; }

    const SegmentLoi& Segment() const { return segments[static_cast<size_t>(k)]; }
    // Where the follower really is after the segment before: a law point file's last row
    // may leave it short of the stroke's end (an out-and-back law: back at its start).
    double Debut() const
    {
        const SegmentLoi avant = ::SegmentParcouru(segments[static_cast<size_t>(k) - 1], came->PointsLoiFichier);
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
        PointLoi& point = res.PointsLoi[static_cast<size_t>(j)];
        point.AngleCame = (i + n) / came->PointsParDegre;
        // A pair's second pass keeps what the first left in the guide's fields.
        if (seule)
            RemetChampsHorsCame(point);
        return point;
    }

private:
    CalculCame& moteur;
    const DonneesEtudeCame* const came;
    ResultatsCame& res;
    std::vector<SegmentLoi>& segments;
    bool enAngles, seule;
    int k = 0, lignes = 0;
    double n = 0; // points before the segment
    int debutEntier = 0;
    bool echec = false;
};

namespace {
// "Segment %1: the law %2 has %3 point intervals; it needs at least %4, one within each
// stretch where the file's acceleration keeps its sign."
constexpr int TexteIntervallesFichier = 1760;
} // namespace

// The normalised law of segment k into PointsNormalises: the file law, or the law engine.
// A segment that does not move (`immobile`) has its law checked, its points left at zero.
bool CalculCame::LoiDuSegment(int k, bool immobile)
{
    const SegmentLoi& segment = segments[static_cast<size_t>(k)];
    if (segment.NomLoi == QLatin1String("Fichier")) {
        if (!PointsSegmentFichier(came->PointsLoiFichier, segment.Duree, evaluation.PointsNormalises))
            return Refuse(Tx(103) + QStringLiteral(" ' ") + Tx(TexteLoiFichierMessages) + QStringLiteral(" ' ") + Tx(521),
                          Icone::Critique);
        // As for a law of the table: too few rows would pass over what the file holds.
        const int besoin = IntervallesPourLargeur(ZoneEtroiteFichierLoi(came->PointsLoiFichier));
        if (!immobile && segment.Duree < besoin - 1e-9) {
            // The law engine's words and advice, saying what a file's intervals are for.
            const Libelle t = Tx(TexteIntervallesFichier)
                                  .arg({QString::number(k), Tx(TexteLoiFichierMessages), QString::number(segment.Duree, 'g', 6),
                                        QString::number(besoin)})
                + ConseilPointsInsuffisants(besoin, RepereSegment{k, came->PointsParDegre});
            Dit(Avis(t, Icone::Exclamation));
            return false;
        }
    } else if (std::optional<Avis> refus =
                   CalculeSegment(lois, evaluation, segment, !immobile, RepereSegment{k, came->PointsParDegre})) {
        // The law engine's refusal is this calculation's.
        Dit(std::move(*refus));
        return false;
    }
    if (evaluation.PointsNormalises.size() < static_cast<size_t>(std::floor(segment.Duree)) + 1)
        return Refuse(Tx(75));
    return true;
}

// The end of every kinematics: false when a segment's law failed (told); else the mean
// roller speed and the extremes between the rows.
bool CalculCame::FinCinematique(const ParcoursSegments& parcours)
{
    if (parcours.Echoue())
        return false;
    MoyenneGalet();
    AffineCinematique();
    return true;
}

void CalculCame::RemetExtremesCinematique()
{
    res.RayonMaxi = 0;
    res.RayonMini = 1E+18;
    res.VitesseMaxi = 0;
    res.AccelerationMaxi = 0;
    res.VitesseGaletMaxi = 0;
    res.PositionVitesseMaxi = 0;
    res.PositionAccelerationMaxi = 0;
}

void CalculCame::RemetExtremesAngulaires()
{
    res.DeplacementAngulaireMaxi = 0;
    res.DeplacementAngulaireMini = 0;
    res.VitesseAngulaireMaxi = 0;
    res.AccelerationAngulaireMaxi = 0;
    res.PositionVitesseAngulaireMaxi = 0;
    res.PositionAccelerationAngulaireMaxi = 0;
}

// The roller's speed at every row, once the walk has laid the rows out (a row where two
// segments join holds the later one's motion), in whole rpm on the row and in full for the
// largest and the mean; the mean over the cam rotation the rows span, the cam turning
// uniformly: the trapezoids between the rows.
namespace {

// The roller of an arm L pivoted at (pivotX, pivotY) on a disc of speed w (rad/s, N rpm):
// how fast it turns on its pin (rpm), from the arm's angular speed and the cosine and sine
// of its angle. q = Rot(cam angle) v, v = L (cos t, sin t) - pivot: |q'| = |J v + v'|.
struct RouleBras {
    double L, pivotX, pivotY, Rg, N, w;
    double Vitesse(double vitesseBras, double cosBras, double sinBras) const
    {
        return Vitesses(vitesseBras, cosBras, sinBras, vitesseBras, cosBras, sinBras).premier;
    }
    // Two rows at once in the processor's two lanes, each rounded as alone.
    Paire Vitesses(double vitesse0, double cos0, double sin0, double vitesse1, double cos1, double sin1) const
    {
        const double tr = 30 / std::numbers::pi; // rad/s to rpm
        const DeuxDoubles vitesse = {vitesse0, vitesse1}, cosBras = {cos0, cos1}, sinBras = {sin0, sin1};
        const DeuxDoubles d1 = vitesse / w;
        const DeuxDoubles vx = L * cosBras - pivotX, vy = L * sinBras - pivotY;
        const DeuxDoubles ax = -vy - L * d1 * sinBras, ay = vx + L * d1 * cosBras;
        const DeuxDoubles q1 = Racines(ax * ax + ay * ay);
        const DeuxDoubles v = (q1 - Rg) * N / Rg - vitesse * tr;
        return {std::fabs(v[0]), std::fabs(v[1])};
    }
};

} // namespace

void CalculCame::MoyenneGalet()
{
    const int n = res.NbPoints;
    vitessesGalet.resize(static_cast<size_t>(std::max(n, -1) + 1));
    double maxi = 0;
    PointLoi* loi = res.PointsLoi.data();
    std::optional<double> sommeLignes;
    if (EstOscillant(typeCalcul) && res.PointsAngulaires.size() > static_cast<size_t>(n)) {
        // An arm's disc cam, every row with its arm: the walk of the study, with what does
        // not change from row to row taken once.
        const RouleBras roule{passe.LongueurBras, came->PivotX, came->PivotY, passe.RayonGalet, came->VitesseCame,
                              VitesseAngulaireCame()};
        const PointCinematique* bras = res.PointsAngulaires.data();
        const PointProfil* profil = res.PointsProfil.data();
        double* vitesses = vitessesGalet.data();
        // The trapezoids' sum along with the rows, in their order, so that its additions
        // overlap the rows' work: its first term needs the last row first.
        const double derniere = n >= 1 ? roule.Vitesse(bras[n].Vitesse, profil[n].CosBras, profil[n].SinBras) : 0;
        double somme = 0;
        const auto note = [&](int j, double v) {
            vitesses[j] = v;
            // A speed is never negative: where an int holds it, its truncation is the floor
            // Int gives (Int itself elsewhere, NaN included).
            const double entier = v < 2147483647.0 ? static_cast<double>(static_cast<int>(v)) : Int(v);
            loi[j].VitesseGalet = entier;
            maxi = std::max(maxi, entier);
            if (j == 0)
                somme = (v + derniere) / 2;
            else if (j < n)
                somme += v;
        };
        int j = 0;
        for (; j + 1 <= n; j += 2) {
            const auto [v0, v1] = roule.Vitesses(bras[j].Vitesse, profil[j].CosBras, profil[j].SinBras,
                                                 bras[j + 1].Vitesse, profil[j + 1].CosBras, profil[j + 1].SinBras);
            note(j, v0);
            note(j + 1, v1);
        }
        if (j == n)
            note(j, roule.Vitesse(bras[j].Vitesse, profil[j].CosBras, profil[j].SinBras));
        sommeLignes = somme;
    } else {
        for (int j = 0; j <= n; ++j) {
            const double v = VitesseGaletLigne(j);
            vitessesGalet[static_cast<size_t>(j)] = v;
            loi[j].VitesseGalet = Int(v);
            maxi = std::max(maxi, loi[j].VitesseGalet);
        }
    }
    res.VitesseGaletMaxi = maxi;
    res.VitesseGaletMaxiExacte = 0;
    for (const double v : vitessesGalet)
        res.VitesseGaletMaxiExacte = std::max(res.VitesseGaletMaxiExacte, v);
    if (n < 1) {
        res.VitesseGaletMoyenneExacte = n == 0 ? vitessesGalet[0] : 0;
        res.VitesseGaletMoyenne = n == 0 ? Int(vitessesGalet[0]) : 0;
        return;
    }
    if (!sommeLignes) {
        sommeLignes = (vitessesGalet[0] + vitessesGalet[static_cast<size_t>(n)]) / 2;
        for (int j = 1; j < n; ++j)
            *sommeLignes += vitessesGalet[static_cast<size_t>(j)];
    }
    res.VitesseGaletMoyenneExacte = *sommeLignes / n;
    res.VitesseGaletMoyenne = Int(res.VitesseGaletMoyenneExacte);
}

CalculCame::MouvementExact CalculCame::MouvementLigne(int j) const
{
    const size_t i = static_cast<size_t>(j);
    const PointLoi& point = res.PointsLoi[i];
    MouvementExact m;
    m.position = point.Position;
    m.vitesse = point.Vitesse;
    m.acceleration = point.Acceleration;
    if (i < res.PointsAngulaires.size() && (EstOscillant(typeCalcul) || typeCalcul == TypeCame::Oscillation))
        m.bras = res.PointsAngulaires[i];
    if (EstOscillant(typeCalcul)) {
        m.cosBras = res.PointsProfil[i].CosBras;
        m.sinBras = res.PointsProfil[i].SinBras;
    }
    return m;
}

double CalculCame::VitesseGaletDe(const MouvementExact& m, int flanc) const
{
    const double Rg = passe.RayonGalet, N = came->VitesseCame, w = VitesseAngulaireCame();
    const double tr = 30 / std::numbers::pi; // rad/s to rpm
    switch (typeCalcul) {
    case TypeCame::Cylindrique: {
        // The drum turns about an axis square to the roller's: its surface carries the
        // roller round, the follower along, and nothing turns the pin about its axis.
        const double Vt = VitessePeripherique();
        return 60 / (2 * std::numbers::pi) * std::sqrt(Vt * Vt + m.vitesse * m.vitesse) / (Rg / 1000);
    }
    case TypeCame::Oscillation: {
        // The centre's path on the drum's surface, round it and along it (RainureBras). The
        // arm turns about an axis parallel to the roller's. Rolling on the wall on the left
        // of that path (seen with the arm angle growing counter-clockwise) the roller turns
        // at +v / Rg, on the right at -v / Rg; a positive wall force (RainureOscillante's
        // sign) is the right wall's push. Where no wall bears, either may drive it: the
        // faster of the two.
        const double theta = m.bras.Position * std::numbers::pi / 180, L = passe.LongueurBras;
        const double RO = came->DiametreCylindre / 2 * w;
        const double autour = RO - L * m.bras.Vitesse * std::sin(theta), axial = L * m.bras.Vitesse * std::cos(theta);
        const double v = std::sqrt(autour * autour + axial * axial);
        if (flanc == 0)
            return (v / Rg + std::fabs(m.bras.Vitesse)) * tr;
        return std::fabs(v / Rg + flanc * m.bras.Vitesse) * tr;
    }
    default:
        break;
    }
    // A disc: the roller bears on the cam's side of the roller-centre curve q, which turns
    // with the cam; the follower's pin turns against the cam at w, and an arm's at w plus the
    // arm's own angular speed. On a dwell of a translating follower: (R - Rg) N / Rg.
    if (EstOscillant(typeCalcul))
        return RouleBras{passe.LongueurBras, came->PivotX, came->PivotY, Rg, N, w}.Vitesse(m.bras.Vitesse, m.cosBras,
                                                                                          m.sinBras);
    const double dr = m.vitesse * 1000 / w;
    const double q1 = std::sqrt(m.position * m.position + dr * dr);
    return std::fabs((q1 - Rg) * N / Rg);
}

bool CalculCame::CinematiqueAngulaire()
{
    RemetExtremesCinematique();
    RemetExtremesAngulaires();
    PetitsRayons petits(passe.RayonGalet);
    const double x = came->PivotX / 1000, y = came->PivotY / 1000, L = passe.LongueurBras / 1000;
    const double pivotX = came->PivotX, pivotY = came->PivotY, bras0 = passe.LongueurBras, po1a = passe.AnglePO1A;
    const double pi = std::numbers::pi, radiansParDegre = pi / 180;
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
        Extreme vitesse{res.VitesseMaxi, res.PositionVitesseMaxi},
            acceleration{res.AccelerationMaxi, res.PositionAccelerationMaxi},
            vitesseBras{res.VitesseAngulaireMaxi, res.PositionVitesseAngulaireMaxi},
            accelerationBras{res.AccelerationAngulaireMaxi, res.PositionAccelerationAngulaireMaxi};
        double deplacementMaxi = res.DeplacementAngulaireMaxi, rayonMaxi = res.RayonMaxi,
               rayonMini = res.RayonMini;
        const auto rend = [&] {
            vitesse.Rend();
            acceleration.Rend();
            vitesseBras.Rend();
            accelerationBras.Rend();
            res.DeplacementAngulaireMaxi = deplacementMaxi;
            res.RayonMaxi = rayonMaxi;
            res.RayonMini = rayonMini;
        };
        PointProfil* profils = res.PointsProfil.data();
        PointCinematique* angulaires = res.PointsAngulaires.data();
        const PointCinematique* lois = evaluation.PointsNormalises.data();
        const int lignes = parcours.Lignes();
        // The arm's direction at every row of a block, and its cosine and sine in one go
        // (a dwell's once); then the roller's radius and its motion at every row in a walk of
        // their own, whose rows wait on no one another's square root and quotient; then the
        // rows written, in order.
        for (int debutBloc = 0; debutBloc < lignes; debutBloc += PointsParBloc) {
            const int finBloc = std::min(lignes, debutBloc + PointsParBloc), taille = finBloc - debutBloc;
            double ts[PointsParBloc], cs[PointsParBloc], ss[PointsParBloc];
            for (int i = debutBloc; i < finBloc; ++i)
                ts[i - debutBloc] = (po1a + (debut + ecart * lois[i].Position)) * radiansParDegre;
            SinCosSansRepetes(ts, ss, cs, taille);
            // RayonBrasVers, its constant terms taken out of the loop; a radius the arm cannot
            // reach is refused below, before its motion is used.
            // Two rows at a time in the processor's two lanes (their square roots and
            // quotients each rounded as alone): a lone last row takes both lanes.
            double ps[PointsParBloc + 1], rs[PointsParBloc + 1], vs[PointsParBloc + 1], as[PointsParBloc + 1];
            for (int b = 0; b < taille; b += 2) {
                const int b1 = std::min(b + 1, taille - 1);
                const PointCinematique& u0 = lois[debutBloc + b];
                const PointCinematique& u1 = lois[debutBloc + b1];
                const DeuxDoubles omega = {vitesseSegment * u0.Vitesse, vitesseSegment * u1.Vitesse};
                const DeuxDoubles alpha = {accelerationSegment * u0.Acceleration, accelerationSegment * u1.Acceleration};
                const DeuxDoubles C = {cs[b], cs[b1]}, S = {ss[b], ss[b1]};
                const DeuxDoubles p = C * pivotX + S * pivotY;
                const DeuxDoubles reste = carres - p * (bras0 + bras0);
                // std::max(0.0, reste): zero where reste is not above it (no number included).
                const DeuxDoubles R = Racines(reste > 0 ? reste : DeuxDoubles{0, 0});
                const DeuxDoubles ir = 1000 / R, q = L * ir;
                const DeuxDoubles V = -q * (y * C - x * S) * omega;
                const DeuxDoubles A =
                    -V * V * ir + q * ((x * omega * omega - y * alpha) * C + (y * omega * omega + x * alpha) * S);
                ps[b] = p[0], ps[b + 1] = p[1];
                rs[b] = R[0], rs[b + 1] = R[1];
                vs[b] = V[0], vs[b + 1] = V[1];
                as[b] = A[0], as[b + 1] = A[1];
            }
            for (int i = debutBloc; i < finBloc; ++i) {
                const int b = i - debutBloc;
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
                // The arm's direction, its cosine and sine kept for the profile and the forces.
                profil.CosBras = cs[b];
                profil.SinBras = ss[b];
                const bool atteint = brasValide && ps[b] <= limiteBras;
                const double R = atteint ? rs[b] : 0;
                if (!atteint || !(R > 0)) {
                    // The roller centre cannot be placed (or falls on the cam centre): no profile.
                    rend();
                    return Refuse(Tx(75));
                }
                point.Position = R;
                petits.Controle(R, j);
                rayonMaxi = std::max(rayonMaxi, R);
                rayonMini = std::min(rayonMini, R);
                point.Vitesse = vs[b];
                point.Acceleration = as[b];
                vitesse.Eleve(point.Vitesse, point.AngleCame);
                acceleration.Eleve(point.Acceleration, point.AngleCame);
            }
        }
        rend();
    }
    if (!FinCinematique(parcours))
        return false;
    petits.Dit(avis);
    return true;
}

bool CalculCame::CinematiqueLineaire()
{
    RemetExtremesCinematique();
    PetitsRayons petits(passe.RayonGalet);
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
            point.AngleBras = 0;
            point.Position = P;
            petits.Controle(P, parcours.Indice(i));
            res.RayonMaxi = std::max(res.RayonMaxi, P);
            res.RayonMini = std::min(res.RayonMini, P);
            point.Vitesse = c / 1000 * u.Vitesse / T;
            point.Acceleration = c / 1000 * u.Acceleration / (T * T);
            EleveCinematique(point);
        }
    }
    if (!FinCinematique(parcours))
        return false;
    petits.Dit(avis);
    return true;
}

bool CalculCame::CinematiqueCylindrique()
{
    RemetExtremesCinematique();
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
            point.AngleBras = 0;
            point.Position = P;
            res.RayonMaxi = std::max(res.RayonMaxi, P);
            res.RayonMini = std::min(res.RayonMini, P);
            point.Vitesse = u.Vitesse * v0;
            point.Acceleration = u.Acceleration * a0;
            EleveCinematique(point);
        }
    }
    return FinCinematique(parcours);
}

bool CalculCame::CinematiqueOscillation()
{
    RemetExtremesCinematique();
    RemetExtremesAngulaires();
    const double L = passe.LongueurBras;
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
            PointCinematique& bras = res.PointsAngulaires[static_cast<size_t>(parcours.Indice(i))];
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
            EleveCinematique(point);
        }
    }
    if (!FinCinematique(parcours))
        return false;
    // The swing counts from the arm at 0 and through where the motion takes it. A law of the
    // table rises from its segment's start to its end and passes neither; a law point file
    // is its rows, straight between them: it may go beyond its ends or come back, and the
    // segments after it start where it left the arm.
    double fichierMini = 0, fichierMaxi = 0;
    if (!came->PointsLoiFichier.empty()) {
        const auto [bas, haut] = std::minmax_element(
            came->PointsLoiFichier.begin(), came->PointsLoiFichier.end(),
            [](const PointCinematique& a, const PointCinematique& b) { return a.Position < b.Position; });
        fichierMini = bas->Position;
        fichierMaxi = haut->Position;
    }
    const auto passePar = [this](double a) {
        res.DeplacementAngulaireMaxi = std::max(res.DeplacementAngulaireMaxi, a);
        res.DeplacementAngulaireMini = std::min(res.DeplacementAngulaireMini, a);
    };
    for (int k = 1; k <= came->NbSegments; ++k) {
        const SegmentLoi& s = segments[static_cast<size_t>(k)];
        const double decalage =
            ::SegmentParcouru(segments[static_cast<size_t>(k) - 1], came->PointsLoiFichier).AngleFin - s.AngleDebut;
        if (s.NomLoi == QLatin1String("Fichier")) {
            const double ecart = s.AngleFin - s.AngleDebut;
            passePar(s.AngleDebut + decalage + ecart * fichierMini);
            passePar(s.AngleDebut + decalage + ecart * fichierMaxi);
        } else {
            passePar(s.AngleFin + decalage);
        }
    }
    // Axial length: the roller centre runs from L sin(mini) to L sin(maxi), plus the roller
    // and a margin.
    const double course = L * (std::sin(res.DeplacementAngulaireMaxi * std::numbers::pi / 180)
                               - std::sin(res.DeplacementAngulaireMini * std::numbers::pi / 180));
    res.EpaisseurCalculee = Val(Format(course + 2 * passe.RayonGalet + 10, QStringLiteral("####.##")));
    res.RayonMaxi = res.EpaisseurCalculee;
    return true;
}
