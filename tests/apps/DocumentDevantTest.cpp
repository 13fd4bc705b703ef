// File > Print and File > Save act on what the window in front holds, as a person reaches
// them with the mouse (the menu) or the keys (Alt and the menu's letter, then the arrows and
// Enter): nothing computed is refused with "nothing to print/save"; results of other values
// than the fields show (a value typed and not computed) are refused with "calculate first",
// nothing printed, nothing written, the window keeps its title; results current print and
// save what the fields show, and computed again, the paper holds the new figures.
#include "EtudesTapees.h"
#include "ProgrammesLances.h"

#include "camdesign/DoCyl.h"
#include "camdesign/DoCylOsc.h"
#include "camdesign/DoProfil.h"
#include "globoidal/GlobiqueIndexeur.h"
#include "indexers/CylindriqueIndexeur.h"
#include "laweditors/LoisParticulieres.h"
#include "frame/MdiCamA.h"
#include "frame/OuvertureCameLecture.h"
#include "platform/Nombres.h"
#include "platform/Textes.h"
#include "results/FichiersCame.h"
#include "results/Resultat.h"
#include "results/SeleSauv.h"
#include "state/CalculGarde.h"
#include "state/Etat.h"
#include "support/Support.h"
#include "support/EtudeTambour.h"
#include "support/Evenements.h"
#include "support/Pdf.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <tuple>

