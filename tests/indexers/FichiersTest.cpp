// The drum-cam files against reference files written by hand from their layouts.
#include "Outils.h"

#include "indexers/calc/DonneesIndexeurs.h"
#include "indexers/FichiersIndexeur.h"
#include "support/LangueRetablie.h"
#include "support/ScriptCao.h"
#include "localisation/Textes.h"
#include "platform/Erreurs.h"
#include "platform/Grille.h"

#include <QDir>
#include <QFile>

namespace {

// Fixture for the file tests: a filled 4x4 grid and drum-cam data. The tests compare generated
// texts with the reference files under indexers/golden, and save into the test folder through
// scripted dialogs.
class Fichiers : public IndexeurTest {
protected:
    // Row 0 holds headings and column 0 positions. The last column holds profile thickness, and
    // the columns between hold roller centres written as "x , y".
    ModeleGrille grille;
    void SetUp() override
    {
        IndexeurTest::SetUp();
        // Two rollers in mesh, cam angles 0 and 1; one cell of each roller left empty.
        grille.Redimensionne(4, 4);
        // Each roller column has a centre in only one row, and row 2 has none, so the grid holds
        // exactly two centres: (1,1) and (2,2).
        const char* cellules[4][4] = {{"Position", "Galet 1", "Galet 2", "Epaisseur profil (mm)"},
                                      {"0", "001.000 , 002.000", "", "003.000"},
                                      {"1", "", "-004.500 , 005.250", ""},
                                      {"2", "", "", ""}};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                grille.DefinitCellule(r, c, QString::fromUtf8(cellules[r][c]));
        // Assigned through a reference, so these values land in the shared state Etat itself
        // before each test.
        MecanismeIndexeurCylindrique& d = Etat.Indexeurs->DonneesIndexeurCylindrique;
        d.CameDiam = 100;
        d.LargeurBande = 25;
        d.RayonTourelle = 100;
        d.AngleEntreGalets = 60;
        d.NbGaletsUtilises = 2;
        d.DureeLoi = 1;
        Etat.Indexeurs->GaletChoisi.DiametreGalet = 20;
    }
    // Window fields for the description; each test takes a fresh copy and changes only the fields
    // it is about.
    static ChampsIndexeur Champs()
    {
        ChampsIndexeur c;
        c.Modele = "CI 100";
        c.Text1 = "100";
        c.Text2 = "70";
        c.Text3 = ".011";
        c.Text12 = "140";
        c.Text20 = "95";
        c.Text21 = "88";
        c.Text5 = "8";
        c.Text6 = "8";
        c.Text7 = "90";
        c.Galet = "KR 26";
        c.Text8 = "26";
        c.Text9 = "12";
        c.Text10 = "4900";
        c.Text11 = "7100";
        c.Loi = "MS";
        c.Text13 = "0.5";
        c.CameGauche = true;
        return c;
    }
    // Compared as raw bytes, so the CRLF line endings counted below must match as well as the
    // text.
    static QByteArray Reference(const char* nom) { return LitFichier(FichierTest(QStringLiteral("indexers/golden/") + nom)); }
};

TEST_F(Fichiers, LaDescriptionCorrespondASaDisposition)
{
    // The date is passed in fixed, so the description stays comparable with the reference file.
    EXPECT_EQ(TexteCameTambour(Champs(), QDate(2024, 3, 5)), Reference("gauche.Tam"));
    ChampsIndexeur droite = Champs();
    // Only the hand changes, and it shows in the last line: a right-hand cam ends with "T79 :
    // T671".
    droite.CameGauche = false;
    EXPECT_TRUE(TexteCameTambour(droite, QDate(2024, 3, 5)).endsWith("T79 : T671\r\n"));
    // The special law is written with its three coefficients, after its name; a law file
    // under the name the window shows.
    ChampsIndexeur speciale = Champs();
    speciale.Loi = "MS_Spe";
    speciale.Text14 = "0.2";
    speciale.Text15 = "0.25";
    speciale.Text16 = "0.5";
    const QByteArray s = TexteCameTambour(speciale, QDate(2024, 3, 5));
    // A plain description has 20 CRLF-ended lines, as the saved a.Tam shows; the three coefficient
    // lines make 20 + 3 = 23.
    EXPECT_EQ(s.count("\r\n"), 23);
    // The coefficients come in the order Text14, Text15, Text16, straight after the law's name and
    // before the T522 line.
    EXPECT_TRUE(s.contains("\r\nT105 : MS_Spe\r\nT568 : 0.2\r\nT569 : 0.25\r\nT570 : 0.5\r\nT522 : 0.5\r\n")) << s.toStdString();
    ChampsIndexeur fichier = Champs();
    fichier.Loi = "Fichier";
    // With the law "Fichier", the law line holds T755 instead of the law's name.
    EXPECT_TRUE(TexteCameTambour(fichier, QDate(2024, 3, 5)).contains("\r\nT105 : T755\r\n"));
}

TEST_F(Fichiers, LeFichierDePointsCopieLesLignesDIndexage)
{
    // The whole points file for the SetUp grid must equal the reference.
    EXPECT_EQ(TexteFichierPoints(grille), Reference("petit.Pnt"));
}

TEST_F(Fichiers, LeScriptDessineBandeTourelleEtChaqueCaseRemplie)
{
    EXPECT_EQ(TexteScriptDessin(grille), Reference("petit.Scr"));
    // Read as a CAD program in any language reads it: the band's and the turret's lines, the
    // turret and its two rollers at rest, then a circle for each roller centre of the grid.
    const DessinScript d = LitScriptCao(TexteScriptDessin(grille));
    EXPECT_TRUE(d.erreur.isEmpty()) << d.erreur.toStdString();
    EXPECT_EQ(d.lignes, 6);
    int centres = 0;
    // Counts centres the way the script should see them. Rows 1 to 3 and columns 1 to Colonnes()-2
    // skip the headings, the positions and the thickness column; here that gives 2.
    for (int r = 1; r < grille.Lignes(); ++r)
        for (int c = 1; c <= grille.Colonnes() - 2; ++c)
            centres += grille.Cellule(r, c).contains(QStringLiteral(" , ")) ? 1 : 0;
    // Three circles at rest plus one per centre: 3 + 2 = 5 with this grid.
    EXPECT_EQ(d.cercles.size(), static_cast<size_t>(3 + centres));
}

TEST_F(Fichiers, LEnregistrementEcritCeQueDemandentLesIndicateursEtSArreteAUneAnnulation)
{
    // Each case sets the two save flags, queues one answer per dialog in the order description,
    // points, script, and lists the files that must exist afterwards.
    struct Cas {
        bool points, scripts;
        std::vector<const char*> reponses; // "" cancels
        std::vector<const char*> ecrits;
    } cas[] = {{false, false, {"a.Tam"}, {"a.Tam"}},
               {true, true, {"b.Tam", "b.Pnt", "b.Scr"}, {"b.Tam", "b.Pnt", "b.Scr"}},
               {true, true, {"c.Tam", ""}, {"c.Tam"}},
               {true, true, {""}, {}},
               {false, true, {"e.Tam", "e.Scr"}, {"e.Tam", "e.Scr"}}};
    // Every case uses its own letter in its file names. All cases share one folder, so no case can
    // find another case's file.
    for (const Cas& k : cas) {
        Etat.SauvePoints = k.points;
        Etat.SauveScripts = k.scripts;
        QStringList attendus;
        for (const char* r : k.reponses)
            DialoguesScriptes::AjouteFichier(*r ? dossier->Fichier(r) : QString());
        SauvegardeIndexeur(Champs(), grille);
        for (const char* e : k.ecrits)
            EXPECT_TRUE(QFile::exists(dossier->Fichier(e))) << e;
        // Any name that was answered but is absent from the expected list must have left no file
        // behind.
        for (const char* r : k.reponses)
            if (*r && std::find_if(k.ecrits.begin(), k.ecrits.end(), [&](const char* e) { return QString(e) == r; })
                          == k.ecrits.end())
                EXPECT_FALSE(QFile::exists(dossier->Fichier(r))) << r;
    }
    // The b.Pnt file from the case with all three files is read after the loop.
    EXPECT_EQ(LitFichier(dossier->Fichier("b.Pnt")), Reference("petit.Pnt"));
    const QByteArray tam = LitFichier(dossier->Fichier("a.Tam"));
    // a.Tam was written from the default fields, so it is a plain description of 20 lines.
    EXPECT_EQ(tam.count("\r\n"), 20);
}

TEST_F(Fichiers, LesNomsSaisisSansExtensionPrennentLeurFiltreEtNeSeConfondentJamais)
{
    Etat.SauvePoints = Etat.SauveScripts = true;
    Etat.NomFichier.clear();
    // The same bare name is answered three times; each file gets its own extension, so none
    // overwrites another.
    for (const char* r : {"came", "came", "came"})
        DialoguesScriptes::AjouteFichier(dossier->Fichier(r));
    // Cleared after queueing and before the save. Enregistrements then records only this save's
    // three dialogs, while the queued names are still used.
    DialoguesScriptes::Efface();
    SauvegardeIndexeur(Champs(), grille);
    EXPECT_FALSE(QFile::exists(dossier->Fichier("came")));
    EXPECT_EQ(LitFichier(dossier->Fichier("came.Tam")).count("\r\n"), 20);
    EXPECT_EQ(LitFichier(dossier->Fichier("came.Pnt")), Reference("petit.Pnt"));
    EXPECT_EQ(LitFichier(dossier->Fichier("came.Scr")), Reference("petit.Scr"));
    // The point and script dialogs offer the description's name with their own extension,
    // in its folder.
    const auto& d = DialoguesScriptes::Enregistrements();
    ASSERT_EQ(d.size(), 3u);
    // With no study name, the description dialog offers no name.
    EXPECT_TRUE(d[0].nomPropose.isEmpty());
    EXPECT_EQ(d[1].nomPropose, QStringLiteral("came.Pnt"));
    EXPECT_EQ(d[2].nomPropose, QStringLiteral("came.Scr"));
    EXPECT_EQ(QDir(d[1].dossier), QDir(dossier->Chemin()));
    EXPECT_TRUE(d[1].filtre.endsWith(QStringLiteral("(*.Pnt)")));
    // A study name is offered with the description's extension.
    Etat.SauvePoints = Etat.SauveScripts = false;
    // The study name's extension is replaced by the description's extension in the offered name.
    // The typed answer "autre" still decides the file actually written, autre.Tam.
    Etat.NomFichier = QStringLiteral("Etude.Lmi");
    DialoguesScriptes::Efface();
    DialoguesScriptes::AjouteFichier(dossier->Fichier("autre"));
    SauvegardeIndexeur(Champs(), grille);
    ASSERT_EQ(DialoguesScriptes::Enregistrements().size(), 1u);
    EXPECT_EQ(DialoguesScriptes::Enregistrements()[0].nomPropose, QStringLiteral("Etude.Tam"));
    EXPECT_TRUE(QFile::exists(dossier->Fichier("autre.Tam")));
}

// The save dialog is titled in the working language, while the file keeps its stored words.
TEST_F(Fichiers, LeTitreDuDialogueEstDansLaLangueDeTravail)
{
    const LangueRetablie retour;
    struct Cas {
        const char* langue;
        const char* titre;
    };
    for (const Cas& c : {Cas{"Français", "Enregistrer l'indexeur à came cylindrique"}, Cas{"English", "Save drum cam indexer"},
                         Cas{"Español", "Guardar indexador de leva cilíndrica"}}) {
        SCOPED_TRACE(c.langue);
        Etat.LangueTravail = QString::fromUtf8(c.langue);
        // The texts are reloaded after each change of working language, before the save reads its
        // dialog title.
        ChargeTextes();
        Etat.SauvePoints = Etat.SauveScripts = false;
        DialoguesScriptes::Efface();
        DialoguesScriptes::AjouteFichier(dossier->Fichier("titre"));
        // The file of the language before is replaced.
        if (QFile::exists(dossier->Fichier("titre.Tam")))
            DialoguesScriptes::AjouteReponse(Reponse::Oui);
        SauvegardeIndexeur(Champs(), grille);
        ASSERT_EQ(DialoguesScriptes::Enregistrements().size(), 1u);
        EXPECT_EQ(DialoguesScriptes::Enregistrements()[0].titre, QString::fromUtf8(c.titre));
        const QByteArray tam = LitFichier(dossier->Fichier("titre.Tam"));
        // The stored field values appear unchanged whatever the working language.
        EXPECT_TRUE(tam.contains("CI 100")) << tam.toStdString();
        EXPECT_TRUE(tam.contains(".011")) << tam.toStdString();
    }
}

TEST_F(Fichiers, UnFichierInterditEnEcritureEstSignale)
{
    Etat.SauvePoints = Etat.SauveScripts = false;
    // The name points into a subfolder the test never creates, so the write cannot succeed. The
    // save must throw ErreurExecution.
    DialoguesScriptes::AjouteFichier(dossier->Fichier("absent/x.Tam"));
    EXPECT_THROW(SauvegardeIndexeur(Champs(), grille), ErreurExecution);
}

} // namespace
