// The motion table: layout against a file written by hand, and the values of a computed
// slider-crank at the lines its layout names.
#include "generators/mechanisms/TableauMouvement.h"
#include "platform/EcritureSure.h"
#include "support/Support.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

TEST(TableauMouvement, LaDispositionCorrespondAuFichierEcritALaMain)
{
    ResultatMecanisme r;
    // Angles -2 to 2 take rows 358, 359, 360, 1 and 2, each row under its angle.
    r.Cinematique[358] = {12.5, -0.000004, 1234.567891};
    r.Cinematique[359] = {0.25, 5.235987, -141.573381};
    r.Cinematique[360] = {250, 0, -411.2335};
    r.Cinematique[1] = {193.6491666, 0.000012, 0.0000004};
    r.Cinematique[2] = {-0.0004, -2.5, 685.389194};
    r.Cinematique[0] = {999, 999, 999}; // never written: angle 0 takes row 360
    const QByteArray texte = TexteTableauMouvement(
        {QStringLiteral("A = 50 mm"), QStringLiteral("B = 200.0 mm"), QStringLiteral("V = 1000 tr/min")}, r, -2, 2, true);
    EXPECT_EQ(texte, LitFichier(FichierTest(QStringLiteral("generators/mechanisms/tableau.txt"))));
}

// The header's words in French and Spanish written in UTF-8, as every other text file of
// the programs; a table an earlier version wrote in Latin-1 reads the same.
TEST(TableauMouvement, LEnteteEstEnUtf8EtUnAncienTableauLatin1SeLitAussi)
{
    ResultatMecanisme r;
    const QStringList entete{QStringLiteral("Excentricité = 5 mm"), QStringLiteral("Diámetro del piñón = 40 mm")};
    const QByteArray texte = TexteTableauMouvement(entete, r, 0, 1, true);
    EXPECT_TRUE(texte.startsWith("Excentricit\xC3\xA9 = 5 mm\r\nDi\xC3\xA1metro del pi\xC3\xB1\xC3\xB3n = 40 mm\r\n"))
        << texte.left(60).toStdString();
    EXPECT_EQ(TexteUtf8OuLatin1(texte).split(QStringLiteral("\r\n")).mid(0, 2), entete);
    const QByteArray ancien = QString::fromUtf8(texte).toLatin1();
    ASSERT_NE(ancien, texte);
    EXPECT_EQ(TexteUtf8OuLatin1(ancien), QString::fromUtf8(texte));
}

TEST(TableauMouvement, LignesDeLaBielleManivelleASesRangs)
{
    ResultatMecanisme r;
    ASSERT_EQ(NumeroRefus(CalculeBiellePiston(50, 200, 1000, r)), 0);
    const QStringList lignes = QString::fromLatin1(TexteTableauMouvement({QStringLiteral("a"), QStringLiteral("b"),
                                                                          QStringLiteral("c")},
                                                                         r, -90, 270, true))
                                   .split(QStringLiteral("\r\n"));
    ASSERT_EQ(lignes.size(), 366); // 365 lines and the empty tail after the last CR LF
    EXPECT_TRUE(lignes.last().isEmpty());
    // Each row under its crank angle, from -90 to 270.
    EXPECT_EQ(lignes[4].section(';', 0, 0), QStringLiteral("-90"));
    EXPECT_EQ(lignes[94], QStringLiteral(" 0;193.649;5.23599;141.57338"));
    EXPECT_EQ(lignes[139], QStringLiteral(" 45;232.206;4.36737;-389.96099"));
    EXPECT_EQ(lignes[184], QStringLiteral(" 90;250;0;-685.38919"));
    // -90 and 270 are the same crank position.
    EXPECT_EQ(lignes[4].mid(4), lignes[364].mid(5));
}

TEST(TableauMouvement, LesValeursSontArrondiesEtLesPlusCourtes)
{
    const struct {
        double valeur;
        int decimales;
        const char* attendu;
    } cas[] = {{0.000004, 5, "0"},   {-0.000004, 5, "0"},     {193.6491666, 3, "193.649"}, {250, 3, "250"},
               {0.5, 3, "0.5"},      {-3.14159265, 5, "-3.14159"}, {0.000012, 5, "0.00001"}, {1e6 + 0.25, 3, "1000000.25"}};
    for (const auto& c : cas)
        EXPECT_EQ(ValeurTableau(c.valeur, c.decimales), QString::fromLatin1(c.attendu)) << c.valeur;
}

TEST(TableauMouvement, UnFichierInterditEnEcritureEstUneErreurEtRienNeReste)
{
    DossierProgramme dossier(false);
    const QString chemin = dossier.Fichier(QStringLiteral("absent/t.txt"));
    EXPECT_THROW(EcritTableauMouvement(chemin, "x"), std::exception);
    EXPECT_FALSE(QFile::exists(chemin));
}

} // namespace
