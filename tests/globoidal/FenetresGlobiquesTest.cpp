// The two windows offscreen, their catalogue against a copy of the database, and the
// printed study through the recording printer and one PDF.
#include "globoidal/GlobiqueIndexeur.h"
#include "globoidal/GlobiqueOscillateur.h"
#include "localisation/Textes.h"
#include "platform/Plages.h"
#include "platform/Base.h"
#include "platform/Dialogues.h"
#include "platform/Erreurs.h"
#include "platform/Imprimante.h"
#include "platform/Nombres.h"
#include "camdesign/calc/EtudeCame.h"
#include "indexers/calc/DonneesIndexeurs.h"
#include "state/Etat.h"
#include "state/FenetresEtude.h"
#include "state/SaisieNotee.h"
#include "state/Services.h"
#include "platform/Placement.h"
#include "support/TravailFactice.h"
#include "support/ZoneDeTravail.h"
#include "BalayageFin.h"
#include "LoisFermees.h"
#include "support/EtudesGlobiques.h"
#include "support/Pdf.h"
#include "support/Evenements.h"
#include "platform/Champs.h"
#include "support/Support.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>

namespace {
QString T(int n) { return QStringLiteral("T%1").arg(n); }

class FenetresGlobiques : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        dossier = std::make_unique<DossierProgramme>();
        dossier->OuvreBase();
        TextesNumerotes();
        Etat.LangueTravail = QStringLiteral("Français");
        DialoguesScriptes::Efface();
        ImprimanteScriptee::Enregistre();
        ImprimanteScriptee::Efface();
    }
    void TearDown() override
    {
        GlobiqueIndexeur::Decharge();
        GlobiqueOscillateur::Decharge();
        ImprimanteScriptee::Desactive();
        dossier.reset();
    }
    std::vector<QString> Messages()
    {
        std::vector<QString> m;
        for (const auto& message : DialoguesScriptes::Messages())
            m.push_back(message.texte);
        DialoguesScriptes::Efface();
        return m;
    }
    static void Choisit(QComboBox* liste, const QString& texte) { liste->setCurrentText(texte); }

    // A complete indexer study: GLB 125, KR 26, 8 stops and rollers, 120 degrees, law MS.
    GlobiqueIndexeur* IndexeurPret() { return IndexeurRempli(); }

    std::unique_ptr<DossierProgramme> dossier;
};
} // namespace

// A damaged row of the model catalogue, a text where a number belongs: chosen, it is
// refused naming the row and the column, where it read 0; its fields are not filled.
TEST_F(FenetresGlobiques, UnModeleEndommageEstNommeAvecSaColonne)
{
    DonneTexte(1854, QStringLiteral("ligne %1, table %2, colonne %3 : %4"));
    GlobiqueIndexeur* f = GlobiqueIndexeur::Instance();
    const QString table = QStringLiteral("Table Mécanismes Globique");
    Etat.BaseDonnees->Execute(QStringLiteral("UPDATE \"%1\" SET \"RayonTourelle\" = 'douze' WHERE \"Modele\" = 'GLB 125'").arg(table));
    Etat.BaseDonnees->OuvreTable(table)->Relit();
    DialoguesScriptes::Efface();
    Choisit(f->DerouleModeles, QStringLiteral("GLB 125"));
    ExecuteCommande([f] { f->DerouleModeles_KeyPress(); });
    EXPECT_EQ(Messages(), std::vector<QString>{QStringLiteral("ligne GLB 125, table %1, colonne RayonTourelle : douze").arg(table)});
    EXPECT_TRUE(f->Text1->text().isEmpty());
    EXPECT_TRUE(f->Text2->text().isEmpty());
}

TEST_F(FenetresGlobiques, CatalogueDesModeles)
{
    GlobiqueIndexeur* f = GlobiqueIndexeur::Instance();
    ASSERT_GT(f->DerouleModeles->count(), 10);
    EXPECT_EQ(f->DerouleLois->findText(QStringLiteral("MSH")), -1);
    EXPECT_GE(f->DerouleLois->findText(T(755)), 0);
    // Right after the load the lookup is closed: leaving the list changes nothing.
    Choisit(f->DerouleModeles, QStringLiteral("GLB 125"));
    f->DerouleModeles_LostFocus();
    EXPECT_TRUE(f->Text1->text().isEmpty());
    f->DerouleModeles_KeyPress();
    EXPECT_EQ(f->Text1->text(), QStringLiteral("125"));
    EXPECT_EQ(f->Text2->text(), QStringLiteral("90"));
    EXPECT_DOUBLE_EQ(Val(f->Text3->text()), 0.06);
    EXPECT_EQ(Etat.Indexeurs->DonneesIndexeurGlobique.Boitier, 4);
    // Empty limits read "0".
    Choisit(f->DerouleModeles, QStringLiteral("GLO Spécial"));
    f->DerouleModeles_KeyPress();
    EXPECT_EQ(f->Text12->text(), QStringLiteral("0"));
    EXPECT_EQ(f->Text20->text(), QStringLiteral("0"));
    // A name not in the table is a new model: every figure stays as typed, and no
    // catalogue housing goes with it.
    const QString entraxe = f->Text1->text();
    f->Text12->setText(QStringLiteral("77"));
    Choisit(f->DerouleModeles, QStringLiteral("glb 125"));
    f->DerouleModeles_KeyPress();
    EXPECT_EQ(f->Text1->text(), entraxe);
    EXPECT_EQ(f->Text12->text(), QStringLiteral("77"));
    EXPECT_EQ(Etat.Indexeurs->DonneesIndexeurGlobique.Boitier, 0);
}

// Both windows' housing and roller lists with figures typed by hand, as the mouse and the
// keys reach them: a name the catalogue does not hold keeps every figure and the click
// that left the list; a name it holds replaces typed figures only when the user says so,
// Enter keeping them; figures the catalogue wrote are replaced without a question.
TEST_F(FenetresGlobiques, LesCataloguesNeVidentJamaisDesValeursTapees)
{
    DonneTexte(1880, QStringLiteral("remplacer par %1 ?"));
    const std::function<FenetreGlobique*()> fenetres[] = {[] { return GlobiqueIndexeur::Instance(); },
                                                         [] { return GlobiqueOscillateur::Instance(); }};
    for (const auto& ouvre : fenetres) {
        FenetreGlobique* f = ouvre();
        SCOPED_TRACE(f->objectName().toStdString());
        MontreActive(f);
        using Champs = std::vector<std::pair<QLineEdit*, const char*>>;
        const Champs caisse = {{f->Text1, "118"}, {f->Text2, "83"}, {f->Text3, "0.05"}};
        const Champs galet = {{f->Text8, "27"}, {f->Text9, "14"}, {f->Text10, "6000"}, {f->Text11, "7000"}};
        const struct {
            QComboBox* liste;
            const Champs& champs;
            const char *nouveau, *connu;
        } listes[] = {{f->DerouleModeles, caisse, "GLB 118 maison", "GLB 125"},
                      {f->DerouleGalets, galet, "KR 27 maison", "KR 26"}};
        for (const auto& l : listes) {
            for (const auto& [champ, texte] : l.champs) {
                Clique(champ);
                champ->selectAll();
                Tape(QString::fromLatin1(texte));
            }
            auto gardes = [&l] {
                for (const auto& [champ, texte] : l.champs)
                    if (champ->text() != QString::fromLatin1(texte))
                        return false;
                return true;
            };
            DialoguesScriptes::Efface();
            Clique(l.liste);
            l.liste->lineEdit()->selectAll();
            Tape(QString::fromLatin1(l.nouveau));
            Clique(f->Text12);
            EXPECT_TRUE(gardes());
            EXPECT_EQ(Focus(), f->Text12);
            EXPECT_TRUE(DialoguesScriptes::Messages().empty());
            {
                BoitesAuClavier boites(Qt::Key_Return);
                ChoisitALaSouris(l.liste, QString::fromLatin1(l.connu));
                ASSERT_EQ(boites.Textes().size(), 1);
                EXPECT_EQ(boites.Textes()[0], QStringLiteral("remplacer par %1 ?").arg(QString::fromLatin1(l.connu)));
            }
            EXPECT_TRUE(gardes());
            DialoguesScriptes::Efface();
            DialoguesScriptes::AjouteReponse(Reponse::Oui);
            ChoisitALaSouris(l.liste, QString::fromLatin1(l.connu));
            EXPECT_FALSE(gardes());
            EXPECT_EQ(DialoguesScriptes::Messages().size(), 1u);
            const QString catalogue = l.champs[0].first->text();
            DialoguesScriptes::Efface();
            ChoisitALaSouris(l.liste, l.liste->itemText(0));
            EXPECT_TRUE(DialoguesScriptes::Messages().empty());
            EXPECT_NE(l.champs[0].first->text(), catalogue);
        }
        GlobiqueIndexeur::Decharge();
        GlobiqueOscillateur::Decharge();
    }
}

// A catalogue name typed in the list, then the list opened and another entry picked with the
// mouse: the entry picked is the one taken, its catalogue figures fill the fields (opening the
// list does not take the name typed in its stead). Then, after No to "replace?", the same entry
// picked again is the one asked about and, with Yes, filled. Both lists of both windows; the
// figures expected are read from the catalogue tables.
TEST_F(FenetresGlobiques, UnChoixALaSourisEstLeChoixFait)
{
    DonneTexte(1880, QStringLiteral("remplacer par %1 ?"));
    const auto catalogue = [](Recordset* r, const char* index, const QString& nom, const char* colonne) {
        r->SetIndex(QString::fromLatin1(index));
        r->MoveFirst();
        r->Seek(QStringLiteral("="), nom);
        EXPECT_FALSE(r->NoMatch()) << nom.toStdString();
        return r->NoMatch() ? QString() : TexteNombre(r->Champ(QString::fromLatin1(colonne)).toDouble());
    };
    const struct {
        bool oscillateur;
        bool galet;
        const char *tape, *choisi, *chiffre;
    } cas[] = {{false, false, "GLB 125", "GLB 160", "130"}, {false, true, "KR 26", "KR 35", "30"},
               {true, false, "GLO 100", "GLO 160", "130"},  {true, true, "KR 26", "KR 35", "30"}};
    for (const auto& k : cas) {
        GlobiqueIndexeur::Decharge();
        GlobiqueOscillateur::Decharge();
        FenetreGlobique* f = k.oscillateur ? static_cast<FenetreGlobique*>(GlobiqueOscillateur::Instance())
                                           : static_cast<FenetreGlobique*>(GlobiqueIndexeur::Instance());
        SCOPED_TRACE(f->objectName().toStdString() + " " + k.choisi);
        MontreActive(f);
        QComboBox* liste = k.galet ? f->DerouleGalets : f->DerouleModeles;
        QLineEdit* champ = k.galet ? f->Text8 : f->Text1;
        const auto figure = [&](const QString& nom) {
            return k.galet ? catalogue(Etat.RecordsetGalets, "ReferenceGalet", nom, "DiametreGalet")
                           : catalogue(Etat.RecordsetMecanismesGlobique, "Modele", nom, "Entraxe");
        };
        const QString tape = QString::fromLatin1(k.tape), choisi = QString::fromLatin1(k.choisi);
        ASSERT_NE(figure(tape), figure(choisi));
        Clique(liste);
        liste->lineEdit()->selectAll();
        Tape(tape);
        Messages();
        ChoisitALaSouris(liste, choisi);
        EXPECT_EQ(liste->currentText(), choisi);
        EXPECT_EQ(champ->text(), figure(choisi));
        EXPECT_TRUE(Messages().empty());

        // Back to the name typed, a figure typed over it, then the other entry refused.
        ChoisitALaSouris(liste, tape);
        ASSERT_EQ(champ->text(), figure(tape));
        Clique(champ);
        champ->selectAll();
        Tape(QString::fromLatin1(k.chiffre));
        Tab();
        Messages();
        DialoguesScriptes::AjouteReponse(Reponse::Non);
        ChoisitALaSouris(liste, choisi);
        EXPECT_EQ(Messages(), std::vector<QString>{QStringLiteral("remplacer par %1 ?").arg(choisi)});
        EXPECT_EQ(champ->text(), QString::fromLatin1(k.chiffre));
        EXPECT_EQ(liste->currentText(), tape);
        DialoguesScriptes::AjouteReponse(Reponse::Oui);
        ChoisitALaSouris(liste, choisi);
        EXPECT_EQ(Messages(), std::vector<QString>{QStringLiteral("remplacer par %1 ?").arg(choisi)});
        EXPECT_EQ(liste->currentText(), choisi);
        EXPECT_EQ(champ->text(), figure(choisi));
    }
    GlobiqueIndexeur::Decharge();
    GlobiqueOscillateur::Decharge();
}

TEST_F(FenetresGlobiques, AjoutDeModele)
{
    GlobiqueIndexeur* f = GlobiqueIndexeur::Instance();
    const struct {
        const char *nom, *entraxe, *rayon, *inertie;
        int message; // 0: added
    } cas[] = {{"", "100", "70", "0.1", 546},       {"Neuf", "0", "70", "0.1", 547}, {"Neuf", "-5", "70", "0.1", 712},
               {"Neuf", "100", "0", "0.1", 548},    {"Neuf", "100", "70", "0", 549}, {"GLB 125", "100", "70", "0.1", 550},
               {"Neuf", "100", "70", "0.1", 0}};
    Etat.Indexeurs->DonneesIndexeurGlobique.CapaciteArbreEntree = 321;
    for (const auto& k : cas) {
        Choisit(f->DerouleModeles, QString::fromUtf8(k.nom));
        f->Text1->setText(QString::fromLatin1(k.entraxe));
        f->Text2->setText(QString::fromLatin1(k.rayon));
        f->Text3->setText(QString::fromLatin1(k.inertie));
        f->Text12->setText(QStringLiteral("999")); // the capacity shown is the one stored
        f->GardeModele_Click();
        const auto m = Messages();
        ASSERT_EQ(m.size(), 1u) << k.nom;
        // A refused field is named before its message; a save says it has saved.
        EXPECT_TRUE(m[0].endsWith(T(k.message ? k.message : 892))) << m[0].toStdString();
    }
    Recordset* r = Etat.RecordsetMecanismesGlobique;
    r->SetIndex(QStringLiteral("Modele"));
    r->Seek(QStringLiteral("="), QStringLiteral("Neuf"));
    ASSERT_FALSE(r->NoMatch());
    EXPECT_DOUBLE_EQ(r->Champ(QStringLiteral("CapacitéArbreEntree")).toDouble(), 999);
    EXPECT_EQ(r->Champ(QStringLiteral("Boitier")).toInt(), 0);
    EXPECT_GE(f->DerouleModeles->findText(QStringLiteral("Neuf")), 0);
}

TEST_F(FenetresGlobiques, IndexeurControlesEtCalcul)
{
    GlobiqueIndexeur* f = IndexeurPret();
    EXPECT_EQ(f->Text8->text(), QStringLiteral("26"));
    const struct {
        QLineEdit* champ;
        const char* valeur;
        int message; // 0: accepted
    } cas[] = {{f->Text6, "4", 714}, {f->Text6, "5.5", 714}, {f->Text6, "0", 714}, {f->Text7, "361", 623},
               {f->Text7, "-3", 713}, {f->Text13, "0.95", -1}, {f->Text6, "8", 0}};
    for (const auto& k : cas) {
        const QString avant = k.champ->text();
        k.champ->setText(QString::fromLatin1(k.valeur));
        f->Calculer_Click();
        const auto m = Messages();
        if (k.message == 0) {
            EXPECT_TRUE(m.empty()) << (m.empty() ? "" : m[0].toStdString());
        } else {
            ASSERT_EQ(m.size(), 1u) << k.valeur;
            if (k.message > 0)
                EXPECT_TRUE(m[0].endsWith(T(k.message))) << m[0].toStdString();
            EXPECT_FALSE(TravailCourant(GlobiqueIndexeur::Chargee()));
        }
        if (k.message)
            k.champ->setText(avant);
    }
    EXPECT_TRUE(TravailCalcule(GlobiqueIndexeur::Chargee()));
    EXPECT_TRUE(f->Frame8->isEnabled());
    EXPECT_EQ(f->SSTab1->currentIndex(), 1);
    // The cam about the rollers' mid-height at the pitch radius 96 mm: 2 (125 - sqrt(13² + 90²)
    // cos(45 deg - atan(13/90))).
    EXPECT_NEAR(f->findChild<QLabel*>(QStringLiteral("Label16"))->text().toDouble(), 104.336, 0.0005);
    EXPECT_EQ(f->Text17->text(), QStringLiteral("96"));
    // Captions follow the working language, the third tab keeps its own.
    EXPECT_EQ(f->SSTab1->tabText(1), T(553));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Label88"))->text(), QStringLiteral("0% ") + T(343));
    // A refusal after a success keeps the earlier results.
    f->Text7->setText(QStringLiteral("400"));
    f->Calculer_Click();
    Messages();
    EXPECT_TRUE(TravailCalcule(GlobiqueIndexeur::Chargee()));
    // The value refused is let go, then the results no file keeps.
    DialoguesScriptes::AjouteReponse(Reponse::Ok);
    DialoguesScriptes::AjouteReponse(Reponse::Oui);
    f->Quitter_Click();
    EXPECT_FALSE(TravailCourant(GlobiqueIndexeur::Chargee()));
}

// Results no longer those of the fields show grey, the limits' red included, in every tab.
TEST_F(FenetresGlobiques, DesResultatsPerimesSeVoientGrisDansChaqueOnglet)
{
    GlobiqueIndexeur* f = IndexeurPret();
    f->Text6->setText(QStringLiteral("8"));
    f->Calculer_Click();
    ASSERT_TRUE(Messages().empty());
    const QColor gris = f->palette().color(QPalette::Disabled, QPalette::WindowText);
    std::vector<QLabel*> resultats;
    for (const char* nom : {"Label16", "Label24", "Label25", "Label26", "Label63", "Label69", "Label29", "Label30"})
        resultats.push_back(f->findChild<QLabel*>(QString::fromLatin1(nom)));
    for (QLabel* l : resultats) {
        ASSERT_NE(l, nullptr);
        ASSERT_TRUE(l->isEnabled()) << l->objectName().toStdString();
    }
    f->Text7->setFocus();
    f->Text7->selectAll();
    QTest::keyClicks(f->Text7, QStringLiteral("90"));
    for (QLabel* l : resultats) {
        EXPECT_FALSE(l->isEnabled()) << l->objectName().toStdString();
        EXPECT_EQ(l->palette().color(QPalette::Disabled, QPalette::WindowText), gris) << l->objectName().toStdString();
    }
    Messages();
}

