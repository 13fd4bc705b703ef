#include "Lois.h"

#include "platform/Avis.h"
#include "platform/Nombres.h"
#include "platform/Plages.h"
#include "platform/Trigo.h"
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

constexpr double PI = std::numbers::pi;

// A law row that does not exist: the row named.
Avis LoiInexistante(int ligne) { return Avis(Tx(720).arg(ligne), Icone::Critique); }

// A segment that cannot be evaluated: the caller's sequence stops, and the points it may
// still read are zero rather than those of an earlier law.
std::optional<Avis> RefuseSegment(EvaluationLoi& e, int lignes, Libelle message, Icone icone, Libelle titre = {})
{
    e.PointsNormalises.assign(static_cast<size_t>(lignes), PointCinematique{});
    return Avis(std::move(message), icone, std::move(titre));
}

// Zone evaluations on the constants of one law, shared by the public zone routines. Zones
// 1 and 3 take the sine and cosine of an angle (AngleZone1, AngleZone3) worked out apart,
// so that a whole segment can have them in one go.
inline double AngleZone1(const DefinitionLoi& l, double x) { return x * l.PiSurA; }

inline PointCinematique Zone1(const DefinitionLoi& l, double x, double s, double c)
{
    return {l.Ca * (l.K1 * x - l.K1 * l.K1 * s), l.Ca * l.K1 * (1 - c), l.Ca * s};
}

inline PointCinematique Zone2(const DefinitionLoi& l, double x)
{
    return {l.Ca * (x * x / 2 + l.K2 * x + l.K5), l.Ca * (x + l.K2), l.Ca};
}

// A zone of no width is met only at its start point: the limit there is t = 0.
inline double AngleZone3(const DefinitionLoi& l, double x)
{
    return l.LargeurC == 0 ? 0 : (x - (l.LargeurA + l.LargeurB) / 2) * l.PiSurC;
}

inline PointCinematique Zone3(const DefinitionLoi& l, double x, double s, double c)
{
    const double r = l.CSurPi;
    return {l.Ca * (l.K3 * x + l.K6 - r * r * c), l.Ca * (l.K3 + r * s), l.Ca * c};
}

inline PointCinematique Zone4(const DefinitionLoi& l, double x)
{
    return {l.Ca * (l.K4 * x + l.K7), l.Ca * l.K4, 0};
}

inline PointCinematique Zone1(const DefinitionLoi& l, double x)
{
    double s, c;
    trigo::SinCos(AngleZone1(l, x), s, c);
    return Zone1(l, x, s, c);
}

inline PointCinematique Zone3(const DefinitionLoi& l, double x)
{
    double s, c;
    trigo::SinCos(AngleZone3(l, x), s, c);
    return Zone3(l, x, s, c);
}

// Where x falls in a law: its zone (1 to 4), whether on the return half (where the zone is
// taken at 1 - x and mirrored), the abscissa u the zone is taken at, and the angle whose
// sine and cosine zones 1 and 3 need (0 for the others).
struct PlaceLoi {
    int zone = 4;
    bool retour = false;
    double u = 0, angle = 0;
};

inline PlaceLoi PlaceDansLoi(const DefinitionLoi& l, double x)
{
    const double wA = l.LargeurA, wB = l.LargeurB, wD = l.LargeurD;
    PlaceLoi p;
    p.u = x;
    if (x < wA / 2)
        p.zone = 1;
    else if (x < (wA + wB) / 2)
        p.zone = 2;
    else if (x <= (1 - wD) / 2)
        p.zone = 3;
    else if (x < (1 + wD) / 2)
        p.zone = 4;
    else {
        const double xm = 1 - x;
        p.retour = true;
        p.u = xm;
        if (xm < wA / 2)
            p.zone = 1;
        else if (xm < (wA + wB) / 2)
            p.zone = 2;
        else if (xm < (1 - wD) / 2)
            p.zone = 3;
        else
            p.zone = 4;
    }
    p.angle = p.zone == 1 ? AngleZone1(l, p.u) : p.zone == 3 ? AngleZone3(l, p.u) : 0;
    return p;
}

