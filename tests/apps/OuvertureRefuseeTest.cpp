// File > Open of a file that is refused, one that does not read and one that reads but does
// not compute, leaves the open study as it was: its inputs and results, its results window
// current with its fields and title, the law point file in memory, and whether it is saved,
// even when the question before letting it go was answered by saving it; and while the
// refusal is on screen, the program holds the open study, not the file's.
#include "EtudesTapees.h"
#include "ProgrammesLances.h"

#include "camdesign/DatoCama.h"
#include "camdesign/calc/EtudeCame.h"
#include "camdesign/calc/FichierLoi.h"
#include "frame/MdiCamA.h"
#include "results/Resultat.h"
#include "results/SeleSauv.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "support/Evenements.h"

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

bool QuestionPosee()
{
    for (const auto& m : DialoguesScriptes::Messages())
        if (m.texte == Texte(818) && m.icone == Icone::Question)
            return true;
    return false;
}

// Whether letting the study go now asks to save it (answered Cancel: nothing is lost).
bool DemandeAvantDAbandonner()
{
    DialoguesScriptes::Efface();
    DialoguesScriptes::AjouteReponse(Reponse::Annuler);
    AccepteAbandonEtude();
    const bool posee = QuestionPosee();
    DialoguesScriptes::Efface();
    DialoguesScriptes::Active();
    return posee;
}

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

struct Cas {
    const char* nom;
    QByteArray (*contenu)();
    bool lu;          // read whole: the question before letting the open study go is asked
    Reponse reponse;  // its answer
    bool enregistre;  // answered by saving the open study through the save dialog
};

void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }

class OuvertureRefuseeAuClavier : public TornavelLance<::testing::Test> {
protected:
    QAction* Action(const QString& nom) { return FenetrePrincipale()->findChild<QAction*>(nom); }
    QString Profil(const QString& nom) const { return dossier->Fichier(QStringLiteral("Profils/") + nom); }
};

class OuvertureRefusee : public TornavelLance<::testing::TestWithParam<Cas>> {
protected:
    QAction* Action(const QString& nom) { return FenetrePrincipale()->findChild<QAction*>(nom); }
    QString Profil(const QString& nom) const { return dossier->Fichier(QStringLiteral("Profils/") + nom); }
};

TEST_P(OuvertureRefusee, LEtudeOuverteResteCommeElleEtait)
{
    const Cas& c = GetParam();
    MontreActive(FenetrePrincipale());
    // A law point file in memory, then a disc cam computed in its window.
    ASSERT_EQ(ChargeFichierLoi(FichierTest(QStringLiteral("camdesign/calc/Cycloide.Lmi"))), QString());
    Etat.Came->TypeCame = QStringLiteral("Angulaire");
    DatoCama* donnees = DatoCama::Instance();
    MontreActive(donnees);
    CalculeDisqueAuClavier(donnees);
    QApplication::processEvents();
    Resultat* r = Resultat::Instance();
    ASSERT_TRUE(r);
    ASSERT_TRUE(Etat.DonneesASauver);
    MontreActive(r);

    const QString nomAvant = Etat.NomFichier;
    const QString titreAvant = r->windowTitle();
    QStringList champsAvant;
    for (int n = 1; n <= 8; ++n)
        champsAvant << r->Champ(n)->text();
    const double galetAvant = Etat.Came->RayonGalet;
    const int pointsAvant = Etat.Came->NbPoints;
    const double rayonMaxiAvant = Etat.Came->RayonMaxi;
    const QString loiAvant = Etat.NomFichierLoi;
    const std::vector<PointCinematique> pointsLoiAvant = Etat.Came->PointsLoiFichier;
    ASSERT_FALSE(pointsLoiAvant.empty());

    const QString chemin = Profil(QStringLiteral("refusee.Cyl"));
    EcritFichier(chemin, c.contenu());
    DialoguesScriptes::Efface();
    DialoguesScriptes::AjouteReponse(c.reponse);
    DialoguesScriptes::AjouteFichier(chemin);
    if (c.enregistre)
        DialoguesScriptes::AjouteFichier(Profil(QStringLiteral("avant")));
    // "Yes, save it": the save dialog is filled and its Save clicked.
    QTimer minuterie;
    bool dialogueVu = false;
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
        auto* d = qobject_cast<SeleSauv*>(QApplication::activeModalWidget());
        if (!d)
            return;
        minuterie.stop();
        dialogueVu = true;
        d->Text1->clear();
        QTest::keyClicks(d->Text1, QStringLiteral("avant"));
        d->Check2->setChecked(false);
        d->Check3->setChecked(false);
        QTest::mouseClick(d->Sauvegarde, Qt::LeftButton);
        if (d->isVisible())
            d->reject();
    });
    if (c.enregistre)
        minuterie.start(5);
    Action(QStringLiteral("FichierOuvrir"))->trigger();
    QApplication::processEvents();
    minuterie.stop();

    QString dits;
    for (const auto& m : DialoguesScriptes::Messages())
        dits += m.texte + QLatin1Char('\n');
    ASSERT_EQ(QuestionPosee(), c.lu) << dits.toStdString();
    ASSERT_EQ(dialogueVu, c.enregistre);
    // The refusal is said.
    EXPECT_GT(DialoguesScriptes::Messages().size(), c.lu ? 1u : 0u);

    // The study and its results as they were.
    EXPECT_EQ(Etat.Came->TypeCame, QStringLiteral("Angulaire"));
    EXPECT_EQ(Etat.Came->RayonGalet, galetAvant);
    EXPECT_EQ(Etat.Came->NbPoints, pointsAvant);
    EXPECT_EQ(Etat.Came->RayonMaxi, rayonMaxiAvant);
    EXPECT_TRUE(Etat.ResultatsPrets);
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

    // Saved while it was let go, it stays saved under the name it was saved as; otherwise it
    // is still to be saved, under the name it had.
    EXPECT_EQ(Etat.NomFichier, c.enregistre ? QStringLiteral("avant") : nomAvant);
    EXPECT_EQ(r->windowTitle(), titreAvant);
    if (c.enregistre)
        EXPECT_TRUE(QFile::exists(Profil(QStringLiteral("avant.Ang"))));
    EXPECT_EQ(DemandeAvantDAbandonner(), !c.enregistre);
}

