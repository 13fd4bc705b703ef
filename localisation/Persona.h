// The language text editor: walks through the numbered texts of table "Idiomas" and
// shows every language side by side; adds a language column, translates its texts and
// deletes it again. The built-in languages and the working language are read-only here.
#pragma once

#include "ChampTraduction.h"
#include "Textes.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QScrollBar;
class Recordset;

// The editor shows at most this many languages and refuses to add one more.
constexpr int NbLanguesMaxi = 10;
// A language name becomes a column name: at most this many characters.
constexpr int LongueurNomLangueMaxi = 15;

// Texts of the editor's refusals, numbered as the other texts of the table.
constexpr int TexteNomLangueRefuse = 2;     // characters or length not allowed
constexpr int TexteNomLangueExistant = 5;   // same name as a column, ignoring case
constexpr int TexteTropLong = 8;            // followed by a blank and the length allowed
constexpr int TexteBaseRefuse = 13;         // followed by a line break and the database's reason
constexpr int TexteLangueProtegee = 17;     // built-in or working language

// Whether a language may be edited (and deleted) in the editor: none of the built-in
// languages and not the working language, compared ignoring case so that a name
// typed in another case is protected too.
bool LangueModifiable(const QString& langue);

// Why `nom` cannot become a new language column of a table whose columns are
// `colonnes`: 0 when it can, otherwise the number of the text that says why.
// Letters, digits, blanks and hyphens only, at least one letter or digit, no blank at
// either end, at most 15 characters, and no column of the same name ignoring case
// (Numero and Longueur included).
int RefusNomLangue(const QString& nom, const QStringList& colonnes);

class Persona : public QDialog {
    Q_OBJECT
public:
    explicit Persona(QWidget* parent = nullptr);

    // Prepares the window; run again after a change of columns.
    void Form_Load();
    void HScroll1_Change();
    void List2_Click();
    void Sauver_Click();
    void Text3_LostFocus();
    void SupprimeLangue_Click();
    void Retour_Click();

    // The language being edited (the name in Text3 once chosen or added), empty when none.
    QString LangueEditee() const { return langueEditee; }

    QListWidget* List2 = nullptr;
    QPushButton* SupprimeLangue = nullptr;
    std::array<QLabel*, NbLanguesMaxi> Label5{};
    std::array<QLabel*, NbLanguesMaxi> Label6{};
    std::array<QScrollArea*, NbLanguesMaxi> Boite6{}; // the sunken box each text scrolls in
    QLineEdit* Text3 = nullptr;
    ChampTraduction* Text4 = nullptr; // wraps: a long translation reads whole
    QLabel* Label7 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QPushButton* Sauver = nullptr;
    QPushButton* Retour = nullptr;

private:
    Recordset* Table() const;
    // The numbers that have a row, in order: the scroll bar runs over them, so that its
    // arrows and "+" go from one text to the next that exists.
    void ReleveNumeros();
    int NumeroCourant() const;
    void AfficheCompteur();
    void ChoisitLangue(const QString& langue);
    void AppliqueRegle();
    void RelitTexte();
    // Whether the text boxes are now at their highest.
    bool AjusteHauteur(const QString& texte);
    void Refuse(int texte, const QString& detail = QString());
    void GardePourCorrection();
    // A translation typed and not stored: Text4 reads otherwise than the table.
    bool TraductionNonEnregistree();
    // Stores the text of Text4 as the translation of the text and language it was read for;
    // false, with the refusal said, when the table does not take it.
    bool EnregistreTraduction();
    // Before another text or language is shown: a translation typed is stored first (an
    // empty one is never stored, as "+" stores none). False: refused, nothing moves.
    bool GardeTraductionTapee();
    // Escape, the close box and Retour: a translation not stored is asked about first.
    void reject() override;

    QString langueEditee;
    // The text and language Text4 was read for: a move of the bar or of the list has
    // already changed the current ones when it is seen.
    int numeroLu = 0;
    QString langueLue;
    bool chargement = false;
    bool nommage = false; // a name typed in Text3 is being taken
    QString nomRefuse;    // the last name refused, kept in Text3 for correction
    std::vector<int> numeros;
};

// Puts the editor's captions in the working language.
void TraduitPersona(Persona& f);

// The program's single editor window, created on first use.
Persona* FenetrePersona();
// Shows the editor modeless.
void AffichePersona();
// Fills the editor's entries of Services.
void EnregistrePersona();