TEST_F(FenetresGlobiques, LoiSpecialeEtFichier)
{
    GlobiqueIndexeur* f = GlobiqueIndexeur::Instance();
    f->show();
    Choisit(f->DerouleLois, QStringLiteral("MS_Spe"));
    f->DerouleLois_LostFocus();
    EXPECT_FALSE(f->LoiSpeciale->isHidden());
    EXPECT_FALSE(f->Calculer->isEnabled());
    const struct {
        const char *a, *b, *c;
        bool accepte;
    } cas[] = {{"0", "0", "0", false}, {"0.25", "0.25", "0.5", true}};
    for (const auto& k : cas) {
        f->Text14->setText(QString::fromLatin1(k.a));
        f->Text15->setText(QString::fromLatin1(k.b));
        f->Text16->setText(QString::fromLatin1(k.c));
        f->Ok_Click();
        const auto m = Messages();
        EXPECT_EQ(m.empty(), k.accepte);
        EXPECT_EQ(f->Calculer->isEnabled(), k.accepte);
    }
    // The law point file dialog cancelled: no file, the law list keeps the focus.
    DialoguesScriptes::AjouteFichier(QString());
    Choisit(f->DerouleLois, T(755));
    f->DerouleLois_LostFocus();
    EXPECT_TRUE(f->NomFichierLoi.isEmpty());
}

TEST_F(FenetresGlobiques, ImpressionIndexeur)
{
    GlobiqueIndexeur* f = IndexeurPret();
    f->Calculer_Click();
    ASSERT_TRUE(TravailCalcule(GlobiqueIndexeur::Chargee()));
    Printer().FontName(QStringLiteral("Arial"));
    Printer().FontSize(9);
    f->ImprimeCapacites_Click();
    EXPECT_EQ(Printer().FontName(), QStringLiteral("Arial"));
    EXPECT_EQ(Printer().FontSize(), 9);
    const auto& docs = ImprimanteScriptee::Documents();
    ASSERT_EQ(docs.size(), 1u);
    QStringList lignes;
    for (const auto& page : docs[0].pages)
        for (const auto& l : page.Lignes())
            lignes << l.texte;
    auto trouve = [&](const QString& debut) {
        for (const QString& l : lignes)
            if (l.startsWith(debut))
                return l;
        return QString();
    };
    // Data rows: the colon at column 41, the value item from column 43.
    const QString entraxe = trouve(QStringLiteral("     T171"));
    ASSERT_FALSE(entraxe.isEmpty());
    EXPECT_EQ(entraxe.mid(40, 2), QStringLiteral(": "));
    EXPECT_EQ(entraxe.mid(42), QStringLiteral(" 125  mm"));
    // Coefficient a of the law MS as the law table holds it.
    EXPECT_EQ(trouve(QStringLiteral("          T568")).mid(42), NombreImprime(0.25));
    // Geometry table: the thickness row's cells at columns 41, 56 and 71, "mm" at 81.
    const QString epaisseur = trouve(QStringLiteral("     T583"));
    ASSERT_EQ(epaisseur.size(), 82);
    EXPECT_EQ(epaisseur.mid(80), QStringLiteral("mm"));
    EXPECT_EQ(epaisseur.mid(40, 1), QStringLiteral(" "));
    // Capacity rows: five captions from columns 31, 41, 51, 61 and 71.
    const QString galet = trouve(QStringLiteral("     T289"));
    ASSERT_GE(galet.size(), 71);
    EXPECT_EQ(galet.mid(30, 10).trimmed(), f->Legende(QStringLiteral("Label74")).left(10));
    EXPECT_EQ(galet.mid(70), f->Legende(QStringLiteral("Label78")));
    // One PDF of the same study.
    ImprimanteScriptee::VersPdf(dossier->Chemin());
    f->ImprimeCapacites_Click();
    const QStringList pdf = ImprimanteScriptee::FichiersPdf();
    ASSERT_EQ(pdf.size(), 1);
    EXPECT_TRUE(LitFichier(pdf[0]).startsWith("%PDF"));
}

TEST_F(FenetresGlobiques, OscillateurZonesEtCalcul)
{
    GlobiqueOscillateur* f = GlobiqueOscillateur::Instance();
    f->show();
    const struct {
        const char *a, *b, *c;
        const char* d;
        bool conseil;
        const char* lois;
        bool message;
    } cas[] = {{"180", "0", "180", "0", true, "SHM , CYC", false},
               {"120", "60", "180", "0", true, "MSH , MSHC ...", false},
               {"90", "90", "90", "90", false, "", false},
               {"200", "100", "100", "-40", false, "", true}};
    for (const auto& k : cas) {
        f->Text7->setText(QString::fromLatin1(k.a));
        f->Text19->setText(QString::fromLatin1(k.b));
        f->Text22->setText(QString::fromLatin1(k.c));
        f->ControleAnglesZones();
        EXPECT_EQ(f->Label1->text(), QString::fromLatin1(k.d));
        EXPECT_EQ(Messages().size(), k.message ? 1u : 0u);
        if (!k.message) {
            EXPECT_EQ(!f->Label127->isHidden(), k.conseil);
            if (k.conseil)
                EXPECT_EQ(f->Label127->text(), QString::fromLatin1(k.lois));
        }
    }
    f->Text7->setText(QStringLiteral("120"));
    f->Text19->setText(QStringLiteral("60"));
    f->Text22->setText(QStringLiteral("120"));
    f->ControleAnglesZones();
    Choisit(f->DerouleModeles, QStringLiteral("GLO 160"));
    f->DerouleModeles_KeyPress();
    Choisit(f->DerouleGalets, QStringLiteral("KR 26"));
    f->DerouleGalets_LostFocus();
    f->Text6->setText(QStringLiteral("4"));
    f->Text27->setText(QStringLiteral("40"));
    f->Text5->setText(QStringLiteral("60"));
    Choisit(f->DerouleLois1, QStringLiteral("MS"));
    f->DerouleLois1_LostFocus();
    Choisit(f->DerouleLois2, QStringLiteral("MSH"));
    f->DerouleLois2_LostFocus();
    EXPECT_EQ(Etat.LoiEdition[2].CodeMan, 9);
    f->Calculer_Click();
    const auto m = Messages();
    EXPECT_TRUE(m.empty()) << (m.empty() ? "" : m[0].toStdString());
    EXPECT_TRUE(TravailCalcule(GlobiqueOscillateur::Chargee()));
    EXPECT_FALSE(f->Legende(QStringLiteral("Label16")).isEmpty());
    // The angle between rollers must be a number: refused with its range, after its caption
    // (the data tab comes back to the front).
    f->Text27->setText(QStringLiteral("abc"));
    f->Calculer_Click();
    const auto refus = Messages();
    ASSERT_EQ(refus.size(), 1u);
    EXPECT_EQ(refus[0], T(745) + T(808) + QLatin1Char(' ') + Texte(712));
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    // The refusal greys the results: no sheet of them beside the refused value.
    const QLabel* diametre = f->findChild<QLabel*>(QStringLiteral("Label16"));
    EXPECT_FALSE(diametre->isEnabled());
    EXPECT_FALSE(diametre->text().isEmpty());
    f->ImprimeCapacites_Click();
    EXPECT_TRUE(ImprimanteScriptee::Documents().empty());
    ASSERT_EQ(Messages(), std::vector<QString>{Texte(800)});
    // The value typed back: they are the fields' results again.
    f->Text27->setText(QStringLiteral("40"));
    EXPECT_TRUE(diametre->isEnabled());
    // The printout: the zone angles as four whole numbers under their caption as zones, the
    // two law columns.
    f->Calculer_Click();
    DonneTexte(1961, QStringLiteral("T1961"));
    f->ImprimeCapacites_Click();
    const auto& docs = ImprimanteScriptee::Documents();
    ASSERT_EQ(docs.size(), 1u);
    QString zones;
    for (const auto& l : docs[0].pages[0].Lignes())
        if (l.texte.startsWith(QStringLiteral("     T1961")))
            zones = l.texte;
    // The unit is the degree unit of the working language.
    EXPECT_EQ(zones.mid(42), QStringLiteral(" 120 / 60 / 120 / 60  ") + Texte(208));
}

// The shown window with the mouse: laws, model and roller picked in the opened lists,
// then Calculer clicked. Each pick is taken as it is made, and a later pick replaces it.
TEST_F(FenetresGlobiques, OscillateurChoixALaSouris)
{
    GlobiqueOscillateur* f = GlobiqueOscillateur::Instance();
    MontreActive(f);
    ChoisitALaSouris(f->DerouleModeles, QStringLiteral("GLO 160"));
    EXPECT_FALSE(f->Text1->text().isEmpty());
    ChoisitALaSouris(f->DerouleGalets, QStringLiteral("KR 26"));
    EXPECT_FALSE(f->Text8->text().isEmpty());
    for (auto [champ, valeur] : {std::pair{f->Text6, "4"}, {f->Text27, "40"}, {f->Text5, "60"}, {f->Text7, "120"},
                                 {f->Text19, "60"}, {f->Text22, "120"}}) {
        Clique(champ);
        champ->selectAll();
        Tape(QString::fromLatin1(valeur));
    }
    ChoisitALaSouris(f->DerouleLois1, QStringLiteral("MS"));
    EXPECT_EQ(Etat.LoiEdition[1].NomLoi, QStringLiteral("MS"));
    EXPECT_EQ(Focus(), f->Text13);
    ChoisitALaSouris(f->DerouleLois2, QStringLiteral("MSH"));
    EXPECT_EQ(Etat.LoiEdition[2].NomLoi, QStringLiteral("MSH"));
    EXPECT_EQ(Etat.LoiEdition[2].CodeMan, 9);
    Messages();
    Clique(f->Calculer);
    auto m = Messages();
    EXPECT_TRUE(m.empty()) << (m.empty() ? "" : m[0].toStdString());
    EXPECT_TRUE(TravailCalcule(GlobiqueOscillateur::Chargee()));

    // A second pick with the mouse only, straight to Calculer: the new law is used.
    ChoisitALaSouris(f->DerouleLois2, QStringLiteral("MS"));
    Clique(f->Calculer);
    m = Messages();
    EXPECT_TRUE(m.empty()) << (m.empty() ? "" : m[0].toStdString());
    EXPECT_EQ(Etat.LoiEdition[2].NomLoi, QStringLiteral("MS"));
    EXPECT_EQ(Etat.LoiEdition[2].CodeMan, Etat.LoiEdition[1].CodeMan);

    // The special law from the list opens its panel at once.
    ChoisitALaSouris(f->DerouleLois1, QStringLiteral("MS_Spe"));
    EXPECT_FALSE(f->LoiSpeciale1->isHidden());
    EXPECT_EQ(Focus(), f->Text14);
}

// The keyboard: arrow keys in the closed list change the shown law; leaving with Tab
// or Enter takes it; Tab through an unchanged list takes nothing again.
TEST_F(FenetresGlobiques, OscillateurLoiAuClavier)
{
    GlobiqueOscillateur* f = GlobiqueOscillateur::Instance();
    MontreActive(f);
    f->DerouleLois2->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClick(f->DerouleLois2, Qt::Key_Down);
    EXPECT_TRUE(Etat.LoiEdition[2].NomLoi.isEmpty());
    EXPECT_EQ(Focus(), f->DerouleLois2);
    const QString montree = f->DerouleLois2->currentText();
    Tab();
    EXPECT_EQ(Etat.LoiEdition[2].NomLoi, montree);
    EXPECT_EQ(Focus(), f->Text23);

    f->DerouleLois1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f->DerouleLois1, Qt::Key_Down);
    Entree();
    EXPECT_EQ(Etat.LoiEdition[1].NomLoi, f->DerouleLois1->currentText());
    EXPECT_NE(Focus(), f->DerouleLois1);
}

// The indexer's law list: "Fichier" picked with the mouse asks for the file once; going
// through the list again without changing it asks nothing more.
// The law read from a point file: its entry in the law lists is the working language's
// word; the indexer's sheet names the file and prints no coefficient of an earlier law.
TEST_F(FenetresGlobiques, LoiFichierDansLaLangueDeTravailEtSurLaFeuille)
{
    QByteArray loi; // a cycloidal rise over 120 degrees, then the dwell
    const double pi = std::numbers::pi;
    for (int r = 0; r <= 720; ++r) {
        const double x = std::min(r / 240.0, 1.0);
        const double v = r < 240 ? 1 - std::cos(2 * pi * x) : 0, a = r < 240 ? 2 * pi * std::sin(2 * pi * x) : 0;
        loi += QByteArray::number(r < 240 ? x - std::sin(2 * pi * x) / (2 * pi) : 1, 'g', 15) + ';'
            + QByteArray::number(v, 'g', 15) + ';' + QByteArray::number(a, 'g', 15) + "\r\n";
    }
    const QString chemin = dossier->Fichier(QStringLiteral("Profils/msc125.Lmi"));
    EcritFichier(chemin, loi);

    GlobiqueOscillateur* o = GlobiqueOscillateur::Instance();
    EXPECT_GE(o->DerouleLois1->findText(T(755)), 0);
    EXPECT_EQ(o->DerouleLois1->findText(QStringLiteral("Fichier")), -1);

    // An earlier law leaves its coefficients in the window.
    GlobiqueIndexeur* f = IndexeurPret();
    f->Calculer_Click();
    ASSERT_TRUE(TravailCalcule(GlobiqueIndexeur::Chargee()));
    EXPECT_EQ(f->DerouleLois->findText(QStringLiteral("Fichier")), -1);
    DialoguesScriptes::AjouteFichier(chemin);
    Choisit(f->DerouleLois, T(755));
    f->DerouleLois_LostFocus();
    ASSERT_EQ(f->NomFichierLoi, chemin);
    f->Calculer_Click();
    ASSERT_TRUE(TravailCourant(GlobiqueIndexeur::Chargee())) << (Messages().empty() ? "" : Messages()[0].toStdString());
    f->ImprimeCapacites_Click();
    const auto& docs = ImprimanteScriptee::Documents();
    ASSERT_EQ(docs.size(), 1u);
    QString feuille;
    for (const auto& page : docs[0].pages)
        for (const auto& l : page.Lignes())
            feuille += l.texte + '\n';
    EXPECT_TRUE(feuille.contains(T(105))) << feuille.toStdString();
    EXPECT_TRUE(feuille.contains(T(755) + QStringLiteral(" msc125.Lmi"))) << feuille.toStdString();
    EXPECT_FALSE(feuille.contains(QStringLiteral(": Fichier"))) << feuille.toStdString();
    for (int coefficient : {522, 568, 569, 570, 594})
        EXPECT_FALSE(feuille.contains(T(coefficient))) << coefficient;
}

TEST_F(FenetresGlobiques, IndexeurLoiFichierDemandeeUneFois)
{
    GlobiqueIndexeur* f = GlobiqueIndexeur::Instance();
    MontreActive(f);
    DialoguesScriptes::AjouteFichier(dossier->Fichier(QStringLiteral("Profils/a.Lmi")));
    ChoisitALaSouris(f->DerouleLois, T(755));
    EXPECT_TRUE(f->NomFichierLoi.endsWith(QStringLiteral("a.Lmi")));
    EXPECT_EQ(Focus(), f->Text13);
    DialoguesScriptes::AjouteFichier(dossier->Fichier(QStringLiteral("Profils/b.Lmi")));
    f->DerouleLois->setFocus(Qt::BacktabFocusReason);
    Tab();
    EXPECT_TRUE(f->NomFichierLoi.endsWith(QStringLiteral("a.Lmi")));
    // Another law picked: the special-law panel stays closed and the focus moves on.
    ChoisitALaSouris(f->DerouleLois, QStringLiteral("MS"));
    EXPECT_TRUE(f->LoiSpeciale->isHidden());
    EXPECT_EQ(Focus(), f->Text13);
}

namespace {
void Tape(QLineEdit* champ, const char* texte)
{
    champ->setFocus();
    champ->selectAll();
    QTest::keyClick(champ, Qt::Key_Delete);
    QTest::keyClicks(champ, QString::fromLatin1(texte));
}

struct CasGlobique {
    const char* champ;
    const char* texte;
    QString message;
};

// Each absurd value typed in turn is refused with its message and computes nothing; the
// fields put back, the window computes. `toutNomme`: every refusal names its field.
template <class Fenetre, std::size_t N>
void RefuseChaqueCas(Fenetre* f, const CasGlobique (&cas)[N],
                     const std::function<std::vector<QString>()>& messages, bool toutNomme = false)
{
    for (const CasGlobique& c : cas) {
        SCOPED_TRACE(std::string(c.champ) + " = " + c.texte);
        QLineEdit* champ = f->template findChild<QLineEdit*>(QString::fromLatin1(c.champ));
        ASSERT_NE(champ, nullptr);
        const QString avant = champ->text();
        Tape(champ, c.texte);
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        const std::vector<QString> m = messages();
        // A value out of its range is named by its field's caption, the focus on the field.
        if (toutNomme || c.message == Texte(712) || c.message == Texte(713) || c.message == Texte(714)) {
            ASSERT_EQ(m.size(), 1u);
            QString raison;
            EXPECT_TRUE(RefusNommeLeChamp(m[0], c.message, champ, &raison)) << raison.toStdString();
        } else {
            EXPECT_EQ(m, std::vector<QString>{c.message});
        }
        EXPECT_FALSE(TravailCourant(f));
        champ->setText(avant);
    }
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(TravailCourant(f));
}
} // namespace

// Absurd values typed into the indexer: each refused with what is wrong, nothing computed.
TEST_F(FenetresGlobiques, IndexeurValeursAbsurdes)
{
    GlobiqueIndexeur* f = IndexeurPret();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    const CasGlobique cas[] = {
        {"Text5", "1001", Texte(714)}, {"Text5", "1e20", Texte(714)}, {"Text5", "2.5", Texte(714)},
        {"Text5", "1", Texte(714)},
        {"Text5", "0", Texte(714)},    {"Text2", "-90", Texte(712)},  {"Text1", "-125", Texte(712)},
        {"Text1", "nan", Texte(712)},  {"Text3", "inf", Texte(712)},  {"Text4", "abc", Texte(712)},
        {"Text6", "abc", Texte(714)},  {"Text7", "nan", Texte(712)},  {"Text13", "nan", Texte(712)},
        {"Text8", "1e20", Texte(712)}, {"Text10", "-5", Texte(712)},  {"Text12", "1e308", Texte(712)},
        {"Text13", "0.95", Texte(712)},
        // A count of rollers takes no fraction: refused with its range, not rounded.
        {"Text6", "8.5", Texte(714)},
    };
    RefuseChaqueCas(f, cas, [this] { return Messages(); });
}