// The law at a place, s and c the sine and cosine of its angle.
inline PointCinematique ValeurLoi(const DefinitionLoi& l, const PlaceLoi& place, double s, double c)
{
    PointCinematique p;
    switch (place.zone) {
    case 1:
        p = Zone1(l, place.u, s, c);
        break;
    case 2:
        p = Zone2(l, place.u);
        break;
    case 3:
        p = Zone3(l, place.u, s, c);
        break;
    default:
        p = Zone4(l, place.u);
    }
    if (place.retour) {
        p.Position = 1 - p.Position;
        p.Acceleration = -p.Acceleration;
    }
    return p;
}

inline PointCinematique EvalueLoi(const DefinitionLoi& l, double x)
{
    const PlaceLoi place = PlaceDansLoi(l, x);
    double s = 0, c = 1;
    if (place.zone == 1 || place.zone == 3)
        trigo::SinCos(place.angle, s, c);
    return ValeurLoi(l, place, s, c);
}

inline PointCinematique PointDissymetrique(const EvaluationLoi& e, const DefinitionLoi& l, double x)
{
    const double d = e.Dissymetrie;
    const double c = e.ComplementDissymetrie;
    if (d == 0.5)
        return EvalueLoi(l, x);
    PointCinematique p;
    if (x <= d) {
        p = EvalueLoi(l, x / 2 / d);
        p.Position = p.Position * 2 * d;
        p.Acceleration = p.Acceleration / 2 / d;
    } else {
        // Rounding may carry the last point just past the end of the law, where a law
        // without a first zone would divide by its zero width.
        p = EvalueLoi(l, std::min((x + c - d) / 2 / c, 1.0));
        p.Position = p.Position * 2 * c - c + d;
        p.Acceleration = p.Acceleration / 2 / c;
    }
    return p;
}

} // namespace

Libelle MessagePointsInsuffisants(const Libelle& nom, double duree, int besoin, const RepereSegment& r)
{
    const QString a = QString::number(duree, 'g', 6), b = QString::number(besoin);
    const Libelle t = r.Numero > 0 ? Tx(1200).arg({QString::number(r.Numero), nom, a, b}) : Tx(1201).arg({nom, a, b});
    return t + ConseilPointsInsuffisants(besoin, r);
}

Libelle ConseilPointsInsuffisants(int besoin, const RepereSegment& r)
{
    if (r.PointsParDegre <= 0)
        return Libelle();
    // At 10 points per degree, the finest step, there are no more points per degree to advise.
    return Libelle("\n")
        + Tx(r.PointsParDegre >= 10 ? 1600 : 1202)
              .arg({QString::number(r.PointsParDegre), QString::number(static_cast<double>(besoin) / r.PointsParDegre, 'g', 6)});
}

std::optional<double> PointsEntiers(double degres, int parDegre)
{
    const double points = degres * parDegre;
    if (!std::isfinite(points) || parDegre < 1)
        return std::nullopt;
    const double entier = std::nearbyint(points);
    // A decimal typed is read within a few units of the last place: far below this.
    if (std::fabs(points - entier) > 1e-12 * std::max(1.0, std::fabs(points)))
        return std::nullopt;
    return entier;
}

Libelle MessagePointsNonEntiers(int texte, double degres, int parDegre, std::span<const int> pas)
{
    // "Points per degree offered that take it whole: the least of them."
    constexpr int TexteDiviseursVoisins = 2261, TextePasQuiConvient = 2263;
    const int p = std::max(parDegre, 1);
    const double points = degres * p;
    const double bas = std::floor(points), haut = std::ceil(points);
    const Libelle voisins = bas >= 1 ? Tx(TexteDiviseursVoisins).arg({TexteNombre(bas / p), TexteNombre(haut / p)})
                                     : Libelle(TexteNombre(haut / p) + QStringLiteral("°"));
    Libelle t = Tx(texte).arg({TexteNombre(degres), QString::number(p), TexteNombre(1.0 / p), voisins});
    for (int autre : pas)
        if (autre != p && PointsEntiers(degres, autre)) {
            t += Tx(TextePasQuiConvient).arg(autre);
            break;
        }
    return t;
}

