// The language text editor against a copy of the shipped database: adding, translating,
// saving and deleting a language, and the refusals that keep the table whole.
#include "support/Evenements.h"
#include "support/Support.h"

#include "localisation/Persona.h"
#include "localisation/Textes.h"
#include "platform/Base.h"
#include "platform/Champs.h"
#include "platform/Dialogues.h"
#include "state/Etat.h"
#include "state/SaisieNotee.h"
#include "state/Services.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QScreen>
#include <QToolBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

// A column name read straight from the database file, not from the editor's recordset.
QStringList ColonnesEnBase(Base* base) { return base->Colonnes(QStringLiteral("Idiomas")); }

QVariant TexteEnBase(Base* base, const QString& langue, int n)
{
    Recordset* rs = base->OuvreTable(QStringLiteral("Idiomas"));
    rs->Relit();
    rs->SetIndex(QStringLiteral("Numero"));
    rs->Seek(QStringLiteral("="), n);
    if (rs->NoMatch() || rs->IndexChamp(langue) < 0)
        return QVariant();
    return rs->Champ(langue);
}

// How many texts the table holds: numbers may leave gaps.
int NombreTextesEnBase(Base* base)
{
    Recordset* rs = base->OuvreTable(QStringLiteral("Idiomas"));
    rs->Relit();
    return rs->RecordCount();
}

class EditeurLangues : public ::testing::Test {
protected:
    void SetUp() override
    {
        base = dossier.OuvreBase();
        Etat.LangueTravail = QStringLiteral("English");
        ChargeTextes();
        DialoguesScriptes::Efface();
        fenetre = std::make_unique<Persona>();
    }
    void TearDown() override { fenetre.reset(); }

    // Types a name in the name field and leaves it, answering the question with `reponse`.
    void NommeLangue(const QString& nom, Reponse reponse = Reponse::Oui)
    {
        DialoguesScriptes::AjouteReponse(reponse);
        fenetre->Text3->setText(nom);
        fenetre->Text3_LostFocus();
    }
    void Choisit(const QString& langue)
    {
        const auto trouves = fenetre->List2->findItems(langue, Qt::MatchExactly);
        ASSERT_EQ(trouves.size(), 1) << langue.toStdString();
        fenetre->List2->setCurrentItem(trouves.first());
    }
    size_t NbMessages() const { return DialoguesScriptes::Messages().size(); }

    DossierProgramme dossier;
    Base* base = nullptr;
    std::unique_ptr<Persona> fenetre;
};

TEST_F(EditeurLangues, OuvertureSansLangueEditee)
{
    EXPECT_EQ(fenetre->windowTitle(), Texte(15));
    EXPECT_EQ(fenetre->Retour->text(), QStringLiteral("<< ") + Texte(308));
    EXPECT_EQ(fenetre->Sauver->text(), QStringLiteral("+"));
    EXPECT_FALSE(fenetre->HScroll1->isEnabled());
    EXPECT_FALSE(fenetre->Sauver->isEnabled());
    EXPECT_TRUE(fenetre->SupprimeLangue->isHidden());
    EXPECT_TRUE(fenetre->Text3->isEnabled());
    EXPECT_EQ(fenetre->List2->count(), 3);
    EXPECT_EQ(fenetre->HScroll1->maximum(), NombreTextesEnBase(base));
    EXPECT_EQ(fenetre->Label7->text(), QStringLiteral("1/%1").arg(NombreTextesEnBase(base)));
    // Every language's text of number 1 is shown beside its name.
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(fenetre->Label6[j]->text(), TexteEnBase(base, fenetre->Label5[j]->text(), 1).toString());
}

TEST_F(EditeurLangues, AjouteTraduitEnregistreEtSupprime)
{
    NommeLangue(QStringLiteral("Deutsch"));
    ASSERT_TRUE(ColonnesEnBase(base).contains(QStringLiteral("Deutsch")));
    EXPECT_EQ(fenetre->LangueEditee(), QStringLiteral("Deutsch"));
    EXPECT_FALSE(fenetre->Text3->isEnabled());
    EXPECT_TRUE(fenetre->HScroll1->isEnabled());
    EXPECT_TRUE(fenetre->Sauver->isEnabled());
    EXPECT_TRUE(fenetre->Text4->isEnabled());
    EXPECT_EQ(fenetre->List2->count(), 4);
    // The new column starts empty.
    EXPECT_TRUE(TexteEnBase(base, QStringLiteral("Deutsch"), 1).isNull());

    fenetre->Text4->setText(QStringLiteral("Sprache löschen"));
    fenetre->Sauver_Click();
    EXPECT_EQ(TexteEnBase(base, QStringLiteral("Deutsch"), 1).toString(), QStringLiteral("Sprache löschen"));
    EXPECT_EQ(fenetre->HScroll1->value(), 2);
    EXPECT_TRUE(fenetre->Text4->text().isEmpty());

    // Back at number 1 the saved text is shown for editing, and an edit replaces it.
    fenetre->HScroll1->setValue(1);
    EXPECT_EQ(fenetre->Text4->text(), QStringLiteral("Sprache löschen"));
    fenetre->Text4->setText(QStringLiteral("Sprache entfernen"));
    fenetre->Sauver_Click();
    EXPECT_EQ(TexteEnBase(base, QStringLiteral("Deutsch"), 1).toString(), QStringLiteral("Sprache entfernen"));

    // Only the edited language changed.
    EXPECT_EQ(TexteEnBase(base, QStringLiteral("English"), 1).toString(), Texte(1));

    Choisit(QStringLiteral("Deutsch"));
    EXPECT_FALSE(fenetre->SupprimeLangue->isHidden());
    DialoguesScriptes::AjouteReponse(Reponse::Oui);
    fenetre->SupprimeLangue_Click();
    EXPECT_FALSE(ColonnesEnBase(base).contains(QStringLiteral("Deutsch")));
    EXPECT_TRUE(fenetre->List2->findItems(QStringLiteral("Deutsch"), Qt::MatchExactly).isEmpty());
    EXPECT_TRUE(fenetre->Text3->isEnabled());
    EXPECT_TRUE(fenetre->Text3->text().isEmpty());
    EXPECT_FALSE(fenetre->Sauver->isEnabled());
}