namespace {

constexpr int TexteRienAEnregistrer = 23;
constexpr int TexteRienAImprimer = 24;

// A single cam typed in its data window and computed with keys and clicks, and the value
// of its results window that is typed then: Fy, or the arm's torque where the study has no Fy.
struct CameSimple {
    const char* nom;
    TypeCame type;
    std::function<FenetreDonnees*()> ouvre;    // the data window, in front
    std::function<void(FenetreDonnees*)> tape; // the study typed, ready to compute
    int champ = 4;                             // the results window's field
    int legende = 454;                         // its caption on the data sheet
    double DonneesEtudeCame::*membre = &DonneesEtudeCame::ForceExterieureY; // its value in the file
    const char* avant = "-20";                 // computed
    const char* apres = "7";                   // typed over it
};

// A new study of the type, as File > New opens it: its data window in front.
template <class F> FenetreDonnees* Ouvre(TypeCame type)
{
    Services.ChoixCameType(NomTypeCame(type));
    return F::Instance();
}

const CameSimple Cames[] = {
    {"disque", TypeCame::Angulaire, [] { return Ouvre<DatoCama>(TypeCame::Angulaire); },
     [](FenetreDonnees* f) {
         auto* d = static_cast<DatoCama*>(f);
         const std::pair<QLineEdit*, const char*> mecanisme[] = {
             {d->Text1, "100"}, {d->Text2, "0"},   {d->Text3, "60"}, {d->Text4, "80"}, {d->Text5, "0"},
             {d->Text6, "10"},  {d->Text18, "60"}, {d->Text7, "2"},  {d->Text8, "1"},  {d->Text9, "20"},
             {d->Text10, "1"},  {d->Text11, "0"},  {d->Text12, "0"}};
         for (const auto& [champ, texte] : mecanisme)
             Saisit(champ, QString::fromLatin1(texte));
         SaisitEtQuitte(d->Text13, QStringLiteral("2"));
         TapePages(f, {{"25", "180", "MS"}, {"5", "180", "MS"}}, "5");
     }},
    {"lineaire", TypeCame::Lineaire, [] { return Ouvre<DoProfil>(TypeCame::Lineaire); },
     [](FenetreDonnees* f) {
         auto* d = static_cast<DoProfil*>(f);
         SaisitEtQuitte({{d->Text1, "60"}, {d->Text2, "10"}, {d->Text10, "20"}, {d->Text4, "1"}});
         SaisitEtQuitte(d->Text6, QStringLiteral("2"));
         TapePages(f, {{"60", "180", "MS"}, {"40", "180", "MS"}}, "40");
     }},
    {"cylindre", TypeCame::Cylindrique, [] { return Ouvre<DoCyl>(TypeCame::Cylindrique); },
     [](FenetreDonnees* f) {
         auto* d = static_cast<DoCyl*>(f);
         SaisitEtQuitte({{d->Text1, "60"}, {d->Text2, "7"}, {d->Text10, "100"}, {d->Text4, "1"}, {d->Text5, "0"}});
         SaisitEtQuitte(d->Text6, QStringLiteral("2"));
         TapePages(f, {{"40", "180", "MS"}, {"10", "180", "MS"}}, "10");
     }},
    {"cylindre oscillant", TypeCame::Oscillation, [] { return Ouvre<DoCylOsc>(TypeCame::Oscillation); },
     [](FenetreDonnees* f) {
         auto* d = static_cast<DoCylOsc*>(f);
         SaisitEtQuitte({{d->Text1, "100"}, {d->Text2, "80"}, {d->Text3, "120"}, {d->Text4, "60"}, {d->Text5, "8"},
                         {d->Text6, "0.1"}, {d->Text7, "1"}});
         SaisitEtQuitte(d->Text8, QStringLiteral("2"));
         TapePages(f, {{"20", "180", "MS"}, {"0", "180", "MS"}});
         DialoguesScriptes::AjouteReponse(Reponse::Non); // the proposed distance a: kept as typed
     },
     8, 524, &DonneesEtudeCame::CoupleO1, "2"},
};

void PrintTo(const CameSimple& c, std::ostream* os) { *os << c.nom; }

// How the command is reached.
enum class Voie { Souris, Clavier };
void PrintTo(Voie v, std::ostream* os) { *os << (v == Voie::Souris ? "souris" : "clavier"); }

// The underlined letter of a menu text ("&Fichier": F).
int Lettre(const QString& texte)
{
    const qsizetype i = texte.indexOf(QLatin1Char('&'));
    return i >= 0 && i + 1 < texte.size() ? texte.at(i + 1).toUpper().unicode() : 0;
}

template <class Parametre> class MenuDevant : public TornavelLance<::testing::TestWithParam<Parametre>> {
protected:
    using TornavelLance<::testing::TestWithParam<Parametre>>::dossier;
    MdiCamA* Principale() { return FenetrePrincipale(); }
    QAction* Action(const char* nom) { return Principale()->template findChild<QAction*>(QString::fromLatin1(nom)); }
    QWidget* Devant()
    {
        const QMdiSubWindow* cadre = Principale()->template findChild<QMdiArea*>()->currentSubWindow();
        return cadre ? cadre->widget() : nullptr;
    }

    // The menu's entry chosen: clicked in its opened menu, or by Alt and the menu's letter,
    // then Down until the entry is marked, then Enter.
    void Choisit(QAction* entree, Voie voie)
    {
        QMenu* menu = nullptr;
        for (QObject* o : entree->associatedObjects())
            if (auto* m = qobject_cast<QMenu*>(o))
                menu = m;
        ASSERT_TRUE(menu);
        QMenuBar* barre = Principale()->menuBar();
        // No menu left open by the previous command; the main window active again (the
        // activation after a menu closes is not what this test looks at).
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
        if (QApplication::activeWindow() != Principale())
            MontreActive(Principale());
        if (voie == Voie::Souris) {
            QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(menu->menuAction()).center());
        } else {
            const int lettre = Lettre(menu->title());
            ASSERT_NE(lettre, 0) << menu->title().toStdString();
            QTest::keyClick(Principale(), static_cast<Qt::Key>(lettre), Qt::AltModifier);
        }
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        if (voie == Voie::Souris) {
            QTest::mouseMove(menu, menu->actionGeometry(entree).center());
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entree).center());
        } else {
            for (int n = 0; menu->activeAction() != entree && n < 40; ++n)
                QTest::keyClick(menu, Qt::Key_Down);
            ASSERT_EQ(menu->activeAction(), entree);
            QTest::keyClick(menu, Qt::Key_Return);
        }
        QApplication::processEvents();
        // Here the closed menu stays the active window (what the activation after a menu
        // does is not looked at here): the main window made active again, as a click on it.
        if (!QApplication::activePopupWidget() && !QApplication::activeModalWidget()
            && QApplication::activeWindow() != Principale())
            MontreActive(Principale());
    }

    // File > Print of the data sheet alone: the lines printed, none when nothing was.
    std::optional<QStringList> Papier(Voie voie)
    {
        for (const char* option : {"FicImprimerGraphMouvement", "FicImprimerFicImprimerGraph", "FicImprimerPointLoi",
                                   "FicImprimerPointForces", "FicImprimerPointsRemarq", "FicImprimerProfil"})
            Action(option)->setChecked(false);
        Action("FicImprimerDonnees")->setChecked(true);
        ImpressionPdf pdf;
        Choisit(Action("FicImprimerImprimer"), voie);
        if (::testing::Test::HasFatalFailure() || pdf.Fichiers().isEmpty())
            return std::nullopt;
        return LignesLues(pdf.Fichiers().last());
    }

    // File > Save: the panel, when it opens, given a name and the study file ticked, and the
    // file dialogs given `chemin`; whether `chemin` was written.
    bool Ecrit(Voie voie, const QString& chemin)
    {
        QFile::remove(chemin);
        DialoguesScriptes::AjouteFichier(chemin);
        PeutEtreModale([&] { Choisit(Action("FichierSauvegarde"), voie); },
                       [&](QDialog* d) {
                           auto* p = qobject_cast<SeleSauv*>(d);
                           ASSERT_TRUE(p);
                           Saisit(p->Text1, QStringLiteral("etude"));
                           if (!p->Check1->isChecked())
                               Clique(p->Check1);
                           Clique(p->Sauvegarde);
                       });
        // What was said, before an answer no dialog took goes with the rest.
        ditAEnregistrer = Message();
        DialoguesScriptes::Active();
        return QFile::exists(chemin);
    }
    // The one message Save said, 0 when none.
    int ditAEnregistrer = 0;

    // The one message said since the last look, 0 when none.
    static int Message()
    {
        const auto& m = DialoguesScriptes::Messages();
        int vu = m.empty() ? 0 : -1;
        for (int n : {TexteRienAEnregistrer, TexteRienAImprimer, TexteCalculerDAbord})
            if (m.size() == 1 && m[0].texte == Texte(n))
                vu = n;
        DialoguesScriptes::Efface();
        return vu;
    }
};

