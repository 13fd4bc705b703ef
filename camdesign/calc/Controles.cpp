#include "MoteurCame.h"

using namespace moteurcame;


// ---------------------------------------------------------------------------------------
// Study checks and durations

namespace {

// "The roller radius exceeds the profile's radius of curvature over %1 stretch(es) of cam
// rotation:"
constexpr int TexteEtenduesContreDepouille = 1604;
// "The groove runs into the next turn between two points."
constexpr int TexteRainureEntrePoints = 1790;
// "thinnest wall between the turns %1 mm"
constexpr int TexteParoiEntreTours = 1791;

// A segment starts where the follower is at the end of the one before, to a thousandth of
// a millimetre or of a degree; more would be a jump in no time.
constexpr double EcartJonctionAdmis = 0.001;

// Segments 2..NbSegments each against where the follower really is at the end of the one
// before: a segment with a law point file ends where the file's last row leaves it (back at
// its start after an out-and-back law), not at the end of the stroke it names.
std::optional<Avis> SautEntreSegments(const DonneesEtudeCame& c, TypeCame typeCame, const std::vector<SegmentLoi>& segments)
{
    const bool angles = EstOscillant(typeCame) || typeCame == TypeCame::Oscillation;
    const int nb = std::min(c.NbSegments, static_cast<int>(segments.size()) - 1);
    for (int k = 2; k <= nb; ++k) {
        const SegmentLoi avant = SegmentParcouru(segments[static_cast<size_t>(k) - 1], c.PointsLoiFichier);
        const SegmentLoi& s = segments[static_cast<size_t>(k)];
        const double fin = angles ? avant.AngleFin : avant.PositionFin;
        const double debut = angles ? s.AngleDebut : s.PositionDebut;
        if (std::fabs(debut - fin) < EcartJonctionAdmis)
            continue;
        const QString unite = angles ? QStringLiteral("°") : QStringLiteral(" mm");
        return Avis(Intitule(187, k)
                        + Tx(850).arg({TexteNombre(debut) + unite, QString::number(k - 1), TexteNombre(fin) + unite,
                                       TexteNombre(std::fabs(debut - fin)) + unite}),
                    Icone::Exclamation);
    }
    return std::nullopt;
}

} // namespace

std::optional<Avis> RefusEtude(const DonneesEtudeCame& calcul, TypeCame typeCame, const std::vector<SegmentLoi>& segments)
{
    const DonneesEtudeCame* const came = &calcul;
    const auto Refuse = [](const Libelle& message, Icone icone = Icone::Exclamation) {
        return std::optional<Avis>(Avis(message, icone));
    };
    const int p = came->PointsParDegre;
    if (p != 1 && p != 2 && p != 4 && p != 5 && p != 8 && p != 10)
        return Refuse(Tx(519) + FinLigne + Tx(520));
    if (came->NbSegments < 1 || segments.size() < static_cast<size_t>(came->NbSegments) + 1)
        return Refuse(Tx(69));
    if (!Positif(came->VitesseCame))
        return Refuse(Tx(69));
    for (int k = 1; k <= came->NbSegments; ++k) {
        const SegmentLoi& s = segments[static_cast<size_t>(k)];
        if (!Positif(s.Duree) || !Positif(s.Temps))
            return Refuse(Tx(69));
        if (s.NomLoi == QLatin1String("Fichier")
            && came->PointsLoiFichier.size() != static_cast<size_t>(DerniereLigneFichierLoi) + 1)
            return Refuse(Tx(103) + QStringLiteral(" ' ") + Tx(TexteLoiFichierMessages) + QStringLiteral(" ' ") + Tx(521),
                          Icone::Critique);
    }
    if (std::optional<Avis> saut = SautEntreSegments(*came, typeCame, segments))
        return saut;
    if (typeCame == TypeCame::ConjuguesOscillation) {
        if (!Positif(came->LongueurBrasGuide) || !Positif(came->LongueurBrasSuiveur)
            || !Positif(came->RayonGaletGuide) || !Positif(came->RayonGaletSuiveur))
            return Refuse(Tx(69));
    } else if (!Positif(came->RayonGalet)) {
        return Refuse(Tx(69));
    }
    if (typeCame == TypeCame::Angulaire && !Positif(came->LongueurBras))
        return Refuse(Tx(69));
    if (EstOscillant(typeCame) && came->PivotX == 0 && came->PivotY == 0)
        return Refuse(Tx(657), Icone::Information);
    if ((typeCame == TypeCame::Cylindrique || typeCame == TypeCame::Oscillation)
        && !Positif(came->DiametreCylindre))
        return Refuse(Tx(69));
    if (typeCame == TypeCame::Oscillation && !Positif(came->LongueurBras))
        return Refuse(Tx(69));
    if (typeCame == TypeCame::Lineaire) {
        for (int k = 1; k <= came->NbSegments; ++k) {
            const SegmentLoi& s = segments[static_cast<size_t>(k)];
            // The segment is named: its radius may have been left empty on its page.
            if (!Positif(s.PositionDebut) || !Positif(s.PositionFin))
                return Refuse(Intitule(187, k) + Tx(75));
        }
    }
    return std::nullopt;
}

