// Loading the texts of the working language and listing the complete languages.
#include "localisation/Textes.h"
#include "platform/Base.h"
#include "platform/Erreurs.h"
#include "state/Etat.h"
#include "support/Support.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A language table of our own: rows 1 to 3 in the three built-in languages.
class TextesAffiches : public ::testing::Test {
protected:
    // Each test starts from a fresh program folder whose Idiomas table is emptied and refilled
    // with rows 1 to 3 only, so counts such as NbTextes = 3 hold exactly.
    void SetUp() override
    {
        dossier = std::make_unique<DossierProgramme>();
        base = dossier->OuvreBase();
        base->Execute(QStringLiteral("DELETE FROM \"Idiomas\""));
        Ligne(1, "Fichier", "File", "Fichero");
        Ligne(2, "Nouveau", "New", "Nuevo");
        Ligne(3, "Ouvrir", "Open", "Abrir");
    }
    // The VALUES list is positional, so it relies on the table's column order being Numero,
    // Longueur, French, English, Spanish; Longueur is always 20, and a null pointer stores SQL
    // NULL rather than an empty string.
    void Ligne(int n, const char* fr, const char* en, const char* es)
    {
        base->Execute(QStringLiteral("INSERT INTO \"Idiomas\" VALUES (?1, 20, ?2, ?3, ?4)"),
                      {n, fr ? QVariant(QString::fromUtf8(fr)) : QVariant(),
                       en ? QVariant(QString::fromUtf8(en)) : QVariant(),
                       es ? QVariant(QString::fromUtf8(es)) : QVariant()});
    }
    // Adds a language column and gives every existing row the same text, so the new language has
    // no missing text in the rows present at that moment.
    void Langue(const QString& nom, const QString& texte = QStringLiteral("x"))
    {
        base->AjouteColonneTexte(QStringLiteral("Idiomas"), nom);
        base->Execute(QStringLiteral("UPDATE \"Idiomas\" SET \"%1\" = ?1").arg(nom), {texte});
    }
    std::unique_ptr<DossierProgramme> dossier;
    Base* base = nullptr;
};

// Textes is indexed by text number, so three rows give four elements: element 0 stays empty and
// element n holds text n.
TEST_F(TextesAffiches, ChargeLaLangueDeTravailAvecUnElementZeroVide)
{
    Etat.LangueTravail = QStringLiteral("Español");
    ChargeTextes();
    EXPECT_EQ(Etat.NbTextes, 3);
    ASSERT_EQ(Etat.Textes.size(), 4);
    EXPECT_EQ(Etat.Textes[0], QString());
    EXPECT_EQ(Etat.Textes[1], QStringLiteral("Fichero"));
    EXPECT_EQ(Etat.Textes[3], QStringLiteral("Abrir"));
    EXPECT_EQ(Etat.LangueTravail, QStringLiteral("Español"));
}

// Each name here is absent from the language columns, so the working language is rewritten to
// English and the English texts are loaded.
TEST_F(TextesAffiches, LesLanguesInconnuesRetombentSurLaQuatriemeColonne)
{
    // Exact comparison: case counts; an empty name (no configuration) and the two
    // columns that are not languages fall back too.
    for (const char* nom : {"english", "", "Deutsch", "Numero", "Longueur", "Español "}) {
        SCOPED_TRACE(nom);
        Etat.LangueTravail = QString::fromUtf8(nom);
        ChargeTextes();
        EXPECT_EQ(Etat.LangueTravail, QStringLiteral("English"));
        EXPECT_EQ(Etat.Textes[2], QStringLiteral("New"));
    }
}

// The fallback language is found by its name, wherever its column stands; a table without
// it is refused (the start-up refuses such a database before any text is read).
TEST_F(TextesAffiches, LaLangueDeReplieEstTrouveeParSonNom)
{
    // Rebuilds the table with English as the fifth column instead of the fourth, copying the rows
    // column by column by name, so the fallback can only be found by its name.
    for (const char* sql : {"ALTER TABLE \"Idiomas\" RENAME TO \"I0\"",
                            "CREATE TABLE \"Idiomas\" (\"Numero\" INTEGER, \"Longueur\" INTEGER, \"Español\" TEXT, "
                            "\"Français\" TEXT, \"English\" TEXT)",
                            "INSERT INTO \"Idiomas\" SELECT \"Numero\", \"Longueur\", \"Español\", \"Français\", "
                            "\"English\" FROM \"I0\"",
                            "DROP TABLE \"I0\""})
        base->Execute(QString::fromUtf8(sql));
    Etat.LangueTravail = QStringLiteral("Deutsch");
    ChargeTextes();
    EXPECT_EQ(Etat.LangueTravail, QStringLiteral("English"));
    EXPECT_EQ(Etat.Textes[2], QStringLiteral("New"));

    // With no English column, an unknown working language has nothing to fall back on, and
    // ChargeTextes throws instead of loading.
    base->Execute(QStringLiteral("ALTER TABLE \"Idiomas\" DROP COLUMN \"English\""));
    Etat.LangueTravail = QStringLiteral("Deutsch");
    EXPECT_THROW(ChargeTextes(), ErreurExecution);
}

