// A law window and a linkage window know by their own values whether their file holds what
// they computed: every way of letting them go (the frame's close box, Back or Quit, another
// study or linkage, the program's end) asks exactly when the computed work is not the one
// saved, whatever was typed, computed again or refused on the way.
#include "EtudesTapees.h"
#include "ProgrammesLances.h"

#include "camdesign/CameType.h"
#include "camdesign/DatoCama.h"
#include "frame/MdiCamA.h"
#include "generators/frame/MdiGene.h"
#include "generators/mechanisms/ModeleMecanisme.h"
#include "laweditors/Choix.h"
#include "laweditors/LoisParticulieres.h"
#include "results/FichiersCame.h"
#include "results/Resultat.h"
#include "state/Etat.h"
#include "state/SaisieNotee.h"
#include "support/Evenements.h"
#include "support/QuestionEnregistrer.h"
#include "support/TravailFactice.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <string>
#include <vector>

namespace {

// The closing questions seen, in order: typed work (1500), computed work not saved (818),
// typed work over computed work not saved (2280).
std::vector<int> QuestionsVues()
{
    std::vector<int> vues;
    for (const auto& m : DialoguesScriptes::Messages())
        for (int texte : {1500, 818, 2280})
            if (m.texte == Texte(texte))
                vues.push_back(texte);
    return vues;
}

// What the window went through before it is let go, as a person does it, and the question
// that letting it go must ask. Typed work alone is answered OK; a question about computed
// work is left to its stated default (Cancel), so the window stays exactly when it is asked.
enum class Etape { Calcule, Enregistre, Change, Revient, RetapeIdentique, Refuse };
struct EtatTravail {
    const char* nom;
    std::vector<Etape> etapes;
    std::vector<int> questions;
};
const EtatTravail EtatsTravail[] = {
    {"calcule, pas enregistre", {Etape::Calcule}, {818}},
    {"calcule, enregistre", {Etape::Calcule, Etape::Enregistre}, {}},
    {"enregistre, le champ retape a la meme valeur", {Etape::Calcule, Etape::Enregistre, Etape::RetapeIdentique}, {}},
    {"enregistre, change et recalcule", {Etape::Calcule, Etape::Enregistre, Etape::Change}, {818}},
    {"enregistre, change, recalcule, puis revenu et recalcule",
     {Etape::Calcule, Etape::Enregistre, Etape::Change, Etape::Revient},
     {}},
    {"change et recalcule, enregistre", {Etape::Calcule, Etape::Change, Etape::Enregistre}, {}},
    {"calcule, pas enregistre, un recalcul refuse", {Etape::Calcule, Etape::Refuse}, {2280}},
    {"enregistre, un recalcul refuse", {Etape::Calcule, Etape::Enregistre, Etape::Refuse}, {1500}},
};

bool Demande(const EtatTravail& e, int question)
{
    for (int q : e.questions)
        if (q == question)
            return true;
    return false;
}

// The computed work not saved is asked about, alone or with typed work.
bool TravailDemande(const EtatTravail& e) { return Demande(e, 818) || Demande(e, 2280); }

// One program's window: how to bring it through the steps, its ways of being let go, and
// whether it is still there.
struct Chemin {
    const char* nom;
    std::function<void()> lance;
    bool finDuProgramme = false;
};

template <class Test>
void ParcourtLaTable(Test& t, const std::vector<Chemin>& chemins)
{
    int n = 0;
    for (const Chemin& c : chemins) {
        for (const EtatTravail& e : EtatsTravail) {
            SCOPED_TRACE(std::string(c.nom) + ": " + e.nom);
            t.Ferme();
            const QString fichier = t.Fichier(QStringLiteral("Profils/travail%1.Txt").arg(++n));
            ASSERT_TRUE(t.Ouvre());
            for (Etape etape : e.etapes) {
                t.Fait(etape, fichier);
                if (etape == Etape::Enregistre)
                    ASSERT_TRUE(QFile::exists(fichier));
            }
            // What the frame's Save, Print and closing read of it.
            EXPECT_TRUE(TravailCalculeDansUneFenetre());
            EXPECT_EQ(TravailHorsFichierDansUneFenetre(), TravailDemande(e));
            EXPECT_EQ(EtudeAEnregistrer(), TravailDemande(e));
            DialoguesScriptes::Active(); // fresh queues: an answer no question took stays queued
            if (Demande(e, 1500))
                DialoguesScriptes::AjouteReponse(Reponse::Ok);
            const bool poursuit = !TravailDemande(e);
            if (c.finDuProgramme) {
                // The program ends in a child process: 0 when it ended, 3 when it went on.
                EXPECT_EXIT(
                    {
                        c.lance();
                        std::_Exit(QuestionsVues() == e.questions ? 3 : 4);
                    },
                    ::testing::ExitedWithCode(poursuit ? 0 : 3), "");
                continue;
            }
            c.lance();
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(QuestionsVues(), e.questions);
            EXPECT_EQ(t.Ouverte(), !poursuit);
            // Kept: still the work to save, its results those computed before a refusal (a cam
            // study a path opened is computed work of its own windows).
            EXPECT_EQ(TravailHorsFichierDansUneFenetre(), !poursuit);
            EXPECT_EQ(t.Calculee(), !poursuit);
        }
    }
    t.Ferme();
}

// Tornavel: the Hesser law window, saved as a law table through the main window's Save.
class TravailLoi : public TornavelLance<::testing::Test> {
public:
    MdiCamA* Principale() { return FenetrePrincipale(); }
    QAction* Action(const QString& nom) { return Principale()->findChild<QAction*>(nom); }
    LoiHes* f = nullptr;
    QString autre;
    QString Fichier(const QString& nom) const { return dossier->Fichier(nom); }

