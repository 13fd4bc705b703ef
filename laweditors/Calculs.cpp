#include "Calculs.h"

#include "laws/Lois.h"
#include "platform/Nombres.h"
#include "platform/Plages.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <numbers>

namespace {

// The finest step of the law windows' step list, points per degree.
constexpr int PasLoiLePlusFin = PasPointsParDegre.back();
// "The start and end positions are equal: the law would make no motion."
constexpr int TextePositionsEgales = 1962;
// "The angle %1° is not a whole number of points at %2 points per degree: it must be a
// multiple of %3° (%4)."
constexpr int TexteAngleHorsPoints = 2262;

Avis RefusNumero(int texte, ChampLoi champ) { return Avis(Tx(texte)).Sur(champ); }

// The first field whose text is no number of its quantity's range, before anything is computed.
std::optional<Avis> HorsPlage(std::initializer_list<std::tuple<QString, GrandeurPhysique, ChampLoi>> champs)
{
    for (const auto& [texte, g, champ] : champs)
        if (!LitGrandeur(texte, g))
            return Avis(LibellePlage(texte, g), Icone::Exclamation).Sur(champ);
    return std::nullopt;
}

// A value the law needs that is zero: the first one names its own field.
std::optional<Avis> ValeurNulle(std::initializer_list<std::pair<double, ChampLoi>> valeurs)
{
    for (const auto& [valeur, champ] : valeurs)
        if (valeur == 0)
            return RefusNumero(69, champ);
    return std::nullopt;
}

// The tables are sized 0..NbPoints: a law needs at least one interval.
std::optional<Avis> NombrePoints(double angle, int ppd, int& nb, ChampLoi champ)
{
    const double produit = angle * ppd;
    // A rotation backwards is no zero: it is named with the range of a rotation.
    if (angle < 0)
        return Avis(Tx(713).arg({TexteNombre(angle), QStringLiteral("0"),
                                 QString::number(PlageDe(GrandeurPhysique::DureeSegment).max)}),
                    Icone::Exclamation)
            .Sur(champ);
    if (angle == 0)
        return RefusNumero(69, champ);
    // Too small for one point, or more points than a table holds: the angles that give a
    // table at this step.
    if (!std::isfinite(produit) || produit < 0.5 || produit > PlageDe(GrandeurPhysique::DureeSegment).max)
        return Avis(Tx(712).arg({QString::number(angle, 'g', 15), QString::number(0.5 / ppd, 'g', 15),
                                 QString::number(PlageDe(GrandeurPhysique::DureeSegment).max / ppd, 'g', 15)}),
                    Icone::Exclamation)
            .Sur(champ);
    // Rows one step apart from the first to the last: an angle between two steps would end
    // the law on a row that is not its end (17.3 degrees at 1 point a degree on 17).
    const std::optional<double> entiers = PointsEntiers(angle, ppd);
    if (!entiers)
        return Avis(MessageAngleHorsPoints(angle, ppd), Icone::Exclamation).Sur(champ);
    nb = CInt(*entiers); // beyond 16 bits: run-time error, the command ends
    if (nb < 1)
        return RefusNumero(69, champ);
    return std::nullopt;
}

// The one way a law of these windows gets its rows: the arrays are sized only once each
// zone where the acceleration rises or falls (`parts`, shares of the span) holds an interval
// of its own, so that the grid, the curves and the saved file show every rise and fall the
// captions compute. A law whose zones are set in degrees by a field (`champ`) rather than
// as shares of its span (`portee` degrees, 0 for a law of fixed shares) is told how many
// points per degree its shortest zone needs; the others, what span.
std::optional<Avis> Dimensionne(const Libelle& nom, std::initializer_list<double> parts, LoiCalculee& loi,
                                ChampLoi champ = ChampLoi::Text1, double portee = 0)
{
    double etroite = 0;
    for (double p : parts)
        if (p > 0 && (etroite == 0 || p < etroite))
            etroite = p;
    const int besoin = IntervallesPourLargeur(etroite);
    if (loi.NbPoints >= besoin) {
        loi.Normalises.assign(static_cast<size_t>(loi.NbPoints) + 1, PointCinematique{});
        loi.Points.assign(static_cast<size_t>(loi.NbPoints) + 1, PointLoi{});
        return std::nullopt;
    }
    const int ppd = std::max(loi.PointsParDegre, 1);
    if (!(portee > 0))
        return Avis(MessagePointsInsuffisants(nom, loi.NbPoints, besoin, RepereSegment{0, ppd}), Icone::Exclamation)
            .Sur(champ);
    const double degres = etroite * portee;
    // The least step of the list that gives the zone an interval: 3 needed is 4 offered.
    const double besoinParDegre = std::ceil(1 / degres - 1e-9);
    double parDegre = besoinParDegre;
    for (int pas : PasPointsParDegre)
        if (pas >= besoinParDegre) {
            parDegre = pas;
            break;
        }
    Libelle t = Tx(1201).arg({nom, QString::number(loi.NbPoints), QString::number(besoin)}) + Libelle("\n");
    t += parDegre <= PasLoiLePlusFin
             ? Tx(1817).arg({QString::number(degres, 'g', 4), QString::number(parDegre, 'g', 6)})
             : Tx(1818).arg({QString::number(degres, 'g', 4), QString::number(PasLoiLePlusFin)});
    return Avis(t, Icone::Exclamation).Sur(champ);
}

// S: the stroke in radians or metres.
double Course(double angle, bool degres) { return degres ? angle * std::numbers::pi / 180 : angle / 1000; }
} // namespace

QString NomChampLoi(const Avis& refus)
{
    const ChampLoi champ = refus.Champ<ChampLoi>();
    return champ == ChampLoi::Aucun ? QString() : QStringLiteral("Text%1").arg(static_cast<int>(champ) - 1);
}

double Arrondi(double valeur, int decimales)
{
    if (!std::isfinite(valeur))
        return valeur;
    const double f = std::pow(10.0, decimales);
    const double r = std::nearbyint(valeur * f) / f;
    return r == 0 ? 0.0 : r;
}

QString TexteGrille(int ligne, double valeur)
{
    // Rounded before the mask so that a residue of the law (1e-15 at its end) reads 0.
    if (ligne == 1)
        return NombreEcran(Arrondi(valeur, 3), QStringLiteral("#.###"));
    if (ligne == 0)
        return NombreEcran(valeur, QStringLiteral("#.#####"));
    return NombreEcran(Arrondi(valeur, 5), QStringLiteral("#.#####"));
}

