// Every field of both programs, by real keys and clicks: a value refused as it is left is said
// once, the field given back selected; left again unchanged (Tab, a click on another field,
// Enter) it lets the person go, unsaid, to where they went, its text selected (Enter: where it
// goes over an accepted value, whatever the field's own Enter does); then each command of
// the window that uses it refuses it in the same words, the keys back on it, selected, so that
// a digit typed at once replaces it.
#include "ChampsFenetres.h"
#include "ChiffreSansTab.h"
#include "EtudesTapees.h"
#include "ProgrammesLances.h"

#include "camdesign/CamesConjuguees.h"
#include "camdesign/FenetreDonnees.h"
#include "frame/MdiCamA.h"
#include "generators/frame/MdiGene.h"
#include "globoidal/GlobiqueIndexeur.h"
#include "globoidal/GlobiqueOscillateur.h"
#include "indexers/CylindriqueIndexeur.h"
#include "inertia/Inerties.h"
#include "laweditors/Choix.h"
#include "platform/Dialogues.h"
#include "platform/Textes.h"
#include "results/Resultat.h"
#include "state/ControlesChamps.h"
#include "state/Services.h"
#include "support/EtudeTambour.h"
#include "support/Evenements.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// A text no field of either program takes: no number, no law, no count.
const QString Refuse = QStringLiteral("1x0");

std::string Nom(const QWidget* w)
{
    return w ? std::string(w->metaObject()->className()) + " " + w->objectName().toStdString() : std::string("none");
}

QLineEdit* LigneDe(QWidget* champ)
{
    if (auto* liste = qobject_cast<QComboBox*>(champ))
        return liste->lineEdit();
    return qobject_cast<QLineEdit*>(champ);
}

bool Dans(const QWidget* champ, const QWidget* w) { return w && (w == champ || champ->isAncestorOf(w)); }

// The line the keys go to now, when they go to a field one types in.
QLineEdit* LigneAuFocus()
{
    QWidget* f = Focus();
    if (auto* l = qobject_cast<QLineEdit*>(f))
        return l;
    if (auto* liste = qobject_cast<QComboBox*>(f))
        return liste->lineEdit();
    return nullptr;
}

QStringList Messages()
{
    QStringList m;
    for (const auto& d : DialoguesScriptes::Messages())
        m << d.texte;
    return m;
}

// The field clicked into and its whole text typed over, as a person retypes a value.
void Retape(QWidget* champ, const QString& texte)
{
    MontrePageDe(champ);
    Clique(champ);
    QLineEdit* ligne = LigneDe(champ);
    ASSERT_NE(ligne, nullptr);
    ASSERT_TRUE(Dans(champ, Focus())) << Nom(champ) << " took no focus from a click; it is in " << Nom(Focus());
    QTest::keyClick(ligne, Qt::Key_A, Qt::ControlModifier);
    if (texte.isEmpty())
        QTest::keyClick(ligne, Qt::Key_Delete);
    else
        QTest::keyClicks(ligne, texte);
    QApplication::processEvents();
}

// A window on show, its study typed, and the commands that use its fields.
struct Balayage {
    QWidget* fenetre = nullptr;
    std::vector<const char*> commandes; // the buttons, by name
    // Fields that no leaving judges, or that no command uses, and why.
    std::map<std::string, const char*> apart;
    // Fields the sweep of empty fields leaves as typed, and why.
    std::map<std::string, const char*> gardes;
};

// The sweep of one window: every field it shows, in turn.
// The fields of every page of a window's tabs, each page shown in turn as a person brings it.
std::vector<QWidget*> ChampsDesPages(QWidget* f)
{
    std::vector<QWidget*> champs = ChampsSaisie(f);
    for (QTabWidget* onglets : f->findChildren<QTabWidget*>()) {
        const int courant = onglets->currentIndex();
        for (int i = 0; i < onglets->count(); ++i) {
            onglets->setCurrentIndex(i);
            QApplication::processEvents();
            for (QWidget* c : ChampsSaisie(f))
                if (std::find(champs.begin(), champs.end(), c) == champs.end())
                    champs.push_back(c);
        }
        onglets->setCurrentIndex(courant);
        QApplication::processEvents();
    }
    return champs;
}