TEST_F(TextesAffiches, UnTexteAbsentNeLaisseVideQueSonPropreElement)
{
    // Only row 2 becomes NULL in French; rows 1 and 3 must still load in French rather than
    // switching the whole language.
    base->Execute(QStringLiteral("UPDATE \"Idiomas\" SET \"Français\" = NULL WHERE \"Numero\" = 2"));
    Etat.LangueTravail = QStringLiteral("Français");
    ChargeTextes();
    EXPECT_EQ(Etat.Textes[1], QStringLiteral("Fichier"));
    EXPECT_EQ(Etat.Textes[2], QString());
    EXPECT_EQ(Etat.Textes[3], QStringLiteral("Ouvrir"));
}

TEST_F(TextesAffiches, UnNumeroAbsentDeLaTableLaisseSonElementVide)
{
    // After the renumbering the table still holds three rows, but the highest number is now 7:
    // elements 4 to 6 stay empty and text 7 holds "Open".
    base->Execute(QStringLiteral("UPDATE \"Idiomas\" SET \"Numero\" = 7 WHERE \"Numero\" = 3"));
    Etat.LangueTravail = QStringLiteral("English");
    ChargeTextes();
    // Numbered up to the highest row's number: the gap stays empty, the row is read.
    ASSERT_EQ(Etat.NbTextes, 7);
    EXPECT_EQ(Etat.Textes[3], QString());
    EXPECT_EQ(Etat.Textes[2], QStringLiteral("New"));
    EXPECT_EQ(Etat.Textes[7], QStringLiteral("Open"));
}

TEST_F(TextesAffiches, UnRechargementVoitUneColonneAjouteeDepuisLeDernierChargement)
{
    Etat.LangueTravail = QStringLiteral("English");
    ChargeTextes();
    // The recordset pointer is kept so the reload can be shown to reuse the same object while
    // still seeing the new column.
    Recordset* avant = Etat.RecordsetIdiomas;
    Langue(QStringLiteral("Deutsch"), QStringLiteral("Datei"));
    Etat.LangueTravail = QStringLiteral("Deutsch");
    ChargeTextes();
    EXPECT_EQ(Etat.LangueTravail, QStringLiteral("Deutsch"));
    EXPECT_EQ(Etat.Textes[1], QStringLiteral("Datei"));
    EXPECT_EQ(Etat.RecordsetIdiomas, avant);
}

// Stands in for the language menu: NbElementsMenuLangues actions, of which only the first is
// visible and captioned "Langue1"; all are Qt children of parent, so they are deleted with it.
struct MenuLangues {
    MenuLangues()
    {
        for (int i = 1; i <= NbElementsMenuLangues; ++i) {
            auto* a = new QAction(i == 1 ? QStringLiteral("Langue1") : QString(), &parent);
            a->setVisible(i == 1);
            elements.append(a);
        }
    }
    QStringList Visibles() const
    {
        QStringList v;
        for (QAction* a : elements)
            if (a->isVisible())
                v << a->text();
        return v;
    }
    QObject parent;
    QList<QAction*> elements;
};

// Deutsch lacks text 3 and English has an empty text 1, so both are left out. The visible items
// follow the column order, and the first item's data carries the language name.
TEST_F(TextesAffiches, LeMenuNeListeQueLesLanguesCompletesDansLOrdreDesColonnes)
{
    Langue(QStringLiteral("Deutsch"));
    base->Execute(QStringLiteral("UPDATE \"Idiomas\" SET \"Deutsch\" = NULL WHERE \"Numero\" = 3"));
    Langue(QStringLiteral("Italiano"));
    // An empty string counts as missing, just as NULL does.
    base->Execute(QStringLiteral("UPDATE \"Idiomas\" SET \"English\" = '' WHERE \"Numero\" = 1"));
    ChargeTextes();
    MenuLangues menu;
    RemplitMenuLangues(menu.elements);
    EXPECT_EQ(menu.Visibles(), (QStringList{QStringLiteral("Français"), QStringLiteral("Español"),
                                            QStringLiteral("Italiano")}));
    EXPECT_EQ(menu.elements[0]->data().toString(), QStringLiteral("Français"));
}