TEST_F(EditeurLangues, EnregistrerAuDernierNumeroResteSurPlace)
{
    NommeLangue(QStringLiteral("Italiano"));
    fenetre->HScroll1->setValue(fenetre->HScroll1->maximum());
    fenetre->Text4->setText(QStringLiteral("Angolo camma"));
    fenetre->Sauver_Click();
    EXPECT_EQ(fenetre->HScroll1->value(), fenetre->HScroll1->maximum());
    // The last text of all, whatever its number.
    EXPECT_EQ(fenetre->Label7->text(), QStringLiteral("%1/%1").arg(NombreTextesEnBase(base)));
    EXPECT_EQ(TexteEnBase(base, QStringLiteral("Italiano"), Etat.NbTextes).toString(), QStringLiteral("Angolo camma"));
}

TEST_F(EditeurLangues, RefusDeSupprimerLaisseLaLangue)
{
    NommeLangue(QStringLiteral("Italiano"));
    DialoguesScriptes::AjouteReponse(Reponse::Non);
    fenetre->SupprimeLangue_Click();
    EXPECT_TRUE(ColonnesEnBase(base).contains(QStringLiteral("Italiano")));
}

// Choosing another language shows that language's own text, so a save cannot carry
// the previous one over.
TEST_F(EditeurLangues, ChangerDeLangueRelitLeTexte)
{
    NommeLangue(QStringLiteral("Deutsch"));
    fenetre->Text4->setText(QStringLiteral("Sprache löschen"));
    fenetre->Sauver_Click();
    fenetre->HScroll1->setValue(1);
    // A second language needs the name field again: only a deletion frees it, so add
    // it through a second window.
    fenetre.reset();
    fenetre = std::make_unique<Persona>();
    NommeLangue(QStringLiteral("Italiano"));
    fenetre->HScroll1->setValue(1);
    Choisit(QStringLiteral("Deutsch"));
    EXPECT_EQ(fenetre->Text4->text(), QStringLiteral("Sprache löschen"));
    Choisit(QStringLiteral("Italiano"));
    EXPECT_TRUE(fenetre->Text4->text().isEmpty());
    fenetre->Sauver_Click();
    EXPECT_TRUE(TexteEnBase(base, QStringLiteral("Italiano"), 1).isNull());

    // Choosing a protected language shows its text, read-only.
    Choisit(QStringLiteral("Français"));
    EXPECT_EQ(fenetre->Text4->text(), TexteEnBase(base, QStringLiteral("Français"), 1).toString());
    EXPECT_FALSE(fenetre->Text4->isEnabled());
    EXPECT_FALSE(fenetre->Sauver->isEnabled());
    EXPECT_TRUE(fenetre->SupprimeLangue->isHidden());
}

// Names typed in the name field that must not add a column.
struct CasNom {
    const char* nom;
    Reponse reponse;       // answer to the question, when one is asked
    int message;           // text number of the refusal shown, 0 for none
    bool editable;         // the name ends up as an editable language
};

class NomsRefuses : public EditeurLangues, public ::testing::WithParamInterface<CasNom> {};

TEST_P(NomsRefuses, AucuneColonneAjoutee)
{
    const CasNom cas = GetParam();
    const QStringList avant = ColonnesEnBase(base);
    const size_t messagesAvant = NbMessages();
    NommeLangue(QString::fromUtf8(cas.nom), cas.reponse);
    EXPECT_EQ(ColonnesEnBase(base), avant);
    EXPECT_EQ(fenetre->Sauver->isEnabled(), cas.editable);
    EXPECT_EQ(fenetre->Text4->isEnabled(), cas.editable);
    if (cas.message) {
        ASSERT_GT(NbMessages(), messagesAvant);
        EXPECT_TRUE(DialoguesScriptes::Messages().back().texte.startsWith(Texte(cas.message)));
    }
    // Saving now writes into no protected language.
    fenetre->Text4->setText(QStringLiteral("overwritten"));
    fenetre->Sauver_Click();
    for (const QString& langue : LanguesIntegrees)
        EXPECT_NE(TexteEnBase(base, langue, 1).toString(), QStringLiteral("overwritten")) << langue.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Editeur, NomsRefuses,
    ::testing::Values(
        // existing built-in and working languages: chosen, read-only
        CasNom{"English", Reponse::Oui, TexteLangueProtegee, false},
        CasNom{"Français", Reponse::Oui, TexteLangueProtegee, false},
        // another case of an existing column or of the fixed columns
        CasNom{"english", Reponse::Oui, TexteNomLangueExistant, false},
        CasNom{"ESPAÑOL", Reponse::Oui, TexteNomLangueExistant, false},
        CasNom{"Numero", Reponse::Oui, TexteNomLangueExistant, false},
        CasNom{"longueur", Reponse::Oui, TexteNomLangueExistant, false},
        // characters a column name may not carry
        CasNom{"Deutsch\"; DROP", Reponse::Oui, TexteNomLangueRefuse, false},
        CasNom{"a;b", Reponse::Oui, TexteNomLangueRefuse, false},
        CasNom{"[x]", Reponse::Oui, TexteNomLangueRefuse, false},
        CasNom{"- -", Reponse::Oui, TexteNomLangueRefuse, false},
        // the user says No
        CasNom{"Deutsch", Reponse::Non, 0, false}));