void Balaye(const Balayage& b)
{
    QWidget* f = b.fenetre;
    ASSERT_NE(f, nullptr);
    std::vector<QPushButton*> commandes;
    for (const char* nom : b.commandes) {
        auto* bouton = f->findChild<QPushButton*>(QString::fromLatin1(nom));
        ASSERT_NE(bouton, nullptr) << "no command " << nom;
        commandes.push_back(bouton);
    }
    std::set<std::string> vus;
    int refusesParUneCommande = 0;
    std::vector<QWidget*> champs = ChampsDesPages(f);
    ASSERT_FALSE(champs.empty());
    for (QWidget* champ : champs) {
        const std::string nom = champ->objectName().toStdString();
        SCOPED_TRACE(Nom(champ));
        MontrePageDe(champ);
        if (!champ->isEnabled() || !champ->isVisible())
            continue;
        vus.insert(nom);
        const QString avant = TexteDe(champ);
        DialoguesScriptes::Efface();
        Retape(champ, Refuse);
        ASSERT_EQ(TexteDe(champ), Refuse);
        // Left by Tab: said once, the field given back, its text selected.
        QTest::keyClick(Focus(), Qt::Key_Tab);
        QApplication::processEvents();
        const QStringList ditALaSortie = Messages();
        const auto apart = b.apart.find(nom);
        if (apart != b.apart.end() && ditALaSortie.isEmpty()) {
            // Not judged as it is left (a name, a value no command reads): it goes.
            EXPECT_FALSE(Dans(champ, Focus()));
            Retape(champ, avant);
            continue;
        }
        ASSERT_EQ(ditALaSortie.size(), 1) << "said as it is left: " << ditALaSortie.join(" | ").toStdString();
        const QString dit = ditALaSortie.front();
        // Named by the caption the window shows it with.
        ASSERT_FALSE(LegendeChamp(champ).isEmpty()) << "no caption to name the field by";
        EXPECT_TRUE(dit.startsWith(LegendeChamp(champ) + Texte(808) + QLatin1Char(' '))) << dit.toStdString();
        EXPECT_TRUE(Dans(champ, Focus())) << "the keys are in " << Nom(Focus());
        EXPECT_EQ(LigneDe(champ)->selectedText(), Refuse);
        // Left again unchanged by Tab: unsaid, the focus where Tab took it, its text selected.
        DialoguesScriptes::Efface();
        QTest::keyClick(Focus(), Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
        EXPECT_FALSE(Dans(champ, Focus())) << "held in the field";
        if (QLineEdit* vers = LigneAuFocus())
            EXPECT_EQ(vers->selectedText().toStdString(), vers->text().toStdString()) << Nom(Focus());
        // Back in it, then out by a click on another field: unsaid, that field has the keys,
        // its text selected.
        QWidget* autre = nullptr;
        Clique(champ);
        for (QWidget* c : ChampsSaisie(f))
            if (c != champ && c->isVisible() && qobject_cast<QLineEdit*>(c) && !LigneDe(c)->text().isEmpty()) {
                autre = c;
                break;
            }
        if (autre) {
            SCOPED_TRACE("clicked " + Nom(autre));
            DialoguesScriptes::Efface();
            Clique(autre);
            EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
            EXPECT_TRUE(Dans(autre, Focus())) << "the keys are in " << Nom(Focus());
            EXPECT_EQ(LigneDe(autre)->selectedText().toStdString(), LigneDe(autre)->text().toStdString());
        }
        // By Enter, as by Tab: typed again, said once in the same words, the keys back on it,
        // selected; Enter again, unchanged, goes unsaid where Enter goes over an accepted value
        // (none: the field keeps the keys, selected).
        {
            SCOPED_TRACE("Enter");
            Retape(champ, avant);
            DialoguesScriptes::Efface();
            QTest::keyClick(Focus(), Qt::Key_Return);
            QApplication::processEvents();
            // (A field left empty may be refused there: then Enter is not known to move on.)
            const bool entreeQuitte = Messages().isEmpty() && !Dans(champ, Focus());
            Retape(champ, Refuse);
            DialoguesScriptes::Efface();
            QTest::keyClick(Focus(), Qt::Key_Return);
            QApplication::processEvents();
            // A field whose Enter does nothing (no Enter of its own, none along a chain) leaves
            // the value to Tab, a click or the command.
            if (entreeQuitte || !Messages().isEmpty() || !Dans(champ, Focus())) {
                EXPECT_EQ(Messages(), QStringList{dit}) << Messages().join(" | ").toStdString() << " / " << dit.toStdString();
                EXPECT_TRUE(Dans(champ, Focus())) << "the keys are in " << Nom(Focus());
                EXPECT_EQ(LigneDe(champ)->selectedText(), Refuse);
                DialoguesScriptes::Efface();
                QTest::keyClick(Focus(), Qt::Key_Return);
                QApplication::processEvents();
                EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
                if (entreeQuitte)
                    EXPECT_FALSE(Dans(champ, Focus())) << "held in the field by Enter";
                if (QLineEdit* vers = LigneAuFocus())
                    EXPECT_EQ(vers->selectedText().toStdString(), vers->text().toStdString()) << Nom(Focus());
            }
            EXPECT_EQ(TexteDe(champ), Refuse);
        }
        // Each command that uses it refuses it in the same words, the keys back on it.
        if (apart == b.apart.end()) {
            for (QPushButton* commande : commandes) {
                if (!commande->isEnabled() || !commande->isVisible())
                    continue;
                SCOPED_TRACE("command " + Nom(commande));
                DialoguesScriptes::Efface();
                Clique(commande);
                ASSERT_TRUE(f->isVisible()) << "the command went on with the refused value";
                const QStringList dits = Messages();
                ASSERT_FALSE(dits.isEmpty()) << "the command said nothing";
                // The same words, the field named first.
                EXPECT_EQ(dits.front().toStdString(), dit.toStdString());
                EXPECT_TRUE(Dans(champ, Focus())) << "the keys are in " << Nom(Focus());
                EXPECT_EQ(LigneDe(champ)->selectedText(), Refuse);
                VerifieChiffreSansTab(f, ChampsSaisie(f), '7');
                ++refusesParUneCommande;
            }
        }
        // Typed again, it is judged again: Shift+Tab says it once, the keys back on it; Shift+Tab
        // again goes back along the chain, unsaid (last: the field passed through may write
        // others, as a law its C).
        // (Only towards a line: a list passed through, or a button, has its own leaving.)
        QWidget* precedent = champ->previousInFocusChain();
        while (precedent && precedent != champ
               && (Dans(champ, precedent) || !precedent->isEnabled() || !precedent->isVisible()
                   || !(precedent->focusPolicy() & Qt::TabFocus)))
            precedent = precedent->previousInFocusChain();
        if (!qobject_cast<QLineEdit*>(precedent) || qobject_cast<QComboBox*>(precedent->parentWidget())) {
            Retape(champ, avant);
            continue;
        }
        Retape(champ, Refuse);
        DialoguesScriptes::Efface();
        QTest::keyClick(Focus(), Qt::Key_Tab, Qt::ShiftModifier);
        QApplication::processEvents();
        EXPECT_EQ(Messages(), QStringList{dit}) << Messages().join(" | ").toStdString() << " / " << dit.toStdString();
        EXPECT_TRUE(Dans(champ, Focus())) << "the keys are in " << Nom(Focus());
        DialoguesScriptes::Efface();
        QTest::keyClick(Focus(), Qt::Key_Tab, Qt::ShiftModifier);
        QApplication::processEvents();
        EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
        EXPECT_FALSE(Dans(champ, Focus())) << "held in the field by Shift+Tab";
        if (QLineEdit* vers = LigneAuFocus())
            EXPECT_EQ(vers->selectedText().toStdString(), vers->text().toStdString()) << Nom(Focus());
        Retape(champ, avant);
    }
    // The commands met the fields: none was disabled or hidden all along.
    EXPECT_GT(refusesParUneCommande, 0);
    // Every field set apart is one the window shows.
    for (const auto& [nom, pourquoi] : b.apart)
        EXPECT_TRUE(vus.count(nom)) << nom << " (" << pourquoi << ") is not shown";
}

// The fields of a window, every page of its tabs, in the order Tab takes through them.
std::vector<QWidget*> ChampsEnOrdre(QWidget* f)
{
    std::vector<QWidget*> champs = ChampsDesPages(f);
    // Their ranks along the focus chain, as Tab walks it from the window.
    std::map<const QWidget*, int> rang;
    int i = 0;
    for (QWidget* w = f; w; w = w->nextInFocusChain()) {
        if (rang.count(w))
            break;
        rang[w] = i++;
    }
    const auto rangDe = [&rang](const QWidget* c) {
        int r = 1 << 30;
        for (const auto& [w, k] : rang)
            if (w == c || c->isAncestorOf(w))
                r = std::min(r, k);
        return r;
    };
    std::stable_sort(champs.begin(), champs.end(), [&](const QWidget* a, const QWidget* b) { return rangDe(a) < rangDe(b); });
    return champs;
}

// Every field emptied: the command, clicked, names the first empty field in tab order, said
// empty, and gives it the keys; filled then, the command names the next one, until none is
// left empty that the command needs.
void VideEnOrdre(const Balayage& b)
{
    QWidget* f = b.fenetre;
    ASSERT_NE(f, nullptr);
    std::vector<QPushButton*> commandes;
    for (const char* nom : b.commandes) {
        auto* bouton = f->findChild<QPushButton*>(QString::fromLatin1(nom));
        ASSERT_NE(bouton, nullptr) << "no command " << nom;
        commandes.push_back(bouton);
    }
    const std::vector<QWidget*> champs = ChampsEnOrdre(f);
    ASSERT_FALSE(champs.empty());
    std::map<QWidget*, QString> valeurs;
    for (QWidget* c : champs)
        valeurs[c] = TexteDe(c);
    // From the last to the first: a field emptied may hold back the ones after it. One whose
    // emptiness is said as it is left keeps the click that leaves it; the next click goes.
    for (auto c = champs.rbegin(); c != champs.rend(); ++c) {
        MontrePageDe(*c);
        const std::string nom = (*c)->objectName().toStdString();
        if (!(*c)->isEnabled() || !(*c)->isVisible() || b.apart.count(nom) || b.gardes.count(nom))
            continue;
        Clique(*c);
        if (!Dans(*c, Focus()))
            Clique(*c);
        ASSERT_TRUE(Dans(*c, Focus())) << Nom(*c) << " took no focus from two clicks; it is in " << Nom(Focus());
        QTest::keyClick(LigneDe(*c), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(LigneDe(*c), Qt::Key_Delete);
        QApplication::processEvents();
    }
    QStringList nommes, sansCommande;
    // Empty fields the command passed over to name a later one: it must then go on with them
    // still empty (it reads them empty as none), never refuse them after.
    std::set<QWidget*> laisses;
    const auto vide = [&](QWidget* c) {
        return c->isVisible() && c->isEnabled() && TexteDe(c).trimmed().isEmpty()
               && !b.apart.count(c->objectName().toStdString()) && !b.gardes.count(c->objectName().toStdString());
    };
    bool fini = false;
    for (int tour = 0; tour < 60 && !fini; ++tour) {
        DialoguesScriptes::Efface();
        QPushButton* commande = nullptr;
        for (QPushButton* c : commandes)
            if (!commande && c->isEnabled() && c->isVisible())
                commande = c;
        if (!commande) {
            // The window offers its commands once a field is given (the cam windows' pages
            // wait for their mechanism, the drive's print for its results): the first empty
            // one typed, as a person would.
            QWidget* premier = nullptr;
            for (QWidget* c : champs)
                if (!premier && vide(c) && !laisses.count(c))
                    premier = c;
            ASSERT_NE(premier, nullptr) << "no command offered, nothing left to type";
            ASSERT_FALSE(valeurs[premier].isEmpty()) << Nom(premier) << " was empty in the study typed";
            sansCommande << LegendeChamp(premier);
            Retape(premier, valeurs[premier]);
            QTest::keyClick(Focus(), Qt::Key_Tab);
            QApplication::processEvents();
            continue;
        }
        Clique(commande);
        const QStringList dits = Messages();
        // Said nothing: it went on with the fields still empty.
        if (dits.isEmpty()) {
            fini = true;
            break;
        }
        // The field refused is the one given the keys; it is empty, and every field before it
        // in tab order is given or one the command reads empty.
        QWidget* nomme = nullptr;
        for (QWidget* c : champs)
            if (Dans(c, Focus()))
                nomme = c;
        // A question as the command goes on (the drum's centred pivot), every field it needs given.
        if (!nomme && DialoguesScriptes::Messages().front().icone == Icone::Question) {
            fini = true;
            break;
        }
        ASSERT_NE(nomme, nullptr) << "the keys are in " << Nom(Focus()) << ": " << dits.join(" | ").toStdString();
        SCOPED_TRACE("named " + Nom(nomme) + "; named before: " + nommes.join(", ").toStdString());
        ASSERT_TRUE(vide(nomme)) << "refused a field that is given: " << dits.join(" | ").toStdString();
        EXPECT_FALSE(laisses.count(nomme)) << "passed over empty before, refused now: " << dits.join(" | ").toStdString();
        for (QWidget* c : champs) {
            if (c == nomme)
                break;
            if (vide(c))
                laisses.insert(c);
        }
        const QString legende = LegendeChamp(nomme);
        ASSERT_FALSE(legende.isEmpty()) << "the field has no caption to be named by";
        const QString dit = dits.front();
        if (qobject_cast<QLineEdit*>(nomme))
            EXPECT_EQ(dit.toStdString(), MessageDuChamp(legende, Texte(TexteDonneeVide)).toStdString());
        else
            EXPECT_TRUE(dit.startsWith(legende + Texte(808) + QLatin1Char(' '))) << dit.toStdString();
        EXPECT_EQ(dits.size(), 1) << dits.join(" | ").toStdString();
        nommes << legende;
        // Typed at once where the keys are, and left by Tab (a law fills its C as it is left).
        ASSERT_FALSE(valeurs[nomme].isEmpty()) << Nom(nomme) << " was empty in the study typed";
        QTest::keyClicks(LigneDe(nomme), valeurs[nomme]);
        QApplication::processEvents();
        ASSERT_EQ(TexteDe(nomme), valeurs[nomme]);
        QTest::keyClick(Focus(), Qt::Key_Tab);
        QApplication::processEvents();
    }
    EXPECT_TRUE(fini) << "the command never went on; named: " << nommes.join(", ").toStdString();
    EXPECT_FALSE(nommes.isEmpty()) << "typed before the command was offered: "
                                << sansCommande.join(", ").toStdString();
}

// ---- Tornavel ---------------------------------------------------------------------------

class RefusLaisseAllerTornavel : public TornavelLance<::testing::TestWithParam<int>> {};

QWidget* Ouvre(const char* type)
{
    Services.ChoixCameType(QString::fromLatin1(type));
    QApplication::processEvents();
    QWidget* f = FenetreEtude(FenetrePrincipale()->Zone());
    if (f)
        MontreActive(f->window());
    return f;
}

// A law window, a law it computes typed in its fields.
QWidget* OuvreLoi(void (*clic)(), const std::vector<std::pair<const char*, const char*>>& valeurs)
{
    MontreActive(FenetrePrincipale());
    clic();
    QApplication::processEvents();
    QWidget* f = FenetreEtude(FenetrePrincipale()->Zone());
    if (!f)
        return nullptr;
    MontreActive(f->window());
    for (const auto& [nom, texte] : valeurs)
        if (auto* champ = f->findChild<QLineEdit*>(QString::fromLatin1(nom)))
            SaisitEtQuitte(champ, QString::fromLatin1(texte));
    DialoguesScriptes::Efface();
    return f;
}

const std::vector<std::pair<const char*, const char*>> Mouvement = {{"Text1", "90"}, {"Text2", "0"}, {"Text3", "30"}, {"Text4", "60"}};

QLineEdit* Ligne(QWidget* f, const char* nom) { return f->findChild<QLineEdit*>(QString::fromLatin1(nom)); }

using Paires = std::vector<std::pair<const char*, const char*>>;

// A cam data window, its mechanism typed, then its pages: all of them (Calculate), or the
// first one filled and not yet passed (Next).
QWidget* Donnees(const char* type, const Paires& mecanisme, const std::vector<std::array<const char*, 3>>& pages,
                 const char* depart, bool toutes)
{
    MontreActive(FenetrePrincipale());
    auto* f = static_cast<FenetreDonnees*>(Ouvre(type));
    if (!f)
        return nullptr;
    for (const auto& [nom, texte] : mecanisme)
        SaisitEtQuitte(Ligne(f, nom), QString::fromLatin1(texte));
    SaisitEtQuitte(f->ChampNbSegments(), QString::number(pages.size()));
    if (toutes) {
        TapePages(f, pages, depart);
    } else {
        Saisit(f->ChampDebut(), QString::fromLatin1(depart));
        Saisit(f->ChampFin(), QString::fromLatin1(pages[0][0]));
        Saisit(f->ChampDuree(), QString::fromLatin1(pages[0][1]));
        SaisitListe(f->Combo1, QString::fromLatin1(pages[0][2]));
        Saisit(f->ChampC(), QStringLiteral("0.5"));
    }
    return f;
}

const Paires Disque = {{"Text1", "100"}, {"Text2", "0"}, {"Text3", "60"}, {"Text4", "80"}, {"Text5", "0"},
                       {"Text6", "10"},  {"Text18", "60"}, {"Text7", "2"}, {"Text8", "1"}, {"Text9", "20"},
                       {"Text10", "1"},  {"Text11", "0"}, {"Text12", "0"}};
const Paires Translation = {{"Text1", "60"}, {"Text2", "10"}, {"Text10", "20"}, {"Text4", "1"}};
const Paires Cylindre = {{"Text1", "60"}, {"Text2", "7"}, {"Text10", "100"}, {"Text4", "1"}};
const Paires Tambour = {{"Text1", "50"}, {"Text2", "100"}, {"Text3", "100"}, {"Text4", "60"},
                        {"Text5", "10"}, {"Text6", "0.1"}, {"Text7", "0"}};

QWidget* Conjuguees(bool toutes)
{
    MontreActive(FenetrePrincipale());
    auto* f = static_cast<CamesConjugeesOscillation*>(Ouvre("ConjuguesOscillation"));
    if (!f)
        return nullptr;
    TapeMecanismeConjuguees(f);
    if (toutes) {
        TapePagesConjuguees(f);
    } else {
        Saisit(f->Text9, QStringLiteral("20"));
        Saisit(f->Text10, QStringLiteral("50"));
        Saisit(f->Text11, QStringLiteral("180"));
        SaisitListe(f->Combo1, QStringLiteral("CYC"));
        Saisit(f->Text12, QStringLiteral("0.5"));
    }
    return f;
}

// While the pages are typed, the step waits for Calculate, which refuses it; Next uses it not.
const std::map<std::string, const char*> PasAPart = {{"Combo2", "the step: Calculate uses it"}};
// The step is a list of its own values, not emptied; the drum's arm is asked for when left out.
const std::map<std::string, const char*> PasListe = {{"Combo2", "the step: one of its list"}};
const std::map<std::string, const char*> PasEtBras = {{"Combo2", "the step: one of its list"},
                                                      {"Text1", "the pivot: a question offers the centring one"}};
// The pivot's two distances: a rule between them (not both zero), each read empty as 0.
const std::map<std::string, const char*> PasEtAxes = {{"Combo2", "the step: one of its list"},
                                                      {"Text1", "the pivot: a rule with the other distance"},
                                                      {"Text15", "the pivot: a rule with the other distance"}};

// A housing's or a roller's name: one of the catalogue, or a new one to save.
const std::map<std::string, const char*> Catalogue = {{"DerouleModeles", "a catalogue name"},
                                                      {"DerouleGalets", "a catalogue name"}};

struct LigneTornavel {
    const char* nom;
    std::function<Balayage()> ouvre;
};

const LigneTornavel LignesTornavel[] = {
    {"BrasDisque", [] { return Balayage{Donnees("Angulaire", Disque, {{"25", "180", "MS"}, {"5", "180", "MS"}}, "5", true), {"Calculer"}, {}, PasListe}; }},
    {"BrasDisquePage", [] { return Balayage{Donnees("Angulaire", Disque, {{"25", "180", "MS"}, {"5", "180", "MS"}}, "5", false), {"Suivante"}, PasAPart}; }},
    {"DisqueTranslation", [] { return Balayage{Donnees("Lineaire", Translation, {{"60", "180", "MS"}, {"40", "180", "CYC"}}, "40", true), {"Calculer"}, {}, PasListe}; }},
    {"DisqueTranslationPage", [] { return Balayage{Donnees("Lineaire", Translation, {{"60", "180", "MS"}, {"40", "180", "CYC"}}, "40", false), {"Suivante"}, PasAPart}; }},
    {"Cylindre", [] { return Balayage{Donnees("Cylindrique", Cylindre, {{"30", "180", "MS"}, {"0", "180", "CYC"}}, "0", true), {"Calculer"}, {}, PasListe}; }},
    {"CylindrePage", [] { return Balayage{Donnees("Cylindrique", Cylindre, {{"30", "180", "MS"}, {"0", "180", "CYC"}}, "0", false), {"Suivante"}, PasAPart}; }},
    {"TambourBras", [] { return Balayage{Donnees("Oscillation", Tambour, {{"20", "180", "MS"}, {"0", "180", "CYC"}}, "0", true), {"Calculer"}, {}, PasEtBras}; }},
    {"TambourBrasPage", [] { return Balayage{Donnees("Oscillation", Tambour, {{"20", "180", "MS"}, {"0", "180", "CYC"}}, "0", false), {"Suivante"}, PasAPart}; }},
    {"Conjuguees", [] { return Balayage{Conjuguees(true), {"Calculer"}, {{"Text14", "the drawing scale: the drawing keeps its last scale"}}, PasEtAxes}; }},
    {"ConjugueesPage", [] { return Balayage{Conjuguees(false), {"Suivante"}, PasAPart}; }},
    {"Resultats",
     [] {
         MontreActive(FenetrePrincipale());
         auto* d = static_cast<DatoCama*>(Ouvre("Angulaire"));
         if (!d)
             return Balayage{};
         CalculeDisqueAuClavier(d);
         QWidget* f = Resultat::Instance();
         if (f)
             MontreActive(f->window());
         return Balayage{f, {"Recalcul"}};
     }},
    {"LoiCycloidale", [] { return Balayage{OuvreLoi(&QuelLoi::Image1_Click, Mouvement), {"Calculer"}}; }},
    {"LoiPersonnalisee",
     [] {
         Paires mouvement = Mouvement;
         mouvement.push_back({"Text5", "20"});
         return Balayage{OuvreLoi(&QuelLoi::Image15_Click, mouvement), {"Calculer"}};
     }},
    {"LoiTrapezoidale", [] { return Balayage{OuvreLoi(&QuelLoi::Image3_Click, Mouvement), {"Calculer"}}; }},
    {"LoiMSHC", [] { return Balayage{OuvreLoi(&QuelLoiSpe::Image4_Click, {{"Text1", "120"}, {"Text2", "10"}, {"Text3", "60"}, {"Text4", "100"}}), {"Calculer"}}; }},
    {"LoiHesser", [] { return Balayage{OuvreLoi(&QuelLoiSpe::Image10_Click, {{"Text1", "90"}, {"Text2", "45"}, {"Text4", "60"}}), {"Calculer"}}; }},
    {"LoiLiquide", [] { return Balayage{OuvreLoi(&QuelLoiSpe::Image2_Click, {{"Text1", "120"}, {"Text2", "90"}, {"Text3", "0.5"}, {"Text4", "60"}}), {"Calculer"}}; }},
    {"LoiAvanceRapide", [] { return Balayage{OuvreLoi(&QuelLoiSpe::Image1_Click, {{"Text1", "120"}, {"Text2", "60"}, {"Text3", "45"}, {"Text4", "40.5"}, {"Text5", "100"}}), {"Calculer"}}; }},
    {"LoiMSHDissymetrique", [] { return Balayage{OuvreLoi(&QuelLoiSpe::Image7_Click, {{"Text1", "60"}, {"Text2", "120"}, {"Text3", "30"}, {"Text4", "50"}}), {"Calculer"}}; }},
    {"IndexeurTambour",
     [] {
         MontreActive(FenetrePrincipale());
         auto* f = static_cast<CylindriqueIndexeur*>(Ouvre("CylindriqueIndexeur"));
         if (f)
             TambourTape(f);
         return Balayage{f, {"Calculer"}, Catalogue};
     }},
    {"IndexeurGlobique",
     [] {
         MontreActive(FenetrePrincipale());
         FenetrePrincipale()->findChild<QAction*>(QStringLiteral("NouveauGlobiqueIndexeur"))->trigger();
         QApplication::processEvents();
         auto* f = GlobiqueIndexeur::Chargee();
         if (!f)
             return Balayage{};
         MontreActive(f->window());
         TapeIndexeurGlobique(f);
         return Balayage{f, {"Calculer"}, Catalogue};
     }},
    {"OscillateurGlobique",
     [] {
         MontreActive(FenetrePrincipale());
         FenetrePrincipale()->findChild<QAction*>(QStringLiteral("NouveauGlobiqueOscillateur"))->trigger();
         QApplication::processEvents();
         auto* f = GlobiqueOscillateur::Chargee();
         if (!f)
             return Balayage{};
         MontreActive(f->window());
         TapeOscillateurGlobique(f);
         return Balayage{f, {"Calculer"}, Catalogue};
     }},
};

TEST_P(RefusLaisseAllerTornavel, UneValeurRefuseeLaisseAllerPuisLaCommandeLaRefuse)
{
    const LigneTornavel& l = LignesTornavel[GetParam()];
    SCOPED_TRACE(l.nom);
    Balaye(l.ouvre());
}

INSTANTIATE_TEST_SUITE_P(Fenetres, RefusLaisseAllerTornavel,
                         ::testing::Range(0, static_cast<int>(std::size(LignesTornavel))),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(LignesTornavel[i.param].nom); });

class PremierChampVideTornavel : public TornavelLance<::testing::TestWithParam<int>> {};

TEST_P(PremierChampVideTornavel, LaCommandeNommeLePremierChampVideDansLOrdreDeTabulation)
{
    const LigneTornavel& l = LignesTornavel[GetParam()];
    SCOPED_TRACE(l.nom);
    VideEnOrdre(l.ouvre());
}

INSTANTIATE_TEST_SUITE_P(Fenetres, PremierChampVideTornavel,
                         ::testing::Range(0, static_cast<int>(std::size(LignesTornavel))),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(LignesTornavel[i.param].nom); });

