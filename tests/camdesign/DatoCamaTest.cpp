#include "state/ControlesChamps.h"
#include "Outils.h"
#include "camdesign/calc/EtudeCame.h"
#include "support/Evenements.h"
#include "support/LangueRetablie.h"

#include "camdesign/Dessins.h"
#include "camprint/ImpressionCames.h"
#include "support/Pdf.h"
#include "camdesign/Fenetres.h"
#include "platform/Champs.h"
#include "platform/Grille.h"

#include <QApplication>
#include <QColor>
#include <QWindow>
#include <QClipboard>
#include <QGroupBox>
#include <functional>
#include "camdesign/calc/Geometrie.h"
#include <QLabel>
#include "platform/Nombres.h"
#include "localisation/Textes.h"
#include <QPushButton>
#include <QScrollBar>
#include <array>
#include <QTest>
#include <cmath>
#include <numbers>

QByteArray FichierLoiMontee(int lignes)
{
    QByteArray texte;
    const double pi = std::numbers::pi;
    for (int i = 0; i < lignes; ++i) {
        const double t = i / 720.0;
        texte += QByteArray::number((1 - std::cos(2 * pi * t)) / 2, 'g', 12) + ';' +
                 QByteArray::number(pi * std::sin(2 * pi * t), 'g', 12) + ';' +
                 QByteArray::number(2 * pi * pi * std::cos(2 * pi * t), 'g', 12) + "\r\n";
    }
    return texte;
}

namespace {

struct Page {
    const char* debut; // only page 1 types it
    const char* fin;
    const char* duree;
    const char* loi;
    const char* c;
};

// The mechanism of a disc cam whose arm swings between 30 and 45 degrees: pivot 100 mm
// from the cam centre, arm 80 mm, roller 10 mm, 60 rpm.
void TapeMecanisme(DatoCama* f)
{
    Tape(f->Text1, QStringLiteral("100"));
    Tape(f->Text2, QStringLiteral("0"));
    Tape(f->Text3, QStringLiteral("60"));
    Tape(f->Text4, QStringLiteral("80"));
    Tape(f->Text5, QStringLiteral("0"));
    Tape(f->Text6, QStringLiteral("10"));
    Tape(f->Text18, QStringLiteral("60"));
    Tape(f->Text7, QStringLiteral("2"));
    Tape(f->Text8, QStringLiteral("1"));
    Tape(f->Text9, QStringLiteral("20"));
    Tape(f->Text10, QStringLiteral("1"));
    Tape(f->Text11, QStringLiteral("0"));
    Tape(f->Text12, QStringLiteral("0"));
}

void TapePage(DatoCama* f, const Page& p)
{
    if (f->Text14->isEnabled())
        f->Text14->setText(QString::fromLatin1(p.debut));
    f->Text15->setText(QString::fromLatin1(p.fin));
    f->Text16->setText(QString::fromLatin1(p.duree));
    f->Combo1->setEditText(QString::fromLatin1(p.loi));
    f->Text19->setText(QString::fromLatin1(p.c));
    f->Suivante_Click();
}

DatoCama* Ouvre()
{
    DatoCama* f = DatoCama::Instance();
    MontreFenetreEtude(f);
    return f;
}

// The window at page 1 of a study of `n` segments.
DatoCama* PagePremiere(int n)
{
    DatoCama* f = Ouvre();
    TapeMecanisme(f);
    f->Text13->setText(QString::number(n));
    f->Text13_LostFocus();
    return f;
}

} // namespace

TEST_F(FenetresCame, DatoCamaUneEtudeTapeeSeCalcule)
{
    Etat.Came->Type = TypeCame::Angulaire;
    DatoCama* f = Ouvre();
    EXPECT_FALSE(f->Picture5->isEnabled());
    EXPECT_FALSE(f->Calculer->isEnabled());
    EXPECT_EQ(f->Text17->text(), QStringLiteral("270"));

    TapeMecanisme(f);
    EXPECT_TRUE(f->Picture5->isEnabled());
    EXPECT_DOUBLE_EQ(Etat.Came->PivotX, 100);
    EXPECT_DOUBLE_EQ(Etat.Came->LongueurBras, 80);
    EXPECT_DOUBLE_EQ(Etat.Came->VitesseCame, 60);

    f->Text13->setText(QStringLiteral("4"));
    f->Text13_LostFocus();
    ASSERT_EQ(Etat.Came->Segments.size(), 5u);
    EXPECT_EQ(f->Grille->Rows(), 5);
    const Page pages[] = {{"30", "45", "120", "MS", "0.5"},
                          {"", "45", "60", "CYC", "0.5"},
                          {"", "30", "120", "MSC20", "0.5"},
                          {"", "30", "60", "SHM", "0.5"}};
    for (int k = 0; k < 4; ++k) {
        TapePage(f, pages[k]);
        EXPECT_TRUE(Etat.Came->Segments[static_cast<size_t>(k) + 1].SegmentValide) << k;
    }
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(f->Suivante->isEnabled());
    EXPECT_TRUE(f->Calculer->isEnabled());
    // Each page starts where the previous one ended.
    EXPECT_DOUBLE_EQ(Etat.Came->Segments[3].AngleDebut, 45);
    EXPECT_DOUBLE_EQ(Etat.Came->Segments[2].PositionDebut, Etat.Came->Segments[1].PositionFin);
    EXPECT_NEAR(Etat.Came->Segments[1].PositionDebut, std::sqrt(16400 - 16000 * std::cos(30 * std::numbers::pi / 180)), 1e-9);
    EXPECT_DOUBLE_EQ(Etat.Came->Segments[1].Temps, 120.0 / 60 / 6);
    EXPECT_EQ(f->Grille->TextMatrix(3, 5), QStringLiteral("MSC20"));
    EXPECT_EQ(f->Grille->TextMatrix(1, 3), QStringLiteral("50.43"));

    f->Combo2->setEditText(QStringLiteral("2"));
    EXPECT_TRUE(f->Calculer_Click());
    EXPECT_TRUE(Etat.Document->ModifieeDepuisEnregistrement());
    EXPECT_TRUE(Etat.Document->ResultatsCourants());
    EXPECT_TRUE(resultatsAffiches);
    EXPECT_FALSE(FenetreEtudeVisible(f)); // hidden, not unloaded
    EXPECT_EQ(DatoCama::Chargee(), f);
    EXPECT_EQ(Etat.Came->PointsParDegre, 2);
    EXPECT_EQ(Etat.Came->NbPoints, 720);
    EXPECT_DOUBLE_EQ(Etat.Came->Segments[1].Duree, 120); // degrees again after the calculation
    EXPECT_DOUBLE_EQ(Etat.Came->RayonGalet, 10);
    EXPECT_DOUBLE_EQ(Etat.Came->MasseBrasA, 2);
    EXPECT_DOUBLE_EQ(Etat.Came->EpaisseurCame, 20);
    EXPECT_DOUBLE_EQ(Etat.Came->AngleMontage, 270);
    EXPECT_NEAR(Etat.Came->PointsAngulaires[240].Position, 45, 1e-6); // end of the rise
    EXPECT_NEAR(Etat.Came->RayonMaxi, std::sqrt(16400 - 16000 * std::cos(45 * std::numbers::pi / 180)), 1e-6);

    // Back from the results: the same fields compute again.
    MontreFenetreEtude(f);
    resultatsAffiches = false;
    f->Calculer_Click();
    EXPECT_TRUE(resultatsAffiches);
    EXPECT_DOUBLE_EQ(Etat.Came->Segments[1].Duree, 120);
}

