// Whether the open study is saved, as each study window tells it: after File > Save through
// the real save dialog, after a study file is opened and left as it is, and after a
// recalculation the results window refuses, nothing is asked before the study is let go;
// after a calculation, it is asked. The results window's title names the file last saved.
#include "EtudesTapees.h"
#include "ProgrammesLances.h"

#include "camdesign/CamesConjuguees.h"
#include "camdesign/DatoCama.h"
#include "camdesign/calc/EtudeCame.h"
#include "frame/MdiCamA.h"
#include "frame/OuvertureCame.h"
#include "results/FichiersCame.h"
#include "results/Resultat.h"
#include "results/SeleSauv.h"
#include "state/Etat.h"
#include "state/FenetresEtude.h"
#include "state/Services.h"
#include "support/Evenements.h"
#include "support/Support.h"
#include "support/QuestionEnregistrer.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

class EnregistrementEtudes : public TornavelLance<::testing::Test> {
protected:
    QAction* Action(const QString& nom) { return FenetrePrincipale()->findChild<QAction*>(nom); }
    QString Profil(const QString& nom) const { return dossier->Fichier(QStringLiteral("Profils/") + nom); }

    // File > Save: the study name typed in the save dialog and its Save clicked; the file
    // dialogs that follow answer with `fichiers`, the point file and the scripts ticked.
    void EnregistreParLeMenu(const QString& nom, const QStringList& fichiers, bool pointsEtScripts)
    {
        for (const QString& f : fichiers) {
            DialoguesScriptes::AjouteFichier(f);
            // A file of that name is replaced: asked, and allowed.
            if (QFile::exists(f))
                DialoguesScriptes::AjouteReponse(Reponse::Oui);
        }
        bool vue = false;
        QTimer minuterie;
        QObject::connect(&minuterie, &QTimer::timeout, [&] {
            auto* d = qobject_cast<SeleSauv*>(QApplication::activeModalWidget());
            if (!d)
                return;
            minuterie.stop();
            vue = true;
            d->Text1->clear();
            QTest::keyClicks(d->Text1, nom);
            d->Check2->setChecked(pointsEtScripts);
            d->Check3->setChecked(pointsEtScripts);
            QTest::mouseClick(d->Sauvegarde, Qt::LeftButton);
            if (d->isVisible())
                d->reject();
        });
        minuterie.start(5);
        Action(QStringLiteral("FichierSauvegarde"))->trigger();
        EXPECT_TRUE(vue) << "the save dialog did not show";
    }
};

TEST_F(EnregistrementEtudes, LeDrapeauDitVraiApresEnregistrementEtOuverture)
{
    struct Fenetre {
        const char* nom;
        std::function<void()> calcule;
        const char* extension;
        int fichiersEnPlus; // point file and scripts
    } fenetres[] = {
        {"came disque",
         [] {
             Etat.Came->Type = TypeCame::Angulaire;
             DatoCama* f = DatoCama::Instance();
             MontreActive(f);
             CalculeDisqueAuClavier(f);
         },
         "Ang", 3},
        {"cames conjuguees",
         [] {
             Etat.NomFichier.clear();
             Services.ChoixCameType(QStringLiteral("ConjuguesOscillation"));
             CamesConjugeesOscillation* f = CamesConjugeesOscillation::Instance();
             MontreActive(f);
             CalculeConjugueesAuClavier(f);
         },
         "Cjg", 4},
    };
    MontreActive(FenetrePrincipale());
    for (const Fenetre& w : fenetres) {
        SCOPED_TRACE(w.nom);
        EtudeCommeEnregistree();
        FermeFenetres();
        w.calcule();
        ASSERT_TRUE(EtudeAEnregistrer());
        EXPECT_TRUE(DemandeAvantDAbandonner());

        const QString etude = Profil(QStringLiteral("etude.") + w.extension);
        QStringList fichiers{etude};
        for (int k = 0; k < w.fichiersEnPlus; ++k)
            fichiers << Profil(QStringLiteral("autre%1").arg(k));
        DialoguesScriptes::Efface();
        EnregistreParLeMenu(QStringLiteral("etude"), fichiers, true);
        QApplication::processEvents();
        ASSERT_TRUE(QFile::exists(etude));
        EXPECT_FALSE(DemandeAvantDAbandonner()) << "asked after File > Save";

        // Opened again and left as it is: nothing to save.
        EtudeCommeEnregistree();
        FermeFenetres();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DialoguesScriptes::AjouteFichier(etude);
        Action(QStringLiteral("FichierOuvrir"))->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(Etat.Document->Calculee());
        EXPECT_FALSE(DemandeAvantDAbandonner()) << "asked after opening the file";
    }
}

