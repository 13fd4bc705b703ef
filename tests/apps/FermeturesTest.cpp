// Every command that closes a study, a linkage or a list, driven as a person drives it:
// with a computed study not saved, the question is asked; Cancel keeps the study on
// screen and still to be saved; No drops it (nothing is asked about it later); Yes saves
// it first; with nothing computed, nothing is asked.
#include "BoitesCliquees.h"
#include "ChiffreSansTab.h"
#include "EtudesTapees.h"
#include "ProgrammesLances.h"

#include "camdesign/CameType.h"
#include "camdesign/DatoCama.h"
#include "frame/MdiCamA.h"
#include "generators/frame/MdiGene.h"
#include "generators/mechanisms/ModeleMecanisme.h"
#include "camdesign/CamesConjuguees.h"
#include "laweditors/Choix.h"
#include "laweditors/LoisParticulieres.h"
#include "globoidal/GlobiqueIndexeur.h"
#include "globoidal/GlobiqueOscillateur.h"
#include "indexers/CylindriqueIndexeur.h"
#include "inertia/Images.h"
#include "inertia/Inerties.h"
#include "results/FichiersCame.h"
#include "results/Resultat.h"
#include "results/SeleSauv.h"
#include "camdesign/calc/EtudeCame.h"
#include "state/Etat.h"
#include "state/FenetresEtude.h"
#include "state/SaisieNotee.h"
#include "support/TravailFactice.h"
#include "support/EtudeTambour.h"
#include "support/Evenements.h"
#include "support/QuestionEnregistrer.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <optional>