TEST_F(FenetresGlobiques, OscillateurValeursAbsurdes)
{
    GlobiqueOscillateur* f = GlobiqueOscillateur::Instance();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    Choisit(f->DerouleModeles, QStringLiteral("GLO 160"));
    f->DerouleModeles_KeyPress();
    Choisit(f->DerouleGalets, QStringLiteral("KR 26"));
    f->DerouleGalets_LostFocus();
    f->Text6->setText(QStringLiteral("4"));
    f->Text27->setText(QStringLiteral("40"));
    f->Text5->setText(QStringLiteral("60"));
    f->Text7->setText(QStringLiteral("120"));
    f->Text19->setText(QStringLiteral("60"));
    f->Text22->setText(QStringLiteral("120"));
    f->ControleAnglesZones();
    Choisit(f->DerouleLois1, QStringLiteral("MS"));
    f->DerouleLois1_LostFocus();
    Choisit(f->DerouleLois2, QStringLiteral("MSH"));
    f->DerouleLois2_LostFocus();
    Messages();
    const CasGlobique cas[] = {
        {"Text1", "-160", Texte(712)}, {"Text2", "-10", Texte(712)}, {"Text1", "1e308", Texte(712)},
        {"Text6", "nan", Texte(714)},  {"Text27", "abc", Texte(712)}, {"Text5", "inf", Texte(713)},
        // The exit angle: 0 is no angle, and the range says so; a fraction is an angle as typed.
        {"Text5", "abc", Texte(713)},  {"Text5", "0", Texte(713)},    {"Text5", "-0.3", Texte(713)},
        // A count of rollers takes no fraction: refused with its range, not rounded.
        {"Text6", "3.5", Texte(714)},
        {"Text4", "1e20", Texte(712)}, {"Text9", "-12", Texte(712)},  {"Text11", "nan", Texte(712)},
        {"Text27", "100", Texte(716)}, {"Text13", "0.95", Texte(712)}, {"Text13", "0.05", Texte(712)},
        {"Text23", "0.95", Texte(712)},
    };
    RefuseChaqueCas(f, cas, [this] { return Messages(); }, true);
    // No housing model: the message says what to do, after the list's caption, the title of
    // its frame.
    f->DerouleModeles->setCurrentIndex(-1);
    f->DerouleModeles->setEditText(QString());
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    EXPECT_EQ(Messages(), std::vector<QString>{T(554) + T(808) + QLatin1Char(' ') + T(809)});
    EXPECT_EQ(QApplication::focusWidget(), f->DerouleModeles);
}

// The special law's zone widths: a text that is no fraction is refused with its range.
TEST_F(FenetresGlobiques, LoiSpecialeAuxLargeursAbsurdes)
{
    GlobiqueIndexeur* f = GlobiqueIndexeur::Instance();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    Choisit(f->DerouleLois, QStringLiteral("MS_Spe"));
    f->DerouleLois_LostFocus();
    for (const char* texte : {"nan", "abc", "-0.5", "1e20"}) {
        SCOPED_TRACE(texte);
        f->Text14->setText(QString::fromLatin1(texte));
        f->Text15->setText(QStringLiteral("0.25"));
        f->Text16->setText(QStringLiteral("0.5"));
        Messages();
        QTest::mouseClick(f->Ok, Qt::LeftButton);
        const auto m = Messages();
        ASSERT_EQ(m.size(), 1u);
        QString raison;
        EXPECT_TRUE(RefusNommeLeChamp(m[0], Texte(712), f->Text14, &raison)) << raison.toStdString();
        EXPECT_FALSE(f->Calculer->isEnabled());
    }
}

// The special law's zone widths are judged as they are left (Tab, Enter, a click on another
// field), once, with their range, the focus back on the width; its sketch draws only widths
// that read as such and make the whole rise: "abc" or widths past the whole draw nothing.
TEST_F(FenetresGlobiques, LoiSpecialeLesLargeursJugeesEnQuittantEtLeCroquisDesSeulesValides)
{
    GlobiqueIndexeur* f = GlobiqueIndexeur::Instance();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    QApplication::setActiveWindow(f);
    Choisit(f->DerouleLois, QStringLiteral("MS_Spe"));
    f->DerouleLois_LostFocus();
    auto* croquis = f->findChild<QWidget*>(QStringLiteral("ImageLoi"));
    ASSERT_NE(croquis, nullptr);
    const auto image = [&](const char* a, const char* b, const char* c) {
        f->Text14->setText(QString::fromLatin1(a));
        f->Text15->setText(QString::fromLatin1(b));
        f->Text16->setText(QString::fromLatin1(c));
        return croquis->grab().toImage();
    };
    const QImage valide = image("0.2", "0.2", "0.5");
    const QImage rien = image("0.2", "0.7", "0.5");
    EXPECT_NE(valide, rien);
    EXPECT_EQ(image("abc", "0.2", "0.5"), rien);
    EXPECT_EQ(image("0,2", "0.2", "0.5"), rien);
    for (const char* chemin : {"Tab", "Entree", "ClicChamp"}) {
        SCOPED_TRACE(chemin);
        f->Text15->setText(QStringLiteral("0.2"));
        f->Text16->setText(QStringLiteral("0.5"));
        Saisit(f->Text14, QStringLiteral("abc"));
        Messages();
        const std::string c = chemin;
        if (c == "Tab")
            QTest::keyClick(f->Text14, Qt::Key_Tab);
        else if (c == "Entree")
            QTest::keyClick(f->Text14, Qt::Key_Return);
        else
            QTest::mouseClick(f->Text16, Qt::LeftButton);
        QApplication::processEvents();
        const auto m = Messages();
        ASSERT_EQ(m.size(), 1u);
        QString raison;
        EXPECT_TRUE(RefusNommeLeChamp(m[0], Texte(712), f->Text14, &raison)) << raison.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), f->Text14);
        EXPECT_EQ(f->Text14->selectedText(), QStringLiteral("abc"));
        // A width typed right goes through unsaid.
        Saisit(f->Text14, QStringLiteral("0.2"));
        QTest::keyClick(f->Text14, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_TRUE(Messages().empty());
    }
}

// The law list of the indexer is in table order on every opening, even after a seek by
// name left the shared recordset on the "NomLoi" index.
TEST_F(FenetresGlobiques, LaListeDesLoisGardeUnOrdre)
{
    auto noms = [](QComboBox* l) {
        QStringList n;
        for (int i = 0; i < l->count(); ++i)
            n << l->itemText(i);
        return n;
    };
    const QStringList premiere = noms(GlobiqueIndexeur::Instance()->DerouleLois);
    ASSERT_GT(premiere.size(), 3);
    GlobiqueIndexeur::Decharge();
    Etat.BaseDonnees->OuvreTable(QStringLiteral("Lois"))->SetIndex(QStringLiteral("NomLoi"));
    EXPECT_EQ(noms(GlobiqueIndexeur::Instance()->DerouleLois), premiere);
    GlobiqueIndexeur::Decharge();
    Etat.BaseDonnees->OuvreTable(QStringLiteral("Lois"))->SetIndex(QStringLiteral("NomLoi"));
    QStringList lois = noms(GlobiqueOscillateur::Instance()->DerouleLois2);
    EXPECT_EQ(lois.first(), premiere.first());
}

// A refused Calculate leaves in the state the inputs of the last calculation, not the
// values it refused, whichever check refuses them.
TEST_F(FenetresGlobiques, UnRefusLaisseLesEntreesDuDernierCalcul)
{
    GlobiqueIndexeur* f = IndexeurPret();
    MontreActive(f);
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    ASSERT_TRUE(Messages().empty());
    const MecanismeIndexeurGlobique calcule = Etat.Indexeurs->DonneesIndexeurGlobique;
    const double precontrainte = Etat.Indexeurs->Precontrainte, diametre = Etat.Indexeurs->GaletChoisi.DiametreGalet;
    ASSERT_EQ(calcule.Entraxe, 125);
    const struct {
        const char* champ;
        const char* refuse;
    } cas[] = {{"Text7", "400"}, {"Text13", "0.95"}, {"Text5", "0"}};
    for (const auto& k : cas) {
        SCOPED_TRACE(k.champ);
        f->SSTab1->setCurrentIndex(0);
        Tape(f->Text1, "130");
        Tape(f->Text5, "16");
        Tape(f->Text4, "20");
        Tape(f->Text8, "30");
        QLineEdit* champ = f->findChild<QLineEdit*>(QString::fromLatin1(k.champ));
        const QString avant = champ->text();
        Tape(champ, k.refuse);
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        EXPECT_EQ(Messages().size(), 1u);
        const MecanismeIndexeurGlobique& d = Etat.Indexeurs->DonneesIndexeurGlobique;
        EXPECT_EQ(d.Entraxe, calcule.Entraxe);
        EXPECT_EQ(d.NbArrets, calcule.NbArrets);
        EXPECT_EQ(d.AngleIndexage, calcule.AngleIndexage);
        EXPECT_EQ(Etat.Indexeurs->Precontrainte, precontrainte);
        EXPECT_EQ(Etat.Indexeurs->GaletChoisi.DiametreGalet, diametre);
        champ->setText(avant);
    }
    // Computed again: the state follows the new inputs.
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    const std::vector<QString> m = Messages();
    ASSERT_TRUE(m.empty()) << m[0].toStdString();
    EXPECT_EQ(Etat.Indexeurs->DonneesIndexeurGlobique.Entraxe, 130);
    EXPECT_EQ(Etat.Indexeurs->DonneesIndexeurGlobique.NbArrets, 16);
    EXPECT_EQ(Etat.Indexeurs->Precontrainte, 20);
}

// The oscillator's fields emptied one at a time, in the working language: each refusal
// names the field by the caption shown beside it (the exit angle has one), says its range
// without calling the empty field "0", and puts the focus on the field; nothing is
// computed from the angles the zones had before.
TEST_F(FenetresGlobiques, OscillateurChampVideNommeAvecSaPlage)
{
    Etat.LangueTravail = QStringLiteral("English");
    ChargeTextes();
    GlobiqueOscillateur* f = GlobiqueOscillateur::Instance();
    MontreActive(f);
    Choisit(f->DerouleModeles, QStringLiteral("GLO 160"));
    f->DerouleModeles_KeyPress();
    Choisit(f->DerouleGalets, QStringLiteral("KR 26"));
    f->DerouleGalets_LostFocus();
    for (auto [champ, valeur] : {std::pair{f->Text6, "4"}, {f->Text27, "40"}, {f->Text5, "60"}, {f->Text7, "120"},
                                 {f->Text19, "60"}, {f->Text22, "120"}})
        Tape(champ, valeur);
    Choisit(f->DerouleLois1, QStringLiteral("MS"));
    f->DerouleLois1_LostFocus();
    Choisit(f->DerouleLois2, QStringLiteral("MS"));
    f->DerouleLois2_LostFocus();
    Messages();

    // The exit angle's caption is on screen, beside its field.
    const QLabel* legende = nullptr;
    for (const QLabel* l : f->findChildren<QLabel*>())
        if (l->buddy() == f->Text5)
            legende = l;
    ASSERT_NE(legende, nullptr);
    EXPECT_TRUE(legende->isVisible());
    EXPECT_EQ(legende->text(), Texte(766));

    using G = GrandeurPhysique;
    // An empty field is said to be empty.
    const QString capacite = MessagePlage(QString(), G::Charge);
    const struct {
        QLineEdit* champ;
        QString message;
    } cas[] = {{f->Text1, MessagePlage(QString(), G::Longueur)},
               {f->Text2, MessagePlage(QString(), G::Longueur)},
               {f->Text5, MessagePlage(QString(), G::AngleSortieGlobique)},
               {f->Text27, MessagePlage(QString(), G::AngleTour)},
               {f->Text6, MessagePlage(QString(), G::GaletsOscillateurGlobique)},
               {f->Text8, MessagePlage(QString(), G::DimensionGalet)},
               {f->Text10, capacite},
               {f->Text11, capacite},
               {f->Text7, MessagePlage(QString(), G::AngleTour)},
               {f->Text22, MessagePlage(QString(), G::AngleTour)},
               // The symmetry coefficients: their one range, 0.1 to 0.9.
               {f->Text13, MessagePlage(QString(), G::SymetrieGlobique)},
               {f->Text23, MessagePlage(QString(), G::SymetrieGlobique)}};
    const QList<QLineEdit*> champs = f->findChildren<QLineEdit*>();
    for (const auto& k : cas) {
        SCOPED_TRACE(k.champ->objectName().toStdString());
        QStringList textes;
        for (const QLineEdit* c : champs)
            textes << c->text();
        f->SSTab1->setCurrentIndex(0);
        Tape(k.champ, "");
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        const auto m = Messages();
        ASSERT_EQ(m.size(), 1u);
        EXPECT_FALSE(m[0].contains(QStringLiteral("\"0\""))) << m[0].toStdString();
        QString raison;
        EXPECT_TRUE(RefusNommeLeChamp(m[0], k.message, k.champ, &raison)) << raison.toStdString();
        EXPECT_FALSE(TravailCourant(GlobiqueOscillateur::Chargee()));
        for (qsizetype i = 0; i < champs.size(); ++i)
            champs[i]->setText(textes[i]);
    }
}

// The indexer's sheet in each language, printed to PDF and read back: the gaps between
// rollers under the caption the results tab heads them with (not the drum's dwell
// thickness), and the B10 cells held to the limit torque marked as on screen, with the
// window's note under the tables.
TEST_F(FenetresGlobiques, LaFeuilleNommeLEcartEntreGaletsEtLaLimiteQuiGouverne)
{
    for (const QString langue : {QStringLiteral("Français"), QStringLiteral("English"), QStringLiteral("Español")}) {
        SCOPED_TRACE(langue.toStdString());
        Etat.LangueTravail = langue;
        ChargeTextes();
        GlobiqueIndexeur* f = IndexeurPret();
        // A 100 N·m input shaft holds the mechanism below its hardened cam's B10 rating.
        f->Text12->setText(QStringLiteral("100"));
        f->Calculer_Click();
        ASSERT_TRUE(TravailCalcule(GlobiqueIndexeur::Chargee()));
        EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Label70"))->text(), Texte(582));
        // The study has B10 cells beyond their limit; each shows a value no larger than it.
        QStringList marquees;
        for (const auto& [b10, limite] : {std::pair{41, 46}, std::pair{159, 164}})
            for (int k = 0; k < 5; ++k) {
                const QString cellule = f->Legende(QStringLiteral("Label%1").arg(b10 + k));
                EXPECT_LE(Val(cellule), Val(f->Legende(QStringLiteral("Label%1").arg(limite + k)))) << b10 + k;
                if (cellule.endsWith(QLatin1Char('*')))
                    marquees << cellule;
            }
        ASSERT_FALSE(marquees.isEmpty());
        EXPECT_EQ(f->Legende(QStringLiteral("NoteB10")), Texte(1041));

        ImpressionPdf pdf;
        f->ImprimeCapacites_Click();
        ASSERT_EQ(pdf.Fichiers().size(), 1);
        const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
        EXPECT_EQ(LigneAvec(lignes, {Texte(597)}), -1);
        const int ecart = LigneAvec(lignes, {Texte(582)});
        ASSERT_GE(ecart, 0);
        QStringList jetons = lignes[ecart].mid(lignes[ecart].indexOf(Texte(582)) + Texte(582).size())
                                 .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_EQ(jetons.size(), 4) << lignes[ecart].toStdString();
        int k = 0;
        for (const char* nom : {"Label69", "Label52", "Label51"})
            EXPECT_DOUBLE_EQ(Val(jetons[k++]), Val(f->Legende(QString::fromLatin1(nom)))) << nom;
        for (const QString& m : marquees)
            EXPECT_GE(LigneAvec(lignes, {m}), 0) << m.toStdString();
        QString texte;
        for (const QString& l : lignes)
            texte += l.simplified() + QLatin1Char(' ');
        EXPECT_TRUE(texte.contains(Texte(1041))) << texte.toStdString();
        GlobiqueIndexeur::Decharge();
    }
}

// Both sheets in each language, printed to PDF and read back: the curvature row is the
// figure the window shows under its own caption (the radius less the roller's), never the
// bare "radius of curvature"; the oscillator's zone angles are captioned as zones, with the
// angles its diagram holds.
TEST_F(FenetresGlobiques, LaFeuilleNommeLaCourbureCommeLaFenetreEtLesZones)
{
    for (const QString langue : {QStringLiteral("Français"), QStringLiteral("English"), QStringLiteral("Español")})
        for (const bool oscillateur : {false, true}) {
            SCOPED_TRACE(langue.toStdString() + (oscillateur ? " oscillator" : " indexer"));
            Etat.LangueTravail = langue;
            ChargeTextes();
            FenetreGlobique* f = nullptr;
            if (oscillateur) {
                auto* o = OscillateurRempli();
                o->Calculer_Click();
                ASSERT_TRUE(TravailCalcule(GlobiqueOscillateur::Chargee()));
                EXPECT_EQ(o->findChild<QLabel*>(QStringLiteral("Label232"))->text(), Texte(584));
                f = o;
            } else {
                auto* i = IndexeurPret();
                i->Calculer_Click();
                ASSERT_TRUE(TravailCalcule(GlobiqueIndexeur::Chargee()));
                EXPECT_EQ(i->findChild<QLabel*>(QStringLiteral("Label27"))->text(), Texte(584));
                f = i;
            }
            ImpressionPdf pdf;
            if (oscillateur)
                static_cast<GlobiqueOscillateur*>(f)->ImprimeCapacites_Click();
            else
                static_cast<GlobiqueIndexeur*>(f)->ImprimeCapacites_Click();
            ASSERT_EQ(pdf.Fichiers().size(), 1);
            const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
            const int courbure = LigneAvec(lignes, {Texte(584)});
            ASSERT_GE(courbure, 0) << lignes.join(QLatin1Char('\n')).toStdString();
            const QStringList jetons = lignes[courbure].mid(lignes[courbure].indexOf(Texte(584)) + Texte(584).size())
                                           .split(QLatin1Char(' '), Qt::SkipEmptyParts);
            ASSERT_EQ(jetons.size(), 3) << lignes[courbure].toStdString();
            EXPECT_DOUBLE_EQ(Val(jetons[0]), Val(f->Legende(QStringLiteral("Label29"))));
            EXPECT_DOUBLE_EQ(Val(jetons[1]), Val(f->Legende(QStringLiteral("Label30"))));
            EXPECT_EQ(jetons[2], QStringLiteral("mm"));
            // No other row carries the bare caption of a radius of curvature.
            for (const QString& l : lignes)
                if (l.trimmed().startsWith(Texte(598)))
                    EXPECT_TRUE(l.contains(Texte(584))) << l.toStdString();
            if (oscillateur) {
                auto* o = static_cast<GlobiqueOscillateur*>(f);
                const int zones = LigneAvec(lignes, {Texte(1961)});
                ASSERT_GE(zones, 0);
                const QString attendu = o->Text7->text() + '/' + o->Text19->text() + '/' + o->Text22->text() + '/'
                                        + o->Label1->text() + ' ' + Texte(208);
                // The paper's numbers stand with their blanks, the unit in its print zone.
                const QString imprime = lignes[zones].section(QLatin1Char(':'), 1).remove(QLatin1Char(' '));
                EXPECT_EQ(imprime, QString(attendu).remove(QLatin1Char(' '))) << lignes[zones].toStdString();
                EXPECT_EQ(LigneAvec(lignes, {Texte(270)}), -1);
            }
            GlobiqueIndexeur::Decharge();
            GlobiqueOscillateur::Decharge();
        }
}