class DocumentDevant : public MenuDevant<std::tuple<CameSimple, Voie>> {
protected:
    const CameSimple& Came() const { return std::get<0>(GetParam()); }
    // The figure of the typed value on the data sheet printed, none when nothing was printed.
    std::optional<double> Imprime(Voie voie)
    {
        const std::optional<QStringList> papier = Papier(voie);
        if (!papier)
            return std::nullopt;
        const QStringList& lignes = *papier;
        for (const QString& l : lignes)
            if (l.contains(Texte(Came().legende)))
                return Val(l.section(QLatin1Char(':'), -1).trimmed());
        ADD_FAILURE() << "no line of the value on the paper:\n" << lignes.join('\n').toStdString();
        return std::nullopt;
    }

    // File > Save: the typed value as the study file written holds it, none when nothing
    // was written.
    std::optional<double> Enregistre(Voie voie, const QString& nom)
    {
        const QString chemin =
            dossier->Fichier(QStringLiteral("Profils/") + nom + QLatin1Char('.') + ExtensionFichierCame(Came().type));
        if (!Ecrit(voie, chemin))
            return std::nullopt;
        // Read back as File > Open reads it.
        const std::vector<DefinitionLoi>& table = Etat.Lois->TableLois;
        const LectureFichierCame lu = LitFichierCame(LitFichier(chemin), TypeCameParExtension(chemin),
                                                     std::span<const DefinitionLoi>(table.begin() + 1, table.end()), false);
        EXPECT_TRUE(lu.Donnees);
        return lu.Donnees ? std::optional<double>(lu.Donnees->Valeur(Came().membre)) : std::nullopt;
    }
};