namespace {

// What the user answers, and what must follow.
struct Reaction {
    const char* nom;
    bool calculee;
    std::optional<Reponse> reponse;
    bool poursuit; // the command went on (the study closed)
};
const Reaction Reactions[] = {
    {"rien de calcule", false, std::nullopt, true},
    {"annule", true, Reponse::Annuler, false},
    {"abandonnee", true, Reponse::Non, true},
    {"enregistree d'abord", true, Reponse::Oui, true},
};

class FermeturesTornavel : public TornavelLance<::testing::Test> {
public:
    MdiCamA* Principale() { return FenetrePrincipale(); }
    QAction* Action(const QString& nom) { return Principale()->findChild<QAction*>(nom); }
    QWidget* Bouton(const QString& cle)
    {
        for (QAction* a : Principale()->Toolbar1()->actions())
            if (a->objectName() == cle)
                return Principale()->Toolbar1()->widgetForAction(a);
        return nullptr;
    }
    // The disc cam of a person's first study, typed and computed with real keys and clicks:
    // its results window open, nothing saved.
    void CalculeCameDisque()
    {
        Etat.Came->Type = TypeCame::Angulaire;
        Etat.NomFichier = QStringLiteral("Essai");
        DatoCama* f = DatoCama::Instance();
        MontreActive(f);
        CalculeDisqueAuClavier(f);
        ASSERT_TRUE(Resultat::Instance());
        MontreActive(Resultat::Instance());
        ASSERT_TRUE(EtudeAEnregistrer());
    }
    void SetUp() override
    {
        TornavelLance<::testing::Test>::SetUp();
        MontreActive(Principale());
        // A cam file to open: another study of the same kind.
        autre = dossier->Fichier(QStringLiteral("Profils/autre.Ang"));
        enregistre = dossier->Fichier(QStringLiteral("Profils/enregistre.Ang"));
        CalculeCameDisque();
        EcritFichierCame(autre);
        EtudeCommeEnregistree();
        FermeFenetres();
        // Yes saves through the save dialog, which writes the cam data file.
        Services.AfficheSeleSauv = [this] {
            DialoguesScriptes::AjouteFichier(enregistre);
            DonneesDepart(QStringLiteral("enregistre"));
        };
    }
    QString autre, enregistre;
};

struct CommandeTornavel {
    const char* nom;
    std::function<void(FermeturesTornavel&)> lance;
    std::function<bool(FermeturesTornavel&)> faite; // what the command opened is there
};

bool InertiesVues = false;

// A new translating-disc study, by File > New and the type chooser, or by the toolbar's arrow.
void NouveauParLeMenu(FermeturesTornavel& t)
{
    PeutEtreModale([&t] { t.Action(QStringLiteral("FichierNouveau"))->trigger(); },
                   [](QDialog* d) {
                       if (auto* c = qobject_cast<CameType*>(d))
                           QTest::mouseClick(c->Image2, Qt::LeftButton);
                   });
}
void NouveauParLaFleche(FermeturesTornavel& t) { t.Action(QStringLiteral("NouveauLineaire"))->trigger(); }
bool NouvelleCameLineaireOuverte(FermeturesTornavel&)
{
    return Etat.Came->Type == TypeCame::Lineaire && !Resultat::Instance();
}

const CommandeTornavel CommandesTornavel[] = {
    {"Fichier > Nouveau, puis le type choisi",
     NouveauParLeMenu, NouvelleCameLineaireOuverte},
    {"fleche Nouveau de la barre",
     NouveauParLaFleche, NouvelleCameLineaireOuverte},
    {"Fichier > Ouvrir",
     [](FermeturesTornavel& t) {
         DialoguesScriptes::AjouteFichier(t.autre);
         t.Action(QStringLiteral("FichierOuvrir"))->trigger();
     },
     [](FermeturesTornavel&) { return Etat.NomFichier == QLatin1String("autre.Ang") && Resultat::Instance(); }},
    {"bouton Ouvre de la barre",
     [](FermeturesTornavel& t) {
         DialoguesScriptes::AjouteFichier(t.autre);
         Clique(t.Bouton(QStringLiteral("Ouvre")));
     },
     [](FermeturesTornavel&) { return Etat.NomFichier == QLatin1String("autre.Ang") && Resultat::Instance(); }},
    {"fleche Ouvre de la barre",
     [](FermeturesTornavel& t) {
         DialoguesScriptes::AjouteFichier(t.autre);
         t.Action(QStringLiteral("ProfilPlatAngulaire"))->trigger();
     },
     [](FermeturesTornavel&) { return Etat.NomFichier == QLatin1String("autre.Ang") && Resultat::Instance(); }},
    {"bouton Inerties de la barre",
     [](FermeturesTornavel& t) {
         InertiesVues = false;
         PeutEtreModale([&t] { Clique(t.Bouton(QStringLiteral("Inerties"))); },
                        [](QDialog* d) { InertiesVues = qobject_cast<Inerties*>(d) != nullptr; });
     },
     [](FermeturesTornavel&) { return InertiesVues && !Resultat::Instance(); }},
    {"Classiques > Inerties",
     [](FermeturesTornavel& t) {
         InertiesVues = false;
         PeutEtreModale([&t] { t.Action(QStringLiteral("FichierClasiquesInerties"))->trigger(); },
                        [](QDialog* d) { InertiesVues = qobject_cast<Inerties*>(d) != nullptr; });
     },
     [](FermeturesTornavel&) { return InertiesVues && !Resultat::Instance(); }},
    {"Langues > Modification (traduire les textes)",
     [](FermeturesTornavel& t) { t.Action(QStringLiteral("FichierLanguesModification"))->trigger(); },
     [](FermeturesTornavel&) {
         for (QWidget* w : QApplication::topLevelWidgets())
             if (w->objectName() == QLatin1String("Persona") && w->isVisible())
                 return !Resultat::Instance();
         return false;
     }},
};

TEST_F(FermeturesTornavel, ChaqueCommandeQuiFermeLEtudeDemandeAvant)
{
    for (const CommandeTornavel& c : CommandesTornavel) {
        for (const Reaction& r : Reactions) {
            SCOPED_TRACE(std::string(c.nom) + ": " + r.nom);
            EtudeCommeEnregistree();
            FermeFenetres();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QFile::remove(enregistre);
            if (r.calculee)
                CalculeCameDisque();
            DialoguesScriptes::Efface();
            if (r.reponse)
                DialoguesScriptes::AjouteReponse(*r.reponse);
            c.lance(*this);
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(QuestionPosee(), r.calculee);
            EXPECT_EQ(c.faite(*this), r.poursuit);
            EXPECT_EQ(QFile::exists(enregistre), r.reponse == Reponse::Oui);
            if (!r.poursuit) {
                // Kept: on screen and still the study to save.
                EXPECT_TRUE(Resultat::Instance() && Resultat::Instance()->isVisible());
                EXPECT_TRUE(EtudeAEnregistrer());
            } else {
                EXPECT_FALSE(EtudeAEnregistrer());
            }
            // Whatever the command left open, closing it now asks nothing more.
            DialoguesScriptes::Efface();
            if (!r.poursuit)
                EtudeCommeEnregistree();
            FermeFenetres();
            EXPECT_FALSE(QuestionPosee());
        }
    }
}

// A study window's own Quit and the close box of its frame in the work area ask as the
// main window's commands do: the results window, a law window, the drum indexer and the
// conjugate pair.
struct FenetreTornavel {
    const char* nom;
    // Opens the window, computed or not; nullptr when the window cannot be open uncomputed.
    std::function<QWidget*(FermeturesTornavel&, bool calcule)> ouvre;
    std::function<QWidget*()> ouverte;
    std::function<QWidget*(QWidget*)> quitter; // its own Quit or Back button
    // Yes saves through this fixture's stand-in of the save dialog (not the drum indexer's files).
    bool enregistrable = true;
    // What it asks: the results window goes back to the data window, which keeps the values
    // and lets the results go.
    int question = 818;
};

QWidget* OuvreLoiHes(bool calcule)
{
    QuelLoiSpe::Image10_Click();
    LoiHes* f = LoiHes::Chargee();
    if (!f)
        return nullptr;
    MontreActive(f);
    if (calcule) {
        Saisit(f->Text1, QStringLiteral("90"));
        Saisit(f->Text2, QStringLiteral("45"));
        Saisit(f->Text4, QStringLiteral("60"));
        Clique(f->Calculer);
    }
    return f;
}

QWidget* OuvreIndexeur(bool calcule)
{
    Services.ChoixCameType(QStringLiteral("CylindriqueIndexeur"));
    CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee();
    if (!f)
        return nullptr;
    MontreActive(f);
    if (calcule) {
        TambourTape(f);
        Clique(f->Calculer);
    }
    return f;
}

QWidget* OuvreConjuguees(bool calcule)
{
    Etat.NomFichier.clear();
    Services.ChoixCameType(QStringLiteral("ConjuguesOscillation"));
    CamesConjugeesOscillation* f = CamesConjugeesOscillation::Instance();
    if (!f)
        return nullptr;
    MontreActive(f);
    if (calcule)
        CalculeConjugueesAuClavier(f);
    return f;
}

const FenetreTornavel FenetresTornavel[] = {
    {"resultats",
     [](FermeturesTornavel& t, bool calcule) -> QWidget* {
         if (!calcule)
             return nullptr;
         t.CalculeCameDisque();
         return Resultat::Instance();
     },
     [] { return static_cast<QWidget*>(Resultat::Instance()); },
     [](QWidget* f) { return static_cast<QWidget*>(f->findChild<QPushButton*>(QStringLiteral("Quitter"))); }, true, 2343},
    {"loi de Hesser", [](FermeturesTornavel&, bool calcule) { return OuvreLoiHes(calcule); },
     [] { return static_cast<QWidget*>(LoiHes::Chargee()); },
     [](QWidget* f) { return static_cast<QWidget*>(static_cast<LoiHes*>(f)->Retour); }},
    {"indexeur cylindrique", [](FermeturesTornavel&, bool calcule) { return OuvreIndexeur(calcule); },
     [] { return static_cast<QWidget*>(CylindriqueIndexeur::Chargee()); },
     [](QWidget* f) { return static_cast<QWidget*>(static_cast<CylindriqueIndexeur*>(f)->Quitter); }, false},
    {"cames conjuguees", [](FermeturesTornavel&, bool calcule) { return OuvreConjuguees(calcule); },
     [] { return static_cast<QWidget*>(CamesConjugeesOscillation::Instance()); },
     [](QWidget* f) { return static_cast<QWidget*>(static_cast<CamesConjugeesOscillation*>(f)->Quitter); }},
};

TEST_F(FermeturesTornavel, QuitterEtLaCaseDuCadreDemandentAvant)
{
    const QString loi = dossier->Fichier(QStringLiteral("Profils/loi.Txt"));
    for (const FenetreTornavel& w : FenetresTornavel) {
        for (const bool caseCadre : {false, true}) {
            for (const Reaction& r : Reactions) {
                if (r.reponse == Reponse::Oui && !w.enregistrable)
                    continue;
                SCOPED_TRACE(std::string(w.nom) + (caseCadre ? ", case du cadre: " : ", bouton: ") + r.nom);
                EtudeCommeEnregistree();
                FermeFenetres();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QFile::remove(enregistre);
                QFile::remove(loi);
                QWidget* f = w.ouvre(*this, r.calculee);
                if (!f)
                    continue;
                ASSERT_EQ(EtudeAEnregistrer(), r.calculee);
                DialoguesScriptes::Active(); // fresh queues: an answer no question took stays queued
                if (r.reponse)
                    DialoguesScriptes::AjouteReponse(*r.reponse);
                // A law is saved through the save dialog; a cam study through the stand-in's.
                if (r.reponse == Reponse::Oui && std::string(w.nom) == "loi de Hesser")
                    DialoguesScriptes::AjouteFichier(loi);
                if (caseCadre)
                    CliqueCaseFermeture(f);
                else
                    Clique(w.quitter(f));
                QApplication::processEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                EXPECT_EQ(QuestionPosee(w.question), r.calculee);
                const bool ouverte = w.ouverte() && FenetreEtudeVisible(w.ouverte());
                EXPECT_EQ(ouverte, !r.poursuit);
                // The conjugate pair is written under its own extension, after the name given.
                const QString conjuguees = enregistre + QStringLiteral(".Cjg");
                EXPECT_EQ(QFile::exists(enregistre) || QFile::exists(conjuguees) || QFile::exists(loi),
                          r.reponse == Reponse::Oui);
                QFile::remove(conjuguees);
                EXPECT_EQ(EtudeAEnregistrer(), !r.poursuit);
                // Nothing left to ask about once it is closed; one kept is let go unasked.
                DialoguesScriptes::Efface();
                if (!r.poursuit) {
                    EtudeCommeEnregistree();
                    FermeFenetresAdmises();
                }
                FermeFenetres();
                EXPECT_FALSE(QuestionPosee());
            }
        }
    }
}

// The question that asks before results no file keeps are lost.
bool PerteDemandee()
{
    for (const auto& m : DialoguesScriptes::Messages())
        if (m.texte == Texte(1400) && m.icone == Icone::Question)
            return true;
    return false;
}

// The globoidal indexer of a person's study, opened from the toolbar's New list and computed
// with clicks and keys (GLB 125, KR 26 rollers, 8 stations, 8 rollers, 120 degrees, law MS).
GlobiqueIndexeur* CalculeIndexeurGlobique(FermeturesTornavel& t, bool calcule)
{
    t.Action(QStringLiteral("NouveauGlobiqueIndexeur"))->trigger();
    GlobiqueIndexeur* f = GlobiqueIndexeur::Chargee();
    if (!f)
        return nullptr;
    MontreActive(f->window());
    if (!calcule)
        return f;
    TapeIndexeurGlobique(f);
    DialoguesScriptes::Efface();
    Clique(f->Calculer);
    return f;
}

// A computed globoidal indexer keeps its results in no file: every command that closes the
// study (the inertia calculator among them) asks before they are lost. No keeps the window
// with its results on show and printable; Yes closes it and the command goes on; an
// indexer not computed closes without a word.
TEST_F(FermeturesTornavel, UnIndexeurGlobiqueCalculeNEstPasPerduSansDemander)
{
    const struct {
        const char* nom;
        bool calcule;
        std::optional<Reponse> reponse;
        bool poursuit;
    } reactions[] = {
        {"rien de calcule", false, std::nullopt, true},
        {"garde", true, Reponse::Non, false},
        {"abandonne", true, Reponse::Oui, true},
    };
    for (const CommandeTornavel& c : CommandesTornavel) {
        for (const auto& r : reactions) {
            SCOPED_TRACE(std::string(c.nom) + ": " + r.nom);
            EtudeCommeEnregistree();
            FermeFenetres();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // What the commands open is told by the type and the file name: neither is the
            // indexer's (it keeps the cam type as it was).
            Etat.Came->Type = TypeCame::Angulaire;
            Etat.NomFichier.clear();
            GlobiqueIndexeur* f = CalculeIndexeurGlobique(*this, r.calcule);
            ASSERT_NE(f, nullptr);
            QPointer<GlobiqueIndexeur> indexeur = f;
            const QString capacite = f->Legende(QStringLiteral("Label16"));
            if (r.calcule) {
                ASSERT_TRUE(DialoguesScriptes::Messages().empty()) << DialoguesScriptes::Messages()[0].texte.toStdString();
                ASSERT_FALSE(capacite.isEmpty());
                ASSERT_TRUE(TravailCalcule(GlobiqueIndexeur::Chargee()));
            }
            DialoguesScriptes::Efface();
            if (r.reponse)
                DialoguesScriptes::AjouteReponse(*r.reponse);
            c.lance(*this);
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(PerteDemandee(), r.calcule);
            EXPECT_FALSE(QuestionPosee()); // nothing to save: Save is not offered
            EXPECT_EQ(c.faite(*this), r.poursuit);
            if (r.poursuit) {
                EXPECT_FALSE(indexeur && FenetreEtudeVisible(indexeur));
                EXPECT_FALSE(TravailCalcule(GlobiqueIndexeur::Chargee()));
            } else {
                ASSERT_TRUE(indexeur);
                EXPECT_TRUE(FenetreEtudeVisible(indexeur));
                EXPECT_EQ(indexeur->Legende(QStringLiteral("Label16")), capacite);
                EXPECT_TRUE(TravailCalcule(GlobiqueIndexeur::Chargee()));
                EXPECT_TRUE(ResultatsSansFichierDansUneFenetre());
            }
            // Closing what is left asks once more only for results still kept.
            DialoguesScriptes::Efface();
            if (!r.poursuit)
                DialoguesScriptes::AjouteReponse(Reponse::Oui);
            FermeFenetres();
            EXPECT_EQ(PerteDemandee(), !r.poursuit);
        }
    }
}

// The globoidal oscillator's results are kept in no file either: the inertia calculator,
// asked from the toolbar over them, asks first; No leaves the calculator shut and the
// oscillator with its results.
TEST_F(FermeturesTornavel, LeCalculateurDInertiesDemandeAvantDeFermerUnOscillateurGlobiqueCalcule)
{
    for (const Reponse reponse : {Reponse::Non, Reponse::Oui}) {
        SCOPED_TRACE(reponse == Reponse::Oui ? "oui" : "non");
        EtudeCommeEnregistree();
        FermeFenetres();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // GLO 160 with KR 26 rollers, four rollers 40 degrees apart, 60 degrees of swing, the
        // zones 120 / 60 / 120 / 60, laws MS out and MSH back.
        Action(QStringLiteral("NouveauGlobiqueOscillateur"))->trigger();
        QPointer<GlobiqueOscillateur> f = GlobiqueOscillateur::Chargee();
        ASSERT_TRUE(f);
        MontreActive(f->window());
        TapeOscillateurGlobique(f);
        DialoguesScriptes::Efface();
        Clique(f->Calculer);
        ASSERT_TRUE(DialoguesScriptes::Messages().empty()) << DialoguesScriptes::Messages()[0].texte.toStdString();
        const QString capacite = f->Legende(QStringLiteral("Label16"));
        ASSERT_FALSE(capacite.isEmpty());
        ASSERT_TRUE(TravailCalcule(GlobiqueOscillateur::Chargee()));

        DialoguesScriptes::Efface();
        DialoguesScriptes::AjouteReponse(reponse);
        InertiesVues = false;
        PeutEtreModale([this] { Clique(Bouton(QStringLiteral("Inerties"))); },
                       [](QDialog* d) { InertiesVues = qobject_cast<Inerties*>(d) != nullptr; });
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(PerteDemandee());
        EXPECT_EQ(InertiesVues, reponse == Reponse::Oui);
        if (reponse == Reponse::Oui) {
            EXPECT_FALSE(f);
            EXPECT_FALSE(TravailCalcule(GlobiqueOscillateur::Chargee()));
        } else {
            ASSERT_TRUE(f);
            EXPECT_TRUE(FenetreEtudeVisible(f));
            EXPECT_EQ(f->Legende(QStringLiteral("Label16")), capacite);
            EXPECT_TRUE(TravailCalcule(GlobiqueOscillateur::Chargee()));
            DialoguesScriptes::AjouteReponse(Reponse::Oui);
        }
    }
}

// The inertia calculator closes over a list of solids only when the user lets it go:
// Escape, its Quit button, its menu item and its close box ask; an empty list closes at once.
TEST_F(FermeturesTornavel, LeCalculateurDInertiesDemandeAvantDePerdreSaListe)
{
    const std::pair<const char*, std::function<void(Inerties*)>> fermetures[] = {
        {"Echap", [](Inerties* f) { QTest::keyClick(f, Qt::Key_Escape); }},
        {"bouton Quitter", [](Inerties* f) { Clique(f->Ok); }},
        {"menu Quitter", [](Inerties* f) { f->M_InertieFinCalcul->trigger(); }},
        {"case de fermeture", [](Inerties* f) { f->close(); }},
    };
    ASSERT_NO_THROW(EcritImagesSolides(Etat.CheminAppli));
    for (const auto& [nom, ferme] : fermetures) {
        for (const bool liste : {false, true}) {
            for (const Reponse reponse : {Reponse::Non, Reponse::Oui}) {
                if (!liste && reponse == Reponse::Non)
                    continue;
                SCOPED_TRACE(std::string(nom) + (liste ? ", une liste" : ", liste vide")
                             + (reponse == Reponse::Oui ? ", oui" : ", non"));
                DialoguesScriptes::Efface();
                bool ouverteApres = false;
                int questions = 0;
                PeutEtreModale([this] { Clique(Bouton(QStringLiteral("Inerties"))); },
                               [&](QDialog* d) {
                                   auto* f = qobject_cast<Inerties*>(d);
                                   ASSERT_NE(f, nullptr);
                                   if (liste) {
                                       // A disc of steel, 400 by 50 mm, listed with "+".
                                       f->MenuSolide(1)->trigger();
                                       QTest::mouseClick(f->MasseSpecifique, Qt::LeftButton, {},
                                                         QPoint(8, f->MasseSpecifique->height() / 2));
                                       Saisit(f->Text3, QStringLiteral("7850"));
                                       Saisit(f->Text6, QStringLiteral("400"));
                                       Saisit(f->Text8, QStringLiteral("50"));
                                       Clique(f->Plus);
                                       ASSERT_EQ(f->Etats().Liste.Lignes.size(), 2u);
                                   }
                                   // Fresh queues: an answer no question took stays queued.
                                   DialoguesScriptes::Active();
                                   DialoguesScriptes::AjouteReponse(reponse);
                                   ferme(f);
                                   QApplication::processEvents();
                                   for (const auto& m : DialoguesScriptes::Messages())
                                       questions += m.texte == Texte(830);
                                   ouverteApres = f->isVisible();
                               });
                EXPECT_EQ(questions, liste ? 1 : 0);
                EXPECT_EQ(ouverteApres, liste && reponse == Reponse::Non);
            }
        }
    }
}

// The closing questions by number: typed work (1500), the study not saved (818), typed work
// over a study not saved (2280); each text as it read when the command began.
using TextesFermeture = std::vector<std::pair<int, QString>>;
TextesFermeture TextesDeFermeture()
{
    return {{1500, Texte(1500)}, {818, Texte(818)}, {2280, Texte(2280)}};
}

// The closing questions a command asked, in their order.
std::vector<int> QuestionsDeFermeture(const TextesFermeture& textes)
{
    std::vector<int> vues;
    for (const auto& m : DialoguesScriptes::Messages())
        for (const auto& [numero, texte] : textes)
            if (m.texte == texte)
                vues.push_back(numero);
    return vues;
}

// Where typed work waits when a command closes the study, what the user answers, and what
// must follow.
enum class Tapee { DansLesDonnees, DansLesResultats, Rien };
struct CasSaisie {
    const char* nom;
    Tapee ou;
    std::vector<Reponse> reponses;
    std::vector<int> questions;
    bool poursuit;
};
const CasSaisie CasSaisies[] = {
    {"donnees tapees, Annuler", Tapee::DansLesDonnees, {Reponse::Annuler}, {1500}, false},
    {"donnees tapees, OK", Tapee::DansLesDonnees, {Reponse::Ok}, {1500}, true},
    {"resultats retapes, Annuler", Tapee::DansLesResultats, {Reponse::Annuler}, {2280}, false},
    {"resultats retapes, OK", Tapee::DansLesResultats, {Reponse::Ok}, {2280}, true},
    {"calculee, rien de retape, Non", Tapee::Rien, {Reponse::Non}, {818}, true},
};

// The typed field of a case, typed with real keys: a value in the data window of a new disc
// cam, or one in the results of a computed study not saved (not computed again).
QPointer<QLineEdit> TapePourLeCas(FermeturesTornavel& t, Tapee ou)
{
    if (ou == Tapee::DansLesDonnees) {
        Etat.Came->Type = TypeCame::Angulaire;
        DatoCama* d = DatoCama::Instance();
        MontreFenetreEtude(d);
        MontreActive(d);
        SaisitEtQuitte({{d->Text1, "100"}, {d->Text3, "60"}});
        return d->Text3;
    }
    t.CalculeCameDisque();
    if (ou == Tapee::Rien)
        return nullptr;
    QLineEdit* champ = Resultat::Instance()->Champ(5);
    SaisitEtQuitte(champ, champ->text() + QStringLiteral("1"));
    return champ;
}

QString LangueAvant;

// Every command that closes the study asks once: about typed work in its windows, about the
// study, or about both in one question when typed work lies over a study not saved (which
// cannot be saved before it is computed again); Cancel stops the whole closing, the value
// typed and the study as they were.
TEST_F(FermeturesTornavel, ChaqueCommandeQuiFermeLEtudeDemandeDAbordPourLaSaisie)
{
    std::vector<CommandeTornavel> commandes(std::begin(CommandesTornavel), std::end(CommandesTornavel));
    commandes.push_back({"Langues > une autre langue",
                         [](FermeturesTornavel& t) {
                             for (QAction* a : t.Principale()->ElementsLangues())
                                 if (a->isVisible() && !a->text().isEmpty() && a->text() != LangueAvant) {
                                     a->trigger();
                                     return;
                                 }
                             ADD_FAILURE() << "no other language";
                         },
                         [](FermeturesTornavel&) { return Etat.LangueTravail != LangueAvant; }});
    for (const CommandeTornavel& c : commandes) {
        for (const CasSaisie& k : CasSaisies) {
            SCOPED_TRACE(std::string(c.nom) + ": " + k.nom);
            FermeFenetresAdmises();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QFile::remove(enregistre);
            const QPointer<QLineEdit> champ = TapePourLeCas(*this, k.ou);
            const QString tape = champ ? champ->text() : QString();
            ASSERT_EQ(EtudeAEnregistrer(), k.ou != Tapee::DansLesDonnees);
            DialoguesScriptes::Active(); // fresh queues: an answer no question took stays queued
            for (const Reponse r : k.reponses)
                DialoguesScriptes::AjouteReponse(r);
            const TextesFermeture textes = TextesDeFermeture();
            LangueAvant = Etat.LangueTravail;
            c.lance(*this);
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(QuestionsDeFermeture(textes), k.questions);
            EXPECT_EQ(c.faite(*this), k.poursuit);
            if (!k.poursuit) {
                // Kept: the window on screen with the value typed, the study still to save.
                ASSERT_FALSE(champ.isNull());
                EXPECT_TRUE(champ->isVisible());
                EXPECT_EQ(champ->text(), tape);
                EXPECT_EQ(EtudeAEnregistrer(), k.ou != Tapee::DansLesDonnees);
                EXPECT_EQ(Etat.LangueTravail, LangueAvant);
            } else {
                EXPECT_TRUE(champ.isNull() || !champ->isVisible());
                EXPECT_FALSE(EtudeAEnregistrer());
            }
        }
    }
}

// Quit from the menu, the toolbar and the main window's close box: the cases where the
// program goes on (a question cancelled), every question asked in its order, the value typed
// and the study kept; the program ends at once on the other answers, as the closing
// commands above go on.
TEST_F(FermeturesTornavel, QuitterDemandeDAbordPourLaSaisie)
{
    const std::pair<const char*, std::function<void(FermeturesTornavel&)>> quitter[] = {
        {"Fichier > Quitter", [](FermeturesTornavel& t) { t.Action(QStringLiteral("FichierQuitte"))->trigger(); }},
        {"bouton Quitter de la barre", [](FermeturesTornavel& t) { Clique(t.Bouton(QStringLiteral("Quitter"))); }},
        {"case de fermeture de la fenetre principale", [](FermeturesTornavel& t) { EXPECT_FALSE(t.Principale()->close()); }},
    };
    for (const auto& [nom, lance] : quitter) {
        for (const CasSaisie& k : CasSaisies) {
            if (k.poursuit)
                continue;
            SCOPED_TRACE(std::string(nom) + ": " + k.nom);
            FermeFenetresAdmises();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const QPointer<QLineEdit> champ = TapePourLeCas(*this, k.ou);
            const QString tape = champ ? champ->text() : QString();
            DialoguesScriptes::Active(); // fresh queues: an answer no question took stays queued
            for (const Reponse r : k.reponses)
                DialoguesScriptes::AjouteReponse(r);
            lance(*this);
            QApplication::processEvents();
            EXPECT_EQ(QuestionsDeFermeture(TextesDeFermeture()), k.questions);
            ASSERT_FALSE(champ.isNull());
            EXPECT_TRUE(champ->isVisible());
            EXPECT_EQ(champ->text(), tape);
            EXPECT_EQ(EtudeAEnregistrer(), k.ou != Tapee::DansLesDonnees);
            EXPECT_TRUE(Principale()->isVisible());
        }
    }
}

// The globoidal windows' results are kept in no file: their own Back and the close box of
// their frame ask before the results are lost; No keeps the window with its results, Yes
// closes it.
TEST_F(FermeturesTornavel, LeRetourDesFenetresGlobiquesDemandeAvantDePerdreLeCalcul)
{
    for (const bool caseCadre : {false, true}) {
        for (const Reponse reponse : {Reponse::Non, Reponse::Oui}) {
            SCOPED_TRACE(std::string(caseCadre ? "case du cadre" : "Retour") + (reponse == Reponse::Oui ? ", oui" : ", non"));
            FermeFenetresAdmises();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QPointer<GlobiqueIndexeur> f = CalculeIndexeurGlobique(*this, true);
            ASSERT_TRUE(f);
            ASSERT_TRUE(TravailCalcule(GlobiqueIndexeur::Chargee()));
            const QString capacite = f->Legende(QStringLiteral("Label16"));
            DialoguesScriptes::Active();
            DialoguesScriptes::AjouteReponse(reponse);
            if (caseCadre)
                CliqueCaseFermeture(f);
            else
                Clique(f->Quitter);
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(PerteDemandee());
            if (reponse == Reponse::Non) {
                ASSERT_TRUE(f);
                EXPECT_TRUE(FenetreEtudeVisible(f));
                EXPECT_EQ(f->Legende(QStringLiteral("Label16")), capacite);
                EXPECT_TRUE(TravailCalcule(GlobiqueIndexeur::Chargee()));
            } else {
                EXPECT_FALSE(f && FenetreEtudeVisible(f));
                EXPECT_FALSE(TravailCalcule(GlobiqueIndexeur::Chargee()));
            }
        }
    }
}

// Zezarododod: Quit, the main window's close box, another mechanism from the toolbar, the
// chooser and the text editor ask about a computed linkage not saved, as its language
// switch does.
class FermeturesZezarododod : public ZezarodododLance<::testing::Test> {
public:
    MdiGene* Principale() { return Zezarododod::FenetrePrincipale(); }
    FenetreMecanisme* Calcule()
    {
        EXPECT_TRUE(OuvreMecanisme(QStringLiteral("BielPist")));
        FenetreMecanisme* f = FenetreOuverte(QStringLiteral("BielPist"));
        if (!f)
            return nullptr;
        MontreActive(f->window());
        for (const auto& [nom, texte] : {std::pair{"Text1", "50"}, {"Text2", "200"}, {"Text3", "1000"}})
            Saisit(f->Champ(QString::fromLatin1(nom)), QString::fromLatin1(texte));
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        f->FinitAnimation();
        EXPECT_TRUE(EtudeAEnregistrer());
        return f;
    }
    QWidget* Bouton(int index) { return Principale()->Toolbar1()->widgetForAction(Principale()->Bouton(index)); }
};

TEST_F(FermeturesZezarododod, ChaqueCommandeQuiFermeLeMecanismeDemandeAvant)
{
    const struct {
        const char* nom;
        std::function<void(FermeturesZezarododod&)> lance;
        std::function<bool()> faite;
    } commandes[] = {
        {"bouton Croix de Malte de la barre", [](FermeturesZezarododod& t) { Clique(t.Bouton(4)); },
         [] { return FenetreOuverte(QStringLiteral("Croixmal")) && !FenetreOuverte(QStringLiteral("BielPist")); }},
        {"element Excentrique du menu de la barre",
         [](FermeturesZezarododod& t) { t.Principale()->ElementDeroulant(9)->trigger(); },
         [] { return FenetreOuverte(QStringLiteral("Excentr")) && !FenetreOuverte(QStringLiteral("BielPist")); }},
        {"bouton du choix anime", [](FermeturesZezarododod& t) { Clique(t.Bouton(2)); },
         [] { return FenetreQuelGene() && !FenetreOuverte(QStringLiteral("BielPist")); }},
        {"bouton Quitter du mecanisme",
         [](FermeturesZezarododod&) {
             if (!FenetreOuverte(QStringLiteral("BielPist")))
                 ASSERT_TRUE(OuvreMecanisme(QStringLiteral("BielPist")));
             QTest::mouseClick(FenetreOuverte(QStringLiteral("BielPist"))->Quitter, Qt::LeftButton);
         },
         [] { return !FenetreOuverte(QStringLiteral("BielPist")); }},
        {"case de fermeture du cadre du mecanisme",
         [](FermeturesZezarododod&) {
             if (!FenetreOuverte(QStringLiteral("BielPist")))
                 ASSERT_TRUE(OuvreMecanisme(QStringLiteral("BielPist")));
             CliqueCaseFermeture(FenetreOuverte(QStringLiteral("BielPist")));
         },
         [] { return !FenetreOuverte(QStringLiteral("BielPist")); }},
        {"Langues > Modification", [](FermeturesZezarododod& t) { t.Principale()->FichierLanguesModification->trigger(); },
         [] { return !FenetreOuverte(QStringLiteral("BielPist")); }},
    };
    int n = 0;
    for (const auto& c : commandes) {
        for (const Reaction& r : Reactions) {
            SCOPED_TRACE(std::string(c.nom) + ": " + r.nom);
            FermeZezarodododAdmis();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (r.calculee)
                ASSERT_NE(Calcule(), nullptr);
            DialoguesScriptes::Efface();
            if (r.reponse)
                DialoguesScriptes::AjouteReponse(*r.reponse);
            const QString table = dossier->Fichier(QStringLiteral("Profils/table%1.Txt").arg(n++));
            if (r.reponse == Reponse::Oui)
                DialoguesScriptes::AjouteFichier(table);
            c.lance(*this);
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(QuestionPosee(), r.calculee);
            EXPECT_EQ(c.faite(), r.poursuit);
            EXPECT_EQ(QFile::exists(table), r.reponse == Reponse::Oui);
            EXPECT_EQ(EtudeAEnregistrer(), !r.poursuit);
            EXPECT_EQ(FenetreOuverte(QStringLiteral("BielPist")) != nullptr, !r.poursuit);
        }
    }
}

// Quit from the menu and the main window's close box ask about a computed linkage; Cancel
// keeps the program, the linkage and its flag (the other answers end the program).
TEST_F(FermeturesZezarododod, QuitterEtLaCaseDeFermetureAnnulesGardentLeMecanisme)
{
    const struct {
        const char* nom;
        std::function<void(FermeturesZezarododod&)> lance;
    } commandes[] = {
        {"Fichier > Quitter", [](FermeturesZezarododod& t) { t.Principale()->FichierQuitte->trigger(); }},
        {"case de fermeture", [](FermeturesZezarododod& t) { EXPECT_FALSE(t.Principale()->close()); }},
    };
    for (const auto& c : commandes) {
        SCOPED_TRACE(c.nom);
        FermeZezarodododAdmis();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_NE(Calcule(), nullptr);
        DialoguesScriptes::Efface();
        DialoguesScriptes::AjouteReponse(Reponse::Annuler);
        c.lance(*this);
        QApplication::processEvents();
        EXPECT_TRUE(QuestionPosee());
        EXPECT_TRUE(EtudeAEnregistrer());
        EXPECT_NE(FenetreOuverte(QStringLiteral("BielPist")), nullptr);
        EXPECT_TRUE(Principale()->isVisible());
    }
    EtudeCommeEnregistree();
}

// Typed values of a linkage, not computed, are asked about by every command that closes it,
// in one question with the linkage computed before and not saved; Cancel keeps the window
// with what was typed.
TEST_F(FermeturesZezarododod, ChaqueCommandeQuiFermeLeMecanismeDemandeDAbordPourLaSaisie)
{
    const struct {
        const char* nom;
        std::function<void(FermeturesZezarododod&)> lance;
    } commandes[] = {
        {"bouton Croix de Malte de la barre", [](FermeturesZezarododod& t) { Clique(t.Bouton(4)); }},
        {"element Excentrique du menu de la barre",
         [](FermeturesZezarododod& t) { t.Principale()->ElementDeroulant(9)->trigger(); }},
        {"bouton du choix anime", [](FermeturesZezarododod& t) { Clique(t.Bouton(2)); }},
        {"Langues > Modification", [](FermeturesZezarododod& t) { t.Principale()->FichierLanguesModification->trigger(); }},
    };
    const struct {
        const char* nom;
        bool calcule;
        std::vector<Reponse> reponses;
        std::vector<int> questions;
        bool poursuit;
    } cas[] = {
        {"tape, Annuler", false, {Reponse::Annuler}, {1500}, false},
        {"tape, OK", false, {Reponse::Ok}, {1500}, true},
        {"calcule puis retape, Annuler", true, {Reponse::Annuler}, {2280}, false},
        {"calcule puis retape, OK", true, {Reponse::Ok}, {2280}, true},
    };
    for (const auto& c : commandes) {
        for (const auto& k : cas) {
            SCOPED_TRACE(std::string(c.nom) + ": " + k.nom);
            FermeZezarodododAdmis();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QPointer<FenetreMecanisme> f;
            if (k.calcule) {
                f = Calcule();
            } else {
                ASSERT_TRUE(OuvreMecanisme(QStringLiteral("BielPist")));
                f = FenetreOuverte(QStringLiteral("BielPist"));
                ASSERT_TRUE(f);
                MontreActive(f->window());
            }
            ASSERT_TRUE(f);
            SaisitEtQuitte(f->Champ(QStringLiteral("Text2")), QStringLiteral("210"));
            DialoguesScriptes::Active(); // fresh queues: an answer no question took stays queued
            for (const Reponse r : k.reponses)
                DialoguesScriptes::AjouteReponse(r);
            const TextesFermeture textes = TextesDeFermeture();
            c.lance(*this);
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(QuestionsDeFermeture(textes), k.questions);
            EXPECT_EQ(FenetreOuverte(QStringLiteral("BielPist")) != nullptr, !k.poursuit);
            if (!k.poursuit) {
                ASSERT_TRUE(f);
                EXPECT_EQ(f->Champ(QStringLiteral("Text2"))->text(), QStringLiteral("210"));
                EXPECT_EQ(EtudeAEnregistrer(), k.calcule);
            }
        }
    }
}

// Quit and the main window's close box: typed values asked about first; Cancel keeps the
// program and the values (OK ends the program at once).
TEST_F(FermeturesZezarododod, QuitterDemandeDAbordPourLaSaisie)
{
    const std::pair<const char*, std::function<void(FermeturesZezarododod&)>> quitter[] = {
        {"Fichier > Quitter", [](FermeturesZezarododod& t) { t.Principale()->FichierQuitte->trigger(); }},
        {"case de fermeture", [](FermeturesZezarododod& t) { EXPECT_FALSE(t.Principale()->close()); }},
    };
    for (const auto& [nom, lance] : quitter) {
        SCOPED_TRACE(nom);
        FermeZezarodododAdmis();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(OuvreMecanisme(QStringLiteral("BielPist")));
        QPointer<FenetreMecanisme> f = FenetreOuverte(QStringLiteral("BielPist"));
        ASSERT_TRUE(f);
        MontreActive(f->window());
        SaisitEtQuitte(f->Champ(QStringLiteral("Text2")), QStringLiteral("210"));
        DialoguesScriptes::Active();
        DialoguesScriptes::AjouteReponse(Reponse::Annuler);
        lance(*this);
        QApplication::processEvents();
        EXPECT_EQ(QuestionsDeFermeture(TextesDeFermeture()), std::vector<int>{1500});
        ASSERT_TRUE(f);
        EXPECT_EQ(FenetreOuverte(QStringLiteral("BielPist")), f.data());
        EXPECT_EQ(f->Champ(QStringLiteral("Text2"))->text(), QStringLiteral("210"));
        EXPECT_TRUE(Principale()->isVisible());
    }
}

} // namespace

