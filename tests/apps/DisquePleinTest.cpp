// Every kind of file the programs save, on a full disk: the save is refused with the
// file's name and the reason, and the old file is left whole.
#include "results/FichiersCameEtudes.h"

#include "frame/Configuration.h"
#include "generators/frame/ConfigurationGene.h"
#include "generators/mechanisms/TableauMouvement.h"
#include "indexers/FichiersIndexeur.h"
#include "laweditors/FichiersLoi.h"
#include "localisation/Textes.h"
#include "platform/Dialogues.h"
#include "platform/Erreurs.h"
#include "platform/Grille.h"
#include "results/FichiersCame.h"
#include "state/Etat.h"
#include "support/DisquePlein.h"
#include "support/Support.h"

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A small study whose files are fixed by its values and a few points.
void ChargeEtudeEtPoints()
{
    ChargeEtude(EtudesCame()[1]);
    Etat.NbPoints = 3;
    Etat.PointsLoi.assign(4, PointLoi{});
    Etat.PointsProfil.assign(4, PointProfil{});
    for (int i = 0; i < 4; ++i) {
        Etat.PointsLoi[i].AngleCame = i;
        Etat.PointsLoi[i].Position = 50 + i;
        Etat.PointsProfil[i].XExterieur = 60 + i;
        Etat.PointsProfil[i].XInterieur = 40 + i;
    }
}

TEST(DisquePlein, AucuneSauvegardeNEcraseLAncienFichier)
{
    struct Cas {
        const char* nom;
        std::function<void(const QString&)> ecrit;
    };
    ModeleGrille grille;
    const Cas cas[] = {
        {"etude.Lin", [](const QString& c) { EcritFichierCame(c, DateEtudes); }},
        {"etude.Pnt", [](const QString& c) { EcritFichierPoints(c); }},
        {"etude_Ext.Scr", [](const QString& c) { EcritScriptExterieur(c); }},
        {"loi.Lmi", [](const QString& c) { EcritFichierLoi(c, std::vector<PointCinematique>(721), 720); }},
        {"loi.Txt", [](const QString& c) { EcritTableauLoi(c, std::vector<PointLoi>(361), 360, 1); }},
        {"CameAng.cfg",
         [](const QString& c) { EcritConfiguration(c, OptionsImpression{}, QStringLiteral("Español")); }},
        {"Gene.cfg", [](const QString& c) { EcritLangueGene(c, QStringLiteral("Español")); }},
        {"tambour.Tam",
         [&grille](const QString& c) {
             Etat.SauvePoints = Etat.SauveScripts = false;
             DialoguesScriptes::AjouteFichier(c);
             SauvegardeIndexeur(ChampsIndexeur{}, grille);
         }},
        {"mouvement.txt", [](const QString& c) { EcritTableauMouvement(c, QByteArray(5000, 'x')); }},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        DossierProgramme dossier;
        dossier.OuvreBase();
        ChargeEtudeEtPoints();
        ChargeTextes();
        DisquePlein disque;
        if (!disque.Monte())
            GTEST_SKIP() << "needs root to mount a small file system";
        const QString chemin = disque.Fichier(QString::fromLatin1(k.nom));
        // The old file, as a first save on a disk with room left wrote it.
        k.ecrit(chemin);
        const QByteArray ancien = LitFichier(chemin);
        ASSERT_FALSE(ancien.isEmpty());

        disque.Remplit();
        try {
            k.ecrit(chemin);
            ADD_FAILURE() << "a save on a full disk was reported done";
        } catch (const ErreurExecution& e) {
            EXPECT_TRUE(e.Message().contains(chemin)) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(Texte(781))) << e.Message().toStdString();
            EXPECT_FALSE(Texte(781).isEmpty());
        }
        EXPECT_EQ(LitFichier(chemin), ancien);
        // No half-written file is left beside it.
        EXPECT_EQ(QDir(QFileInfo(chemin).path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
}

} // namespace