int IntervallesPourLargeur(double largeur)
{
    if (!(largeur > 0))
        return 1;
    const double besoin = std::ceil(1 / largeur - 1e-9);
    return besoin < 1 ? 1 : besoin > 1e9 ? 1000000000 : static_cast<int>(besoin);
}

std::optional<ColonneLoiHorsPlage> ControleLigneLoi(const DefinitionLoi& loi)
{
    const double valeurMaxi = PlageDe(GrandeurPhysique::ValeurLoi).max;
    const ColonneLoiHorsPlage colonnes[] = {
        {QStringLiteral("Ca"), loi.Ca, 4, valeurMaxi},     {QStringLiteral("Cv"), loi.Cv, 1, valeurMaxi},
        {QStringLiteral("CoefA"), loi.CoefA, 0, 1},        {QStringLiteral("CoefB"), loi.CoefB, 0, 1},
        {QStringLiteral("CoefC"), loi.CoefC, 0, 1},        {QStringLiteral("CoefD"), loi.CoefD, 0, 1},
        {QStringLiteral("CoefS"), loi.CoefS, 0, 1, true},
    };
    for (const ColonneLoiHorsPlage& c : colonnes) {
        const bool dedans = c.Exclus ? c.Valeur > c.Min && c.Valeur < c.Max : c.Valeur >= c.Min && c.Valeur <= c.Max;
        if (!dedans) // NaN included
            return c;
    }
    const double somme = loi.CoefA + loi.CoefB + loi.CoefC + loi.CoefD;
    if (!(std::abs(somme - 1) <= 1e-9))
        return ColonneLoiHorsPlage{QString(), somme, 1, 1};
    return std::nullopt;
}

LargeursLoi LargeursSpeciales(double c)
{
    LargeursLoi w;
    w.A = (100 - c) / 400;
    w.B = 0;
    w.C = 3 * w.A;
    w.D = c / 100;
    return w;
}

bool LitParametreSpecial(const QString& nom, double& c)
{
    const int p = nom.indexOf(QStringLiteral("Spe_"));
    if (p < 0)
        return false;
    // 0 is the plain modified sine, written as a number; a name with no number after
    // "Spe_" reads 0 too and is refused.
    c = Val(nom.mid(p + 4));
    return c >= 0 && c < 100 && (c > 0 || NombreStrict(nom.mid(p + 4)));
}

int IntervallesMinimaux(const DefinitionLoi& loi, double d)
{
    const double moitie = std::min(d, 1 - d);
    double etroite = 0;
    for (double w : {loi.CoefA, loi.CoefC})
        if (w > 0 && (etroite == 0 || w < etroite))
            etroite = w;
    if (!(etroite > 0) || !(moitie > 0))
        return 1;
    // Zone 1 of the symmetric law spans wA / 2 of a half that is stretched to 2d: wA x d.
    return IntervallesPourLargeur(etroite * moitie);
}

int IntervallesAllerRetour(const DefinitionLoi& loi)
{
    // The rise runs over half the span; its zones 1, 2 and 4 (a / 2, b / 2, e / 2 of the
    // rise), where the acceleration rises or falls, span a quarter of that of the whole.
    const double a = loi.CoefA, b = loi.CoefB, e = 2 - (loi.CoefA + loi.CoefB + loi.CoefC);
    double etroite = 0;
    for (double w : {a, b, e})
        if (w > 0 && (etroite == 0 || w < etroite))
            etroite = w;
    const int besoin = etroite > 0 ? IntervallesPourLargeur(etroite / 4) : 2;
    // An even count, so that a point falls on the top.
    return besoin + besoin % 2;
}

