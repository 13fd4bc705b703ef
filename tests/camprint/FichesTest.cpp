#include "Outils.h"

#include "camprint/Enregistrement.h"
#include "camprint/ImpressionCames.h"
#include "state/Services.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

class Fiches : public ImpressionTest {
protected:
    static void Cam(const QString& type, int segments = 2, int points = 360)
    {
        Etat.TypeCame = type;
        Etat.NbSegments = segments;
        Etat.Segments.assign(segments + 1, SegmentLoi{});
        for (int i = 1; i <= segments; ++i) {
            Etat.Segments[i].Duree = 360.0 / segments;
            Etat.Segments[i].NomLoi = QStringLiteral("MS");
            Etat.Segments[i].CoefS = 0.5;
        }
        Etat.SegmentsConjugues = Etat.Segments;
        Etat.PointsParDegre = 1;
        Etat.NbPoints = points;
        Etat.PointsLoi.assign(points + 1, PointLoi{});
        Etat.PointsProfil.assign(points + 1, PointProfil{});
        Etat.PointsAngulaires.assign(points + 1, PointCinematique{});
        Etat.PointsAngulairesConjugues.assign(points + 1, PointCinematique{});
        for (int i = 0; i <= points; ++i) {
            Etat.PointsLoi[i].AngleCame = i;
            Etat.PointsLoi[i].Position = 50;
            Etat.PointsLoi[i].RayonGuide = 50;
            Etat.PointsLoi[i].RayonSuiveur = 60;
        }
        Etat.RayonGalet = Etat.RayonGaletGuide = Etat.RayonGaletSuiveur = 10;
        Etat.RayonMaxi = Etat.RayonMaxiGuide = Etat.RayonMaxiSuiveuse = 50;
        Etat.PivotX = 60;
        Etat.PivotY = 40;
        Etat.LongueurBras = Etat.LongueurBrasGuide = Etat.LongueurBrasSuiveur = 90;
        Etat.LongueurBrasA = 50;
        Etat.DiametreCylindre = 80;
        Etat.EpaisseurCame = 40;
        Etat.VitesseCame = 100;
    }
};

TEST_F(Fiches, LaFicheDesPointsRemarquablesASesLignesParTypeDeCame)
{
    struct Cas {
        QString type;
        int lignes;
        QString pression;
        int positionsNulles;
    };
    const Cas cas[] = {{"Angulaire", 35, "10", 5}, {"Lineaire", 30, "10", 3}, {"Cylindrique", 34, "100", 3},
                       {"Oscillation", 33, "100", 5}, {"ConjuguesOscillation", 41, "10", 3}};
    for (const Cas& c : cas) {
        ImprimanteScriptee::Efface();
        Cam(c.type);
        Etat.AnglePressionMaxi = Etat.AnglePressionMaxiGuide = Etat.AnglePressionMaxiSuiveuse = 100 * M_PI / 180;
        Etat.RayonMaxi = 69;
        Etat.PositionForceMaxi = 0;
        Etat.PositionCoupleMaxi = 123;
        Etat.LigneImpression = 0;
        ImprimePointsRemarquables();
        EXPECT_EQ(Etat.LigneImpression, c.lignes) << c.type.toStdString();
        ASSERT_EQ(Documents().size(), 1u);
        ASSERT_EQ(Documents()[0].pages.size(), 1u);
        const QStringList l = Lignes(Documents()[0].pages[0]);
        EXPECT_TRUE(l.contains(B(15) + "T358" + B(22) + "(T173) : " + c.pression)) << c.type.toStdString();
        EXPECT_EQ(l.contains(B(15) + "T471" + B(24) + "(mm) : 69"), c.type == "Angulaire" || c.type == "Lineaire");
        // Positions: 0 degrees prints 0, never an empty field.
        EXPECT_EQ(l.count(B(15) + "T478" + B(36) + " : 0"), c.positionsNulles) << c.type.toStdString();
        EXPECT_EQ(l.count(B(15) + "T478" + B(36) + " : "), 0) << c.type.toStdString();
        EXPECT_TRUE(l.contains(B(15) + "T478" + B(36) + " : 123"));
    }
}

TEST_F(Fiches, LesLonguesLegendesNeDemandentJamaisDeBlancsNegatifs)
{
    Cam(QStringLiteral("Lineaire"));
    Etat.Textes[358] = QString(40, 'L');
    Etat.Textes[74] = QString(30, 'V');
    Etat.AnglePressionMaxi = 100 * M_PI / 180;
    ImprimePointsRemarquables();
    Etat.LigneImpression = 0;
    ImprimeDonneesLineaire();
    const QStringList remarquables = Lignes(Documents()[0].pages[0]);
    EXPECT_TRUE(remarquables.contains(B(15) + QString(40, 'L') + "(T173) : 10"));
    const QStringList fiche = Lignes(Documents()[1].pages[0]);
    EXPECT_TRUE(fiche.contains(B(15) + QString(30, 'V') + "(T401) :  100"));
}

