// The question asked before a computed linkage is closed for another one, answered with
// the keys a user types ahead for the next window: nothing is saved or lost unasked, and
// the key that closed the question is not handed on to a field.
#include "FenetreOuverte.h"
#include "support/Evenements.h"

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
        // As the program offers it: the main window's Save reaches the open linkage.
        Services.EnregistreEtude = [] {
            const auto it = ServicesGene.Sauvegardes.find(Etat.TypeMecanisme);
            if (it != ServicesGene.Sauvegardes.end() && it->second)
                it->second();
        };
    }
    void TearDown() override
    {
        Etat.DonneesASauver = false;
        FenetreOuverteTest::TearDown();
    }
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
    ASSERT_TRUE(Etat.DonneesASauver);
    ASSERT_FALSE(Etat.EtudeEnregistree);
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
    EXPECT_TRUE(Etat.DonneesASauver);
    EXPECT_FALSE(Etat.EtudeEnregistree);
    EXPECT_EQ(Etat.TypeMecanisme, QStringLiteral("BiellePiston"));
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

} // namespace