// The cam type chooser's Quit cancels it: a computed disc cam not saved, the chooser opened
// from File > New and quit with a click, is still the study to save. Every command on it
// after that asks in a real box, and Enter (its default) keeps the study and its results on
// screen; Escape in the results closes nothing.
TEST_F(FermeturesTornavel, LeQuitterDuSelecteurNeChangeRien)
{
    const struct {
        const char* nom;
        std::function<void(FermeturesTornavel&, BoitesAuClavier&)> lance;
        int question; // 0: none
    } cas[] = {
        // Back to the data window: its values come back, the results go.
        {"Quitter des resultats",
         [](FermeturesTornavel&, BoitesAuClavier&) { Clique(Resultat::Instance()->findChild<QPushButton*>(QStringLiteral("Quitter"))); },
         2343},
        {"case du cadre des resultats", [](FermeturesTornavel&, BoitesAuClavier&) { CliqueCaseFermeture(Resultat::Instance()); },
         2343},
        {"Echap dans les resultats", [](FermeturesTornavel&, BoitesAuClavier&) { QTest::keyClick(Resultat::Instance(), Qt::Key_Escape); },
         0},
        {"Fichier > Nouveau, puis un type",
         [](FermeturesTornavel& t, BoitesAuClavier&) {
             PeutEtreModale([&t] { t.Action(QStringLiteral("FichierNouveau"))->trigger(); },
                            [](QDialog* d) {
                                if (auto* c = qobject_cast<CameType*>(d))
                                    QTest::mouseClick(c->Image2, Qt::LeftButton);
                            });
         },
         818},
        {"Fichier > Ouvrir",
         [](FermeturesTornavel& t, BoitesAuClavier& b) {
             b.AjouteFichier(t.autre);
             t.Action(QStringLiteral("FichierOuvrir"))->trigger();
         },
         818},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EtudeCommeEnregistree();
        FermeFenetres();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CalculeCameDisque();
        const double vitesseMaxi = Etat.Came->VitesseMaxi;
        PeutEtreModale([this] { Action(QStringLiteral("FichierNouveau"))->trigger(); },
                       [](QDialog* d) {
                           if (auto* choix = qobject_cast<CameType*>(d))
                               QTest::mouseClick(choix->Quitter, Qt::LeftButton);
                       });
        QApplication::processEvents();
        ASSERT_TRUE(Resultat::Instance() && Resultat::Instance()->isVisible());
        EXPECT_EQ(Etat.Came->Type, TypeCame::Angulaire);
        EXPECT_TRUE(Etat.Document->ResultatsCourants());
        ASSERT_TRUE(EtudeAEnregistrer());
        MontreActive(Resultat::Instance());
        QStringList textes;
        {
            BoitesAuClavier boites(Qt::Key_Return);
            c.lance(*this, boites);
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            textes = boites.Textes();
        }
        EXPECT_EQ(textes, c.question ? QStringList{Texte(c.question)} : QStringList{});
        ASSERT_TRUE(Resultat::Instance());
        EXPECT_TRUE(Resultat::Instance()->isVisible());
        EXPECT_EQ(Etat.Came->Type, TypeCame::Angulaire);
        EXPECT_EQ(Etat.NomFichier, QStringLiteral("Essai"));
        EXPECT_EQ(Etat.Came->VitesseMaxi, vitesseMaxi);
        EXPECT_TRUE(Etat.Document->ResultatsCourants());
        EXPECT_TRUE(EtudeAEnregistrer());
    }
    EtudeCommeEnregistree();
    FermeFenetres();
}