QString TexteInvariant(double valeur)
{
    QString t = TexteNombreFichier(valeur == 0 ? 0.0 : valeur);
    t.replace(QLatin1Char('e'), QLatin1Char('E'));
    return t;
}

Libelle MessageAngleHorsPoints(double angle, int ppd)
{
    return PointsEntiers(angle, ppd) ? Libelle() : MessagePointsNonEntiers(TexteAngleHorsPoints, angle, ppd, PasPointsParDegre);
}

int PointsParDegreChoisi(const QString& texteCombo)
{
    const int p = CInt(Val(texteCombo));
    return p < 1 ? 1 : p;
}

// ---- Hesser ---------------------------------------------------------------------------
namespace {
double DHesser()
{
    const double pi = std::numbers::pi;
    return 58.21875 * pi * pi + 40 * pi + 83.125;
}
} // namespace

double CoefAccelerationHesser()
{
    const double pi = std::numbers::pi;
    return 400 * pi * pi / DHesser();
}

double CoefVitesseHesser()
{
    const double pi = std::numbers::pi;
    return (112.5 * pi * pi + 40 * pi) / DHesser();
}

PointCinematique PointHesser(double x)
{
    const double pi = std::numbers::pi, pi2 = pi * pi;
    const double A = CoefAccelerationHesser();
    PointCinematique r;
    if (x <= 0.05) {
        const double t = 10 * pi * x;
        r.Acceleration = A * std::sin(t);
        r.Vitesse = A / (10 * pi) * (1 - std::cos(t));
        r.Position = A / (100 * pi2) * (t - std::sin(t));
    } else if (x <= 0.1625) {
        r.Acceleration = A;
        r.Vitesse = A / (20 * pi) * (20 * pi * x - pi + 2);
        r.Position = A / (800 * pi2) * (400 * pi2 * x * x - 40 * pi * (pi - 2) * x + pi2 - 8);
    } else if (x <= 0.5) {
        const double t = pi / 0.3375 * (x + 0.00625);
        r.Acceleration = A / 2 * (std::sin(t) + 1);
        r.Vitesse = A / (20 * pi) * (10 * pi * x + 0.625 * pi + 2 - 3.375 * std::cos(t));
        r.Position = A / (800 * pi2)
            * (200 * pi2 * x * x + 5 * pi * (5 * pi + 16) * x + 37.5625 - 4.28125 * pi2 - 45.5625 * std::sin(t));
    } else if (x <= 0.8375) {
        const double t = pi / 0.3375 * (x - 0.33125);
        r.Acceleration = A / 2 * (std::sin(t) - 1);
        r.Vitesse = A / (20 * pi) * (10.625 * pi + 2 - 10 * pi * x - 3.375 * std::cos(t));
        r.Position = A / (800 * pi2)
            * (-200 * pi2 * x * x + 5 * pi * (85 * pi + 16) * x + 128.6875 - 104.28125 * pi2 - 45.5625 * std::sin(t));
    } else if (x <= 0.95) {
        r.Acceleration = -A;
        r.Vitesse = A / (20 * pi) * (19 * pi + 2 - 20 * pi * x);
        r.Position = A / (800 * pi2) * (-400 * pi2 * x * x + (760 * pi2 + 80 * pi) * x + 174.25 - 244.5625 * pi2);
    } else {
        const double t = 10 * pi * x;
        r.Acceleration = A * std::sin(t);
        r.Vitesse = A / (10 * pi) * (1 - std::cos(t));
        r.Position = A / (800 * pi2) * (80 * pi * x - 8 * std::sin(t) + 116.4375 * pi2 + 166.25);
    }
    return r;
}

std::optional<Avis> CalculeHesser(const SaisieHesser& s, LoiCalculee& loi)
{
    if (auto refus = HorsPlage({{s.Text1, GrandeurPhysique::RotationLoi, ChampLoi::Text1},
                                {s.Text2, GrandeurPhysique::Course, ChampLoi::Text2},
                                {s.Text4, GrandeurPhysique::VitesseRotation, ChampLoi::Text4}}))
        return refus;
    const double duree = Val(s.Text1), angleFin = Val(s.Text2), vitesse = Val(s.Text4);
    if (auto refus = ValeurNulle({{duree, ChampLoi::Text1}, {angleFin, ChampLoi::Text2}, {vitesse, ChampLoi::Text4}}))
        return refus;

    loi = LoiCalculee{};
    loi.PointsParDegre = PointsParDegreChoisi(s.Combo);
    if (auto refus = NombrePoints(duree, loi.PointsParDegre, loi.NbPoints, ChampLoi::Text1))
        return refus;
    // Its narrowest zones where the acceleration rises or falls: the first and the last,
    // 0.05 of the span each.
    if (auto refus = Dimensionne(Libelle("Hesser"), {0.05}, loi))
        return refus;

    const int n = loi.NbPoints;
    for (int i = 0; i <= n; ++i)
        loi.Normalises[i] = PointHesser(static_cast<double>(i) / n);

    loi.PositionLoiMaxi = angleFin;
    const double T = duree / 6 / vitesse;
    const double S = Course(angleFin, s.SortieEnDegres);
    for (int i = 0; i <= n; ++i) {
        const PointCinematique& p = loi.Normalises[i];
        PointLoi& d = loi.Points[i];
        d.PositionLoi = p.Position * angleFin;
        d.VitesseLoi = p.Vitesse * S / T;
        d.AccelerationLoi = p.Acceleration * S / (T * T);
    }
    // The law's own peaks, at mid-stroke and over its constant-acceleration zones, whether
    // or not a row falls there.
    loi.CoefVitesseMaxi = CoefVitesseHesser();
    loi.CoefAccelerationMaxi = CoefAccelerationHesser();
    loi.VitesseLoiMaxi = std::abs(loi.CoefVitesseMaxi * S / T);
    loi.AccelerationLoiMaxi = std::abs(loi.CoefAccelerationMaxi * S / (T * T));
    return std::nullopt;
}