std::optional<Avis> CalculeSegment(const CatalogueLois& lois, EvaluationLoi& e, const SegmentLoi& segment, bool evalue,
                                   RepereSegment repere)
{
    const QString nom = segment.NomLoi;
    const double duree = segment.Duree;
    const double d = segment.CoefS;

    if (!(duree > 0) || !std::isfinite(duree))
        return RefuseSegment(e, 1, Tx(69), Icone::Information);
    // The rows the span holds, each at its own place i / duree: a span of 91.5 intervals has
    // rows 0 to 91, none rounded onto another place nor left at zero past the last.
    const int n = CInt(std::floor(duree));
    if (!(d > 0 && d < 1))
        return RefuseSegment(e, n + 1, Tx(779), Icone::Aucune, Tx(522));

    // The special and the rise-and-return laws are built on the catalogue's empty row 0.
    const auto rangeeVide = [&lois] { return lois.TableLois.empty() ? DefinitionLoi{} : lois.TableLois[0]; };
    const int p0 = nom.indexOf(QStringLiteral("Spe")) + 1;
    if (p0 <= 1) {
        const int dernier = std::min(lois.NbLois, static_cast<int>(lois.TableLois.size()) - 1);
        int k = 1;
        while (k <= dernier && lois.TableLois[static_cast<size_t>(k)].NomLoi != nom)
            ++k;
        if (k > dernier)
            return RefuseSegment(e, n + 1, Tx(103) + Libelle(QStringLiteral(" ' ") + nom + QStringLiteral(" ' ")) + Tx(521),
                                 Icone::Critique);
        const DefinitionLoi& source = lois.TableLois[static_cast<size_t>(k)];
        if (nom.contains(QStringLiteral("MSH"))) {
            // The rise-and-return evaluation needs the table's coefficient of this row:
            // the rise is built on the empty row instead.
            DefinitionLoi travail = rangeeVide();
            travail.CoefA = source.CoefA;
            travail.CoefB = source.CoefB;
            travail.CoefC = source.CoefC;
            travail.CoefD = source.CoefD;
            e.Loi = std::move(travail);
        } else
            e.Loi = source;
    } else {
        double c = 0;
        if (!LitParametreSpecial(nom, c))
            return RefuseSegment(e, n + 1, Tx(416), Icone::Information);
        const LargeursLoi w = LargeursSpeciales(c);
        DefinitionLoi travail = rangeeVide();
        travail.CoefA = w.A;
        travail.CoefB = w.B;
        travail.CoefC = w.C;
        travail.CoefD = w.D;
        e.Loi = std::move(travail);
    }

    e.Dissymetrie = d;
    e.ComplementDissymetrie = 1 - d;
    e.PointsNormalises.assign(static_cast<size_t>(n) + 1, PointCinematique{});
    if (auto refus = PrepareLoi(e.Loi))
        return RefuseSegment(e, n + 1, refus->texte, refus->icone);

    if (!evalue)
        return std::nullopt;
    if (const int besoin = IntervallesMinimaux(e.Loi, d); duree < besoin - 1e-9)
        return RefuseSegment(e, n + 1, MessagePointsInsuffisants(Libelle(nom), duree, besoin, repere),
                             Icone::Exclamation);
    const DefinitionLoi& loi = e.Loi;
    PointCinematique* points = e.PointsNormalises.data();
    // The last row on the law's end exactly, whatever the rounding of the step.
    const double pas = 1 / duree;
    const auto abscisse = [&](int i) { return i == duree ? 1.0 : i * pas; };
    if (e.Dissymetrie != 0.5) {
        for (int i = 0; i <= duree; ++i)
            points[i] = PointDissymetrique(e, loi, abscisse(i));
        return std::nullopt;
    }
    // A symmetric law, by blocks of rows: the places first, the sines and cosines of all of
    // them in one go, then the values. The working arrays are this call's own, on the
    // stack: two studies may be computed at once.
    constexpr int Bloc = 256;
    const int lignes = static_cast<int>(std::floor(duree)) + 1;
    for (int debut = 0; debut < lignes; debut += Bloc) {
        const int fin = std::min(lignes, debut + Bloc);
        PlaceLoi places[Bloc];
        double angles[Bloc], sinus[Bloc], cosinus[Bloc];
        for (int i = debut; i < fin; ++i) {
            places[i - debut] = PlaceDansLoi(loi, abscisse(i));
            angles[i - debut] = places[i - debut].angle;
        }
        trigo::SinCosLot(angles, sinus, cosinus, static_cast<size_t>(fin - debut));
        for (int i = debut; i < fin; ++i) {
            const int j = i - debut;
            const bool angle = places[j].zone == 1 || places[j].zone == 3;
            points[i] = ValeurLoi(loi, places[j], angle ? sinus[j] : 0, angle ? cosinus[j] : 1);
        }
    }
    return std::nullopt;
}

