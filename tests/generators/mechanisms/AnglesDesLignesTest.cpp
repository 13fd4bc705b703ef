// Each row of a linkage's values, on the grid, on paper and in the saved table, stands
// under the crank angle it belongs to; and a peak is the motion's own, not its nearest row.
// The values are checked against the mechanism's geometry worked out here.
#include "platform/EcritureSure.h"
#include "support/Support.h"
#include "FenetreOuverte.h"
#include "platform/Grille.h"
#include "support/Pdf.h"

#include <QTest>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

double Rad(double degres) { return degres * std::numbers::pi / 180; }
double Deg(double radians) { return radians * 180 / std::numbers::pi; }

// The output position at a crank angle (degrees), from each linkage's geometry.
struct CasAngles {
    const char* nom;
    const char* cle;
    std::vector<std::pair<const char*, const char*>> saisie;
    std::function<double(double)> position;
    int debut, fin; // the crank angles of the rows
};

std::vector<CasAngles> Cas()
{
    return {
        // Slider: R sin + the rod's height over the crank axis.
        {"BielPist", "BiellePiston", {{"Text1", "50"}, {"Text2", "200"}, {"Text3", "1000"}},
         [](double t) { return 50 * std::sin(Rad(t)) + std::sqrt(200.0 * 200 - 2500 * std::pow(std::cos(Rad(t)), 2)); },
         -90, 270},
        // The guide rides on the pin: its top falls by the pin's height above the axis plus the
        // rise of the guide's centre over the pin, less the guide's radius.
        {"Glissiere", "Glissiere", {{"Text1", "50"}, {"Text2", "100"}, {"Text3", "1000"}},
         [](double t) {
             return -(50 * std::cos(Rad(t)) + std::sqrt(100.0 * 100 - 2500 * std::pow(std::sin(Rad(t)), 2)) - 100);
         },
         0, 360},
        // The lever through its pivot and the crank pin.
        {"Etaulim", "EtauLimeur", {{"Text1", "50"}, {"Text4", "150"}, {"Text5", "60"}},
         [](double t) { return Deg(std::atan(50 * std::sin(Rad(t)) / (150 + 50 * std::cos(Rad(t))))); }, -90, 270},
        // The roller's centre at R + r from the disc's centre, on the vertical through the axis.
        {"Excentr", "Excentrique", {{"Text1", "10"}, {"Text2", "30"}, {"Text3", "10"}, {"Text5", "1000"}},
         [](double t) { return 10 * std::sin(Rad(t)) + std::sqrt(40.0 * 40 - 100 * std::pow(std::cos(Rad(t)), 2)); },
         0, 360},
        // The rocker's pin at B from its axis and L from the crank pin, on the branch turned
        // clockwise from the crank pin's direction seen from the rocker's axis.
        {"ManBiMan", "ManivelleBielleManivelle",
         {{"Text1", "20"}, {"Text2", "60"}, {"Text3", "40"}, {"Text4", "60"}, {"Text5", "100"}},
         [](double t) {
             const double R = 20, L = 60, B = 40, C = 60;
             const double X = -R * std::cos(Rad(t)), Y = C - R * std::sin(Rad(t));
             const double rho = std::hypot(X, Y);
             const double phi = std::atan2(Y, X) - std::acos((L * L - B * B - rho * rho) / (2 * B) / rho);
             return Deg(std::remainder(phi, 2 * std::numbers::pi));
         },
         -90, 270},
        // The rack from the crank pin tangent to the pitch circle; the pinion turns by the
        // tangency's angle less the rack length rolled off, from its place with the crank at 0.
        {"Bielcre", "BielleCremaillere", {{"Text1", "10"}, {"Text2", "20"}, {"Text4", "50"}, {"Text5", "100"}},
         [](double t) {
             const double R = 10, L = 20, C = 50;
             auto psi = [=](double a) {
                 const double rho = std::sqrt(R * R + C * C - 2 * R * C * std::sin(a));
                 return std::atan2(R * std::sin(a) - C, R * std::cos(a)) + std::acos(L / rho)
                        - std::sqrt(rho * rho - L * L) / L;
             };
             return Deg(psi(Rad(t)) - psi(0));
         },
         -90, 270},
    };
}

