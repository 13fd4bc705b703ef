// The calculation's own sine, cosine and arc tangent: near the C library's to the last
// bits over the angles and vectors a cam meets, the library's answers where it hands over,
// and the array forms giving the very bits of the one-value forms.
#include "platform/Trigo.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

// Gap in units of the last place of the library's value (at least that of 1e-300, so that
// a value next to zero is not judged on its own tiny unit).
double Unites(double valeur, double reference)
{
    const double unite = std::max(std::nextafter(std::fabs(reference), INFINITY) - std::fabs(reference), 1e-300);
    return std::fabs(valeur - reference) / unite;
}

bool MemesBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct Plage {
    const char* nom;
    double bas, haut;
};

class SinusCosinus : public ::testing::TestWithParam<Plage> {};

TEST_P(SinusCosinus, AuPlusPresDeLaBibliotheque)
{
    const Plage p = GetParam();
    std::mt19937_64 alea(7);
    std::uniform_real_distribution<double> tirage(p.bas, p.haut);
    double pire = 0, ecartAbsolu = 0;
    for (int i = 0; i < 200000; ++i) {
        const double x = tirage(alea);
        double s, c;
        trigo::SinCos(x, s, c);
        // Near a zero of either function its own last place is far finer than the
        // argument's: the absolute gap is judged there.
        ecartAbsolu = std::max({ecartAbsolu, std::fabs(s - std::sin(x)), std::fabs(c - std::cos(x))});
        if (std::fabs(std::sin(x)) > 0.01)
            pire = std::max(pire, Unites(s, std::sin(x)));
        if (std::fabs(std::cos(x)) > 0.01)
            pire = std::max(pire, Unites(c, std::cos(x)));
    }
    EXPECT_LE(pire, 2.0) << p.nom;
    EXPECT_LE(ecartAbsolu, 4.5e-16 * std::max(1.0, std::fabs(p.haut) / 1e3)) << p.nom;
}

INSTANTIATE_TEST_SUITE_P(Angles, SinusCosinus,
                         ::testing::Values(Plage{"QuartDeTour", -0.8, 0.8}, Plage{"UnTour", -7, 7},
                                           Plage{"DixTours", -70, 70}, Plage{"TresLoin", -9.9e5, 9.9e5}),
                         [](const auto& info) { return std::string(info.param.nom); });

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
    double s, c;
    trigo::SinCos(-0.0, s, c);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(c, 1.0);
}

TEST(ArcTangente, AuPlusPresDeLaBibliothequeDansChaqueQuadrantEtChaqueOrdreDeGrandeur)
{
    std::mt19937_64 alea(11);
    std::uniform_real_distribution<double> signe(-1, 1), exposant(-6, 6);
    double pire = 0;
    for (int i = 0; i < 400000; ++i) {
        const double y = signe(alea) * std::pow(10, exposant(alea));
        // One vector in three nearly along the diagonal, where the reduction changes.
        const double x = i % 3 == 0 ? y * (1 + 0.5 * signe(alea)) : signe(alea) * std::pow(10, exposant(alea));
        pire = std::max(pire, Unites(trigo::Atan2(y, x), std::atan2(y, x)));
    }
    EXPECT_LE(pire, 2.0);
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

} // namespace