namespace {
std::optional<Avis> PrepareConstantes(DefinitionLoi& l);
}

std::optional<Avis> PrepareLoi(DefinitionLoi& loi) { return PrepareConstantes(loi); }

std::optional<Avis> LoiPreparee(const CatalogueLois& lois, int ligne, DefinitionLoi& loi)
{
    if (ligne < 0 || ligne >= static_cast<int>(lois.TableLois.size()))
        return LoiInexistante(ligne);
    DefinitionLoi l = lois.TableLois[static_cast<size_t>(ligne)];
    if (auto refus = PrepareConstantes(l))
        return refus;
    loi = std::move(l);
    return std::nullopt;
}

PointCinematique PointLoiLargeurs(double a, double b, double c, double d, double x)
{
    DefinitionLoi l;
    l.NomLoi = QStringLiteral("%1/%2/%3/%4").arg(a).arg(b).arg(c).arg(d);
    l.CoefA = a;
    l.CoefB = b;
    l.CoefC = c;
    l.CoefD = d;
    if (PrepareConstantes(l))
        return {};
    return EvalueLoi(l, x);
}

namespace {
std::optional<Avis> PrepareConstantes(DefinitionLoi& l)
{
    l.LargeurA = l.CoefA;
    l.LargeurB = l.CoefB;
    l.LargeurC = l.CoefC;
    l.LargeurD = l.CoefD;
    const double wA = l.LargeurA, wB = l.LargeurB, wC = l.LargeurC;
    l.K1 = wA / PI;
    l.K2 = wA / PI - wA / 2;
    l.K3 = wA / PI + wB / 2;
    l.K4 = wA / PI + wB / 2 + wC / PI;
    l.K5 = wA * wA / 8 - wA * wA / (PI * PI);
    l.K6 = wA * wA / 8 + (wC * wC - wA * wA) / (PI * PI) - (wA + wB) * (wA + wB) / 8;
    l.K7 = l.K6 - (wA + wB + wC) * wC / (2 * PI);
    const double diviseur = 2 * l.K7 + l.K4;
    if (diviseur == 0 || !std::isfinite(diviseur))
        return Avis(Tx(725).arg(l.NomLoi), Icone::Critique);
    l.Ca = 1 / diviseur;
    l.Cv = l.K4 * l.Ca;
    l.PiSurA = wA == 0 ? 0 : PI / wA;
    l.PiSurC = wC == 0 ? 0 : PI / wC;
    l.CSurPi = wC / PI;
    return std::nullopt;
}
} // namespace

PointCinematique CalculePointDissymetrique(const EvaluationLoi& e, double x) { return PointDissymetrique(e, e.Loi, x); }
PointCinematique CalculePointLoi(const DefinitionLoi& loi, double x) { return EvalueLoi(loi, x); }
PointCinematique CalculeZone3(const DefinitionLoi& loi, double x) { return Zone3(loi, x); }
PointCinematique CalculeZone4(const DefinitionLoi& loi, double x) { return Zone4(loi, x); }

