#include "Outils.h"

#include "bench/EtudeAngulaire.h"
#include "camdesign/calc/Calcul.h"
#include "camdesign/calc/EtudeCame.h"
#include "camprint/Enregistrement.h"
#include "camprint/ImpressionCames.h"
#include "state/Services.h"
#include "localisation/Textes.h"
#include "support/LangueRetablie.h"
#include "support/Pdf.h"
#include "study/CalculEtat.h"

#include <QRegularExpression>
#include <cmath>
#include <numbers>

namespace {

class Fiches : public ImpressionTest {
protected:
    // The number after the colon of the first line holding `legende`; its decimals printed.
    static double ValeurLue(const QStringList& lignes, const QString& legende, int* decimales = nullptr)
    {
        const QRegularExpression forme(QRegularExpression::escape(legende)
                                       + QStringLiteral("(?![0-9])[^:]*:\\s*(-?[0-9]*\\.?[0-9]+)\\s*$"));
        for (const QString& l : lignes)
            if (const auto m = forme.match(l); m.hasMatch()) {
                const QString n = m.captured(1);
                if (decimales)
                    *decimales = n.contains(QLatin1Char('.')) ? int(n.size() - n.indexOf(QLatin1Char('.')) - 1) : 0;
                return n.toDouble();
            }
        return std::nan("");
    }