// Both windows closed with their title-bar close box after a calculation: as with Back,
// the results no file keeps are asked about (Yes here), then Print and Save no longer reach
// them (the window holds no results any more, on which the main window's Print says there is
// nothing to print) and the window is unloaded.
TEST_F(FenetresGlobiques, LaCaseDeFermetureFaitCommeRetour)
{
    for (bool oscillateur : {false, true}) {
        SCOPED_TRACE(oscillateur ? "oscillator" : "indexer");
        FenetreGlobique* f = oscillateur ? static_cast<FenetreGlobique*>(OscillateurRempli()) : IndexeurPret();
        if (oscillateur)
            static_cast<GlobiqueOscillateur*>(f)->Calculer_Click();
        else
            static_cast<GlobiqueIndexeur*>(f)->Calculer_Click();
        ASSERT_TRUE(oscillateur ? TravailCalcule(GlobiqueOscillateur::Chargee()) : TravailCalcule(GlobiqueIndexeur::Chargee()));
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        EXPECT_TRUE(ResultatsSansFichierDansUneFenetre());
        QPointer<FenetreGlobique> ferme(f);
        DialoguesScriptes::AjouteReponse(Reponse::Oui); // the results no file keeps are let go
        f->close(); // what the title bar's close box asks
        QApplication::processEvents();
        EXPECT_FALSE(ResultatsSansFichierDansUneFenetre());
        EXPECT_FALSE(TravailCourant(GlobiqueIndexeur::Chargee()));
        EXPECT_FALSE(TravailCourant(GlobiqueOscillateur::Chargee()));
        EXPECT_FALSE(oscillateur ? static_cast<QWidget*>(GlobiqueOscillateur::Chargee())
                                 : static_cast<QWidget*>(GlobiqueIndexeur::Chargee()));
        EXPECT_TRUE(ferme.isNull() || !ferme->isVisible());
        EXPECT_EQ(Messages(), std::vector<QString>{T(1400)});
    }
}

// The special-law panels opened with the mouse in both windows and each language, the
// windows hosted in a work area as the program hosts them (a frame that keeps its size
// unless the window asks for more): the window makes room for them, every field and
// caption still shows whole.
TEST_F(FenetresGlobiques, LesPanneauxDeLoiSpecialeNEcrasentRien)
{
    QMdiArea zone;
    HebergeLesEtudesDans(zone);
    for (const QString langue : {QStringLiteral("Français"), QStringLiteral("English"), QStringLiteral("Español")}) {
        SCOPED_TRACE(langue.toStdString());
        Etat.LangueTravail = langue;
        ChargeTextes();
        GlobiqueIndexeur* i = IndexeurPret();
        MontreFenetreEtude(i);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(i));
        QApplication::processEvents();
        ASSERT_EQ(ControlesCoupes(i).join(" | ").toStdString(), "");
        ChoisitALaSouris(i->DerouleLois, QStringLiteral("MS_Spe"));
        ASSERT_TRUE(i->LoiSpeciale->isVisible());
        QApplication::processEvents();
        EXPECT_EQ(ControlesCoupes(i).join(" | ").toStdString(), "") << "indexer";
        GlobiqueIndexeur::Decharge();

        GlobiqueOscillateur* o = OscillateurRempli();
        MontreFenetreEtude(o);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(o));
        QApplication::processEvents();
        ASSERT_EQ(ControlesCoupes(o).join(" | ").toStdString(), "");
        ChoisitALaSouris(o->DerouleLois1, QStringLiteral("MS_Spe"));
        ASSERT_TRUE(o->LoiSpeciale1->isVisible());
        QApplication::processEvents();
        EXPECT_EQ(ControlesCoupes(o).join(" | ").toStdString(), "") << "oscillator, zone A";
        GlobiqueOscillateur::Decharge();
        QApplication::processEvents();
    }
    Services.AfficheFenetreEtude = nullptr;
}

namespace {
// The housing code a catalogue row holds, read from the table itself.
int CodeDuModele(const QString& modele)
{
    Recordset* r = Etat.RecordsetMecanismesGlobique;
    for (r->MoveFirst(); !r->Eof(); r->MoveNext())
        if (r->Champ(QStringLiteral("Modele")).toString() == modele)
            return r->Champ(QStringLiteral("Boitier")).toInt();
    return -1;
}
} // namespace

// A housing typed by hand with the figures of a catalogue model is that model: the same
// pitch radius and capacities, whether it is picked, typed under a name of its own, or saved
// to the catalogue and picked again; the window says how it reads the turret radius, and a
// housing of other figures reads it as the pitch radius, as it says.
TEST_F(FenetresGlobiques, LesMemesCotesFontLeMemeBoitier)
{
    GlobiqueIndexeur* f = GlobiqueIndexeur::Instance();
    MontreActive(f);
    const auto calcule = [&] {
        f->SSTab1->setCurrentIndex(0);
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        EXPECT_TRUE(Messages().empty());
        std::vector<QString> textes{f->Text17->text()};
        for (int premier : {41, 46, 159, 164, 74, 91, 96, 119, 126})
            for (int k = 0; k < 5; ++k)
                textes.push_back(f->Legende(QStringLiteral("Label%1").arg(premier + k)));
        return textes;
    };
    const auto modele = [&](const QString& nom) {
        SaisitListe(f->DerouleModeles, nom);
        Entree();
    };
    ChoisitALaSouris(f->DerouleGalets, QStringLiteral("KR 47"));
    SaisitEtQuitte({{f->Text5, "8"}, {f->Text6, "8"}, {f->Text7, "180"}});
    ChoisitALaSouris(f->DerouleLois, QStringLiteral("CYC"));

    // The catalogue's GLB 160: its turret radius runs to the rollers' base, the pitch radius
    // half a roller's height further out, 118 + 24 / 2.
    modele(QStringLiteral("GLB 160"));
    ASSERT_EQ(f->Text2->text(), QStringLiteral("118"));
    const std::vector<QString> catalogue = calcule();
    EXPECT_DOUBLE_EQ(Val(catalogue[0]), 118 + 24 / 2.0);
    EXPECT_EQ(f->noteRayon->text(), Texte(1263).arg(QStringLiteral("GLB 160")));

    // The same figures typed under a name of their own.
    modele(QStringLiteral("Mon 160"));
    ASSERT_EQ(f->Text1->text(), QStringLiteral("160")); // a new name keeps the figures
    SaisitEtQuitte({{f->Text1, "160"}, {f->Text2, "118"}, {f->Text3, "0.18"}});
    EXPECT_EQ(f->noteRayon->text(), Texte(1263).arg(QStringLiteral("GLB 160")));
    EXPECT_EQ(calcule(), catalogue);

    // Saved to the catalogue, it is the same housing there, and picked again computes so.
    QTest::mouseClick(f->GardeModele, Qt::LeftButton);
    Messages();
    EXPECT_EQ(CodeDuModele(QStringLiteral("Mon 160")), CodeDuModele(QStringLiteral("GLB 160")));
    modele(QStringLiteral("GLB 125"));
    modele(QStringLiteral("Mon 160"));
    ASSERT_EQ(f->Text2->text(), QStringLiteral("118"));
    EXPECT_EQ(calcule(), catalogue);

    // Other figures edited from it: the housing keeps its reading of the turret radius, as said.
    SaisitEtQuitte(f->Text2, QStringLiteral("119"));
    EXPECT_EQ(f->noteRayon->text(), Texte(2082).arg(QStringLiteral("Mon 160")));
    EXPECT_DOUBLE_EQ(Val(calcule()[0]), 119 + 24 / 2.0);
}

// The oscillator too: the figures of a catalogue housing typed under another name make the
// cam that housing makes.
TEST_F(FenetresGlobiques, OscillateurLesMemesCotesFontLeMemeBoitier)
{
    GlobiqueOscillateur* f = OscillateurRempli();
    MontreActive(f);
    const auto calcule = [&] {
        f->SSTab1->setCurrentIndex(0);
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        EXPECT_TRUE(Messages().empty());
        std::vector<QString> textes;
        for (const char* nom : {"Label16", "Label17", "Label53", "Label73", "Label25", "Label29"})
            textes.push_back(f->Legende(QString::fromLatin1(nom)));
        for (int k = 0; k < 5; ++k)
            textes.push_back(f->Legende(QStringLiteral("Label%1").arg(46 + k)));
        return textes;
    };
    // GLO 160 has no code of its own: its turret radius is the rollers' pitch radius.
    EXPECT_EQ(f->noteRayon->text(), Texte(1262).arg(QStringLiteral("GLO 160")));
    SaisitListe(f->DerouleModeles, QStringLiteral("GLB 160"));
    Entree();
    const std::vector<QString> catalogue = calcule();
    EXPECT_EQ(f->noteRayon->text(), Texte(1263).arg(QStringLiteral("GLB 160")));
    SaisitListe(f->DerouleModeles, QStringLiteral("Mon 160"));
    Entree();
    SaisitEtQuitte({{f->Text1, "160"}, {f->Text2, "118"}, {f->Text3, "0.18"}});
    EXPECT_EQ(calcule(), catalogue);
}

// The indexer's sheet prints each law coefficient as it was typed in the special law's panel
// or as the law table holds it, under the window's captions (PDF read back).
TEST_F(FenetresGlobiques, LaFeuilleImprimeLesCoefficientsDeLaLoi)
{
    const auto coefficientsTable = [](const QString& loi) {
        Recordset* r = Etat.RecordsetLoisIndexeur;
        for (r->MoveFirst(); !r->Eof(); r->MoveNext())
            if (r->Champ(QStringLiteral("NomLoi")).toString() == loi)
                return std::array<double, 3>{r->Champ(QStringLiteral("CoefA")).toDouble(),
                                             r->Champ(QStringLiteral("CoefB")).toDouble(),
                                             r->Champ(QStringLiteral("CoefC")).toDouble()};
        return std::array<double, 3>{-1, -1, -1};
    };
    for (const char* loi : {"CYC", "MS", "MS_Spe"}) {
        SCOPED_TRACE(loi);
        GlobiqueIndexeur* f = IndexeurPret();
        MontreActive(f);
        std::array<double, 3> attendus;
        if (QString::fromLatin1(loi) == QStringLiteral("MS_Spe")) {
            ChoisitALaSouris(f->DerouleLois, QStringLiteral("MS_Spe"));
            SaisitEtQuitte({{f->Text14, "0.2"}, {f->Text15, "0.2"}, {f->Text16, "0.5"}});
            QTest::mouseClick(f->Ok, Qt::LeftButton);
            attendus = {0.2, 0.2, 0.5};
        } else {
            ChoisitALaSouris(f->DerouleLois, QString::fromLatin1(loi));
            attendus = coefficientsTable(QString::fromLatin1(loi));
            ASSERT_GE(attendus[0], 0);
        }
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        ASSERT_TRUE(Messages().empty());
        ImpressionPdf pdf;
        f->ImprimeCapacites_Click();
        ASSERT_EQ(pdf.Fichiers().size(), 1);
        const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
        const double d = 1 - attendus[0] - attendus[1] - attendus[2];
        const std::pair<int, double> rangees[4] = {{568, attendus[0]}, {569, attendus[1]}, {570, attendus[2]}, {594, d}};
        for (const auto& [texte, valeur] : rangees) {
            const int i = LigneAvec(lignes, {Texte(texte)});
            ASSERT_GE(i, 0) << texte;
            const QStringList jetons = lignes[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
            EXPECT_NEAR(Val(jetons.last()), valeur, 1e-9) << lignes[i].toStdString();
        }
        GlobiqueIndexeur::Decharge();
    }
}

// The nitrided cam's limit in the details, on screen and on paper: the cam's own (its layer's
// held between its contact limit and the hardened cam's), marked where the bound governs,
// with the note that says so; the mechanism's nitrided limit never above it.
TEST_F(FenetresGlobiques, LaLimiteDeLaCameNitrureeEstLaSienne)
{
    for (const QString langue : {QStringLiteral("Français"), QStringLiteral("English")}) {
        SCOPED_TRACE(langue.toStdString());
        Etat.LangueTravail = langue;
        ChargeTextes();
        GlobiqueIndexeur* f = IndexeurPret();
        MontreActive(f);
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        ASSERT_TRUE(Messages().empty());
        QStringList marquees;
        for (int k = 0; k < 5; ++k) {
            const QString cellule = f->Legende(QStringLiteral("Label%1").arg(126 + k));
            const QString limite = f->Legende(QStringLiteral("Label%1").arg(164 + k));
            EXPECT_LE(Val(limite), Val(cellule)) << k;
            if (cellule.endsWith(MarqueCoucheBornee))
                marquees << cellule;
        }
        // At 0 % the layer's figure is above the hardened cam's limit: the hardened cam's holds.
        ASSERT_FALSE(marquees.isEmpty());
        EXPECT_EQ(f->Legende(QStringLiteral("Label126")), f->Legende(QStringLiteral("Label96")) + MarqueCoucheBornee);
        EXPECT_EQ(f->Legende(QStringLiteral("NoteCouche")), Texte(1260));
        f->SSTab1->setCurrentIndex(2);
        QApplication::processEvents();
        EXPECT_TRUE(f->findChild<QLabel*>(QStringLiteral("NoteCouche"))->isVisible());

        ImpressionPdf pdf;
        f->ImprimeCapacites_Click();
        ASSERT_EQ(pdf.Fichiers().size(), 1);
        const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
        const int rangee = LigneAvec(lignes, {Texte(641), marquees[0]});
        EXPECT_GE(rangee, 0);
        QString texte;
        for (const QString& l : lignes)
            texte += l.simplified() + QLatin1Char(' ');
        EXPECT_TRUE(texte.contains(Texte(1260).simplified())) << texte.toStdString();
        GlobiqueIndexeur::Decharge();
    }
}

// GLB 250, KR 47, 16 stops on 8 rollers, a cycloidal rise over 120 degrees read from a law
// point file: the actual angle on screen and paper is the 120 degrees the capacities were
// worked from, and the input shaft's limit is its power balance over them, from the capacity
// typed (printed as typed).
TEST_F(FenetresGlobiques, LoiFichierAngleReelEtArbreEcranEtPapier)
{
    const double pi = std::numbers::pi;
    QByteArray loi;
    for (int r = 0; r <= 721; ++r) {
        const double x = std::min(r, 240) / 240.0;
        const bool mouvement = r < 240;
        loi += QByteArray::number(mouvement ? x - std::sin(2 * pi * x) / (2 * pi) : 1, 'g', 15) + ';'
               + QByteArray::number(mouvement ? 1 - std::cos(2 * pi * x) : 0, 'g', 15) + ';'
               + QByteArray::number(mouvement ? 2 * pi * std::sin(2 * pi * x) : 0, 'g', 15) + "\r\n";
    }
    const QString chemin = dossier->Fichier(QStringLiteral("Profils/cyc120.Lmi"));
    EcritFichier(chemin, loi);

    GlobiqueIndexeur* f = GlobiqueIndexeur::Instance();
    MontreActive(f);
    SaisitListe(f->DerouleModeles, QStringLiteral("GLB 250"));
    Entree();
    ASSERT_EQ(f->Text12->text(), QStringLiteral("1550"));
    ChoisitALaSouris(f->DerouleGalets, QStringLiteral("KR 47"));
    SaisitEtQuitte({{f->Text12, "1550.5"}, {f->Text5, "16"}, {f->Text6, "8"}, {f->Text7, "240"}});
    DialoguesScriptes::AjouteFichier(chemin);
    ChoisitALaSouris(f->DerouleLois, T(755));
    ASSERT_EQ(f->NomFichierLoi, chemin);
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    ASSERT_TRUE(Messages().empty());
    EXPECT_EQ(f->Text19->text(), QStringLiteral("120"));
    EXPECT_EQ(f->Text7->text(), QStringLiteral("120"));
    // Output torque x output speed = 0.9 x input torque x input speed at the peak ratio: the
    // turret turns 22.5 degrees while the cam turns 120, at up to twice the mean speed.
    const double arbre = 0.9 * 1550.5 * 120 / 22.5 / 2;
    EXPECT_NEAR(Val(f->Legende(QStringLiteral("Label119"))), arbre, 0.005);

    ImpressionPdf pdf;
    f->ImprimeCapacites_Click();
    ASSERT_EQ(pdf.Fichiers().size(), 1);
    const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
    for (const auto& [texte, valeur] : {std::pair{270, 120.0}, std::pair{560, 1550.5}}) {
        const int i = LigneAvec(lignes, {T(texte)});
        ASSERT_GE(i, 0) << texte;
        const QStringList jetons = lignes[i].mid(lignes[i].indexOf(QLatin1Char(':')) + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_FALSE(jetons.isEmpty()) << lignes[i].toStdString();
        EXPECT_DOUBLE_EQ(Val(jetons[0]), valeur) << lignes[i].toStdString();
    }
}

// GLB 250 with KR 47, cycloidal law: with more stops than rollers the cam moves the turret
// on by one roller over several stops, so the angle it turns through per index is the one
// typed times rollers over stops; the sheet prints the angle typed under its caption and
// the one it gives under its own, and with as many stops as rollers the two are one.
TEST_F(FenetresGlobiques, LaFeuilleImprimeLAngleTapeEtLAngleReel)
{
    const struct {
        const char *arrets, *galets, *angle;
    } cas[] = {{"16", "8", "240"}, {"8", "8", "120"}, {"16", "8", "150"}, {"24", "8", "181"}, {"8", "8", "120.5"}};
    DonneTexte(1871, T(1871));
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.arrets) + " stops, " + c.galets + " rollers, " + c.angle);
        GlobiqueIndexeur* f = GlobiqueIndexeur::Instance();
        MontreActive(f);
        SaisitListe(f->DerouleModeles, QStringLiteral("GLB 250"));
        Entree();
        ChoisitALaSouris(f->DerouleGalets, QStringLiteral("KR 47"));
        SaisitEtQuitte({{f->Text5, c.arrets}, {f->Text6, c.galets}, {f->Text7, c.angle}});
        ChoisitALaSouris(f->DerouleLois, QStringLiteral("CYC"));
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        const std::vector<QString> dits = Messages();
        ASSERT_TRUE(dits.empty()) << dits.front().toStdString();
        const double arrets = Val(QString::fromLatin1(c.arrets)), galets = Val(QString::fromLatin1(c.galets));
        const double tape = Val(QString::fromLatin1(c.angle));
        const double reel = arrets > galets ? tape * galets / arrets : tape;
        EXPECT_EQ(f->Text7->text(), QString::fromLatin1(c.angle));
        // 181 x 8 / 24 = 60.333..., shown to the millionth.
        EXPECT_NEAR(Val(f->Text19->text()), reel, 5e-7);

        ImpressionPdf pdf;
        f->ImprimeCapacites_Click();
        ASSERT_EQ(pdf.Fichiers().size(), 1);
        const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
        for (const auto& [texte, valeur] : {std::pair{270, tape}, std::pair{1871, reel}}) {
            const int i = LigneAvec(lignes, {T(texte)});
            ASSERT_GE(i, 0) << texte;
            const QStringList jetons =
                lignes[i].mid(lignes[i].indexOf(QLatin1Char(':')) + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            ASSERT_EQ(jetons.size(), 2) << lignes[i].toStdString();
            // Each as the window shows it, no digit dropped.
            EXPECT_EQ(jetons[0], texte == 270 ? f->Text7->text() : f->Text19->text()) << lignes[i].toStdString();
            EXPECT_NEAR(Val(jetons[0]), valeur, 5e-7) << lignes[i].toStdString();
            EXPECT_EQ(jetons[1], T(208)) << lignes[i].toStdString();
        }
        GlobiqueIndexeur::Decharge();
    }
}