// The pivot on the negative x side: the arm that swings through the line pivot - cam
// centre is caught, with its message and no results.
TEST_F(FenetresCame, DatoCamaBrasQuiCroiseLaLigneDuPivotAGauche)
{
    Etat.Came->Type = TypeCame::Angulaire;
    DatoCama* f = Ouvre();
    TapeMecanisme(f);
    Tape(f->Text1, QStringLiteral("-100"));
    Tape(f->Text6, QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(Etat.Came->PivotX, -100);
    f->Text13->setText(QStringLiteral("2"));
    f->Text13_LostFocus();
    TapePage(f, {"170", "190", "180", "MS", "0.5"});
    TapePage(f, {"", "170", "180", "MS", "0.5"});
    ASSERT_TRUE(f->Calculer->isEnabled());
    DialoguesScriptes::Efface();
    EXPECT_FALSE(f->Calculer_Click());
    const auto messages = Messages();
    EXPECT_TRUE(std::find(messages.begin(), messages.end(), T(427)) != messages.end());
    EXPECT_FALSE(resultatsAffiches);
    EXPECT_FALSE(Etat.Document->Calculee());
}

// Arms that cross, refused by a click on Calculate from the step: the keys go to the arm's
// angle, the field that mends it, its text selected (a digit typed at once replaces it), and
// the person goes on to any other field of the arm by a click.
TEST_F(FenetresCame, DatoCamaBrasQuiCroisentRendentLesTouchesALAngleDuBras)
{
    Etat.Came->Type = TypeCame::Angulaire;
    DatoCama* f = Ouvre();
    TapeMecanisme(f);
    Tape(f->Text1, QStringLiteral("-100"));
    Tape(f->Text6, QStringLiteral("5"));
    f->Text13->setText(QStringLiteral("2"));
    f->Text13_LostFocus();
    TapePage(f, {"170", "190", "180", "MS", "0.5"});
    TapePage(f, {"", "170", "180", "MS", "0.5"});
    ASSERT_TRUE(f->Calculer->isEnabled());
    MontreActive(f->window());
    Clique(f->Combo2);
    QApplication::processEvents();
    {
        BoitesAuClavier boites(Qt::Key_Return);
        Clique(f->Calculer);
        QApplication::processEvents();
        ASSERT_EQ(boites.Textes().size(), 1) << boites.Textes().join(" | ").toStdString();
        EXPECT_TRUE(boites.Textes()[0].startsWith(T(427))) << boites.Textes()[0].toStdString();
    }
    QApplication::processEvents();
    EXPECT_FALSE(resultatsAffiches);
    ASSERT_EQ(Focus(), f->Text5);
    EXPECT_EQ(f->Text5->selectedText(), f->Text5->text());
    EXPECT_EQ(CouleurChamp(f->Text5), QColor(0, 255, 255));
    EXPECT_NE(CouleurChamp(f->Combo2), QColor(0, 255, 255));
    const QString pas = f->Combo2->currentText();
    QTest::keyClick(f->window()->windowHandle(), '7');
    QApplication::processEvents();
    EXPECT_EQ(f->Text5->text(), QStringLiteral("7"));
    EXPECT_EQ(f->Combo2->currentText(), pas);
    // Another arm field, reached by a click: nothing holds the person in the angle.
    {
        BoitesAuClavier boites(Qt::Key_Return);
        Clique(f->Text3);
        QApplication::processEvents();
        EXPECT_TRUE(boites.Textes().isEmpty()) << boites.Textes().join(" | ").toStdString();
    }
    EXPECT_EQ(Focus(), f->Text3);
}

// The radii the segment grid shows are those the data sheet prints, digit for digit, and
// each fits its column.
TEST_F(FenetresCame, DatoCamaRayonsDeLaGrilleCommeSurLaFiche)
{
    Etat.Came->Type = TypeCame::Angulaire;
    DatoCama* f = PagePremiere(4);
    const Page pages[] = {{"30", "150", "120", "MS", "0.5"},
                          {"", "150", "60", "CYC", "0.5"},
                          {"", "30", "120", "MSC20", "0.5"},
                          {"", "30", "60", "SHM", "0.5"}};
    for (const Page& p : pages)
        TapePage(f, p);
    // sqrt(100² + 80² - 2·100·80·cos 30°) = 50.434 mm, and 173.94 mm at 150°.
    EXPECT_EQ(f->Grille->TextMatrix(1, 3), QStringLiteral("50.43"));
    EXPECT_EQ(f->Grille->TextMatrix(1, 4), QStringLiteral("173.94"));
    for (int k = 1; k <= 4; ++k)
        for (const int c : {3, 4})
            EXPECT_GE(f->Grille->columnWidth(c), f->Grille->fontMetrics().horizontalAdvance(f->Grille->TextMatrix(k, c)) + 6)
                << k << " " << c;
    ImpressionPdf pdf;
    ImprimeDonneesAngulaire();
    ASSERT_EQ(pdf.Fichiers().size(), 1);
    const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        int trouvees = 0;
        for (const QString& ligne : lignes) {
            const QStringList mots = ligne.simplified().split(QLatin1Char(' '));
            if (mots.size() < 7 || mots[0] != QString::number(k) || !mots.contains(f->Grille->TextMatrix(k, 5)))
                continue;
            ++trouvees;
            EXPECT_EQ(mots[4], f->Grille->TextMatrix(k, 3)) << ligne.toStdString();
            EXPECT_EQ(mots[5], f->Grille->TextMatrix(k, 4)) << ligne.toStdString();
        }
        EXPECT_EQ(trouvees, 1);
    }
}

