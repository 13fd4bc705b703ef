// Every kind of file the programs save: on a full disk the save is refused with the
// file's name and the reason, and the old file is left whole; through a symbolic link
// or under a name of 250 characters it is saved.
#include "EtudePoints.h"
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
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Ecrivain {
    const char* nom;
    std::function<void(const QString&)> ecrit;
};

// Every kind of file the programs save, each by its own writer.
std::vector<Ecrivain> Ecrivains(ModeleGrille& grille)
{
    return {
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
             if (QFile::exists(c))
                 DialoguesScriptes::AjouteReponse(Reponse::Oui); // the old file is to be replaced
             SauvegardeIndexeur(ChampsIndexeur{}, grille);
         }},
        {"mouvement.txt", [](const QString& c) { EcritTableauMouvement(c, QByteArray(5000, 'x')); }},
    };
}

TEST(DisquePlein, AucuneSauvegardeNEcraseLAncienFichier)
{
    ModeleGrille grille;
    for (const Ecrivain& k : Ecrivains(grille)) {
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

// A file saved through a symbolic link (a study shared from another folder), and a name
// as long as the system allows: the link stays a link and its target gets the new
// contents; nothing else is left in either folder.
TEST(Sauvegardes, UnLienSymboliqueEtUnNomDe250CaracteresSEnregistrent)
{
    ModeleGrille grille;
    for (const Ecrivain& k : Ecrivains(grille)) {
        SCOPED_TRACE(k.nom);
        DossierProgramme dossier;
        dossier.OuvreBase();
        ChargeEtudeEtPoints();
        ChargeTextes();
        QTemporaryDir ici, partage;
        const QString nom = QString::fromLatin1(k.nom);
        const QString cible = partage.filePath(nom), lien = ici.filePath(nom);
        EcritFichier(cible, "ancien");
        ASSERT_TRUE(QFile::link(QStringLiteral("../") + QFileInfo(partage.path()).fileName() + '/' + nom, lien));
        ASSERT_EQ(LitFichier(lien), QByteArray("ancien"));
        try {
            k.ecrit(lien);
        } catch (const ErreurExecution& e) {
            ADD_FAILURE() << e.Message().toStdString();
        }
        EXPECT_TRUE(QFileInfo(lien).isSymLink());
        const QByteArray nouveau = LitFichier(cible);
        EXPECT_NE(nouveau, QByteArray("ancien"));
        EXPECT_FALSE(nouveau.isEmpty());
        EXPECT_EQ(QDir(partage.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{nom});
        EXPECT_EQ(QDir(ici.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{nom});

        // 250 characters, the extension included.
        const QString long250 = QString(250 - nom.size(), QLatin1Char('n')) + nom;
        const QString chemin = ici.filePath(long250);
        try {
            k.ecrit(chemin);
        } catch (const ErreurExecution& e) {
            ADD_FAILURE() << e.Message().toStdString();
        }
        EXPECT_EQ(LitFichier(chemin), nouveau);
        EXPECT_EQ(QDir(ici.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
    }
}

} // namespace