bool CalculCame::ControleEtude(TypeCame typeCame)
{
    if (std::optional<Avis> refus = RefusEtude(*came, typeCame, *passe.Segments))
        return Refuse(refus->texte, refus->icone);
    return true;
}

std::optional<Libelle> AvertissementTourOuvert(const DonneesEtudeCame& calcul, TypeCame typeCame,
                                               const std::vector<SegmentLoi>& segments)
{
    const DonneesEtudeCame* const came = &calcul;
    const int nb = came->NbSegments;
    if (nb < 1 || segments.size() < static_cast<size_t>(nb) + 1)
        return std::nullopt;
    const bool angles = typeCame == TypeCame::Angulaire || typeCame == TypeCame::Oscillation
                        || typeCame == TypeCame::ConjuguesOscillation;
    double somme = 0, course = 0;
    for (int k = 1; k <= nb; ++k) {
        const SegmentLoi& s = segments[static_cast<size_t>(k)];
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
            typeCame == TypeCame::ConjuguesOscillation ? came->LongueurBrasGuide : came->LongueurBras;
        millimetres = 2 * bras * std::sin(std::numbers::pi * std::fabs(course) / 360);
    } else {
        millimetres = std::fabs(course);
    }
    // A hundredth of either is below what a field shows or a machine makes.
    if (std::fabs(degres) < 0.01 && millimetres < 0.01)
        return std::nullopt;
    const auto millieme = [](double v) { return TexteNombre(std::round(v * 1000) / 1000); };
    return Tx(807).arg({millieme(somme), millieme(degres), millieme(millimetres)});
}

void CalculCame::SignaleTourOuvert(TypeCame typeCame)
{
    if (const std::optional<Libelle> avertissement = AvertissementTourOuvert(*came, typeCame, *passe.Segments))
        Dit({*avertissement, Icone::Exclamation});
}

SegmentsEnPoints EnPoints(const std::vector<SegmentLoi>& segments, int nbSegments, int pointsParDegre)
{
    SegmentsEnPoints r;
    const int p = pointsParDegre;
    const int nb = nbSegments;
    if (p < 1 || nb < 1 || segments.size() < static_cast<size_t>(nb) + 1) {
        r.Refus = Avis(Tx(69), Icone::Exclamation);
        return r;
    }
    // Every span is a whole number of points, to the round-off of its decimals: the running
    // sum is rounded so that that round-off never adds up.
    std::vector<double> points(static_cast<size_t>(nb) + 1);
    double cumul = 0, total = 0;
    for (int k = 1; k <= nb; ++k) {
        const double degres = segments[static_cast<size_t>(k)].Duree;
        cumul += degres * p;
        const double fin = ArrondiPair(cumul);
        const double n = fin - total;
        if (!(n >= 1)) {
            // "Segment k: the cam rotation of the segment (%1°) gives no whole point at %2
            // points per degree.", as the cam-file reader says it.
            r.Refus = Avis(Intitule(187, k)
                               + Tx(851).arg({TexteNombre(degres), QString::number(p)}),
                           Icone::Exclamation);
            return r;
        }
        // A span between two points would end the segment on the point before or after
        // it, and every segment after it with it: refused, with the spans that fall on one.
        if (std::optional<Libelle> refus = RefusRotationHorsPoints(k, degres, p)) {
            r.Refus = Avis(std::move(*refus), Icone::Exclamation);
            return r;
        }
        points[static_cast<size_t>(k)] = n;
        total = fin;
        // The point counts and their positions are 16-bit numbers in the files and on paper.
        if (!(total <= 32767)) {
            r.Refus = Avis(Tx(693).arg(p), Icone::Exclamation);
            return r;
        }
    }
    r.Segments = segments;
    for (int k = 1; k <= nb; ++k) {
        SegmentLoi& s = r.Segments[static_cast<size_t>(k)];
        // Whole to the round-off of a decimal typed: the time follows the whole count.
        const double n = points[static_cast<size_t>(k)];
        if (n != s.Duree * p)
            s.Temps = s.Temps * n / (s.Duree * p);
        s.Duree = n;
    }
    r.NbPoints = static_cast<int>(total);
    return r;
}