// Pivot 100 mm, arms 60/80, roller 10: on the dwell at 0 degrees the roller sits on the
// line of centres, where the cam pushes square to the arm's motion and the follower jams.
// The study is refused with the cam angles and the pressure angle; no force is shown.
TEST_F(FenetresCame, DatoCamaSuiveurBloqueRefuse)
{
    Etat.Came->Type = TypeCame::Angulaire;
    DatoCama* f = Ouvre();
    TapeMecanisme(f);
    f->Text13->setText(QStringLiteral("4"));
    f->Text13_LostFocus();
    TapePage(f, {"0", "0", "60", "CYC", "0.5"});
    TapePage(f, {"", "20", "120", "CYC", "0.5"});
    TapePage(f, {"", "20", "60", "CYC", "0.5"});
    TapePage(f, {"", "0", "120", "CYC", "0.5"});
    ASSERT_TRUE(f->Calculer->isEnabled());
    Messages();
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    EXPECT_FALSE(Etat.Document->Calculee());
    EXPECT_FALSE(resultatsAffiches);
    EXPECT_FALSE(Etat.Document->Calculee());
    const std::vector<QString> messages = Messages();
    const auto refus = std::find_if(messages.begin(), messages.end(), [](const QString& m) { return m.startsWith(T(825)); });
    ASSERT_NE(refus, messages.end());
    EXPECT_TRUE(refus->contains(T(815) + QStringLiteral(" 10.0 ") + T(173) + QStringLiteral(" : ") + T(135)
                                + QStringLiteral(" 90.00 ")))
        << refus->toStdString();
    EXPECT_TRUE(refus->endsWith(T(826))) << refus->toStdString();
}

// What the calculation tells without refusing (rollers larger than the radius, then the
// profile the roller cannot follow) reaches the user from the window, in that order, before
// the window's own warning of a study that is not a whole turn; the results still show.
TEST_F(FenetresCame, DatoCamaLesAvisDuCalculArriventDansLOrdre)
{
    Etat.Came->Type = TypeCame::Angulaire;
    DatoCama* f = Ouvre();
    TapeMecanisme(f);
    Tape(f->Text6, QStringLiteral("30"));
    f->Text13->setText(QStringLiteral("2"));
    f->Text13_LostFocus();
    TapePage(f, {"30", "45", "150", "MS", "0.5"});
    TapePage(f, {"", "30", "150", "MS", "0.5"});
    ASSERT_TRUE(f->Calculer->isEnabled());
    Messages();
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    EXPECT_TRUE(Etat.Document->Calculee());
    EXPECT_TRUE(resultatsAffiches);
    const std::vector<QString> messages = Messages();
    ASSERT_GE(messages.size(), 2u);
    EXPECT_TRUE(messages.front().startsWith(T(432) + " ; ")) << messages.front().toStdString();
    EXPECT_TRUE(messages.back().startsWith(T(807))) << messages.back().toStdString();
    // A curvature list, when there is one, comes between the two.
    for (size_t i = 1; i + 1 < messages.size(); ++i)
        EXPECT_TRUE(messages[i].startsWith(T(428))) << messages[i].toStdString();
}

// A change of the arm's geometry (Dist. 'a' typed, pasted or deleted with the mouse) keeps
// the pages given and the points per degree, as the other data windows do: only the
// radii of the grid follow the new pivot, and the study computes with them.
TEST_F(FenetresCame, DatoCamaUneToucheDansLeMecanismeGardeLesSegments)
{
    DatoCama* f = PagePremiere(1);
    MontreActive(f->window());
    f->Combo2->setEditText(QStringLiteral("2"));
    TapePage(f, {"30", "45", "360", "MS", "0.5"});
    ASSERT_TRUE(f->Calculer->isEnabled());
    const struct {
        const char* chemin;
        std::function<void()> change;
        double pivot;
    } cas[] = {
        {"typed", [f] { Tape(f->Text1, QStringLiteral("101")); }, 101},
        {"pasted",
         [f] {
             f->Text1->setFocus();
             QApplication::clipboard()->setText(QStringLiteral("102"));
             f->Text1->selectAll();
             QTest::keyClick(f->Text1, Qt::Key_V, Qt::ControlModifier);
         },
         102},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.chemin);
        c.change();
        ASSERT_DOUBLE_EQ(Etat.Came->PivotX, c.pivot);
        EXPECT_TRUE(f->Calculer->isEnabled());
        EXPECT_FALSE(f->Text14->isEnabled());
        EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("2"));
        EXPECT_EQ(f->Grille->TextMatrix(1, 5), QStringLiteral("MS"));
        EXPECT_EQ(f->Grille->TextMatrix(1, 3),
                  NombreEcran(*RayonBrasAtteint(c.pivot, 0, 80, 30, 0), QStringLiteral("###.##")));
        EXPECT_EQ(f->Grille->TextMatrix(1, 4),
                  NombreEcran(*RayonBrasAtteint(c.pivot, 0, 80, 45, 0), QStringLiteral("###.##")));
    }
    Clique(f->Calculer);
    EXPECT_TRUE(resultatsAffiches);
    EXPECT_EQ(Etat.Came->PointsParDegre, 2);
    EXPECT_DOUBLE_EQ(Etat.Came->Segments[1].PositionDebut, *RayonBrasAtteint(102, 0, 80, 30, 0));
}