    void SetUp() override
    {
        TornavelLance<::testing::Test>::SetUp();
        MontreActive(Principale());
        // Another study to open: a disc cam typed, computed and written.
        autre = dossier->Fichier(QStringLiteral("Profils/autre.Ang"));
        Etat.Came->Type = TypeCame::Angulaire;
        Etat.NomFichier = QStringLiteral("Essai");
        DatoCama* d = DatoCama::Instance();
        MontreActive(d);
        CalculeDisqueAuClavier(d);
        ASSERT_TRUE(Resultat::Instance());
        EcritFichierCame(autre);
        EtudeCommeEnregistree();
        FermeFenetresAdmises();
    }
    void Ferme()
    {
        DialoguesScriptes::Efface();
        EtudeCommeEnregistree();
        FermeFenetresAdmises();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f = nullptr;
    }
    bool Ouvre()
    {
        QuelLoiSpe::Image10_Click();
        f = LoiHes::Chargee();
        if (!f)
            return false;
        MontreActive(f);
        return true;
    }
    bool Ouverte() const { return LoiHes::Chargee() != nullptr; }
    bool Calculee() const { return LoiHes::Chargee() && TravailCalcule(LoiHes::Chargee()); }
    void Fait(Etape etape, const QString& fichier)
    {
        switch (etape) {
        case Etape::Calcule:
            Saisit(f->Text1, QStringLiteral("90"));
            Saisit(f->Text2, QStringLiteral("45"));
            Saisit(f->Text4, QStringLiteral("60"));
            Clique(f->Calculer);
            break;
        case Etape::Enregistre:
            DialoguesScriptes::AjouteFichier(fichier);
            Action(QStringLiteral("FichierSauvegarde"))->trigger();
            break;
        case Etape::Change:
            Saisit(f->Text1, QStringLiteral("60"));
            Clique(f->Calculer);
            break;
        case Etape::Revient:
            Saisit(f->Text1, QStringLiteral("90.0"));
            Clique(f->Calculer);
            break;
        case Etape::RetapeIdentique:
            SaisitEtQuitte(f->Text1, f->Text1->text() + QStringLiteral(".0"));
            break;
        case Etape::Refuse: {
            const int pointsAvant = f->LoiGardee()->NbPoints;
            Saisit(f->Text1, QStringLiteral("0"));
            Clique(f->Calculer);
            // Refused: the law computed before is kept.
            ASSERT_NE(f->LoiGardee(), nullptr);
            EXPECT_EQ(f->LoiGardee()->NbPoints, pointsAvant);
            break;
        }
        }
        QApplication::processEvents();
    }
};

TEST_F(TravailLoi, ChaqueFermetureDemandeQuandLaLoiNEstPasCelleDeSonFichier)
{
    const std::vector<Chemin> chemins = {
        {"case du cadre", [this] { CliqueCaseFermeture(f); }},
        {"bouton Retour", [this] { Clique(f->Retour); }},
        {"Fichier > Nouveau, puis un type",
         [this] {
             PeutEtreModale([this] { Action(QStringLiteral("FichierNouveau"))->trigger(); },
                            [](QDialog* d) {
                                if (auto* c = qobject_cast<CameType*>(d))
                                    QTest::mouseClick(c->Image2, Qt::LeftButton);
                            });
         }},
        {"Fichier > Ouvrir une autre etude",
         [this] {
             DialoguesScriptes::AjouteFichier(autre);
             Action(QStringLiteral("FichierOuvrir"))->trigger();
         }},
        {"Fichier > Quitter", [this] { Action(QStringLiteral("FichierQuitte"))->trigger(); }, true},
    };
    ParcourtLaTable(*this, chemins);
}

// Zezarododod: the slider-crank, saved as a motion table through the main window's Save.
class TravailLiaison : public ZezarodododLance<::testing::Test> {
public:
    MdiGene* Principale() { return Zezarododod::FenetrePrincipale(); }
    QWidget* Bouton(int index) { return Principale()->Toolbar1()->widgetForAction(Principale()->Bouton(index)); }
    FenetreMecanisme* f = nullptr;
    QString Fichier(const QString& nom) const { return dossier->Fichier(nom); }

