#include "ColonnesLoi.h"

#include "platform/Plages.h"
#include "platform/Textes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// The unit of the finest decimal a column was written with (a sheet of 5 decimals: 1e-5),
// never below the round-off of its largest value written with 15 digits; 0 for zeros only.
double UniteColonne(const std::vector<double>& colonne)
{
    double maxi = 0;
    int decimales = 0;
    for (const double x : colonne) {
        if (x == 0 || !std::isfinite(x))
            continue;
        maxi = std::max(maxi, std::fabs(x));
        int d = 0;
        for (double p = 1; d < 20; ++d, p *= 10)
            if (std::fabs(std::nearbyint(x * p) / p - x) <= 4 * std::numeric_limits<double>::epsilon() * std::fabs(x))
                break;
        decimales = std::max(decimales, d);
    }
    // A column of zeros holds them exactly.
    if (maxi == 0)
        return 0;
    return std::max(std::pow(10.0, -decimales), maxi * 1e-14);
}
} // namespace

namespace {
struct ColonnesEcrites {
    std::vector<double> s, v, a;
    double Us = 0, Uv = 0, Ua = 0;
    int n = 0; // the last row
};

ColonnesEcrites Colonnes(const std::vector<PointCinematique>& lignes)
{
    ColonnesEcrites c;
    c.n = static_cast<int>(lignes.size()) - 1;
    for (const PointCinematique& p : lignes) {
        c.s.push_back(p.Position);
        c.v.push_back(p.Vitesse);
        c.a.push_back(p.Acceleration);
    }
    c.Us = UniteColonne(c.s);
    c.Uv = UniteColonne(c.v);
    c.Ua = UniteColonne(c.a);
    return c;
}

// The first row from which the file rests as written: its position that of the last row (to
// a unit of its last digit), and 0 the velocity and the acceleration of every row after it
// (the row where a motion stops holds the velocity and the acceleration it stops with).
int DebutRepos(const ColonnesEcrites& c)
{
    constexpr double Zero = 1e-15;
    const auto s = [&](int r) { return c.s[static_cast<size_t>(r)]; };
    int k = c.n;
    while (k > 0 && std::fabs(s(k - 1) - s(c.n)) <= c.Us + Zero
           && std::fabs(c.v[static_cast<size_t>(k)]) <= c.Uv / 2 + Zero
           && std::fabs(c.a[static_cast<size_t>(k)]) <= c.Ua / 2 + Zero)
        --k;
    return k;
}

// The span, in rows, that the velocities are per unit of: their sum over the rows against
// the way the positions travel (a velocity per unit of x integrates to the stroke over x from
// 0 to 1). Rounded to the row; -1 when the velocities say none.
int EtendueDesVitesses(const ColonnesEcrites& c)
{
    double somme = 0, course = 0;
    for (size_t i = 0; i + 1 < c.s.size(); ++i) {
        somme += std::fabs(c.v[i] + c.v[i + 1]) / 2;
        course += std::fabs(c.s[i + 1] - c.s[i]);
    }
    const double e = somme / course;
    return course > 0 && std::isfinite(e) && e >= 0.5 && e < 1e9 ? static_cast<int>(std::lround(e)) : -1;
}

// Where the motion ends: the velocities' span when the rows rest from there (rounding may
// write the row before the end at rest), else where they come to rest. `desVitesses`: the
// velocities' own span.
int FinMouvement(const ColonnesEcrites& c, int& desVitesses)
{
    const int repos = DebutRepos(c);
    desVitesses = EtendueDesVitesses(c);
    if (repos == 0)
        return 0;
    // The row where the rows come to rest holds a velocity or an acceleration: the motion may
    // end there with it, or one row later, its last row written at rest by the rounding. The
    // velocities tell which.
    const size_t k = static_cast<size_t>(repos);
    if (desVitesses == repos + 1 && repos < c.n
        && (std::fabs(c.v[k]) > c.Uv / 2 + 1e-15 || std::fabs(c.a[k]) > c.Ua / 2 + 1e-15))
        return repos + 1;
    return repos;
}
} // namespace

TolerancesLoi TolerancesColonnesLoi(double us, double uv, double ua, double h, double pli, double courbe)
{
    // A position against the trapezoid of the velocities at its interval's rows: the two
    // positions and the two velocities (h / 2 each) each within a unit of its last digit, and
    // what the rule leaves of a smooth law, h / 12 of the velocities' bend between rows
    // (`pli`, a second difference), taken 2.4 times. A velocity against the trapezoid of the
    // accelerations: the two velocities and the two accelerations (h / 2 each) each within a
    // unit, and h / 12 of the accelerations' bend (`courbe`), taken six times.
    return {2 * us + h * uv + h * pli / 5, 2 * uv + h * ua + h * courbe / 2};
}

