#include "MoteurCame.h"

using namespace moteurcame;


// ---------------------------------------------------------------------------------------
// Profiles


// Polar angle of each roller centre of a swinging arm on the cam: the cam angle plus the
// turn of the roller centre about the cam centre since point 0, followed without jumps;
// with the roller's direction and its direction of motion. The motion, perpendicular to the
// arm, makes t - pi/2 with the x axis (t the arm's direction); the radius vector points
// opposite the roller's direction in the drawn frame: their difference needs no arc
// tangent. Where the arm stands still (a dwell) the direction is that of the point before.
// Points debut to fin - 1, after those before them (`suivi` carries the walk on): the
// profile places each block as it goes, while its points are in the cache.
void CalculCame::PlaceGaletsBras(int debut, int fin, SuiviGaletsBras& suivi)
{
    const double L = passe.LongueurBras, pivotX = came->PivotX, pivotY = came->PivotY, pi = std::numbers::pi;
    const double po1a = passe.AnglePO1A, radiansParDegre = pi / 180;
    const PointLoi* loi = res.PointsLoi.data();
    PointProfil* profil = res.PointsProfil.data();
    double phi0 = suivi.phi0, phi = suivi.phi, precedent = suivi.precedent, mouvement = suivi.mouvement;
    double cosAvant = suivi.cosAvant, sinAvant = suivi.sinAvant;
    // The roller's direction at every point of the block (DirectionGaletVers), in one go.
    double xs[PointsParBloc], ys[PointsParBloc], directions[PointsParBloc];
    for (int i = debut; i < fin; ++i) {
        xs[i - debut] = L * profil[i].CosBras - pivotX;
        ys[i - debut] = L * profil[i].SinBras - pivotY;
    }
    Atan2SansRepetes(ys, xs, directions, fin - debut);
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
    suivi = {phi0, phi, precedent, mouvement, cosAvant, sinAvant};
}

// A translating follower: the polar angle is the cam angle.
void CalculCame::PlaceGaletsRadiaux()
{
    for (int i = 0; i <= res.NbPoints; ++i) {
        PointProfil& pp = res.PointsProfil[static_cast<size_t>(i)];
        RemetChampsBras(pp);
        pp.AnglePolaire = std::numbers::pi * res.PointsLoi[static_cast<size_t>(i)].AngleCame / 180;
    }
}

