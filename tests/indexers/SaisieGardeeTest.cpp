// The drum indexer keeps what was typed, computed and stored: a refused recalculation
// changes nothing that was computed, and the catalogue lists never empty figures typed by
// hand. Driven on the shown window with the mouse and the keys.
#include "Outils.h"

#include "indexers/CylindriqueIndexeur.h"
#include "indexers/Enregistrement.h"
#include "indexers/calc/DonneesIndexeurs.h"
#include "localisation/Textes.h"
#include "platform/Grille.h"
#include "state/FenetresEtude.h"
#include "state/Services.h"
#include "study/LoisEtat.h"
#include "support/TravailFactice.h"
#include "support/Evenements.h"
#include "support/ZoneDeTravail.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

// "The computed study has not been saved. Save it before closing it?"
constexpr int TexteEtudeNonEnregistree = 818;
constexpr int TexteRemplacerSaisie = 1880;

// A law point file over 90 degrees at two points a degree: a smooth rise from 0 to 1.
QByteArray LoiDouce()
{
    QByteArray b;
    for (int i = 0; i <= 721; ++i) {
        const double x = std::min(1.0, i / 180.0);
        const bool repos = i >= 180;
        b += QByteArray::number(x * x * (3 - 2 * x), 'g', 15) + ';' + QByteArray::number(repos ? 0 : 6 * x * (1 - x), 'g', 15)
             + ';' + QByteArray::number(repos ? 0 : 6 - 12 * x, 'g', 15) + "\r\n";
    }
    return b;
}

// Out and back: the turret would not move on, the file is refused.
QByteArray LoiAllerRetour()
{
    QByteArray b;
    for (int i = 0; i <= 720; ++i) {
        const double x = std::min(1.0, i / 240.0), pi = std::numbers::pi;
        const bool repos = i >= 240;
        b += QByteArray::number(repos ? 0.0 : (1 - std::cos(2 * pi * x)) / 2, 'g', 15) + ';'
             + QByteArray::number(repos ? 0 : pi * std::sin(2 * pi * x), 'g', 15) + ';'
             + QByteArray::number(repos ? 0 : 2 * pi * pi * std::cos(2 * pi * x), 'g', 15) + "\r\n";
    }
    return b;
}

void TapeDans(QLineEdit* champ, const char* texte)
{
    QTest::mouseClick(champ, Qt::LeftButton);
    champ->selectAll();
    QTest::keyClicks(champ, QString::fromUtf8(texte));
}

class SaisieGardee : public IndexeurTest {
protected:
    void SetUp() override
    {
        IndexeurTest::SetUp();
        ChargeLois();
        Services = ServicesProgramme{};
        HebergeLesEtudesDans(zone);
        // The frame's Save, offered before a computed study is dropped.
        Services.EnregistreEtude = [this] { ++enregistrements; };
        EnregistreIndexeurs();
    }
    void TearDown() override
    {
        DialoguesScriptes::Efface();
        FermeFenetresAdmises();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Services = ServicesProgramme{};
        IndexeurTest::TearDown();
    }
    CylindriqueIndexeur* Montre()
    {
        Services.AfficheCylindriqueIndexeur();
        CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee();
        if (f)
            MontreActive(f);
        return f;
    }
    QMdiArea zone;
    int enregistrements = 0;
};

