// File > Open of a file that is refused, one that does not read and one that reads but does
// not compute, leaves the open study as it was: its inputs and results, its results window
// current with its fields and title, the law point file in memory, and whether it is saved,
// even when the question before letting it go was answered by saving it; and while the
// refusal is on screen, the program holds the open study, not the file's.
#include "EtudesTapees.h"
#include "ProgrammesLances.h"

#include "camdesign/CamesConjuguees.h"
#include "camdesign/DatoCama.h"
#include "camdesign/calc/EtudeCame.h"
#include "camdesign/calc/FichierLoi.h"
#include "frame/MdiCamA.h"
#include "results/Resultat.h"
#include "results/SeleSauv.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "study/FichierLoiEtat.h"
#include "support/Evenements.h"
#include "support/QuestionEnregistrer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <vector>

namespace {

// A cylindrical cam study that reads but that the calculation refuses: on a drum of 40 mm,
// a rise of 606 mm over 2 degrees makes a groove at 89.97 degrees to the circumference.
QByteArray Incalculable()
{
    const char* lignes[] = {"Essai", "01/01/2026", "5", "60", "0", "40", "1", "0", "4",
                            "Segment 1", "10", "10", "179", "CYC", "0.5",
                            "Segment 2", "10", "616", "2", "CYC", "0.5",
                            "Segment 3", "616", "616", "177", "CYC", "0.5",
                            "Segment 4", "616", "10", "2", "CYC", "0.5", "1"};
    QByteArray o;
    for (const char* l : lignes)
        o += QByteArray(l) + "\r\n";
    return o;
}

QByteArray Illisible() { return "pas une etude\r\n"; }

// A conjugate pair that reads but does not compute: arm R1 swings across the line from its
// pivot to the cam centre, where neither roller holds the arm.
QByteArray PaireIncalculable()
{
    const char* lignes[] = {"Essai", "01/01/2026", "100", "0", "60", "5", "60", "5", "-100", "60", "0.01", "3", "2",
                            "Segment 1", "-10", "10.3", "180", "CYC", "0.5",
                            "Segment 2", "10.3", "-10", "180", "CYC", "0.5", "1"};
    QByteArray o;
    for (const char* l : lignes)
        o += QByteArray(l) + "\r\n";
    return o;
}

struct Cas {
    const char* nom;
    QByteArray (*contenu)();
    bool lu;                          // read whole: the question before letting the open study go is asked
    QMessageBox::StandardButton reponse; // its answer
    bool enregistre;                  // answered by saving the open study through the save dialog
    const char* fichier = "refusee.Cyl";
};

void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }

// What the windows would paint from while a message box is on screen (its loop repaints them).
struct EtudeEnMemoire {
    QString type;
    int points = 0;
    double rayonMaxi = 0;
    bool operator==(const EtudeEnMemoire&) const = default;
};

EtudeEnMemoire EtudeDuProgramme() { return {NomTypeCame(Etat.Came->Type), Etat.Came->NbPoints, Etat.Came->RayonMaxi}; }

class OuvertureRefusee : public TornavelLance<::testing::TestWithParam<Cas>> {
protected:
    QAction* Action(const QString& nom) { return FenetrePrincipale()->findChild<QAction*>(nom); }
    QString Profil(const QString& nom) const { return dossier->Fichier(QStringLiteral("Profils/") + nom); }
};

