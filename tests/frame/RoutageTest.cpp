// Save and Print go to the window in front, each window telling its own work (a window of
// the cam study the study's); one table of windows and the services that must run, in order.
#include "camdesign/calc/EtudeCame.h"
#include "frame/Demarrage.h"
#include "frame/Divers.h"
#include "frame/Routage.h"
#include "platform/Dialogues.h"
#include "platform/Erreurs.h"
#include "state/CalculCame.h"
#include "state/CalculGarde.h"
#include "state/DocumentCame.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "state/TravailCame.h"
#include "support/Evenements.h"
#include "support/Support.h"
#include "support/TravailFactice.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The state's results on show, as a window that has just computed them tells it.
void MontreResultatsCame()
{
    static const QObject fenetre;
    MontreCalculCame(&fenetre, [e = TexteEntreesCameEtat()] { return TexteEntreesCameEtat() == e; });
}

// Every slot records its name when it runs, with the line counter it found; a printed
// item leaves the counter changed, so a missing reset shows.
struct Journal {
    std::vector<std::string> appels;
    std::vector<int> lignes;
    std::vector<bool> sablier;
};

Journal* journal = nullptr;

Commande Note(const char* nom)
{
    return [nom] {
        journal->appels.push_back(nom);
        journal->lignes.push_back(Etat.LigneImpression);
        journal->sablier.push_back(QApplication::overrideCursor() != nullptr);
        Etat.LigneImpression = 57;
    };
}

void RemplitServices()
{
    auto& S = Services;
    S = ServicesProgramme{};
#define NOTE(x) S.x = Note(#x)
    NOTE(AfficheSeleSauv);
    NOTE(ImprimeDonneesAngulaire); NOTE(ImprimeDonneesLineaire); NOTE(ImprimeDonneesCylindrique);
    NOTE(ImprimeDonneesOscillation); NOTE(ImprimeDonneesConjuguees); NOTE(ImprimePointsRemarquables);
    NOTE(ImprimeProfil); NOTE(ImprimeProfilDeveloppe); NOTE(DessinConjuguees); NOTE(ImprimeGraphMouvement);
    NOTE(ImprimeGraphAngulaire); NOTE(ImprimeGraphForces); NOTE(ImprimePointsLoi);
    NOTE(ImprimePointsLoiConjuguees); NOTE(ImprimePointsForces);
    NOTE(EnregistreLoiMouv); NOTE(EnregistreLoiHes); NOTE(EnregistreLoisLiq); NOTE(EnregistreLoiSpe);
    NOTE(EnregistreLoiMSHDis);
    NOTE(ImprimeLoiMouv); NOTE(ImprimeLoiHes); NOTE(ImprimeLoisLiq); NOTE(ImprimeLoiSpe); NOTE(ImprimeLoiMSHDis);
    NOTE(ImprimeGlobiqueIndexeur); NOTE(ImprimeGlobiqueOscillateur); NOTE(ImprimeCylindriqueIndexeur);
#undef NOTE
}

class Routage : public ::testing::Test {
protected:
    void SetUp() override
    {
        journal = &j;
        RemplitServices();
        EnregistreFrame();
        // Texts only matter by number here: each text is its own number.
        TextesNumerotes(700, QStringLiteral("<%1>"));
        // A window of the cam study in front, as the results are after a calculation.
        SuitTravailCame(etude.get());
        MontreActive(etude.get());
    }
    void TearDown() override
    {
        Services = ServicesProgramme{};
        journal = nullptr;
    }
    DossierProgramme dossier{false};
    Journal j;
    std::unique_ptr<QWidget> etude = std::make_unique<QWidget>();
};

using Appels = std::vector<std::string>;
const OptionsImpression Toutes{true, true, true, true, true, true, true};

struct Cas {
    const char* nom;
    std::function<void()> etat;
    Appels attendus;
};