namespace {

// The study under a closing command, and the one question it must bring: its text, the
// answers it offers (Cancel, the default, keeps everything).
enum class EtatEtude { Enregistree, Calculee, RetapeeSurCalculee, RetapeeSurEnregistree, TapeeJamaisCalculee };
struct CasQuestion {
    const char* nom;
    EtatEtude etat;
    int question; // 0: none is asked
    QMessageBox::StandardButtons reponses;
};
const CasQuestion CasQuestions[] = {
    {"calculee et enregistree", EtatEtude::Enregistree, 0, {}},
    {"calculee, pas enregistree", EtatEtude::Calculee, 818, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
    // Saving is not offered: it would be refused, the values typed not being computed.
    {"retapee sur une etude calculee pas enregistree", EtatEtude::RetapeeSurCalculee, 2280,
     QMessageBox::Ok | QMessageBox::Cancel},
    {"retapee sur une etude enregistree", EtatEtude::RetapeeSurEnregistree, 1500, QMessageBox::Ok | QMessageBox::Cancel},
    {"tapee, jamais calculee", EtatEtude::TapeeJamaisCalculee, 1500, QMessageBox::Ok | QMessageBox::Cancel},
};

std::vector<QMessageBox::StandardButton> Reponses(const CasQuestion& k)
{
    std::vector<QMessageBox::StandardButton> r;
    for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok, QMessageBox::Cancel})
        if (k.reponses.testFlag(b))
            r.push_back(b);
    if (r.empty())
        r.push_back(QMessageBox::NoButton);
    return r;
}