// Every single cam, by the menu and by the keys: never computed, current, stale, and
// computed again.
TEST_P(DocumentDevant, ImprimerEtEnregistrerDemandentALaFenetreDevant)
{
    const CameSimple& c = Came();
    const Voie voie = std::get<1>(GetParam());
    {
        FenetreDonnees* donnees = c.ouvre();
        ASSERT_EQ(Devant(), donnees);

        // Nothing computed: nothing to print or to save, said so.
        DialoguesScriptes::Efface();
        EXPECT_FALSE(Imprime(voie));
        EXPECT_EQ(Message(), TexteRienAImprimer);
        EXPECT_FALSE(Enregistre(voie, QStringLiteral("rien")));
        EXPECT_EQ(ditAEnregistrer, TexteRienAEnregistrer);

        c.tape(donnees);
        DialoguesScriptes::Efface();
        Clique(donnees->Calculer);
        QPointer<Resultat> r = Resultat::Instance();
        ASSERT_TRUE(r) << TexteDesMessages().toStdString();
        ASSERT_EQ(Devant(), r.data());
        DialoguesScriptes::Efface();

        // A value computed (Fy -20): current, printed and saved as shown.
        const double avant = Val(QString::fromLatin1(c.avant)), apres = Val(QString::fromLatin1(c.apres));
        QLineEdit* champ = r->Champ(c.champ);
        Saisit(champ, QString::fromLatin1(c.avant));
        Clique(r->findChild<QPushButton*>(QStringLiteral("Recalcul")));
        DialoguesScriptes::Efface();
        ASSERT_DOUBLE_EQ((*Etat.Came).*c.membre, avant);
        // The study's title, asked once by the first print.
        DialoguesScriptes::AjouteSaisie(QStringLiteral("Essai"));
        EXPECT_EQ(Imprime(voie), std::optional<double>(avant));
        DialoguesScriptes::Efface();
        EXPECT_EQ(Enregistre(voie, QStringLiteral("courante")), std::optional<double>(avant));
        EXPECT_EQ(ditAEnregistrer, 0);
        const QString titre = r->windowTitle();

        // Another typed over it and not computed (Fy 7): both refused, "calculate first";
        // nothing printed, no file written, the title kept.
        Saisit(champ, QString::fromLatin1(c.apres));
        DialoguesScriptes::Efface();
        EXPECT_FALSE(Imprime(voie));
        EXPECT_EQ(Message(), TexteCalculerDAbord);
        EXPECT_FALSE(Enregistre(voie, QStringLiteral("perimee")));
        EXPECT_EQ(ditAEnregistrer, TexteCalculerDAbord);
        EXPECT_EQ(r->windowTitle(), titre);
        EXPECT_EQ(champ->text(), QString::fromLatin1(c.apres));

        // Computed again: the paper and the file hold the new figure.
        Clique(r->findChild<QPushButton*>(QStringLiteral("Recalcul")));
        DialoguesScriptes::Efface();
        EXPECT_EQ(Imprime(voie), std::optional<double>(apres));
        EXPECT_EQ(Message(), 0);
        EXPECT_EQ(Enregistre(voie, QStringLiteral("recalculee")), std::optional<double>(apres));
        EXPECT_EQ(ditAEnregistrer, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cames, DocumentDevant, ::testing::Combine(::testing::ValuesIn(Cames),
                                                                   ::testing::Values(Voie::Souris, Voie::Clavier)),
                         [](const ::testing::TestParamInfo<std::tuple<CameSimple, Voie>>& i) {
                             std::string n;
                             for (const char* p = std::get<0>(i.param).nom; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n + (std::get<1>(i.param) == Voie::Souris ? "_souris" : "_clavier");
                         });


// A study window with work of its own, opened as the program opens it, typed, computed,
// then a field typed and not computed.
struct FenetreEtude {
    const char* nom;
    std::function<QWidget*()> ouvre;            // opened and typed, not computed
    std::function<void(QWidget*)> calcule;      // Calculate clicked
    std::function<void(QWidget*)> change;       // a field typed, not computed
    std::function<void()> questions;            // the answers its Print asks for
    const char* extension;                      // of what Save writes; none: it saves nothing
};

void PrintTo(const FenetreEtude& e, std::ostream* os) { *os << e.nom; }

const FenetreEtude Etudes[] = {
    {"tambour",
     [] {
         Services.ChoixCameType(QStringLiteral("CylindriqueIndexeur"));
         CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee();
         if (f)
             TambourTape(f);
         return static_cast<QWidget*>(f);
     },
     [](QWidget* f) { Clique(static_cast<CylindriqueIndexeur*>(f)->Calculer); },
     [](QWidget* f) {
         auto* t = static_cast<CylindriqueIndexeur*>(f);
         QTest::mouseClick(t->SSTab1->tabBar(), Qt::LeftButton, {}, t->SSTab1->tabBar()->tabRect(0).center());
         Saisit(t->Text7, QStringLiteral("120"));
     },
     [] {
         DialoguesScriptes::AjouteSaisie(QStringLiteral("Came essai"));
         DialoguesScriptes::AjouteReponse(Reponse::Non);
     },
     "Tam"},
    {"loi avance rapide",
     [] {
         RouteElementMenu(QStringLiteral("AvanceRapide"));
         LoiSpe* f = LoiSpe::Chargee();
         if (f) {
             const std::pair<QLineEdit*, const char*> valeurs[] = {
                 {f->Text1, "120"}, {f->Text2, "60"}, {f->Text3, "45"}, {f->Text4, "40.5"}, {f->Text5, "100"}};
             for (const auto& [champ, texte] : valeurs)
                 Saisit(champ, QString::fromLatin1(texte));
         }
         return static_cast<QWidget*>(f);
     },
     [](QWidget* f) { Clique(static_cast<LoiSpe*>(f)->Calculer); },
     [](QWidget* f) {
         auto* l = static_cast<LoiSpe*>(f);
         l->SSTab1->setCurrentIndex(0);
         Saisit(l->Text5, QStringLiteral("200"));
     },
     [] {}, "Txt"},
    {"indexeur globique",
     [] {
         Services.ChoixCameType(QStringLiteral("GlobiqueIndexeur"));
         GlobiqueIndexeur* f = GlobiqueIndexeur::Chargee();
         if (f) {
             f->DerouleModeles->setCurrentText(QStringLiteral("GLB 125"));
             f->DerouleModeles_KeyPress();
             f->DerouleGalets->setCurrentText(QStringLiteral("KR 26"));
             f->DerouleGalets_LostFocus();
             Saisit(f->Text5, QStringLiteral("8"));
             Saisit(f->Text6, QStringLiteral("8"));
             Saisit(f->Text7, QStringLiteral("120"));
             f->DerouleLois->setCurrentText(QStringLiteral("MS"));
             f->DerouleLois_LostFocus();
         }
         return static_cast<QWidget*>(f);
     },
     [](QWidget* f) { Clique(static_cast<GlobiqueIndexeur*>(f)->Calculer); },
     [](QWidget* f) {
         auto* g = static_cast<GlobiqueIndexeur*>(f);
         g->SSTab1->setCurrentIndex(0);
         Saisit(g->Text7, QStringLiteral("90"));
     },
     [] {}, nullptr},
};

class FenetreDevant : public MenuDevant<std::tuple<FenetreEtude, Voie>> {};

// Each window with work of its own in front, by the menu and by the keys: nothing
// computed, current, stale.
TEST_P(FenetreDevant, ImprimerEtEnregistrerDemandentALaFenetreDevant)
{
    const FenetreEtude& e = std::get<0>(GetParam());
    const Voie voie = std::get<1>(GetParam());
    {
        QPointer<QWidget> f = e.ouvre();
        ASSERT_TRUE(f);
        ASSERT_EQ(Devant(), f.data());
        const QString chemin = dossier->Fichier(QStringLiteral("Profils/sortie.") + QString::fromLatin1(e.extension ? e.extension : "txt"));

        DialoguesScriptes::Efface();
        EXPECT_FALSE(Papier(voie));
        EXPECT_EQ(Message(), TexteRienAImprimer);
        EXPECT_FALSE(Ecrit(voie, chemin));
        EXPECT_EQ(ditAEnregistrer, TexteRienAEnregistrer);

        e.calcule(f);
        DialoguesScriptes::Efface();
        ASSERT_EQ(Devant(), f.data());
        e.questions();
        EXPECT_TRUE(Papier(voie));
        DialoguesScriptes::Active();
        EXPECT_EQ(Ecrit(voie, chemin), e.extension != nullptr);
        EXPECT_EQ(ditAEnregistrer, e.extension ? 0 : TexteRienAEnregistrer);

        e.change(f);
        DialoguesScriptes::Efface();
        EXPECT_FALSE(Papier(voie));
        EXPECT_EQ(Message(), TexteCalculerDAbord);
        EXPECT_FALSE(Ecrit(voie, chemin));
        EXPECT_EQ(ditAEnregistrer, e.extension ? TexteCalculerDAbord : TexteRienAEnregistrer);
    }
}

INSTANTIATE_TEST_SUITE_P(Fenetres, FenetreDevant, ::testing::Combine(::testing::ValuesIn(Etudes),
                                                                      ::testing::Values(Voie::Souris, Voie::Clavier)),
                         [](const ::testing::TestParamInfo<std::tuple<FenetreEtude, Voie>>& i) {
                             std::string n;
                             for (const char* p = std::get<0>(i.param).nom; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n + (std::get<1>(i.param) == Voie::Souris ? "_souris" : "_clavier");
                         });

} // namespace