// The inertia calculator, a prism of N sides by its density: "+" uses every field.
std::unique_ptr<Inerties> Prisme()
{
    auto f = std::make_unique<Inerties>();
    MontreActive(f.get());
    f->ChoixSolide(8);
    f->MasseSpecifique->click();
    Saisit(f->Text5, QStringLiteral("6"));
    Saisit(f->Text6, QStringLiteral("200"));
    Saisit(f->Text8, QStringLiteral("50"));
    return f;
}

TEST_F(RefusLaisseAllerTornavel, CalculateurDInerties)
{
    const auto f = Prisme();
    Balaye(Balayage{f.get(), {"Plus"}});
}

// The inertia calculator, one kind each, its fields typed: "+" names the first empty field
// the kind needs, in tab order, until it adds the solid.
struct LigneInerties {
    const char* nom;
    int genre;
    bool densite;
    std::vector<std::pair<QLineEdit* Inerties::*, const char*>> champs;
};

const LigneInerties LignesInerties[] = {
    {"PrismeParDensite", 8, true, {{&Inerties::Text5, "6"}, {&Inerties::Text6, "200"}, {&Inerties::Text8, "50"}}},
    {"CouronneParMasse", 2, false, {{&Inerties::Text3, "12"}, {&Inerties::Text6, "400"}, {&Inerties::Text7, "100"}, {&Inerties::Text8, "30"}}},
    {"TubeExcentreParDensite", 11, true, {{&Inerties::Text5, "150"}, {&Inerties::Text6, "80"}, {&Inerties::Text7, "40"}, {&Inerties::Text8, "60"}}},
    {"BilleExcentreeParMasse", 14, false, {{&Inerties::Text3, "3"}, {&Inerties::Text5, "120"}, {&Inerties::Text6, "50"}}},
    {"MasseDesequilibree", 19, false, {{&Inerties::Text3, "2"}, {&Inerties::Text5, "80"}, {&Inerties::Text8, "30"}}},
};

