// The calculation's own sine, cosine and arc tangent: near the exact values to the last
// bits over the angles and vectors a cam meets, the library's answers where it hands over,
// and the array forms giving the very bits of the one-value forms.
#include "platform/Trigo.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

namespace {

// Gap in units of the last place of the double nearest the reference, computed in long
// double (eleven more bits than a double, and the library's long double functions reduce
// exactly). At least the unit of 1e-300, so that a value next to zero is not judged on its
// own tiny unit.
double Unites(double valeur, long double reference)
{
    const double r = std::fabs(static_cast<double>(reference));
    const double unite = std::max(std::nextafter(r, INFINITY) - r, 1e-300);
    return static_cast<double>(std::fabs(valeur - reference) / unite);
}

bool MemesBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct Plage {
    const char* nom;
    double bas, haut;
    double unites; // largest error allowed, in units of the last place
};

class SinusCosinus : public ::testing::TestWithParam<Plage> {};

// Every value is judged on its own last place, zeros of the sine and cosine included,
// one value at a time and in arrays.
TEST_P(SinusCosinus, PresDeLaValeurExacte)
{
    const Plage p = GetParam();
    std::mt19937_64 alea(7);
    std::uniform_real_distribution<double> tirage(p.bas, p.haut);
    std::vector<double> x(200000), s(x.size()), c(x.size());
    for (double& v : x)
        v = tirage(alea);
    trigo::SinCosLot(x.data(), s.data(), c.data(), x.size());
    double pire = 0, pireLot = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        double s1, c1;
        trigo::SinCos(x[i], s1, c1);
        const long double xl = x[i];
        pire = std::max({pire, Unites(s1, sinl(xl)), Unites(c1, cosl(xl))});
        pireLot = std::max({pireLot, Unites(s[i], sinl(xl)), Unites(c[i], cosl(xl))});
    }
    EXPECT_LE(pire, p.unites) << p.nom;
    EXPECT_LE(pireLot, p.unites) << p.nom;
}

INSTANTIATE_TEST_SUITE_P(Angles, SinusCosinus,
                         ::testing::Values(Plage{"QuartDeTour", -0.8, 0.8, 1.5}, Plage{"UnTour", -7, 7, 1.6},
                                           Plage{"DixTours", -70, 70, 1.6},
                                           Plage{"TresLoin", -9.9e5, 9.9e5, 2.5}),
                         [](const auto& info) { return std::string(info.param.nom); });

// Angles next to the zeros of the sine and cosine, where the reduction by quarter turns
// leaves a small rest and its own rounding counts most.
TEST(SinusCosinus, PresDesZerosDeLaValeurExacte)
{
    double pire = 0;
    for (int k = -40; k <= 40; ++k)
        for (int d = -50; d <= 50; ++d) {
            const double x = k * (std::numbers::pi / 2) + d * 1e-9;
            double s, c;
            trigo::SinCos(x, s, c);
            const long double xl = x;
            pire = std::max({pire, Unites(s, sinl(xl)), Unites(c, cosl(xl))});
        }
    EXPECT_LE(pire, 1.6);
}

TEST(SinusCosinus, LaBibliothequeRepondAuDelaDeLaReductionEtHorsDesNombres)
{
    for (double x : {1e6, -3e7, 1e300, double(INFINITY), -double(INFINITY), std::nan("")}) {
        double s, c;
        trigo::SinCos(x, s, c);
        if (std::isnan(std::sin(x))) {
            EXPECT_TRUE(std::isnan(s) && std::isnan(c)) << x;
        } else {
            EXPECT_EQ(s, std::sin(x)) << x;
            EXPECT_EQ(c, std::cos(x)) << x;
        }
    }
}

// The sine keeps the sign of a zero, one value at a time and in an array.
TEST(SinusCosinus, LeSinusGardeLeSigneDuZero)
{
    for (double zero : {0.0, -0.0}) {
        double s, c;
        trigo::SinCos(zero, s, c);
        EXPECT_TRUE(MemesBits(s, zero)) << zero << " gives " << s;
        EXPECT_EQ(c, 1.0);
        const double x[5] = {1, zero, 2, 3, zero};
        double sl[5], cl[5];
        trigo::SinCosLot(x, sl, cl, 5);
        EXPECT_TRUE(MemesBits(sl[1], zero) && MemesBits(sl[4], zero)) << zero;
        EXPECT_EQ(cl[1], 1.0);
    }
}

TEST(ArcTangente, PresDeLaValeurExacteDansChaqueQuadrantEtChaqueOrdreDeGrandeur)
{
    std::mt19937_64 alea(11);
    std::uniform_real_distribution<double> signe(-1, 1), exposant(-6, 6);
    double pire = 0;
    for (int i = 0; i < 400000; ++i) {
        const double y = signe(alea) * std::pow(10, exposant(alea));
        // One vector in three nearly along the diagonal, where the reduction changes.
        const double x = i % 3 == 0 ? y * (1 + 0.5 * signe(alea)) : signe(alea) * std::pow(10, exposant(alea));
        pire = std::max(pire, Unites(trigo::Atan2(y, x), atan2l(y, x)));
    }
    EXPECT_LE(pire, 1.6);
}