// Every refusal of a page: which text it shows, and the page stays.
TEST_F(FenetresCame, DatoCamaRefusDUnePage)
{
    DonneTexte(TexteDonneeVide, T(TexteDonneeVide));
    DonneTexte(1963, T(1963));
    struct Cas {
        const char* nom;
        std::function<void(DatoCama*)> prepare;
        Page page;
        QString message; // empty: no message
        std::optional<QString> saisie = std::nullopt;
    };
    const Cas cas[] = {
        {"C nul", {}, {"30", "45", "180", "MS", "0"}, Texte(779)},
        {"C un", {}, {"30", "45", "180", "MS", "1"}, Texte(779)},
        {"C au-dela", {}, {"30", "45", "180", "MS", "1.5"}, Texte(779)},
        {"C a virgule", {}, {"30", "45", "180", "MS", "0,5"}, Texte(779) + " " + T(1963)},
        // Nothing stops Next unsaid: a rotation of zero, none, or no law are named.
        // A segment turns the cam more than 0 degrees: said with that range, not as a zero.
        {"rotation nulle", {}, {"30", "45", "0", "MS", "0.5"}, T(713)},
        {"rotation de lettres", {}, {"30", "45", "CYC", "MS", "0.5"}, T(713)},
        {"rotation de plus d'un tour", {}, {"30", "45", "361", "MS", "0.5"}, T(713)},
        {"rotation vide", {}, {"30", "45", "", "MS", "0.5"}, T(TexteDonneeVide)},
        {"sans loi", {}, {"30", "45", "180", "", "0.5"}, T(TexteDonneeVide)},
        {"loi inconnue", {}, {"30", "45", "180", "XYZ", "0.5"}, LoiHorsListe(QStringLiteral("XYZ"))},
        {"Spe en tete", {}, {"30", "45", "180", "Spe", "0.5"}, LoiHorsListe(QStringLiteral("Spe"))},
        // A rise-and-return law would compute as MS in a segment: refused, with its name and why.
        {"loi MSH", {}, {"30", "45", "180", "MSH", "0.5"}, T(103) + QStringLiteral(" ' MSH ' ") + T(820)},
        {"loi MSHC33", {}, {"30", "45", "180", "MSHC33", "0.5"}, T(103) + QStringLiteral(" ' MSHC33 ' ") + T(820)},
        {"parametre trop grand", {}, {"30", "45", "180", "MS_Spe", "0.5"}, T(416), QStringLiteral("99.5")},
        {"parametre nul", {}, {"30", "45", "180", "MS_Spe", "0.5"}, T(416), QStringLiteral("0")},
        {"parametre annule", {}, {"30", "45", "180", "MS_Spe", "0.5"}, T(416), std::nullopt},
        {"vitesse remise a zero", [](DatoCama* f) { Tape(f->Text18, QStringLiteral("0")); },
         {"30", "45", "180", "MS", "0.5"}, T(69)},
        {"bras nul", [](DatoCama* f) { Tape(f->Text4, QStringLiteral("0")); }, {"30", "45", "180", "MS", "0.5"},
         T(69)},
        // A negative arm once reached the "roller out of reach" refusal; it is now refused
        // as a length out of its range, before any geometry.
        {"bras negatif", [](DatoCama* f) { Tape(f->Text4, QStringLiteral("-80")); },
         {"30", "45", "180", "MS", "0.5"}, Texte(712)},
    };
    for (const Cas& c : cas) {
        DatoCama* f = PagePremiere(2);
        if (c.prepare)
            c.prepare(f);
        Messages();
        if (std::string(c.page.loi) == "MS_Spe")
            DialoguesScriptes::AjouteSaisie(c.saisie);
        TapePage(f, c.page);
        const auto m = Messages();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(m.empty()) << c.nom;
        } else {
            ASSERT_EQ(m.size(), 1u) << c.nom;
            // A refusal of a field comes after the field's caption.
            EXPECT_TRUE(m[0].endsWith(c.message)) << c.nom << " " << m[0].toStdString();
        }
        EXPECT_EQ(Etat.SegmentCourant, 1) << c.nom;
        EXPECT_FALSE(Etat.Came->Segments[1].SegmentValide) << c.nom;
        EXPECT_EQ(Etat.Came->Segments.size(), 3u) << c.nom; // nothing dropped
        DatoCama::Decharge();
    }
}

TEST_F(FenetresCame, DatoCamaLoisSpecialesEtCachees)
{
    DatoCama* f = PagePremiere(2);
    DialoguesScriptes::AjouteSaisie(QStringLiteral("50"));
    TapePage(f, {"30", "45", "180", "MS_Spe", "0.5"});
    EXPECT_EQ(Etat.Came->Segments[1].NomLoi, QStringLiteral("MS_Spe_ 50"));
    // A sine-harmonic law is not offered (typed, it is refused: see the page refusals).
    EXPECT_EQ(f->Combo1->findText(QStringLiteral("MSH")), -1);
    EXPECT_GE(f->Combo1->findText(QStringLiteral("MS")), 0);
}

TEST_F(FenetresCame, DatoCamaNombreDeSegments)
{
    DatoCama* f = Ouvre();
    TapeMecanisme(f);
    f->Text13->setText(QStringLiteral("0"));
    f->Text13_LostFocus();
    const auto compte = Messages();
    ASSERT_EQ(compte.size(), 1u);
    EXPECT_TRUE(compte[0].endsWith(T(808) + QLatin1Char(' ') + T(72))) << compte[0].toStdString();
    EXPECT_TRUE(Etat.Came->Segments.empty());

    // "Fichier" is offered once for a one-segment study, and never for more.
    auto fichiers = [f] {
        int n = 0;
        for (int i = 0; i < f->Combo1->count(); ++i)
            n += f->Combo1->itemText(i) == T(755);
        return n;
    };
    f->Text13->setText(QStringLiteral("1"));
    f->Text13_LostFocus();
    f->Text13_LostFocus();
    EXPECT_EQ(fichiers(), 1);
    f->Text13->setText(QStringLiteral("2"));
    f->Text13_LostFocus();
    EXPECT_EQ(fichiers(), 0);
    EXPECT_EQ(Etat.Came->Segments.size(), 3u);

    // Beyond the counts a study can hold: refused with the range, nothing changed.
    f->Text13->setText(QStringLiteral("40000"));
    EXPECT_TRUE(ExecuteCommande([f] { f->Text13_LostFocus(); }));
    const auto m = Messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_TRUE(m[0].endsWith(Texte(714))) << m[0].toStdString();
    EXPECT_EQ(Etat.Came->NbSegments, 2);
    EXPECT_EQ(Etat.Came->Segments.size(), 3u);
}