int FinMouvementFichierLoi(const std::vector<PointCinematique>& lignes)
{
    if (lignes.size() < 2)
        return 0;
    int desVitesses = 0;
    return FinMouvement(Colonnes(lignes), desVitesses);
}

Libelle RefusColonnesLoi(const std::vector<PointCinematique>& lignes)
{
    const ColonnesEcrites c = Colonnes(lignes);
    const int n = c.n;
    if (n < 1)
        return Libelle();
    const std::vector<double>&s = c.s, &v = c.v, &a = c.a;
    const auto nombre = [](double x) { return Libelle(QString::number(x, 'g', 6)); };
    const auto ligne = [](int r) { return Libelle(QString::number(r + 1)); };
    // The positions: normalised, from 0, within 0..1. Where the motion ends (at 1, back at
    // 0, short of 1) each reader judges for its own mechanism.
    const double ecartS = std::max(EcartEcritLoiFichier(s), 2 * c.Us);
    for (int r = 0; r <= n; ++r)
        if (s[static_cast<size_t>(r)] < -ecartS || s[static_cast<size_t>(r)] > 1 + ecartS)
            return Tx(TexteLoiPositionHorsPlage).arg({ligne(r), nombre(s[static_cast<size_t>(r)])});
    if (std::fabs(s[0]) > ecartS)
        return Tx(TexteLoiDebutNonNul).arg(nombre(s[0]));
    int desVitesses = 0;
    const int fin = FinMouvement(c, desVitesses);
    // A file that never moves is said so by each reader that needs a motion.
    if (fin < 1)
        return Libelle();

    const double h = 1.0 / fin;
    const auto en = [n](int r) { return static_cast<size_t>(std::clamp(r, 0, n)); };
    // The velocity and the acceleration an interval starts with: at the motion's end row, the
    // row holds those the motion stops with, and the rest after it has none.
    const auto aDepart = [&](int i) { return i == fin && fin < n ? 0.0 : a[en(i)]; };
    const auto vDepart = [&](int i) { return i == fin && fin < n ? 0.0 : v[en(i)]; };
    // The bend of the accelerations about an interval as the velocities give it (their third
    // difference), so that no acceleration widens what it is held to, and a velocity off
    // widens it by less than it shows.
    const auto courbe = [&](int i) {
        double d = 0;
        for (int k = std::max(i - 1, 1); k <= std::min(i + 1, n - 2); ++k)
            d = std::max(d, std::fabs(v[en(k + 2)] - 3 * v[en(k + 1)] + 3 * v[en(k)] - v[en(k - 1)]) / h);
        return d;
    };
    // The bend of the velocities about an interval, as they show it (their second difference)
    // and as the accelerations do (their change over a row, times h): what the positions'
    // trapezoid leaves. No position widens what it is held to, a velocity off widens it by
    // less than it shows, and an acceleration off is the velocities' own check to find.
    const auto pli = [&](int i) {
        double d = 0;
        for (int k = std::max(i - 1, 1); k <= std::min(i + 2, n - 1); ++k)
            d = std::max(d, std::fabs(v[en(k + 1)] - 2 * v[en(k)] + v[en(k - 1)]));
        for (int k = std::max(i - 1, 0); k <= std::min(i + 1, n - 1); ++k)
            d = std::max(d, h * std::fabs(a[en(k + 1)] - aDepart(k)));
        return d;
    };
    const auto tolerance = [&](int i) { return TolerancesColonnesLoi(c.Us, c.Uv, c.Ua, h, pli(i), courbe(i)); };
    // The acceleration an interval ends with: at the motion's end row written 0, the row is
    // the rest's, and the motion stopped with the acceleration its velocities give.
    const auto aArrivee = [&](int i) {
        if (i + 1 == fin && std::fabs(a[en(fin)]) <= c.Ua / 2 + 1e-15)
            return 2 * (v[en(fin)] - v[en(fin - 1)]) / h - aDepart(i);
        return a[en(i + 1)];
    };
    // What each interval's rows leave of the position and of the velocity.
    const auto resteS = [&](int i) { return s[en(i + 1)] - s[en(i)] - h * (vDepart(i) + v[en(i + 1)]) / 2; };
    const auto resteV = [&](int i) { return v[en(i + 1)] - vDepart(i) - h * (aDepart(i) + aArrivee(i)) / 2; };
    const auto horsS = [&](int i) { return i >= 0 && i < n && !(std::fabs(resteS(i)) <= tolerance(i).position); };
    const auto horsV = [&](int i) { return i >= 0 && i < n && !(std::fabs(resteV(i)) <= tolerance(i).vitesse); };
    // A value off at a row shows in the intervals on both sides of it; an interval alone
    // within the motion is a turn of the law between two rows (its jerk or its acceleration
    // jumps there), which the first and the last interval cannot tell from a value off at the
    // file's first row or at the motion's last.
    const auto seul = [&](const auto& hors, int i) {
        return i >= 1 && i + 2 <= fin && !hors(i - 1) && !hors(i + 1);
    };
    const auto pente = [&](const std::vector<double>& y, int r) {
        const int g = std::max(r - 1, 0), d = std::min(r + 1, n);
        return (y[en(d)] - y[en(g)]) / ((d - g) * h);
    };
    // Of an interval's two rows, the one whose derivative is further from the slope.
    const auto rangFautif = [&](const std::vector<double>& y, const std::vector<double>& dy, int i) {
        return std::fabs(dy[en(i)] - pente(y, i)) >= std::fabs(dy[en(i + 1)] - pente(y, i + 1)) ? i : i + 1;
    };
    for (int i = 0; i < n; ++i) {
        if (!horsS(i) || seul(horsS, i))
            continue;
        // Both sides of row i + 1: a position off leaves them opposite, a velocity alike.
        if (horsS(i + 1) && resteS(i) * resteS(i + 1) < 0) {
            const double attendu = s[en(i)] + h * (vDepart(i) + v[en(i + 1)]) / 2;
            return Tx(TexteLoiPositionDiscordante).arg({ligne(i + 1), nombre(s[en(i + 1)]), nombre(attendu), ligne(fin)});
        }
        const int r = horsS(i + 1) ? i + 1 : rangFautif(s, v, i);
        return Tx(TexteLoiVitesseDiscordante).arg({ligne(r), nombre(v[en(r)]), nombre(pente(s, r)), ligne(fin)});
    }
    for (int i = 0; i < n; ++i) {
        if (!horsV(i) || seul(horsV, i))
            continue;
        // Both sides of row i + 1: a velocity off leaves them opposite, an acceleration alike.
        if (horsV(i + 1) && resteV(i) * resteV(i + 1) < 0)
            return Tx(TexteLoiVitesseDiscordante).arg({ligne(i + 1), nombre(v[en(i + 1)]), nombre(pente(s, i + 1)), ligne(fin)});
        const int r = horsV(i + 1) ? i + 1 : rangFautif(v, a, i);
        return Tx(TexteLoiAccelerationDiscordante).arg({ligne(r), nombre(a[en(r)]), nombre(pente(v, r)), ligne(fin)});
    }
    // Every interval agrees, and the velocities are per unit of another span than the rows'.
    if (std::abs(desVitesses - fin) > 1)
        return Tx(TexteLoiEtendueDiscordante).arg({ligne(fin), ligne(std::max(desVitesses, 0))});
    return Libelle();
}