// The largest pressure angle and the thinnest ribs, on the window and on the paper, are the
// cam's own to their last digit: a fine scan of the closed-form geometry finds the same.
TEST_F(FenetresGlobiques, ExtremesDeLaCameEcranEtPapier)
{
    GlobiqueIndexeur* f = IndexeurPret();
    MontreActive(f);
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    ASSERT_TRUE(TravailCalcule(GlobiqueIndexeur::Chargee()));
    // GLB 125: 125 mm centre distance, pitch radius 90 mm + half the roller's 12 mm height.
    const ExtremesFins fin = ExtremesParBalayageFin(125, 96, 26, 12, 8, 120);
    EXPECT_NEAR(Val(f->Legende(QStringLiteral("Label63"))), fin.pressionDegres, 0.005 + 1e-6);
    const char* epaisseurs[3] = {"Label24", "Label25", "Label26"};
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(Val(f->Legende(QString::fromLatin1(epaisseurs[k]))), fin.epaisseurs[k], 0.0005 + 1e-6)
            << epaisseurs[k];

    ImpressionPdf pdf;
    f->ImprimeCapacites_Click();
    ASSERT_EQ(pdf.Fichiers().size(), 1);
    const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
    const int angle = LigneAvec(lignes, {T(585)});
    ASSERT_GE(angle, 0);
    const QStringList jetonsAngle =
        lignes[angle].mid(lignes[angle].indexOf(T(585)) + T(585).size()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_FALSE(jetonsAngle.isEmpty()) << lignes[angle].toStdString();
    QString imprime; // the first number after the caption, its limit mark aside
    for (const QString& j : jetonsAngle)
        if (j[0].isDigit() || j[0] == QLatin1Char('-')) {
            imprime = j;
            break;
        }
    ASSERT_FALSE(imprime.isEmpty()) << lignes[angle].toStdString();
    EXPECT_DOUBLE_EQ(Val(imprime), Val(f->Legende(QStringLiteral("Label63")))) << lignes[angle].toStdString();
    const int ep = LigneAvec(lignes, {T(583)});
    ASSERT_GE(ep, 0);
    const QStringList jetons =
        lignes[ep].mid(lignes[ep].indexOf(T(583)) + T(583).size()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_EQ(jetons.size(), 4) << lignes[ep].toStdString();
    for (int k = 0; k < 3; ++k)
        EXPECT_DOUBLE_EQ(Val(jetons[k]), Val(f->Legende(QString::fromLatin1(epaisseurs[k])))) << epaisseurs[k];
    GlobiqueIndexeur::Decharge();
}

// The indexer's calculation, symmetry coefficient and all, is its own: the open cam study
// is left as it was, whole.
TEST_F(FenetresGlobiques, LIndexeurLaisseLEtudeDeCameTelleQuelle)
{
    Etat.Came->Type = TypeCame::Angulaire;
    Etat.Came->PointsParDegre = 2;
    Etat.Came->NbSegments = 1;
    Etat.Came->Segments.assign(2, SegmentLoi{});
    Etat.Came->Segments[1].NomLoi = QStringLiteral("MS");
    Etat.Came->Segments[1].CoefS = 0.5;
    Etat.Came->PointsAngulaires.assign(3, PointCinematique{0.25, 0.5, 0.75});
    const CameEnCalcul avant = *Etat.Came;
    GlobiqueIndexeur* f = IndexeurPret();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    Tape(f->Text13, "0.4");
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    EXPECT_TRUE(Messages().empty());
    ASSERT_TRUE(TravailCalcule(GlobiqueIndexeur::Chargee()));
    EXPECT_TRUE(*Etat.Came == avant);
}

// ---------------------------------------------------------------------------------------
// Figures sized from the indexer's motion and geometry, by every path: the calculation
// handed the law or the file's rows, and the window with a catalogue model and a law
// chosen in its list or read from a file.

namespace {

// A cycloidal rise over `angle` degrees, two rows per degree, velocities and accelerations
// per unit of the rise times `echelle`, then the rest at 1.
QByteArray FichierCycloide(double angle, double echelle = 1)
{
    const double pi = std::numbers::pi;
    QByteArray loi;
    const int fin = static_cast<int>(2 * angle);
    for (int r = 0; r <= 720; ++r) {
        const double x = std::min(static_cast<double>(r) / fin, 1.0);
        const bool mouvement = r < fin;
        const double s = mouvement ? x - std::sin(2 * pi * x) / (2 * pi) : 1;
        const double v = mouvement ? echelle * (1 - std::cos(2 * pi * x)) : 0;
        const double a = mouvement ? echelle * 2 * pi * std::sin(2 * pi * x) : 0;
        loi += QByteArray::number(s, 'g', 17) + ';' + QByteArray::number(v, 'g', 17) + ';'
               + QByteArray::number(a, 'g', 17) + "\r\n";
    }
    return loi;
}

std::vector<LigneLoiGlobique> LignesDe(const QByteArray& contenu)
{
    std::vector<LigneLoiGlobique> lignes;
    for (const QByteArray& l : contenu.split('\n')) {
        const QList<QByteArray> v = l.trimmed().split(';');
        if (v.size() == 3)
            lignes.push_back({v[0].toDouble(), v[1].toDouble(), v[2].toDouble()});
    }
    return lignes;
}

// GLB 250 (250 / 185 mm, 1550 N·m shaft), KR 47 (47 x 24 mm), 12 stations, 8 rollers, 180
// degrees, as the calculation is handed them.
EntreesIndexeur IndexeurGLB250()
{
    EntreesIndexeur e;
    e.Entraxe = 250;
    e.RayonTourelle = 185;
    e.InertieTourelle = 1.1;
    e.Precontrainte = 15;
    e.DiametreGalet = 47;
    e.HauteurGalet = 24;
    e.CapaciteB10 = 20500;
    e.CapaciteLimite = 30500;
    e.CapaciteArbreEntree = 1550;
    e.Boitier = 10;
    e.NbArrets = 16;
    e.NbGalets = 8;
    e.AngleIndexage = 240;
    e.Symetrie = 0.5;
    e.NomLoi = QStringLiteral("CYC");
    e.CoefsTable = std::array<double, 3>{0.5, 0, 0.5};
    return e;
}

// The same through the window shown: the model, the roller and the law picked with the
// mouse in their lists, the counts and the angle typed.
GlobiqueIndexeur* FenetreGLB(const char* modele, int arrets, int galets, int angle, const QString& loi)
{
    GlobiqueIndexeur* f = GlobiqueIndexeur::Instance();
    MontreActive(f);
    ChoisitALaSouris(f->DerouleModeles, QString::fromLatin1(modele));
    ChoisitALaSouris(f->DerouleGalets, QStringLiteral("KR 47"));
    Saisit(f->Text5, QString::number(arrets));
    Saisit(f->Text6, QString::number(galets));
    Saisit(f->Text7, QString::number(angle));
    ChoisitALaSouris(f->DerouleLois, loi);
    return f;
}

} // namespace

// A rule that hangs on a roller's size reads its size: KR 80 copied as "KR 80B", typed with
// the same four figures, makes the same mechanism on GLB 180 R103 (6 stations, 6 rollers,
// 240°, CYC): the housing's own pitch radius of 4.055 in and every capacity alike.
TEST_F(FenetresGlobiques, UnGaletRenommeFaitLeMemeMecanisme)
{
    GlobiqueIndexeur* f = GlobiqueIndexeur::Instance();
    MontreActive(f);
    ChoisitALaSouris(f->DerouleModeles, QStringLiteral("GLB 180 R103"));
    ChoisitALaSouris(f->DerouleGalets, QStringLiteral("KR 80"));
    ASSERT_EQ(f->Text8->text(), "80");
    Saisit(f->Text5, QStringLiteral("6"));
    Saisit(f->Text6, QStringLiteral("6"));
    Saisit(f->Text7, QStringLiteral("240"));
    ChoisitALaSouris(f->DerouleLois, QStringLiteral("CYC"));
    const auto resultats = [f] {
        QStringList r{f->Text17->text()};
        for (int k = 41; k <= 46; ++k)
            r << f->Legende(QStringLiteral("Label%1").arg(k));
        return r;
    };
    f->Calculer_Click();
    ASSERT_TRUE(TravailCalcule(GlobiqueIndexeur::Chargee()));
    const QStringList catalogue = resultats();
    EXPECT_EQ(catalogue[0], TexteNombre(ArrondiGlobique(4.055 * 25.4, 3)));
    f->DerouleGalets->setEditText(QStringLiteral("KR 80B"));
    f->DerouleGalets_LostFocus();
    // A name the catalogue does not hold keeps the figures: retyped as a designer would.
    ASSERT_EQ(f->Text8->text(), "80");
    Saisit(f->Text8, QStringLiteral("80"));
    Saisit(f->Text9, QStringLiteral("35"));
    Saisit(f->Text10, QStringLiteral("45000"));
    Saisit(f->Text11, QStringLiteral("81000"));
    f->Calculer_Click();
    ASSERT_TRUE(TravailCourant(GlobiqueIndexeur::Chargee()));
    EXPECT_EQ(resultats(), catalogue);
    GlobiqueIndexeur::Decharge();
}

// The input shaft's limit is the output torque at which the input torque, by the power
// balance T_out dtheta/dphi / 0.9 with the cycloid's load (1 - f + f a / 2 pi) at each
// share f of inertia torque, reaches the shaft's 1550 N·m at its largest over the index.
// 12 stations on 8 rollers: the turret moves a station, 2 pi / 12, while the cam turns
// 180 x 8 / 12 = 120 degrees, the span of a law file of the same law. 60 samples of the
// law gave 3835.66 at 50 % (balance 3829.51).
TEST_F(FenetresGlobiques, ArbreDeLIndexeurParBilanDePuissanceParChaqueChemin)
{
    const QString chemin = dossier->Fichier(QStringLiteral("Profils/cyc120.Lmi"));
    EcritFichier(chemin, FichierCycloide(120));
    const LoiFermee cyc = Cycloide();
    const double pi = std::numbers::pi, beta = 120 * pi / 180;
    double attendu[5];
    for (int l = 0; l < 5; ++l) {
        const double f = l / 4.0;
        double entree = 0; // input torque per unit of output torque, at its largest
        for (int i = 0; i <= 400000; ++i) {
            const VitesseAcceleration p = cyc.va(i / 400000.0);
            entree = std::max(entree, (1 - f + f * p.a / cyc.picA) * p.v * (2 * pi / 16) / beta / 0.9);
        }
        attendu[l] = 1550 / entree;
    }
    EXPECT_NEAR(attendu[2], 3829.51 * 16 / 12, 0.01);

    // The window's shaft row, as it shows it.
    const auto parFenetre = [this](const QString& loi) {
        GlobiqueIndexeur* f = FenetreGLB("GLB 250", 16, 8, 240, loi);
        Clique(f->Calculer);
        EXPECT_TRUE(Messages().empty());
        std::array<double, 5> a{};
        for (int l = 0; l < 5; ++l)
            a[l] = Val(f->Legende(QStringLiteral("Label%1").arg(119 + l)));
        return a;
    };

    const struct {
        const char* chemin;
        std::function<std::array<double, 5>()> limites;
        double tolerance; // N·m
    } chemins[] = {
        {"calcul, loi de la table",
         [] {
             TravailIndexeur t;
             const ResultatIndexeur r = CalculaCapaciteIndexador(IndexeurGLB250(), t);
             EXPECT_TRUE(r.accepte);
             return r.resultats.ArbreEntree;
         },
         1e-6},
        {"calcul, lignes du fichier",
         [&] {
             EntreesIndexeur e = IndexeurGLB250();
             e.NomLoi = QStringLiteral("Fichier");
             e.Fichier = LignesDe(FichierCycloide(120));
             TravailIndexeur t;
             const ResultatIndexeur r = CalculaCapaciteIndexador(e, t);
             EXPECT_TRUE(r.accepte);
             return r.resultats.ArbreEntree;
         },
         1e-3},
        {"fenetre, loi de la liste", [&] { return parFenetre(QStringLiteral("CYC")); }, 0.006},
        {"fenetre, fichier de loi",
         [&] {
             DialoguesScriptes::AjouteFichier(chemin);
             return parFenetre(T(755));
         },
         0.006},
    };
    for (const auto& c : chemins) {
        SCOPED_TRACE(c.chemin);
        const std::array<double, 5> limites = c.limites();
        for (int l = 0; l < 5; ++l)
            EXPECT_NEAR(limites[l], attendu[l], c.tolerance) << "level " << l;
        GlobiqueIndexeur::Decharge();
    }
}

// One roller position for every figure: the rollers' mid-height at the pitch radius, the
// turret radius + H/2 of a catalogue housing that reads it at their base, for the envelope
// as for the sweep. Width 2 sqrt((D/2)² + (rp + H/2)²) sin(psi - atan((D/2)/(rp + H/2))).
// The width is judged against the limit the window holds, picked with the model or typed,
// on screen and on paper.
TEST_F(FenetresGlobiques, LargeurDeCameALaPositionDesGaletsContreLaLimiteAffichee)
{
    const double pi = std::numbers::pi;
    const auto largeur = [pi](double R, double D, double H, int galets) {
        const double rp = R + H / 2, re = rp + H / 2;
        return 2 * std::hypot(D / 2, re) * std::sin(2 * pi / galets - std::atan(D / 2 / re));
    };
    const struct {
        const char* quoi;
        const char* modele;
        double rayon;
        const char* limiteTapee; // typed over the model's, or none
        bool rouge;
    } cas[] = {
        {"GLB 160 du catalogue, 158", "GLB 160", 118, nullptr, true},  // 167.58 (150.61 at the turret radius)
        {"GLB 250 du catalogue, 248", "GLB 250", 185, nullptr, true},  // 262.34 (245.37)
        {"GLB 160, 170 tape", "GLB 160", 118, "170", false},
        {"GLB 160, 167.5 tape", "GLB 160", 118, "167.5", true},
        {"GLB 160, sans limite", "GLB 160", 118, "", false},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.quoi);
        GlobiqueIndexeur* f = FenetreGLB(k.modele, 8, 8, 180, QStringLiteral("MS"));
        if (k.limiteTapee)
            Saisit(f->Text21, QString::fromLatin1(k.limiteTapee));
        Clique(f->Calculer);
        ASSERT_TRUE(Messages().empty());
        const double attendu = largeur(k.rayon, 47, 24, 8);
        EXPECT_NEAR(Val(f->Legende(QStringLiteral("Label17"))), attendu, 0.0005);
        EXPECT_EQ(f->EnRouge(QStringLiteral("Label17")), k.rouge);
        // The paper: the limit the window holds, the width, marked as the screen marks it.
        ImpressionPdf pdf;
        f->ImprimeCapacites_Click();
        ASSERT_EQ(pdf.Fichiers().size(), 1);
        const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
        const int limite = LigneAvec(lignes, {T(666)});
        ASSERT_GE(limite, 0);
        EXPECT_DOUBLE_EQ(Val(lignes[limite].section(QLatin1Char(':'), 1).trimmed()), Val(f->Text21->text()));
        const int ligne = LigneAvec(lignes, {T(576)});
        ASSERT_GE(ligne, 0);
        const QString valeur = lignes[ligne].section(QLatin1Char(':'), 1).trimmed();
        EXPECT_NEAR(Val(valeur), attendu, 0.0005) << valeur.toStdString();
        EXPECT_EQ(valeur.contains(QStringLiteral("??")), k.rouge) << valeur.toStdString();
        GlobiqueIndexeur::Decharge();
    }
}

// A housing typed by hand, then saved: the diameter is judged against the limit typed, not
// against the catalogue row (none at first, then the one saved).
TEST_F(FenetresGlobiques, DiametreDeCameContreLaLimiteTapeePuisGardee)
{
    GlobiqueIndexeur* f = FenetreGLB("GLB 160", 8, 8, 180, QStringLiteral("MS"));
    // A name of no model empties the housing's figures: they are typed, as GLB 160's.
    SaisitListe(f->DerouleModeles, QStringLiteral("Boitier essai"));
    for (const auto& [champ, valeur] : {std::pair{f->Text1, "160"}, {f->Text2, "118"}, {f->Text3, "0.18"},
                                        {f->Text12, "480"}, {f->Text20, "100"}, {f->Text21, ""}})
        Saisit(champ, QString::fromLatin1(valeur));
    Clique(f->Calculer);
    ASSERT_TRUE(Messages().empty());
    const double diametre = Val(f->Legende(QStringLiteral("Label16")));
    ASSERT_GT(diametre, 100);
    EXPECT_TRUE(f->EnRouge(QStringLiteral("Label16")));
    Clique(f->GardeModele);
    EXPECT_EQ(Messages().size(), 1u); // saved
    for (const auto& [limite, rouge] : {std::pair{"300", false}, std::pair{"100", true}}) {
        Saisit(f->Text20, QString::fromLatin1(limite));
        Clique(f->Calculer);
        ASSERT_TRUE(Messages().empty());
        EXPECT_EQ(f->EnRouge(QStringLiteral("Label16")), rouge) << limite;
    }
}

namespace {

// The oscillator's cycloid out over 120 degrees and back over 130, velocities and
// accelerations per unit of the motion's 250 degrees times `echelle`.
std::vector<PointCinematique> AllerRetourCycloide(double echelle)
{
    const double pi = std::numbers::pi;
    std::vector<PointCinematique> pts(722);
    for (int r = 0; r <= 720; ++r) {
        const double angle = r / 2.0;
        if (angle <= 120) {
            const double x = angle / 120, k = echelle * 250 / 120;
            pts[r] = {x - std::sin(2 * pi * x) / (2 * pi), k * (1 - std::cos(2 * pi * x)),
                      k * 250 / 120 * 2 * pi * std::sin(2 * pi * x)};
        } else if (angle <= 250) {
            const double x = (angle - 120) / 130, k = echelle * 250 / 130;
            pts[r] = {1 - (x - std::sin(2 * pi * x) / (2 * pi)), -k * (1 - std::cos(2 * pi * x)),
                      -k * 250 / 130 * 2 * pi * std::sin(2 * pi * x)};
        }
    }
    return pts;
}

QByteArray ContenuLoi(const std::vector<PointCinematique>& pts)
{
    QByteArray b;
    for (int r = 0; r <= 720; ++r)
        b += QByteArray::number(pts[r].Position, 'g', 17) + ';' + QByteArray::number(pts[r].Vitesse, 'g', 17) + ';'
             + QByteArray::number(pts[r].Acceleration, 'g', 17) + "\r\n";
    return b;
}

} // namespace

// A law point file's velocities are per unit of its motion's angle, for the indexer and the
// oscillator alike: velocities that integrate to another multiple of the stroke are
// refused, naming the file and that multiple, by the calculation and by the window.
namespace {
// The oscillator of OscillateurRempli as the calculation takes it, typed here from the
// catalogue rows (GLO 160: 160 / 112 / 0.15 kgm² / 420 Nm; KR 26: 26 x 12, 4900 / 7100 N).
EntreesOscillateur OscillateurGLO160(int a, int b, int c)
{
    EntreesOscillateur x;
    x.Entraxe = 160;
    x.RayonTourelle = 112;
    x.InertieTourelle = 0.15;
    x.Precontrainte = 15;
    x.DiametreGalet = 26;
    x.HauteurGalet = 12;
    x.CapaciteB10 = 4900;
    x.CapaciteLimite = 7100;
    x.CapaciteArbreEntree = 420;
    x.NbGalets = 4;
    x.AngleEntreGalets = 40;
    x.AngleSortie = 60;
    x.AngleA = a;
    x.AngleB = b;
    x.AngleC = c;
    x.AngleD = 360 - a - b - c;
    x.LoisDefinies = true;
    return x;
}
} // namespace

TEST_F(FenetresGlobiques, FichierDeLoiHorsDeSonEchelleRefuseParChaqueChemin)
{
    Etat.LangueTravail = QStringLiteral("English");
    ChargeTextes();
    // The reader holds a file's velocities within the digits they are written with: half a
    // percent off is refused there, though rows handed to a calculation pass its scale.
    const struct {
        double echelle;
        bool refuse, refuseLu;
    } cas[] = {{1, false, false}, {1.005, false, true}, {1.02, true, true}, {0.5, true, true}, {2.4, true, true}};
    for (const auto& k : cas) {
        SCOPED_TRACE(k.echelle);
        const QString indexeur = dossier->Fichier(QStringLiteral("Profils/indexeur.Lmi"));
        const QString oscillateur = dossier->Fichier(QStringLiteral("Profils/oscillateur.Lmi"));
        EcritFichier(indexeur, FichierCycloide(120, k.echelle));
        EcritFichier(oscillateur, ContenuLoi(AllerRetourCycloide(k.echelle)));
        const struct {
            const char* chemin;
            QString fichier;
            std::function<std::optional<QString>()> refus; // the message, when refused
        } chemins[] = {
            {"calcul de l'indexeur", indexeur,
             [&] {
                 EntreesIndexeur e = IndexeurGLB250();
                 e.NomLoi = QStringLiteral("Fichier");
                 e.CheminFichier = indexeur;
                 e.Fichier = LignesDe(FichierCycloide(120, k.echelle));
                 TravailIndexeur t;
                 const ResultatIndexeur r = CalculaCapaciteIndexador(e, t);
                 return r.accepte ? std::nullopt : std::optional<QString>(r.refus->Texte());
             }},
            {"calcul de l'oscillateur", oscillateur,
             [&] {
                 // GLO 160, 4 KR 26 rollers 40 degrees apart, a 60 degree swing over 120 / 0 / 130.
                 EntreesOscillateur x = OscillateurGLO160(120, 0, 130);
                 x.LoiA.NomLoi = QStringLiteral("Fichier");
                 x.LoiA.CodeMan = 13;
                 x.Points = AllerRetourCycloide(k.echelle);
                 x.CheminFichier = oscillateur;
                 TravailOscillateur t;
                 const ResultatOscillateur r = CalculeOscillateur(x, t);
                 return r.accepte ? std::nullopt : std::optional<QString>(r.refus->Texte());
             }},
            {"fenetre de l'indexeur", indexeur,
             [&]() -> std::optional<QString> {
                 DialoguesScriptes::AjouteFichier(indexeur);
                 GlobiqueIndexeur* f = FenetreGLB("GLB 250", 16, 8, 240, Texte(755));
                 Clique(f->Calculer);
                 const auto m = Messages();
                 GlobiqueIndexeur::Decharge();
                 return m.empty() ? std::nullopt : std::optional<QString>(m[0]);
             }},
            {"fenetre de l'oscillateur", oscillateur,
             [&]() -> std::optional<QString> {
                 GlobiqueOscillateur* f = OscillateurRempli();
                 MontreActive(f);
                 SaisitEtQuitte({{f->Text7, "120"}, {f->Text19, "0"}, {f->Text22, "130"}});
                 ChoisitALaSouris(f->DerouleLois1, Texte(755));
                 DialoguesScriptes::AjouteFichier(oscillateur);
                 Clique(f->Calculer);
                 const auto m = Messages();
                 GlobiqueOscillateur::Decharge();
                 return m.empty() ? std::nullopt : std::optional<QString>(m[0]);
             }},
        };
        for (const auto& c : chemins) {
            SCOPED_TRACE(c.chemin);
            const std::optional<QString> refus = c.refus();
            const bool lu = QString::fromLatin1(c.chemin).startsWith(QLatin1String("fenetre"));
            ASSERT_EQ(refus.has_value(), lu ? k.refuseLu : k.refuse) << (refus ? refus->toStdString() : std::string());
            if (refus) {
                EXPECT_TRUE(refus->contains(c.fichier)) << refus->toStdString();
                // Read through the one reader of law point files, the windows' file is refused
                // at its velocity column; handed rows, the calculation says the scale.
                if (lu)
                    EXPECT_TRUE(refus->contains(Texte(2142).section(QLatin1Char('%'), 1, 1).section(QLatin1Char(' '), 1, 4)))
                        << refus->toStdString();
                else
                    EXPECT_TRUE(refus->contains(Texte(1700).arg(QString::number(k.echelle, 'g', 4))))
                        << refus->toStdString();
            }
        }
    }
}

// A law point file as a sheet writes it, 8 decimals a value: a cycloid over `angle` degrees
// scaled to end at `fin` (a file in mm ends at the stroke in mm), at rest there after.
namespace {
QByteArray CycloideHuitDecimales(double angle, double fin)
{
    const double pi = std::numbers::pi;
    QByteArray loi;
    const int bout = static_cast<int>(2 * angle);
    for (int r = 0; r <= 720; ++r) {
        const double x = std::min(static_cast<double>(r) / bout, 1.0);
        const bool mouvement = r < bout;
        const double s = mouvement ? fin * (x - std::sin(2 * pi * x) / (2 * pi)) : fin;
        const double v = mouvement ? fin * (1 - std::cos(2 * pi * x)) : 0;
        const double a = mouvement ? fin * 2 * pi * std::sin(2 * pi * x) : 0;
        loi += QByteArray::number(s, 'f', 8) + ';' + QByteArray::number(v, 'f', 8) + ';' + QByteArray::number(a, 'f', 8)
               + "\r\n";
    }
    return loi;
}
} // namespace

// The indexer takes a law that ends within the file's own digits of the stroke (0.99999999
// written with 8 decimals); one that comes to rest elsewhere (0.9 of the stroke, or a file
// in mm) is refused with where it ends, naming the file, not with the scale of its
// velocities; by the calculation and by the window.
TEST_F(FenetresGlobiques, FinDeLoiFichierDansLesChiffresDuFichierParChaqueChemin)
{
    Etat.LangueTravail = QStringLiteral("English");
    ChargeTextes();
    const struct {
        double fin;
        bool refuse;
    } cas[] = {{1 - 1e-8, false}, {1, false}, {1 - 1e-7, true}, {0.9, true}, {30, true}};
    for (const auto& k : cas) {
        SCOPED_TRACE(k.fin);
        const QString fichier = dossier->Fichier(QStringLiteral("Profils/huit.Lmi"));
        const QByteArray contenu = CycloideHuitDecimales(120, k.fin);
        EcritFichier(fichier, contenu);
        const QString finEcrite = QString::number(k.fin, 'f', 8);
        ASSERT_TRUE(contenu.contains((finEcrite + QStringLiteral(";0.00000000;0.00000000")).toLatin1()));
        const QString attendu = Texte(811).arg(TexteNombre(finEcrite.toDouble())).arg(TexteNombre(120));
        // A file in mm leaves 0..1: the reader the window goes through names the first line
        // out of it and the value it holds there.
        QString horsPlage;
        for (int r = 0; r <= 720 && horsPlage.isEmpty(); ++r) {
            const double x = std::min(r / 240.0, 1.0), pi = std::numbers::pi;
            const double sr = QString::number(k.fin * (x - std::sin(2 * pi * x) / (2 * pi)), 'f', 8).toDouble();
            if (sr > 1)
                horsPlage = Texte(2140).arg(QString::number(r + 1), QString::number(sr, 'g', 6));
        }
        const struct {
            const char* chemin;
            std::function<std::optional<QString>()> refus;
        } chemins[] = {
            {"calcul", [&] {
                 EntreesIndexeur e = IndexeurGLB250();
                 e.NomLoi = QStringLiteral("Fichier");
                 e.CheminFichier = fichier;
                 e.Fichier = LignesDe(contenu);
                 TravailIndexeur t;
                 const ResultatIndexeur r = CalculaCapaciteIndexador(e, t);
                 return r.accepte ? std::nullopt : std::optional<QString>(r.refus->Texte());
             }},
            {"fenetre", [&]() -> std::optional<QString> {
                 DialoguesScriptes::AjouteFichier(fichier);
                 GlobiqueIndexeur* f = FenetreGLB("GLB 250", 16, 8, 240, Texte(755));
                 Clique(f->Calculer);
                 const auto m = Messages();
                 const bool fait = TravailCalcule(GlobiqueIndexeur::Chargee());
                 GlobiqueIndexeur::Decharge();
                 if (m.empty())
                     EXPECT_TRUE(fait);
                 return m.empty() ? std::nullopt : std::optional<QString>(m[0]);
             }},
        };
        for (const auto& c : chemins) {
            SCOPED_TRACE(c.chemin);
            const std::optional<QString> refus = c.refus();
            ASSERT_EQ(refus.has_value(), k.refuse) << (refus ? refus->toStdString() : std::string());
            if (refus) {
                const QString dit = k.fin > 1 && QLatin1String(c.chemin) == QLatin1String("fenetre") ? horsPlage : attendu;
                EXPECT_TRUE(refus->startsWith(fichier)) << refus->toStdString();
                EXPECT_TRUE(refus->endsWith(dit)) << refus->toStdString() << " / " << dit.toStdString();
                EXPECT_FALSE(refus->contains(Texte(1700).section(QLatin1Char('%'), 0, 0)));
            }
        }
    }
}

// A roller capacity typed with a decimal comma in French or Spanish: refused with its range
// and the word that the decimal separator is the point, in the working language.
TEST_F(FenetresGlobiques, UneVirguleDecimaleEstRefuseeEnDisantLePoint)
{
    for (const QString langue : {QStringLiteral("Français"), QStringLiteral("Español")}) {
        SCOPED_TRACE(langue.toStdString());
        Etat.LangueTravail = langue;
        ChargeTextes();
        ASSERT_FALSE(Texte(1963).isEmpty());
        GlobiqueIndexeur* f = IndexeurPret();
        MontreActive(f);
        Saisit(f->Text10, QStringLiteral("0,5"));
        Clique(f->Calculer);
        const auto m = Messages();
        ASSERT_EQ(m.size(), 1u);
        EXPECT_TRUE(m[0].endsWith(Texte(1963))) << m[0].toStdString();
        EXPECT_TRUE(m[0].contains(QStringLiteral("0,5"))) << m[0].toStdString();
        GlobiqueIndexeur::Decharge();
    }
}

// The oscillator's law comes back to its start within the digits its file was written with:
// a sheet of 8 decimals that ends the return at 0.00000001 is taken, one 1e-7 short of the
// start is refused as having no return.
TEST_F(FenetresGlobiques, RetourDeLOscillateurDansLesChiffresDuFichier)
{
    Etat.LangueTravail = QStringLiteral("English");
    ChargeTextes();
    for (const auto& [fin, accepte] : {std::pair{1e-8, true}, {0.0, true}, {1e-7, false}}) {
        SCOPED_TRACE(fin);
        std::vector<PointCinematique> pts = AllerRetourCycloide(1);
        for (int r = 500; r <= 720; ++r)
            pts[r] = {fin, 0, 0};
        QByteArray contenu;
        for (int r = 0; r <= 720; ++r)
            contenu += QByteArray::number(pts[r].Position, 'f', 8) + ';' + QByteArray::number(pts[r].Vitesse, 'f', 8)
                       + ';' + QByteArray::number(pts[r].Acceleration, 'f', 8) + "\r\n";
        const QString fichier = dossier->Fichier(QStringLiteral("Profils/retour.Lmi"));
        EcritFichier(fichier, contenu);
        EntreesOscillateur x = OscillateurGLO160(120, 0, 130);
        x.LoiA.NomLoi = QStringLiteral("Fichier");
        x.LoiA.CodeMan = 13;
        x.Points.clear();
        for (const LigneLoiGlobique& l : LignesDe(contenu))
            x.Points.push_back({l.s, l.v, l.a});
        x.Points.push_back({});
        x.CheminFichier = fichier;
        TravailOscillateur t;
        const ResultatOscillateur r = CalculeOscillateur(x, t);
        EXPECT_EQ(r.accepte, accepte) << (r.refus ? r.refus->Texte().toStdString() : std::string());
        if (!accepte && r.refus) {
            EXPECT_TRUE(r.refus->Texte().startsWith(fichier));
            EXPECT_TRUE(r.refus->Texte().endsWith(Texte(1080)));
        }
    }
}

// Both sheets print the total inertia (turret and rollers) under the caption of the total,
// not under the turret's own, in each language (PDF read back).
TEST_F(FenetresGlobiques, LesFeuillesNommentLInertieTotale)
{
    for (const QString langue : {QStringLiteral("Français"), QStringLiteral("English"), QStringLiteral("Español")}) {
        SCOPED_TRACE(langue.toStdString());
        Etat.LangueTravail = langue;
        ChargeTextes();
        const std::function<FenetreGlobique*()> fenetres[2] = {
            [] {
                GlobiqueIndexeur* f = IndexeurRempli();
                f->Calculer_Click();
                return static_cast<FenetreGlobique*>(f);
            },
            [] {
                GlobiqueOscillateur* f = OscillateurRempli();
                f->Calculer_Click();
                return static_cast<FenetreGlobique*>(f);
            }};
        for (const auto& ouvre : fenetres) {
            FenetreGlobique* f = ouvre();
            ASSERT_TRUE(Messages().empty());
            ImpressionPdf pdf;
            f->ImprimeCapacites->click();
            ASSERT_EQ(pdf.Fichiers().size(), 1);
            const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
            const int totale = LigneAvec(lignes, {Texte(559)});
            ASSERT_GE(totale, 0);
            EXPECT_DOUBLE_EQ(Val(lignes[totale].section(QLatin1Char(':'), 1).trimmed()), Val(f->Text18->text()));
            EXPECT_GT(Val(f->Text18->text()), Val(f->Text3->text())); // the rollers' inertia added
            EXPECT_EQ(LigneAvec(lignes, {Texte(557)}), -1);
            GlobiqueIndexeur::Decharge();
            GlobiqueOscillateur::Decharge();
        }
    }
}

namespace {
// Back after a calculation, the fields unchanged, asks only whether to drop the results no
// file keeps; a field changed since asks whether to drop both in one question, and Cancel
// keeps the window with the value typed.
TEST_F(FenetresGlobiques, RetourDemandeSeulementPourUneValeurNonCalculee)
{
    DonneTexte(2281, T(2281));
    for (bool oscillateur : {false, true}) {
        SCOPED_TRACE(oscillateur ? "oscillator" : "indexer");
        for (bool change : {true, false}) {
            FenetreGlobique* f = oscillateur ? static_cast<FenetreGlobique*>(OscillateurRempli()) : IndexeurPret();
            // On show, as the person sees it: its results are what closing it would lose.
            MontreActive(f);
            if (oscillateur)
                static_cast<GlobiqueOscillateur*>(f)->Calculer_Click();
            else
                static_cast<GlobiqueIndexeur*>(f)->Calculer_Click();
            ASSERT_TRUE(oscillateur ? TravailCalcule(GlobiqueOscillateur::Chargee()) : TravailCalcule(GlobiqueIndexeur::Chargee()));
            Messages();
            QLineEdit* champ = f->findChild<QLineEdit*>(QStringLiteral("Text7"));
            ASSERT_NE(champ, nullptr);
            if (change) {
                champ->setText(QStringLiteral("100"));
                DialoguesScriptes::AjouteReponse(Reponse::Annuler);
            } else {
                DialoguesScriptes::AjouteReponse(Reponse::Oui); // the results no file keeps are let go
            }
            EXPECT_EQ(f->Quitter_Click(), !change);
            const auto m = Messages();
            if (change) {
                ASSERT_EQ(m.size(), 1u);
                EXPECT_EQ(m[0], T(2281));
                EXPECT_EQ(champ->text(), QStringLiteral("100"));
                EXPECT_TRUE(oscillateur ? GlobiqueOscillateur::Chargee() == f : GlobiqueIndexeur::Chargee() == f);
            } else {
                ASSERT_EQ(m.size(), 1u);
                EXPECT_EQ(m[0], T(1400));
                EXPECT_FALSE(oscillateur ? static_cast<QWidget*>(GlobiqueOscillateur::Chargee())
                                         : static_cast<QWidget*>(GlobiqueIndexeur::Chargee()));
            }
            GlobiqueIndexeur::Decharge();
            GlobiqueOscillateur::Decharge();
        }
    }
}

// Counts the focus a watched field takes.
struct CompteFocus : QObject {
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn)
            ++n;
        return false;
    }
};