// ---------------------------------------------------------------------------------------
// Checks

bool CalculCame::ControleBras()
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
    const int depart = cote(res.PointsProfil[0]);
    // The sine seen from the first point's side, negative while the arm stays on it.
    const auto vers = [&](double cosBras, double sinBras) { return -depart * (sinBras * cosLigne - cosBras * sinLigne); };
    // A row on the other side is one whose sine seen from the first point's side is 1e-12
    // or more (or is no number, which cote puts on the negative side): the largest tells,
    // without a branch in the loop.
    double plusPres = -INFINITY;
    bool nonNombre = false;
    const PointProfil* profils = res.PointsProfil.data();
    for (int i = 0; i <= res.NbPoints; ++i) {
        const double v = vers(profils[i].CosBras, profils[i].SinBras);
        plusPres = std::max(plusPres, v);
        nonNombre |= std::isnan(v);
    }
    if (depart != 0 && (plusPres >= 1e-12 || (nonNombre && depart > 0)))
        return Refuse(Tx(427), Icone::Critique);
    // Between two rows the arm turns by at most its fastest speed over a row's time: it can
    // pass the line there and come back only where a row is that close to it.
    // The cam turns 6 N degrees a second: a row lasts 1 / (6 N p) s.
    const double pas = 2 * res.VitesseAngulaireMaxi / (6 * came->VitesseCame * came->PointsParDegre);
    if (depart == 0 || parcourus.empty() || !(-plusPres <= pas))
        return true;
    const std::optional<Sommet> sommet =
        SommetEntreLignes(plusPres, [&](int j) { return vers(profils[j].CosBras, profils[j].SinBras); },
                          [&](const SegmentParcouru& s, double x) {
                              const MouvementExact m = Mouvement(s, x);
                              return vers(m.cosBras, m.sinBras);
                          });
    if (sommet && sommet->valeur > 1e-12)
        return Refuse(Tx(427), Icone::Critique);
    return true;
}

Courbure CalculCame::CourbureCentre(int i, FormeCourbure forme, double w, double w2) const
{
    const PointProfil& pp = res.PointsProfil[static_cast<size_t>(i)];
    switch (forme) {
    case FormeCourbure::Tambour: {
        // The roller centre on the developed drum: the arm's swing across the generatrix
        // and along the axis, the drum's surface under it (the point file's geometry).
        const PointCinematique& b = res.PointsAngulaires[static_cast<size_t>(i)];
        const double beta = b.Position * std::numbers::pi / 180, c = std::cos(beta), sn = std::sin(beta);
        const auto [d1, d2] = DeuxQuotients(b.Vitesse, w, b.Acceleration, w2);
        const double L = passe.LongueurBras, R = came->DiametreCylindre / 2;
        const double x1 = R - L * d1 * sn, y1 = L * d1 * c;
        const double x2 = -L * (d2 * sn + d1 * d1 * c), y2 = L * (d2 * c - d1 * d1 * sn);
        return {x1 * x1 + y1 * y1, x1 * y2 - y1 * x2};
    }
    case FormeCourbure::Cylindre: {
        const double d1 = pp.DPosition;
        return {1 + d1 * d1, pp.D2Position};
    }
    case FormeCourbure::Bras:
        return CourbureBras(passe.LongueurBras, came->PivotX, came->PivotY, pp,
                            res.PointsAngulaires[static_cast<size_t>(i)], w, w2);
    case FormeCourbure::Poussoir:
        break;
    }
    // A translating follower on a disc: the polar form (DPosition is minus r').
    const double r = res.PointsLoi[static_cast<size_t>(i)].Position;
    const double d1 = pp.DPosition, d2 = pp.D2Position;
    return {r * r + d1 * d1, r * r + 2 * d1 * d1 - r * d2};
}