    static void Cam(const QString& type, int segments = 2, int points = 360)
    {
        Etat.Came->Type = *TypeCameDeNom(QString(type));
        Etat.Came->NbSegments = segments;
        Etat.Came->Segments.assign(segments + 1, SegmentLoi{});
        for (int i = 1; i <= segments; ++i) {
            Etat.Came->Segments[i].Duree = 360.0 / segments;
            Etat.Came->Segments[i].NomLoi = QStringLiteral("MS");
            Etat.Came->Segments[i].CoefS = 0.5;
        }
        Etat.Came->SegmentsConjugues = Etat.Came->Segments;
        Etat.Came->PointsParDegre = 1;
        Etat.Came->NbPoints = points;
        Etat.Came->PointsLoi.assign(points + 1, PointLoi{});
        Etat.Came->PointsProfil.assign(points + 1, PointProfil{});
        Etat.Came->PointsAngulaires.assign(points + 1, PointCinematique{});
        Etat.Came->PointsAngulairesConjugues.assign(points + 1, PointCinematique{});
        for (int i = 0; i <= points; ++i) {
            Etat.Came->PointsLoi[i].AngleCame = i;
            Etat.Came->PointsLoi[i].Position = 50;
            Etat.Came->PointsLoi[i].RayonGuide = 50;
            Etat.Came->PointsLoi[i].RayonSuiveur = 60;
        }
        Etat.Came->RayonGalet = Etat.Came->RayonGaletGuide = Etat.Came->RayonGaletSuiveur = 10;
        Etat.Came->RayonMaxi = Etat.Came->RayonMaxiGuide = Etat.Came->RayonMaxiSuiveuse = 50;
        Etat.Came->PivotX = 60;
        Etat.Came->PivotY = 40;
        Etat.Came->LongueurBras = Etat.Came->LongueurBrasGuide = Etat.Came->LongueurBrasSuiveur = 90;
        Etat.Came->LongueurBrasA = 50;
        Etat.Came->DiametreCylindre = 80;
        Etat.Came->EpaisseurCame = 40;
        Etat.Came->EpaisseurCalculee = 40; // a drum with an arm's is computed
        Etat.Came->VitesseCame = 100;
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
    // A translating follower's tangent 100 degrees from the radius leans back: a return,
    // whose largest pressure angle is its size, as on every other cam.
    const Cas cas[] = {{"Angulaire", 35, "10", 5}, {"Lineaire", 30, "10", 3}, {"Cylindrique", 34, "100", 3},
                       {"Oscillation", 33, "100", 5}, {"ConjuguesOscillation", 42, "10", 3}}; // the pair: the other roller's largest force too
    DonneTexte(1602, QStringLiteral("T1602"));
    for (const Cas& c : cas) {
        ImprimanteScriptee::Efface();
        Cam(c.type);
        Etat.Came->AnglePressionMaxi = Etat.Came->AnglePressionMaxiGuide = Etat.Came->AnglePressionMaxiSuiveuse = 100 * std::numbers::pi / 180;
        Etat.Came->RayonMaxi = 69;
        Etat.Came->PositionForceMaxi = 0;
        // A peak between two rows: its cam angle to the hundredth.
        Etat.Came->PositionCoupleMaxi = 56.6712;
        Etat.LigneImpression = 0;
        ImprimePointsRemarquables();
        EXPECT_EQ(Etat.LigneImpression, c.lignes) << c.type.toStdString();
        ASSERT_EQ(Documents().size(), 1u);
        ASSERT_EQ(Documents()[0].pages.size(), 1u);
        const QStringList l = Lignes(Documents()[0].pages[0]);
        EXPECT_TRUE(l.contains(B(15) + "T358" + B(22) + "(T173) : " + c.pression)) << c.type.toStdString();
        // The roller-centre (pitch) radii, captioned as such.
        EXPECT_EQ(l.contains(B(15) + "T1602" + B(23) + "(mm) : 69"), c.type == "Angulaire" || c.type == "Lineaire");
        // Positions: 0 degrees prints 0, never an empty field.
        EXPECT_EQ(l.count(B(15) + "T478" + B(36) + " : 0"), c.positionsNulles) << c.type.toStdString();
        EXPECT_EQ(l.count(B(15) + "T478" + B(36) + " : "), 0) << c.type.toStdString();
        EXPECT_TRUE(l.contains(B(15) + "T478" + B(36) + " : 56.67"));
    }
}

TEST_F(Fiches, LesLonguesLegendesNeDemandentJamaisDeBlancsNegatifs)
{
    Cam(QStringLiteral("Lineaire"));
    Etat.Textes[358] = QString(40, 'L');
    Etat.Textes[74] = QString(30, 'V');
    Etat.Came->AnglePressionMaxi = 100 * std::numbers::pi / 180;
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
    SegmentLoi& s = Etat.Came->Segments[1];
    s.AngleDebut = 123.456789;
    s.AngleFin = 0;
    s.Duree = 90;
    s.PositionDebut = 12;
    s.PositionFin = 0;
    s.NomLoi = QStringLiteral("Sinusoide modifiee");
    s.CoefS = 1.0 / 3;
    Etat.Came->InertieCame = 1.234567;
    ImprimeDonneesAngulaire();
    ASSERT_EQ(Documents().size(), 1u);
    const DocumentImprime& d = Documents()[0];
    ASSERT_EQ(d.pages.size(), 2u); // the sheet, then its sketch
    const QStringList l = Lignes(d.pages[0]);
    EXPECT_TRUE(l.contains(B(15) + "T203" + B(18) + "(mm) :  60"));
    // Units as the SI writes them, the value where the other lines have theirs.
    EXPECT_TRUE(l.contains(B(15) + "T234" + B(15) + "(kg·m²) : 1.23457"));
    EXPECT_TRUE(l.contains(B(15) + "T299" + B(18) + "(kg) :  0"));
    for (const QString& ligne : l)
        EXPECT_FALSE(ligne.contains("Kg")) << ligne.toStdString();
    EXPECT_TRUE(l.contains(B(15) + "T207" + B(16) + "(T173) :  0"));
    EXPECT_TRUE(l.contains(B(15) + "T403  T457    T458 T459      T460      T197       T103" + B(8) + "S."));
    // A value longer than its column is printed whole; the next column moves on by what it
    // needs and the others line up again. The law name that would push S off the page goes
    // on below under its own column.
    const QString debut = B(15) + "  1   " + " 123.456789 " + " 0 " + " 90     " + "12       " + "0" + B(11);
    const qsizetype r = l.indexOf(debut + "Sinusoide " + " 0.333333333333333");
    ASSERT_GE(r, 0) << l.join('\n').toStdString();
    EXPECT_EQ(l.value(r + 1), B(debut.size()) + "modifiee");
    EXPECT_EQ(l.last(), B(15) + "T456");
    const QStringList croquis = Lignes(d.pages[1]);
    EXPECT_EQ(croquis[1], B(20) + "T384");
    EXPECT_EQ(croquis[2], B(25) + "T463");
    // Drawn to the scale it prints.
    EXPECT_TRUE(croquis.join('\n').contains("T488"));
    EXPECT_FALSE(croquis.join('\n').contains("T464"));
}

// Each cam type's data sheet read back from its PDF: its headings and the study's values,
// then the sketch on a page of its own where the type has one.
TEST_F(Fiches, LesFichesDisentLeursDonneesEtLeurCroquisSuit)
{
    struct Cas {
        QString type;
        void (*fiche)();
        std::vector<std::pair<int, double>> valeurs; // caption, value of the study
        bool croquis;
    };
    const Cas cas[] = {
        {"Lineaire", ImprimeDonneesLineaire, {{199, 10}, {74, 100}, {110, 40}}, false},
        {"Cylindrique", ImprimeDonneesCylindrique, {{219, 80}, {110, 40}, {199, 10}, {74, 100}}, false},
        {"Oscillation", ImprimeDonneesOscillation, {{203, 60}, {206, 90}, {219, 80}, {110, 40}, {199, 10}, {74, 100}},
         true},
        {"ConjuguesOscillation", ImprimeDonneesConjuguees, {{643, 60}, {649, 40}, {644, 90}, {645, 90}, {74, 100}},
         true},
    };
    ImpressionPdf pdf;
    for (const Cas& c : cas) {
        Cam(c.type);
        Etat.LigneImpression = 0;
        c.fiche();
        EXPECT_FALSE(Printer().DocumentEnCours());
    }
    const std::vector<std::vector<QStringList>> papiers = PapiersLus(pdf.Fichiers());
    ASSERT_EQ(papiers.size(), std::size(cas));
    for (size_t n = 0; n < std::size(cas); ++n) {
        const Cas& c = cas[n];
        SCOPED_TRACE(c.type.toStdString());
        const std::vector<QStringList>& pages = papiers[n];
        ASSERT_EQ(pages.size(), c.croquis ? 2u : 1u);
        const QStringList& fiche = pages[0];
        EXPECT_GE(LigneAvec(fiche, {QStringLiteral("Essai.Lin"), QStringLiteral("T383")}), 0);
        EXPECT_GE(LigneAvec(fiche, {QStringLiteral("T384")}), 0);
        EXPECT_GE(LigneAvec(fiche, {QStringLiteral("T202")}), 0);
        for (const auto& [legende, valeur] : c.valeurs)
            EXPECT_EQ(ValeurLue(fiche, Texte(legende)), valeur) << legende;
        // The segments' table: its heading, then one row per segment with its law and S.
        const int entete = LigneAvec(fiche, {QStringLiteral("T403"), QStringLiteral("S.")});
        ASSERT_GE(entete, 0);
        for (int i = 1; i <= Etat.Came->NbSegments; ++i)
            EXPECT_GE(LigneAvec(fiche.mid(entete), {QStringLiteral(" %1 ").arg(i), QStringLiteral("180"),
                                                    QStringLiteral("MS"), QStringLiteral("0.5")}),
                      0)
                << "segment " << i;
        if (c.croquis) {
            EXPECT_GE(LigneAvec(fiche, {QStringLiteral("T456")}), 0);
            EXPECT_GE(LigneAvec(pages[1], {QStringLiteral("T463")}), 0);
        }
    }
}

TEST_F(Fiches, LaFicheConjugueeNommeSesCamesEtLInertieEnO1)
{
    Cam(QStringLiteral("ConjuguesOscillation"));
    Etat.Came->InertieO1 = 2.5;
    Etat.Came->CoupleO1 = 3;
    ImprimeDonneesConjuguees();
    ASSERT_EQ(Documents().size(), 1u);
    const QString page = Lignes(Documents()[0].pages[0]).join('\n');
    // Both cams in the working language, and the inertia that is printed is the one at O1.
    EXPECT_TRUE(page.contains("T647")) << page.toStdString();
    EXPECT_TRUE(page.contains("T648"));
    EXPECT_FALSE(page.contains("Came guide") || page.contains("Came suiveuse"));
    EXPECT_TRUE(page.contains("T523" + B(15) + "(kg·m²) : 2.5")) << page.toStdString();
    EXPECT_FALSE(page.contains("T234"));
    // The constant torque at O1 is an input of the pair's forces: the sheet gives it.
    EXPECT_TRUE(page.contains("T524" + B(17) + "(N·m) :  3")) << page.toStdString();
    // Its sketch is drawn to the scale it prints: it does not say it is not to scale.
    ASSERT_EQ(Documents()[0].pages.size(), 2u);
    const QString croquis = Lignes(Documents()[0].pages[1]).join('\n');
    EXPECT_TRUE(croquis.contains("T488")) << croquis.toStdString();
    EXPECT_FALSE(croquis.contains("T464")) << croquis.toStdString();
}

// The key-points paper read back from the PDF in each language: the radii it gives for a
// disc cam are those of the roller centre's (pitch) curve and say so, as the results window
// does, and so does the smallest radius of curvature; a translating follower's rise reads a
// positive pressure angle, as every other cam's.
TEST_F(Fiches, LesPointsRemarquablesNommentLesRayonsDuCentreDuGalet)
{
    const LangueRetablie retour;
    DossierProgramme dossier;
    dossier.OuvreBase();
    const struct {
        const char* langue;
        const char* maxi;
        const char* mini;
        const char* courbure;
    } langues[] = {{"Français", "Rayon primitif maxi (centre galet)", "Rayon primitif mini (centre galet)",
                    "Rayon de courbure mini (centre galet)"},
                   {"English", "Max. pitch radius (roller centre)", "Min. pitch radius (roller centre)",
                    "Min. radius of curvature (roller centre)"},
                   {"Español", "Radio primitivo máx. (centro rodillo)", "Radio primitivo mín. (centro rodillo)",
                    "Radio de curvatura mín. (centro rodillo)"}};
    for (const auto& l : langues) {
        SCOPED_TRACE(l.langue);
        Etat.LangueTravail = QString::fromUtf8(l.langue);
        ChargeTextes();
        Etat.NomFichier = QStringLiteral("Essai");
        ImpressionPdf pdf;
        Cam(QStringLiteral("Lineaire"));
        Etat.Came->RayonMaxi = 60;
        Etat.Came->RayonMini = 40;
        Etat.Came->RayonCourbureMini = 12.34;
        // The tangent 80 degrees from the radius: leaning forward, a rise of 10 degrees.
        Etat.Came->AnglePressionMaxi = 80 * std::numbers::pi / 180;
        Etat.LigneImpression = 0;
        ImprimePointsRemarquables();
        const std::vector<std::vector<QStringList>> papiers = PapiersLus(pdf.Fichiers());
        ASSERT_EQ(papiers.size(), 1u);
        const QStringList& page = papiers[0][0];
        const auto valeur = [&](const char* legende) {
            const int r = LigneAvec(page, {QString::fromUtf8(legende)});
            EXPECT_GE(r, 0) << legende << "\n" << page.join('\n').toStdString();
            return r >= 0 ? page[r].section(QLatin1Char(':'), -1).trimmed() : QString();
        };
        EXPECT_EQ(valeur(l.maxi), QStringLiteral("60"));
        EXPECT_EQ(valeur(l.mini), QStringLiteral("40"));
        EXPECT_EQ(valeur(l.courbure), QStringLiteral("12.34"));
        EXPECT_EQ(page[LigneAvec(page, {Texte(358)})].section(QLatin1Char(':'), -1).trimmed(), QStringLiteral("10"));
        EXPECT_LT(LigneAvec(page, {Texte(471)}), 0);
    }
}

// Read back from the PDF in the user's language: a segment whose law is a law point file
// is named as the windows name it, never by the key the study keeps; the sheets of the
// cams with a gravity dial print the direction the forces were computed with.
TEST_F(Fiches, LaLoiFichierEtLaPesanteurSeLisentDansLaLangueDeTravail)
{
    const LangueRetablie retour;
    DossierProgramme dossier;
    dossier.OuvreBase();
    struct Cas {
        const char* type;
        void (*fiche)();
        bool gravite;
    };
    const Cas cas[] = {{"Angulaire", ImprimeDonneesAngulaire, true},   {"Lineaire", ImprimeDonneesLineaire, true},
                       {"Cylindrique", ImprimeDonneesCylindrique, true}, {"Oscillation", ImprimeDonneesOscillation, false},
                       {"ConjuguesOscillation", ImprimeDonneesConjuguees, false}};
    // The words a person of each language reads in the data windows.
    const struct {
        const char* langue;
        const char* loi;
        const char* gravite;
    } langues[] = {{"English", "Point-by-point file", "Gravity direction"},
                   {"Español", "Archivo punto a punto", "Dirección de la gravedad"}};
    for (const auto& l : langues) {
        SCOPED_TRACE(l.langue);
        Etat.LangueTravail = QString::fromUtf8(l.langue);
        ChargeTextes();
        Etat.NomFichier = QStringLiteral("Essai");
        ImpressionPdf pdf;
        for (const Cas& c : cas) {
            Cam(QString::fromLatin1(c.type), 1);
            Etat.Came->Segments[1].NomLoi = Etat.Came->SegmentsConjugues[1].NomLoi = QStringLiteral("Fichier");
            Etat.Came->Segments[1].Duree = Etat.Came->SegmentsConjugues[1].Duree = 360;
            Etat.Came->AngleMontage = 235;
            Etat.Came->Segments[1].CoefS = Etat.Came->SegmentsConjugues[1].CoefS = 0.25;
            Etat.LigneImpression = 0;
            c.fiche();
        }
        const std::vector<std::vector<QStringList>> papiers = PapiersLus(pdf.Fichiers());
        ASSERT_EQ(papiers.size(), std::size(cas));
        for (size_t n = 0; n < std::size(cas); ++n) {
            SCOPED_TRACE(cas[n].type);
            const QStringList& fiche = papiers[n][0];
            const int entete = LigneAvec(fiche, {Texte(403), QStringLiteral("S.")});
            ASSERT_GE(entete, 0);
            // The one segment's row: its S on the page, its law as the windows show it, whole
            // (its last words under its column where the row would run off the page).
            const int r = LigneAvec(fiche.mid(entete + 1), {QStringLiteral(" 1 "), QStringLiteral("360"), QStringLiteral("0.25")});
            ASSERT_GE(r, 0) << fiche.join('\n').toStdString();
            const QString rangee = fiche[entete + 1 + r], suite = fiche.value(entete + 2 + r);
            const QString loi = QString::fromUtf8(l.loi);
            const qsizetype debutLoi = rangee.indexOf(loi.section(QLatin1Char(' '), 0, 0));
            ASSERT_GT(debutLoi, 0) << rangee.toStdString();
            const QString lue = rangee.mid(debutLoi).remove(QStringLiteral("0.25")).simplified();
            if (lue != loi) {
                EXPECT_EQ(suite.indexOf(QRegularExpression(QStringLiteral("\\S"))), debutLoi) << suite.toStdString();
                EXPECT_EQ(lue + QLatin1Char(' ') + suite.simplified(), loi) << suite.toStdString();
            }
            EXPECT_FALSE(fiche.join('\n').contains(QStringLiteral("Fichier")));
            const int g = LigneAvec(fiche, {QString::fromUtf8(l.gravite)});
            EXPECT_EQ(g >= 0, cas[n].gravite);
            if (cas[n].gravite && g >= 0) {
                EXPECT_EQ(ValeurLue(fiche, QString::fromUtf8(l.gravite)), 235) << fiche[g].toStdString();
                // In the geometry, before the masses.
                EXPECT_LT(g, LigneAvec(fiche, {Texte(cas[n].type == std::string("Angulaire") ? 209 : 239)}));
            }
        }
    }
}

// Each printing service, registered as the program does, prints its own paper of a computed
// study: read back from the PDFs, the headings and the calculation's own numbers.
TEST_F(Fiches, ChaqueServiceImprimeLEtudeCalculee)
{
    PrepareEtudeAngulaire();
    TextesNumerotes();
    DonneTexte(1602, QStringLiteral("T1602"));
    DonneTexte(1603, QStringLiteral("T1603"));
    Etat.NomFichier = QStringLiteral("Essai.Ang");
    Etat.Came->Type = TypeCame::Angulaire;
    Etat.Came->PointsParDegre = 1;
    ASSERT_TRUE(CalculeCameAngulaire().Reussi);
    ASSERT_TRUE(DialoguesScriptes::Messages().empty());
    ASSERT_EQ(Etat.Came->NbPoints, 360);
    EnregistreImpressionCame();
    ImpressionPdf pdf;
    const std::vector<Commande*> services = {
        &Services.ImprimeDonneesAngulaire, &Services.ImprimePointsRemarquables, &Services.ImprimeProfil,
        &Services.ImprimeGraphMouvement,   &Services.ImprimeGraphAngulaire,     &Services.ImprimeGraphForces,
        &Services.ImprimePointsLoi,        &Services.ImprimePointsForces};
    for (Commande* s : services) {
        ASSERT_TRUE(*s);
        Etat.LigneImpression = 0;
        (*s)();
    }
    ASSERT_EQ(pdf.Fichiers().size(), static_cast<qsizetype>(services.size()));
    const std::vector<std::vector<QStringList>> papiers = PapiersLus(pdf.Fichiers());
    ASSERT_EQ(papiers.size(), services.size());
    for (const auto& papier : papiers) {
        ASSERT_FALSE(papier.empty());
        EXPECT_GE(LigneAvec(papier[0], {QStringLiteral("Essai.Ang"), QStringLiteral("T383")}), 0);
    }
    const double degres = 180 / std::numbers::pi;

    // The data sheet: the mechanism and the segments as the study gives them.
    const QStringList& donnees = papiers[0][0];
    EXPECT_GE(LigneAvec(donnees, {QStringLiteral("T384")}), 0);
    const std::pair<int, double> mecanisme[] = {{203, Etat.Came->PivotX},       {204, Etat.Came->PivotY}, {205, Etat.Came->LongueurBrasA},
                                                {206, Etat.Came->LongueurBras}, {199, Etat.Came->RayonGalet}, {74, Etat.Came->VitesseCame},
                                                {452, Etat.Came->MasseExterieure}};
    for (const auto& [legende, valeur] : mecanisme)
        EXPECT_EQ(ValeurLue(donnees, Texte(legende)), valeur) << legende;
    const int entete = LigneAvec(donnees, {QStringLiteral("T403"), QStringLiteral("T457"), QStringLiteral("S.")});
    ASSERT_GE(entete, 0);
    for (int i = 1; i <= Etat.Came->NbSegments; ++i) {
        const SegmentLoi& g = Etat.Came->Segments[i];
        EXPECT_GE(LigneAvec(donnees.mid(entete), {QStringLiteral(" %1 ").arg(i), QString::number(g.AngleDebut),
                                                  QString::number(g.AngleFin), QString::number(g.Duree), g.NomLoi}),
                  0)
            << "segment " << i;
    }
    ASSERT_EQ(papiers[0].size(), 2u);
    EXPECT_GE(LigneAvec(papiers[0][1], {QStringLiteral("T463")}), 0);

    // The remarkable points: the calculation's extremes, rounded as printed.
    const QStringList& remarquables = papiers[1][0];
    EXPECT_GE(LigneAvec(remarquables, {QStringLiteral("T467")}), 0);
    const std::pair<int, double> extremes[] = {{222, Etat.Came->VitesseGaletMaxiExacte},
                                               {1602, Etat.Came->RayonMaxi},
                                               {1603, Etat.Came->RayonMini},
                                               {357, Etat.Came->RayonCourbureMini},
                                               {358, std::fabs(Etat.Came->AnglePressionMaxi * degres - 90)},
                                               {477, Etat.Came->VitesseMaxi},
                                               {479, Etat.Came->AccelerationMaxi},
                                               {482, Etat.Came->VitesseAngulaireMaxi},
                                               {483, Etat.Came->AccelerationAngulaireMaxi},
                                               {484, Etat.Came->ForceMaxi},
                                               {485, Etat.Came->CoupleMaxi}};
    for (const auto& [legende, valeur] : extremes) {
        int decimales = 0;
        const double lu = ValeurLue(remarquables, Texte(legende), &decimales);
        EXPECT_NEAR(lu, valeur, 0.5 * std::pow(10.0, -decimales) + 1e-9) << legende;
        EXPECT_NE(valeur, 0) << legende;
    }

    // The profile and the graphs under their titles, each curve labelled by its extreme.
    EXPECT_GE(LigneAvec(papiers[2][0], {QStringLiteral("T292")}), 0);
    EXPECT_GE(LigneAvec(papiers[2][0], {QStringLiteral("T449")}), 0);
    const struct {
        size_t papier;
        int titre, courbe;
        double extreme;
    } graphes[] = {{3, 448, 441, Etat.Came->RayonMaxi}, {3, 448, 444, Etat.Came->AccelerationMaxi},
                   {4, 440, 443, Etat.Came->VitesseAngulaireMaxi}, {5, 445, 446, Etat.Came->ForceMaxi}, {5, 445, 78, Etat.Came->CoupleMaxi}};
    for (const auto& g : graphes) {
        const QStringList& page = papiers[g.papier][0];
        EXPECT_GE(LigneAvec(page, {Texte(g.titre)}), 0) << g.titre;
        const int ligne = LigneAvec(page, {Texte(g.courbe), Texte(442)});
        ASSERT_GE(ligne, 0) << g.courbe;
        const QString apres = page[ligne].section(Texte(442), 1).trimmed().section(QLatin1Char(' '), 0, 0);
        EXPECT_NEAR(apres.toDouble(), g.extreme, 0.005 + 1e-9) << g.courbe << " " << apres.toStdString();
    }

    // The listings: a row for each point, its numbers the calculation's.
    const auto rangee = [](const std::vector<QStringList>& papier, double angle) -> QStringList {
        const QString debut = QString::number(angle, 'f', 2);
        for (const QStringList& page : papier)
            for (const QString& l : page)
                if (l.trimmed().section(QLatin1Char(' '), 0, 0) == debut)
                    return l.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        return {};
    };
    EXPECT_GE(LigneAvec(papiers[6][0], {QStringLiteral("T466")}), 0);
    EXPECT_GE(LigneAvec(papiers[6][0], {QStringLiteral("T155"), QStringLiteral("T76"), QStringLiteral("T157")}), 0);
    EXPECT_GE(LigneAvec(papiers[7][0], {QStringLiteral("T465")}), 0);
    EXPECT_GE(LigneAvec(papiers[7][0], {QStringLiteral("T155"), QStringLiteral("T77"), QStringLiteral("T242")}), 0);
    for (const int i : {1, 45, 100, 200, 300, 360}) {
        SCOPED_TRACE(i);
        const PointLoi& p = Etat.Came->PointsLoi[i];
        const PointCinematique& a = Etat.Came->PointsAngulaires[i];
        const QStringList loi = rangee(papiers[6], p.AngleCame);
        ASSERT_EQ(loi.size(), 7);
        const double attendus[] = {p.AngleCame, p.Position, p.Vitesse, p.Acceleration, a.Position, a.Vitesse, a.Acceleration};
        for (int k = 0; k < 7; ++k)
            EXPECT_NEAR(loi[k].toDouble(), attendus[k], 0.005 + 1e-9) << k;
        const QStringList forces = rangee(papiers[7], p.AngleCame);
        ASSERT_EQ(forces.size(), 3);
        EXPECT_NEAR(forces[1].toDouble(), p.Force, 0.005 + 1e-9);
        EXPECT_NEAR(forces[2].toDouble(), p.Couple, 0.005 + 1e-9);
    }
    EXPECT_TRUE(Services.DessinConjuguees && Services.ImprimeProfilDeveloppe && Services.ImprimePointsLoiConjuguees
                && Services.ImprimeDonneesConjuguees && Services.ImprimeDonneesOscillation
                && Services.ImprimeDonneesCylindrique && Services.ImprimeDonneesLineaire);
}

// The 720 rows of a table printed to PDF, read back: twelve pages, each under the column
// headings and numbered of 12, the angles in order, each once, with the cam's values.
TEST_F(Fiches, LaTableDesPointsEnPdfDonneChaqueAngleUneFois)
{
    ImpressionPdf pdf;
    Cam(QStringLiteral("Angulaire"), 2, 720);
    for (int i = 0; i <= 720; ++i) {
        Etat.Came->PointsLoi[i].Position = 50 + i / 100.0;
        Etat.Came->PointsAngulaires[i].Position = i / 20.0;
    }
    ImprimePointsLoi();
    ASSERT_EQ(pdf.Fichiers().size(), 1);
    const std::vector<QStringList> pages = PagesLues(pdf.Fichiers()[0]);
    ASSERT_EQ(pages.size(), 12u);
    int attendu = 1;
    for (size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        EXPECT_GE(LigneAvec(pages[p], {QStringLiteral("T155"), QStringLiteral("T76"), QStringLiteral("T157")}), 0);
        EXPECT_GE(LigneAvec(pages[p], {QStringLiteral("T413 %1 ").arg(p + 1), QStringLiteral(" / "), QStringLiteral(" 12")}), 0);
        for (const QString& l : pages[p]) {
            const QStringList n = l.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            bool nombre = false;
            if (n.size() != 7 || (n[0].toDouble(&nombre), !nombre))
                continue;
            EXPECT_EQ(n[0].toDouble(), attendu) << l.toStdString();
            EXPECT_NEAR(n[1].toDouble(), 50 + attendu / 100.0, 0.005 + 1e-9) << l.toStdString();
            EXPECT_NEAR(n[4].toDouble(), attendu / 20.0, 0.005 + 1e-9) << l.toStdString();
            ++attendu;
        }
    }
    EXPECT_EQ(attendu, 721);
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
}

} // namespace