// The law list names a law point file in the working language, as the drum indexer's does;
// picked, it is the stored law "Fichier".
TEST_F(FenetresCame, DatoCamaNommeLeFichierDeLoiDansLaLangueDeTravail)
{
    const LangueRetablie retour;
    const QString chemin = dossier->Fichier(QStringLiteral("Profils/montee.Lmi"));
    EcritFichier(chemin, FichierLoiMontee(721));
    struct Cas {
        const char* langue;
        const char* libelle;
    };
    for (const Cas& c : {Cas{"Français", "Fichier point à point"}, Cas{"English", "Point-by-point file"},
                         Cas{"Español", "Archivo punto a punto"}}) {
        SCOPED_TRACE(c.langue);
        Etat.LangueTravail = QString::fromUtf8(c.langue);
        ChargeTextes();
        DatoCama* f = PagePremiere(1);
        const QString libelle = QString::fromUtf8(c.libelle);
        EXPECT_GE(f->Combo1->findText(libelle), 0);
        EXPECT_EQ(f->Combo1->findText(QStringLiteral("Fichier")), -1);
        f->Text15->setText(QStringLiteral("45"));
        f->Text16->setText(QStringLiteral("90"));
        f->Combo1->setCurrentIndex(f->Combo1->findText(libelle));
        f->Combo1_LostFocus();
        EXPECT_EQ(f->Text19->text(), QStringLiteral("0.5"));
        DialoguesScriptes::AjouteFichier(chemin);
        f->Suivante_Click();
        ASSERT_EQ(Etat.Came->Segments.size(), 2u);
        EXPECT_EQ(Etat.Came->Segments[1].NomLoi, QStringLiteral("Fichier"));
        EXPECT_TRUE(Etat.Came->Segments[1].SegmentValide);
        EXPECT_EQ(f->Grille->TextMatrix(1, 5), libelle);
        DatoCama::Decharge();
        DialoguesScriptes::Efface();
    }
}

TEST_F(FenetresCame, DatoCamaLeChampLoiProposeLeCDeLaLoi)
{
    DatoCama* f = PagePremiere(1);
    f->Combo1_GotFocus();
    EXPECT_EQ(f->Combo1->currentText(), f->Combo1->itemText(1));
    f->Combo1->setEditText(QStringLiteral("MSC20"));
    f->Text19->clear();
    f->Combo1_LostFocus();
    EXPECT_EQ(f->Text19->text(), QStringLiteral("0.5")); // the law's C, in the form read back
    f->Combo1->setEditText(QStringLiteral("Fichier"));
    f->Combo1_LostFocus();
    EXPECT_EQ(f->Text19->text(), QStringLiteral("0.5"));
    f->Combo1->setEditText(QStringLiteral("Inconnue"));
    f->Combo1_LostFocus();
    EXPECT_EQ(Messages(), std::vector<QString>{MessageDuChamp(LegendeChamp(f->Combo1),
                                                              LoiHorsListe(QStringLiteral("Inconnue")))});
}

// The shown window: a law name refused as the field is left gives the field back with the
// name typed in it, selected, to be corrected; a law point file that cannot be read gives it
// back with the file law still chosen, selected, to pick another file or retype. Each box is
// closed with Enter.
TEST_F(FenetresCame, DatoCamaLoiRefuseeGardeLaLoiTapee)
{
    const QString court = dossier->Fichier(QStringLiteral("Profils/court.Lmi"));
    EcritFichier(court, FichierLoiMontee(720));
    DatoCama* f = PagePremiere(1);
    MontreActive(f->window());
    const QString deuxieme = f->Combo1->itemText(1);
    Clique(f->Combo1->lineEdit());
    ASSERT_EQ(Focus(), f->Combo1);
    EXPECT_EQ(f->Combo1->currentText(), deuxieme);
    f->Combo1->lineEdit()->selectAll();
    {
        BoitesAuClavier boites;
        ::Tape(QStringLiteral("Inconnue"));
        Tab();
        ASSERT_EQ(boites.Textes(), QStringList{MessageDuChamp(LegendeChamp(f->Combo1),
                                                              LoiHorsListe(QStringLiteral("Inconnue")))});
    }
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("Inconnue"));
    EXPECT_EQ(f->Combo1->lineEdit()->selectedText(), QStringLiteral("Inconnue"));

    // The import of a file too short.
    f->Text15->setText(QStringLiteral("45"));
    f->Text16->setText(QStringLiteral("90"));
    f->Combo1->setEditText(QStringLiteral("Fichier"));
    f->Text19->setText(QStringLiteral("0.5"));
    {
        BoitesAuClavier boites;
        boites.AjouteFichier(court);
        Clique(f->Suivante);
        ASSERT_EQ(boites.Textes().size(), 1);
    }
    EXPECT_EQ(Etat.SegmentCourant, 1);
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("Fichier"));
    EXPECT_EQ(f->Combo1->lineEdit()->selectedText(), QStringLiteral("Fichier"));
    EXPECT_EQ(Focus(), f->Combo1);
}

// The shown window: opening the law list with the mouse is not leaving the field; the
// law picked there is looked up once, and its C comes with it.
TEST_F(FenetresCame, DatoCamaLoiChoisieALaSouris)
{
    DatoCama* f = PagePremiere(1);
    MontreActive(f->window());
    Clique(f->Combo1->lineEdit());
    f->Combo1->lineEdit()->selectAll();
    ::Tape(QStringLiteral("Inconnue"));
    Messages();
    f->Text19->clear();
    ChoisitALaSouris(f->Combo1, QStringLiteral("MSC20"));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("MSC20"));
    EXPECT_EQ(Focus(), f->Text19);
    EXPECT_EQ(f->Text19->text(), QStringLiteral("0.5"));
}

// The shown window: the last page accepted with a click on Suivante (the focus that Qt
// moves off the disabled page touches no other field's handler), then Enter computes.
TEST_F(FenetresCame, DatoCamaDernierePageALaSouris)
{
    DatoCama* f = PagePremiere(2);
    MontreActive(f->window());
    for (const auto& page : {std::array<const char*, 4>{"45", "180", "MS", "0.5"}, {"30", "180", "CYC", "0.5"}}) {
        if (f->Text14->isEnabled()) {
            Clique(f->Text14);
            f->Text14->selectAll();
            ::Tape(QStringLiteral("30"));
        }
        for (auto [champ, valeur] : {std::pair{f->Text15, page[0]}, {f->Text16, page[1]}}) {
            Clique(champ);
            champ->selectAll();
            ::Tape(QString::fromLatin1(valeur));
        }
        f->Combo1->setEditText(QString::fromLatin1(page[2]));
        f->Text19->setText(QString::fromLatin1(page[3]));
        Clique(f->Suivante);
    }
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Etat.Came->NbSegments, 2);
    EXPECT_TRUE(Etat.Came->Segments[2].SegmentValide);
    EXPECT_TRUE(f->Calculer->isEnabled());
    ASSERT_EQ(Focus(), f->Calculer);
    // Enter on the button that has the focus computes.
    Entree();
    EXPECT_TRUE(resultatsAffiches);
}

