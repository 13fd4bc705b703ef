// The papers of the two cylindrical cams, in each built-in language, read back from their
// PDF against the results window of the same study: each printed figure is labelled as
// what it is and reads as the window shows it.
#include "EtudesTapees.h"

#include "camdesign/DoCyl.h"
#include "camdesign/DoCylOsc.h"
#include "camdesign/Enregistrement.h"
#include "camdesign/calc/EtudeCame.h"
#include "camprint/Enregistrement.h"
#include "frame/Routage.h"
#include "laws/Lois.h"
#include "localisation/Textes.h"
#include "platform/Dialogues.h"
#include "platform/Grille.h"
#include "platform/Nombres.h"
#include "results/Resultat.h"
#include "results/SeleSauv.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "support/Evenements.h"
#include "support/Pdf.h"
#include "support/Support.h"
#include "study/LoisEtat.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>
#include <array>
#include <memory>
#include <numbers>

namespace {

QString Nombre(const QString& texte) { return QRegularExpression::escape(texte); }

class PapiersCylindres : public ::testing::TestWithParam<QString> {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        ReinitialiseEtat();
        Services = ServicesProgramme{};
        dossier = std::make_unique<DossierProgramme>();
        dossier->OuvreBase();
        Etat.LangueTravail = GetParam();
        ChargeTextes();
        ChargeLois();
        EnregistreCamDesign();
        EnregistreResultat();
        EnregistreFichiersCame();
        EnregistreImpressionCame();
        DialoguesScriptes::Efface();
        Etat.NomFichier = QStringLiteral("Essai");
    }
    void TearDown() override
    {
        DoCyl::Decharge();
        DoCylOsc::Decharge();
        for (const Commande& ferme : Services.FermeturesFenetres)
            ferme();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Services = ServicesProgramme{};
        dossier.reset();
    }

    // The paper of one print option, through the File menu's road, line by line.
    QStringList Imprime(void (*choisit)(OptionsImpression&))
    {
        OptionsImpression o{false, false, false, false, false, false, false};
        choisit(o);
        ImpressionPdf pdf;
        RouteImpression(o);
        QApplication::processEvents();
        EXPECT_FALSE(pdf.Fichiers().isEmpty());
        return pdf.Fichiers().isEmpty() ? QStringList() : LignesLues(pdf.Fichiers().first());
    }

    std::unique_ptr<DossierProgramme> dossier;
};

} // namespace

// A drum cam 0 -> 40 -> 10 mm: its key points give the follower's lowest and highest axial
// position under the window's own captions, with the window's digits.
TEST_P(PapiersCylindres, LesPointsRemarquablesDuTambourDonnentSesHauteurs)
{
    Etat.Came->Type = TypeCame::Cylindrique;
    DoCyl* f = DoCyl::Instance();
    MontreActive(f);
    SaisitEtQuitte({{f->Text1, "60"}, {f->Text2, "7"}, {f->Text10, "100"}, {f->Text4, "1"}, {f->Text5, "0"}});
    SaisitEtQuitte(f->Text6, QStringLiteral("3"));
    TapePages(f, {{"40", "120", "MS"}, {"40", "120", "MS"}, {"10", "120", "MS"}}, "10");
    DialoguesScriptes::Efface();
    Clique(f->Calculer);
    Resultat* r = Resultat::Instance();
    ASSERT_TRUE(r);
    MontreActive(r);
    const QStringList papier = Imprime([](OptionsImpression& o) { o.PointsRemarq = true; });
    // The window's caption and value of each height (labels 27 and 31, 28 and 32).
    for (const auto& [legende, valeur] : {std::pair{28, 32}, std::pair{27, 31}}) {
        const QString texte = r->Etiquette(legende)->text(), montre = r->Etiquette(valeur)->text();
        SCOPED_TRACE(texte.toStdString());
        ASSERT_FALSE(texte.isEmpty());
        const QRegularExpression ligne(QStringLiteral("^\\s*") + Nombre(texte) + QStringLiteral("\\s*\\(mm\\) :\\s*(\\S+)\\s*$"));
        int trouvees = 0;
        for (const QString& l : papier) {
            const auto m = ligne.match(l);
            if (!m.hasMatch())
                continue;
            ++trouvees;
            EXPECT_EQ(m.captured(1), montre) << l.toStdString();
        }
        EXPECT_EQ(trouvees, 1) << papier.join('\n').toStdString();
    }
    EXPECT_NEAR(Val(r->Etiquette(32)->text()), 40, 1e-9);
    EXPECT_NEAR(Val(r->Etiquette(31)->text()), 10, 1e-9);
}

// A 130 mm arm swinging -30 -> +10 degrees on a drum: the motion graph's "Position max."
// is the highest roller position of the window's point table, not the drum's length.
TEST_P(PapiersCylindres, LeGrapheDuBrasOscillantDonneSaPositionMaxi)
{
    Etat.Came->Type = TypeCame::Oscillation;
    DoCylOsc* f = DoCylOsc::Instance();
    MontreActive(f);
    SaisitEtQuitte({{f->Text1, "121.29"},
                    {f->Text2, "130"},
                    {f->Text3, "120"},
                    {f->Text4, "60"},
                    {f->Text5, "10"},
                    {f->Text6, "0.1"},
                    {f->Text7, "1"}});
    SaisitEtQuitte(f->Text8, QStringLiteral("2"));
    TapePages(f, {{"10", "180", "MS"}, {"-30", "180", "MS"}}, "-30");
    DialoguesScriptes::Efface();
    DialoguesScriptes::AjouteReponse(Reponse::Oui);
    Clique(f->Calculer);
    Resultat* r = Resultat::Instance();
    ASSERT_TRUE(r);
    MontreActive(r);
    EXPECT_EQ(Etat.Came->PivotX, 121.29);

    Grille* points = r->GrilleNommee(QStringLiteral("Grille1"));
    ASSERT_GT(points->Rows(), 2);
    double plusHaute = -1e300;
    for (int i = 1; i < points->Rows(); ++i)
        plusHaute = std::max(plusHaute, Val(points->TextMatrix(i, 1)));
    EXPECT_NEAR(plusHaute, 130 * std::sin(10 * std::numbers::pi / 180), 1e-3);

    const QStringList papier = Imprime([](OptionsImpression& o) { o.GraphMouvement = true; });
    const QRegularExpression position(QStringLiteral("^\\s*") + Nombre(Texte(441)) + QStringLiteral("\\s+") +
                                      Nombre(Texte(442)) + QStringLiteral("\\s+(\\S+) mm\\s*$"));
    int trouvees = 0;
    for (const QString& l : papier) {
        const auto m = position.match(l);
        if (!m.hasMatch())
            continue;
        ++trouvees;
        // The paper's two decimals against the table's three.
        EXPECT_NEAR(Val(m.captured(1)), plusHaute, 0.0051) << l.toStdString();
        EXPECT_NE(m.captured(1), r->Etiquette(93)->text()) << "the drum's length";
    }
    EXPECT_EQ(trouvees, 1) << papier.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Langues, PapiersCylindres,
                         ::testing::Values(QStringLiteral("Français"), QStringLiteral("English"),
                                           QStringLiteral("Español")));