// A recalculation the results window refuses leaves the study as it was: saved, it stays
// saved; one it accepts is a new study to save. A roller of -5 is refused by its range; one
// of 40 is computed with the list of the points it cannot follow, as the file of it opens.
TEST_F(EnregistrementEtudes, UnRecalculRefuseNeDemandePasDEnregistrer)
{
    MontreActive(FenetrePrincipale());
    Etat.Came->Type = TypeCame::Angulaire;
    DatoCama* f = DatoCama::Instance();
    MontreActive(f);
    CalculeDisqueAuClavier(f);
    ASSERT_TRUE(Resultat::Instance());
    const QString etude = Profil(QStringLiteral("etude.Ang"));
    EnregistreParLeMenu(QStringLiteral("etude"), {etude}, false);
    ASSERT_TRUE(QFile::exists(etude));
    ASSERT_FALSE(DemandeAvantDAbandonner());

    Resultat* r = Resultat::Instance();
    MontreActive(r);
    const struct {
        const char* galet;
        bool refuse;
    } recalculs[] = {{"-5", true}, {"40", false}, {"12", false}};
    for (const auto& c : recalculs) {
        SCOPED_TRACE(c.galet);
        const double galetAvant = Etat.Came->RayonGalet;
        Saisit(r->Champ(5), QString::fromLatin1(c.galet));
        DialoguesScriptes::Efface();
        Clique(r->findChild<QPushButton*>(QStringLiteral("Recalcul")));
        QApplication::processEvents();
        const bool refuse = Etat.Came->RayonGalet == galetAvant;
        ASSERT_EQ(refuse, c.refuse);
        EXPECT_EQ(DemandeAvantDAbandonner(), !c.refuse);
    }
}

// Save As under another name: the results window names the file now written.
TEST_F(EnregistrementEtudes, LeTitreDesResultatsSuitLEnregistrementSous)
{
    MontreActive(FenetrePrincipale());
    const QString etude = Profil(QStringLiteral("etude.Ang"));
    {
        Etat.Came->Type = TypeCame::Angulaire;
        DatoCama* f = DatoCama::Instance();
        MontreActive(f);
        CalculeDisqueAuClavier(f);
        EnregistreParLeMenu(QStringLiteral("etude"), {etude}, false);
    }
    EtudeCommeEnregistree();
    FermeFenetres();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DialoguesScriptes::AjouteFichier(etude);
    Action(QStringLiteral("FichierOuvrir"))->trigger();
    ASSERT_TRUE(Resultat::Instance());
    EXPECT_EQ(Resultat::Instance()->windowTitle(), Texte(118) + QStringLiteral(" etude.Ang"));
    // A new roller, recomputed: a study to save, here under another name.
    Resultat* r = Resultat::Instance();
    MontreActive(r);
    Saisit(r->Champ(5), QStringLiteral("12"));
    Clique(r->findChild<QPushButton*>(QStringLiteral("Recalcul")));
    ASSERT_TRUE(EtudeAEnregistrer());
    EXPECT_EQ(r->windowTitle(), Texte(118) + QStringLiteral(" etude.Ang"));
    EnregistreParLeMenu(QStringLiteral("t1"), {Profil(QStringLiteral("t1"))}, false);
    ASSERT_TRUE(QFile::exists(Profil(QStringLiteral("t1.Ang"))));
    EXPECT_EQ(Resultat::Instance()->windowTitle(), Texte(118) + QStringLiteral(" t1.Ang"));
}

