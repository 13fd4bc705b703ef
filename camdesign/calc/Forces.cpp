#include "MoteurCame.h"

using namespace moteurcame;


// ---------------------------------------------------------------------------------------
// Forces and torques

// The loads are what the follower needs to follow its law: inertia (with a margin of 1.4),
// the weights for the direction of gravity the dial shows, the external loads. The contact
// force is the roller's normal force that carries them along the roller centre's direction
// of motion; the cam torque is that force's moment about the cam axis.


// The points nearest a right angle are named first: a finer step puts many points just
// under 90 degrees ahead of the worst ones. Then the points where a roller would pull,
// the largest pull first.
// `quoiChanger`: the closing text, naming what the user can change on this mechanism.
bool CalculCame::SignaleBlocages(int quoiChanger)
{
    Blocages vus = std::exchange(blocages, Blocages{});
    if (vus.points.empty() && vus.tractions.empty())
        return false;
    Libelle texte;
    if (!vus.points.empty()) {
        std::stable_sort(vus.points.begin(), vus.points.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        const int nombre = static_cast<int>(vus.points.size());
        texte += Tx(825) + FinLigne + FinLigne;
        for (int i = 0; i < std::min(nombre, PointsNommes); ++i)
            texte += LigneAngleCame(vus.points[i].first) + Tx(135) + QStringLiteral(" ")
                     + Format(vus.points[i].second, QStringLiteral("0.00")) + QStringLiteral(" ") + Tx(173) + FinLigne;
        texte += AutresPoints(nombre) + FinLigne;
    }
    if (!vus.tractions.empty()) {
        std::stable_sort(vus.tractions.begin(), vus.tractions.end(),
                         [](const auto& a, const auto& b) { return a.force < b.force; });
        const int nombre = static_cast<int>(vus.tractions.size());
        texte += Tx(852).arg(nombre) + FinLigne + FinLigne;
        for (int i = 0; i < std::min(nombre, PointsNommes); ++i)
            texte += LigneAngleCame(vus.tractions[i].angleCame) + Tx(136) + QStringLiteral(" G")
                     + QString::number(vus.tractions[i].galet) + QStringLiteral(" ")
                     + Format(vus.tractions[i].force, QStringLiteral("0.00")) + QStringLiteral(" N") + FinLigne;
        texte += AutresPoints(nombre) + FinLigne;
    }
    Dit({texte + Tx(quoiChanger), Icone::Critique});
    return true;
}

// The end of a force procedure: a jam refuses the study (false). A translating follower
// has neither pivot nor arms: its message names what it has.
bool CalculCame::FinForces()
{
    const TypeCame type = typeCalcul;
    const int quoiChanger = type == TypeCame::Cylindrique ? 1000 : type == TypeCame::Lineaire ? 1001 : 826;
    // The profile's pressure angle at the jam limit between the rows, where no row came to it.
    if (pressionBlocage && blocages.points.empty())
        blocages.Note(pressionBlocage->first, pressionBlocage->second);
    return !SignaleBlocages(quoiChanger);
}

void CalculCame::RemetExtremesForces()
{
    blocages = {};
    res.ForceMaxi = 0;
    res.CoupleMaxi = 0;
    res.PositionForceMaxi = 0;
    res.PositionCoupleMaxi = 0;
}

bool CalculCame::ForcesAngulaire()
{
    AffineCourbure();
    RemetExtremesForces();
    const double LA = came->LongueurBrasA / 1000, L = passe.LongueurBras / 1000, parBras = 1 / L;
    res.InertieO1Calculee = LA * LA * came->MasseExterieure;
    res.InertieBras = LA * LA * came->MasseBrasA / 3 + L * L * came->MasseBras / 3;
    const double J = res.InertieBras + res.InertieO1Calculee;
    const double diametre = 2 * passe.RayonGalet + res.RayonMaxi;
    res.MasseCame = 7.8 * (came->EpaisseurCame / 100) * std::numbers::pi * std::pow(diametre / 100, 2);
    res.InertieCame = 0.5 * res.MasseCame * std::pow(diametre / 1000, 2);
    // The data window, the drawings and the sketches show the mechanism turned by half a
    // turn (the pivot at -PivotX, -PivotY from the cam centre): the dial's gravity and the
    // forces along x and y are turned back into the frame of the calculation.
    const double gx = -GraviteX(), gy = -GraviteY();
    const double fx = -passe.ForceExterieureX, fy = -passe.ForceExterieureY;
    const double po1a = passe.AnglePO1A * std::numbers::pi / 180;
    // Both arms hang from the pivot the same way: the roller centre at pivot - L (cos t,
    // sin t) with t = arm angle + AnglePO1A, point A at pivot - LA (cos a, sin a). A point
    // at distance d along such an arm moves by d (sin, -cos) per radian of arm angle.
    const double masseA = came->MasseBrasA / 2 + came->MasseExterieure; // rod at LA/2, mass at A
    const double masseBras = came->MasseBras, pi = std::numbers::pi;
    double brasAvant = std::nan("");
    if (contactsBras.size() != static_cast<size_t>(res.NbPoints) + 1)
        return Refuse(Tx(75));
    Extreme force{res.ForceMaxi, res.PositionForceMaxi}, couple{res.CoupleMaxi, res.PositionCoupleMaxi};
    PointLoi* const loi = res.PointsLoi.data();
    const PointCinematique* const angulaires = res.PointsAngulaires.data();
    const PointProfil* const profils = res.PointsProfil.data();
    const Directions* const contacts = contactsBras.data();
    // One point, from the sines and cosines of arm A (sa, ca) and of the roller's arm (st, ct).
    const auto ligne = [&](int i, double sa, double ca, double st, double ct) __attribute__((always_inline)) {
        PointLoi& point = loi[i];
        // Torque about the pivot that the weights and the external force at A give along
        // a growing arm angle.
        const double moteur = masseA * LA * (gx * sa - gy * ca) + masseBras * (L / 2) * (gx * st - gy * ct)
                              + LA * (fx * sa - fy * ca);
        const double charge = 1.4 * J * angulaires[i].Acceleration - moteur;
        // Kept in registers: the checks below write the calculation's own state, after which
        // the point would be read back from memory.
        const Contact k = ContactDe(charge * parBras, contacts[i], point.Position * 0.001);
        const double f = k.force, c = k.couple, angleCame = point.AngleCame;
        point.Force = f;
        point.Couple = c;
        blocages.Controle(k.cosPression, f, angleCame);
        force.Eleve(f, angleCame);
        couple.Eleve(c, angleCame);
    };
    // The arms' directions: without AnglePO1A both are the one the kinematics kept; with
    // it, a dwell keeps those of the point before. The usual case's loop calls nothing.
    if (po1a == 0) {
        for (int i = 0; i <= res.NbPoints; ++i)
            ligne(i, profils[i].SinBras, profils[i].CosBras, profils[i].SinBras, profils[i].CosBras);
    } else {
        double sa = 0, ca = 0, st = 0, ct = 0;
        for (int i = 0; i <= res.NbPoints; ++i) {
            const double position = angulaires[i].Position;
            if (!MemesBits(position, brasAvant)) {
                brasAvant = position;
                const double a = position * pi / 180, t = a + po1a;
                sa = std::sin(a);
                ca = std::cos(a);
                st = std::sin(t);
                ct = std::cos(t);
            }
            ligne(i, sa, ca, st, ct);
        }
    }
    force.Rend();
    couple.Rend();
    AffineForces([&](const SegmentParcouru& s, double x) {
        const MouvementExact m = Mouvement(s, x);
        const Directions d = DirectionsExactes(TangenteMouvement(m));
        const double a = m.bras.Position * pi / 180, b = a + po1a;
        const double poids = masseA * LA * (gx * std::sin(a) - gy * std::cos(a))
                             + masseBras * (L / 2) * (gx * std::sin(b) - gy * std::cos(b)) + LA * (fx * std::sin(a) - fy * std::cos(a));
        const Contact k = ContactDe((1.4 * J * m.bras.Acceleration - poids) * parBras, d, m.position * 0.001);
        return std::pair{k.force, k.couple};
    });
    return FinForces();
}

bool CalculCame::ForcesLineaire()
{
    AffineCourbure();
    RemetExtremesForces();
    const double diametre = 2 * passe.RayonGalet + res.RayonMaxi;
    res.MasseCame = 7.8 * (came->EpaisseurCame / 100) * std::numbers::pi * std::pow(diametre / 100, 2);
    res.InertieCame = 0.5 * res.MasseCame * std::pow(diametre / 1000, 2);
    const double M = came->MasseExterieure;
    // The follower rises along +y, as the window draws it above the cam: only the
    // weight's share along that line loads it, and the force along y pulls it up.
    const double poids = M * GraviteY();
    for (int i = 0; i <= res.NbPoints; ++i) {
        PointLoi& point = res.PointsLoi[static_cast<size_t>(i)];
        const double A = res.PointsProfil[static_cast<size_t>(i)].AnglePression;
        const double charge = 1.4 * M * point.Acceleration - poids - passe.ForceExterieureY;
        const Contact c = ContactDisque(charge, A, 0, point.Position / 1000);
        point.Force = c.force;
        point.Couple = c.couple;
        blocages.Controle(c.cosPression, point.Force, point.AngleCame);
        EleveForces(point);
    }
    AffineForces([&](const SegmentParcouru& s, double x) {
        const MouvementExact m = Mouvement(s, x);
        const double charge = 1.4 * M * m.acceleration - poids - passe.ForceExterieureY;
        const Contact c = ContactDisque(charge, TangenteMouvement(m).anglePression, 0, m.position / 1000);
        return std::pair{c.force, c.couple};
    });
    return FinForces();
}

bool CalculCame::ForcesCylindrique()
{
    AffineCourbure();
    RemetExtremesForces();
    const double rayon = came->DiametreCylindre / 2;
    // The drum is as long as its groove needs, not as its stroke: the roller's run, the
    // roller across and 5 mm beyond it at each end, as the oscillating follower's drum.
    const double longueur = (res.RayonMaxi - res.RayonMini) + 2 * passe.RayonGalet + 10;
    // Its sheet prints it, as the oscillating follower's drum prints its own.
    res.EpaisseurCalculee = longueur;
    res.MasseCame = 7.8 * (longueur / 100) * std::numbers::pi * std::pow(rayon / 100, 2);
    res.InertieCame = 0.5 * res.MasseCame * std::pow(rayon / 1000, 2);
    const double M = came->MasseExterieure;
    // The follower moves along +y of the dial, as on the disc cam: the weight's share along
    // it and the force along y.
    const double poids = M * GraviteY();
    for (int i = 0; i <= res.NbPoints; ++i) {
        PointLoi& point = res.PointsLoi[static_cast<size_t>(i)];
        const double A = res.PointsProfil[static_cast<size_t>(i)].AnglePression;
        const double charge = 1.4 * M * point.Acceleration - poids - passe.ForceExterieureY;
        const Contact k = ContactDe(charge, DirectionsRainure(A), rayon / 1000);
        point.Force = k.force;
        point.Couple = k.couple;
        blocages.Controle(k.cosPression, point.Force, point.AngleCame);
        EleveForces(point);
    }
    const double Vt = VitessePeripherique();
    AffineForces([&](const SegmentParcouru& s, double x) {
        const MouvementExact m = Mouvement(s, x);
        const double A = Vt > 0 ? std::atan2(m.vitesse, Vt) : 0;
        const Contact k = ContactDe(1.4 * M * m.acceleration - poids - passe.ForceExterieureY, DirectionsRainure(A), rayon / 1000);
        return std::pair{k.force, k.couple};
    });
    const bool libre = FinForces();
    const double omega = came->VitesseCame * 2 * std::numbers::pi / 60;
    res.CoupleMiseEnVitesse = res.InertieCame * omega / 0.25;
    res.AngleMiseEnVitesse = 0.5 * omega * 0.25 * 180 / std::numbers::pi;
    return libre;
}

bool CalculCame::ForcesOscillation()
{
    AffineCourbure();
    RemetExtremesForces();
    const double rayon = came->DiametreCylindre / 2;
    res.MasseCame = 7.8 * (res.EpaisseurCalculee / 100) * std::numbers::pi * std::pow(rayon / 100, 2);
    res.InertieCame = 0.5 * res.MasseCame * std::pow(rayon / 1000, 2);
    const double L = passe.LongueurBras / 1000;
    for (int i = 0; i <= res.NbPoints; ++i) {
        PointLoi& point = res.PointsLoi[static_cast<size_t>(i)];
        const PointCinematique& bras = res.PointsAngulaires[static_cast<size_t>(i)];
        // The wall's force has the arm's share M / L; its moment about the drum's axis gives
        // the arm its power: torque x Omega = M x w.
        const auto [d, M] = ChargeParoiBras(bras);
        const Contact k = ContactDe(M / L, d, rayon / 1000);
        point.Force = k.force;
        point.Couple = k.couple;
        blocages.Controle(k.cosPression, point.Force, point.AngleCame);
        EleveForces(point);
    }
    AffineForces([&](const SegmentParcouru& s, double x) {
        const auto [d, M] = ChargeParoiBras(Mouvement(s, x).bras);
        const Contact k = ContactDe(M / L, d, rayon / 1000);
        return std::pair{k.force, k.couple};
    });
    // The loads say which flank bears: the roller's speed on its pin is the one it rolls at
    // there, no longer the faster of the two.
    flancsGalet.assign(static_cast<size_t>(res.NbPoints) + 1, 0);
    for (int i = 0; i <= res.NbPoints; ++i) {
        const double f = res.PointsLoi[static_cast<size_t>(i)].Force;
        flancsGalet[static_cast<size_t>(i)] = f > 0 ? 1 : (f < 0 ? -1 : 0);
    }
    MoyenneGalet();
    double galet = res.VitesseGaletMaxi;
    double sansPosition = 0;
    if (AffineMaxi(galet, sansPosition, [this](int j) { return vitessesGalet[static_cast<size_t>(j)]; },
                   [this](const SegmentParcouru& s, double x) {
                       const MouvementExact m = Mouvement(s, x);
                       return VitesseGaletDe(m, FlancRainureBras(m.bras));
                   })) {
        res.VitesseGaletMaxi = std::max(res.VitesseGaletMaxi, static_cast<double>(Int(galet)));
        res.VitesseGaletMaxiExacte = std::max(res.VitesseGaletMaxiExacte, galet);
    }
    return FinForces();
}

CalculCame::ChargeParoi CalculCame::ChargeParoiBras(const PointCinematique& bras) const
{
    const RainureBras r = RainureOscillanteDe(bras);
    // The constant torque at O1 acts along a growing arm angle.
    return {DirectionsParoiBras(r), 1.4 * came->InertieO1 * bras.Acceleration - came->CoupleO1};
}

int CalculCame::FlancRainureBras(const PointCinematique& bras) const
{
    const auto [d, M] = ChargeParoiBras(bras);
    const double f = M / d.cosPression;
    return f > 0 ? 1 : (f < 0 ? -1 : 0);
}

void CalculCame::ForcesConjuguees(int i)
{
    PointLoi& point = res.PointsLoi[static_cast<size_t>(i)];
    const PointCinematique& bras = res.PointsAngulairesConjugues[static_cast<size_t>(i)];
    const double L = came->LongueurBrasGuide / 1000;
    if (!(L > 0)) {
        point.Force = point.Couple = 0;
        return;
    }
    // The guide roller carries the whole load of the rocker; the constant torque at O1
    // acts along a growing arm angle, as on the cylindrical cam's arm.
    const double charge = 1.4 * came->InertieO1 * bras.Acceleration - came->CoupleO1;
    const Contact c = ContactDe(charge / L, DirectionsGalet(i, 1), point.Position / 1000);
    point.Force = point.ForceGuide = c.force;
    point.Couple = point.CoupleGuide = c.couple;
    point.ForceSuiveur = point.CoupleSuiveur = 0;
    EleveForces(point);
}

void CalculCame::ForcesConjugueesSuiveur(int i)
{
    PointLoi& point = res.PointsLoi[static_cast<size_t>(i)];
    const PointCinematique& bras = res.PointsAngulaires[static_cast<size_t>(i)];
    const double L = came->LongueurBrasSuiveur / 1000;
    const bool deuxBras = L > 0 && came->LongueurBrasGuide > 0;
    const Directions g1 = deuxBras ? DirectionsGalet(i, 1) : Directions{}, g2 = deuxBras ? DirectionsGalet(i, 2) : Directions{};
    const double cosG1 = g1.cosPression, cosG2 = g2.cosPression;
    // A cam only pushes its roller: where G1 would have to pull, or stands square to its
    // motion and cannot move the arm at all, G2 carries the whole load if it can (the pair
    // has no preload, so the other roller carries nothing). Where neither can, the roller
    // named is G1 when it stands square (the pair jams there), else G2.
    const bool g1Sain = std::fabs(cosG1) >= CosinusBlocage;
    bool suiveur = false;
    if (L > 0 && !(point.ForceGuide >= 0 && g1Sain)) {
        const double charge = 1.4 * came->InertieO1 * bras.Acceleration - came->CoupleO1;
        const Contact c = ContactDe(charge / L, DirectionsGalet(i, 2), point.RayonSuiveur / 1000);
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
    const double avant = res.ForceMaxi;
    EleveForces(point);
    if (res.ForceMaxi != avant)
        res.GaletForceMaxi = suiveur ? 2 : 1;
}