TEST(RefusNomLangue, Regles)
{
    const QStringList colonnes = {"Numero", "Longueur", "Français", "English", "Español"};
    struct {
        const char* nom;
        int refus;
    } cas[] = {
        {"Deutsch", 0},
        {"Português-BR", 0},
        {"Norsk 2", 0},
        {"ABCDEFGHIJKLMNO", 0},
        {"ABCDEFGHIJKLMNOP", TexteNomLangueRefuse},
        {"", TexteNomLangueRefuse},
        {" Deutsch", TexteNomLangueRefuse},
        {"Deutsch ", TexteNomLangueRefuse},
        {"De_utsch", TexteNomLangueRefuse},
        {"Deutsch'", TexteNomLangueRefuse},
        {"english", TexteNomLangueExistant},
        {"NUMERO", TexteNomLangueExistant},
        {"Longueur", TexteNomLangueExistant},
    };
    for (const auto& c : cas)
        EXPECT_EQ(RefusNomLangue(QString::fromUtf8(c.nom), colonnes), c.refus) << c.nom;
}

TEST(LangueModifiable, IntegreesEtTravailProtegees)
{
    Etat.LangueTravail = QStringLiteral("Deutsch");
    EXPECT_FALSE(LangueModifiable(QStringLiteral("Français")));
    EXPECT_FALSE(LangueModifiable(QStringLiteral("español")));
    EXPECT_FALSE(LangueModifiable(QStringLiteral("English")));
    EXPECT_FALSE(LangueModifiable(QStringLiteral("Deutsch")));
    EXPECT_TRUE(LangueModifiable(QStringLiteral("Italiano")));
    Etat.LangueTravail.clear();
}

TEST_F(EditeurLangues, LangueDeTravailAjouteeProtegee)
{
    NommeLangue(QStringLiteral("Deutsch"));
    fenetre.reset();
    Etat.LangueTravail = QStringLiteral("Deutsch");
    fenetre = std::make_unique<Persona>();
    Choisit(QStringLiteral("Deutsch"));
    EXPECT_FALSE(fenetre->Sauver->isEnabled());
    EXPECT_TRUE(fenetre->SupprimeLangue->isHidden());
    fenetre->SupprimeLangue_Click();
    EXPECT_TRUE(ColonnesEnBase(base).contains(QStringLiteral("Deutsch")));
}

TEST_F(EditeurLangues, TexteTropLongRefuse)
{
    NommeLangue(QStringLiteral("Deutsch"));
    Recordset* rs = base->OuvreTable(QStringLiteral("Idiomas"));
    rs->SetIndex(QStringLiteral("Numero"));
    rs->Seek(QStringLiteral("="), 1);
    const int longueur = rs->Champ(QStringLiteral("Longueur")).toInt();
    ASSERT_GT(longueur, 0);
    EXPECT_EQ(fenetre->Text4->maxLength(), longueur);
    // A text that got past the field's limit (pasted by a program, say) is still refused.
    fenetre->Text4->setMaxLength(1000);
    fenetre->Text4->setText(QString(longueur + 1, QLatin1Char('x')));
    const size_t avant = NbMessages();
    fenetre->Sauver_Click();
    ASSERT_EQ(NbMessages(), avant + 1);
    EXPECT_TRUE(DialoguesScriptes::Messages().back().texte.startsWith(Texte(TexteTropLong)));
    EXPECT_TRUE(TexteEnBase(base, QStringLiteral("Deutsch"), 1).isNull());
    EXPECT_EQ(fenetre->HScroll1->value(), 1);
}