// The real dialogs, each answered as a person would: the file typed in the open and save
// dialogs, the question answered by its button, the name typed in the study's save dialog,
// every other box closed with Enter once the program's study is noted.
TEST_P(OuvertureRefusee, LEtudeOuverteResteCommeElleEtait)
{
    const Cas& c = GetParam();
    MontreActive(FenetrePrincipale());
    // A law point file in memory, then a disc cam computed in its window.
    ASSERT_EQ(ChargeFichierLoi(FichierTest(QStringLiteral("camdesign/calc/Cycloide.Lmi"))), QString());
    Etat.Came->Type = TypeCame::Angulaire;
    DatoCama* donnees = DatoCama::Instance();
    MontreActive(donnees);
    CalculeDisqueAuClavier(donnees);
    QApplication::processEvents();
    Resultat* r = Resultat::Instance();
    ASSERT_TRUE(r);
    ASSERT_TRUE(EtudeAEnregistrer());
    MontreActive(r);

    const EtudeEnMemoire avant = EtudeDuProgramme();
    const QString nomAvant = Etat.NomFichier;
    const QString titreAvant = r->windowTitle();
    QStringList champsAvant;
    for (int n = 1; n <= 8; ++n)
        champsAvant << r->Champ(n)->text();
    const double galetAvant = Etat.Came->RayonGalet;
    const QString loiAvant = Etat.NomFichierLoi;
    const std::vector<PointCinematique> pointsLoiAvant = Etat.Came->PointsLoiFichier;
    ASSERT_FALSE(pointsLoiAvant.empty());

    const QString chemin = Profil(QString::fromLatin1(c.fichier));
    EcritFichier(chemin, c.contenu());
    QStringList fichiers{chemin, Profil(QStringLiteral("avant"))};
    QStringList boites;
    std::vector<EtudeEnMemoire> pendant;
    bool questionPosee = false, dialogueVu = false;
    QPointer<QWidget> derniere;
    DialoguesScriptes::Desactive();
    QTimer guet;
    guet.setInterval(1);
    QObject::connect(&guet, &QTimer::timeout, [&] {
        QWidget* modale = QApplication::activeModalWidget();
        if (!modale || modale == derniere || !modale->isVisible())
            return;
        if (auto* dialogue = qobject_cast<QFileDialog*>(modale)) {
            auto* nom = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!nom || fichiers.isEmpty())
                return;
            derniere = dialogue;
            nom->setText(fichiers.takeFirst());
            QTest::keyClick(nom, Qt::Key_Return);
        } else if (auto* d = qobject_cast<SeleSauv*>(modale)) {
            derniere = d;
            dialogueVu = true;
            d->Text1->clear();
            QTest::keyClicks(d->Text1, QStringLiteral("avant"));
            d->Check2->setChecked(false);
            d->Check3->setChecked(false);
            // Clicked once this watch has returned: the file dialog Save opens is watched too.
            QTimer::singleShot(0, d, [d] { QTest::mouseClick(d->Sauvegarde, Qt::LeftButton); });
        } else if (auto* boite = qobject_cast<QMessageBox*>(modale)) {
            derniere = boite;
            if (boite->text() == Texte(818)) {
                questionPosee = true;
                QTest::mouseClick(boite->button(c.reponse), Qt::LeftButton);
                return;
            }
            boites << boite->text();
            pendant.push_back(EtudeDuProgramme());
            r->grab();
            QTest::keyClick(boite, Qt::Key_Return);
        }
    });
    guet.start();
    Action(QStringLiteral("FichierOuvrir"))->trigger();
    QApplication::processEvents();
    guet.stop();
    DialoguesScriptes::Active();

    ASSERT_EQ(questionPosee, c.lu) << boites.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(dialogueVu, c.enregistre);
    // The refusal is said; while it is on screen, the program holds the open study, not the
    // file's half computed.
    ASSERT_FALSE(boites.isEmpty());
    for (size_t i = 0; i < pendant.size(); ++i) {
        SCOPED_TRACE(boites[static_cast<qsizetype>(i)].toStdString());
        EXPECT_EQ(pendant[i].type, avant.type);
        EXPECT_EQ(pendant[i].points, avant.points);
        EXPECT_EQ(pendant[i].rayonMaxi, avant.rayonMaxi);
    }

    // The study and its results as they were.
    EXPECT_TRUE(EtudeDuProgramme() == avant);
    EXPECT_EQ(Etat.Came->RayonGalet, galetAvant);
    EXPECT_TRUE(Etat.Document->Calculee());
    // The law point file in memory is still the one read before.
    EXPECT_EQ(Etat.NomFichierLoi, loiAvant);
    ASSERT_EQ(Etat.Came->PointsLoiFichier.size(), pointsLoiAvant.size());
    for (size_t i = 0; i < pointsLoiAvant.size(); ++i)
        ASSERT_EQ(Etat.Came->PointsLoiFichier[i].Position, pointsLoiAvant[i].Position) << i;

    // Its results window, with its fields, current (nothing greyed).
    ASSERT_EQ(Resultat::Instance(), r);
    EXPECT_TRUE(r->isVisible());
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(r->Champ(n)->text(), champsAvant[n - 1]) << "Text" << n;
    EXPECT_TRUE(r->Onglets()->widget(1)->isEnabled());
    // Saved while it was let go: titled with the file written.
    EXPECT_EQ(r->windowTitle(), c.enregistre ? Texte(118) + QStringLiteral(" avant.Ang") : titreAvant);
    // No window of the file's study came up.
    const CamesConjugeesOscillation* paire = CamesConjugeesOscillation::Instance();
    EXPECT_FALSE(paire && paire->isVisible());
    EXPECT_EQ(Etat.Came->Type, TypeCame::Angulaire);

    // Saved while it was let go, it stays saved under the file it was written to; otherwise
    // it is still to be saved, under the name it had.
    EXPECT_EQ(Etat.NomFichier, c.enregistre ? QStringLiteral("avant.Ang") : nomAvant);
    if (c.enregistre)
        EXPECT_TRUE(QFile::exists(Profil(QStringLiteral("avant.Ang"))));
    EXPECT_EQ(DemandeAvantDAbandonner(), !c.enregistre);
}

const Cas TousLesCas[] = {
    {"illisible", &Illisible, false, QMessageBox::NoButton, false},
    {"incalculable_non_enregistree", &Incalculable, true, QMessageBox::No, false},
    {"incalculable_enregistree_avant", &Incalculable, true, QMessageBox::Yes, true},
    {"paire_incalculable_non_enregistree", &PaireIncalculable, true, QMessageBox::No, false, "refusee.Cjg"},
    {"paire_incalculable_enregistree_avant", &PaireIncalculable, true, QMessageBox::Yes, true, "refusee.Cjg"},
};

INSTANTIATE_TEST_SUITE_P(Fichiers, OuvertureRefusee, ::testing::ValuesIn(TousLesCas),
                         [](const ::testing::TestParamInfo<Cas>& i) { return std::string(i.param.nom); });

} // namespace
