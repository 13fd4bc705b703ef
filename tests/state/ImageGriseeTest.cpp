// A stale picture of results is greyed once: repainted while it stays stale and draws the
// same, it shows the grey made then; drawn otherwise, a new grey; computed again, colour.
#include "state/CalculGardeFenetre.h"
#include "support/Evenements.h"
#include "support/Support.h"

#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A square of colour on white, painted as a results picture.
class Image : public QWidget {
public:
    QColor couleur = Qt::red;
    int peintures = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++peintures;
        PeintResultats(*this, [this](QPainter& p) {
            p.fillRect(rect(), Qt::white);
            p.fillRect(QRect(10, 10, 40, 40), couleur);
        });
    }
};

// The picture as the screen shows it, at the middle of its square.
QColor Milieu(QWidget* w) { return w->grab().toImage().pixelColor(30, 30); }

bool EnCouleur(const QColor& c)
{
    return std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 24;
}

TEST(ImageGrisee, FaiteUneFoisParPeremptionEtDeNouveauEnCouleurApresUnCalcul)
{
    QWidget fenetre;
    auto* champ = new QLineEdit(QStringLiteral("1"), &fenetre);
    auto* image = new Image;
    image->setFixedSize(80, 60);
    // A child of the picture (as a grid drawn inside it) is never taken for its grey.
    QPointer<QObject> enfant = new QObject(image);
    auto* mise = new QVBoxLayout(&fenetre);
    mise->addWidget(champ);
    mise->addWidget(image);
    CalculGardeFenetre<int> garde;
    garde.Suit({champ});
    garde.Montre({image});
    garde.Garde(1);
    MontreActive(&fenetre);

    EXPECT_TRUE(EnCouleur(Milieu(image)));
    EXPECT_TRUE(ImageGriseeDe(*image).isNull());

    // A field typed: stale, grey.
    QTest::keyClick(champ, Qt::Key_End);
    QTest::keyClicks(champ, QStringLiteral("2"));
    ASSERT_FALSE(image->isEnabled());
    const QColor gris = Milieu(image);
    EXPECT_FALSE(EnCouleur(gris));
    const QImage grise = ImageGriseeDe(*image);
    ASSERT_FALSE(grise.isNull());

    // Repainted while stale: still grey, and the same grey image, not made again.
    for (int fois = 0; fois < 3; ++fois) {
        const int avant = image->peintures;
        image->repaint();
        ASSERT_GT(image->peintures, avant);
        EXPECT_EQ(Milieu(image), gris);
        EXPECT_EQ(ImageGriseeDe(*image).cacheKey(), grise.cacheKey()) << fois;
    }

    // Drawn otherwise while stale: a grey of what it draws now.
    image->couleur = Qt::blue;
    image->repaint();
    const QColor grisBleu = Milieu(image);
    EXPECT_FALSE(EnCouleur(grisBleu));
    EXPECT_NE(grisBleu, gris);
    EXPECT_NE(ImageGriseeDe(*image).cacheKey(), grise.cacheKey());

    // Computed again: colour, and no grey kept.
    garde.Garde(2);
    ASSERT_TRUE(image->isEnabled());
    const QColor bleu = Milieu(image);
    EXPECT_TRUE(EnCouleur(bleu));
    EXPECT_GT(bleu.blue(), 200);
    EXPECT_TRUE(ImageGriseeDe(*image).isNull());
    EXPECT_FALSE(enfant.isNull());

    // Stale once more: a grey made afresh, of the picture as it is.
    QTest::keyClicks(champ, QStringLiteral("3"));
    ASSERT_FALSE(image->isEnabled());
    EXPECT_EQ(Milieu(image), grisBleu);
    EXPECT_FALSE(ImageGriseeDe(*image).isNull());
}

} // namespace