// ---- Liquid ---------------------------------------------------------------------------
LoiLiquide PrepareLiquide(double e)
{
    const double pi = std::numbers::pi;
    LoiLiquide l;
    l.w1 = e / 2;
    l.w2 = 3 * l.w1;
    l.w3 = 1 - (l.w1 + l.w2) / 2;
    l.w4 = l.w3;
    l.b1 = l.w1 / 2;
    l.b2 = l.b1 + l.w2 / 2;
    l.b3 = l.b2 + l.w3 / 2;
    const double w1 = l.w1, w2 = l.w2, w3 = l.w3, w4 = l.w4;
    l.A1 = 2 * pi * pi * (w3 + w4)
        / ((w3 + w4) * (2 * (w2 * w2 - w1 * w1) - pi * w2 * (w1 + w2))
           + (w1 + w2) * (2 * (w3 * w3 - w4 * w4) + pi * w3 * (w1 + w2) + 2 * pi * w4));
    l.A2 = l.A1 * (w1 + w2) / (w3 + w4);
    l.V = l.A1 * (w1 + w2) / pi;
    l.G = ((w1 + w2) * l.A1 - w3 * l.A2) / pi;
    l.H = (l.A1 / pi) * ((w2 * w2 - w1 * w1) / pi - w2 * (w1 + w2) / 2);
    l.K3 = l.H + l.A2 * w3 * (w1 + w2) / (2 * pi);
    l.K4 = l.H + (l.A2 / pi) * ((w3 * w3 - w4 * w4) / pi + w3 * (w1 + w2) / 2);
    return l;
}

PointCinematique PointLiquide(const LoiLiquide& l, double x)
{
    const double pi = std::numbers::pi;
    const double w1 = l.w1, w2 = l.w2, w3 = l.w3, w4 = l.w4, A1 = l.A1, A2 = l.A2;
    PointCinematique r;
    if (x <= l.b1) {
        const double t = pi / w1 * x;
        r.Acceleration = A1 * std::sin(t);
        r.Vitesse = A1 * (w1 / pi) * (1 - std::cos(t));
        r.Position = A1 * (w1 / pi) * (x - (w1 / pi) * std::sin(t));
    } else if (x <= l.b2) {
        const double t = pi / w2 * (x - w1 / 2);
        r.Acceleration = A1 * std::cos(t);
        r.Vitesse = (A1 / pi) * (w1 + w2 * std::sin(t));
        r.Position = (A1 / pi) * ((w2 * w2 - w1 * w1) / pi + w1 * x - (w2 * w2 / pi) * std::cos(t));
    } else if (x <= l.b3) {
        const double t = pi / w3 * (x - (w1 + w2) / 2);
        r.Acceleration = -A2 * std::sin(t);
        r.Vitesse = l.G + A2 * w3 * std::cos(t) / pi;
        r.Position = l.K3 + l.G * x + A2 * (w3 / pi) * (w3 / pi) * std::sin(t);
    } else {
        const double t = pi / w4 * (x - (w1 + w2 + w3) / 2);
        r.Acceleration = -A2 * std::cos(t);
        r.Vitesse = l.G - A2 * w4 * std::sin(t) / pi;
        r.Position = l.K4 + l.G * x + A2 * (w4 / pi) * (w4 / pi) * std::cos(t);
    }
    return r;
}

std::optional<Avis> RefusExcentriciteLiquide(const QString& texte)
{
    if (texte.trimmed().isEmpty())
        return Avis(Tx(1920), Icone::Exclamation);
    const std::optional<double> e = NombreStrict(texte);
    if (e && *e >= ExcentriciteLiquideMini && *e <= ExcentriciteLiquideMaxi)
        return std::nullopt;
    return Avis(Tx(712).arg({texte.trimmed().left(40), QString::number(ExcentriciteLiquideMini),
                             QString::number(ExcentriciteLiquideMaxi)})
                    + NoteVirgule(texte),
                Icone::Exclamation);
}

std::optional<Avis> CalculeLiquide(const SaisieLiquide& s, LoiCalculee& loi, ResultatLiquide& res)
{
    if (auto refus = HorsPlage({{s.Text1, GrandeurPhysique::RotationLoi, ChampLoi::Text1},
                                {s.Text2, GrandeurPhysique::Course, ChampLoi::Text2},
                                {s.Text4, GrandeurPhysique::VitesseRotation, ChampLoi::Text4}}))
        return refus;
    const double duree = Val(s.Text1), angleFin = Val(s.Text2), vitesse = Val(s.Text4);
    if (auto refus = ValeurNulle({{duree, ChampLoi::Text1}, {angleFin, ChampLoi::Text2}, {vitesse, ChampLoi::Text4}}))
        return refus;
    if (auto refus = RefusExcentriciteLiquide(s.Text3))
        return std::move(refus->Sur(ChampLoi::Text3));
    const double e = Val(s.Text3);

    loi = LoiCalculee{};
    loi.PointsParDegre = PointsParDegreChoisi(s.Combo);
    if (auto refus = NombrePoints(duree, loi.PointsParDegre, loi.NbPoints, ChampLoi::Text1))
        return refus;
    const LoiLiquide l = PrepareLiquide(e);
    // Its four zones, w1 / 2 to w4 / 2 of the span, each a quarter sine of acceleration.
    if (auto refus = Dimensionne(Tx(1754).arg(TexteNombre(e)), {l.w1 / 2, l.w2 / 2, l.w3 / 2, l.w4 / 2}, loi))
        return refus;

    const int n = loi.NbPoints;
    for (int i = 0; i <= n; ++i)
        loi.Normalises[i] = PointLiquide(l, static_cast<double>(i) / n);

    const double T = duree / 6 / vitesse;
    const double S = Course(angleFin, s.SortieEnDegres);
    for (int i = 0; i <= n; ++i) {
        const PointCinematique& p = loi.Normalises[i];
        PointLoi& d = loi.Points[i];
        d.PositionLoi = p.Position * angleFin;
        if (std::abs(d.PositionLoi) > loi.PositionLoiMaxi)
            loi.PositionLoiMaxi = std::abs(d.PositionLoi);
        d.VitesseLoi = p.Vitesse * S / T;
        d.AccelerationLoi = p.Acceleration * S / (T * T);
    }
    // Peaks are magnitudes: a stroke downwards has the same ones.
    loi.VitesseLoiMaxi = std::abs(l.V * S / T);
    const double P1 = l.A1 * S / (T * T), P2 = l.A2 * S / (T * T);
    loi.AccelerationLoiMaxi = std::max(std::abs(P1), std::abs(P2));
    loi.CoefAccelerationMaxi = l.A2 > l.A1 ? l.A2 : l.A1;
    loi.CoefVitesseMaxi = l.V;
    res.CoefVitesse = loi.CoefVitesseMaxi;
    res.CoefAcceleration = loi.CoefAccelerationMaxi;
    res.Vitesse = loi.VitesseLoiMaxi;
    res.Acceleration1 = P1;
    res.Acceleration2 = -P2;
    return std::nullopt;
}

