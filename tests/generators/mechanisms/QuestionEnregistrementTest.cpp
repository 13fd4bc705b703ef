// The question asked before a computed linkage is closed for another one, answered with
// the keys a user types ahead for the next window: nothing is saved or lost unasked, and
// the key that closed the question is not handed on to a field.
#include "FenetreOuverte.h"
#include "state/SaisieNotee.h"
#include "support/Evenements.h"
#include "generators/frame/DemarrageGene.h"
#include "generators/frame/MdiGene.h"
#include "generators/frame/QuelGene.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>

namespace {

class QuestionEnregistrement : public FenetreOuverteTest {
protected:
    void SetUp() override
    {
        FenetreOuverteTest::SetUp();
        // As the program offers it: the save of the linkage no file holds.
        Services.EnregistreEtude = [] {
            if (const std::optional<TravailSuivi> travail = TravailHorsFichier(); travail && travail->enregistre)
                travail->enregistre();
        };
    }
    void TearDown() override { FenetreOuverteTest::TearDown(); }
};

// Counts the releases of Enter that reach a widget.
class CompteRelachements : public QObject {
public:
    bool eventFilter(QObject*, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(evenement)->key() == Qt::Key_Return)
            ++n;
        return false;
    }
    int n = 0;
};

TEST_F(QuestionEnregistrement, EntreeTapeeDAvanceNEnregistreNiNAbandonneRien)
{
    FenetreMecanisme* f = Ouvre(QStringLiteral("BielPist"));
    ASSERT_NE(f, nullptr);
    MontreActive(f->window());
    for (const auto& [nom, texte] : {std::pair{"Text1", "50"}, {"Text2", "200"}, {"Text3", "1000"}})
        ::Saisit(f->Champ(QString::fromLatin1(nom)), QString::fromLatin1(texte));
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    f->FinitAnimation();
    ASSERT_TRUE(TravailHorsFichierDansUneFenetre());
    QLineEdit* champ = f->Champ(QStringLiteral("Text1"));
    ::Saisit(champ, QStringLiteral("50"));
    ASSERT_EQ(Focus(), champ);
    CompteRelachements releves;
    champ->installEventFilter(&releves);

    // Another linkage chosen; the user, expecting its window, types "6" and Enter.
    const QString table = dossier->Fichier(QStringLiteral("Profils/6.Txt"));
    QPointer<FenetreMecanisme> fenetre(f);
    bool ouverte = true;
    {
        BoitesAuClavier boites(Qt::Key_Return);
        // Were a save dialog to come, the keys would name the table "6".
        boites.AjouteFichier(table);
        ouverte = OuvreMecanisme(QStringLiteral("Excentr"));
        QApplication::processEvents();
        ASSERT_EQ(boites.Textes().size(), 1);
        EXPECT_EQ(boites.Textes()[0], Texte(818));
    }
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Enter kept the linkage: nothing written, nothing thrown away, nothing else opened.
    EXPECT_FALSE(ouverte);
    EXPECT_FALSE(QFile::exists(table));
    ASSERT_FALSE(fenetre.isNull());
    EXPECT_EQ(FenetreOuverte(QStringLiteral("Excentr")), nullptr);
    EXPECT_TRUE(TravailHorsFichierDansUneFenetre());
    // The Enter that closed the question went no further.
    EXPECT_EQ(releves.n, 0);
    // The next Enter typed in the field is the field's, press and release.
    ::Saisit(champ, QStringLiteral("50"));
    QTest::keyClick(champ, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(releves.n, 1);
    EXPECT_EQ(Focus(), f->Champ(QStringLiteral("Text2")));
    champ->removeEventFilter(&releves);
}

// The three answers to the question, each with its key as a person answers: No throws the
// linkage away and opens the one picked; Yes saves it, then opens the one picked; Escape
// (Cancel) changes nothing.
TEST_F(QuestionEnregistrement, ChaqueReponseFaitCeQuElleDit)
{
    const struct {
        int touche;
        bool enregistre, ouvre;
    } cas[] = {{Qt::Key_N, false, true}, {Qt::Key_Y, true, true}, {Qt::Key_Escape, false, false}};
    int n = 0;
    for (const auto& k : cas) {
        SCOPED_TRACE(k.touche);
        FenetreMecanisme* f = Ouvre(QStringLiteral("BielPist"));
        ASSERT_NE(f, nullptr);
        MontreActive(f->window());
        for (const auto& [nom, texte] : {std::pair{"Text1", "50"}, {"Text2", "200"}, {"Text3", "1000"}})
            ::Saisit(f->Champ(QString::fromLatin1(nom)), QString::fromLatin1(texte));
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        f->FinitAnimation();
        ASSERT_TRUE(TravailHorsFichierDansUneFenetre());
        const QString table = dossier->Fichier(QStringLiteral("Profils/reponse%1.Txt").arg(++n));
        QPointer<FenetreMecanisme> fenetre(f);
        bool ouverte = false;
        QStringList textes;
        {
            BoitesAuClavier boites(k.touche);
            boites.AjouteFichier(table);
            ouverte = OuvreMecanisme(QStringLiteral("Excentr"));
            QApplication::processEvents();
            textes = boites.Textes();
        }
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_GE(textes.size(), 1);
        EXPECT_EQ(textes[0], Texte(818));
        EXPECT_EQ(QFile::exists(table), k.enregistre);
        EXPECT_EQ(ouverte, k.ouvre);
        FenetreMecanisme* choisie = FenetreOuverte(QStringLiteral("Excentr"));
        EXPECT_EQ(choisie != nullptr, k.ouvre);
        if (choisie)
            EXPECT_TRUE(choisie->isVisible());
        // The linkage left goes with its window; the one kept stays with what it computed.
        EXPECT_EQ(fenetre.isNull() || !fenetre->isVisible(), k.ouvre);
        EXPECT_EQ(FenetreOuverte(QStringLiteral("BielPist")) != nullptr, !k.ouvre);
        EXPECT_EQ(TravailHorsFichierDansUneFenetre(), !k.ouvre);
        EXPECT_EQ(FenetreOuverte(QStringLiteral("Excentr")) != nullptr, k.ouvre);
        FermeZezarodododAdmis();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The same three answers in the program's own main window: the linkage picked with the
// toolbar's button while a computed one is open.
class QuestionDansLeProgramme : public ::testing::Test {
protected:
    void SetUp() override
    {
        Services = ServicesProgramme{};
        ServicesGene = ServicesGenerateurs{};
        dossier = std::make_unique<DossierProgramme>();
        ASSERT_TRUE(Zezarododod::Demarrage(dossier->Chemin()));
        EnregistreQuelGene();
        EnregistreMecanismes();
        Zezarododod::FinDemarrage();
        DialoguesScriptes::Efface();
    }
    void TearDown() override
    {
        Zezarododod::ArreteProgramme();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dossier.reset();
        Services = ServicesProgramme{};
        ServicesGene = ServicesGenerateurs{};
    }
    std::unique_ptr<DossierProgramme> dossier;
};

TEST_F(QuestionDansLeProgramme, ChaqueReponseFaitCeQuElleDit)
{
    MdiGene* principale = Zezarododod::FenetrePrincipale();
    ASSERT_NE(principale, nullptr);
    MontreActive(principale);
    auto* barre = principale->findChild<QToolBar*>();
    ASSERT_NE(barre, nullptr);
    const auto clique = [&](int bouton) {
        QWidget* w = barre->widgetForAction(principale->Bouton(bouton));
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton);
        QApplication::processEvents();
    };
    const struct {
        int touche;
        bool enregistre, ouvre;
    } cas[] = {{Qt::Key_N, false, true}, {Qt::Key_Y, true, true}, {Qt::Key_Escape, false, false}};
    int n = 0;
    for (const auto& k : cas) {
        SCOPED_TRACE(k.touche);
        clique(6); // the slider-crank
        FenetreMecanisme* f = FenetreOuverte(QStringLiteral("BielPist"));
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->isVisible());
        for (const auto& [nom, texte] : {std::pair{"Text1", "50"}, {"Text2", "200"}, {"Text3", "1000"}})
            ::Saisit(f->Champ(QString::fromLatin1(nom)), QString::fromLatin1(texte));
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        f->FinitAnimation();
        ASSERT_TRUE(TravailHorsFichierDansUneFenetre());
        const QString table = dossier->Fichier(QStringLiteral("Profils/programme%1.Txt").arg(++n));
        QPointer<FenetreMecanisme> fenetre(f);
        QStringList textes;
        {
            BoitesAuClavier boites(k.touche);
            boites.AjouteFichier(table);
            clique(10); // the eccentric
            textes = boites.Textes();
        }
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_GE(textes.size(), 1);
        EXPECT_EQ(textes[0], Texte(818));
        EXPECT_EQ(QFile::exists(table), k.enregistre);
        FenetreMecanisme* choisie = FenetreOuverte(QStringLiteral("Excentr"));
        EXPECT_EQ(choisie != nullptr, k.ouvre);
        if (choisie) {
            EXPECT_TRUE(choisie->isVisible());
            EXPECT_EQ(principale->findChild<QMdiArea*>()->activeSubWindow()->widget(), choisie);
        }
        EXPECT_EQ(fenetre.isNull() || !fenetre->isVisible(), k.ouvre);
        EXPECT_EQ(FenetreOuverte(QStringLiteral("BielPist")) != nullptr, !k.ouvre);
        EXPECT_EQ(TravailHorsFichierDansUneFenetre(), !k.ouvre);
        EXPECT_EQ(FenetreOuverte(QStringLiteral("Excentr")) != nullptr, k.ouvre);
        FermeZezarodododAdmis();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
