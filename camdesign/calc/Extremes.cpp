#include "MoteurCame.h"

using namespace moteurcame;


// ---------------------------------------------------------------------------------------
// Extremes between the rows

// A maximum a designer sizes from is the mechanism's own, not the largest row: after each
// walk over the rows, the peaks near the highest rows are found on the exact motion of
// their segment (its law evaluated anywhere), by parabolas through the rows about them.
// The rows themselves, and everything drawn or written from them, stay as they are.

void CalculCame::NoteSegment(int k, double debut, double duree, int premier, int lignes)
{
    SegmentParcouru s;
    s.k = k;
    s.debut = debut;
    s.duree = duree;
    s.premier = premier;
    s.lignes = lignes;
    s.fichier = segments[static_cast<size_t>(k)].NomLoi == QLatin1String("Fichier");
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
PointCinematique CalculCame::LoiExacte(const SegmentParcouru& s, double x) const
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
    // Per unit of the segment, as its rows were.
    const double e = EchelleFichierLoi(f);
    return {a.Position + t * (b.Position - a.Position), e * (a.Vitesse + t * (b.Vitesse - a.Vitesse)),
            e * e * (a.Acceleration + t * (b.Acceleration - a.Acceleration))};
}

CalculCame::MouvementExact CalculCame::MouvementBras(const SegmentParcouru& s, double x, double L0,
                                                                    double decalage) const
{
    const SegmentLoi& seg = segments[static_cast<size_t>(s.k)];
    const SegmentLoi& avant = segments[static_cast<size_t>(s.k) - 1];
    const PointCinematique u = LoiExacte(s, x);
    const double T = seg.Temps, pi = std::numbers::pi;
    MouvementExact m;
    const double ecart = EcartJonction(seg.AngleDebut, seg.AngleFin), radians = pi * ecart / 180;
    const double theta = avant.AngleFin + decalage + ecart * u.Position;
    const double omega = radians / T * u.Vitesse, alpha = radians / (T * T) * u.Acceleration;
    m.bras = {theta, omega, alpha};
    const double t = (passe.AnglePO1A + theta) * pi / 180, C = std::cos(t), S = std::sin(t);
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

CalculCame::MouvementExact CalculCame::Mouvement(const SegmentParcouru& s, double x) const
{
    const TypeCame type = typeCalcul;
    if (EstOscillant(type))
        return MouvementBras(s, x, passe.LongueurBras, 0);
    const SegmentLoi& seg = segments[static_cast<size_t>(s.k)];
    const SegmentLoi& avant = segments[static_cast<size_t>(s.k) - 1];
    const PointCinematique u = LoiExacte(s, x);
    const double T = seg.Temps, pi = std::numbers::pi;
    MouvementExact m;
    if (type == TypeCame::Oscillation) {
        const double ecart = seg.AngleFin - seg.AngleDebut;
        const double w0 = pi * ecart / 180 / T, a0 = w0 / T;
        m.bras = {avant.AngleFin + ecart * u.Position, u.Vitesse * w0, u.Acceleration * a0};
        const double theta = m.bras.Position * pi / 180, c = std::cos(theta), sn = std::sin(theta);
        const double L = passe.LongueurBras;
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
CalculCame::TangenteExacte CalculCame::TangenteMouvement(const MouvementExact& m, double L) const
{
    const double w = VitesseAngulaireCame(), r = m.position;
    TangenteExacte t;
    t.dr = m.vitesse * 1000 / w;
    t.rdt = r;
    const bool oscillant = EstOscillant(typeCalcul);
    double direction = 0;
    if (oscillant) {
        const double c = m.cosBras, s = m.sinBras;
        t.rdt = r + L * (m.bras.Vitesse / w) * (L - came->PivotX * c - came->PivotY * s) / r;
        direction = std::atan2(L * s - came->PivotY, L * c - came->PivotX);
        const double bras = (passe.AnglePO1A + m.bras.Position) * std::numbers::pi / 180;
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


void CalculCame::AffineCinematique()
{
    if (parcourus.empty())
        return;
    const TypeCame type = typeCalcul;
    const PointLoi* loi = res.PointsLoi.data();
    const bool angulaires = res.PointsAngulaires.size() == res.PointsLoi.size();
    const PointCinematique* b = res.PointsAngulaires.data();
    const double* galets = vitessesGalet.data();
    // Each segment's highest row of every quantity below, in one walk over its rows: the
    // rows' |velocity| and |acceleration|, the arm's three, the roller's speed, the radius
    // and minus the radius.
    constexpr int Grandeurs = 8;
    const size_t nombre = parcourus.size();
    std::vector<int> hautes(Grandeurs * nombre, 0);
    for (size_t i = 0; i < nombre; ++i) {
        const SegmentParcouru& s = parcourus[i];
        if (s.lignes - 1 < 1)
            continue;
        int lignes[Grandeurs];
        PlusHautesLignes(s.lignes - 1, [&](int r, double (&v)[Grandeurs]) {
            const int j = s.premier + r;
            v[0] = std::fabs(loi[j].Vitesse);
            v[1] = std::fabs(loi[j].Acceleration);
            v[2] = angulaires ? std::fabs(b[j].Vitesse) : 0;
            v[3] = angulaires ? std::fabs(b[j].Acceleration) : 0;
            v[4] = angulaires ? std::fabs(b[j].Position) : 0;
            v[5] = galets[j];
            v[6] = loi[j].Position;
            v[7] = -loi[j].Position;
        }, lignes);
        for (int k = 0; k < Grandeurs; ++k)
            hautes[static_cast<size_t>(k) * nombre + i] = lignes[k];
    }
    const auto haute = [&](int k) { return hautes.data() + static_cast<size_t>(k) * nombre; };
    const auto champ = [&](double MouvementExact::*m) {
        return [this, m](const SegmentParcouru& s, double x) { return std::fabs(Mouvement(s, x).*m); };
    };
    AffineMaxi(res.VitesseMaxi, res.PositionVitesseMaxi, [loi](int j) { return std::fabs(loi[j].Vitesse); },
               champ(&MouvementExact::vitesse), haute(0));
    AffineMaxi(res.AccelerationMaxi, res.PositionAccelerationMaxi,
               [loi](int j) { return std::fabs(loi[j].Acceleration); }, champ(&MouvementExact::acceleration), haute(1));
    const bool bras = EstOscillant(type) || type == TypeCame::Oscillation;
    if (bras && angulaires) {
        AffineMaxi(res.VitesseAngulaireMaxi, res.PositionVitesseAngulaireMaxi,
                   [b](int j) { return std::fabs(b[j].Vitesse); },
                   [this](const SegmentParcouru& s, double x) { return std::fabs(Mouvement(s, x).bras.Vitesse); },
                   haute(2));
        AffineMaxi(res.AccelerationAngulaireMaxi, res.PositionAccelerationAngulaireMaxi,
                   [b](int j) { return std::fabs(b[j].Acceleration); },
                   [this](const SegmentParcouru& s, double x) { return std::fabs(Mouvement(s, x).bras.Acceleration); },
                   haute(3));
    }
    // The roller's speed on its pin at its peak: a whole number of rpm, as on the rows.
    double galet = res.VitesseGaletMaxi;
    double sansPosition = 0;
    if (AffineMaxi(galet, sansPosition, [this](int j) { return vitessesGalet[static_cast<size_t>(j)]; },
                   [this](const SegmentParcouru& s, double x) { return VitesseGaletDe(Mouvement(s, x)); }, haute(5))) {
        res.VitesseGaletMaxi = std::max(res.VitesseGaletMaxi, static_cast<double>(Int(galet)));
        res.VitesseGaletMaxiExacte = std::max(res.VitesseGaletMaxiExacte, galet);
    }
    if (type == TypeCame::Oscillation)
        return;
    // The follower's reach: an arm's roller comes nearest the cam centre, or farthest from
    // it, where the arm passes the line of centres, between the segment's ends.
    AffineMaxi(res.RayonMaxi, sansPosition, [loi](int j) { return loi[j].Position; },
               [this](const SegmentParcouru& s, double x) { return Mouvement(s, x).position; }, haute(6));
    double moinsRayon = -res.RayonMini;
    if (AffineMaxi(moinsRayon, sansPosition, [loi](int j) { return -loi[j].Position; },
                   [this](const SegmentParcouru& s, double x) { return -Mouvement(s, x).position; }, haute(7)))
        res.RayonMini = -moinsRayon;
    if (EstOscillant(type)) {
        AffineMaxi(res.DeplacementAngulaireMaxi, sansPosition,
                   [this](int j) { return std::fabs(res.PointsAngulaires[static_cast<size_t>(j)].Position); },
                   [this](const SegmentParcouru& s, double x) { return std::fabs(Mouvement(s, x).bras.Position); },
                   angulaires ? haute(4) : nullptr);
    }
}

// The pressure angle farthest from the case where the contact pushes along the motion: a
// disc cam's (its field a quarter turn up) or a groove's.
void CalculCame::AffinePression()
{
    pressionBlocage.reset();
    if (parcourus.empty())
        return;
    const PointProfil* profil = res.PointsProfil.data();
    const double pi = std::numbers::pi;
    const TypeCame type = typeCalcul;
    // The pressure angle at its peak between the rows, and where.
    std::optional<Sommet> sommet;
    if (type == TypeCame::Cylindrique || type == TypeCame::Oscillation) {
        const bool bras = type == TypeCame::Oscillation;
        const double Vt = VitessePeripherique();
        sommet = SommetEntreLignes(res.AnglePressionMaxi, [profil](int j) { return std::fabs(profil[j].AnglePression); },
                                   [&](const SegmentParcouru& s, double x) {
                                       const MouvementExact m = Mouvement(s, x);
                                       if (bras)
                                           return std::acos(std::min(1.0, std::fabs(RainureOscillanteDe(m.bras).cosPression)));
                                       return Vt > 0 ? std::fabs(std::atan2(m.vitesse, Vt)) : 0.0;
                                   });
        if (sommet)
            res.AnglePressionMaxi = sommet->valeur;
    } else {
        if (!(VitesseAngulaireCame() > 0))
            return;
        const double ecart = std::fabs(res.AnglePressionMaxi - pi / 2);
        const auto exacte = [&](const SegmentParcouru& s, double x) {
            return std::fabs(TangenteMouvement(Mouvement(s, x)).anglePression - pi / 2);
        };
        sommet = SommetEntreLignes(ecart, [profil, pi](int j) { return std::fabs(profil[j].AnglePression - pi / 2); },
                                   exacte);
        if (sommet)
            res.AnglePressionMaxi = TangenteMouvement(Mouvement(*sommet->segment, sommet->x)).anglePression;
    }
    // A pressure angle that reaches the jam limit between two rows jams as surely as one on
    // a row: kept for the force step to tell. A conjugate pair's rule is its loaded roller's.
    pressionBlocage.reset();
    if (sommet && type != TypeCame::ConjuguesOscillation && std::cos(sommet->valeur) < CosinusBlocage)
        pressionBlocage = {std::cos(sommet->valeur), AngleCameExact(*sommet->segment, sommet->x)};
}

// The signed radius of curvature anywhere on a segment, from the motion's derivatives per
// radian of cam rotation, in the geometry CourbureCentre takes at the rows; infinite where
// the curve runs straight.
double CalculCame::RayonCourbureExact(const SegmentParcouru& s, double x) const
{
    const double w = VitesseAngulaireCame(), w2 = w * w;
    const TypeCame type = typeCalcul;
    const double Vt = VitessePeripherique();
    const MouvementExact m = Mouvement(s, x);
    Courbure k;
    if (type == TypeCame::Oscillation) {
        const double beta = m.bras.Position * std::numbers::pi / 180, c = std::cos(beta), sn = std::sin(beta);
        const double d1 = m.bras.Vitesse / w, d2 = m.bras.Acceleration / w2;
        const double L = passe.LongueurBras, R = came->DiametreCylindre / 2;
        const double x1 = R - L * d1 * sn, y1 = L * d1 * c;
        const double x2 = -L * (d2 * sn + d1 * d1 * c), y2 = L * (d2 * c - d1 * d1 * sn);
        k = {x1 * x1 + y1 * y1, x1 * y2 - y1 * x2};
    } else if (type == TypeCame::Cylindrique) {
        if (!(Vt > 0))
            return 0.0;
        const double d1 = m.vitesse / Vt;
        k = {1 + d1 * d1, m.acceleration / (Vt * Vt) / 1000};
    } else if (EstOscillant(type)) {
        PointProfil pp;
        pp.CosBras = m.cosBras;
        pp.SinBras = m.sinBras;
        k = CourbureBras(passe.LongueurBras, came->PivotX, came->PivotY, pp, m.bras, w, w2);
    } else {
        const double r = m.position, d1 = -m.vitesse * 1000 / w, d2 = m.acceleration * 1000 / w2;
        k = {r * r + d1 * d1, r * r + 2 * d1 * d1 - r * d2};
    }
    const double rho = k.X * std::sqrt(k.X) / k.D;
    return k.D != 0 && std::isfinite(rho) ? rho : INFINITY;
}

// The smallest radius of curvature between the rows.
void CalculCame::AffineCourbure()
{
    if (parcourus.empty() || !(VitesseAngulaireCame() > 0) || !(res.RayonCourbureMini < 1E+99))
        return;
    // Minus its size: the smallest radius is the highest of these.
    const auto rayon = [&](const SegmentParcouru& s, double x) {
        const double rho = RayonCourbureExact(s, x);
        return std::isfinite(rho) ? -std::fabs(rho) : -1E+99;
    };
    const PointProfil* profil = res.PointsProfil.data();
    double moins = -res.RayonCourbureMini;
    double sansPosition = 0;
    if (AffineMaxi(moins, sansPosition,
                   [profil](int j) { return profil[j].RayonCourbure != 0 ? -std::fabs(profil[j].RayonCourbure) : -1E+99; },
                   rayon))
        res.RayonCourbureMini = -moins;
}

// A conjugate pair, after the pass of cam `passe` (1: the guide's, whose segments are the
// guide arm's, G1 carrying alone; 2: the follower's, whose segments are the follower arm's):
// the largest contact force and cam torque between the rows, each from the roller that
// carries the load there, by the rule ForcesConjugueesSuiveur applies to the rows. A pair
// whose follower cam is not computed shows the guide pass's.
void CalculCame::AffineForcesConjuguees(int passe)
{
    const double L1 = came->LongueurBrasGuide, L2 = came->LongueurBrasSuiveur;
    const bool guideSeul = passe == 1;
    if (parcourus.empty() || !(L1 > 0) || !(guideSeul || L2 > 0) || !(VitesseAngulaireCame() > 0))
        return;
    struct Porte {
        Contact contact;
        int galet;
    };
    const auto porte = [&](const SegmentParcouru& s, double x) {
        const MouvementExact guide = MouvementBras(s, x, L1, guideSeul ? 0 : came->AngleBrasConjugues);
        const double charge = 1.4 * came->InertieO1 * guide.bras.Acceleration - came->CoupleO1;
        const TangenteExacte t1 = TangenteMouvement(guide, L1);
        const Contact c1 = ContactDe(charge / (L1 / 1000), DirectionsExactes(t1), guide.position / 1000);
        if (guideSeul)
            return Porte{c1, 1};
        const MouvementExact suiveur = MouvementBras(s, x, L2, 0);
        const TangenteExacte t2 = TangenteMouvement(suiveur, L2);
        const Contact c2 = ContactDe(charge / (L2 / 1000), DirectionsExactes(t2), suiveur.position / 1000);
        const bool g1Sain = std::fabs(c1.cosPression) >= CosinusBlocage;
        bool deuxieme = false;
        if (!(c1.force >= 0 && g1Sain))
            deuxieme = (c2.force >= 0 && std::fabs(c2.cosPression) >= CosinusBlocage) || (c1.force < 0 && g1Sain);
        return Porte{deuxieme ? c2 : c1, deuxieme ? 2 : 1};
    };
    const PointLoi* loi = res.PointsLoi.data();
    if (const std::optional<Sommet> sommet =
            SommetEntreLignes(res.ForceMaxi, [loi](int j) { return std::fabs(loi[j].Force); },
                              [&](const SegmentParcouru& s, double x) { return std::fabs(porte(s, x).contact.force); })) {
        res.ForceMaxi = sommet->valeur;
        res.PositionForceMaxi = AngleCameExact(*sommet->segment, sommet->x);
        res.GaletForceMaxi = porte(*sommet->segment, sommet->x).galet;
    }
    AffineMaxi(res.CoupleMaxi, res.PositionCoupleMaxi, [loi](int j) { return std::fabs(loi[j].Couple); },
               [&](const SegmentParcouru& s, double x) { return std::fabs(porte(s, x).contact.couple); });
    // Where the starting value stands above every row, the motion's own peak still: what the
    // window and the papers show then.
    const auto sousDepart = [&](double PointLoi::*champ, double garde, double& maxi, double& position, auto exacte) {
        maxi = position = 0;
        double lignes = 0, ou = 0;
        for (int j = 0; j <= res.NbPoints; ++j)
            if (std::fabs(loi[j].*champ) > lignes) {
                lignes = std::fabs(loi[j].*champ);
                ou = loi[j].AngleCame;
            }
        if (!(lignes > 0) || !(lignes < garde))
            return;
        maxi = lignes;
        position = ou;
        AffineMaxi(maxi, position, [loi, champ](int j) { return std::fabs(loi[j].*champ); }, exacte);
    };
    sousDepart(&PointLoi::Force, res.ForceMaxi, res.ForceMaxiSousDepart, res.PositionForceMaxiSousDepart,
               [&](const SegmentParcouru& s, double x) { return std::fabs(porte(s, x).contact.force); });
    sousDepart(&PointLoi::Couple, res.CoupleMaxi, res.CoupleMaxiSousDepart, res.PositionCoupleMaxiSousDepart,
               [&](const SegmentParcouru& s, double x) { return std::fabs(porte(s, x).contact.couple); });
    // Each roller's own largest force, over the points where it carries the load.
    for (int galet = 1; galet <= (guideSeul ? 1 : 2); ++galet) {
        const auto ligne = [loi, galet](int j) {
            const bool g2 = loi[j].ForceSuiveur != 0;
            return g2 == (galet == 2) ? std::fabs(g2 ? loi[j].ForceSuiveur : loi[j].ForceGuide) : 0.0;
        };
        double maxi = 0;
        for (int j = 0; j <= res.NbPoints; ++j)
            maxi = std::max(maxi, ligne(j));
        res.ForceMaxiParGalet[galet] = 0;
        res.PositionForceMaxiParGalet[galet] = 0;
        if (!(maxi > 0))
            continue;
        if (const std::optional<Sommet> sommet = SommetEntreLignes(maxi, ligne, [&](const SegmentParcouru& s, double x) {
                const Porte p = porte(s, x);
                return p.galet == galet ? std::fabs(p.contact.force) : 0.0;
            })) {
            res.ForceMaxiParGalet[galet] = sommet->valeur;
            res.PositionForceMaxiParGalet[galet] = AngleCameExact(*sommet->segment, sommet->x);
        }
    }
}