class PremierChampVideInerties : public TornavelLance<::testing::TestWithParam<int>> {};

TEST_P(PremierChampVideInerties, PlusNommeLePremierChampVideDansLOrdreDeTabulation)
{
    const LigneInerties& l = LignesInerties[GetParam()];
    SCOPED_TRACE(l.nom);
    auto f = std::make_unique<Inerties>();
    MontreActive(f.get());
    f->ChoixSolide(l.genre);
    if (l.densite)
        f->MasseSpecifique->click();
    for (const auto& [champ, texte] : l.champs)
        Saisit(f.get()->*champ, QString::fromLatin1(texte));
    DialoguesScriptes::Efface();
    VideEnOrdre(Balayage{f.get(), {"Plus"}});
    // Every field given again, "+" added the solid to the list.
    EXPECT_EQ(f->Grille1->Rows(), 2);
}

INSTANTIATE_TEST_SUITE_P(Genres, PremierChampVideInerties,
                         ::testing::Range(0, static_cast<int>(std::size(LignesInerties))),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(LignesInerties[i.param].nom); });


// ---- Zezarododod ------------------------------------------------------------------------

class RefusLaisseAllerZezarododod : public ZezarodododLance<::testing::TestWithParam<int>> {};

struct LigneZezarododod {
    const char* cle;
    Paires champs; // typed, each left with Tab
    std::vector<const char*> commandes;
    const char* nom = nullptr;
};