std::optional<Avis> CalculeLoiEdition(const DefinitionLoi& loi, int nbPoints, std::vector<PointCinematique>& points,
                                      RepereSegment repere)
{
    points.assign(static_cast<size_t>(std::max(nbPoints, 0)) + 1, PointCinematique{});
    if (nbPoints < 1)
        return Avis(Tx(726), Icone::Information);
    const Libelle nom(loi.NomLoi);
    if (const int besoin = IntervallesAllerRetour(loi); nbPoints < besoin)
        return Avis(MessagePointsInsuffisants(nom, nbPoints, besoin, repere), Icone::Exclamation);
    if (nbPoints % 2 != 0) {
        Libelle t = Tx(1752).arg({nom, QString::number(nbPoints)});
        if (repere.PointsParDegre > 0)
            t += Libelle("\n")
                + Tx(1753).arg({QString::number(repere.PointsParDegre),
                                QString::number(static_cast<double>(nbPoints - 1) / repere.PointsParDegre, 'g', 6),
                                QString::number(static_cast<double>(nbPoints + 1) / repere.PointsParDegre, 'g', 6)});
        return Avis(t, Icone::Exclamation);
    }
    const double a = loi.CoefA, b = loi.CoefB, c = loi.CoefC, A = loi.Ca;

    const double h1 = a / 2;
    const double h2 = (a + b) / 2;
    const double h3 = (a + b + c) / 2;
    const double e = 2 - (a + b + c);

    for (int i = 0; i <= nbPoints / 2; ++i) {
        const double x = 2.0 * i / nbPoints;
        PointCinematique& p = points[static_cast<size_t>(i)];
        if (x <= h1 && a != 0) {
            const double s = std::sin(PI * x / a);
            p.Position = A * (a / PI) * (x - (a / PI) * s);
            p.Vitesse = A * (a / PI) * (1 - std::cos(PI * x / a));
            p.Acceleration = A * s;
        }
        if (x > h1 && x <= h2 && b != 0) {
            const double u = (x - a / 2) * PI / b;
            p.Position = (A / PI) * (a * x - a * a / PI + (b * b / PI) * (1 - std::cos(u)));
            p.Vitesse = (A / PI) * (a + b * std::sin(u));
            p.Acceleration = A * std::cos(u);
        }
        if (x > h2 && x <= h3 && c != 0) {
            p.Position = (A / PI) * ((a + b) * x - (a + b) * b / 2 - (a * a - b * b) / PI);
            p.Vitesse = A * (a + b) / PI;
            p.Acceleration = 0;
        }
        if (x > h3 && x <= 1) {
            const double v = (x - h3) * PI / e;
            p.Position = 1 - A * (e / PI) * (e / PI) * (1 - std::sin(v));
            p.Vitesse = (A * e / PI) * std::cos(v);
            p.Acceleration = -A * std::sin(v);
        }
        PointCinematique& miroir = points[static_cast<size_t>(nbPoints - i)];
        const PointCinematique montee = p;
        miroir = {montee.Position, -montee.Vitesse, montee.Acceleration};
    }
    return std::nullopt;
}

std::optional<Avis> EvalueLoiTable(const CatalogueLois& lois, int ligne, int n, std::vector<PointCinematique>& points)
{
    if (ligne < 1 || ligne > lois.NbLois || ligne >= static_cast<int>(lois.TableLois.size()) || n < 1)
        return Avis(Libelle());
    const DefinitionLoi& loi = lois.TableLois[static_cast<size_t>(ligne)];
    SegmentLoi segment;
    segment.Duree = n;
    segment.NomLoi = loi.NomLoi;
    segment.CoefS = loi.CoefS;
    EvaluationLoi e;
    if (auto refus = CalculeSegment(lois, e, segment))
        return refus;
    if (static_cast<int>(e.PointsNormalises.size()) < n + 1)
        return Avis(Libelle());
    points.assign(e.PointsNormalises.begin(), e.PointsNormalises.begin() + n + 1);
    return std::nullopt;
}