// ---- Dissymmetric MSH -------------------------------------------------------------------
double LargeurFinRetourMSHDis(double k)
{
    const double pi = std::numbers::pi;
    const double w1 = 0.25, w3 = 0.75, w4 = 1;
    const double Ca = 2 * pi * pi / (pi * (w1 + w3) * w1 + 2 * ((w4 * w4 - w1 * w1) + w3 * w3));
    const double C = Ca * k * k;
    const double n = 3;
    const double qa = (n + 1) * (pi * (1 + 2 * n) - 4 * n);
    const double qb = -2 * pi * (n + 1);
    const double qc = 2 * pi * pi / C;
    // Positive for every z1 < z2: it is 32 pi² (2 - (7 pi - 12) / (Ca k²)) with
    // Ca k² > Ca = 5.21 > (7 pi - 12) / 2 = 5.00.
    const double disc = qb * qb - 4 * qa * qc;
    return ((-qb - std::sqrt(disc)) / 2) / qa;
}

void NormaliseMSHDis(double z1, double z2, int ppd, int nbPoints, std::vector<PointCinematique>& pts, double& ca,
                     double& cv, double* vitesseRetour)
{
    const double pi = std::numbers::pi;
    pts.assign(static_cast<size_t>(std::max(nbPoints, 0)) + 1, PointCinematique{});
    auto ecrit = [&](long long ligne, double p, double v, double a) {
        if (ligne >= 0 && ligne <= nbPoints)
            pts[static_cast<size_t>(ligne)] = {p, v, a};
    };

    const double w1 = 0.25, w3 = 0.75, w2 = 0, w4 = 2 - (w1 + w3 + w2);
    const double k = z2 / z1;
    const double b1 = w1 / 2, b2 = (w1 + w3) / 2, b3 = (w1 + w3 + w2) / 2, b4 = 1;
    const double Ca = 2 * pi * pi / (pi * (w1 + w3) * (w1 + w2) + 2 * ((w4 * w4 - w1 * w1) + w3 * w3));
    ca = Ca;
    cv = Ca * (w1 + w3) / pi;

    // A zone of whole rows ends on its own row, whatever the round-off of its product.
    const double finAller = PointsEntiers(z1, ppd).value_or(ppd * z1);
    for (long long i = 0; i <= finAller; ++i) {
        const double x = (static_cast<double>(i) / z1) / ppd;
        if (w1 != 0 && x <= b1) {
            const double t = pi * x / w1;
            ecrit(i, Ca * (w1 / pi) * (x - (w1 / pi) * std::sin(t)), Ca * (w1 / pi) * (1 - std::cos(t)),
                  Ca * std::sin(t));
        }
        if (b1 < x && x <= b2) {
            const double t = (pi / w3) * (x - w1 / 2);
            ecrit(i, (Ca / pi) * ((w1 * x - w1 * w1 / pi) + (w3 * w3 / pi) * (1 - std::cos(t))),
                  (Ca / pi) * (w1 + w3 * std::sin(t)), Ca * std::cos(t));
        }
        if (w2 != 0 && b2 < x && x <= b3)
            ecrit(i, (Ca / pi) * (((w1 + w3) * x - w3 * (w1 + w3) / 2) - (w1 * w1 - w3 * w3) / pi),
                  Ca * (w1 + w3) / pi, 0);
        if (b3 < x && x <= b4) {
            const double t = (pi / w4) * (x - (w1 + w3 + w2) / 2);
            ecrit(i, 1 - Ca * (w4 / pi) * (w4 / pi) * (1 - std::sin(t)), (Ca * w4 / pi) * std::cos(t),
                  -Ca * std::sin(t));
        }
    }

    const double C = Ca * k * k;
    const double w = LargeurFinRetourMSHDis(k);
    const double W3 = 3 * w, W1 = W3 + w, W2 = 2 - (W1 + W3 + w);
    const double d1 = W1 / 2, d2 = (W1 + W2) / 2, d3 = (W1 + W2 + W3) / 2, d4 = 1;
    const double G = C, Gv = C / k, Ga = C / (k * k);
    if (vitesseRetour)
        *vitesseRetour = Gv * W1 / pi;

    const long long premiere = Int(finAller);
    const double finRetour = PointsEntiers(z2, ppd).value_or(ppd * z2);
    for (long long j = 0; j <= finRetour; ++j) {
        const double x = (static_cast<double>(j) / z2) / ppd;
        const long long ligne = premiere + j;
        const double c = std::cos(pi * x / W1), s = std::sin(pi * x / W1);
        if (x <= d1)
            ecrit(ligne, 1 - G * (W1 / pi) * (W1 / pi) * (1 - c), (-Gv * W1 / pi) * s, -Ga * c);
        if (d1 < x && x <= d2)
            ecrit(ligne, 1 - G * (W1 / pi) * (x - W1 * (pi - 2) / (2 * pi)), -Gv * W1 / pi, 0);
        if (d2 < x && x <= d3) {
            const double t = (x - (W1 + W2) / 2) * pi / W3;
            ecrit(ligne,
                  1 - (G / (2 * pi * pi)) * (pi * W3 * (W1 + W2) - W1 * W1 * (pi - 2))
                      + (G / pi) * ((W3 - W1) * x - (W3 * W3 / pi) * std::sin(t)),
                  (Gv / pi) * ((W3 - W1) - W3 * std::cos(t)), Ga * std::sin(t));
        }
        if (d3 < x && x <= d4) {
            const double t = (x - (W1 + W2 + W3) / 2) * pi / w;
            ecrit(ligne,
                  1 - (G / (2 * pi * pi)) * (2 * ((W1 * W1 + W3 * W3) - w * w) + pi * W1 * (W3 - W1) + pi * W2 * W3)
                      + (G / pi) * ((W3 - W1) * x - (w * w / pi) * std::cos(t)),
                  (Gv / pi) * ((W3 - W1) + w * std::sin(t)), Ga * std::cos(t));
        }
    }
}

