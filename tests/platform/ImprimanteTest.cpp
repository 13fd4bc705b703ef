#include "platform/Dialogues.h"
#include "platform/Erreurs.h"
#include "platform/Imprimante.h"
#include "platform/ReglageImprimante.h"
#include "support/PasFichiers.h"
#include "support/Pdf.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <QFontInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr double Ligne11 = 11 * 25.4 / 72; // mm of a line at size 11

class CoucheImprimante : public ::testing::Test {
protected:
    void SetUp() override
    {
        DialoguesScriptes::Active();
        ImprimanteScriptee::Enregistre();
        Imprimante& P = Printer();
        P.AbandonneDocument();
        P.FontName(QStringLiteral("Courier New"));
        P.FontSize(11);
        P.FontBold(false);
        P.FontUnderline(false);
        P.ScaleMode(EchelleImpression::Millimetres);
        P.DrawWidth(1);
        P.DrawStyle(StyleTrait::Plein);
        P.Orientation(OrientationPage::Portrait);
    }
    void TearDown() override
    {
        Printer().AbandonneDocument();
        ImprimanteScriptee::Desactive();
        DialoguesScriptes::Desactive();
    }
    static const std::vector<DocumentImprime>& Documents() { return ImprimanteScriptee::Documents(); }
};

int PagesPdf(const QString& fichier)
{
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (!pdfinfo.isEmpty()) {
        QProcess p;
        p.start(pdfinfo, {fichier});
        p.waitForFinished(30000);
        if (p.exitCode() != 0)
            return -1;
        const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromLatin1(p.readAllStandardOutput()));
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QString contenu = QString::fromLatin1(f.readAll());
    if (!contenu.startsWith(QStringLiteral("%PDF-")) || !contenu.contains(QStringLiteral("%%EOF")))
        return -1;
    return static_cast<int>(contenu.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

TEST_F(CoucheImprimante, CourierNewEstImprimeEnChasseFixe)
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    Printer().PrintSuite(QStringLiteral("x")); // installs the substitutions
    Printer().AbandonneDocument();
    Printer().ScaleMode(EchelleImpression::Millimetres);
    EXPECT_TRUE(QFontInfo(f).fixedPitch()) << QFontInfo(f).family().toStdString();
    const double colonne = Printer().TextWidth(QStringLiteral("0"));
    EXPECT_NEAR(colonne, 11 * 0.6 * 25.4 / 72, 0.01); // 0.6 em per character
    EXPECT_NEAR(Printer().TextWidth(QStringLiteral("iW m.")), 5 * colonne, 1e-6);
}

TEST_F(CoucheImprimante, LeTexteDeplaceLaPositionCouranteDansLEchelleChoisie)
{
    Imprimante& P = Printer();
    P.ScaleMode(EchelleImpression::Twips);
    P.PrintSuite(QStringLiteral("abc"));
    EXPECT_NEAR(P.CurrentX(), P.TextWidth(QStringLiteral("abc")), 1e-9);
    P.Print(QStringLiteral("de"));
    EXPECT_EQ(P.CurrentX(), 0);
    EXPECT_NEAR(P.CurrentY(), 220, 1e-9); // 11 points
    P.ScaleMode(EchelleImpression::Millimetres);
    EXPECT_NEAR(P.CurrentY(), Ligne11, 1e-9);
    P.CurrentX(50);
    P.CurrentY(100);
    P.FontBold(true);
    P.FontUnderline(true);
    P.Print(QStringLiteral("X"));
    const double largeur = P.TextWidth(QStringLiteral("abc"));
    P.EndDoc();
    ASSERT_EQ(Documents().size(), 1u);
    const auto& ops = Documents()[0].pages[0].operations;
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[1].a.x(), ops[0].a.x() + largeur);
    EXPECT_EQ(ops[2].a, QPointF(50, 100));
    EXPECT_TRUE(ops[2].gras && ops[2].souligne);
    EXPECT_EQ(ops[2].police, "Courier New");
    const auto lignes = Documents()[0].pages[0].Lignes();
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_EQ(lignes[0].texte, "abcde");
}