const LigneZezarododod LignesZezarododod[] = {
    {"BielPist", {{"Text1", "50"}, {"Text2", "200"}, {"Text3", "1000"}}, {"Calculer"}},
    {"Glissiere", {{"Text1", "50"}, {"Text2", "100"}, {"Text3", "60"}}, {"Calculer"}},
    {"Etaulim", {{"Text1", "50"}, {"Text4", "150"}, {"Text5", "60"}}, {"Calculer"}},
    {"Excentr", {{"Text1", "50"}, {"Text2", "100"}, {"Text3", "30"}, {"Text5", "60"}}, {"Calculer"}},
    {"Croixmal", {{"Text1", "100"}, {"Text2", "6"}, {"Text3", "60"}}, {"Calculer"}},
    {"ManBiMan", {{"Text1", "35"}, {"Text2", "100"}, {"Text3", "80"}, {"Text4", "100"}, {"Text5", "60"}}, {"Calculer"}},
    {"Bielcre", {{"Text1", "50"}, {"Text2", "30"}, {"Text4", "150"}, {"Text5", "60"}}, {"Calculer"}},
    {"Indexeur",
     {{"Text1", "0.5"}, {"Text2", "10"}, {"Text3", "20"}, {"Text4", "8"}, {"Text5", "120"}, {"Text6", "0.5"}, {"Text8", "30"}},
     {"Imprimer", "Dessin"}},
};