bool CalculCame::ControleCourbure()
{
    const int n = std::min(res.NbPoints, static_cast<int>(res.PointsProfil.size()) - 1);
    const TypeCame type = typeCalcul;
    const bool cylindre = type == TypeCame::Cylindrique || type == TypeCame::Oscillation;
    const bool conjugues = type == TypeCame::ConjuguesOscillation;
    double rayonMini = 1E+99;
    rayonsLignes.assign(static_cast<size_t>(std::max(n, -1) + 1), INFINITY);
    const double Rg = passe.RayonGalet;
    // The profiles lie one roller radius either side of the roller-centre curve: their
    // radii are its own less and plus the roller's. A disc's inner profile lies on the side
    // the curve turns to when its radius is positive, a drum's inner flank on the other.
    const double cote = cylindre ? -1 : 1;
    // The form of the curve, from the type, where a point has the arm's motion and where it
    // has not; the cam's turning speed: the same at every point, worked out once.
    const double w = VitesseAngulaireCame(), w2 = w * w;
    const size_t pointsBras = w > 0 ? res.PointsAngulaires.size() : 0;
    FormeCourbure avecBras = FormeCourbure::Poussoir, sansBras = FormeCourbure::Poussoir;
    if (type == TypeCame::Oscillation)
        avecBras = FormeCourbure::Tambour;
    else if (type == TypeCame::Cylindrique)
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
            const double L = passe.LongueurBras, pivotX = came->PivotX, pivotY = came->PivotY;
            const PointProfil* profils = res.PointsProfil.data();
            const PointCinematique* bras = res.PointsAngulaires.data();
            int i = debut;
            for (; i + 1 < fin; i += 2) {
                const DeuxDoubles c = {profils[i].CosBras, profils[i + 1].CosBras};
                const DeuxDoubles sn = {profils[i].SinBras, profils[i + 1].SinBras};
                const DeuxDoubles d1 = DeuxDoubles{bras[i].Vitesse, bras[i + 1].Vitesse} / w;
                const DeuxDoubles d2 = DeuxDoubles{bras[i].Acceleration, bras[i + 1].Acceleration} / w2;
                DeuxDoubles X, D;
                CourbureBrasDe(L, pivotX, pivotY, c, sn, d1, d2, X, D);
                xs[i - debut] = X[0];
                xs[i - debut + 1] = X[1];
                ds[i - debut] = D[0];
                ds[i - debut + 1] = D[1];
            }
            if (i < fin) {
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
            PointProfil& pp = res.PointsProfil[static_cast<size_t>(i)];
            const double rayon = rayons[i - debut];
            if (ds[i - debut] != 0 && std::isfinite(rayon)) {
                pp.RayonCourbure = rayon;
                pp.RayonCourbureInterieur = pp.RayonCourbure - cote * Rg;
                if (!conjugues)
                    pp.RayonCourbureExterieur = pp.RayonCourbure + cote * Rg;
                rayonMini = std::min(rayonMini, std::fabs(pp.RayonCourbure));
                rayonsLignes[static_cast<size_t>(i)] = rayon;
            } else if (!conjugues) {
                // No radius here (a straight stretch): none of the record another calculation left.
                pp.RayonCourbure = pp.RayonCourbureInterieur = pp.RayonCourbureExterieur = 0;
            }
        }
    }
    res.RayonCourbureMini = rayonMini;
    // The stretches where the roller cannot follow, on the continuous curve: a tight turn
    // between two rows fails as surely as one on a row.
    const std::vector<EtendueContreDepouille> etendues = EtenduesContreDepouille(rayonsLignes);
    contreDepouilles = static_cast<int>(etendues.size());
    if (etendues.empty())
        return true;
    Libelle liste;
    const auto angle = [](double a) { return Format(a, QStringLiteral("0.00")); };
    for (size_t e = 0; e < etendues.size() && e < static_cast<size_t>(PointsNommes); ++e) {
        const EtendueContreDepouille& t = etendues[e];
        const QString plage = t.fin > t.debut ? angle(t.debut) + QStringLiteral(" – ") + angle(t.fin) : angle(t.debut);
        liste += Tx(815) + QStringLiteral(" ") + plage + QStringLiteral(" ") + Tx(173) + QStringLiteral(" => ") + Tx(t.texte)
                 + FinLigne;
    }
    liste += AutresPoints(contreDepouilles);
    Dit({Tx(TexteEtenduesContreDepouille).arg(contreDepouilles) + FinLigne + liste + FinLigne + Tx(434), Icone::Critique});
    return true;
}