TEST_F(Fiches, LaFicheDeLaCameDisqueOscillanteDisposeSaTable)
{
    Cam(QStringLiteral("Angulaire"), 1);
    SegmentLoi& s = Etat.Segments[1];
    s.AngleDebut = 123.456789;
    s.AngleFin = 0;
    s.Duree = 90;
    s.PositionDebut = 12;
    s.PositionFin = 0;
    s.NomLoi = QStringLiteral("Sinusoide modifiee");
    s.CoefS = 1.0 / 3;
    Etat.InertieCame = 1.234567;
    ImprimeDonneesAngulaire();
    ASSERT_EQ(Documents().size(), 1u);
    const DocumentImprime& d = Documents()[0];
    ASSERT_EQ(d.pages.size(), 2u); // the sheet, then its sketch
    const QStringList l = Lignes(d.pages[0]);
    EXPECT_TRUE(l.contains(B(15) + "T203" + B(18) + "(mm) :  60"));
    EXPECT_TRUE(l.contains(B(15) + "T234" + B(16) + "(Kgm²) : 1.23457"));
    EXPECT_TRUE(l.contains(B(15) + "T207" + B(16) + "(T173) :  0"));
    EXPECT_TRUE(l.contains(B(15) + "T403  T457    T458 T459      T460      T197       T103" + B(8) + "S."));
    // A value or a law name longer than its column is printed whole; the next column
    // moves on by what it needs and the others line up again.
    EXPECT_TRUE(l.contains(B(15) + "  1   " + " 123.456789 " + " 0 " + " 90     " + "12       " + "0" + B(11)
                           + "Sinusoide modifiee " + " 0.333333333333333"));
    EXPECT_EQ(l.last(), B(15) + "T456");
    const QStringList croquis = Lignes(d.pages[1]);
    EXPECT_EQ(croquis[1], B(20) + "T384");
    EXPECT_EQ(croquis[2], B(25) + "T463");
}

TEST_F(Fiches, LesFichesAvecCroquisSontUnDocumentDeDeuxPages)
{
    struct Cas {
        QString type;
        void (*fiche)();
        size_t pages;
    };
    const Cas cas[] = {{"Lineaire", ImprimeDonneesLineaire, 1}, {"Cylindrique", ImprimeDonneesCylindrique, 1},
                       {"Oscillation", ImprimeDonneesOscillation, 2},
                       {"ConjuguesOscillation", ImprimeDonneesConjuguees, 2}};
    for (const Cas& c : cas) {
        ImprimanteScriptee::Efface();
        Cam(c.type);
        Etat.LigneImpression = 0;
        c.fiche();
        ASSERT_EQ(Documents().size(), 1u) << c.type.toStdString();
        EXPECT_EQ(Documents()[0].pages.size(), c.pages) << c.type.toStdString();
        EXPECT_FALSE(Printer().DocumentEnCours());
    }
}

TEST_F(Fiches, LaFicheConjugueeNommeSesCamesEtLInertieEnO1)
{
    Cam(QStringLiteral("ConjuguesOscillation"));
    Etat.InertieO1 = 2.5;
    ImprimeDonneesConjuguees();
    ASSERT_EQ(Documents().size(), 1u);
    const QString page = Lignes(Documents()[0].pages[0]).join('\n');
    // Both cams in the working language, and the inertia that is printed is the one at O1.
    EXPECT_TRUE(page.contains("T647")) << page.toStdString();
    EXPECT_TRUE(page.contains("T648"));
    EXPECT_FALSE(page.contains("Came guide") || page.contains("Came suiveuse"));
    EXPECT_TRUE(page.contains("T523" + B(16) + "(Kgm²) : 2.5")) << page.toStdString();
    EXPECT_FALSE(page.contains("T234"));
}

TEST_F(Fiches, ChaqueServiceEstUnDocumentASoi)
{
    Cam(QStringLiteral("Angulaire"));
    EnregistreImpressionCame();
    const std::vector<Commande*> services = {
        &Services.ImprimeDonneesAngulaire, &Services.ImprimePointsRemarquables, &Services.ImprimeProfil,
        &Services.ImprimeGraphMouvement,   &Services.ImprimeGraphAngulaire,     &Services.ImprimeGraphForces,
        &Services.ImprimePointsLoi,        &Services.ImprimePointsForces};
    for (Commande* s : services) {
        ASSERT_TRUE(*s);
        Etat.LigneImpression = 0;
        (*s)();
    }
    EXPECT_EQ(Documents().size(), services.size());
    EXPECT_TRUE(Services.DessinConjuguees && Services.ImprimeProfilDeveloppe && Services.ImprimePointsLoiConjuguees
                && Services.ImprimeDonneesConjuguees && Services.ImprimeDonneesOscillation
                && Services.ImprimeDonneesCylindrique && Services.ImprimeDonneesLineaire);
}

int PagesPdf(const QString& fichier)
{
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (!pdfinfo.isEmpty()) {
        QProcess p;
        p.start(pdfinfo, {fichier});
        p.waitForFinished(30000);
        const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                           .match(QString::fromLatin1(p.readAllStandardOutput()));
        return p.exitCode() == 0 && m.hasMatch() ? m.captured(1).toInt() : -1;
    }
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QString contenu = QString::fromLatin1(f.readAll());
    if (!contenu.startsWith(QStringLiteral("%PDF-")))
        return -1;
    return static_cast<int>(contenu.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

TEST_F(Fiches, LaTableDesPointsEnPdfASesDouzePages)
{
    QTemporaryDir dossier;
    ImprimanteScriptee::VersPdf(dossier.path());
    Cam(QStringLiteral("Angulaire"), 2, 720);
    ImprimePointsLoi();
    const QStringList fichiers = ImprimanteScriptee::FichiersPdf();
    ASSERT_EQ(fichiers.size(), 1);
    EXPECT_EQ(PagesPdf(fichiers[0]), 12);
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
}

} // namespace