Libelle LitLigneLoi(const QString& texte, int numero, PointCinematique& point)
{
    const QString ligne = texte.trimmed();
    const int p1 = ligne.indexOf(QLatin1Char(';'));
    const int p2 = p1 < 0 ? -1 : ligne.indexOf(QLatin1Char(';'), p1 + 1);
    const auto colonne = [numero](int k) {
        return Tx(TexteLoiLigneColonne).arg(numero).arg(k + 1).arg(Tx(TexteLoiColonnePosition + k)) + Libelle(QStringLiteral(" "));
    };
    // The first column a missing separator leaves out.
    if (p2 < 0)
        return colonne(p1 < 0 ? 1 : 2) + Tx(TexteLoiValeurManquante);
    const QString champs[3] = {ligne.left(p1), ligne.mid(p1 + 1, p2 - p1 - 1), ligne.mid(p2 + 1)};
    double* valeurs[3] = {&point.Position, &point.Vitesse, &point.Acceleration};
    for (int k = 0; k < 3; ++k) {
        // The whole field is the number: "0,5" is no 0, nor "0.5x" 0.5.
        if (champs[k].trimmed().isEmpty())
            return colonne(k) + Tx(TexteLoiValeurManquante);
        const std::optional<double> x = NombreStrict(champs[k]);
        if (!x || !DansPlage(*x, PlageDe(GrandeurPhysique::ValeurLoi)))
            return colonne(k) + LibellePlage(champs[k], GrandeurPhysique::ValeurLoi);
        *valeurs[k] = *x;
    }
    return Libelle();
}