const char* NomReponse(QMessageBox::StandardButton b)
{
    switch (b) {
    case QMessageBox::Yes: return "Oui";
    case QMessageBox::No: return "Non";
    case QMessageBox::Ok: return "OK";
    case QMessageBox::Cancel: return "Annuler";
    default: return "rien";
    }
}

QByteArray Octets(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The study brought to its state with keys and clicks: the field typed last (none when
// nothing is typed), the window it is in, and the study file its calculation gives.
struct EtudePreparee {
    QPointer<QLineEdit> champ;
    QPointer<QWidget> fenetre;
    QByteArray calculee;
};

EtudePreparee Prepare(FermeturesTornavel& t, EtatEtude etat)
{
    EtudePreparee e;
    if (etat == EtatEtude::TapeeJamaisCalculee) {
        e.champ = TapePourLeCas(t, Tapee::DansLesDonnees);
        e.fenetre = DatoCama::Instance();
        return e;
    }
    t.CalculeCameDisque();
    e.calculee = ContenuFichierCame();
    e.fenetre = Resultat::Instance();
    if (etat == EtatEtude::Enregistree || etat == EtatEtude::RetapeeSurEnregistree)
        EtudeCommeEnregistree();
    if (etat == EtatEtude::RetapeeSurCalculee || etat == EtatEtude::RetapeeSurEnregistree) {
        e.champ = Resultat::Instance()->Champ(5);
        SaisitEtQuitte(e.champ, e.champ->text() + QStringLiteral("1"));
    }
    return e;
}

// The same from a clean start: every window closed, nothing saved as `enregistre`, the
// main window in front.
EtudePreparee PrepareSurLaPrincipale(FermeturesTornavel& t, EtatEtude etat, const QString& enregistre)
{
    EtudeCommeEnregistree();
    FermeFenetresAdmises();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QFile::remove(enregistre);
    MontreActive(t.Principale());
    return Prepare(t, etat);
}

// The question asked, as the box showed it: the one expected, with its answers and Cancel
// for Enter, and no other closing question after it.
void VerifieLaQuestion(const CasQuestion& k, const std::vector<BoitesCliquees::Vue>& vues)
{
    if (k.question == 0) {
        EXPECT_TRUE(vues.empty()) << vues.front().texte.toStdString();
        return;
    }
    ASSERT_FALSE(vues.empty());
    EXPECT_EQ(vues[0].texte, Texte(k.question));
    EXPECT_EQ(vues[0].boutons, k.reponses);
    EXPECT_EQ(vues[0].defaut, QMessageBox::Cancel);
    for (size_t i = 1; i < vues.size(); ++i)
        for (int autre : {1500, 818, 2280})
            EXPECT_NE(vues[i].texte, Texte(autre)) << "a second question";
}

// Cancel kept the study as it was, and the field marked has the keys, its text selected.
void VerifieGardee(const EtudePreparee& e, const QString& tape, bool aEnregistrer)
{
    ASSERT_TRUE(e.fenetre);
    EXPECT_TRUE(FenetreEtudeVisible(e.fenetre));
    if (e.champ) {
        EXPECT_TRUE(e.champ->isVisible());
        EXPECT_EQ(e.champ->text(), tape);
    }
    EXPECT_EQ(EtudeAEnregistrer(), aEnregistrer);
    VerifieChiffreSansTab(e.fenetre, ChampsSaisie(e.fenetre), '7');
}

} // namespace

// Each command that closes the cam study, over each state the study can be in, asks one
// question whose every answer is carried out, each given by a click on the real box: Cancel
// keeps the study and what was typed, the command not done, and the field marked has the
// keys; OK and No let the study go unsaved and the command runs; Yes saves the study as it
// was computed, then the command runs. Nothing uncomputed is ever offered for saving.
TEST_F(FermeturesTornavel, UneSeuleQuestionDontChaqueReponseSeFait)
{
    const struct {
        const char* nom;
        std::function<void(FermeturesTornavel&)> lance;
        std::function<bool(FermeturesTornavel&)> faite;
    } chemins[] = {
        {"Fichier > Ouvrir", [](FermeturesTornavel& t) { t.Action(QStringLiteral("FichierOuvrir"))->trigger(); },
         [](FermeturesTornavel&) { return Etat.NomFichier == QLatin1String("autre.Ang") && Resultat::Instance(); }},
        {"Fichier > Nouveau, puis le type choisi",
         NouveauParLeMenu, NouvelleCameLineaireOuverte},
        {"un autre type par la fleche Nouveau",
         NouveauParLaFleche, NouvelleCameLineaireOuverte},
    };
    // Yes saves through this stand-in of the save panel: the study file, as it stands.
    Services.AfficheSeleSauv = [this] { EcritFichierCame(enregistre); };
    for (const auto& c : chemins) {
        for (const CasQuestion& k : CasQuestions) {
            for (const QMessageBox::StandardButton reponse : Reponses(k)) {
                SCOPED_TRACE(std::string(c.nom) + ": " + k.nom + ", " + NomReponse(reponse));
                const EtudePreparee e = PrepareSurLaPrincipale(*this, k.etat, enregistre);
                ASSERT_TRUE(e.fenetre);
                const QString tape = e.champ ? e.champ->text() : QString();
                const bool aEnregistrer = EtudeAEnregistrer();
                std::vector<BoitesCliquees::Vue> vues;
                {
                    BoitesCliquees boites(reponse, autre);
                    c.lance(*this);
                    QApplication::processEvents();
                    vues = boites.vues;
                }
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                VerifieLaQuestion(k, vues);
                const bool gardee = reponse == QMessageBox::Cancel;
                EXPECT_EQ(c.faite(*this), !gardee);
                // Only a study as computed is saved, and only by Yes.
                EXPECT_EQ(QFile::exists(enregistre), reponse == QMessageBox::Yes);
                if (reponse == QMessageBox::Yes)
                    EXPECT_EQ(Octets(enregistre), e.calculee);
                if (gardee)
                    VerifieGardee(e, tape, aEnregistrer);
                else
                    EXPECT_FALSE(EtudeAEnregistrer());
            }
        }
    }
}

// The program's end asks the same one question: Cancel (its default, clicked on the real box)
// keeps the program, the study and what was typed, the field marked with the keys; every
// other answer ends the program at once (in a child process, as the end cannot be undone),
// Yes having saved the study as it was computed, and nothing else saved.
TEST_F(FermeturesTornavel, LaFinDuProgrammeNePoseQueLaQuestionDontChaqueReponseSeFait)
{
    const std::pair<const char*, std::function<void(FermeturesTornavel&)>> quitter[] = {
        {"Fichier > Quitter", [](FermeturesTornavel& t) { t.Action(QStringLiteral("FichierQuitte"))->trigger(); }},
        {"case de fermeture de la fenetre principale", [](FermeturesTornavel& t) { t.Principale()->close(); }},
    };
    Services.AfficheSeleSauv = [this] { EcritFichierCame(enregistre); };
    for (const auto& [nom, lance] : quitter) {
        for (const CasQuestion& k : CasQuestions) {
            for (const QMessageBox::StandardButton reponse : Reponses(k)) {
                SCOPED_TRACE(std::string(nom) + ": " + k.nom + ", " + NomReponse(reponse));
                const EtudePreparee e = PrepareSurLaPrincipale(*this, k.etat, enregistre);
                ASSERT_TRUE(e.fenetre);
                if (reponse != QMessageBox::Cancel) {
                    const Reponse scriptee = reponse == QMessageBox::Yes ? Reponse::Oui
                                             : reponse == QMessageBox::No ? Reponse::Non
                                                                          : Reponse::Ok;
                    const int question = k.question;
                    EXPECT_EXIT(
                        {
                            DialoguesScriptes::Active();
                            if (question)
                                DialoguesScriptes::AjouteReponse(scriptee);
                            lance(*this);
                            std::_Exit(3);
                        },
                        ::testing::ExitedWithCode(0), "");
                    EXPECT_EQ(QFile::exists(enregistre), reponse == QMessageBox::Yes);
                    if (reponse == QMessageBox::Yes)
                        EXPECT_EQ(Octets(enregistre), e.calculee);
                    continue;
                }
                const QString tape = e.champ ? e.champ->text() : QString();
                const bool aEnregistrer = EtudeAEnregistrer();
                std::vector<BoitesCliquees::Vue> vues;
                {
                    BoitesCliquees boites(reponse);
                    lance(*this);
                    QApplication::processEvents();
                    vues = boites.vues;
                }
                VerifieLaQuestion(k, vues);
                EXPECT_TRUE(Principale()->isVisible());
                EXPECT_FALSE(QFile::exists(enregistre));
                VerifieGardee(e, tape, aEnregistrer);
            }
        }
    }
}

// Zezarododod: values typed over a linkage computed and not saved, then a command that closes
// it; the one question offers no save (it would be refused), each answer clicked on the real
// box: OK closes the linkage, nothing saved; Cancel (the default) keeps it with what was typed,
// the field marked with the keys.
TEST_F(FermeturesZezarododod, UneSeuleQuestionDontChaqueReponseSeFait)
{
    const struct {
        const char* nom;
        std::function<void(FermeturesZezarododod&, FenetreMecanisme*)> lance;
    } commandes[] = {
        {"bouton Croix de Malte de la barre", [](FermeturesZezarododod& t, FenetreMecanisme*) { Clique(t.Bouton(4)); }},
        {"bouton Quitter du mecanisme", [](FermeturesZezarododod&, FenetreMecanisme* f) { Clique(f->Quitter); }},
    };
    for (const auto& c : commandes) {
        for (const QMessageBox::StandardButton reponse : {QMessageBox::Ok, QMessageBox::Cancel}) {
            SCOPED_TRACE(std::string(c.nom) + ", " + NomReponse(reponse));
            FermeZezarodododAdmis();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QPointer<FenetreMecanisme> f = Calcule();
            ASSERT_TRUE(f);
            SaisitEtQuitte(f->Champ(QStringLiteral("Text2")), QStringLiteral("210"));
            const QString table = dossier->Fichier(QStringLiteral("Profils/table.Txt"));
            std::vector<BoitesCliquees::Vue> vues;
            {
                BoitesCliquees boites(reponse, table);
                c.lance(*this, f);
                QApplication::processEvents();
                vues = boites.vues;
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_EQ(vues.size(), 1u);
            EXPECT_EQ(vues[0].texte, Texte(2280));
            EXPECT_EQ(vues[0].boutons, QMessageBox::Ok | QMessageBox::Cancel);
            EXPECT_EQ(vues[0].defaut, QMessageBox::Cancel);
            EXPECT_FALSE(QFile::exists(table));
            if (reponse == QMessageBox::Ok) {
                EXPECT_FALSE(FenetreOuverte(QStringLiteral("BielPist")));
                EXPECT_FALSE(EtudeAEnregistrer());
                continue;
            }
            ASSERT_TRUE(f);
            EXPECT_EQ(FenetreOuverte(QStringLiteral("BielPist")), f.data());
            EXPECT_EQ(f->Champ(QStringLiteral("Text2"))->text(), QStringLiteral("210"));
            EXPECT_TRUE(EtudeAEnregistrer());
            VerifieChiffreSansTab(f, ChampsSaisie(f), '7');
        }
    }
    FermeZezarodododAdmis();
}