    void SetUp() override
    {
        ZezarodododLance<::testing::Test>::SetUp();
        MontreActive(Principale());
    }
    void Ferme()
    {
        DialoguesScriptes::Efface();
        FermeZezarodododAdmis();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f = nullptr;
    }
    bool Ouvre()
    {
        if (!OuvreMecanisme(QStringLiteral("BielPist")))
            return false;
        f = FenetreOuverte(QStringLiteral("BielPist"));
        if (!f)
            return false;
        MontreActive(f->window());
        return true;
    }
    bool Ouverte() const { return FenetreOuverte(QStringLiteral("BielPist")) != nullptr; }
    bool Calculee() const
    {
        const QWidget* w = FenetreOuverte(QStringLiteral("BielPist"));
        return w && TravailCalcule(w);
    }
    void Calcule()
    {
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        f->FinitAnimation();
    }
    void Fait(Etape etape, const QString& fichier)
    {
        switch (etape) {
        case Etape::Calcule:
            for (const auto& [nom, texte] : {std::pair{"Text1", "50"}, {"Text2", "200"}, {"Text3", "1000"}})
                Saisit(f->Champ(QString::fromLatin1(nom)), QString::fromLatin1(texte));
            Calcule();
            break;
        case Etape::Enregistre:
            DialoguesScriptes::AjouteFichier(fichier);
            Principale()->FicSauver->trigger();
            break;
        case Etape::Change:
            Saisit(f->Champ(QStringLiteral("Text2")), QStringLiteral("210"));
            Calcule();
            break;
        case Etape::Revient:
            Saisit(f->Champ(QStringLiteral("Text2")), QStringLiteral("200.0"));
            Calcule();
            break;
        case Etape::RetapeIdentique: {
            QLineEdit* champ = f->Champ(QStringLiteral("Text2"));
            SaisitEtQuitte(champ, champ->text() + QStringLiteral(".0"));
            break;
        }
        case Etape::Refuse:
            // A crank longer than its rod: no slider-crank turns.
            Saisit(f->Champ(QStringLiteral("Text1")), QStringLiteral("300"));
            Calcule();
            EXPECT_FALSE(DialoguesScriptes::Messages().empty());
            break;
        }
        QApplication::processEvents();
    }
};

TEST_F(TravailLiaison, ChaqueFermetureDemandeQuandLaTableNEstPasCelleDeLaLiaison)
{
    const std::vector<Chemin> chemins = {
        {"case du cadre", [this] { CliqueCaseFermeture(f); }},
        {"bouton Quitter", [this] { QTest::mouseClick(f->Quitter, Qt::LeftButton); }},
        {"une autre liaison par la barre", [this] { Clique(Bouton(4)); }},
        {"Fichier > Quitter", [this] { Principale()->FichierQuitte->trigger(); }, true},
    };
    ParcourtLaTable(*this, chemins);
}

} // namespace