std::optional<Avis> CalculeMSHDis(const SaisieMSHDis& s, LoiCalculee& loi, ResultatMSHDis& res)
{
    // Two zones of the indexing angle, then the stroke (degrees or mm) and the speed.
    if (auto refus = HorsPlage({{s.Text1, GrandeurPhysique::AngleTour, ChampLoi::Text1},
                                {s.Text2, GrandeurPhysique::AngleTour, ChampLoi::Text2},
                                {s.Text3, GrandeurPhysique::Course, ChampLoi::Text3},
                                {s.Text4, GrandeurPhysique::VitesseRotation, ChampLoi::Text4}}))
        return refus;
    double z1 = Val(s.Text1), z2 = Val(s.Text2);
    const double sortie = Val(s.Text3), vitesse = Val(s.Text4);
    if (auto refus = ValeurNulle({{z1, ChampLoi::Text1}, {z2, ChampLoi::Text2}, {sortie, ChampLoi::Text3}, {vitesse, ChampLoi::Text4}}))
        return refus;
    // A negative zone angle would put the return before the start of the tables.
    if (z1 < 0 || z2 < 0)
        return RefusNumero(623, z1 < 0 ? ChampLoi::Text1 : ChampLoi::Text2);
    if (z1 == z2)
        return RefusNumero(629, ChampLoi::Text1);
    // The return starts on the row where the rise ends: each zone is a whole number of rows.
    for (const auto& [zone, champ] : {std::pair{z1, ChampLoi::Text1}, std::pair{z2, ChampLoi::Text2}}) {
        int lignes = 0;
        if (auto refus = NombrePoints(zone, PointsParDegreChoisi(s.Combo), lignes, champ))
            return refus;
    }
    res = ResultatMSHDis{};
    if (z1 > z2) {
        std::swap(z1, z2);
        res.Echange = true;
    }
    res.Zone1 = z1;
    res.Zone2 = z2;

    LoiCalculee l;
    l.PointsParDegre = PointsParDegreChoisi(s.Combo);
    if (auto refus = NombrePoints(z1 + z2, l.PointsParDegre, l.NbPoints, ChampLoi::Text1))
        return refus;
    // The zones where the acceleration rises or falls, in degrees: the rise's three quarter
    // waves (w1 / 2, w3 / 2, w4 / 2 of zone 1), the return's three (W1 / 2, W3 / 2, w / 2 of
    // zone 2). The return's last, about 0.075 z1² / z2 degrees, is the shortest: a longer
    // rise is what lengthens it, so the rise's angle is the field named.
    const double w = LargeurFinRetourMSHDis(z2 / z1);
    const double portee = z1 + z2;
    if (auto refus = Dimensionne(Tx(610), {0.125 * z1 / portee, 0.375 * z1 / portee, 0.5 * z1 / portee,
                                           2 * w * z2 / portee, 1.5 * w * z2 / portee, 0.5 * w * z2 / portee},
                                 l, ChampLoi::Text1, portee))
        return refus;
    double ca = 0, cv = 0, vr = 0;
    NormaliseMSHDis(z1, z2, l.PointsParDegre, l.NbPoints, l.Normalises, ca, cv, &vr);
    l.CoefAccelerationMaxi = ca;
    l.CoefVitesseMaxi = cv;

    // The law derives per unit of u = angle / zone 1; its rows (and a law point file, read
    // over its whole span) run over both zones: d/dx = (z1 + z2) / z1 x d/du.
    const double f = (z1 + z2) / z1;
    for (PointCinematique& p : l.Normalises) {
        p.Vitesse *= f;
        p.Acceleration *= f * f;
    }
    const double T = ((z2 + z1) / 6) / vitesse;
    const double S = Course(sortie, s.SortieEnDegres);
    for (int i = 0; i <= l.NbPoints; ++i) {
        const PointCinematique& p = l.Normalises[i];
        PointLoi& d = l.Points[i];
        d.PositionLoi = sortie * p.Position;
        d.VitesseLoi = S * p.Vitesse / T;
        d.AccelerationLoi = S * p.Acceleration / (T * T);
    }
    // The maxima are the law's peaks, which no row exceeds and a coarse step or a short
    // zone 1 may miss: the stroke, the outward speed at Cv, the return's at its constant
    // speed, and every zone's acceleration at Ca (per unit of u).
    l.PositionLoiMaxi = std::abs(sortie);
    l.VitesseLoiMaxi = std::abs(S) * std::max(cv, vr) * f / T;
    l.AccelerationLoiMaxi = std::abs(S) * ca * f * f / (T * T);
    loi = std::move(l);
    return std::nullopt;
}

// ---- Fast advance ---------------------------------------------------------------------
LoiAvanceRapide PrepareAvanceRapide(double q, double r)
{
    const double pi = std::numbers::pi;
    LoiAvanceRapide l;
    l.q = q;
    l.r = r;
    l.w = q / 2;
    l.h = l.w / 2;
    l.z = 2 - 4 * l.w - 2 * l.h;
    const double w = l.w, h = l.h, z = l.z;
    if (!(r != 0) || z < (2 * w * (1 + r) - 2 * r) / r)
        return l;
    l.x1 = w / 2;
    l.x2 = l.x1 + w / 2;
    l.x3 = l.x2 + w / 2;
    l.x4 = l.x3 + w / 2;
    l.x5 = l.x4 + z / 2;
    l.x6 = l.x5 + h / 2;
    const double N = 2 * w * pi * (1 + 3 * r) - r * pi * (2 + 4 * w + z);
    const double D = 2 * w * (8 * w * w - w * (2 + 4 * w + z));
    l.A1 = N / D;
    l.A2 = 3 * l.A1 - r * pi / (w * w);
    l.A3 = (w / h) * (r * pi / (w * w) - 2 * l.A1);
    l.V1 = 2 * w * l.A1 / pi;
    l.V2 = 2 * w * (l.A1 - l.A2) / pi;
    l.P5 = (w * w / pi) * (3 * l.A2 - l.A1);
    l.K = l.P5 + (h / pi) * l.x5 * l.A3;
    // D = 0 (q = 8/9) leaves the law undefined: the configuration is refused like the others.
    l.Compatible = std::isfinite(l.A1) && std::isfinite(l.A2) && std::isfinite(l.A3) && std::isfinite(l.K);
    return l;
}