// Fills the first and second derivative fields of PointsProfil from position and the
// four profile coordinates: ecart(value at a point, value at the next) for every point
// but the last, which takes those of point 0. One walk: the second differences of a point
// follow as soon as the first differences of the next one are known.
template <typename Ecart>
void CalculCame::Derivees(Ecart ecart)
{
    std::vector<PointProfil>& profil = res.PointsProfil;
    if (profil.empty())
        return;
    const size_t n = profil.size() - 1;
    const PointLoi* loi = res.PointsLoi.data();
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

bool CalculCame::ProfilPlan()
{
    const int n = res.NbPoints;
    const double Rg = passe.RayonGalet;
    const double k = 180.0 * came->PointsParDegre / std::numbers::pi;
    const bool oscillant = EstOscillant(typeCalcul), conjugues = typeCalcul == TypeCame::ConjuguesOscillation;

    for (int i = 0; i <= n; ++i) {
        if (!(res.PointsLoi[static_cast<size_t>(i)].Position > 0))
            return Refuse(Tx(75));
    }
    if (!oscillant)
        PlaceGaletsRadiaux();
    SuiviGaletsBras suivi;

    // Tangent of the roller-centre curve on the cam, from the radius vector (pi/2 where
    // the radius does not change); the profiles are offset along its normal. The pressure
    // angle field holds the angle from the roller centre's direction of motion to that
    // tangent (pi/2 when the contact normal lies along the motion): the radius for a
    // translating follower, the perpendicular to the arm for an oscillating one.
    const double pi = std::numbers::pi;
    const PointLoi* loi = res.PointsLoi.data();
    PointProfil* profil = res.PointsProfil.data();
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
    for (int debut = 0; debut <= n; debut += PointsParBloc) {
        const int fin = std::min(n + 1, debut + PointsParBloc);
        const size_t taille = static_cast<size_t>(fin - debut);
        if (oscillant)
            PlaceGaletsBras(debut, fin, suivi);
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
            Atan2SansRepetes(rdts, drs, angles, static_cast<int>(taille));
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
        // The unit vector of an arm's roller motion, and the radius's derivatives: each a
        // quotient, none waiting on another.
        double mouvementsX[PointsParBloc], mouvementsY[PointsParBloc], d1s[PointsParBloc], d2s[PointsParBloc];
        if (oscillant)
            for (int i = debut; i < fin; ++i) {
                const Vecteur m = UniteMouvementBras(passe.LongueurBras, profil[i].CosBras, profil[i].SinBras, loi[i].Position);
                mouvementsX[i - debut] = m.x;
                mouvementsY[i - debut] = m.y;
            }
        if (tourne)
            for (int i = debut; i < fin; ++i) {
                const auto [d1, d2] = DeuxQuotients(-loi[i].Vitesse * 1000, w, loi[i].Acceleration * 1000, w2);
                d1s[i - debut] = d1;
                d2s[i - debut] = d2;
            }

        for (int i = debut; i < fin; ++i) {
            const int b = i - debut;
            PointProfil& pp = profil[i];
            if (!conjugues)
                RemetChampsHorsCame(pp);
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
                const Vecteur mouvementUnite{mouvementsX[b], mouvementsY[b]};
                const Vecteur tangente = derivees && (dr != 0 || rdt != 0) ? Vecteur{cosA, sinA} : Vecteur{0, 0};
                contactsBras[static_cast<size_t>(i)] =
                    DirectionsBras(tangente, mouvementUnite, pp.AnglePression, pp.AngleMouvement);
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
                pp.DPosition = d1s[b];
                pp.D2Position = d2s[b];
                if (i > 0) {
                    premieres(profil[i - 1], pp);
                    if (i > 1)
                        secondes(profil[i - 2], profil[i - 1]);
                }
            }
        }
    }
    res.AnglePressionMaxi = pressionMaxi;
    AffinePression();
    if (!tourne) {
        // Per radian of cam rotation, point minus next, the radius's as well.
        Derivees([k](double point, double suivant) { return (point - suivant) * k; });
        return true;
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
    return true;
}

// Arc length on the cylinder surface between two points (mm).
double CalculCame::PasDeveloppe() const { return (std::numbers::pi / 180) * (came->DiametreCylindre / 2) / came->PointsParDegre; }

// Angle of the groove to the circumferential direction at point i, from the motion's
// derivative: the follower's axial speed against the drum's surface speed. A chord over
// two steps flattens a groove that turns steeply between them, and a groove a hair short of
// square to the circumference is where the follower jams.
double CalculCame::PenteRainure(int i) const
{
    const double Vt = VitessePeripherique();
    if (!(Vt > 0))
        return 0;
    return std::atan2(res.PointsLoi[static_cast<size_t>(i)].Vitesse, Vt);
}

bool CalculCame::ProfilCylindrique()
{
    const int n = res.NbPoints;
    const double s = PasDeveloppe();
    const double Rg = passe.RayonGalet;
    const bool bras = typeCalcul == TypeCame::Oscillation
                      && res.PointsAngulaires.size() > static_cast<size_t>(n);
    res.AnglePressionMaxi = 0;
    for (int i = 0; i <= n; ++i) {
        const double y = res.PointsLoi[static_cast<size_t>(i)].Position;
        // A translating follower moves along the axis: its pressure angle is the groove's
        // angle. The arm's roller also moves round the drum: the angle between the wall's
        // normal and its true path, never negative.
        const RainureBras r = bras ? RainureOscillante(i) : RainureBras{PenteRainure(i), 0, 0, 0};
        const double A = r.pente;
        const double x = i * s + r.decalage;
        PointProfil& pp = res.PointsProfil[static_cast<size_t>(i)];
        RemetChampsHorsCame(pp);
        RemetChampsBras(pp);
        pp.AnglePolaire = 0;
        pp.XInterieur = x + Rg * std::sin(A);
        pp.YInterieur = y - Rg * std::cos(A);
        pp.XExterieur = x - Rg * std::sin(A);
        pp.YExterieur = y + Rg * std::cos(A);
        pp.AnglePression = bras ? std::acos(std::min(1.0, std::fabs(r.cosPression))) : A;
        if (std::fabs(pp.AnglePression) > res.AnglePressionMaxi)
            res.AnglePressionMaxi = std::fabs(pp.AnglePression);
    }
    // Along the developed cylinder, next minus point.
    Derivees([s](double point, double suivant) { return (suivant - point) / s; });
    // The axial position's own derivatives along the developed circumference, from the
    // motion: the follower's speed against the drum's surface speed.
    const double Vt = VitessePeripherique();
    for (int i = 0; i <= n && Vt > 0; ++i) {
        PointProfil& pp = res.PointsProfil[static_cast<size_t>(i)];
        const PointLoi& pl = res.PointsLoi[static_cast<size_t>(i)];
        pp.DPosition = pl.Vitesse / Vt;
        pp.D2Position = pl.Acceleration / (Vt * Vt) / 1000;
    }
    AffinePression();
    return true;
}