// After a refusal the refused field holds the focus with its text selected and is the only one
// marked: the value typed next replaces the refused one (a "1" after 400 makes 1, not 4001),
// and the study then computes.
TEST_F(FenetresGlobiques, IndexeurLeChampRefuseSeRetape)
{
    GlobiqueIndexeur* f = IndexeurRempli();
    MontreActive(f);
    struct Cas {
        QLineEdit* champ;
        const char* refuse;
        int texte;
        const char* bon;
    };
    for (const Cas& k : {Cas{f->Text7, "400", 623, "120"}, Cas{f->Text7, "361", 623, "120"}}) {
        SCOPED_TRACE(k.refuse);
        Clique(k.champ);
        k.champ->selectAll();
        Tape(QString::fromLatin1(k.refuse));
        Messages();
        // Only the refused field takes the focus: no other one is marked behind the message.
        CompteFocus autres;
        for (QLineEdit* champ : f->findChildren<QLineEdit*>())
            if (champ != k.champ)
                champ->installEventFilter(&autres);
        Clique(f->Calculer);
        for (QLineEdit* champ : f->findChildren<QLineEdit*>())
            champ->removeEventFilter(&autres);
        EXPECT_EQ(autres.n, 0);
        const auto m = Messages();
        ASSERT_EQ(m.size(), 1u);
        // After the caption of the field it names.
        EXPECT_TRUE(m[0].endsWith(T(808) + QLatin1Char(' ') + T(k.texte))) << m[0].toStdString();
        EXPECT_EQ(Focus(), k.champ);
        EXPECT_EQ(k.champ->selectedText(), k.champ->text());
        for (QLineEdit* champ : f->findChildren<QLineEdit*>())
            EXPECT_EQ(CouleurChamp(champ) == QColor(0, 255, 255), champ == k.champ) << champ->objectName().toStdString();
        Tape(QString::fromLatin1(k.bon));
        EXPECT_EQ(k.champ->text(), QString::fromLatin1(k.bon));
    }
    Clique(f->Calculer);
    const auto m = Messages();
    EXPECT_TRUE(m.empty()) << m[0].toStdString();
    EXPECT_TRUE(ResultatsSansFichierDansUneFenetre());
}