PointCinematique PointAvanceRapide(const LoiAvanceRapide& l, double x)
{
    const double pi = std::numbers::pi;
    const double w = l.w, h = l.h, A1 = l.A1, A2 = l.A2, A3 = l.A3, V2 = l.V2;
    PointCinematique r;
    if (0 <= x && x < l.x1) {
        const double t = pi * x / w;
        r = {w * A1 * (x - w * std::sin(t) / pi) / pi, w * A1 * (1 - std::cos(t)) / pi, A1 * std::sin(t)};
    }
    if (l.x1 <= x && x < l.x2) {
        const double t = (pi / w) * (x - w / 2);
        r = {(w * A1 / pi) * (x - w * std::cos(t) / pi), w * A1 * (1 + std::sin(t)) / pi, A1 * std::cos(t)};
    }
    auto zone34 = [&] {
        const double t = (pi / w) * (x - w);
        return PointCinematique{(w * w / pi) * (A2 - A1) + (w / pi) * (2 * A1 - A2) * x
                                    + (w / pi) * (w / pi) * A2 * std::sin(t),
                                (w / pi) * (2 * A1 - A2) + w * A2 * std::cos(t) / pi, -A2 * std::sin(t)};
    };
    if (l.x2 <= x && x < l.x3)
        r = zone34();
    if (l.x3 <= x && x < l.x4)
        r = zone34();
    if (l.x4 <= x && x < l.x5)
        r = {l.P5 + V2 * x, V2, 0};
    const double v0 = V2 - h * A3 / pi;
    if (l.x5 <= x && x < l.x6) {
        const double t = (pi / h) * (x - l.x5);
        r = {l.P5 + (h / pi) * A3 * l.x5 + v0 * x + (h / pi) * (h / pi) * A3 * std::sin(t),
             v0 + h * A3 * std::cos(t) / pi, -A3 * std::sin(t)};
    }
    if (l.x6 <= x && x <= 1) {
        const double t = (pi / h) * (x - l.x6);
        r = {l.K + v0 * x + (h / pi) * (h / pi) * A3 * std::cos(t), v0 - (h / pi) * A3 * std::sin(t),
             -A3 * std::cos(t)};
    }
    return r;
}

namespace {
// What the law's zones allow. On the abscissa x of the whole indexing angle, with q the
// fast advance's share and r its share of the stroke: the fast advance runs over [0, q]
// (a half sine up to V1 at q / 2, a half sine down to V2 at q), the approach at V2 then a
// half sine down to rest over the last q / 4. The two meet when q + q / 4 > 1. Over the
// approach 1 - r = V2 (1 - q - q / 4) + V2 q / 8, and over the fast advance
// r = (q / 2) (V1 + V2 / 2): V1 > V2 (the fast advance faster than the approach, and
// slowing into it) holds while r > 6q / (8 - 3q).
std::optional<Avis> ZonesAvanceRapide(double total, double avance, double sortie, double sortieAvance)
{
    // The fast part named by its field (its caption leads the window's words), the whole
    // by its caption.
    if (5 * avance > 4 * total)
        return Avis(Tx(1750).arg({TexteNombre(avance), Tx(270) + Libelle(" ") + Tx(385), TexteNombre(0.8 * total)}),
                    Icone::Exclamation)
            .Sur(ChampLoi::Text2);
    const double q = avance / total, r = sortieAvance / sortie;
    // The approach covers the rest of the stroke, forwards: the limit named, as below.
    if (!(r < 1))
        return Avis(Tx(2232).arg({TexteNombre(sortieAvance), TexteNombre(sortie)}), Icone::Exclamation).Sur(ChampLoi::Text4);
    const double rapport = 6 * q / (8 - 3 * q);
    if (!(r > rapport))
        return Avis(Tx(1751).arg({TexteNombre(sortieAvance), QString::number(sortie * rapport, 'g', 6)}),
                    Icone::Exclamation)
            .Sur(ChampLoi::Text4);
    return std::nullopt;
}
} // namespace

std::optional<Avis> CalculeAvanceRapide(const SaisieAvanceRapide& s, LoiCalculee& loi, ResultatAvanceRapide& res)
{
    // The indexing angles (total and fast part), the strokes (degrees or mm) and the speed.
    if (auto refus = HorsPlage({{s.Text1, GrandeurPhysique::AngleTour, ChampLoi::Text1},
                                {s.Text2, GrandeurPhysique::AngleTour, ChampLoi::Text2},
                                {s.Text3, GrandeurPhysique::Course, ChampLoi::Text3},
                                {s.Text4, GrandeurPhysique::Course, ChampLoi::Text4},
                                {s.Text5, GrandeurPhysique::VitesseRotation, ChampLoi::Text5}}))
        return refus;
    const double total = Val(s.Text1), avance = Val(s.Text2);
    const double sortie = Val(s.Text3), sortieAvance = Val(s.Text4);
    const double vitesse = Val(s.Text5);
    if (auto refus = ValeurNulle({{total, ChampLoi::Text1}, {avance, ChampLoi::Text2}, {sortie, ChampLoi::Text3}, {sortieAvance, ChampLoi::Text4}, {vitesse, ChampLoi::Text5}}))
        return refus;
    // The fast part lies within the whole: the field named is the part out of order.
    if (!(avance < total))
        return Avis(Tx(2234).arg({TexteNombre(avance), TexteNombre(total)}), Icone::Exclamation).Sur(ChampLoi::Text2);
    if (!(sortieAvance < sortie))
        return Avis(Tx(2232).arg({TexteNombre(sortieAvance), TexteNombre(sortie)}), Icone::Exclamation).Sur(ChampLoi::Text4);
    // Negative indexing angles give no point count and no law.
    if (total < 0 || avance < 0)
        return RefusNumero(623, ChampLoi::Text1);

    LoiCalculee l;
    l.PointsParDegre = PointsParDegreChoisi(s.Combo);
    if (auto refus = NombrePoints(total, l.PointsParDegre, l.NbPoints, ChampLoi::Text1))
        return refus;
    if (auto refus = ZonesAvanceRapide(total, avance, sortie, sortieAvance))
        return refus;
    // Zones that hold are a compatible law (the fast advance starts forwards, q < 8/9).
    const LoiAvanceRapide a = PrepareAvanceRapide(avance / total, sortieAvance / sortie);
    // Its quarter waves of acceleration: four of w / 2 over the fast advance, two of h / 2
    // at the end, all set by the fast advance's angle.
    if (auto refus = Dimensionne(Tx(612), {a.w / 2, a.h / 2}, l, ChampLoi::Text2, total))
        return refus;
    const int n = l.NbPoints;
    for (int i = 0; i <= n; ++i)
        l.Normalises[i] = PointAvanceRapide(a, static_cast<double>(i) / n);

    const double T = (total / 6) / vitesse;
    const double S = Course(sortie, s.SortieEnDegres);
    for (int i = 0; i <= n; ++i) {
        const PointCinematique& p = l.Normalises[i];
        PointLoi& d = l.Points[i];
        d.PositionLoi = p.Position * sortie;
        d.VitesseLoi = p.Vitesse * S / T;
        d.AccelerationLoi = p.Acceleration * S / (T * T);
        l.PositionLoiMaxi = std::max(l.PositionLoiMaxi, std::abs(d.PositionLoi));
    }
    res.VitesseMaxiAvance = a.V1 * S / T;
    res.VitesseApproche = a.V2 * S / T;
    res.AccelerationAvance1 = a.A1 * S / (T * T);
    res.AccelerationAvance2 = a.A2 * S / (T * T);
    res.AccelerationApproche = a.A3 * S / (T * T);
    // Peaks are magnitudes: a stroke downwards, or an advance that brakes, has the same ones.
    l.VitesseLoiMaxi = std::max(std::abs(res.VitesseApproche), std::abs(res.VitesseMaxiAvance));
    l.AccelerationLoiMaxi = std::max({std::abs(res.AccelerationAvance1), std::abs(res.AccelerationAvance2),
                                      std::abs(res.AccelerationApproche)});
    l.CoefAccelerationMaxi = std::max({a.A1, a.A2, a.A3});
    l.CoefVitesseMaxi = std::max(a.V1, a.V2);
    loi = std::move(l);
    return std::nullopt;
}

