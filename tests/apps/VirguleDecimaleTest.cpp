// A number typed with a decimal comma ("12,5") or with anything after it, in any field a
// window reads as a number: refused as the field is left, with the words of every range
// refusal (the range, then that the decimal separator is the point), the focus back on the
// field with its text selected. Never read as 12.
#include "ProgrammesLances.h"

#include "frame/MdiCamA.h"
#include "frame/Routage.h"
#include "generators/frame/MdiGene.h"
#include "generators/frame/ServicesGene.h"
#include "localisation/Textes.h"
#include "platform/Dialogues.h"
#include "platform/Plages.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "support/Evenements.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Fields that hold a name, not a number.
bool ChampDeTexte(const QLineEdit* c)
{
    return qobject_cast<const QComboBox*>(c->parentWidget()) != nullptr;
}

// Every field of the window: a decimal comma ("12,5", told with the note on the point) and
// trailing letters ("12x"), typed, then Tab. The fields that do not refuse them as they
// should are named in `fautes`; answers how many fields were tried.
int BalaieFenetre(const QString& nom, QWidget* f, QStringList& fautes)
{
    MontreActive(f->window());
    int essayes = 0;
    for (QLineEdit* champ : f->findChildren<QLineEdit*>()) {
        if (!champ->isVisibleTo(f) || !champ->isEnabled() || champ->isReadOnly() || ChampDeTexte(champ))
            continue;
        for (const QString& texte : {QStringLiteral("12,5"), QStringLiteral("12x")}) {
            const QString avant = champ->text();
            Clique(champ);
            if (QApplication::focusWidget() != champ) {
                fautes << nom + QLatin1Char('/') + champ->objectName() + QStringLiteral(": no focus, ")
                              + (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
                DialoguesScriptes::Efface();
                break;
            }
            champ->selectAll();
            QTest::keyClicks(champ, texte);
            if (champ->text() != texte)
                break; // a field that takes no such text at all (a mask)
            ++essayes;
            DialoguesScriptes::Efface();
            QTest::keyClick(champ, Qt::Key_Tab);
            QApplication::processEvents();
            const auto& m = DialoguesScriptes::Messages();
            const bool virgule = texte.contains(QLatin1Char(','));
            QString faute;
            if (m.size() != 1) {
                faute = QStringLiteral("%1 messages").arg(m.size());
                for (const auto& x : m)
                    faute += QStringLiteral(" [") + x.texte + QStringLiteral("]");
            } else if (!m[0].texte.contains(QLatin1Char('"') + texte + QLatin1Char('"'))
                       || m[0].texte.endsWith(Texte(1963)) != virgule)
                faute = m[0].texte;
            else if (QApplication::focusWidget() != champ || champ->selectedText() != champ->text())
                faute = QStringLiteral("focus or selection");
            if (!faute.isEmpty())
                fautes << nom + QLatin1Char('/') + champ->objectName() + QStringLiteral(" ") + texte
                              + QStringLiteral(": ") + faute;
            DialoguesScriptes::Efface();
            champ->setText(avant);
        }
    }
    return essayes;
}

class VirguleTornavel : public TornavelLance<::testing::Test> {};

TEST_F(VirguleTornavel, ChaqueChampNumeriqueRefuseLaVirgule)
{
    MdiCamA* principale = FenetrePrincipale();
    ASSERT_NE(principale, nullptr);
    ASSERT_FALSE(Texte(1963).isEmpty());
    QStringList fautes;
    const auto balaie = [&](const QString& nom) {
        QApplication::processEvents();
        int essayes = 0;
        for (QMdiSubWindow* cadre : principale->Zone()->subWindowList())
            if (cadre->isVisible() && cadre->widget()) {
                // The conjugate pair's pivot is checked as a whole as each arm field is left:
                // a mechanism typed first, so that each field meets its own check alone.
                for (const auto& [champ, texte] :
                     {std::pair{"Text1", "120"}, {"Text15", "0"}, {"Text2", "90"}, {"Text3", "10"}, {"Text4", "90"},
                      {"Text5", "10"}, {"Text6", "70"}, {"Text7", "60"}, {"Text13", "0.2"}, {"Text16", "3"}})
                    if (nom == QLatin1String("ConjuguesOscillation"))
                        cadre->widget()->findChild<QLineEdit*>(QString::fromLatin1(champ))->setText(QString::fromLatin1(texte));
                essayes += BalaieFenetre(nom + QLatin1Char('/') + cadre->widget()->objectName(), cadre->widget(), fautes);
            }
        EXPECT_GT(essayes, 0) << nom.toStdString();
        FermeFenetresAdmises();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    for (const char* type : {"Angulaire", "Lineaire", "Cylindrique", "Oscillation", "ConjuguesOscillation",
                             "GlobiqueIndexeur", "GlobiqueOscillateur", "CylindriqueIndexeur"}) {
        Services.ChoixCameType(QString::fromLatin1(type));
        balaie(QString::fromLatin1(type));
    }
    Services.ChoixQuelLoi(QStringLiteral("Cycloide"));
    balaie(QStringLiteral("Cycloide"));
    for (const char* loi : {"AvanceRapide", "Liquides", "MSH", "MSHDissyme", "Hesser"}) {
        Services.ChoixQuelLoiSpe(QString::fromLatin1(loi));
        balaie(QString::fromLatin1(loi));
    }
    for (const char* fichier : {"etude.Ang", "etude.Lin", "etude.Cyl", "etude.Osc", "etude.Cjg"}) {
        const QString copie = dossier->Fichier(QStringLiteral("Profils/") + QString::fromLatin1(fichier));
        QFile::remove(copie);
        ASSERT_TRUE(QFile::copy(QStringLiteral(TORNAVEL_SOURCES "/tests/results/golden/") + QString::fromLatin1(fichier), copie));
        DialoguesScriptes::AjouteFichier(copie);
        RouteOuvrir();
        balaie(QString::fromLatin1(fichier));
    }
    EXPECT_TRUE(fautes.isEmpty()) << fautes.join(QLatin1Char('\n')).toStdString();
}

// The fields read with a rule of their own (more than zero, a count, a coefficient between
// its bounds, an angle that drives a dial), each left by Enter and by a click on another
// field with "90,5" in it: refused once with the range and the note, the focus back on it,
// its text selected, nothing else asked. Never read as 90.
TEST_F(VirguleTornavel, LesChampsAReglePropreRefusentLaVirguleQuelQueSoitLeChemin)
{
    MdiCamA* principale = FenetrePrincipale();
    ASSERT_NE(principale, nullptr);
    const struct {
        const char* fenetre;
        std::function<void()> ouvre;
        const char* champ;
    } cas[] = {
        {"globoidal indexer, indexing angle", [] { Services.ChoixCameType(QStringLiteral("GlobiqueIndexeur")); }, "Text7"},
        {"globoidal indexer, rollers", [] { Services.ChoixCameType(QStringLiteral("GlobiqueIndexeur")); }, "Text6"},
        {"globoidal oscillator, exit angle", [] { Services.ChoixCameType(QStringLiteral("GlobiqueOscillateur")); }, "Text5"},
        {"globoidal oscillator, rollers", [] { Services.ChoixCameType(QStringLiteral("GlobiqueOscillateur")); }, "Text6"},
        {"drum indexer, indexing angle", [] { Services.ChoixCameType(QStringLiteral("CylindriqueIndexeur")); }, "Text7"},
        {"drum indexer, coefficient", [] { Services.ChoixCameType(QStringLiteral("CylindriqueIndexeur")); }, "Text13"},
        {"drum indexer, turret radius", [] { Services.ChoixCameType(QStringLiteral("CylindriqueIndexeur")); }, "Text2"},
        {"arm disc, gravity angle", [] { Services.ChoixCameType(QStringLiteral("Angulaire")); }, "Text17"},
        {"translating disc, gravity angle", [] { Services.ChoixCameType(QStringLiteral("Lineaire")); }, "Text3"},
        {"law, coefficient C", [] { Services.ChoixQuelLoi(QStringLiteral("Cycloide")); }, "Text0"},
        {"fast advance, total angle", [] { Services.ChoixQuelLoiSpe(QStringLiteral("AvanceRapide")); }, "Text1"},
        {"liquids, coefficient", [] { Services.ChoixQuelLoiSpe(QStringLiteral("Liquides")); }, "Text3"},
        {"Hesser, stroke", [] { Services.ChoixQuelLoiSpe(QStringLiteral("Hesser")); }, "Text2"},
        {"asymmetric MSH, zone", [] { Services.ChoixQuelLoiSpe(QStringLiteral("MSHDissyme")); }, "Text1"},
        {"conjugate, torque at O1", [] { Services.ChoixCameType(QStringLiteral("ConjuguesOscillation")); }, "Text16"},
        {"conjugate, segments", [] { Services.ChoixCameType(QStringLiteral("ConjuguesOscillation")); }, "Text8"},
    };
    for (const auto& c : cas)
        for (const bool parEntree : {true, false}) {
            SCOPED_TRACE(std::string(c.fenetre) + (parEntree ? ", Enter" : ", click"));
            c.ouvre();
            QApplication::processEvents();
            QWidget* f = nullptr;
            for (QMdiSubWindow* cadre : principale->Zone()->subWindowList())
                if (cadre->isVisible() && cadre->widget())
                    f = cadre->widget();
            ASSERT_NE(f, nullptr);
            MontreActive(f->window());
            if (QString::fromLatin1(c.fenetre).startsWith(QLatin1String("conjugate")))
                for (const auto& [nom, texte] :
                     {std::pair{"Text1", "120"}, {"Text15", "0"}, {"Text2", "90"}, {"Text3", "10"}, {"Text4", "90"},
                      {"Text5", "10"}, {"Text6", "70"}, {"Text7", "60"}, {"Text13", "0.2"}, {"Text16", "3"}})
                    f->findChild<QLineEdit*>(QString::fromLatin1(nom))->setText(QString::fromLatin1(texte));
            if (QString::fromLatin1(c.fenetre) == QLatin1String("conjugate, segments")) {
                // The mechanism left as typed: the segment count opens.
                auto* couple = f->findChild<QLineEdit*>(QStringLiteral("Text16"));
                Clique(couple);
                QTest::keyClick(couple, Qt::Key_Tab);
                QApplication::processEvents();
            }
            auto* champ = f->findChild<QLineEdit*>(QString::fromLatin1(c.champ));
            ASSERT_NE(champ, nullptr);
            ASSERT_TRUE(champ->isEnabled());
            QLineEdit* autre = nullptr;
            for (QLineEdit* l : f->findChildren<QLineEdit*>())
                if (!autre && l != champ && l->isVisibleTo(f) && l->isEnabled() && !ChampDeTexte(l))
                    autre = l;
            ASSERT_NE(autre, nullptr);
            Clique(champ);
            champ->selectAll();
            QTest::keyClicks(champ, QStringLiteral("90,5"));
            DialoguesScriptes::Efface();
            if (parEntree) {
                QTest::keyClick(champ, Qt::Key_Return);
                QApplication::processEvents();
                // A field whose Enter leads nowhere (the gravity angle beside its dial) is
                // not left by it: it is refused when Tab leaves it.
                if (DialoguesScriptes::Messages().empty() && QApplication::focusWidget() == champ)
                    QTest::keyClick(champ, Qt::Key_Tab);
            } else
                Clique(autre);
            QApplication::processEvents();
            const auto& m = DialoguesScriptes::Messages();
            ASSERT_EQ(m.size(), 1u) << (m.empty() ? std::string() : m[1].texte.toStdString());
            EXPECT_TRUE(m[0].texte.contains(QStringLiteral("\"90,5\""))) << m[0].texte.toStdString();
            EXPECT_TRUE(m[0].texte.endsWith(Texte(1963))) << m[0].texte.toStdString();
            EXPECT_EQ(champ->text(), QStringLiteral("90,5"));
            EXPECT_EQ(QApplication::focusWidget(), champ);
            EXPECT_EQ(champ->selectedText(), champ->text());
            DialoguesScriptes::Efface();
            FermeFenetresAdmises();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
}

class VirguleZezarododod : public ZezarodododLance<::testing::Test> {};

TEST_F(VirguleZezarododod, ChaqueChampNumeriqueRefuseLaVirgule)
{
    MdiGene* principale = Zezarododod::FenetrePrincipale();
    ASSERT_NE(principale, nullptr);
    QStringList fautes;
    std::vector<QString> cles;
    for (const auto& [cle, ouvre] : ServicesGene.Ouvertures)
        cles.push_back(cle);
    for (const QString& cle : cles) {
        FermeZezarodododAdmis();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ServicesGene.Ouvertures[cle]();
        QApplication::processEvents();
        int essayes = 0;
        for (QMdiSubWindow* cadre : principale->Zone()->subWindowList())
            if (cadre->isVisible() && cadre->widget())
                essayes += BalaieFenetre(cle, cadre->widget(), fautes);
        EXPECT_GT(essayes, 0) << cle.toStdString();
    }
    FermeZezarodododAdmis();
    EXPECT_TRUE(fautes.isEmpty()) << fautes.join(QLatin1Char('\n')).toStdString();
}

} // namespace