// Saved means the study file itself was written: a File > Save that wrote only the point
// file or the scripts (the study file's dialog cancelled, or its write refused) leaves the
// study unsaved, and File > Open of another study asks before letting it go.
TEST_F(EnregistrementEtudes, SeulLeFichierDEtudeEcritVautEnregistrement)
{
    MontreActive(FenetrePrincipale());
    Etat.Came->Type = TypeCame::Angulaire;
    DatoCama* f = DatoCama::Instance();
    MontreActive(f);
    CalculeDisqueAuClavier(f);
    const QString autre = Profil(QStringLiteral("autre.Ang"));
    EnregistreParLeMenu(QStringLiteral("autre"), {autre}, false);
    ASSERT_TRUE(QFile::exists(autre));
    ASSERT_FALSE(DemandeAvantDAbandonner());
    const QString ro = Profil(QStringLiteral("ro.Ang"));
    EcritFichier(ro, "garde");
    ASSERT_TRUE(QFile::setPermissions(ro, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    const struct {
        const char* cas;
        const char* galet;   // a new roller, recomputed: a study to save
        QStringList fichiers; // the Save As dialogs' answers, the study file's first
        bool points, scripts;
        QString ecrit;        // what the save wrote
    } cas[] = {
        {"dialogue de l'etude annule, fichier de points ecrit", "12", {QString(), Profil(QStringLiteral("p.Pnt"))}, true,
         false, Profil(QStringLiteral("p.Pnt"))},
        {"etude refusee en lecture seule, scripts ecrits", "13",
         {ro, Profil(QStringLiteral("s_Ext.Scr")), Profil(QStringLiteral("s_Int.Scr"))}, false, true,
         Profil(QStringLiteral("s_Int.Scr"))},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        Resultat* r = Resultat::Instance();
        ASSERT_TRUE(r);
        MontreActive(r);
        Saisit(r->Champ(5), QString::fromLatin1(c.galet));
        Clique(r->findChild<QPushButton*>(QStringLiteral("Recalcul")));
        ASSERT_TRUE(DemandeAvantDAbandonner());

        // File > Save: the name typed, the boxes clicked, Save clicked.
        DialoguesScriptes::Efface();
        for (const QString& fichier : c.fichiers)
            DialoguesScriptes::AjouteFichier(fichier);
        // Replacing a study file that is there is allowed; its write is then refused.
        if (QFile::exists(c.fichiers.front()))
            DialoguesScriptes::AjouteReponse(Reponse::Oui);
        bool vue = false;
        QTimer minuterie;
        QObject::connect(&minuterie, &QTimer::timeout, [&] {
            auto* d = qobject_cast<SeleSauv*>(QApplication::activeModalWidget());
            if (!d)
                return;
            minuterie.stop();
            vue = true;
            QTest::keyClicks(d->Text1, QStringLiteral("etude"));
            if (c.points)
                QTest::mouseClick(d->Check2, Qt::LeftButton, {}, d->Check2->rect().center());
            if (c.scripts)
                QTest::mouseClick(d->Check3, Qt::LeftButton, {}, d->Check3->rect().center());
            EXPECT_EQ(d->Check2->isChecked(), c.points);
            EXPECT_EQ(d->Check3->isChecked(), c.scripts);
            QTest::mouseClick(d->Sauvegarde, Qt::LeftButton);
            if (d->isVisible())
                d->reject();
        });
        minuterie.start(5);
        Action(QStringLiteral("FichierSauvegarde"))->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(vue) << "the save dialog did not show";
        ASSERT_TRUE(QFile::exists(c.ecrit));
        EXPECT_EQ(LitFichier(ro), QByteArray("garde"));

        // Not saved: File > Open of the other study asks first (Cancel keeps the study).
        DialoguesScriptes::Efface();
        DialoguesScriptes::AjouteFichier(autre);
        DialoguesScriptes::AjouteReponse(Reponse::Annuler);
        Action(QStringLiteral("FichierOuvrir"))->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(QuestionPosee()) << "the unsaved study was dropped without the question";
        EXPECT_TRUE(EtudeAEnregistrer());
        EXPECT_TRUE(Resultat::Instance());
    }
    QFile::setPermissions(ro, QFile::ReadOwner | QFile::WriteOwner);
}


// A study read from its file and computed: File > Save opens the save panel all the same,
// and its point file and scripts are written (the study file again too, unchanged).
TEST_F(EnregistrementEtudes, ApresOuvertureLePanneauEcritLesPointsEtLesScripts)
{
    MontreActive(FenetrePrincipale());
    const QString etude = Profil(QStringLiteral("etude.Ang"));
    Etat.Came->Type = TypeCame::Angulaire;
    DatoCama* f = DatoCama::Instance();
    MontreActive(f);
    CalculeDisqueAuClavier(f);
    EnregistreParLeMenu(QStringLiteral("etude"), {etude}, false);
    ASSERT_TRUE(QFile::exists(etude));
    const QByteArray octets = LitFichier(etude);
    EtudeCommeEnregistree();
    FermeFenetres();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DialoguesScriptes::AjouteFichier(etude);
    Action(QStringLiteral("FichierOuvrir"))->trigger();
    ASSERT_TRUE(Resultat::Instance());
    ASSERT_FALSE(EtudeAEnregistrer());
    DialoguesScriptes::Efface();
    const QStringList ecrits = {Profil(QStringLiteral("etude.Pnt")), Profil(QStringLiteral("etude_Ext.Scr")),
                                Profil(QStringLiteral("etude_Int.Scr"))};
    EnregistreParLeMenu(QStringLiteral("etude"), QStringList{etude} + ecrits, true);
    for (const QString& e : ecrits)
        EXPECT_TRUE(QFile::exists(e)) << e.toStdString();
    for (const auto& m : DialoguesScriptes::Messages())
        EXPECT_NE(m.texte, Texte(23));
    EXPECT_EQ(LitFichier(etude), octets);
    // Nothing new for the study itself: letting it go asks nothing.
    EXPECT_FALSE(DemandeAvantDAbandonner());
}

// The name field says one name, the study file is written under another in another folder:
// the point file and the scripts are proposed beside it under its name, the papers and the
// results window (a typed study's window titled "Results" until then) name the file
// written, and Quit still goes back to the data window of the typed study.
TEST_F(EnregistrementEtudes, LesFichiersEtLesTitresSuiventLeFichierEcrit)
{
    MontreActive(FenetrePrincipale());
    Etat.Came->Type = TypeCame::Angulaire;
    DatoCama* f = DatoCama::Instance();
    MontreActive(f);
    CalculeDisqueAuClavier(f);
    ASSERT_TRUE(Resultat::Instance());
    const QString titreAvant = Resultat::Instance()->windowTitle();
    ASSERT_FALSE(titreAvant.startsWith(Texte(118)));
    QDir(dossier->Chemin()).mkpath(QStringLiteral("ailleurs"));
    const QString ailleurs = dossier->Fichier(QStringLiteral("ailleurs"));
    DialoguesScriptes::Efface();
    EnregistreParLeMenu(QStringLiteral("abc"),
                        {ailleurs + QStringLiteral("/xyz.Ang"), ailleurs + QStringLiteral("/xyz.Pnt"),
                         ailleurs + QStringLiteral("/xyz_Ext.Scr"), ailleurs + QStringLiteral("/xyz_Int.Scr")},
                        true);
    ASSERT_TRUE(QFile::exists(ailleurs + QStringLiteral("/xyz.Ang")));
    const auto& offerts = DialoguesScriptes::Enregistrements();
    ASSERT_EQ(offerts.size(), 4u);
    EXPECT_EQ(offerts[0].nomPropose, QStringLiteral("abc.Ang"));
    const struct {
        size_t n;
        const char* nom;
    } suivants[] = {{1, "xyz.Pnt"}, {2, "xyz_Ext.Scr"}, {3, "xyz_Int.Scr"}};
    for (const auto& s : suivants) {
        EXPECT_EQ(QDir(offerts[s.n].dossier).canonicalPath(), QDir(ailleurs).canonicalPath()) << s.nom;
        EXPECT_EQ(offerts[s.n].nomPropose, QString::fromLatin1(s.nom));
    }
    EXPECT_EQ(Etat.NomFichier, QStringLiteral("xyz.Ang"));
    EXPECT_EQ(Resultat::Instance()->windowTitle(), Texte(118) + QStringLiteral(" xyz.Ang"));
    // Quit: back to the data window the study was typed in.
    Resultat* r = Resultat::Instance();
    MontreActive(r);
    Clique(r->findChild<QPushButton*>(QStringLiteral("Quitter")));
    QApplication::processEvents();
    ASSERT_TRUE(DatoCama::Chargee());
    EXPECT_TRUE(FenetreEtudeVisible(DatoCama::Chargee()));
}

} // namespace