// ---- Standard laws ------------------------------------------------------------------------
CoefsLoi CoefsDepuisLargeurs(double a, double b, double c)
{
    const double pi = std::numbers::pi;
    CoefsLoi k{a, b, c, 0, 0};
    k.Ca = 4 * pi * pi
        / (4 * pi * (a + c) * (1 - c) + 8 * (c * c - a * a) + b * (pi * pi * (2 - 2 * a - b) - 4 * pi * c));
    k.Cv = k.Ca * (b / 2 + (a + c) / pi);
    return k;
}

CoefsLoi CoefsVitesseConstante(double p)
{
    const double a = (100 - p) / 400;
    return CoefsDepuisLargeurs(a, 0, 3 * a);
}

int IndiceLoiNommee(const QString& nom, const std::vector<DefinitionLoi>& table, int nbLois)
{
    int indice = 0;
    if (nom == QLatin1String("MS_Spe"))
        return 0;
    const int dernier = std::min(nbLois, static_cast<int>(table.size()) - 1);
    for (int i = 1; i <= dernier; ++i)
        if (table[static_cast<size_t>(i)].NomLoi == nom)
            indice = i;
    return indice;
}

namespace {
bool FamilleMSH(const QString& nom) { return nom.left(3) == QLatin1String("MSH"); }

// The table's law into the edited law; the sine-harmonic family is read as its own widths.
void CopieLoiTable(const DefinitionLoi& t, DefinitionLoi& e)
{
    e.NomLoi = t.NomLoi;
    e.Ca = t.Ca;
    e.Cv = t.Cv;
    e.CoefA = t.CoefA;
    e.CoefB = t.CoefB;
    e.CoefC = t.CoefC;
    e.CoefD = t.CoefD;
    e.CoefS = t.CoefS;
    if (FamilleMSH(t.NomLoi)) {
        e.CoefS = 0.5;
        e.CoefB = t.CoefC;
        e.CoefC = 2 * t.CoefD;
    }
}
} // namespace

DefinitionLoi PrepareLoiEdition(const QString& nomChoisi, int indice, const std::vector<DefinitionLoi>& table)
{
    DefinitionLoi e;
    if (nomChoisi == QLatin1String("MS_Spe"))
        e.CoefS = 0.5;
    else if (indice > 0 && indice < static_cast<int>(table.size()))
        CopieLoiTable(table[static_cast<size_t>(indice)], e);
    return e;
}

void CalculeCoefs(const QString& nomChoisi, const QString& texte5, DefinitionLoi& e)
{
    e.NomLoi = (nomChoisi + QLatin1Char('_') + texte5).trimmed();
    const CoefsLoi k = CoefsVitesseConstante(Val(texte5));
    e.CoefA = k.A;
    e.CoefB = k.B;
    e.CoefC = k.C;
    e.Ca = k.Ca;
    e.Cv = k.Cv;
}

std::optional<Avis> RefusCoefficientC(const QString& texte)
{
    // C lies strictly between 0 and 1: a text that is no number (",5"), 1.5 and 1 are all
    // refused with that one range and the text typed.
    if (texte.trimmed().isEmpty())
        return Avis(Tx(1920), Icone::Exclamation);
    const double C = Val(texte);
    if (LitGrandeur(texte, GrandeurPhysique::CoefficientC) && C > 0 && C < 1)
        return std::nullopt;
    constexpr int TexteEntreBornesExclues = 1922;
    // A decimal comma ("0,5") is told, as every range refusal tells it.
    return Avis(Tx(TexteEntreBornesExclues).arg({texte.trimmed().left(40), QStringLiteral("0"), QStringLiteral("1")})
                    + NoteVirgule(texte),
                Icone::Exclamation);
}

std::optional<Avis> RefusPartVitesseConstante(const QString& texte)
{
    if (texte.trimmed().isEmpty())
        return Avis(Tx(1920), Icone::Exclamation);
    const std::optional<double> p = NombreStrict(texte);
    if (p && *p >= 0 && *p < 100)
        return std::nullopt;
    return Avis(Tx(TexteAuMoinsEtInferieur).arg({texte.trimmed().left(40), QStringLiteral("0"), QStringLiteral("100")})
                    + NoteVirgule(texte),
                Icone::Exclamation);
}