TEST_F(FenetresCame, DatoCamaPasDeCalcul)
{
    struct Cas {
        const char* pas;
        int attendu; // 0: refused
    };
    DonneTexte(1963, T(1963));
    // Read as every field reads a number: a decimal comma is refused, with the separator.
    const Cas cas[] = {{"1", 1}, {"2", 2}, {"4", 4}, {"5", 5}, {"8", 8}, {"10", 10}, {"2,4", 0},
                       {"1,", 0}, {"1x0", 0}, {"40", 0}, {"3", 0}, {"0", 0}, {",4", 0}, {"", 0}, {"20", 0}};
    DatoCama* f = PagePremiere(1);
    TapePage(f, {"30", "45", "360", "MS", "0.5"});
    for (const Cas& c : cas) {
        Etat.Came->PointsParDegre = -1;
        MontreFenetreEtude(f);
        f->Combo2->setEditText(QString::fromLatin1(c.pas));
        const bool calcule = f->Calculer_Click();
        const auto m = Messages();
        if (c.attendu == 0) {
            ASSERT_EQ(m.size(), 1u) << c.pas;
            // An empty step is said to be empty.
            if (QString::fromLatin1(c.pas).isEmpty()) {
                EXPECT_TRUE(m[0].endsWith(T(808) + QLatin1Char(' ') + T(1920))) << m[0].toStdString();
                EXPECT_FALSE(calcule);
                continue;
            }
            EXPECT_TRUE(m[0].contains(T(519) + " " + T(520))) << m[0].toStdString();
            EXPECT_EQ(m[0].endsWith(T(1963)), QString::fromLatin1(c.pas).contains(','))
                << m[0].toStdString();
            EXPECT_EQ(Etat.Came->PointsParDegre, -1) << c.pas;
        } else {
            EXPECT_EQ(Etat.Came->PointsParDegre, c.attendu) << c.pas;
            EXPECT_TRUE(calcule) << c.pas;
        }
    }
}

TEST_F(FenetresCame, DatoCamaFichierDeLoi)
{
    const QString chemin = dossier->Fichier(QStringLiteral("Profils/montee.Lmi"));
    EcritFichier(chemin, FichierLoiMontee(721));
    const QString court = dossier->Fichier(QStringLiteral("Profils/court.Lmi"));
    EcritFichier(court, FichierLoiMontee(720));
    const int nbLois = Etat.Lois->NbLois;
    const auto tailleTable = Etat.Lois->TableLois.size();

    DatoCama* f = PagePremiere(1);
    // Cancelled: nothing read, the page is not accepted, no message.
    DialoguesScriptes::AjouteFichier(QString());
    TapePage(f, {"30", "45", "90", "Fichier", "0.5"});
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Etat.SegmentCourant, 1);
    EXPECT_TRUE(Etat.Came->PointsLoiFichier.empty());

    // A short file: said why, nothing changed.
    DialoguesScriptes::AjouteFichier(court);
    TapePage(f, {"30", "45", "90", "Fichier", "0.5"});
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Etat.Came->PointsLoiFichier.empty());
    EXPECT_FALSE(Etat.Came->Segments[1].SegmentValide);

    // A missing file names itself.
    DialoguesScriptes::AjouteFichier(dossier->Fichier(QStringLiteral("Profils/absent.Lmi")));
    TapePage(f, {"30", "45", "90", "Fichier", "0.5"});
    const auto m = Messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_TRUE(m[0].endsWith(Texte(728)));

    DialoguesScriptes::AjouteFichier(chemin);
    TapePage(f, {"30", "45", "90", "Fichier", "0.5"});
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Etat.Came->PointsLoiFichier.size(), 721u);
    EXPECT_EQ(Etat.Lois->NbLois, nbLois); // the law table stays whole
    EXPECT_EQ(Etat.Lois->TableLois.size(), tailleTable);
    EXPECT_EQ(Etat.Came->NbSegments, 1);
    EXPECT_EQ(Etat.Came->Segments[1].NomLoi, QStringLiteral("Fichier"));
    EXPECT_DOUBLE_EQ(Etat.Came->Segments[1].Duree, 360);
    EXPECT_TRUE(Etat.Came->Segments[1].SegmentValide);
    EXPECT_EQ(f->Text16->text(), QStringLiteral("360"));
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("2"));
    EXPECT_TRUE(f->Calculer->isEnabled());

    // Any accepted step reads the whole file.
    f->Combo2->setEditText(QStringLiteral("4"));
    EXPECT_TRUE(f->Calculer_Click());
    EXPECT_EQ(Etat.Came->NbPoints, 1440);
    EXPECT_NEAR(Etat.Came->PointsAngulaires[720].Position, 45, 1e-6);
    EXPECT_NEAR(Etat.Came->PointsAngulaires[1440].Position, 30, 1e-6);
}