void Cam(const char* type)
{
    Etat.Came->Type = *TypeCameDeNom(QString::fromLatin1(type));
    Etat.NomFichier = QStringLiteral("Etude.Ang");
    Etat.Document->NoteCalcul();
    Etat.Document->NoteEnregistrement(Etat.NomFichier); // saved: closing it asks nothing
    MontreResultatsCame(); // computed: the state's results are those of its inputs
}

// Windows with work of their own, as the drum indexer, a globoidal window and a law window
// tell it; each prints and saves under its own name.
struct Fenetres {
    TravailFactice globoide{Note("ImprimeGlobiqueIndexeur")};
    TravailFactice tambour{Note("ImprimeCylindriqueIndexeur"), Note("AfficheSeleSauv")};
    TravailFactice loi{Note("ImprimeLoiMouv"), Note("EnregistreLoiMouv")};
    QWidget came; // a window of the cam study: the study is its work
    QWidget autre; // a window that tells of no work
    Fenetres() { SuitTravailCame(&came); }
    void TousCalcules() { globoide.calcule = tambour.calcule = loi.calcule = true; }
};

const Appels CameAngulaire{"ImprimeDonneesAngulaire", "ImprimePointsRemarquables", "ImprimeProfil",
                           "ImprimeGraphMouvement", "ImprimeGraphAngulaire", "ImprimeGraphForces",
                           "ImprimePointsLoi", "ImprimePointsForces"};