// A turret too large for its centre distance, typed with the keys: the radius is named as the
// field at fault, both typed values stay, the radius has the focus with its text selected and
// is the only field marked; the radius typed next replaces it and the turret is taken. The
// indexer's turret must stay under twice the centre distance, the oscillator's under it.
TEST_F(FenetresGlobiques, UneTourelleTropGrandeSeRetapeSansRienPerdre)
{
    const std::function<FenetreGlobique*()> fenetres[] = {[] { return static_cast<FenetreGlobique*>(IndexeurRempli()); },
                                                          [] { return static_cast<FenetreGlobique*>(OscillateurRempli()); }};
    const double limite[] = {2, 1};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "indexeur" : "oscillateur");
        FenetreGlobique* f = fenetres[i]();
        MontreActive(f);
        f->SSTab1->setCurrentIndex(0);
        const QString bon = f->Text2->text();
        ASSERT_GT(Val(bon), 0);
        Saisit(f->Text1, QStringLiteral("100"));
        const QString refuse = QString::number(100 * limite[i]);
        Saisit(f->Text2, refuse);
        Messages();
        CompteFocus autres;
        for (QLineEdit* champ : f->findChildren<QLineEdit*>())
            if (champ != f->Text2)
                champ->installEventFilter(&autres);
        Clique(f->Calculer);
        for (QLineEdit* champ : f->findChildren<QLineEdit*>())
            champ->removeEventFilter(&autres);
        EXPECT_EQ(autres.n, 0);
        auto m = Messages();
        ASSERT_EQ(m.size(), 1u);
        QString raison;
        EXPECT_TRUE(RefusNommeLeChamp(m[0], T(535) + QLatin1Char(' ') + T(536), f->Text2, &raison)) << raison.toStdString();
        EXPECT_FALSE(ResultatsSansFichierDansUneFenetre());
        EXPECT_EQ(f->Text1->text(), QStringLiteral("100"));
        EXPECT_EQ(f->Text2->text(), refuse);
        EXPECT_EQ(Focus(), f->Text2);
        EXPECT_EQ(f->Text2->selectedText(), refuse);
        for (QLineEdit* champ : f->findChildren<QLineEdit*>())
            EXPECT_EQ(CouleurChamp(champ) == QColor(0, 255, 255), champ == f->Text2) << champ->objectName().toStdString();
        // Just under the limit: the keys replace the refused radius, which then computes.
        const QString dessous = QString::number(100 * limite[i] - 0.01, 'f', 2);
        Tape(dessous);
        EXPECT_EQ(f->Text2->text(), dessous);
        Clique(f->Calculer);
        m = Messages();
        if (i == 0) {
            EXPECT_TRUE(m.empty()) << m[0].toStdString();
            EXPECT_TRUE(ResultatsSansFichierDansUneFenetre());
        } else {
            // The oscillator's turret fits, but its rollers then run at the cam's axis, where
            // the grooves of neighbours meet: that, not the turret, is refused.
            ASSERT_EQ(m.size(), 1u);
            EXPECT_TRUE(m[0].contains(Texte(2040).section(QLatin1Char(':'), 0, 0))) << m[0].toStdString();
            EXPECT_FALSE(m[0].contains(T(535))) << m[0].toStdString();
        }
        GlobiqueIndexeur::Decharge();
        GlobiqueOscillateur::Decharge();
    }
}
} // namespace

// The oscillator reads its fields into a value of its own: a refused calculation leaves the
// inputs of the last one in the program state (what Print and Save read), whatever was
// typed before the refused field; computed again, the state follows the new inputs.
TEST_F(FenetresGlobiques, OscillateurUnRefusLaisseLesEntreesDuDernierCalcul)
{
    GlobiqueOscillateur* f = OscillateurRempli();
    MontreActive(f);
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    ASSERT_TRUE(Messages().empty());
    const MecanismeOscillateurGlobique calcule = Etat.Indexeurs->DonneesOscillateurGlobique;
    const double precontrainte = Etat.Indexeurs->Precontrainte, diametre = Etat.Indexeurs->GaletChoisi.DiametreGalet;
    const double symetrie = Etat.LoiEdition[1].CoefS;
    ASSERT_EQ(calcule.Entraxe, 160);
    ASSERT_EQ(calcule.AngleA, 120);
    ASSERT_EQ(precontrainte, 15);
    const struct {
        const char* champ;
        const char* refuse;
    } cas[] = {{"Text27", "200"}, {"Text13", "0.95"}, {"Text5", "0"}, {"Text23", "1"}};
    for (const auto& k : cas) {
        SCOPED_TRACE(k.champ);
        f->SSTab1->setCurrentIndex(0);
        Tape(f->Text1, "170");
        Tape(f->Text4, "20");
        Tape(f->Text8, "30");
        Tape(f->Text7, "110");
        Tape(f->Text13, "0.4");
        QLineEdit* champ = f->findChild<QLineEdit*>(QString::fromLatin1(k.champ));
        const QString avant = champ->text();
        Tape(champ, k.refuse);
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        EXPECT_EQ(Messages().size(), 1u);
        const MecanismeOscillateurGlobique& d = Etat.Indexeurs->DonneesOscillateurGlobique;
        EXPECT_EQ(d.Entraxe, calcule.Entraxe);
        EXPECT_EQ(d.AngleA, calcule.AngleA);
        EXPECT_EQ(d.AngleD, calcule.AngleD);
        EXPECT_EQ(d.AngleEntreGalets, calcule.AngleEntreGalets);
        EXPECT_EQ(d.AngleSortie, calcule.AngleSortie);
        EXPECT_EQ(d.Boitier, calcule.Boitier);
        EXPECT_EQ(Etat.Indexeurs->Precontrainte, precontrainte);
        EXPECT_EQ(Etat.Indexeurs->GaletChoisi.DiametreGalet, diametre);
        EXPECT_EQ(Etat.LoiEdition[1].CoefS, symetrie);
        champ->setText(avant);
    }
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    ASSERT_TRUE(Messages().empty());
    EXPECT_EQ(Etat.Indexeurs->DonneesOscillateurGlobique.Entraxe, 170);
    EXPECT_EQ(Etat.Indexeurs->DonneesOscillateurGlobique.AngleA, 110);
    EXPECT_EQ(Etat.Indexeurs->DonneesOscillateurGlobique.AngleD, 360 - 110 - 60 - 120);
    EXPECT_EQ(Etat.Indexeurs->Precontrainte, 20);
    EXPECT_EQ(Etat.Indexeurs->GaletChoisi.DiametreGalet, 30);
    EXPECT_EQ(Etat.LoiEdition[1].CoefS, 0.4);
}

namespace {

DefinitionLoi LoiDeLaTable(const char* nom, int code)
{
    DefinitionLoi l;
    l.NomLoi = QString::fromLatin1(nom);
    l.CodeMan = code;
    l.CoefA = 0.25;
    l.CoefC = 0.75;
    l.CoefS = 0.5;
    return l;
}
} // namespace

// The window and the calculation handed the same inputs as one value give the same figures,
// with the catalogue's laws and with a law point file; the value handed over is the same
// after the calculation, and the window computed twice gives the same figures again.
TEST_F(FenetresGlobiques, OscillateurFenetreEtCalculMemesFigures)
{
    const QString fichier = dossier->Fichier(QStringLiteral("Profils/aller-retour.Lmi"));
    EcritFichier(fichier, ContenuLoi(AllerRetourCycloide(1)));
    for (const bool avecFichier : {false, true}) {
        SCOPED_TRACE(avecFichier ? "law point file" : "laws MS and MSH");
        GlobiqueOscillateur* f = OscillateurRempli();
        MontreActive(f);
        EntreesOscillateur x = OscillateurGLO160(120, 60, 120);
        if (avecFichier) {
            SaisitEtQuitte({{f->Text7, "120"}, {f->Text19, "0"}, {f->Text22, "130"}});
            ChoisitALaSouris(f->DerouleLois1, Texte(755));
            DialoguesScriptes::AjouteFichier(fichier);
            x = OscillateurGLO160(120, 0, 130);
            x.LoiA.NomLoi = QStringLiteral("Fichier");
            x.LoiA.CodeMan = 13;
            x.LoiA.CoefS = 0.5;
            x.Points = AllerRetourCycloide(1);
            x.CheminFichier = fichier;
        } else {
            x.LoiA = LoiDeLaTable("MS", 5);
            x.LoiC = LoiDeLaTable("MSH", 9);
        }
        Clique(f->Calculer);
        ASSERT_TRUE(Messages().empty());
        const TravailOscillateur fenetre = f->Travail;

        const EntreesOscillateur avant = x;
        TravailOscillateur t;
        const ResultatOscillateur r = CalculeOscillateur(x, t);
        ASSERT_TRUE(r.accepte);
        EXPECT_EQ(x.Entraxe, avant.Entraxe);
        EXPECT_EQ(x.Precontrainte, avant.Precontrainte);
        EXPECT_EQ(x.AngleD, avant.AngleD);
        EXPECT_EQ(x.LoiA.CoefS, avant.LoiA.CoefS);
        ASSERT_EQ(x.Points.size(), avant.Points.size());
        for (std::size_t i = 0; i < x.Points.size(); ++i)
            EXPECT_EQ(x.Points[i].Vitesse, avant.Points[i].Vitesse);

        for (int i = 0; i < NbChampsExtremes; ++i) {
            const auto champ = ChampsExtremes[i].first;
            EXPECT_EQ(fenetre.Extremes.*champ, t.Extremes.*champ) << i;
        }
        for (int l = 0; l < NbNiveaux; ++l) {
            EXPECT_EQ(fenetre.Capacites[l].ArbreEntree, t.Capacites[l].ArbreEntree) << l;
            EXPECT_EQ(fenetre.Capacites[l].LimiteTrempee, t.Capacites[l].LimiteTrempee) << l;
            EXPECT_EQ(fenetre.Capacites[l].DureeNitruree, t.Capacites[l].DureeNitruree) << l;
        }
        // Computed again from the same fields: nothing the first calculation left changes it.
        if (avecFichier)
            DialoguesScriptes::AjouteFichier(fichier);
        Clique(f->Calculer);
        ASSERT_TRUE(Messages().empty());
        for (int i = 0; i < NbChampsExtremes; ++i) {
            const auto champ = ChampsExtremes[i].first;
            EXPECT_EQ(f->Travail.Extremes.*champ, t.Extremes.*champ) << i;
        }
        GlobiqueOscillateur::Decharge();
    }
}

// A catalogue housing is its name, its figures and its reading of the turret radius at once.
// GLB 225 reads its turret radius at the rollers' base (its catalogue code is none of the
// mid-height ones, 0, 7 and 8), so KR 40 runs on 165 + 20 / 2 whatever its centre distance:
// picked as it is, with its centre distance edited, saved under a name of its own and picked
// again, or kept by a No to another model's figures. The sheet names what was computed and
// prints the pitch radius; the cam's width (2 ro sin(psi - atan(D / 2 / re)), ro at the
// rollers' outer corner, re = rp + H / 2) stays beyond the housing's 222 limit.
TEST_F(FenetresGlobiques, UnBoitierDuCatalogueGardeSonIdentiteParChaqueChemin)
{
    DonneTexte(2080, QStringLiteral("modifie de %1"));
    DonneTexte(1880, QStringLiteral("remplacer par %1 ?"));
    GlobiqueIndexeur::Instance(); // the catalogue opens with the window
    const int code = CodeDuModele(QStringLiteral("GLB 225"));
    GlobiqueIndexeur::Decharge();
    ASSERT_GT(code, 0);
    const bool auPied = code != 7 && code != 8;
    ASSERT_TRUE(auPied);
    const double R = 165, D = 40, H = 20, rp = auPied ? R + H / 2 : R;
    const double ro = std::hypot(D / 2, rp + H / 2);
    const double largeur = 2 * ro * std::sin(2 * std::numbers::pi / 8 - std::atan(D / 2 / (rp + H / 2))); // 8 rollers
    ASSERT_GT(largeur, 222);
    enum class Chemin { Catalogue, EntraxeModifie, ModeleGarde, NonAUnAutre };
    const struct {
        Chemin chemin;
        const char* entraxe;
        const char* nom; // printed on the sheet
    } cas[] = {
        {Chemin::Catalogue, "225", "GLB 225"},
        {Chemin::EntraxeModifie, "230", "modifie de GLB 225"},
        {Chemin::ModeleGarde, "230", "GLB 225 bis"},
        {Chemin::NonAUnAutre, "230", "modifie de GLB 225"},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        GlobiqueIndexeur* f = GlobiqueIndexeur::Instance();
        MontreActive(f);
        ChoisitALaSouris(f->DerouleModeles, QStringLiteral("GLB 225"));
        ChoisitALaSouris(f->DerouleGalets, QStringLiteral("KR 40"));
        Saisit(f->Text5, QStringLiteral("16"));
        Saisit(f->Text6, QStringLiteral("8"));
        Saisit(f->Text7, QStringLiteral("240"));
        ChoisitALaSouris(f->DerouleLois, QStringLiteral("MS"));
        Saisit(f->Text1, QString::fromLatin1(k.entraxe));
        if (k.chemin == Chemin::ModeleGarde) {
            Clique(f->Calculer);
            ASSERT_TRUE(Messages().empty());
            f->SSTab1->setCurrentIndex(0);
            f->DerouleModeles->setEditText(QStringLiteral("GLB 225 bis"));
            Clique(f->GardeModele);
            Messages();
            EXPECT_EQ(CodeDuModele(QStringLiteral("GLB 225 bis")), code);
            ChoisitALaSouris(f->DerouleModeles, QStringLiteral("GLB 125"));
            Messages();
            ChoisitALaSouris(f->DerouleModeles, QStringLiteral("GLB 225 bis"));
            ASSERT_EQ(f->Text1->text(), QStringLiteral("230"));
        } else if (k.chemin == Chemin::NonAUnAutre) {
            DialoguesScriptes::Efface();
            DialoguesScriptes::AjouteReponse(Reponse::Non);
            ChoisitALaSouris(f->DerouleModeles, QStringLiteral("GLB 250"));
            EXPECT_EQ(DialoguesScriptes::Messages().size(), 1u);
            // No keeps the figures, and the name they are.
            EXPECT_EQ(f->Text1->text(), QStringLiteral("230"));
            EXPECT_EQ(f->DerouleModeles->currentText(), QStringLiteral("GLB 225"));
        }
        Messages();
        f->SSTab1->setCurrentIndex(0);
        Clique(f->Calculer);
        ASSERT_TRUE(Messages().empty());
        EXPECT_DOUBLE_EQ(Val(f->Text17->text()), rp);
        EXPECT_NEAR(Val(f->Legende(QStringLiteral("Label17"))), largeur, 0.0005);
        EXPECT_TRUE(f->EnRouge(QStringLiteral("Label17")));

        ImpressionPdf pdf;
        f->ImprimeCapacites_Click();
        ASSERT_EQ(pdf.Fichiers().size(), 1);
        const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
        const int modele = LigneAvec(lignes, {T(593)});
        ASSERT_GE(modele, 0);
        EXPECT_EQ(lignes[modele].section(QLatin1Char(':'), 1).trimmed(), QString::fromLatin1(k.nom));
        const int primitif = LigneAvec(lignes, {T(556)});
        ASSERT_GE(primitif, 0);
        EXPECT_DOUBLE_EQ(Val(lignes[primitif].section(QLatin1Char(':'), 1).trimmed()), rp);
        const int entraxe = LigneAvec(lignes, {T(171)});
        ASSERT_GE(entraxe, 0);
        EXPECT_DOUBLE_EQ(Val(lignes[entraxe].section(QLatin1Char(':'), 1).trimmed()), Val(QString::fromLatin1(k.entraxe)));
        GlobiqueIndexeur::Decharge();
    }
}

// A turret radius edited to 165.12345 mm on GLB 225 with KR 40: the rollers' mid-height runs
// half a roller (10 mm) further out, and the sheet prints that pitch radius as the window
// shows it, 175.12345, never rounded to 175.123.
TEST_F(FenetresGlobiques, LaFeuilleDonneLeRayonPrimitifCommeLaFenetre)
{
    GlobiqueIndexeur* f = GlobiqueIndexeur::Instance();
    MontreActive(f);
    ChoisitALaSouris(f->DerouleModeles, QStringLiteral("GLB 225"));
    ChoisitALaSouris(f->DerouleGalets, QStringLiteral("KR 40"));
    Saisit(f->Text5, QStringLiteral("16"));
    Saisit(f->Text6, QStringLiteral("8"));
    Saisit(f->Text7, QStringLiteral("240"));
    ChoisitALaSouris(f->DerouleLois, QStringLiteral("MS"));
    Saisit(f->Text2, QStringLiteral("165.12345"));
    Messages();
    f->SSTab1->setCurrentIndex(0);
    Clique(f->Calculer);
    ASSERT_TRUE(Messages().empty());
    EXPECT_NEAR(Val(f->Text17->text()), 165.12345 + 20.0 / 2, 1e-9);
    ImpressionPdf pdf;
    f->ImprimeCapacites_Click();
    ASSERT_EQ(pdf.Fichiers().size(), 1);
    const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
    const int primitif = LigneAvec(lignes, {T(556)});
    ASSERT_GE(primitif, 0);
    EXPECT_EQ(lignes[primitif].section(QLatin1Char(':'), 1).trimmed(), f->Text17->text() + QStringLiteral(" mm"));
    GlobiqueIndexeur::Decharge();
}