// While the refusal is on screen (a real message box, whose loop repaints the windows), the
// program still holds the open study: not the file's, half computed.
TEST_F(OuvertureRefuseeAuClavier, PendantLeRefusLEtudeOuverteResteCelleDuProgramme)
{
    MontreActive(FenetrePrincipale());
    Etat.Came->TypeCame = QStringLiteral("Angulaire");
    DatoCama* donnees = DatoCama::Instance();
    MontreActive(donnees);
    CalculeDisqueAuClavier(donnees);
    QApplication::processEvents();
    Resultat* r = Resultat::Instance();
    ASSERT_TRUE(r);
    // Saved: nothing is asked before it is let go.
    Etat.EtudeEnregistree = true;
    MontreActive(r);
    const int pointsAvant = Etat.Came->NbPoints;
    const double rayonMaxiAvant = Etat.Came->RayonMaxi;

    const QString chemin = Profil(QStringLiteral("refusee.Cyl"));
    EcritFichier(chemin, Incalculable());
    DialoguesScriptes::Desactive();
    QStringList boites;
    QStringList types;
    std::vector<int> points;
    std::vector<double> rayons;
    QPointer<QWidget> derniere;
    QTimer guet;
    guet.setInterval(1);
    QObject::connect(&guet, &QTimer::timeout, [&] {
        QWidget* modale = QApplication::activeModalWidget();
        if (!modale || modale == derniere || !modale->isVisible())
            return;
        if (auto* dialogue = qobject_cast<QFileDialog*>(modale)) {
            auto* nom = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!nom)
                return;
            derniere = dialogue;
            nom->setText(chemin);
            QTest::keyClick(nom, Qt::Key_Return);
            return;
        }
        if (auto* boite = qobject_cast<QMessageBox*>(modale)) {
            derniere = boite;
            boites << boite->text();
            // What the windows would paint from now, under the box.
            types << Etat.Came->TypeCame;
            points.push_back(Etat.Came->NbPoints);
            rayons.push_back(Etat.Came->RayonMaxi);
            r->grab();
            QTest::keyClick(boite, Qt::Key_Return);
        }
    });
    guet.start();
    Action(QStringLiteral("FichierOuvrir"))->trigger();
    QApplication::processEvents();
    guet.stop();
    DialoguesScriptes::Active();

    ASSERT_FALSE(boites.isEmpty()) << "the refusal was not shown";
    for (qsizetype i = 0; i < boites.size(); ++i) {
        SCOPED_TRACE(boites[i].toStdString());
        EXPECT_EQ(types[i], QStringLiteral("Angulaire"));
        EXPECT_EQ(points[i], pointsAvant);
        EXPECT_EQ(rayons[i], rayonMaxiAvant);
    }
    EXPECT_EQ(Etat.Came->TypeCame, QStringLiteral("Angulaire"));
    EXPECT_EQ(Etat.Came->NbPoints, pointsAvant);
    EXPECT_EQ(Resultat::Instance(), r);
    EXPECT_TRUE(r->Onglets()->widget(1)->isEnabled());
}

const Cas TousLesCas[] = {
    {"illisible", &Illisible, false, Reponse::Ok, false},
    {"incalculable_non_enregistree", &Incalculable, true, Reponse::Non, false},
    {"incalculable_enregistree_avant", &Incalculable, true, Reponse::Oui, true},
};

INSTANTIATE_TEST_SUITE_P(Fichiers, OuvertureRefusee, ::testing::ValuesIn(TousLesCas),
                         [](const ::testing::TestParamInfo<Cas>& i) { return std::string(i.param.nom); });

} // namespace