// File > Print asks the window in front what it holds: its own work, whatever else is
// computed behind it and in whatever order the windows came; a window of the cam study
// prints the cam; with nothing in front computed, nothing is printed and that is said.
TEST_F(Routage, LImpressionVaALaFenetreDevant)
{
    const struct {
        const char* nom;
        std::function<void(Fenetres&)> etat;
        Appels attendus;
    } cas[] = {
        {"the law in front of a computed drum, globoidal and cam", [](Fenetres& f) {
             Cam("Angulaire");
             f.TousCalcules();
             MontreActive(&f.loi.fenetre);
         }, {"ImprimeLoiMouv"}},
        {"the drum in front of a computed globoidal and law", [](Fenetres& f) {
             f.TousCalcules();
             MontreActive(&f.tambour.fenetre);
         }, {"ImprimeCylindriqueIndexeur"}},
        {"the globoidal in front", [](Fenetres& f) {
             f.TousCalcules();
             MontreActive(&f.loi.fenetre);
             MontreActive(&f.globoide.fenetre);
         }, {"ImprimeGlobiqueIndexeur"}},
        {"a law in front with nothing computed, every other window computed", [](Fenetres& f) {
             Cam("Angulaire");
             f.globoide.calcule = f.tambour.calcule = true;
             MontreActive(&f.loi.fenetre);
         }, {}},
        {"a window of the cam study in front of computed windows", [](Fenetres& f) {
             Cam("Angulaire");
             f.TousCalcules();
             MontreActive(&f.came);
         }, CameAngulaire},
        {"the window in front closed: the cam study's window is in front again", [](Fenetres& f) {
             Cam("Angulaire");
             f.TousCalcules();
             MontreActive(&f.came);
             MontreActive(&f.tambour.fenetre);
             f.tambour.fenetre.close();
             MontreActive(&f.came);
         }, CameAngulaire},
        {"Angulaire", [](Fenetres&) { Cam("Angulaire"); }, CameAngulaire},
        {"Lineaire", [](Fenetres&) { Cam("Lineaire"); },
         {"ImprimeDonneesLineaire", "ImprimePointsRemarquables", "ImprimeProfil", "ImprimeGraphMouvement",
          "ImprimeGraphForces", "ImprimePointsLoi", "ImprimePointsForces"}},
        {"Cylindrique", [](Fenetres&) { Cam("Cylindrique"); },
         {"ImprimeDonneesCylindrique", "ImprimePointsRemarquables", "ImprimeProfilDeveloppe", "ImprimeGraphMouvement",
          "ImprimeGraphForces", "ImprimePointsLoi", "ImprimePointsForces"}},
        {"Oscillation", [](Fenetres&) { Cam("Oscillation"); },
         {"ImprimeDonneesOscillation", "ImprimePointsRemarquables", "ImprimeProfilDeveloppe", "ImprimeGraphMouvement",
          "ImprimeGraphAngulaire", "ImprimeGraphForces", "ImprimePointsLoi", "ImprimePointsForces"}},
        {"ConjuguesOscillation", [](Fenetres&) { Cam("ConjuguesOscillation"); },
         {"ImprimeDonneesConjuguees", "ImprimePointsRemarquables", "DessinConjuguees", "ImprimeGraphAngulaire",
          "ImprimeGraphForces", "ImprimePointsLoiConjuguees", "ImprimePointsForces"}},
        {"a window that tells of no work in front of a computed cam: nothing printed", [](Fenetres& f) {
             Cam("Angulaire");
             MontreActive(&f.autre);
         }, {}},
        {"nothing computed: nothing printed", [](Fenetres& f) {
             Etat.Came->Type = TypeCame::Angulaire;
             MontreActive(&f.came);
         }, {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ReinitialiseEtat();
        SetUp();
        j = Journal{};
        DialoguesScriptes::Efface();
        Fenetres f;
        c.etat(f);
        Etat.LigneImpression = 33;
        RouteImpression(Toutes);
        EXPECT_EQ(j.appels, c.attendus);
        if (c.attendus.size() > 1) {
            for (size_t i = 0; i < j.lignes.size(); ++i) {
                EXPECT_EQ(j.lignes[i], 0) << j.appels[i];
                EXPECT_TRUE(j.sablier[i]) << j.appels[i];
            }
        }
        if (c.attendus.empty()) {
            ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
            EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, Texte(24));
            EXPECT_EQ(DialoguesScriptes::Messages()[0].icone, Icone::Information);
        }
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(Routage, ChaqueOptionDImpressionChoisitSesPropresElements)
{
    struct CasOption {
        const char* nom;
        OptionsImpression options;
        const char* type;
        Appels attendus;
    };
    const OptionsImpression aucune{false, false, false, false, false, false, false};
    auto seule = [&](bool OptionsImpression::*champ) {
        OptionsImpression o = aucune;
        o.*champ = true;
        return o;
    };
    const CasOption cas[] = {
        {"none", aucune, "Angulaire", {}},
        {"data", seule(&OptionsImpression::Donnees), "Oscillation", {"ImprimeDonneesOscillation"}},
        {"remarkable points", seule(&OptionsImpression::PointsRemarq), "Lineaire", {"ImprimePointsRemarquables"}},
        {"profile", seule(&OptionsImpression::Profil), "ConjuguesOscillation", {"DessinConjuguees"}},
        {"motion graphs", seule(&OptionsImpression::GraphMouvement), "ConjuguesOscillation", {"ImprimeGraphAngulaire"}},
        {"motion graphs", seule(&OptionsImpression::GraphMouvement), "Cylindrique", {"ImprimeGraphMouvement"}},
        {"force graph", seule(&OptionsImpression::GraphForces), "Cylindrique", {"ImprimeGraphForces"}},
        {"law points", seule(&OptionsImpression::PointLoi), "ConjuguesOscillation", {"ImprimePointsLoiConjuguees"}},
        {"force points", seule(&OptionsImpression::PointForces), "Angulaire", {"ImprimePointsForces"}},
    };
    for (const CasOption& c : cas) {
        SCOPED_TRACE(std::string(c.nom) + " " + c.type);
        j = Journal{};
        Cam(c.type);
        RouteImpression(c.options);
        EXPECT_EQ(j.appels, c.attendus);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(Routage, UneImpressionSansTitreEnDemandeUnUneFois)
{
    const OptionsImpression donnees{false, true, false, false, false, false, false};
    Cam("Angulaire");
    Etat.NomFichier.clear();
    DialoguesScriptes::AjouteSaisie(QStringLiteral("Came d'essai"));
    RouteImpression(donnees);
    EXPECT_EQ(j.appels, Appels{"ImprimeDonneesAngulaire"});
    EXPECT_EQ(Etat.NomFichier, QStringLiteral("Came d'essai"));
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, Texte(175));
    // The title is kept: the next print does not ask.
    RouteImpression(donnees);
    EXPECT_EQ(DialoguesScriptes::Messages().size(), 1u);
    EXPECT_EQ(j.appels.size(), 2u);
}

TEST_F(Routage, LeTitreProposeEstDansLaLangueDeTravail)
{
    Cam("Angulaire");
    Etat.NomFichier.clear();
    DialoguesScriptes::Desactive();
    QString propose = QStringLiteral("(no box)");
    Modale([] { RouteImpression(OptionsImpression{false, true, false, false, false, false, false}); },
           [&](QDialog* d) {
               if (auto* saisie = qobject_cast<QInputDialog*>(d))
                   propose = saisie->textValue();
           });
    DialoguesScriptes::Active();
    EXPECT_EQ(propose, Texte(824));
    EXPECT_TRUE(j.appels.empty());
}

// With nothing ticked in the Print menu a print would end in silence after its title:
// the user is told to tick what to print, and no title is asked.
TEST_F(Routage, SansOptionCocheeLImpressionLeDitSansDemanderDeTitre)
{
    TextesNumerotes(900, QStringLiteral("<%1>"));
    Cam("Angulaire");
    Etat.NomFichier.clear();
    RouteImpression(OptionsImpression{false, false, false, false, false, false, false});
    EXPECT_TRUE(j.appels.empty());
    EXPECT_TRUE(Etat.NomFichier.isEmpty());
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, Texte(827));
}

TEST_F(Routage, UnTitreVideOuAnnuleNImprimeRien)
{
    for (const std::optional<QString>& reponse : {std::optional<QString>(QString()), std::optional<QString>()}) {
        j = Journal{};
        Cam("Angulaire");
        Etat.NomFichier.clear();
        DialoguesScriptes::AjouteSaisie(reponse);
        RouteImpression(Toutes);
        EXPECT_TRUE(j.appels.empty());
        EXPECT_TRUE(Etat.NomFichier.isEmpty());
    }
}

TEST_F(Routage, UnElementDontLImpressionNEstPasConstruiteArreteLImpressionAvecUnMessage)
{
    Services.ImprimeProfil = nullptr;
    Cam("Angulaire");
    RouteImpression(Toutes);
    EXPECT_EQ(j.appels, (Appels{"ImprimeDonneesAngulaire", "ImprimePointsRemarquables"}));
    EXPECT_EQ(DialoguesScriptes::Messages().size(), 1u);
}

// File > Save asks the window in front too: a law saves itself, the drum opens the save
// panel, a window that saves nothing (a globoidal one) or holds nothing computed says there
// is nothing to save. A cam study computed and not changed since it was read or saved still
// opens the save panel: its point file and scripts are written from it. With no cam
// computed, there is nothing to save; with results on show of other data than typed (a value
// typed and not computed), Save says what Print says: calculate first.
TEST_F(Routage, LEnregistrementVaALaFenetreDevantOuAuDialogue)
{
    enum Came { Courante, Perimee, Aucune };
    enum Devant { Loi, Tambour, Globoide, FenetreCame, Autre };
    const struct {
        const char* nom;
        Devant devant;
        bool calcule;
        Appels attendus;
        Came came = Courante;
        int message = 23;
    } cas[] = {
        {"law computed", Loi, true, {"EnregistreLoiMouv"}},
        {"drum computed", Tambour, true, {"AfficheSeleSauv"}},
        {"law not computed, a cam computed behind", Loi, false, {}},
        {"drum not computed", Tambour, false, {}},
        {"globoidal computed: nothing of it is saved", Globoide, true, {}},
        {"cam current", FenetreCame, false, {"AfficheSeleSauv"}},
        {"cam current, other windows computed behind", FenetreCame, true, {"AfficheSeleSauv"}},
        {"no cam computed", FenetreCame, false, {}, Aucune},
        {"cam stale", FenetreCame, true, {}, Perimee, TexteCalculerDAbord},
        {"cam current behind a window that tells of no work", Autre, false, {}},
    };
    static const QObject fenetre;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        j = Journal{};
        DialoguesScriptes::Efface();
        Fenetres f;
        f.globoide.calcule = f.tambour.calcule = f.loi.calcule = c.calcule;
        f.loi.horsFichier = c.calcule;
        if (c.came == Courante)
            MontreResultatsCame();
        else if (c.came == Perimee)
            MontreCalculCame(&fenetre, [] { return false; });
        else {
            MontreCalculCame(&fenetre, [] { return false; });
            OublieCalculCame(&fenetre);
        }
        QWidget* devant[] = {&f.loi.fenetre, &f.tambour.fenetre, &f.globoide.fenetre, &f.came, &f.autre};
        MontreActive(devant[c.devant]);
        RouteSauvegarde();
        EXPECT_EQ(j.appels, c.attendus);
        if (c.attendus.empty()) {
            ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
            EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, Texte(c.message));
        }
    }
}

TEST_F(Routage, LesEntreesDeLaBarreAtteignentLeChoixDeLeurSelecteur)
{
    std::vector<std::pair<std::string, QString>> choix;
    Services.ChoixCameType = [&](const QString& c) { choix.push_back({"CameType", c}); };
    Services.ChoixQuelLoi = [&](const QString& c) { choix.push_back({"QuelLoi", c}); };
    Services.ChoixQuelLoiSpe = [&](const QString& c) { choix.push_back({"QuelLoiSpe", c}); };
    Services.OuvreProfil = [&](const QString& c) { choix.push_back({"Ouvre", c}); };
    const struct {
        const char* cle;
        const char* cible;
        const char* valeur;
    } cas[] = {
        {"NouveauAngulaire", "CameType", "Angulaire"},
        {"NouveauLineaire", "CameType", "Lineaire"},
        {"NouveauConjug", "CameType", "ConjuguesOscillation"},
        {"NouveauCylindre", "CameType", "Cylindrique"},
        {"NouveauOscillation", "CameType", "Oscillation"},
        {"NouveauGlobiqueIndexeur", "CameType", "GlobiqueIndexeur"},
        {"NouveauGlobiqueOscillateur", "CameType", "GlobiqueOscillateur"},
        {"ProfilCylindriqueOsc", "Ouvre", "ProfilCylindriqueOsc"},
        {"MSPerso", "QuelLoi", "MSPerso"},
        {"Cycloide", "QuelLoi", "Cycloide"},
        {"MSHC20", "QuelLoiSpe", "MSHC20"},
        {"Liquides", "QuelLoiSpe", "Liquides"},
        {"Hesser", "QuelLoiSpe", "Hesser"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cle);
        choix.clear();
        RouteElementMenu(QString::fromLatin1(c.cle));
        ASSERT_EQ(choix.size(), 1u);
        EXPECT_EQ(choix[0].first, c.cible);
        EXPECT_EQ(choix[0].second, QString::fromLatin1(c.valeur));
    }
    choix.clear();
    for (const char* autre : {"", "-", "Nouveau", "msh", "Inconnu"})
        RouteElementMenu(QString::fromLatin1(autre));
    EXPECT_TRUE(choix.empty());
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
}

TEST_F(Routage, UneCommandeDontLaFenetreNEstPasConstruiteLeDitEtNeFermeRien)
{
    int fermetures = 0;
    Services.FermeturesFenetres.push_back([&] { ++fermetures; });
    TravailFactice loi;
    loi.calcule = true;
    for (const auto& commande : std::vector<std::function<void()>>{
             [] { RouteNouveau(); }, [] { RouteOuvrir(); }, [] { RouteLoisStandard(true); },
             [] { RouteLoisSpeciales(); }, [] { RouteInerties(); }, [] { RoutePersona(); },
             [] { RouteElementMenu(QStringLiteral("NouveauAngulaire")); },
             [] { RouteElementMenu(QStringLiteral("MS")); }}) {
        DialoguesScriptes::Efface();
        commande();
        EXPECT_EQ(DialoguesScriptes::Messages().size(), 1u);
    }
    EXPECT_EQ(fermetures, 0);
    EXPECT_TRUE(TravailCalculeDansUneFenetre());
}

TEST_F(Routage, UnFichierRefuseLaisseLEtudeOuverteTelleQuelle)
{
    int fermetures = 0;
    Services.FermeturesFenetres.push_back([&] { ++fermetures; });
    // The reader refuses the file: nothing closed, the open work kept as it was.
    Services.OuvreFichierCame = [] { MsgBox(QStringLiteral("refused"), Icone::Critique); };
    TravailFactice loi;
    loi.calcule = loi.horsFichier = true;
    RouteOuvrir();
    EXPECT_EQ(fermetures, 0);
    EXPECT_TRUE(TravailHorsFichierDansUneFenetre());
}

TEST_F(Routage, OuvrirUnFichierPendantUneAnimationEstRefuse)
{
    bool ouvert = false;
    Services.OuvreFichierCame = [&] { ouvert = true; };
    std::vector<std::string> montres;
    Services.MontreAnimationEnCours = {
        [&] { montres.push_back("resultat"); return false; },
        [&] { montres.push_back("conjuguees"); return true; },
        [&] { montres.push_back("autre"); return true; },
    };
    Etat.AnimationEnCours = true;
    RouteOuvrir();
    EXPECT_FALSE(ouvert);
    EXPECT_EQ(montres, (std::vector<std::string>{"resultat", "conjuguees"}));
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, Texte(435));
}

} // namespace