class AnglesDesLignes : public FenetreOuverteTest {};

void CalculeAuClavier(FenetreMecanisme* f, const std::vector<std::pair<const char*, const char*>>& saisie)
{
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    for (const auto& [nom, texte] : saisie) {
        QLineEdit* champ = f->Champ(QString::fromLatin1(nom));
        QTest::mouseClick(champ, Qt::LeftButton);
        champ->selectAll();
        QTest::keyClicks(champ, QString::fromLatin1(texte));
    }
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    ASSERT_TRUE(DialoguesScriptes::Messages().empty());
    f->FinitAnimation();
}

// A number as the grid, the paper or the file writes it.
double Nombre(QString t, bool* ok)
{
    t = t.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble(ok);
}

TEST_F(AnglesDesLignes, ChaqueLigneEstSousSonAngleDeManivelleSurLaGrilleLePapierEtLeFichier)
{
    for (const CasAngles& c : Cas()) {
        SCOPED_TRACE(c.nom);
        ImpressionPdf pdf;
        FenetreMecanisme* f = Ouvre(QString::fromLatin1(c.nom));
        ASSERT_NE(f, nullptr);
        ASSERT_NO_FATAL_FAILURE(CalculeAuClavier(f, c.saisie));
        const std::vector<int> angles = {c.debut, 0, 30, 200, c.fin};

        // The grid: its first column is the crank angle, its first row the range's start.
        QTest::mouseClick(f->Valeurs, Qt::LeftButton);
        ASSERT_EQ(f->Grille1->Rows(), c.fin - c.debut + 2);
        EXPECT_EQ(f->Grille1->TextMatrix(0, 0), Texte(155));
        EXPECT_EQ(f->Grille1->TextMatrix(1, 0), QString::number(c.debut));
        for (int a : angles) {
            SCOPED_TRACE(a);
            int ligne = -1;
            for (int r = 1; r < f->Grille1->Rows(); ++r)
                if (f->Grille1->TextMatrix(r, 0) == QString::number(a))
                    ligne = r;
            ASSERT_GT(ligne, 0);
            bool ok = false;
            const double v = Nombre(f->Grille1->TextMatrix(ligne, 1), &ok);
            ASSERT_TRUE(ok);
            EXPECT_NEAR(v, c.position(a), 0.05 + 1e-9); // one decimal on the grid
        }

        // The paper: the row headed by the angle holds that angle's position.
        QTest::mouseClick(f->Imprimer, Qt::LeftButton);
        ASSERT_EQ(pdf.Fichiers().size(), 1);
        const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
        int premiere = -1;
        for (int i = 0; i < lignes.size() && premiere < 0; ++i) {
            const QStringList m = lignes[i].simplified().split(' ');
            if (m.size() == 4 && m[0] == QString::number(c.debut) && lignes[i - 2].contains(Texte(155)))
                premiere = i;
        }
        EXPECT_GE(premiere, 0) << "the table does not start at " << c.debut;
        for (int a : angles) {
            SCOPED_TRACE(a);
            int trouvees = 0;
            for (const QString& l : lignes) {
                const QStringList m = l.simplified().split(' ');
                if (m.size() != 4 || m[0] != QString::number(a))
                    continue;
                bool ok = false;
                const double v = Nombre(m[1], &ok);
                if (!ok)
                    continue;
                ++trouvees;
                EXPECT_NEAR(v, c.position(a), 0.0005 + 1e-9);
            }
            EXPECT_EQ(trouvees, 1);
        }

        // The saved table: "angle;position;velocity;acceleration" from the range's start.
        const QString chemin = dossier->Fichier(QStringLiteral("Profils/%1.Txt").arg(QString::fromLatin1(c.nom)));
        DialoguesScriptes::AjouteFichier(chemin);
        EnregistreDevant(f);
        QStringList rangs;
        for (const QString& l : TexteUtf8OuLatin1(LitFichier(chemin)).split(QStringLiteral("\r\n")))
            if (l.count(QLatin1Char(';')) == 3)
                rangs << l;
        ASSERT_EQ(rangs.size(), c.fin - c.debut + 1);
        EXPECT_EQ(rangs.first().section(QLatin1Char(';'), 0, 0).trimmed(), QString::number(c.debut));
        EXPECT_EQ(rangs.last().section(QLatin1Char(';'), 0, 0).trimmed(), QString::number(c.fin));
        for (int a : angles) {
            SCOPED_TRACE(a);
            const QString &l = rangs[a - c.debut];
            EXPECT_EQ(l.section(QLatin1Char(';'), 0, 0).trimmed(), QString::number(a));
            bool ok = false;
            EXPECT_NEAR(Nombre(l.section(QLatin1Char(';'), 1, 1), &ok), c.position(a), 0.0005 + 1e-9);
            EXPECT_TRUE(ok);
        }
        FermeZezarododod();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The eccentric's acceleration from its geometry: y = e sin + sqrt((R + r)^2 - e^2 cos^2),
// differentiated twice by hand, times the crank speed squared (m/s^2).
double AccelerationExcentrique(double e, double R, double r, double N, double t)
{
    const double K = R + r, w = N / 60 * 2 * std::numbers::pi;
    const double s = std::sin(Rad(t)), c = std::cos(Rad(t));
    const double D = std::sqrt(K * K - e * e * c * c);
    return w * w * (-e * s + e * e * (c * c - s * s) / D - std::pow(e, 4) * s * s * c * c / std::pow(D, 3)) / 1000;
}

// Its peak by a golden-section search over a bracket, to the last digit.
double PicExcentrique(double e, double R, double r, double N, double a, double b)
{
    const double g = (std::sqrt(5.0) - 1) / 2;
    while (b - a > 1e-10) {
        const double x1 = b - g * (b - a), x2 = a + g * (b - a);
        if (AccelerationExcentrique(e, R, r, N, x1) < AccelerationExcentrique(e, R, r, N, x2))
            a = x1;
        else
            b = x2;
    }
    return AccelerationExcentrique(e, R, r, N, (a + b) / 2);
}

// A peak a three-thousandth of a degree past 180, where the 180 row is the sweep's best
// point: still the motion's own peak, on the window too.
TEST_F(AnglesDesLignes, UnPicProcheDUnDegreEntierEstAffine)
{
    const double pic = PicExcentrique(64.9, 50, 15, 1000, 179, 181);
    EXPECT_NEAR(pic, 12815.712, 5e-4);
    // The 180 row falls short of it by more than the label's last digit.
    EXPECT_GT(pic - AccelerationExcentrique(64.9, 50, 15, 1000, 180), 0.01);
    ResultatMecanisme r;
    ASSERT_EQ(NumeroRefus(CalculeExcentrique(64.9, 50, 15, 1000, r)), 0);
    EXPECT_NEAR(r.AccelerationMax, pic, 1e-6 * pic);

    FenetreMecanisme* f = Ouvre(QStringLiteral("Excentr"));
    ASSERT_NE(f, nullptr);
    ASSERT_NO_FATAL_FAILURE(
        CalculeAuClavier(f, {{"Text1", "64.9"}, {"Text2", "50"}, {"Text3", "15"}, {"Text5", "1000"}}));
    bool ok = false;
    const double montre = Nombre(Label(f, "Label15"), &ok);
    ASSERT_TRUE(ok) << Label(f, "Label15").toStdString();
    EXPECT_NEAR(montre, pic, 0.005 + 1e-9);
}

} // namespace