// Texts added later take numbers after a gap: every language stays complete and every
// text loads.
TEST_F(TextesAffiches, UnTrouDansLaNumerotationGardeLesLanguesCompletes)
{
    // Row 900 leaves numbers 4 to 899 without rows; the three built-in languages must still count
    // as complete.
    Ligne(900, "Conception de mécanismes", "Linkage design", "Diseño de mecanismos");
    Etat.LangueTravail = QStringLiteral("Español");
    ChargeTextes();
    EXPECT_EQ(Etat.NbTextes, 900);
    EXPECT_EQ(Etat.Textes[900], QStringLiteral("Diseño de mecanismos"));
    MenuLangues menu;
    RemplitMenuLangues(menu.elements);
    EXPECT_EQ(menu.Visibles(), (QStringList{QStringLiteral("Français"), QStringLiteral("English"),
                                            QStringLiteral("Español")}));
}

// Eleven complete languages are available: three built in plus eight added. The menu shows ten of
// them, Français through "Langue 7", so "Langue 8" is left out.
TEST_F(TextesAffiches, LeMenuTientDixLanguesAuPlus)
{
    for (int i = 1; i <= 8; ++i)
        Langue(QStringLiteral("Langue %1").arg(i));
    ChargeTextes();
    MenuLangues menu;
    RemplitMenuLangues(menu.elements);
    const QStringList v = menu.Visibles();
    ASSERT_EQ(v.size(), 10);
    EXPECT_EQ(v.first(), QStringLiteral("Français"));
    EXPECT_EQ(v.last(), QStringLiteral("Langue 7"));
}

// With text 2 missing in every language, no language is complete, and the menu is left exactly as
// MenuLangues built it.
TEST_F(TextesAffiches, SansLangueCompleteLeMenuGardeSaDisposition)
{
    base->Execute(QStringLiteral("UPDATE \"Idiomas\" SET \"Français\" = NULL, \"English\" = NULL, "
                                 "\"Español\" = NULL WHERE \"Numero\" = 2"));
    ChargeTextes();
    MenuLangues menu;
    RemplitMenuLangues(menu.elements);
    EXPECT_EQ(menu.Visibles(), QStringList{QStringLiteral("Langue1")});
}

} // namespace

namespace {

// Captions Qt gives its own dialogs, read from fresh ones.
QString BoutonAnnuler()
{
    // The Yes caption may carry an "&" mnemonic; removing it lets the expected strings be written
    // as plain words.
    QDialogButtonBox boutons(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
    return boutons.button(QDialogButtonBox::Cancel)->text() + QLatin1Char('|')
        + boutons.button(QDialogButtonBox::Yes)->text().remove(QLatin1Char('&'));
}
QString RegarderDans()
{
    // The non-native dialog builds Qt's own widgets as children, so its "lookInLabel" label can be
    // found by object name.
    QFileDialog dialogue;
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    return dialogue.findChild<QLabel*>(QStringLiteral("lookInLabel"))->text();
}

} // namespace

// Spanish comes back at the end to show that switching away and then back reloads Qt's
// translations each time, not only the first time.
TEST_F(TextesAffiches, LesDialoguesDeQtSuiventLaLangueDeTravailEtSesChangements)
{
    const struct {
        const char* langue;
        const char* boutons;
        const char* regarder;
    } cas[] = {
        {"Español", "Cancelar|Sí", "Ver en:"},
        {"English", "Cancel|Yes", "Look in:"},
        {"Français", "Annuler|Oui", "Voir dans :"},
        {"Español", "Cancelar|Sí", "Ver en:"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.langue);
        Etat.LangueTravail = QString::fromUtf8(c.langue);
        ChargeTextes();
        EXPECT_EQ(BoutonAnnuler(), QString::fromUtf8(c.boutons));
        EXPECT_EQ(RegarderDans(), QString::fromUtf8(c.regarder));
    }
    // A language Qt has no translations for leaves Qt's captions in English.
    ChargeTraductionsQt(QStringLiteral("Klingon"));
    EXPECT_EQ(BoutonAnnuler(), QStringLiteral("Cancel|Yes"));
}