// After the refusal of a text too long, the translation field has the keys, its text
// selected, by the one mechanism every refused field uses: a digit typed at once retypes it.
TEST_F(EditeurLangues, UnTexteTropLongRefuseRendLeChampSelectionne)
{
    NommeLangue(QStringLiteral("Deutsch"));
    fenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
    fenetre->activateWindow();
    fenetre->Text4->setMaxLength(1000);
    fenetre->Text4->setText(QString(999, QLatin1Char('x')));
    QTest::mouseClick(fenetre->Sauver, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(DialoguesScriptes::Messages().back().texte.startsWith(Texte(TexteTropLong)));
    EXPECT_EQ(QApplication::focusWidget(), fenetre->Text4);
    EXPECT_EQ(fenetre->Text4->textCursor().selectedText(), fenetre->Text4->text());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    EXPECT_EQ(fenetre->Text4->text(), QStringLiteral("7"));
}

TEST_F(EditeurLangues, LongueurNulleSansLimite)
{
    base->Execute(QStringLiteral("UPDATE \"Idiomas\" SET \"Longueur\" = 0 WHERE \"Numero\" = 1"));
    base->OuvreTable(QStringLiteral("Idiomas"))->Relit();
    NommeLangue(QStringLiteral("Deutsch"));
    fenetre->HScroll1->setValue(2);
    fenetre->HScroll1->setValue(1);
    const QString long_(200, QLatin1Char('y'));
    fenetre->Text4->setText(long_);
    EXPECT_EQ(fenetre->Text4->text(), long_);
    fenetre->Sauver_Click();
    EXPECT_EQ(TexteEnBase(base, QStringLiteral("Deutsch"), 1).toString(), long_);
}

// The database refuses every write: each change shows the reason and leaves the table as it was.
TEST_F(EditeurLangues, BaseQuiRefuseRienAMoitie)
{
    NommeLangue(QStringLiteral("Deutsch"));
    const QStringList avant = ColonnesEnBase(base);
    base->Execute(QStringLiteral("PRAGMA query_only = ON"));

    size_t n = NbMessages();
    fenetre->Text4->setText(QStringLiteral("Sprache"));
    fenetre->Sauver_Click();
    ASSERT_EQ(NbMessages(), n + 1);
    EXPECT_TRUE(DialoguesScriptes::Messages().back().texte.startsWith(Texte(TexteBaseRefuse)));
    EXPECT_EQ(fenetre->HScroll1->value(), 1);

    n = NbMessages();
    DialoguesScriptes::AjouteReponse(Reponse::Oui);
    fenetre->SupprimeLangue_Click();
    ASSERT_EQ(NbMessages(), n + 2); // the question, then the refusal
    EXPECT_TRUE(DialoguesScriptes::Messages().back().texte.startsWith(Texte(TexteBaseRefuse)));
    EXPECT_EQ(ColonnesEnBase(base), avant);
    EXPECT_FALSE(fenetre->List2->findItems(QStringLiteral("Deutsch"), Qt::MatchExactly).isEmpty());

    // A new window, so that the name field is free; the addition is refused too.
    fenetre.reset();
    fenetre = std::make_unique<Persona>();
    n = NbMessages();
    NommeLangue(QStringLiteral("Italiano"));
    ASSERT_EQ(NbMessages(), n + 2);
    EXPECT_TRUE(DialoguesScriptes::Messages().back().texte.startsWith(Texte(TexteBaseRefuse)));
    EXPECT_EQ(ColonnesEnBase(base), avant);
    // The name refused stays for correction.
    EXPECT_EQ(fenetre->Text3->text(), QStringLiteral("Italiano"));
    EXPECT_TRUE(fenetre->Text3->isEnabled());

    base->Execute(QStringLiteral("PRAGMA query_only = OFF"));
    EXPECT_TRUE(TexteEnBase(base, QStringLiteral("Deutsch"), 1).isNull());
}

TEST_F(EditeurLangues, DixLanguesFermentLeNom)
{
    for (int i = 0; i < 7; ++i)
        base->AjouteColonneTexte(QStringLiteral("Idiomas"), QStringLiteral("Langue %1").arg(QChar('A' + i)));
    fenetre.reset();
    fenetre = std::make_unique<Persona>();
    EXPECT_EQ(fenetre->List2->count(), 10);
    EXPECT_FALSE(fenetre->Text3->isEnabled());
}

// The shown window driven with the mouse and the keyboard.
TEST_F(EditeurLangues, AjouteUneLangueAuClavierDansLaFenetreMontree)
{
    MontreActive(fenetre.get());
    // Showing gives the list the focus; that alone chooses no language.
    EXPECT_TRUE(fenetre->LangueEditee().isEmpty());
    EXPECT_TRUE(fenetre->Text3->isEnabled());
    EXPECT_TRUE(fenetre->Text3->text().isEmpty());
    EXPECT_FALSE(fenetre->HScroll1->isEnabled());

    Clique(fenetre->Text3);
    ASSERT_EQ(Focus(), fenetre->Text3);
    EXPECT_EQ(CouleurChamp(fenetre->Text3), QColor(0, 255, 255));
    Tape(QStringLiteral("Deutsch"));
    DialoguesScriptes::AjouteReponse(Reponse::Oui);
    Entree();
    ASSERT_TRUE(ColonnesEnBase(base).contains(QStringLiteral("Deutsch")));
    EXPECT_EQ(fenetre->LangueEditee(), QStringLiteral("Deutsch"));
    EXPECT_NE(CouleurChamp(fenetre->Text3), QColor(0, 255, 255));
    ASSERT_EQ(Focus(), fenetre->Text4);
    EXPECT_EQ(CouleurChamp(fenetre->Text4), QColor(0, 255, 255));

    // Enter moves on to "+", a second Enter presses it.
    Tape(QStringLiteral("Sprache"));
    Entree();
    ASSERT_EQ(Focus(), fenetre->Sauver);
    Entree();
    EXPECT_EQ(TexteEnBase(base, QStringLiteral("Deutsch"), 1).toString(), QStringLiteral("Sprache"));
    EXPECT_EQ(fenetre->HScroll1->value(), 2);
    EXPECT_EQ(Focus(), fenetre->Text4);
}

TEST_F(EditeurLangues, LangueChoisieALaSourisOuNommeeEtQuitteeParTab)
{
    MontreActive(fenetre.get());
    CliqueElement(fenetre->List2, QStringLiteral("English"));
    EXPECT_EQ(fenetre->LangueEditee(), QStringLiteral("English"));
    EXPECT_EQ(fenetre->Text3->text(), QStringLiteral("English"));
    EXPECT_FALSE(fenetre->Text3->isEnabled());
    EXPECT_TRUE(fenetre->HScroll1->isEnabled());
    EXPECT_FALSE(fenetre->Text4->isEnabled());

    // A name typed and left with Tab: the same as the list's choice.
    fenetre.reset();
    fenetre = std::make_unique<Persona>();
    MontreActive(fenetre.get());
    Clique(fenetre->Text3);
    Tape(QStringLiteral("Italiano"));
    DialoguesScriptes::AjouteReponse(Reponse::Oui);
    Tab();
    EXPECT_TRUE(ColonnesEnBase(base).contains(QStringLiteral("Italiano")));
    EXPECT_EQ(fenetre->LangueEditee(), QStringLiteral("Italiano"));
    EXPECT_FALSE(fenetre->Text3->isEnabled());
    EXPECT_NE(CouleurChamp(fenetre->Text3), QColor(0, 255, 255));
}

// Centred on the main window at its first show, raised by the main window's toolbar.
TEST_F(EditeurLangues, CentreeSurLaFenetrePrincipaleDesLaPremiereFois)
{
    QMainWindow principale;
    auto* barre = principale.addToolBar(QStringLiteral("Outils"));
    barre->addAction(QStringLiteral("Nouveau"));
    principale.setGeometry(100, 80, 1000, 800);
    principale.show();
    QApplication::processEvents();
    fenetre.reset();
    fenetre = std::make_unique<Persona>(&principale);
    fenetre->show();
    QApplication::processEvents();
    const QPoint ecart = fenetre->geometry().center() - principale.geometry().center();
    EXPECT_LE(std::abs(ecart.x()), 2);
    EXPECT_LE(std::abs(ecart.y() + barre->height()), 2) << ecart.y() << " " << barre->height();

    // Zezarododod centres it on the screen.
    const QString nom = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Zezarododod"));
    fenetre.reset();
    fenetre = std::make_unique<Persona>(&principale);
    fenetre->show();
    QApplication::processEvents();
    QCoreApplication::setApplicationName(nom);
    const QPoint surEcran = fenetre->geometry().center() - principale.screen()->geometry().center();
    EXPECT_LE(std::abs(surEcran.x()), 2);
    EXPECT_LE(std::abs(surEcran.y() + barre->height()), 2);
    fenetre.reset(); // before its parent goes
}

// Scrolled with real clicks on the bar's arrow and in its trough, through the longest
// texts of the table: every control keeps its place and size, so the next click lands
// where the last did, and every text shows whole.
TEST_F(EditeurLangues, DefileeALaSourisGardeSesControlesEnPlaceEtMontreLesTextesEntiers)
{
    // The longest text of the table and the numbers around it, from one read of the table
    // (TexteEnBase reads it whole at each call: once per text, minutes under the sanitizers).
    int plusLong = 1;
    qsizetype longueur = 0;
    std::map<int, bool> anglais; // each number's English text present
    Recordset* table = base->OuvreTable(QStringLiteral("Idiomas"));
    table->Relit();
    for (table->MoveFirst(); !table->Eof(); table->MoveNext()) {
        const int n = table->Champ(QStringLiteral("Numero")).toInt();
        if (n < 1 || n > Etat.NbTextes)
            continue;
        anglais[n] = !table->Champ(QStringLiteral("English")).isNull();
        for (const QString& langue : LanguesIntegrees) {
            const QString t = table->Champ(langue).toString();
            if (t.size() > longueur || (t.size() == longueur && n < plusLong)) {
                longueur = t.size();
                plusLong = n;
            }
        }
    }
    ASSERT_GT(longueur, 150);
    MontreActive(fenetre.get());
    CliqueElement(fenetre->List2, QStringLiteral("English"));
    ASSERT_TRUE(fenetre->HScroll1->isEnabled());
    // The bar counts texts, not numbers: the numbers have gaps. Eight clicks forward from a
    // little before it, wherever it stands in the table.
    int rang = 0;
    for (const auto& [n, present] : anglais)
        if (n <= plusLong && present)
            ++rang;
    fenetre->HScroll1->setValue(std::clamp(rang - 4, 1, std::max(1, fenetre->HScroll1->maximum() - 8)));
    QApplication::processEvents();

    QList<QWidget*> controles = {fenetre->Label7, fenetre->HScroll1, fenetre->Text3, fenetre->Text4,
                                 fenetre->Sauver, fenetre->Retour,    fenetre->List2};
    for (int j = 0; j < 3; ++j)
        controles << fenetre->Label5[j] << fenetre->Label6[j];
    const auto places = [&] {
        QList<QRect> r;
        for (QWidget* w : controles)
            r << QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
        return r;
    };
    const QList<QRect> avant = places();
    const auto entiers = [&] {
        for (int j = 0; j < 3; ++j) {
            const QLabel* l = fenetre->Label6[j];
            const QRect r = l->contentsRect();
            const QRect besoin = l->fontMetrics().boundingRect(QRect(0, 0, r.width(), 100000), Qt::TextWordWrap, l->text());
            EXPECT_LE(besoin.height(), r.height()) << fenetre->HScroll1->value() << ": " << l->text().toStdString();
            // As the label lays its text out (a framed label indents it at the top too), and
            // inside what its box shows.
            EXPECT_LE(l->heightForWidth(l->width()), l->height()) << l->text().toStdString();
            EXPECT_LE(l->height(), fenetre->Boite6[j]->viewport()->height()) << l->text().toStdString();
            EXPECT_LE(besoin.width(), r.width()) << l->text().toStdString();
            if (!l->wordWrap())
                EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), r.width()) << l->text().toStdString();
        }
    };
    // The right arrow: one text forward per click.
    QScrollBar* barre = fenetre->HScroll1;
    const QPoint fleche(barre->width() - 4, barre->height() / 2);
    for (int k = 0; k < 8; ++k) {
        const int n = barre->value();
        QTest::mouseClick(barre, Qt::LeftButton, Qt::NoModifier, fleche);
        QApplication::processEvents();
        ASSERT_EQ(barre->value(), n + 1);
        EXPECT_EQ(fenetre->Label7->text(), QStringLiteral("%1/%2").arg(n + 1).arg(NombreTextesEnBase(base)));
        EXPECT_EQ(places(), avant) << "after text " << n + 1;
        entiers();
    }
    EXPECT_GT(barre->value(), rang);
    // A click in the trough pages on, and the controls still stay put.
    QTest::mouseClick(barre, Qt::LeftButton, Qt::NoModifier, QPoint(barre->width() / 4, barre->height() / 2));
    QApplication::processEvents();
    EXPECT_EQ(places(), avant);
    entiers();
}