TEST_F(CoucheImprimante, LesTraitsGardentLeurPlumeEtDeplacentLaPosition)
{
    Imprimante& P = Printer();
    P.DrawWidth(4);
    P.DrawStyle(StyleTrait::TiretPoint);
    P.Line(10, 20, 30, 40, Imprimante::Couleur(4));
    EXPECT_EQ(P.CurrentX(), 30);
    EXPECT_EQ(P.CurrentY(), 40);
    P.DrawStyle(StyleTrait::Plein);
    P.LineTo(35, 45);
    P.Rectangle(20, 40, 180, 200);
    P.Circle(100, 120, 10, Imprimante::Couleur(9), 0.0, std::numbers::pi / 2);
    P.Circle(100, 120, 10, std::nullopt, std::nullopt, std::nullopt, 0.5);
    P.PSet(60, 210);
    EXPECT_EQ(P.CurrentX(), 60);
    EXPECT_EQ(P.CurrentY(), 210);
    P.EndDoc();
    const auto& ops = Documents()[0].pages[0].operations;
    ASSERT_EQ(ops.size(), 9u);
    EXPECT_EQ(ops[0].couleur, QColor(128, 0, 0));
    EXPECT_EQ(ops[0].largeur, 4);
    EXPECT_EQ(ops[0].style, StyleTrait::TiretPoint);
    EXPECT_EQ(ops[1].a, QPointF(30, 40));
    EXPECT_EQ(ops[1].couleur, QColor(Qt::black));
    EXPECT_EQ(ops[1].style, StyleTrait::Plein);
    EXPECT_EQ(ops[2].a, QPointF(20, 40)); // four sides of the rectangle
    EXPECT_EQ(ops[5].b, QPointF(20, 40));
    EXPECT_TRUE(ops[6].arc);
    EXPECT_NEAR(ops[6].fin, std::numbers::pi / 2, 1e-12);
    EXPECT_EQ(ops[7].b, QPointF(10, 5)); // aspect 0.5
    EXPECT_EQ(ops[8].genre, OperationImprimee::Point);
}

TEST_F(CoucheImprimante, UneNouvellePageSansRienApresNAjouteAucunePageBlanche)
{
    Imprimante& P = Printer();
    P.Print(QStringLiteral("un"));
    P.NewPage();
    EXPECT_EQ(P.Page(), 2);
    EXPECT_EQ(P.CurrentY(), 0);
    P.EndDoc();
    P.Print(QStringLiteral("deux"));
    P.NewPage();
    P.Line(0, 0, 10, 10);
    P.EndDoc();
    ASSERT_EQ(Documents().size(), 2u);
    EXPECT_EQ(Documents()[0].pages.size(), 1u);
    EXPECT_EQ(Documents()[1].pages.size(), 2u);
    EXPECT_EQ(P.Page(), 1);
}

TEST_F(CoucheImprimante, UneLigneQuiNeTientPasPasseAUneNouvellePage)
{
    Imprimante& P = Printer();
    const int parPage = static_cast<int>(P.ScaleHeight() / Ligne11);
    for (int i = 0; i < parPage + 1; ++i)
        P.Print(QStringLiteral("ligne %1").arg(i));
    EXPECT_EQ(P.Page(), 2);
    P.EndDoc();
    ASSERT_EQ(Documents()[0].pages.size(), 2u);
    EXPECT_EQ(Documents()[0].pages[0].Lignes().size(), static_cast<size_t>(parPage));
    EXPECT_EQ(Documents()[0].pages[1].Lignes()[0].y, 0);
}

// Near the bottom edge: a line that ends a hundredth of a millimetre above it stays on the
// page, one that would end a hundredth below starts the next page at its top. The papers
// that print line after line (the inertia sheet) rely on this break.
TEST_F(CoucheImprimante, LaDerniereLigneQuiTientResteSurLaPage)
{
    for (const auto& [ecart, pages] : {std::pair{-0.01, 1}, std::pair{0.01, 2}}) {
        SCOPED_TRACE(ecart);
        Imprimante& P = Printer();
        P.FontName(QStringLiteral("Courier New"));
        P.FontSize(11);
        P.ScaleMode(EchelleImpression::Millimetres);
        P.Print(QStringLiteral("haut"));
        const double H = P.ScaleHeight(), debut = H - Ligne11 + ecart;
        P.CurrentY(debut);
        P.Print(QStringLiteral("bas"));
        EXPECT_EQ(P.Page(), pages);
        EXPECT_NEAR(P.CurrentY(), pages == 1 ? debut + Ligne11 : Ligne11, 1e-9);
        P.EndDoc();
        ASSERT_EQ(Documents().back().pages.size(), static_cast<size_t>(pages));
        EXPECT_NEAR(Documents().back().pages.back().Lignes().back().y, pages == 1 ? debut : 0, 1e-9);
    }
}