// The linkage on show, its values typed.
QWidget* OuvreMecanisme(const LigneZezarododod& l)
{
    MdiGene* principale = Zezarododod::FenetrePrincipale();
    MontreActive(principale);
    ServicesGene.Ouvertures[QString::fromLatin1(l.cle)]();
    QApplication::processEvents();
    QWidget* f = FenetreEtude(principale->findChild<QMdiArea*>());
    if (!f)
        return nullptr;
    MontreActive(f->window());
    for (const auto& [nom, texte] : l.champs)
        SaisitEtQuitte(f->findChild<QLineEdit*>(QString::fromLatin1(nom)), QString::fromLatin1(texte));
    DialoguesScriptes::Efface();
    return f;
}

TEST_P(RefusLaisseAllerZezarododod, UneValeurRefuseeLaisseAllerPuisLaCommandeLaRefuse)
{
    const LigneZezarododod& l = LignesZezarododod[GetParam()];
    SCOPED_TRACE(l.cle);
    QPointer<QWidget> f = OuvreMecanisme(l);
    ASSERT_TRUE(f);
    Balaye(Balayage{f, l.commandes});
}

INSTANTIATE_TEST_SUITE_P(Fenetres, RefusLaisseAllerZezarododod,
                         ::testing::Range(0, static_cast<int>(std::size(LignesZezarododod))),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(LignesZezarododod[i.param].cle); });

class PremierChampVideZezarododod : public ZezarodododLance<::testing::TestWithParam<int>> {};

TEST_P(PremierChampVideZezarododod, LaCommandeNommeLePremierChampVideDansLOrdreDeTabulation)
{
    const LigneZezarododod& l = LignesZezarododod[GetParam()];
    SCOPED_TRACE(l.cle);
    QPointer<QWidget> f = OuvreMecanisme(l);
    ASSERT_TRUE(f);
    VideEnOrdre(Balayage{f, l.commandes});
}

INSTANTIATE_TEST_SUITE_P(Fenetres, PremierChampVideZezarododod,
                         ::testing::Range(0, static_cast<int>(std::size(LignesZezarododod))),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(LignesZezarododod[i.param].cle); });

} // namespace