// A window closer that fails ends the command that was closing: its message is shown, the
// window it was to open stays shut, the study is not taken as dropped, and the next command
// runs as usual.
TEST_F(Routage, UneFermetureQuiEchoueArreteLaCommandeAvecSonMessage)
{
    etude.reset(); // no cam study: the law is the only work
    int ouvertes = 0, fermetures = 0;
    Services.AfficheInerties = [&] { ++ouvertes; };
    bool echoue = true;
    Services.FermeturesFenetres.push_back([&] {
        if (echoue)
            throw ErreurExecution(QStringLiteral("The window could not close."));
    });
    // A law computed and saved: its window goes with the second closer.
    std::optional<TravailFactice> loi(std::in_place);
    loi->calcule = true;
    Services.FermeturesFenetres.push_back([&] {
        ++fermetures;
        loi.reset();
    });

    DialoguesScriptes::Efface();
    EXPECT_FALSE(ExecuteCommande(RouteInerties));
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, QStringLiteral("The window could not close."));
    EXPECT_EQ(DialoguesScriptes::Messages()[0].icone, Icone::Critique);
    EXPECT_EQ(ouvertes, 0);
    EXPECT_EQ(fermetures, 0);
    EXPECT_TRUE(TravailCalculeDansUneFenetre());

    echoue = false;
    DialoguesScriptes::Efface();
    EXPECT_TRUE(ExecuteCommande(RouteInerties));
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
    EXPECT_EQ(ouvertes, 1);
    EXPECT_EQ(fermetures, 1);
    EXPECT_FALSE(TravailCalculeDansUneFenetre());
}