std::optional<Avis> CalculeLoiMouv(const SaisieLoiMouv& s, LoiCalculee& loi, ResultatLoiMouv& res)
{
    res = ResultatLoiMouv{};
    if (auto refus = RefusCoefficientC(s.Text0))
        return refus->Sur(ChampLoi::Text0);
    const double C = Val(s.Text0);
    const int k = s.Indice;
    // A law the table does not hold cannot be evaluated.
    if (k == 0 && s.NomChoisi != QLatin1String("MS_Spe"))
        return Avis(Tx(103) + Libelle(QStringLiteral(" ' ") + s.NomChoisi + QStringLiteral(" ' ")) + Tx(521),
                    Icone::Critique);
    // The law's own segment, apart from the segments of any cam study.
    SegmentLoi seg;
    seg.CoefS = C;
    if (auto refus = HorsPlage({{s.Text1, GrandeurPhysique::RotationLoi, ChampLoi::Text1},
                                {s.Text2, GrandeurPhysique::Course, ChampLoi::Text2},
                                {s.Text3, GrandeurPhysique::Course, ChampLoi::Text3},
                                {s.Text4, GrandeurPhysique::VitesseRotation, ChampLoi::Text4}}))
        return refus;
    if (s.Text5Visible)
        if (auto refus = RefusPartVitesseConstante(s.Text5))
            return std::move(refus->Sur(ChampLoi::Text5));
    // An empty start or end is said empty. Positions of any sign compute: a stroke from
    // -10 to -30 runs down by 20 as one from 30 to 10 does.
    for (const auto& [texte, champ] : {std::pair{s.Text2, ChampLoi::Text2}, std::pair{s.Text3, ChampLoi::Text3}})
        if (texte.trimmed().isEmpty())
            return Avis(Tx(1920), Icone::Exclamation).Sur(champ);
    const double debut = Val(s.Text2), fin = Val(s.Text3);
    // A stroke of zero computes a law that moves nothing.
    if (debut == fin)
        return Avis(Tx(TextePositionsEgales) + Libelle("\n") + Tx(102)).Sur(ChampLoi::Text3);
    const double angle = Val(s.Text1), vitesse = Val(s.Text4);
    if (angle * vitesse <= 0) {
        res.Erreur = true;
        return RefusNumero(69, angle == 0 ? ChampLoi::Text1 : ChampLoi::Text4);
    }
    LoiCalculee l;
    l.PointsParDegre = PointsParDegreChoisi(s.Combo);
    // Both negative pass the product check but give no point count.
    if (auto refus = NombrePoints(angle, l.PointsParDegre, l.NbPoints, ChampLoi::Text1))
        return refus;
    DefinitionLoi e = s.LoiEdition;
    if (s.Text5Visible)
        CalculeCoefs(s.NomChoisi, s.Text5, e);

    const double S = fin - debut;
    seg.Duree = l.NbPoints;
    seg.NomLoi = e.NomLoi;
    seg.Temps = static_cast<double>(l.NbPoints) / l.PointsParDegre / 6 / vitesse;

    const std::vector<DefinitionLoi>& table = s.Lois->TableLois;
    const QString nomTable = k < static_cast<int>(table.size()) ? table[static_cast<size_t>(k)].NomLoi : QString();
    std::vector<PointCinematique> normalises;
    // The coefficients of the law as evaluated, per unit of the span: its peaks.
    double cvLoi = 0, caLoi = 0;
    if (k > 0 && FamilleMSH(nomTable)) {
        CopieLoiTable(table[static_cast<size_t>(k)], e);
        if (auto refus = CalculeLoiEdition(e, l.NbPoints, normalises, RepereSegment{0, l.PointsParDegre}))
            return std::move(refus->Sur(ChampLoi::Text1));
        // The rise runs over half the span: its own peaks, A (a + b) / pi at the end of its
        // second zone or A e / pi where the deceleration starts, and A, twice and four
        // times over per unit of the whole span.
        const double a = e.CoefA, b = e.CoefB, c = e.CoefC, A = std::abs(e.Ca);
        cvLoi = 2 * A * std::max(a + b, std::max(0.0, 2 - (a + b + c))) / std::numbers::pi;
        caLoi = 4 * A;
    } else {
        EvaluationLoi moteur;
        // What the engine still refuses here is the span's count of points: the angle's.
        if (auto refus = CalculeSegment(*s.Lois, moteur, seg, true, RepereSegment{0, l.PointsParDegre}))
            return std::move(refus->Sur(ChampLoi::Text1));
        normalises = std::move(moteur.PointsNormalises);
        const DefinitionLoi& prepare = moteur.Loi;
        // Each half is fitted into its share C or 1 - C of the span at the same peak
        // speed: the acceleration grows as 0.5 over the shorter share, the speed not.
        cvLoi = prepare.Cv;
        caLoi = prepare.Ca * 0.5 / std::min(C, 1 - C);
    }
    l.Normalises = std::move(normalises);
    if (k > 0 && FamilleMSH(nomTable)) {
        // The rise-and-return engine derives per the rise's own abscissa, half the span:
        // per the span (the time T below, and the law point file) twice and four times that.
        for (PointCinematique& p : l.Normalises) {
            p.Vitesse *= 2;
            p.Acceleration *= 4;
        }
    }
    l.Points.assign(static_cast<size_t>(l.NbPoints) + 1, PointLoi{});

    const double K = s.Millimetres ? 1000 : 180 / std::numbers::pi;
    const double T = seg.Temps;
    for (int j = 0; j <= l.NbPoints; ++j) {
        const PointCinematique& p = l.Normalises[j];
        PointLoi& d = l.Points[j];
        d.PositionLoi = debut + S * p.Position;
        // The curve's scale: the largest position either side of zero.
        if (std::abs(d.PositionLoi) > res.RayonMaxi)
            res.RayonMaxi = std::abs(d.PositionLoi);
        d.VitesseLoi = (S / K) * p.Vitesse / T;
        d.AccelerationLoi = (S / K) * p.Acceleration / (T * T);
    }
    // The maxima are the law's own peaks, Cv h / T and Ca h / T², which the rows may miss
    // between two points.
    res.VitesseMaxi = std::abs(S / K) * cvLoi / T;
    res.AccelerationMaxi = std::abs(S / K) * caLoi / (T * T);
    res.AccelerationAffichee = Arrondi(res.AccelerationMaxi, 3);
    res.VitesseAffichee = Arrondi(res.VitesseMaxi, 3);
    // The coefficients shown: those of the law as evaluated, the dissymmetry's steepening
    // included; the sine-harmonic family keeps C at 0.5 and shows its table's.
    if (k > 0 && FamilleMSH(nomTable)) {
        res.Ca = e.Ca;
        res.Cv = e.Cv;
    } else {
        res.Ca = caLoi;
        res.Cv = cvLoi;
    }
    if (res.VitesseMaxi == 0)
        res.VitesseMaxi = 1;
    res.LoiEdition = e;
    l.PositionLoiMaxi = res.RayonMaxi;
    l.VitesseLoiMaxi = res.VitesseMaxi;
    l.AccelerationLoiMaxi = res.AccelerationMaxi;
    loi = std::move(l);
    return std::nullopt;
}