// Computed with a law point file (or a law of the table), then calculated again with an
// input the calculation refuses, by each way it can be refused: the grid, the figures and
// the program's record stay those of the first calculation, the study is still one to
// save, and the close box asks before it goes (Enter keeps it).
TEST_F(SaisieGardee, UnRecalculRefuseNeChangeRienDeCeQuiEtaitCalcule)
{
    const QString bonne = dossier->Fichier("Profils/douce.Lmi");
    const QString refusee = dossier->Fichier("Profils/allerretour.Lmi");
    EcritFichier(bonne, LoiDouce());
    EcritFichier(refusee, LoiAllerRetour());
    struct Cas {
        const char* nom;
        bool fichier;                                        // computed first with the good law file
        std::function<void(CylindriqueIndexeur*)> refuse;    // what the second calculation refuses
    } cas[] = {
        {"a refused law point file", true, [&](CylindriqueIndexeur*) { DialoguesScriptes::AjouteFichier(refusee); }},
        {"more stops than rollers", false, [](CylindriqueIndexeur* f) { TapeDans(f->Text5, "40"); }},
        {"a roller wider than its turret", false, [](CylindriqueIndexeur* f) { TapeDans(f->Text8, "90"); }},
        {"a value out of its range", false, [](CylindriqueIndexeur* f) { TapeDans(f->Text1, "1x0"); }},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        CylindriqueIndexeur* f = Montre();
        ASSERT_TRUE(f);
        ChoisitALaSouris(f->DerouleModeles, "CI 100");
        ChoisitALaSouris(f->DerouleGalets, "KR 19");
        TapeDans(f->Text5, "16");
        TapeDans(f->Text6, "16");
        TapeDans(f->Text7, "90");
        ChoisitALaSouris(f->DerouleLois, k.fichier ? Texte(755) : QStringLiteral("MS"));
        DialoguesScriptes::Efface();
        if (k.fichier)
            DialoguesScriptes::AjouteFichier(bonne);
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        ASSERT_TRUE(TravailCalcule(CylindriqueIndexeur::Chargee())) << DernierMessage().toStdString();
        const MecanismeIndexeurCylindrique calcule = Etat.Indexeurs->DonneesIndexeurCylindrique;
        const Galet galet = Etat.Indexeurs->GaletChoisi;
        const QString fichier = Etat.NomFichier;
        const QString cellule = f->Grille1->TextMatrix(46, 2), largeur = f->Label15->text(), inertie = f->Text18->text();
        ASSERT_FALSE(cellule.isEmpty());

        k.refuse(f);
        DialoguesScriptes::Efface();
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        ASSERT_FALSE(DialoguesScriptes::Messages().empty()) << "the refusal";
        EXPECT_TRUE(TravailCalcule(CylindriqueIndexeur::Chargee()));
        EXPECT_TRUE(TravailCalculeDansUneFenetre() && TravailHorsFichierDansUneFenetre());
        EXPECT_EQ(f->Grille1->TextMatrix(46, 2), cellule);
        EXPECT_EQ(f->Label15->text(), largeur);
        EXPECT_EQ(f->Text18->text(), inertie);
        EXPECT_EQ(Etat.NomFichier, fichier);
        // The record keeps the figures it was computed from, not those refused.
        EXPECT_EQ(Etat.Indexeurs->DonneesIndexeurCylindrique.NbArrets, calcule.NbArrets);
        EXPECT_EQ(Etat.Indexeurs->DonneesIndexeurCylindrique.Entraxe, calcule.Entraxe);
        EXPECT_EQ(Etat.Indexeurs->DonneesIndexeurCylindrique.LargeurBande, calcule.LargeurBande);
        EXPECT_EQ(Etat.Indexeurs->GaletChoisi.DiametreGalet, galet.DiametreGalet);

        // The close box asks; Enter, then Escape keep the window and its grid.
        QPointer<CylindriqueIndexeur> fenetre(f);
        for (int touche : {int(Qt::Key_Return), int(Qt::Key_Escape)}) {
            BoitesAuClavier boites(touche);
            CliqueCaseFermeture(f);
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_FALSE(fenetre.isNull());
            ASSERT_FALSE(boites.Textes().isEmpty());
            // One question: the study not saved, with the values refused when they differ.
            EXPECT_TRUE(boites.Textes() == QStringList{Texte(TexteEtudeNonEnregistree)}
                        || boites.Textes() == QStringList{Texte(2280)})
                << boites.Textes().join(" | ").toStdString();
            EXPECT_EQ(f->Grille1->TextMatrix(46, 2), cellule);
        }
        EXPECT_EQ(enregistrements, 0);
        DialoguesScriptes::Efface();
        FermeFenetresAdmises();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The housing and roller lists with figures typed by hand, as the mouse and the keys reach
// them. A name the catalogue does not hold keeps every figure and the focus where the user
// put it; a name it holds replaces typed figures only when the user says so, Enter keeping
// them; figures the catalogue itself wrote are replaced without a question.
TEST_F(SaisieGardee, LesCataloguesNeVidentJamaisDesValeursTapees)
{
    DonneTexte(TexteRemplacerSaisie, QStringLiteral("remplacer par %1 ?"));
    CylindriqueIndexeur* f = Montre();
    ASSERT_TRUE(f);
    const std::vector<std::pair<QLineEdit*, const char*>> caisse = {
        {f->Text1, "110"}, {f->Text2, "75"}, {f->Text3, "0.02"}, {f->Text12, "150"}, {f->Text20, "100"}, {f->Text21, "90"}};
    const std::vector<std::pair<QLineEdit*, const char*>> galet = {
        {f->Text8, "21"}, {f->Text9, "12"}, {f->Text10, "4000"}, {f->Text11, "5000"}};
    auto tape = [](const std::vector<std::pair<QLineEdit*, const char*>>& champs) {
        for (const auto& [champ, texte] : champs)
            TapeDans(champ, texte);
    };
    auto gardes = [](const std::vector<std::pair<QLineEdit*, const char*>>& champs) {
        for (const auto& [champ, texte] : champs)
            if (champ->text() != QString::fromUtf8(texte))
                return false;
        return true;
    };
    struct Liste {
        const char* nom;
        QComboBox* liste;
        const std::vector<std::pair<QLineEdit*, const char*>>& champs;
        const char* nouveau;
        const char* connu;
        QLineEdit* premier;
        const char* valeurConnue;
    } listes[] = {{"housing", f->DerouleModeles, caisse, "CI 110 maison", "CI 125", f->Text1, "125"},
                  {"roller", f->DerouleGalets, galet, "KR 21 maison", "KR 22", f->Text8, "22"}};
    for (const Liste& l : listes) {
        SCOPED_TRACE(l.nom);
        tape(l.champs);
        // A new name typed, then a click on another field: everything stays, the click too.
        DialoguesScriptes::Efface();
        Clique(l.liste);
        l.liste->lineEdit()->selectAll();
        Tape(QString::fromUtf8(l.nouveau));
        Clique(f->Text7);
        EXPECT_TRUE(gardes(l.champs));
        EXPECT_EQ(Focus(), f->Text7);
        EXPECT_TRUE(DialoguesScriptes::Messages().empty());
        // Corrected with Enter: still a new name, still kept.
        Clique(l.liste);
        QTest::keyClick(l.liste->lineEdit(), Qt::Key_End);
        Tape(QStringLiteral("2"));
        Entree();
        EXPECT_TRUE(gardes(l.champs));
        // A name of the catalogue, Enter on the question: the figures typed stay.
        {
            BoitesAuClavier boites(Qt::Key_Return);
            ChoisitALaSouris(l.liste, QString::fromUtf8(l.connu));
            ASSERT_EQ(boites.Textes().size(), 1);
            EXPECT_EQ(boites.Textes()[0], Texte(TexteRemplacerSaisie).arg(QString::fromUtf8(l.connu)));
        }
        EXPECT_TRUE(gardes(l.champs));
        // Yes: the catalogue's figures.
        DialoguesScriptes::Efface();
        DialoguesScriptes::AjouteReponse(Reponse::Oui);
        ChoisitALaSouris(l.liste, QString::fromUtf8(l.connu));
        EXPECT_EQ(l.premier->text(), QString::fromUtf8(l.valeurConnue));
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        // Another model over figures the catalogue wrote: no question.
        DialoguesScriptes::Efface();
        ChoisitALaSouris(l.liste, l.liste->itemText(0));
        EXPECT_TRUE(DialoguesScriptes::Messages().empty()) << DialoguesScriptes::Messages()[0].texte.toStdString();
        EXPECT_NE(l.premier->text(), QString::fromUtf8(l.valeurConnue));
    }
}

// A housing of the catalogue chosen, then its centre distance changed: the focus going back
// through the list (Shift+Tab, a refusal that returns the focus, Tab on) picks nothing, so
// it asks nothing and the typed value stays. Only a real pick of another model asks.
TEST_F(SaisieGardee, PasserParLaListeSansChoisirNeDemandeRien)
{
    DonneTexte(TexteRemplacerSaisie, QStringLiteral("remplacer par %1 ?"));
    const QString question = Texte(TexteRemplacerSaisie).arg(QStringLiteral("CI 125"));
    // The housing chosen: picked with the mouse, its name typed then Enter, typed then Tab.
    const std::pair<int, const char*> choix[] = {{0, "picked"}, {Qt::Key_Return, "typed, Enter"}, {Qt::Key_Tab, "typed, Tab"}};
    for (const auto& [touche, commentChoisi] : choix)
    for (const char* tape : {"abc", "130"}) {
        SCOPED_TRACE(std::string(commentChoisi) + ", then " + tape);
        CylindriqueIndexeur* f = Montre();
        ASSERT_TRUE(f);
        if (touche == 0) {
            ChoisitALaSouris(f->DerouleModeles, QStringLiteral("CI 125"));
        } else {
            Clique(f->DerouleModeles);
            SaisitListe(f->DerouleModeles, QStringLiteral("CI 125"));
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(touche));
        }
        QApplication::processEvents();
        ASSERT_EQ(f->Text1->text(), QStringLiteral("125"));
        QStringList textes;
        {
            BoitesAuClavier boites(Qt::Key_Return);
            TapeDans(f->Text1, tape);
            // Back through the list and on again, the refusal said on the way.
            for (const auto touche : {Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Tab, Qt::Key_Tab,
                                      Qt::Key_Tab}) {
                QTest::keyClick(QApplication::focusWidget(), touche);
                QApplication::processEvents();
            }
            textes = boites.Textes();
        }
        EXPECT_FALSE(textes.contains(question)) << textes.join(" | ").toStdString();
        EXPECT_LE(textes.size(), 1) << textes.join(" | ").toStdString();
        EXPECT_EQ(f->Text1->text().toStdString(), tape);
        EXPECT_EQ(f->DerouleModeles->currentText(), QStringLiteral("CI 125"));
        // Another model picked over the typed value: asked.
        if (std::string(tape) == "130") {
            BoitesAuClavier boites(Qt::Key_Return);
            ChoisitALaSouris(f->DerouleModeles, f->DerouleModeles->itemText(0));
            QApplication::processEvents();
            ASSERT_EQ(boites.Textes().size(), 1);
            EXPECT_EQ(boites.Textes()[0], Texte(TexteRemplacerSaisie).arg(f->DerouleModeles->itemText(0)));
            EXPECT_EQ(f->Text1->text().toStdString(), tape);
        }
        DialoguesScriptes::Efface();
        FermeFenetresAdmises();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A catalogue name typed over figures typed by hand, then a click elsewhere: the question
// comes as the name is left, and the click's release goes to its box. Answered (Enter: the
// typed figures stay), the click then does what it aimed at, once: the field clicked takes
// the focus, the button clicked runs (Quit, which asks about the typed values, and Enter
// keeps the window); no button stays down.
TEST_F(SaisieGardee, LeClicQuiQuitteUnNomDuCatalogueVaOuIlVisait)
{
    DonneTexte(TexteRemplacerSaisie, QStringLiteral("remplacer par %1 ?"));
    constexpr int TexteSaisiePerdue = 1500;
    for (const bool bouton : {false, true}) {
        SCOPED_TRACE(bouton ? "Quit" : "another field");
        CylindriqueIndexeur* f = Montre();
        ASSERT_TRUE(f);
        SaisitEtQuitte({{f->Text8, "21"}, {f->Text9, "12"}, {f->Text10, "4000"}, {f->Text11, "5000"}});
        SaisitListe(f->DerouleGalets, QStringLiteral("KR 22"));
        QWidget* cible = bouton ? static_cast<QWidget*>(f->Quitter) : f->Text7;
        const QStringList textes = CliqueRapideAvecBoites(cible);
        ASSERT_GE(textes.size(), 1);
        EXPECT_EQ(textes[0], Texte(TexteRemplacerSaisie).arg(QStringLiteral("KR 22")));
        EXPECT_EQ(f->Text8->text(), QStringLiteral("21"));
        if (bouton) {
            ASSERT_EQ(textes.size(), 2) << "Quit did not run after the question";
            EXPECT_EQ(textes[1], Texte(TexteSaisiePerdue));
            EXPECT_FALSE(f->Quitter->isDown());
            EXPECT_TRUE(f->isVisible());
        } else {
            EXPECT_EQ(textes.size(), 1);
            EXPECT_EQ(Focus(), f->Text7);
        }
        DialoguesScriptes::Efface();
        FermeFenetresAdmises();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