std::vector<CalculCame::EtendueContreDepouille> CalculCame::EtenduesContreDepouille(const std::vector<double>& rayons) const
{
    std::vector<EtendueContreDepouille> etendues;
    const double Rg = passe.RayonGalet;
    const TypeCame type = typeCalcul;
    const bool cylindre = type == TypeCame::Cylindrique || type == TypeCame::Oscillation;
    const bool conjugues = type == TypeCame::ConjuguesOscillation;
    const int n = static_cast<int>(rayons.size()) - 1;
    if (n < 0 || res.PointsLoi.size() < rayons.size())
        return etendues;
    const auto texte = [&](double rho) { return TexteContreDepouille(rho, Rg, cylindre, conjugues); };
    constexpr int Echantillons = EchantillonsSegmentCourt;
    // Nothing can fail where every row is clear of four rollers and every moving segment has
    // rows enough to place its turns: the search below looks only about tighter rows.
    bool clair = segments.size() >= 2;
    for (const SegmentParcouru& s : parcourus)
        clair = clair && s.lignes - 1 >= Echantillons;
    for (size_t j = 0; clair && j < rayons.size(); ++j)
        clair = !(std::fabs(rayons[j]) < 4 * Rg);
    if (clair)
        return etendues;
    // The curve sampled in order of cam angle: a dwell's rows, a moving segment's samples
    // (its own value at its last row, which the arrays give to the next segment), and the
    // tightest place near each sample that is tighter than its neighbours.
    struct Echantillon {
        double angle, rho;
        const SegmentParcouru* segment;
        double x;
    };
    std::vector<Echantillon> echantillons;
    echantillons.reserve(rayons.size() + 64);
    const auto exact = [&](const SegmentParcouru& s, double x) {
        return Echantillon{AngleCameExact(s, x), RayonCourbureExact(s, x), &s, x};
    };
    const auto ligne = [&](int j) {
        return Echantillon{res.PointsLoi[static_cast<size_t>(j)].AngleCame, rayons[static_cast<size_t>(j)], nullptr, 0};
    };
    // Rows that no walk of this calculation laid out: they are all there is.
    if (segments.size() < 2)
        for (int j = 0; j <= n; ++j)
            echantillons.push_back(ligne(j));
    double n0 = 0;
    for (int k = 1; k <= came->NbSegments && k < static_cast<int>(segments.size()); ++k) {
        const double duree = segments[static_cast<size_t>(k)].Duree;
        const SegmentParcouru* s = nullptr;
        for (const SegmentParcouru& p : parcourus)
            if (p.k == k)
                s = &p;
        if (!s) {
            // A dwell: its curve is a circle, its rows say all of it.
            for (int i = 0; i <= duree; ++i) {
                const int j = IndicePoint(n0, i);
                if (j >= 0)
                    echantillons.push_back(ligne(j));
            }
            n0 += duree;
            continue;
        }
        n0 += duree;
        const size_t debut = echantillons.size();
        EchantillonneSegment(*s, 1, [&](double x, int r) {
            if (r < 0 || r == s->lignes - 1)
                return echantillons.push_back(exact(*s, x));
            Echantillon e = ligne(s->premier + r);
            e.segment = s;
            e.x = x;
            echantillons.push_back(e);
        });
        // The tightest place about each sample tighter than both its neighbours, searched on
        // the exact motion where it could pass below the roller; put in its place after.
        const int dernier = static_cast<int>(echantillons.size() - debut) - 1;
        const auto taille = [&](int q) { return std::fabs(echantillons[debut + static_cast<size_t>(q)].rho); };
        std::vector<Echantillon> creux;
        Saillants(dernier, [&](int q) { return -taille(q); }, [&](int q) {
            if (q == 0 || q == dernier || !(taille(q) < 4 * Rg))
                return;
            const auto exacte = [&](double x) {
                const double rho = RayonCourbureExact(*s, x);
                return std::isfinite(rho) ? std::fabs(rho) : 1E+99;
            };
            const auto x = [&](int i) { return echantillons[debut + static_cast<size_t>(i)].x; };
            const auto [ou, moindre] =
                MoindreEntre(x(q - 1), x(q), x(q + 1), taille(q - 1), taille(q), taille(q + 1), exacte);
            if (moindre < Rg && moindre < taille(q))
                creux.push_back(exact(*s, ou));
        });
        for (const Echantillon& e : creux)
            echantillons.insert(std::upper_bound(echantillons.begin() + static_cast<long>(debut), echantillons.end(), e,
                                                 [](const Echantillon& u, const Echantillon& v) { return u.x < v.x; }),
                                e);
    }
    // Where the check turns between two samples of one segment: the place, by halving.
    const auto bascule = [&](const Echantillon& u, const Echantillon& v) {
        if (!u.segment || u.segment != v.segment)
            return texte(u.rho) != 0 ? u.angle : v.angle;
        const bool echoueU = texte(u.rho) != 0;
        double a = u.x, b = v.x;
        Moitie(a, b, [&](double m) { return (texte(RayonCourbureExact(*u.segment, m)) != 0) == echoueU; },
               [&](double g, double d) { return (d - g) * u.segment->duree / came->PointsParDegre > 1e-4; });
        return AngleCameExact(*u.segment, echoueU ? a : b);
    };
    const Echantillon* avant = nullptr;
    for (const Echantillon& e : echantillons) {
        const int t = texte(e.rho);
        const bool ouverte = !etendues.empty() && avant && texte(avant->rho) != 0;
        if (t != 0 && ouverte && etendues.back().texte == t) {
            etendues.back().fin = e.angle;
        } else if (t != 0) {
            const double depart = avant && texte(avant->rho) == 0 ? bascule(*avant, e) : e.angle;
            etendues.push_back({depart, e.angle, t});
        } else if (ouverte) {
            etendues.back().fin = bascule(*avant, e);
        }
        avant = &e;
    }
    return etendues;
}

