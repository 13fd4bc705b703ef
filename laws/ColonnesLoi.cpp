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

int FinMouvementFichierLoi(const std::vector<double>& positions)
{
    if (positions.empty())
        return 0;
    int k = static_cast<int>(positions.size()) - 1;
    while (k > 0 && std::fabs(positions[static_cast<size_t>(k) - 1] - positions.back()) <= EcartLoiFichier)
        --k;
    return k;
}

Libelle RefusColonnesLoi(const std::vector<PointCinematique>& lignes)
{
    const int n = static_cast<int>(lignes.size()) - 1;
    if (n < 1)
        return Libelle();
    std::vector<double> s(lignes.size()), v(lignes.size()), a(lignes.size());
    for (size_t r = 0; r < lignes.size(); ++r) {
        s[r] = lignes[r].Position;
        v[r] = lignes[r].Vitesse;
        a[r] = lignes[r].Acceleration;
    }
    const auto nombre = [](double x) { return Libelle(QString::number(x, 'g', 6)); };
    const auto ligne = [](int r) { return Libelle(QString::number(r + 1)); };
    const double Us = UniteColonne(s), Uv = UniteColonne(v), Ua = UniteColonne(a);
    // The positions: normalised, from 0, within 0..1. Where the motion ends (at 1, back at
    // 0, short of 1) each reader judges for its own mechanism.
    const double ecartS = std::max(EcartEcritLoiFichier(s), 2 * Us);
    for (int r = 0; r <= n; ++r)
        if (s[static_cast<size_t>(r)] < -ecartS || s[static_cast<size_t>(r)] > 1 + ecartS)
            return Tx(TexteLoiPositionHorsPlage).arg({ligne(r), nombre(s[static_cast<size_t>(r)])});
    if (std::fabs(s[0]) > ecartS)
        return Tx(TexteLoiDebutNonNul).arg(nombre(s[0]));
    const int fin = FinMouvementFichierLoi(s);
    // A file that never moves is said so by each reader that needs a motion.
    if (fin < 1)
        return Libelle();

    // The derivatives per unit of the motion's span, row by row: each interval's change
    // against the trapezoid of the derivative at its two rows. The trapezoid is off by at
    // most h² |a| for the positions (h³ |jerk| / 12 where the law is smooth, h² Δa / 8 where
    // the acceleration jumps between rows, h Δv / 2 where the velocity jumps at a row) and by
    // h Δa for the velocities (a jump of the acceleration, or the curve of a smooth one seen
    // in its neighbours' differences).
    const double h = 1.0 / fin;
    const auto en = [n](int r) { return static_cast<size_t>(std::clamp(r, 0, n)); };
    const auto pente = [&](const std::vector<double>& y, int r) {
        const int g = std::max(r - 1, 0), d = std::min(r + 1, n);
        return (y[en(d)] - y[en(g)]) / ((d - g) * h);
    };
    // Of an interval's two rows, the one whose derivative is further from the slope.
    const auto rangFautif = [&](const std::vector<double>& y, const std::vector<double>& dy, int i) {
        return std::fabs(dy[en(i)] - pente(y, i)) >= std::fabs(dy[en(i + 1)] - pente(y, i + 1)) ? i : i + 1;
    };
    constexpr double Arrondi = 1e-12;
    // A derivative within a hundredth of the slope is the file's: the scale the globoidal
    // calculation allows a file's velocities.
    constexpr double Echelle = 0.01;
    for (int i = 0; i < n; ++i) {
        // The acceleration at the interval's rows as the positions give it: neither derivative
        // column widens its own tolerance, so a faulty velocity is said at its own line and
        // column, and a faulty acceleration at its own.
        double aLocal = 0;
        for (int r = std::max(i, 1); r <= std::min(i + 1, n - 1); ++r)
            aLocal = std::max(aLocal, std::fabs(s[en(r + 1)] - 2 * s[en(r)] + s[en(r - 1)]) / (h * h));
        const double ecart = std::fabs(s[en(i + 1)] - s[en(i)] - h * (v[en(i)] + v[en(i + 1)]) / 2);
        const double echelle = Echelle * h * std::max(std::fabs(v[en(i)]), std::fabs(v[en(i + 1)]));
        if (!(ecart <= 2 * Us + 2 * h * Uv + h * h * aLocal + echelle + Arrondi)) {
            const int r = rangFautif(s, v, i);
            return Tx(TexteLoiVitesseDiscordante).arg({ligne(r), nombre(v[en(r)]), nombre(pente(s, r)), ligne(fin)});
        }
    }
    for (int i = 0; i < n; ++i) {
        // The acceleration's change at the interval's rows as the velocities give it (twice their
        // bend: a jump of the acceleration at a row bends them by half of it), not as the
        // acceleration column itself says; at the file's first and last rows, where no bend
        // can be seen, as the column says (a motion may start or stop with an acceleration).
        double saut = 0;
        for (int r = i; r <= i + 1; ++r)
            saut = std::max(saut, r == 0       ? std::fabs(a[en(1)] - a[en(0)])
                                  : r == n     ? std::fabs(a[en(n)] - a[en(n - 1)])
                                               : 2 * std::fabs(v[en(r + 1)] - 2 * v[en(r)] + v[en(r - 1)]) / h);
        const double ecart = std::fabs(v[en(i + 1)] - v[en(i)] - h * (a[en(i)] + a[en(i + 1)]) / 2);
        const double echelle = Echelle * h * std::max(std::fabs(a[en(i)]), std::fabs(a[en(i + 1)]));
        if (!(ecart <= 2 * Uv + 2 * h * Ua + h * saut + echelle + Arrondi)) {
            const int r = rangFautif(v, a, i);
            return Tx(TexteLoiAccelerationDiscordante).arg({ligne(r), nombre(a[en(r)]), nombre(pente(v, r)), ligne(fin)});
        }
    }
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
    for (int k = 0; k < 3; ++k)
        if (!LitValeurFichier(champs[k], GrandeurPhysique::ValeurLoi, *valeurs[k]))
            return colonne(k) + LibellePlage(champs[k], GrandeurPhysique::ValeurLoi);
    return Libelle();
}