// A text longer than its box scrolls in it: the box keeps its place and size, its scroll
// bar reaches the text's last line.
TEST_F(EditeurLangues, UnTextePlusLongQueSaBoiteDefileDedans)
{
    base->Execute(QStringLiteral("UPDATE \"Idiomas\" SET \"English\" = replace(hex(zeroblob(400)), '00', 'word ') "
                                 "WHERE \"Numero\" = 3"));
    base->OuvreTable(QStringLiteral("Idiomas"))->Relit();
    fenetre->Form_Load();
    MontreActive(fenetre.get());
    CliqueElement(fenetre->List2, QStringLiteral("English"));
    int anglais = -1;
    for (int j = 0; j < NbLanguesMaxi; ++j)
        if (fenetre->Label5[j]->isVisible() && fenetre->Label5[j]->text() == QLatin1String("English"))
            anglais = j;
    ASSERT_GE(anglais, 0);
    QScrollArea* boite = fenetre->Boite6[anglais];
    QScrollBar* barre = fenetre->HScroll1;
    const QPoint fleche(barre->width() - 4, barre->height() / 2);
    barre->setValue(1);
    QApplication::processEvents();
    const QRect avant(boite->mapToGlobal(QPoint(0, 0)), boite->size());
    for (int n = 2; n <= 4; ++n) {
        QTest::mouseClick(barre, Qt::LeftButton, Qt::NoModifier, fleche);
        QApplication::processEvents();
        ASSERT_EQ(barre->value(), n);
        EXPECT_EQ(QRect(boite->mapToGlobal(QPoint(0, 0)), boite->size()), avant) << n;
    }
    barre->setValue(3);
    QApplication::processEvents();
    const QLabel* l = fenetre->Label6[anglais];
    ASSERT_GT(l->text().size(), 1500);
    // Not the whole window's height: a few lines, the rest scrolled to.
    EXPECT_LT(boite->height(), 10 * l->fontMetrics().lineSpacing());
    QScrollBar* verticale = boite->verticalScrollBar();
    EXPECT_TRUE(verticale->isVisible());
    EXPECT_GE(l->height(), l->heightForWidth(l->width()));
    EXPECT_EQ(verticale->maximum(), l->height() - boite->viewport()->height());
}