// A No to a catalogue roller's figures keeps the roller the fields hold, under its name:
// KR 47 edited to 53 mm and KR 62 refused is "edited from KR 47" on the sheet, never KR 62.
TEST_F(FenetresGlobiques, UnNonAuCatalogueGardeLeNomDesValeursTapees)
{
    DonneTexte(2080, QStringLiteral("modifie de %1"));
    for (const bool edite : {false, true}) {
        SCOPED_TRACE(edite);
        GlobiqueIndexeur* f = FenetreGLB("GLB 225", 16, 8, 240, QStringLiteral("MS"));
        if (edite)
            Saisit(f->Text8, QStringLiteral("53"));
        DialoguesScriptes::Efface();
        DialoguesScriptes::AjouteReponse(Reponse::Non);
        ChoisitALaSouris(f->DerouleGalets, QStringLiteral("KR 62"));
        // Unedited, the catalogue's figures replace the others without a question.
        EXPECT_EQ(DialoguesScriptes::Messages().size(), edite ? 1u : 0u);
        EXPECT_EQ(f->DerouleGalets->currentText(), edite ? QStringLiteral("KR 47") : QStringLiteral("KR 62"));
        EXPECT_EQ(f->Text8->text(), edite ? QStringLiteral("53") : QStringLiteral("62"));
        Messages();
        Clique(f->Calculer);
        ASSERT_TRUE(Messages().empty());
        ImpressionPdf pdf;
        f->ImprimeCapacites_Click();
        ASSERT_EQ(pdf.Fichiers().size(), 1);
        const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
        const int galet = LigneAvec(lignes, {T(595)});
        ASSERT_GE(galet, 0);
        EXPECT_EQ(lignes[galet].section(QLatin1Char(':'), 1).trimmed(),
                  edite ? QStringLiteral("modifie de KR 47") : QStringLiteral("KR 62"));
        GlobiqueIndexeur::Decharge();
    }
}

// One naming of a roller's ends, in each language: its root is its base on the turret, at
// the pitch radius less half its height, where neighbours come closest and the refusal of
// rollers that touch says "root"; its head is its free end, half a height beyond. The rows of
// both windows and the sheet's columns read so over the figures computed here from the
// turret: the gap 2 (r sin(psi / 2) - D / 2 cos(psi / 2)) at each end.
TEST_F(FenetresGlobiques, LesBoutsDesGaletsPortentUnSeulNomPartout)
{
    const struct {
        const char* langue;
        const char* chevauchement; // the refusal says touching or overlapping
    } langues[] = {{"Français", "chevauchent"}, {"English", "overlap"}, {"Español", "solapan"}};
    for (const auto& l : langues) {
        SCOPED_TRACE(l.langue);
        Etat.LangueTravail = QString::fromUtf8(l.langue);
        ChargeTextes();
        const QString pied = Texte(581), tete = Texte(579);
        EXPECT_TRUE(Texte(1816).contains(QString::fromUtf8(l.chevauchement)));
        EXPECT_TRUE(Texte(1816).toLower().contains(pied.toLower())) << Texte(1816).toStdString();
        GlobiqueIndexeur* f = IndexeurPret();
        f->Calculer_Click();
        ASSERT_TRUE(TravailCourant(f));
        // GLB 125 with KR 26 (12 high), 8 rollers: the rollers' base at the turret radius.
        const double rp = Val(f->Text17->text()), psi = std::numbers::pi / 8;
        ASSERT_DOUBLE_EQ(rp, 90 + 12 / 2.0);
        const auto ecart = [psi](double r) { return 2 * (r * std::sin(psi) - 13 * std::cos(psi)); };
        const struct {
            const char *rangee, *valeur;
            QString nom;
            double r;
        } rangees[] = {{"Label21", "Label69", pied, rp - 6}, {"Label23", "Label51", tete, rp + 6}};
        for (const auto& r : rangees) {
            EXPECT_EQ(f->Legende(QString::fromLatin1(r.rangee)), r.nom);
            EXPECT_NEAR(Val(f->Legende(QString::fromLatin1(r.valeur))), ecart(r.r), 0.0005) << r.valeur;
        }
        // The sheet: the root's heading over the root's gap.
        ImpressionPdf pdf;
        f->ImprimeCapacites_Click();
        ASSERT_EQ(pdf.Fichiers().size(), 1);
        const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
        const int titres = LigneAvec(lignes, {pied, Texte(580), tete});
        ASSERT_GE(titres, 0);
        EXPECT_LT(lignes[titres].indexOf(pied), lignes[titres].indexOf(tete));
        GlobiqueIndexeur::Decharge();
        GlobiqueOscillateur* o = OscillateurRempli();
        EXPECT_EQ(o->EtiquetteNumero(233)->text(), pied);
        EXPECT_EQ(o->EtiquetteNumero(235)->text(), tete);
        GlobiqueOscillateur::Decharge();
    }
}

// The ranges the indexers state are the ones they hold, on both sides of each end: the
// indexer's angle at most a turn as typed (360.4 is beyond it though it rounds to 360), by
// the window and by the calculation; the oscillator's symmetry coefficients 0.1 to 0.9 as
// they are left, in the words of their range, as at Calculate.
TEST_F(FenetresGlobiques, LesIndexeursTiennentLesPlagesQuIlsDisent)
{
    const struct {
        const char* angle;
        bool refuse;
    } angles[] = {{"360", false}, {"360.01", true}, {"360.4", true}};
    for (const auto& k : angles) {
        SCOPED_TRACE(k.angle);
        GlobiqueIndexeur* f = IndexeurPret();
        MontreActive(f);
        Messages();
        Saisit(f->Text7, QString::fromLatin1(k.angle));
        Clique(f->Calculer);
        const std::vector<QString> m = Messages();
        EXPECT_EQ(m.size() == 1 && m[0].endsWith(Texte(808) + QLatin1Char(' ') + Texte(623)), k.refuse)
            << (m.empty() ? "" : m[0].toStdString());
        EXPECT_EQ(TravailCourant(f), !k.refuse);
        if (k.refuse)
            EXPECT_EQ(QApplication::focusWidget(), f->Text7);
        GlobiqueIndexeur::Decharge();
        // The calculation, handed the angle as typed.
        EntreesIndexeur e = IndexeurReference();
        e.AngleIndexage = Val(QString::fromLatin1(k.angle));
        TravailIndexeur t;
        const ResultatIndexeur r = CalculaCapaciteIndexador(e, t);
        EXPECT_EQ(r.refus && r.refus->Champ<EntreeGlobique>() == EntreeGlobique::AngleIndexage, k.refuse);
    }
    const struct {
        const char* symetrie;
        bool refuse;
    } symetries[] = {{"0.1", false}, {"0.09", true}, {"0.9", false}, {"0.91", true}};
    for (const auto& k : symetries) {
        SCOPED_TRACE(k.symetrie);
        GlobiqueOscillateur* f = OscillateurRempli();
        MontreActive(f);
        Messages();
        for (QLineEdit* champ : {f->Text13, f->Text23}) {
            SaisitEtQuitte(champ, QString::fromLatin1(k.symetrie));
            const std::vector<QString> m = Messages();
            if (k.refuse) {
                ASSERT_EQ(m.size(), 1u);
                EXPECT_TRUE(m[0].endsWith(MessagePlage(QString::fromLatin1(k.symetrie), GrandeurPhysique::SymetrieGlobique)))
                    << m[0].toStdString();
                EXPECT_EQ(QApplication::focusWidget(), champ);
                champ->setText(QStringLiteral("0.5"));
            } else {
                EXPECT_TRUE(m.empty()) << m[0].toStdString();
            }
        }
        GlobiqueOscillateur::Decharge();
    }
}

// Wherever a catalogue lookup moves the focus on (a model found by keys or not held, a roller
// found or not held), in both windows, the field reached has its text selected: the next keys
// replace it. Before, "10" typed after GLB 225 made the preload "1510".
TEST_F(FenetresGlobiques, LeChampOuMeneLeCatalogueSeRetape)
{
    for (const bool oscillateur : {false, true}) {
        SCOPED_TRACE(oscillateur);
        FenetreGlobique* f = oscillateur ? static_cast<FenetreGlobique*>(GlobiqueOscillateur::Instance())
                                         : static_cast<FenetreGlobique*>(GlobiqueIndexeur::Instance());
        QLineEdit* galets = oscillateur ? GlobiqueOscillateur::Chargee()->Text6 : nullptr;
        MontreActive(f);
        ChoisitALaSouris(f->DerouleGalets, QStringLiteral("KR 40"));
        if (galets)
            SaisitEtQuitte(galets, QStringLiteral("4"));
        const struct {
            const char* chemin;
            QComboBox* liste;
            const char* nom;
            QLineEdit* champ;
            const char* tape;
        } cas[] = {
            {"modele trouve", f->DerouleModeles, oscillateur ? "GLO 160" : "GLB 225", f->Text4, "10"},
            {"modele hors catalogue", f->DerouleModeles, "Mon boitier", f->Text1, "230"},
            {"galet hors catalogue", f->DerouleGalets, "Mon galet", f->Text8, "42"},
        };
        for (const auto& k : cas) {
            SCOPED_TRACE(k.chemin);
            Messages();
            SaisitListe(k.liste, QString::fromLatin1(k.nom));
            Entree();
            ASSERT_TRUE(Messages().empty());
            ASSERT_EQ(Focus(), k.champ);
            ASSERT_FALSE(k.champ->text().isEmpty());
            Tape(QString::fromLatin1(k.tape));
            EXPECT_EQ(k.champ->text(), QString::fromLatin1(k.tape));
        }
        if (galets) {
            // A roller found leads to the roller count (its figures replacing those typed).
            DialoguesScriptes::AjouteReponse(Reponse::Oui);
            SaisitListe(f->DerouleGalets, QStringLiteral("KR 35"));
            Entree();
            ASSERT_EQ(Focus(), galets);
            EXPECT_EQ(galets->text(), QStringLiteral("4"));
            Tape(QStringLiteral("3"));
            EXPECT_EQ(galets->text(), QStringLiteral("3"));
        }
        GlobiqueIndexeur::Decharge();
        GlobiqueOscillateur::Decharge();
    }
}

// The oscillator's law advice, shown once the zone angles call for it, stands clear of the
// turret radius's note of a catalogue housing: no two of the three texts share a pixel.
// Before, the law names were laid over the note's last line.
TEST_F(FenetresGlobiques, OscillateurLeConseilDeLoisNeCouvrePasLaNoteDuRayon)
{
    GlobiqueOscillateur* f = GlobiqueOscillateur::Instance();
    MontreActive(f);
    ChoisitALaSouris(f->DerouleModeles, QStringLiteral("GLO 160"));
    auto* note = f->findChild<QLabel*>(QStringLiteral("NoteRayonTourelle"));
    ASSERT_TRUE(note);
    ASSERT_FALSE(note->text().isEmpty());
    const struct {
        const char *a, *b, *c;
    } zones[] = {{"60", "", ""}, {"180", "0", "180"}};
    for (const auto& z : zones) {
        SCOPED_TRACE(z.a);
        SaisitEtQuitte({{f->Text7, z.a}, {f->Text19, z.b}, {f->Text22, z.c}});
        QApplication::processEvents();
        ASSERT_TRUE(f->Label126->isVisible());
        ASSERT_TRUE(f->Label127->isVisible());
        const auto cadre = [f](const QWidget* w) { return QRect(w->mapTo(f, QPoint(0, 0)), w->size()); };
        const QRect n = cadre(note), conseil = cadre(f->Label126), lois = cadre(f->Label127);
        EXPECT_FALSE(n.intersects(conseil));
        EXPECT_FALSE(n.intersects(lois));
        EXPECT_FALSE(conseil.intersects(lois));
    }
}

// Angles typed with a fraction are the angles computed, kept and printed: zone D is what
// they leave of the turn, the state holds them, the sheet prints them.
TEST_F(FenetresGlobiques, OscillateurLesAnglesTapesSontCeuxCalculesEtImprimes)
{
    GlobiqueOscillateur* f = OscillateurRempli();
    MontreActive(f);
    SaisitEtQuitte({{f->Text27, "40.4"}, {f->Text5, "20.4"}, {f->Text7, "60.4"}, {f->Text19, "60"}, {f->Text22, "120"}});
    EXPECT_EQ(f->Label1->text(), QStringLiteral("119.6"));
    Clique(f->Calculer);
    ASSERT_TRUE(Messages().empty());
    ASSERT_TRUE(TravailCourant(f));
    const auto& d = Etat.Indexeurs->DonneesOscillateurGlobique;
    EXPECT_EQ(d.AngleEntreGalets, 40.4);
    EXPECT_EQ(d.AngleSortie, 20.4);
    EXPECT_EQ(d.AngleA, 60.4);
    EXPECT_DOUBLE_EQ(d.AngleD, 119.6);
    ImpressionPdf pdf;
    f->ImprimeCapacites->click();
    ASSERT_EQ(pdf.Fichiers().size(), 1);
    const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
    const int entre = LigneAvec(lignes, {Texte(745)}), sortie = LigneAvec(lignes, {Texte(766)});
    ASSERT_GE(entre, 0);
    ASSERT_GE(sortie, 0);
    EXPECT_TRUE(lignes[entre].contains(QStringLiteral(" 40.4 "))) << lignes[entre].toStdString();
    EXPECT_TRUE(lignes[sortie].contains(QStringLiteral(" 20.4 "))) << lignes[sortie].toStdString();
    const int zones = LigneAvec(lignes, {QStringLiteral("60.4")});
    ASSERT_GE(zones, 0);
    EXPECT_TRUE(lignes[zones].contains(QStringLiteral("119.6"))) << lignes[zones].toStdString();
    GlobiqueOscillateur::Decharge();
}

// A law file whose zones are not those typed is refused naming both, the focus on zone A;
// the file's zones typed (half degrees too), it is computed.
TEST_F(FenetresGlobiques, OscillateurUnFichierDeLoiAutresZonesRefuse)
{
    const double pi = std::numbers::pi, a = 60.5, b = 59.5, c = 60, total = a + b + c;
    std::vector<PointCinematique> pts(722);
    for (int r = 0; r <= 720; ++r) {
        const double angle = std::min(r / 2.0, total);
        const double x = angle <= a ? angle / a : angle <= a + b ? 1 : (angle - a - b) / c;
        const double k = total / (angle <= a ? a : c), signe = angle <= a ? 1 : -1;
        const double s = x - std::sin(2 * pi * x) / (2 * pi);
        pts[r] = angle <= a ? PointCinematique{s, k * (1 - std::cos(2 * pi * x)), k * k * 2 * pi * std::sin(2 * pi * x)}
                 : angle <= a + b ? PointCinematique{1, 0, 0}
                                  : PointCinematique{1 - s, signe * k * (1 - std::cos(2 * pi * x)),
                                                     signe * k * k * 2 * pi * std::sin(2 * pi * x)};
    }
    const QString fichier = dossier->Fichier(QStringLiteral("Profils/demi.Lmi"));
    EcritFichier(fichier, ContenuLoi(pts));
    DonneTexte(TexteZonesFichier, QStringLiteral("fichier %1/%2/%3/%4 saisies %5/%6/%7/%8"));
    GlobiqueOscillateur* f = OscillateurRempli();
    MontreActive(f);
    // A swing of 20 degrees: a cam that can be cut in zones of 60.
    SaisitEtQuitte({{f->Text5, "20"}, {f->Text7, "60"}, {f->Text19, "60"}, {f->Text22, "60"}});
    ChoisitALaSouris(f->DerouleLois1, Texte(755));
    DialoguesScriptes::AjouteFichier(fichier);
    Clique(f->Calculer);
    const std::vector<QString> m = Messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_TRUE(m[0].contains(QStringLiteral("fichier 60.5/59.5/60/180 saisies 60/60/60/180")))
        << m[0].toStdString();
    EXPECT_EQ(QApplication::focusWidget(), f->Text7);
    EXPECT_FALSE(TravailCourant(f));
    SaisitEtQuitte({{f->Text7, "60.5"}, {f->Text19, "59.5"}, {f->Text22, "60"}});
    DialoguesScriptes::AjouteFichier(fichier);
    Clique(f->Calculer);
    const std::vector<QString> m2 = Messages();
    ASSERT_TRUE(m2.empty()) << m2[0].toStdString();
    EXPECT_TRUE(TravailCourant(f));
    // The shaft on the lesser zone of the cycloids (peak velocity 2 per unit of its zone).
    EXPECT_NEAR(f->Travail.RapportArbre[0], 0.9 * 60 / 20 / 2, 0.9 * 60 / 20 / 2 * 0.003);
    GlobiqueOscillateur::Decharge();
}

// The oscillator's zones A, B and C within a turn is a rule between three fields: broken as C
// is left for a click on B (200, 100, 100), it is said once, naming A as Calculate does, and
// the person stays where they clicked: B has the keys, its text selected, and a digit typed
// at once replaces it. Left again unchanged, nothing more is said.
TEST_F(FenetresGlobiques, OscillateurLesZonesAuDelaDUnTourLaissentAllerAuChampQuiLesRepare)
{
    GlobiqueOscillateur* f = GlobiqueOscillateur::Instance();
    MontreActive(f);
    SaisitEtQuitte({{f->Text7, "200"}, {f->Text19, "100"}});
    QApplication::processEvents();
    Messages();
    Saisit(f->Text22, QStringLiteral("100"));
    Clique(f->Text19);
    QApplication::processEvents();
    const auto dits = Messages();
    ASSERT_EQ(dits.size(), 1u);
    EXPECT_EQ(dits[0], MessageDuChamp(LegendeChamp(f->Text7), Texte(752)));
    EXPECT_EQ(Focus(), f->Text19);
    EXPECT_EQ(f->Text19->selectedText(), QStringLiteral("100"));
    // Back in C and out again to B, unchanged: not said twice, B still reached.
    Clique(f->Text22);
    Clique(f->Text19);
    QApplication::processEvents();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Focus(), f->Text19);
    f->Text19->selectAll();
    ::Tape(QStringLiteral("0"));
    EXPECT_EQ(f->Text19->text(), QStringLiteral("0"));
    EXPECT_EQ(f->Text22->text(), QStringLiteral("100"));
    Tab();
    QApplication::processEvents();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(f->Label1->text(), QStringLiteral("60"));
}