TEST_F(CoucheImprimante, LesZonesDImpressionSontAQuatorzeColonnesLUneDeLAutre)
{
    Imprimante& P = Printer();
    const double colonne = P.TextWidth(QStringLiteral("0"));
    P.PrintSuite(QStringLiteral("abc"));
    P.ZoneSuivante();
    EXPECT_NEAR(P.CurrentX(), 14 * colonne, 1e-9);
    P.PrintSuite(QString(14, 'x'));
    P.ZoneSuivante();
    EXPECT_NEAR(P.CurrentX(), 42 * colonne, 1e-9);
}

TEST_F(CoucheImprimante, LaTailleDePageSuitLEchelleEtLOrientation)
{
    Imprimante& P = Printer();
    const double largeur = P.ScaleWidth(), hauteur = P.ScaleHeight();
    EXPECT_GE(largeur, 190);
    EXPECT_GE(hauteur, 270);
    P.ScaleMode(EchelleImpression::Centimetres);
    EXPECT_NEAR(P.ScaleWidth(), largeur / 10, 1e-9);
    P.ScaleMode(EchelleImpression::Millimetres);
    P.Orientation(OrientationPage::Paysage);
    EXPECT_GT(P.ScaleWidth(), P.ScaleHeight());
    EXPECT_NEAR(P.ScaleWidth(), hauteur, 5); // the same margins on the turned page
    P.Print(QStringLiteral("paysage"));
    P.EndDoc();
    EXPECT_EQ(Documents()[0].pages[0].orientation, OrientationPage::Paysage);
}

TEST_F(CoucheImprimante, LesNombresSontImprimesAvecLaPlaceDuSigneEtUnBlancFinal)
{
    EXPECT_EQ(NombreImprime(2), " 2 ");
    EXPECT_EQ(NombreImprime(-3.5), "-3.5 ");
    EXPECT_EQ(NombreImprime(0.5), " 0.5 ");
    EXPECT_EQ(NombreImprime(-0.25, false), "-0.25");
    EXPECT_EQ(NombreImprime(0), " 0 ");
}

TEST_F(CoucheImprimante, UnDialogueAnnuleAbandonneLeDocumentSansBruit)
{
    ImprimanteScriptee::AnnuleProchain();
    Imprimante& P = Printer();
    P.Print(QStringLiteral("perdu"));
    P.Line(0, 0, 10, 10);
    P.NewPage();
    P.EndDoc();
    EXPECT_TRUE(Documents().empty());
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
    P.Print(QStringLiteral("suivant"));
    P.EndDoc();
    EXPECT_EQ(Documents().size(), 1u);
}

TEST_F(CoucheImprimante, UnFichierInterditEnEcritureEstSignaleEtAbandonne)
{
    ImprimanteScriptee::VersPdf(QStringLiteral("/nonexistent/folder"));
    Imprimante& P = Printer();
    P.Print(QStringLiteral("perdu"));
    P.Print(QStringLiteral("encore"));
    P.EndDoc();
    EXPECT_TRUE(Documents().empty());
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    EXPECT_EQ(DialoguesScriptes::Messages()[0].icone, Icone::Critique);
    EXPECT_FALSE(P.DocumentEnCours());
}

TEST_F(CoucheImprimante, LesDocumentsPdfSontValidesAvecLeursPages)
{
    QTemporaryDir dossier;
    ImprimanteScriptee::VersPdf(dossier.path());
    Imprimante& P = Printer();
    for (int page = 1; page <= 3; ++page) {
        P.Print(QStringLiteral("Page %1").arg(page));
        P.Circle(100, 120, 20, Imprimante::Couleur(9));
        if (page < 3)
            P.NewPage();
    }
    P.EndDoc();
    P.Print(QStringLiteral("seconde"));
    P.EndDoc();
    const QStringList fichiers = ImprimanteScriptee::FichiersPdf();
    ASSERT_EQ(fichiers.size(), 2);
    EXPECT_NE(fichiers[0], fichiers[1]);
    EXPECT_EQ(PagesPdf(fichiers[0]), 3);
    EXPECT_EQ(PagesPdf(fichiers[1]), 1);
}