// A disabled name field looks disabled, neither white as a field that takes keys nor
// cyan as the field with the focus: with ten languages, and once a language is named
// through the question box.
TEST_F(EditeurLangues, LeNomDesactiveNeParaitNiBlancNiCyan)
{
    const QColor blanc(255, 255, 255), cyan(0, 255, 255);
    MontreActive(fenetre.get());
    Clique(fenetre->Text3);
    ASSERT_EQ(FondAffiche(fenetre->Text3), cyan);
    Tape(QStringLiteral("Deutsch"));
    {
        // Yes by its letter: Enter would keep the languages as they are.
        BoitesAuClavier boites(Qt::Key_Y);
        Entree();
        ASSERT_EQ(boites.Textes().size(), 1);
    }
    QApplication::processEvents();
    ASSERT_EQ(fenetre->LangueEditee(), QStringLiteral("Deutsch"));
    ASSERT_FALSE(fenetre->Text3->isEnabled());
    EXPECT_NE(FondAffiche(fenetre->Text3), cyan);
    EXPECT_NE(FondAffiche(fenetre->Text3), blanc);

    for (int i = 0; i < 6; ++i)
        base->AjouteColonneTexte(QStringLiteral("Idiomas"), QStringLiteral("Langue %1").arg(QChar('A' + i)));
    fenetre.reset();
    fenetre = std::make_unique<Persona>();
    MontreActive(fenetre.get());
    ASSERT_EQ(fenetre->List2->count(), 10);
    ASSERT_FALSE(fenetre->Text3->isEnabled());
    EXPECT_NE(FondAffiche(fenetre->Text3), blanc);
    EXPECT_NE(FondAffiche(fenetre->Text3), cyan);
    // As the text field, disabled too until a language is chosen.
    EXPECT_EQ(FondAffiche(fenetre->Text4), FondAffiche(fenetre->Text3));
}

TEST(EnregistrePersona, RemplitLeService)
{
    Services.AffichePersona = nullptr;
    const size_t fermetures = Services.FermeturesFenetres.size();
    EnregistrePersona();
    EXPECT_TRUE(static_cast<bool>(Services.AffichePersona));
    EXPECT_EQ(Services.FermeturesFenetres.size(), fermetures + 1);
}

// Choosing a language brings "Delete language" in its kept place: nothing else moves.
TEST_F(EditeurLangues, ChoisirUneLangueNeDeplaceAucunBouton)
{
    NommeLangue(QStringLiteral("Deutsch"));
    fenetre.reset();
    fenetre = std::make_unique<Persona>();
    MontreActive(fenetre.get());
    ASSERT_FALSE(fenetre->SupprimeLangue->isVisible());
    const QList<QWidget*> controles = {fenetre->Sauver, fenetre->Retour, fenetre->Label7, fenetre->HScroll1,
                                       fenetre->Text3, fenetre->Text4, fenetre->List2};
    const auto places = [&] {
        QList<QRect> r;
        for (QWidget* w : controles)
            r << QRect(w->mapTo(fenetre.get(), QPoint(0, 0)), w->size());
        return r;
    };
    const QList<QRect> avant = places();
    const QSize taille = fenetre->size();
    CliqueElement(fenetre->List2, QStringLiteral("Deutsch"));
    QApplication::processEvents();
    ASSERT_TRUE(fenetre->SupprimeLangue->isVisible());
    EXPECT_EQ(places(), avant);
    EXPECT_EQ(fenetre->size(), taille);
    // Choosing a built-in language hides it again, in place.
    CliqueElement(fenetre->List2, QStringLiteral("English"));
    QApplication::processEvents();
    EXPECT_FALSE(fenetre->SupprimeLangue->isVisible());
    EXPECT_EQ(places(), avant);
}

