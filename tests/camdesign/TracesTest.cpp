#include "camdesign/Traces.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace {

// Both window drawings fit what they span by the same rule: the largest scale that
// keeps the margin, the drawing's origin in the middle while everything fits around it.
TEST(Traces, EchelleEtCentreAjustes)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Cas {
        QRectF etendue;
        double W, H, echelle;
    } cas[] = {
        {QRectF(-50, -50, 100, 100), 104, 104, 1},   // a square picture, a square drawing
        {QRectF(-50, -20, 100, 40), 204, 104, 2},    // wide: the width decides
        {QRectF(-10, -50, 20, 100), 204, 104, 1},    // tall: the height decides
        {QRectF(-10, 0, 20, 0), 104, 104, 5},        // flat: its width alone
        {QRectF(0, 0, 0, 0), 104, 104, 0},           // nothing to fit
        {QRectF(0, 0, nan, 10), 104, 104, 0},        // no value reaches a picture
    };
    for (const Cas& c : cas)
        EXPECT_DOUBLE_EQ(Traces::EchelleAjustee(c.etendue, c.W, c.H, 2), c.echelle) << c.W << " " << c.H;

    // A far pivot: centred on the whole at a scale where the middle would cut it.
    const QRectF loin(-150, -60, 210, 120);
    EXPECT_EQ(Traces::CentreAjuste(QRectF(-50, -50, 100, 100), 1, 104, 104, 2), QPointF(52, 52));
    const QPointF c = Traces::CentreAjuste(loin, 0.5, 104, 104, 2);
    EXPECT_DOUBLE_EQ(c.x(), 52 - 0.5 * loin.center().x());
    EXPECT_DOUBLE_EQ(c.y(), 52 + 0.5 * loin.center().y());
    EXPECT_EQ(Traces::CentreAjuste(loin, 0, 104, 104, 2), QPointF(52, 52));
}

TEST(Traces, UnePaletteDeSeizeCouleurs)
{
    EXPECT_EQ(Traces::CouleurPalette(0), QColor(0, 0, 0));
    EXPECT_EQ(Traces::CouleurPalette(9), QColor(0, 0, 255));
    EXPECT_EQ(Traces::CouleurPalette(4), QColor(128, 0, 0));
    EXPECT_EQ(Traces::CouleurPalette(15), QColor(255, 255, 255));
    EXPECT_EQ(Traces::CouleurPalette(16), QColor(0, 0, 0));
    EXPECT_EQ(Traces::CouleurPalette(-1), QColor(0, 0, 0));
}

} // namespace