// A document that ends on a coloured curve leaves nothing to the next one: its
// headings come out black, and the font, scale and pen start from their defaults.
TEST_F(CoucheImprimante, ChaqueDocumentPartDuMemeEtatPropre)
{
    ImpressionPdf pdf;
    Imprimante& P = Printer();
    P.Print(QStringLiteral("Courbe"));
    P.DrawWidth(5);
    P.DrawStyle(StyleTrait::Tiret);
    P.FontBold(true);
    P.FontSize(20);
    for (int x = 20; x < 120; ++x)
        P.PSet(x, 60 + 20 * std::sin(x / 10.0), Imprimante::Couleur(4));
    P.Line(20, 90, 120, 90, Imprimante::Couleur(4));
    P.EndDoc();

    EXPECT_EQ(P.ForeColor(), QColor(Qt::black));
    EXPECT_EQ(P.DrawWidth(), 1);
    EXPECT_EQ(P.DrawStyle(), StyleTrait::Plein);
    EXPECT_FALSE(P.FontBold());
    EXPECT_EQ(P.FontSize(), 11);
    EXPECT_EQ(P.FontName(), QStringLiteral("Courier New"));
    EXPECT_EQ(P.ScaleMode(), EchelleImpression::Twips);
    P.Print(QStringLiteral("ENTETE"));
    P.EndDoc();

    const QStringList fichiers = pdf.Fichiers();
    ASSERT_EQ(fichiers.size(), 2);
    EXPECT_EQ(LignesLues(fichiers[1]).join('\n').trimmed(), QStringLiteral("ENTETE"));
    const auto mots = MotsPdf(fichiers[1], 1);
    ASSERT_EQ(mots.size(), 1u);
    const QColor encre = EncreDans(ImagePdf(fichiers[1], 1, 300), mots[0].boite, 300);
    EXPECT_LT(encre.red() + encre.green() + encre.blue(), 3 * 60) << encre.name().toStdString();
    EXPECT_LE(std::abs(encre.red() - encre.blue()), 10) << encre.name().toStdString();
}

} // namespace

// Print to file in the print dialog, one file named: the documents of the command are all
// in that file, one after the other, and no other file is written.
TEST(ImpressionDansUnFichier, UnFichierChoisiRecoitTousLesDocumentsDeLaCommande)
{
    ImprimanteScriptee::Desactive();
    DialoguesScriptes::Desactive();
    // No choice left over from the recorded prints before, nor its end still to come.
    QApplication::processEvents();
    FinCommandeImpression();
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("etude.pdf"));
    int dialogues = 0;
    QTimer guet;
    QObject::connect(&guet, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible())
            return;
        ++dialogues;
        auto* imprimantes = d->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* nom = d->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* boutons = d->findChild<QDialogButtonBox*>();
        if (!imprimantes || !nom || !boutons) {
            d->reject();
            return;
        }
        for (int i = 0; i < imprimantes->count(); ++i)
            if (imprimantes->itemText(i).contains(QStringLiteral("PDF")))
                imprimantes->setCurrentIndex(i);
        nom->selectAll();
        QTest::keyClicks(nom, fichier);
        QTest::mouseClick(boutons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    guet.start(10);
    ExecuteCommande([] {
        Imprimante& P = Printer();
        P.Print(QStringLiteral("Premier document"));
        P.NewPage();
        P.Print(QStringLiteral("Sa seconde page"));
        P.EndDoc();
        P.Print(QStringLiteral("Second document"));
        P.EndDoc();
    });
    guet.stop();
    DialoguesScriptes::Active();
    EXPECT_EQ(dialogues, 1);
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{QStringLiteral("etude.pdf")});
    ASSERT_EQ(PagesPdf(fichier), 3);
    const std::vector<QStringList> pages = PagesLues(fichier);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(pages[0].join(' ').contains(QStringLiteral("Premier document")));
    EXPECT_TRUE(pages[1].join(' ').contains(QStringLiteral("Sa seconde page")));
    EXPECT_TRUE(pages[2].join(' ').contains(QStringLiteral("Second document")));
}