// A translation of 200 characters typed in the field reads whole as it is typed: it wraps
// on the field's width, its start stays in view, nothing scrolls sideways.
TEST_F(EditeurLangues, UneLongueTraductionSeLitEntiereEnLaTapant)
{
    base->Execute(QStringLiteral("UPDATE \"Idiomas\" SET \"Longueur\" = 0 WHERE \"Numero\" = 1"));
    base->OuvreTable(QStringLiteral("Idiomas"))->Relit();
    MontreActive(fenetre.get());
    Clique(fenetre->Text3);
    Tape(QStringLiteral("Deutsch"));
    DialoguesScriptes::AjouteReponse(Reponse::Oui);
    Entree();
    ASSERT_EQ(Focus(), fenetre->Text4);
    EXPECT_EQ(FondAffiche(fenetre->Text4), QColor(0, 255, 255)); // the field shows where one types
    const int hauteur = fenetre->Text4->height();
    QString texte;
    for (int i = 0; texte.size() < 200; ++i)
        texte += QStringLiteral("Wort%1 ").arg(i);
    texte = texte.left(200);
    Tape(texte);
    EXPECT_EQ(fenetre->Text4->text(), texte);
    EXPECT_EQ(fenetre->Text4->height(), hauteur);
    // The first and the last characters typed are both in view.
    QTextCursor debut = fenetre->Text4->textCursor();
    debut.setPosition(0);
    const QRect vue = fenetre->Text4->viewport()->rect();
    EXPECT_TRUE(vue.contains(fenetre->Text4->cursorRect(debut))) << "the start scrolled away";
    EXPECT_TRUE(vue.contains(fenetre->Text4->cursorRect())) << "the end is out of view";
    EXPECT_GT(fenetre->Text4->cursorRect().top(), fenetre->Text4->cursorRect(debut).top()) << "a long text wraps";
    EXPECT_EQ(fenetre->Text4->horizontalScrollBar()->maximum(), 0);
    Entree();
    Entree();
    EXPECT_EQ(TexteEnBase(base, QStringLiteral("Deutsch"), 1).toString(), texte);
}

} // namespace

// Numbers leave gaps: "+" after a save and the bar's arrows go to the next text that
// exists, both ways, and the counter shows the text's number over the count of texts.
TEST_F(EditeurLangues, PlusEtLesFlechesVontAuTexteSuivantQuiExiste)
{
    // The numbers that have a text, and the first gap after number 1.
    std::vector<int> numeros;
    Recordset* rs = base->OuvreTable(QStringLiteral("Idiomas"));
    rs->Relit();
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        numeros.push_back(rs->Champ(QStringLiteral("Numero")).toInt());
    std::sort(numeros.begin(), numeros.end());
    size_t trou = 0;
    while (trou + 1 < numeros.size() && numeros[trou + 1] == numeros[trou] + 1)
        ++trou;
    ASSERT_LT(trou + 1, numeros.size()) << "no gap in the numbers";
    const int avant = numeros[trou], apres = numeros[trou + 1];
    ASSERT_GT(apres, avant + 1);
    const int total = static_cast<int>(numeros.size());

    MontreActive(fenetre.get());
    NommeLangue(QStringLiteral("Italiano"));
    const size_t messages = NbMessages();
    QScrollBar* barre = fenetre->HScroll1;
    barre->setValue(static_cast<int>(trou) + 1);
    QApplication::processEvents();
    // The counter tells where the text stands among all, whatever its number.
    ASSERT_EQ(fenetre->Label7->text(), QStringLiteral("%1/%2").arg(trou + 1).arg(total));

    // "+" saves the text and shows the next one that exists.
    Clique(fenetre->Text4);
    Tape(QStringLiteral("prima"));
    Clique(fenetre->Sauver);
    EXPECT_EQ(TexteEnBase(base, QStringLiteral("Italiano"), avant).toString(), QStringLiteral("prima"));
    EXPECT_EQ(fenetre->Label7->text(), QStringLiteral("%1/%2").arg(trou + 2).arg(total));
    EXPECT_EQ(fenetre->Label6[1]->text(), TexteEnBase(base, fenetre->Label5[1]->text(), apres).toString());
    // and "+" again saves there.
    Tape(QStringLiteral("dopo"));
    Clique(fenetre->Sauver);
    EXPECT_EQ(TexteEnBase(base, QStringLiteral("Italiano"), apres).toString(), QStringLiteral("dopo"));
    EXPECT_EQ(fenetre->Label7->text(), QStringLiteral("%1/%2").arg(trou + 3).arg(total));

    // The left arrow goes back over the gap, the right arrow forward.
    const QPoint gauche(4, barre->height() / 2), droite(barre->width() - 4, barre->height() / 2);
    QTest::mouseClick(barre, Qt::LeftButton, Qt::NoModifier, gauche);
    QTest::mouseClick(barre, Qt::LeftButton, Qt::NoModifier, gauche);
    QApplication::processEvents();
    EXPECT_EQ(fenetre->Label7->text(), QStringLiteral("%1/%2").arg(trou + 1).arg(total));
    EXPECT_EQ(fenetre->Text4->text(), QStringLiteral("prima"));
    QTest::mouseClick(barre, Qt::LeftButton, Qt::NoModifier, droite);
    QApplication::processEvents();
    EXPECT_EQ(fenetre->Label7->text(), QStringLiteral("%1/%2").arg(trou + 2).arg(total));
    EXPECT_EQ(fenetre->Text4->text(), QStringLiteral("dopo"));
    // No message at any step.
    EXPECT_EQ(NbMessages(), messages);
}

// The counter at the two ends of the table, walked with the keyboard: the first text is
// 1 of all, the last is all of all, whatever numbers they carry; the texts shown are
// those of the first and last numbers.
TEST_F(EditeurLangues, LeCompteurDitLaPlaceDuTexteParmiTous)
{
    const int total = NombreTextesEnBase(base);
    int dernier = 0;
    Recordset* rs = base->OuvreTable(QStringLiteral("Idiomas"));
    rs->Relit();
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        dernier = std::max(dernier, rs->Champ(QStringLiteral("Numero")).toInt());
    ASSERT_GT(dernier, total) << "the table's numbers leave no gap";

    MontreActive(fenetre.get());
    CliqueElement(fenetre->List2, QStringLiteral("English"));
    fenetre->HScroll1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fenetre->HScroll1, Qt::Key_End);
    EXPECT_EQ(fenetre->Label7->text(), QStringLiteral("%1/%1").arg(total));
    EXPECT_EQ(fenetre->Text4->text(), TexteEnBase(base, QStringLiteral("English"), dernier).toString());
    QTest::keyClick(fenetre->HScroll1, Qt::Key_Home);
    EXPECT_EQ(fenetre->Label7->text(), QStringLiteral("1/%1").arg(total));
    EXPECT_EQ(fenetre->Text4->text(), TexteEnBase(base, QStringLiteral("English"), 1).toString());
}