// A law file of another encoding (UTF-16 with or without its mark, UTF-32) or holding nul
// bytes is said to be no text of the expected encoding, with its path, as a cam file is;
// not a value of some line with garbage in it.
TEST_F(FenetresCame, DatoCamaFichierDeLoiDansUnAutreCodageEstDitPasTexte)
{
    const QByteArray sain = FichierLoiMontee(721);
    QByteArray le, be, u32;
    for (char c : sain) {
        le += c;
        le += '\0';
        be += '\0';
        be += c;
        u32 += c;
        u32 += QByteArray(3, '\0');
    }
    QByteArray nul = sain;
    nul[nul.size() / 2] = '\0';
    const std::pair<const char*, QByteArray> cas[] = {
        {"utf16_bom.Lmi", QByteArray("\xFF\xFE", 2) + le},
        {"utf16_be_bom.Lmi", QByteArray("\xFE\xFF", 2) + be},
        {"utf16_sans_bom.Lmi", le},
        {"utf32.Lmi", QByteArray("\xFF\xFE\0\0", 4) + u32},
        {"nul.Lmi", nul},
    };
    DatoCama* f = PagePremiere(1);
    for (const auto& [nom, octets] : cas) {
        SCOPED_TRACE(nom);
        const QString chemin = dossier->Fichier(QStringLiteral("Profils/") + QLatin1String(nom));
        EcritFichier(chemin, octets);
        DialoguesScriptes::AjouteFichier(chemin);
        TapePage(f, {"30", "45", "90", "Fichier", "0.5"});
        const auto m = Messages();
        ASSERT_EQ(m.size(), 1u);
        EXPECT_TRUE(m[0].contains(chemin)) << m[0].toStdString();
        EXPECT_TRUE(m[0].contains(Texte(950))) << m[0].toStdString();
        EXPECT_TRUE(Etat.Came->PointsLoiFichier.empty());
        EXPECT_EQ(Etat.SegmentCourant, 1);
    }
}

// "Fichier" typed on the second page of a three-segment study: the file's law becomes the
// one whole-turn segment of the study, which then computes.
TEST_F(FenetresCame, DatoCamaFichierTapeDansUneEtudeDePlusieursSegments)
{
    const QString chemin = dossier->Fichier(QStringLiteral("Profils/montee.Lmi"));
    EcritFichier(chemin, FichierLoiMontee(721));
    DatoCama* f = PagePremiere(3);
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    TapePage(f, {"30", "45", "120", "MS", "0.5"});
    ASSERT_EQ(Etat.SegmentCourant, 2);
    EXPECT_EQ(f->Combo1->findText(T(755)), -1); // not offered, but typed
    auto frappe = [](QWidget* w, const QString& texte) {
        QTest::mouseClick(w, Qt::LeftButton);
        w->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_Backspace);
        QTest::keyClicks(w, texte);
    };
    frappe(f->Text15, QStringLiteral("60"));
    frappe(f->Text16, QStringLiteral("120"));
    f->Text19->clear();
    frappe(f->Combo1, QStringLiteral("Fichier"));
    // Leaving the law field for C: a law point file takes C = 0.5.
    QTest::mouseClick(f->Text19, Qt::LeftButton);
    f->Text19->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(f->Text19->text(), QStringLiteral("0.5"));
    EXPECT_TRUE(Messages().empty());
    DialoguesScriptes::AjouteFichier(chemin);
    QTest::mouseClick(f->Suivante, Qt::LeftButton);
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(Etat.Came->NbSegments, 1);
    ASSERT_EQ(Etat.Came->Segments.size(), 2u);
    const SegmentLoi& s = Etat.Came->Segments[1];
    EXPECT_EQ(s.NomLoi, QStringLiteral("Fichier"));
    EXPECT_DOUBLE_EQ(s.AngleDebut, 45); // where the page started
    EXPECT_DOUBLE_EQ(s.AngleFin, 60);
    EXPECT_DOUBLE_EQ(s.Duree, 360);
    EXPECT_DOUBLE_EQ(s.CoefS, 0.5);
    EXPECT_TRUE(s.SegmentValide);
    EXPECT_EQ(Etat.SegmentCourant, 1);
    EXPECT_EQ(f->Text13->text(), QStringLiteral("1"));
    EXPECT_EQ(f->Text16->text(), QStringLiteral("360"));
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("2"));
    // The grid holds the one segment.
    EXPECT_EQ(f->Grille->Rows(), 2);
    EXPECT_EQ(f->Grille->TextMatrix(1, 0), QStringLiteral("45"));
    // The file's law goes out and back: the arm ends where it started, and its radius too.
    EXPECT_EQ(f->Grille->TextMatrix(1, 1), QStringLiteral("45"));
    EXPECT_EQ(f->Grille->TextMatrix(1, 4), f->Grille->TextMatrix(1, 3));
    EXPECT_EQ(f->Grille->TextMatrix(1, 5), T(755));
    EXPECT_EQ(f->Combo1->findText(T(755)), f->Combo1->count() - 1);
    ASSERT_TRUE(f->Calculer->isEnabled());
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    EXPECT_TRUE(Etat.Document->Calculee());
    EXPECT_EQ(Etat.Came->NbPoints, 720);
    EXPECT_NEAR(Etat.Came->PointsAngulaires[360].Position, 60, 1e-6);
    EXPECT_NEAR(Etat.Came->PointsAngulaires[720].Position, 45, 1e-6);
}

TEST_F(FenetresCame, CadranDeGravite)
{
    struct Cas {
        QPointF pointeur;
        double angle;
    };
    const double m = LargeurCadran / 2;
    const Cas cas[] = {{{m + 5, m}, 0},   {{m, m - 5}, 90},  {{m - 5, m}, 180}, {{m, m + 5}, 270},
                       {{m, m}, 0},       {{m + 5, m - 5}, 45}, {{m + 5, m + 5}, 315}};
    for (const Cas& c : cas)
        EXPECT_NEAR(AngleCadran(c.pointeur), c.angle, 1e-9) << c.pointeur.x() << "," << c.pointeur.y();

    DatoCama* f = Ouvre();
    struct Frappe {
        const char* tape;
        const char* texte;
        int barre;
    };
    // What is typed stays as typed; the dial follows each text that reads as an angle (the
    // start's 270 until then), a negative one a turn on; "400" is no angle and leaves the
    // dial at its "40".
    const Frappe frappes[] = {{"-", "-", 270}, {"-5", "-5", 355}, {"400", "400", 40}, {"90", "90", 90}, {"359", "359", 359}};
    for (const Frappe& fr : frappes) {
        Tape(f->Text17, QString::fromLatin1(fr.tape));
        EXPECT_EQ(f->Text17->text(), QString::fromLatin1(fr.texte)) << fr.tape;
        EXPECT_EQ(f->HScroll1->value(), fr.barre) << fr.tape;
    }
    f->HScroll1->setValue(360);
    EXPECT_EQ(f->HScroll1->value(), 0);
    EXPECT_EQ(f->Text17->text(), QStringLiteral("0"));
    f->Picture6_MouseMove(AngleCadran({m, m - 5}));
    EXPECT_EQ(f->Text17->text(), QStringLiteral("90"));
    EXPECT_DOUBLE_EQ(f->Picture6->Angle(), 90);
    f->Picture6_MouseMove(359.6);
    EXPECT_EQ(f->Text17->text(), QStringLiteral("0"));
}