bool CalculCame::ControleRainure()
{
    const int tour = 360 * came->PointsParDegre;
    const int n = res.NbPoints;
    int nombre = 0;
    // Every point against the same place of each later turn; the last point closes the
    // groove on point 0 and is not another turn.
    for (int i = 0; i + tour <= n - 1; ++i) {
        const double y = res.PointsLoi[static_cast<size_t>(i)].Position;
        for (int j = i + tour; j <= n - 1; j += tour) {
            const double ecart = std::fabs(res.PointsLoi[static_cast<size_t>(j)].Position - y) - 2 * passe.RayonGalet;
            if (ecart <= 0)
                ++nombre;
        }
    }
    const std::optional<std::pair<double, double>> mince = ParoiEntreTours();
    if (nombre == 0 && !(mince && mince->first <= 0))
        return true;
    Libelle message = nombre > 0 ? Str(nombre) + QStringLiteral(" ") + Tx(126) + FinLigne + Tx(430)
                                 : Tx(TexteRainureEntrePoints);
    if (mince)
        message += FinLigne + LigneAngleCame(mince->second)
                   + Tx(TexteParoiEntreTours).arg(Format(mince->first, QStringLiteral("0.000")));
    return Refuse(message + FinLigne + Tx(431), Icone::Critique);
}