// A name the editor refuses stays in its field, selected, for the user to correct: the
// corrected name, left with Tab, adds that language.
TEST_F(EditeurLangues, LeNomRefuseResteACorriger)
{
    MontreActive(fenetre.get());
    const QStringList avant = ColonnesEnBase(base);
    Clique(fenetre->Text3);
    Tape(QStringLiteral("Deutsch;"));
    const size_t n = NbMessages();
    Tab();
    ASSERT_EQ(NbMessages(), n + 1);
    EXPECT_TRUE(DialoguesScriptes::Messages().back().texte.startsWith(Texte(TexteNomLangueRefuse)));
    EXPECT_EQ(ColonnesEnBase(base), avant);
    EXPECT_EQ(fenetre->Text3->text(), QStringLiteral("Deutsch;"));
    EXPECT_EQ(Focus(), fenetre->Text3);
    // Left again unchanged (for the list, or "<< Back"): said once, the focus goes.
    Tab();
    EXPECT_EQ(NbMessages(), n + 1);
    EXPECT_NE(Focus(), fenetre->Text3);
    Clique(fenetre->Text3);
    // The sign taken away with the keyboard, then the field left.
    QTest::keyClick(fenetre->Text3, Qt::Key_End);
    QTest::keyClick(fenetre->Text3, Qt::Key_Backspace);
    DialoguesScriptes::AjouteReponse(Reponse::Oui);
    Tab();
    EXPECT_TRUE(ColonnesEnBase(base).contains(QStringLiteral("Deutsch")));
    EXPECT_EQ(fenetre->LangueEditee(), QStringLiteral("Deutsch"));
    EXPECT_EQ(NbMessages(), n + 2); // the question only
}

// A translation typed and not stored with "+" is stored as the designer moves on: by the
// bar's arrow, by the wheel (which jumps three texts) or by another language picked in the
// list. Nothing is asked, nothing typed is lost, and the text comes back when the bar does.
TEST_F(EditeurLangues, UneTraductionTapeeEstGardeeQuandOnPasseAUnAutreTexte)
{
    MontreActive(fenetre.get());
    QScrollBar* barre = fenetre->HScroll1;
    const struct {
        const char* langue;
        const char* chemin;
        std::function<void()> bouge;
    } cas[] = {
        {"Deutsch", "the bar's right arrow",
         [&] { QTest::mouseClick(barre, Qt::LeftButton, Qt::NoModifier, QPoint(barre->width() - 4, barre->height() / 2)); }},
        {"Dansk", "the wheel over the bar",
         [&] {
             const QPointF ici(barre->width() / 2.0, barre->height() / 2.0);
             QWheelEvent roue(ici, barre->mapToGlobal(ici), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
             QApplication::sendEvent(barre, &roue);
         }},
        {"Norsk", "another language picked in the list", [&] { CliqueElement(fenetre->List2, QStringLiteral("English")); }},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.chemin);
        // Each language is added in a window of its own: the name field frees only then.
        fenetre = std::make_unique<Persona>();
        MontreActive(fenetre.get());
        barre = fenetre->HScroll1;
        NommeLangue(QString::fromLatin1(k.langue));
        ASSERT_EQ(fenetre->LangueEditee(), QString::fromLatin1(k.langue));
        ASSERT_EQ(barre->value(), 1);
        const size_t messages = NbMessages();
        Clique(fenetre->Text4);
        Tape(QStringLiteral("Sprache weg"));
        k.bouge();
        QApplication::processEvents();
        EXPECT_EQ(TexteEnBase(base, QString::fromLatin1(k.langue), 1).toString(), QStringLiteral("Sprache weg"));
        EXPECT_EQ(NbMessages(), messages);
        EXPECT_NE(fenetre->Text4->text(), QStringLiteral("Sprache weg")); // another text or language shows
    }
    // Back on the first language and text: the stored translation is there to edit.
    fenetre = std::make_unique<Persona>();
    MontreActive(fenetre.get());
    CliqueElement(fenetre->List2, QStringLiteral("Deutsch"));
    EXPECT_EQ(fenetre->HScroll1->value(), 1);
    EXPECT_EQ(fenetre->Text4->text(), QStringLiteral("Sprache weg"));
    // Text left unchanged and moved from: nothing is written (the database keeps NULL).
    fenetre->HScroll1->setValue(2);
    EXPECT_TRUE(TexteEnBase(base, QStringLiteral("Deutsch"), 2).isNull());
    QTest::mouseClick(fenetre->HScroll1, Qt::LeftButton, Qt::NoModifier,
                      QPoint(fenetre->HScroll1->width() - 4, fenetre->HScroll1->height() / 2));
    EXPECT_TRUE(TexteEnBase(base, QStringLiteral("Deutsch"), 2).isNull());
}

// A translation typed and not stored: closing the editor (Escape, or a command that closes
// every window) asks about the text that would be lost, never about values to compute.
TEST_F(EditeurLangues, LaQuestionDeFermetureParleDuTexteTape)
{
    MontreActive(fenetre.get());
    NommeLangue(QStringLiteral("Deutsch"));
    ASSERT_EQ(fenetre->LangueEditee(), QStringLiteral("Deutsch"));
    Clique(fenetre->Text4);
    Tape(QStringLiteral("Sprache"));
    EXPECT_EQ(QuestionSaisieEnCours(), 2233);
    DialoguesScriptes::Efface();
    DialoguesScriptes::AjouteReponse(Reponse::Annuler);
    QTest::keyClick(fenetre->Text4, Qt::Key_Escape);
    QApplication::processEvents();
    ASSERT_EQ(NbMessages(), 1u);
    EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, Texte(2233));
    EXPECT_NE(Texte(2233), Texte(1500));
    EXPECT_TRUE(Texte(2233).contains(QStringLiteral("text")));
    EXPECT_TRUE(fenetre->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), fenetre->Text4);
}