// A file chosen in the printer set-up is the one every print of the run then offers: the
// print dialog shows it, OK alone writes the document there, and the next print offers it
// again.
TEST(ImpressionDansUnFichier, LeFichierChoisiAuReglageEstProposeAChaqueImpression)
{
    ImprimanteScriptee::Desactive();
    DialoguesScriptes::Desactive();
    QApplication::processEvents();
    FinCommandeImpression();
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("reglage.pdf"));
    QStringList proposes; // the file name each print dialog showed
    int dialogues = 0, remplacements = 0;
    QPointer<QDialog> traite;
    QTimer guet;
    QObject::connect(&guet, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible() || d == traite)
            return;
        traite = d;
        // The dialog's own question before it writes over the file of the print before.
        if (auto* question = qobject_cast<QMessageBox*>(d)) {
            ++remplacements;
            question->button(QMessageBox::Yes) ? question->button(QMessageBox::Yes)->click() : question->reject();
            return;
        }
        auto* imprimantes = d->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* nom = d->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* boutons = d->findChild<QDialogButtonBox*>();
        if (!imprimantes || !nom || !boutons || dialogues > 3) {
            d->reject();
            return;
        }
        if (dialogues++ == 0) {
            // The set-up: print to a file, named with the keys.
            for (int i = 0; i < imprimantes->count(); ++i)
                if (imprimantes->itemText(i).contains(QStringLiteral("PDF")))
                    imprimantes->setCurrentIndex(i);
            nom->selectAll();
            QTest::keyClicks(nom, fichier);
        } else {
            proposes << (nom->isEnabled() ? nom->text() : QString());
        }
        // Clicked once this watch is over: the dialog may ask about the file, and the watch
        // answers that too.
        QPushButton* ok = boutons->button(QDialogButtonBox::Ok);
        QTimer::singleShot(0, ok, [ok] { QTest::mouseClick(ok, Qt::LeftButton); });
    });
    guet.start(10);
    ExecuteCommande([] { EXPECT_TRUE(ReglageImprimante()); });
    for (const char* texte : {"Premier tirage", "Second tirage"}) {
        ExecuteCommande([texte] {
            Imprimante& P = Printer();
            P.Print(QString::fromLatin1(texte));
            P.EndDoc();
        });
        QApplication::processEvents();
        ASSERT_TRUE(QFile::exists(fichier)) << texte;
        const std::vector<QStringList> pages = PagesLues(fichier);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_TRUE(pages[0].join(' ').contains(QString::fromLatin1(texte)));
    }
    guet.stop();
    // The run's set-up back to no file, for what follows.
    ImprimanteReglee().setOutputFormat(QPrinter::NativeFormat);
    ImprimanteReglee().setOutputFileName(QString());
    DialoguesScriptes::Active();
    EXPECT_EQ(dialogues, 3);
    EXPECT_LE(remplacements, 1);
    EXPECT_EQ(proposes, (QStringList{fichier, fichier}));
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{QStringLiteral("reglage.pdf")});
}

// A paper printed into a file that is no regular file (a pipe, a device, a link to either)
// is refused as every writer refuses it, with the readers' reason (text 1340) and the name
// typed: the pipe or the device stays what it was, nothing is renamed over it and nothing is
// left beside it, in its folder or in the device's. The device is reached through a link only:
// a fault here must not replace a real device node of the machine running the tests.
TEST(ImpressionDansUnFichier, CeQuiNEstPasUnFichierOrdinaireNEstJamaisRemplace)
{
    auto* textes = TexteNumerote;
    TexteNumerote = [](int n) { return QStringLiteral("T%1").arg(n); };
    DialoguesScriptes::Active();
    // No choice left over from the prints before, nor its end still to come.
    QApplication::processEvents();
    FinCommandeImpression();
    // One command's paper into `cible`, as a person who chose "print to file" with that name.
    const auto imprime = [](const QString& cible) {
        DialoguesScriptes::Efface();
        ImprimanteScriptee::VersFichierChoisi(cible);
        ExecuteCommande([] {
            Printer().Print(QStringLiteral("Papier neuf"));
            Printer().EndDoc();
        });
        ImprimanteScriptee::Desactive();
        std::vector<QString> textes;
        for (const auto& m : DialoguesScriptes::Messages())
            textes.push_back(m.texte);
        return textes;
    };
    const QStringList avantDev = TemporairesEcriture(QStringLiteral("/dev"));
    for (const PasFichier p : PasFichiers) {
        SCOPED_TRACE(NomPasFichier(p));
        QTemporaryDir d;
        const QString cible = d.filePath(QStringLiteral("papier.pdf"));
        FaitPasFichier(cible, p);
        const auto tout = [&d] {
            return QDir(d.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        };
        const QStringList avant = tout();
        const std::vector<QString> messages = imprime(cible);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].contains(QStringLiteral("T1340"))) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(cible)) << messages[0].toStdString();
        VerifiePasFichier(cible, p);
        EXPECT_EQ(tout(), avant);
    }
    EXPECT_EQ(TemporairesEcriture(QStringLiteral("/dev")), avantDev);
    DialoguesScriptes::Desactive();
    TexteNumerote = textes;
}