TEST_F(FenetresCame, DatoCamaRetourOublieLEtude)
{
    Etat.Document->NoteCalcul();
    DatoCama* f = PagePremiere(1);
    DialoguesScriptes::AjouteReponse(Reponse::Ok); // the values typed are let go
    f->Retour_Click();
    EXPECT_EQ(Etat.SegmentCourant, 0);
    EXPECT_FALSE(Etat.Document->Calculee());
    EXPECT_FALSE(Etat.Document->ModifieeDepuisEnregistrement());
    EXPECT_EQ(DatoCama::Chargee(), nullptr);
}

TEST_F(FenetresCame, DatoCamaTextesDeLaFenetre)
{
    DatoCama* f = Ouvre();
    EXPECT_EQ(f->windowTitle(), T(198));
    EXPECT_EQ(f->Frame1->title(), T(187));
    EXPECT_EQ(f->Suivante->text(), T(307) + " >>");
    EXPECT_EQ(f->Retour->text(), "<< " + T(308));
    EXPECT_EQ(f->Grille->TextMatrix(0, 5), T(103));
    EXPECT_EQ(f->Grille->TextMatrix(0, 0), Texte(730));
    EXPECT_EQ(f->Grille->TextMatrix(0, 4), Texte(734));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Label50"))->text(), QStringLiteral("0 < C < 1"));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Label42"))->text(), T(74));
}

// A roller radius or a speed no cam can have, typed and left with Tab, is refused at once
// with its caption and range, the focus back on it (the segment pages are not greyed silently).
TEST_F(FenetresCame, DatoCamaGaletOuVitesseHorsPlageRefusesEnQuittantLeChamp)
{
    const struct {
        const char* champ;
        const char* texte;
    } cas[] = {{"Text6", "-10"}, {"Text18", "-60"}, {"Text18", "1e-300"}, {"Text6", "0.1"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.champ) + " = " + c.texte);
        DatoCama* f = Ouvre();
        MontreActive(f);
        TapeMecanisme(f);
        QLineEdit* champ = f->findChild<QLineEdit*>(QString::fromLatin1(c.champ));
        ASSERT_NE(champ, nullptr);
        Clique(champ);
        champ->selectAll();
        QTest::keyClick(champ, Qt::Key_Delete);
        QTest::keyClicks(champ, QString::fromLatin1(c.texte));
        Messages();
        QTest::keyClick(champ, Qt::Key_Tab);
        const auto m = Messages();
        ASSERT_EQ(m.size(), 1u);
        QString raison;
        EXPECT_TRUE(RefusNommeLeChamp(m[0], T(712), champ, &raison)) << raison.toStdString();
        DatoCama::Decharge();
    }
}

// A points-per-degree refused as it is left is said once, by every path: Tab, Enter and a
// click on Calculate say it once and take nothing; Tab again goes on, unsaid; Calculate
// refuses it in the same words, computing nothing; a step of the list typed over it passes.
TEST_F(FenetresCame, DatoCamaUnPasRefuseEstDitUneFoisPuisLaisseAller)
{
    DonneTexte(1963, T(1963));
    for (const char* chemin : {"Tab", "Entree", "ClicCalculer"}) {
        for (const char* pas : {"40", "2,4", "1x0"}) {
            SCOPED_TRACE(std::string(chemin) + " " + pas);
            DatoCama* f = PagePremiere(1);
            TapePage(f, {"30", "45", "360", "MS", "0.5"});
            MontreFenetreEtude(f);
            MontreActive(f->window());
            ASSERT_TRUE(f->Calculer->isEnabled());
            Etat.Came->PointsParDegre = -1;
            f->Combo2->setFocus(Qt::MouseFocusReason);
            f->Combo2->lineEdit()->selectAll();
            QTest::keyClicks(f->Combo2->lineEdit(), QString::fromLatin1(pas));
            ASSERT_EQ(f->Combo2->currentText(), QString::fromLatin1(pas));
            DialoguesScriptes::Efface();
            const std::string c = chemin;
            if (c == "Tab")
                QTest::keyClick(f->Combo2, Qt::Key_Tab);
            else if (c == "Entree")
                QTest::keyClick(f->Combo2, Qt::Key_Return);
            else
                QTest::mouseClick(f->Calculer, Qt::LeftButton);
            QApplication::processEvents();
            auto m = Messages();
            ASSERT_EQ(m.size(), 1u);
            EXPECT_TRUE(m[0].contains(T(519) + " " + T(520))) << m[0].toStdString();
            EXPECT_EQ(QApplication::focusWidget(), f->Combo2);
            EXPECT_EQ(f->Combo2->lineEdit()->selectedText(), QString::fromLatin1(pas));
            EXPECT_EQ(Etat.Came->PointsParDegre, -1);
            // Tab again says nothing and goes on; Calculate, a command, refuses it in the same
            // words, gives the keys back to it, selected, and takes nothing.
            const QString dit = m[0];
            DialoguesScriptes::Efface();
            QTest::keyClick(f->Combo2, Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_TRUE(Messages().empty()) << Messages()[0].toStdString();
            EXPECT_NE(QApplication::focusWidget(), f->Combo2);
            QTest::mouseClick(f->Calculer, Qt::LeftButton);
            QApplication::processEvents();
            m = Messages();
            ASSERT_EQ(m.size(), 1u);
            EXPECT_EQ(m[0], dit);
            EXPECT_EQ(QApplication::focusWidget(), f->Combo2);
            EXPECT_EQ(f->Combo2->lineEdit()->selectedText(), QString::fromLatin1(pas));
            EXPECT_EQ(Etat.Came->PointsParDegre, -1);
            DialoguesScriptes::Efface();
            // A step of the list typed over it goes through unsaid.
            f->Combo2->lineEdit()->selectAll();
            QTest::keyClicks(f->Combo2->lineEdit(), QStringLiteral("2"));
            QTest::keyClick(f->Combo2, Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_TRUE(Messages().empty()) << Messages()[0].toStdString();
            EXPECT_NE(QApplication::focusWidget(), f->Combo2);
            DialoguesScriptes::Efface();
        }
    }
}