// The thinnest wall between two turns of the groove (|axial gap| - roller diameter, mm;
// negative where the turns overlap) and the cam angle of the first turn where it lies, on the
// exact motion: a groove that runs into the next one between two rows fails as surely as on
// one. Nothing where the groove has no second turn or no walk laid its rows out.
std::optional<std::pair<double, double>> CalculCame::ParoiEntreTours() const
{
    const int p = came->PointsParDegre, tour = 360 * p, n = res.NbPoints;
    if (n - 1 - tour < 0 || parcourus.empty() || segments.size() < 2 || res.PointsLoi.size() < static_cast<size_t>(n) + 1)
        return std::nullopt;
    const double diametre = 2 * passe.RayonGalet;
    // The axial position t points into the motion: a moving segment's exact motion, a
    // dwell's rows (the same all along it).
    const auto position = [&](double t) {
        double n0 = 0;
        const int nb = std::min(came->NbSegments, static_cast<int>(segments.size()) - 1);
        for (int k = 1; k <= nb; ++k) {
            const double duree = segments[static_cast<size_t>(k)].Duree;
            if (t <= n0 + duree || k == nb) {
                for (const SegmentParcouru& s : parcourus)
                    if (s.k == k && s.duree > 0)
                        return Mouvement(s, std::clamp((t - s.debut) / s.duree, 0.0, 1.0)).position;
                const double j = std::clamp(std::round(t), std::ceil(n0), std::floor(n0 + duree));
                return res.PointsLoi[static_cast<size_t>(std::clamp(static_cast<int>(j), 0, n))].Position;
            }
            n0 += duree;
        }
        return res.PointsLoi[static_cast<size_t>(std::clamp(static_cast<int>(std::round(t)), 0, n))].Position;
    };
    // The last point closes the groove on point 0: places up to it, not on it.
    // Samples of the first turn's places: the rows, and where a segment's rows are too few to
    // place its turns, the exact samples of every search, seen from either turn.
    const double fin = n - tour;
    std::vector<double> ts;
    for (int i = 0; i <= n - 1 - tour; ++i)
        ts.push_back(i);
    for (const SegmentParcouru& s : parcourus)
        EchantillonneSegment(s, 1, [&](double x, int r) {
            if (r >= 0)
                return;
            for (double u = s.debut + s.duree * x; u >= 0; u -= tour)
                if (u < fin)
                    ts.push_back(u);
        });
    std::sort(ts.begin(), ts.end());
    ts.erase(std::unique(ts.begin(), ts.end()), ts.end());
    std::optional<std::pair<double, double>> mince;
    const auto note = [&](double paroi, double t) {
        if (!mince || paroi < mince->first)
            mince = {paroi, t / p};
    };
    for (int k = 1; k * tour < n; ++k) {
        const auto ecart = [&](double t) { return position(t + k * tour) - position(t); };
        // The gap at each place whose later turn is still on the cam.
        std::vector<double> es;
        for (size_t q = 0; q < ts.size() && ts[q] + k * tour < n; ++q)
            es.push_back(ecart(ts[q]));
        const int dernier = static_cast<int>(es.size()) - 1;
        const auto taille = [&](int q) { return std::fabs(es[static_cast<size_t>(q)]); };
        const auto place = [&](int q) { return ts[static_cast<size_t>(q)]; };
        Saillants(
            dernier, [&](int q) { return -taille(q); },
            [&](int q) {
                // An end's own gap: nothing beyond it to search.
                if (q == 0 || q == dernier)
                    return note(taille(q) - diametre, place(q));
                const auto [x, moindre] = MoindreEntre(place(q - 1), place(q), place(q + 1), taille(q - 1), taille(q),
                                                       taille(q + 1), [&](double t) { return std::fabs(ecart(t)); });
                note(moindre - diametre, x);
            },
            [&](int q) {
                // The turns cross between two samples: where, by halving.
                const double a = es[static_cast<size_t>(q)], b = es[static_cast<size_t>(q) + 1];
                if (!((a < 0 && b > 0) || (a > 0 && b < 0)))
                    return false;
                double u = place(q), v = place(q + 1);
                Moitie(u, v, [&](double m) { return (ecart(m) < 0) == (a < 0); },
                       [](double g, double d) { return d - g > 1e-9; }, 60);
                note(-diametre, (u + v) / 2);
                return true;
            });
    }
    return mince;
}