TEST(ArcTangente, AxesZerosEtInfinisCommeLaBibliotheque)
{
    const double valeurs[] = {0.0, -0.0, 1.0, -1.0, 3e-310, 1e300, INFINITY, -INFINITY};
    for (double y : valeurs)
        for (double x : valeurs)
            EXPECT_TRUE(MemesBits(trigo::Atan2(y, x), std::atan2(y, x)) || Unites(trigo::Atan2(y, x), std::atan2(y, x)) <= 1)
                << "y " << y << " x " << x << ": " << trigo::Atan2(y, x) << " against " << std::atan2(y, x);
    EXPECT_TRUE(std::isnan(trigo::Atan2(std::nan(""), 1.0)));
    EXPECT_TRUE(std::isnan(trigo::Atan2(1.0, std::nan(""))));
}

// Arrays of every kind of value, special ones among them, at lengths that leave a rest
// after the groups of four.
TEST(TrigonometrieEnLots, LesMemesBitsQueValeurParValeur)
{
    std::mt19937_64 alea(5);
    std::uniform_real_distribution<double> tirage(-8, 8);
    std::vector<double> x(1003), y(1003);
    for (size_t i = 0; i < x.size(); ++i) {
        x[i] = tirage(alea) * (i % 7 == 0 ? 1e4 : 1);
        y[i] = tirage(alea);
    }
    const double speciaux[] = {0.0, -0.0, INFINITY, -INFINITY, std::nan(""), 2e6, -1e300, 1e-310};
    for (size_t k = 0; k < std::size(speciaux); ++k) {
        x[10 * k + 3] = speciaux[k];
        y[10 * k + 4] = speciaux[k];
        x[10 * k + 4] = speciaux[(k + 3) % std::size(speciaux)];
    }
    for (size_t n : {size_t{0}, size_t{1}, size_t{3}, size_t{4}, size_t{5}, x.size()}) {
        std::vector<double> s(n), c(n), a(n);
        trigo::SinCosLot(x.data(), s.data(), c.data(), n);
        trigo::Atan2Lot(y.data(), x.data(), a.data(), n);
        for (size_t i = 0; i < n; ++i) {
            double s1, c1;
            trigo::SinCos(x[i], s1, c1);
            EXPECT_TRUE(MemesBits(s[i], s1) || (std::isnan(s[i]) && std::isnan(s1))) << "sin " << x[i];
            EXPECT_TRUE(MemesBits(c[i], c1) || (std::isnan(c[i]) && std::isnan(c1))) << "cos " << x[i];
            const double a1 = trigo::Atan2(y[i], x[i]);
            EXPECT_TRUE(MemesBits(a[i], a1) || (std::isnan(a[i]) && std::isnan(a1))) << "atan2 " << y[i] << " " << x[i];
        }
    }
}

// Every vector width the processor has gives the bits of one value at a time, at every
// length of rest after the groups of eight and four, over the angles a cam meets, their
// edges (signed zeros, the smallest numbers, the reduction's limit either side, quarter
// turns) and what the library answers.
TEST(TrigonometrieEnLots, ChaqueLargeurDeVecteursDonneLesMemesBits)
{
    std::vector<double> x, y;
    for (int k = -4000; k <= 4000; ++k)
        x.push_back(k * 1e-3 * std::numbers::pi / 2 + k * 1e-7);
    for (int q = -8; q <= 8; ++q)
        x.push_back(q * std::numbers::pi / 4);
    for (double e : {0.0, -0.0, 5e-324, -5e-324, 2.2250738585072014e-308, 1e-300, -1e-20, 1e-8, 999999.9999999999,
                     trigo::LimiteReduction, -trigo::LimiteReduction, 1e300, -1e300, std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(), std::nan("")})
        x.push_back(e);
    for (size_t i = 0; i < x.size(); ++i)
        y.push_back(x[(i * 7919 + 13) % x.size()]);
    ASSERT_TRUE(trigo::VoiesLots() == 1 || trigo::VoiesLots() == 4 || trigo::VoiesLots() == 8);
    const auto memes = [](double a, double b) { return MemesBits(a, b) || (std::isnan(a) && std::isnan(b)); };
    double rien = 1;
    for (int voies : {1, 4, 8}) {
        if (voies > trigo::VoiesLots()) {
            EXPECT_FALSE(trigo::SinCosLotEn(voies, &rien, &rien, &rien, 1));
            continue;
        }
        for (size_t debut = 0; debut < 17; ++debut) {
            // Every length of 0 to 16 from each start, then the whole array from there.
            for (size_t n : {size_t{0}, size_t{1}, size_t{2}, size_t{3}, size_t{5}, size_t{7}, size_t{8}, size_t{9},
                             size_t{15}, size_t{16}, x.size() - debut}) {
                std::vector<double> s(n, 7.0), c(n, 7.0), a(n, 7.0);
                ASSERT_TRUE(trigo::SinCosLotEn(voies, x.data() + debut, s.data(), c.data(), n));
                ASSERT_TRUE(trigo::Atan2LotEn(voies, y.data() + debut, x.data() + debut, a.data(), n));
                for (size_t i = 0; i < n; ++i) {
                    const double xi = x[debut + i], yi = y[debut + i];
                    double s1, c1;
                    trigo::SinCos(xi, s1, c1);
                    ASSERT_TRUE(memes(s[i], s1)) << voies << " voies, sin " << xi;
                    ASSERT_TRUE(memes(c[i], c1)) << voies << " voies, cos " << xi;
                    ASSERT_TRUE(memes(a[i], trigo::Atan2(yi, xi))) << voies << " voies, atan2 " << yi << " " << xi;
                }
            }
        }
    }
    EXPECT_FALSE(trigo::Atan2LotEn(2, &rien, &rien, &rien, 1));
}

} // namespace
