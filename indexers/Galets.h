// The roller catalogue, table "Table Galets": one service for every indexer window that
// picks a roller (the drum-cam indexer and the two globoidal windows). Each window hands
// over its own controls; the lookup and the add behave the same in all of them, only the
// field that takes the focus after a found roller and the duplicate message differ.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

struct Galet;
class QComboBox;
class Recordset;
class QLineEdit;
class QWidget;

// A roller row as the lookup shows it: the four measures as field texts, the code as a number.
struct FicheGalet {
    QString DiametreGalet, HauteurGalet, CapaciteB10, CapaciteLimite;
    int codemi = 0;
};

// Opens Etat.RecordsetGalets on "Table Galets" from Etat.BaseDonnees (an earlier one is replaced).
void OuvreTableGalets();
// The references, in the recordset's order; empty when the recordset is not open.
QStringList ReferencesGalets();
// The first row whose reference equals `reference` exactly (case included).
std::optional<FicheGalet> TrouveGalet(const QString& reference);
// True when a row holds this reference (seek on the index "ReferenceGalet", which stays set).
bool GaletExiste(const QString& reference);
// Writes a new row; codemi 0, so that rollers typed by the user stay readable everywhere.
void AjouteGaletTable(const QString& reference, double diametre, double hauteur, double capaciteB10,
                      double capaciteLimite);

// The controls of one window that the roller service works on.
struct ControlesGalet {
    QComboBox* Deroule = nullptr;        // DerouleGalets: the references, also typed
    QLineEdit* Diametre = nullptr;       // Text8, mm
    QLineEdit* Hauteur = nullptr;        // Text9, mm
    QLineEdit* CapaciteB10 = nullptr;    // Text10, N
    QLineEdit* CapaciteLimite = nullptr; // Text11, N
    QWidget* Suivant = nullptr;          // takes the focus after a roller was found
    // The window's calculation's own roller rule: shows its refusal and says false. The
    // catalogue keeps only a roller the calculation takes.
    std::function<bool(const Galet&)> RegleCalcul;
};

// Fills the list with the references of the table (the list is emptied first).
void RemplitListeGalets(QComboBox* deroule);

// Roller lookup (leaving the roller box, or Enter in it): fills the four fields and
// GaletChoisi.codemi from the row whose reference is the box's text, after a question when
// values typed by hand would be replaced (No, the default, keeps them). A reference the
// table does not hold keeps what is typed: a new roller, ready to be saved. The focus moves
// on only when the box still has it (Enter, a pick in its list): a click elsewhere stays
// where it went. True when the catalogue's values were taken.
bool ChercheGalet(const ControlesGalet& controles);

// A catalogue's values about to fill fields: admitted when no field holds a value typed by
// hand (one neither the last fill from the catalogue nor this one writes), or when the
// user says so to the question naming `nom` (No the default: nothing typed is lost, and the
// list names again what the fields hold: the model they were filled from, or none).
bool RemplacementAdmis(QComboBox* liste, const std::vector<QLineEdit*>& champs, const QStringList& valeurs,
                       const QString& nom);
// The fields as the catalogue has just filled them, noted on the list with the name picked.
void NoteRemplissage(QComboBox* liste, const std::vector<QLineEdit*>& champs);
// The catalogue model the fields were last filled from; empty when none.
QString ModeleRempli(const QComboBox* liste);
// What the study is, as papers and files name it: the list's name when it is the model the
// fields were filled from and they still hold its figures, "edited from <model>" when a
// figure was changed since, the name as typed otherwise (a model of the user's own).
QString NomEtude(const QComboBox* liste, const std::vector<QLineEdit*>& champs);
// True when the fields were filled from a model and still hold its figures, whatever the list names now.
bool ChampsCommeRemplis(const QComboBox* liste, const std::vector<QLineEdit*>& champs);
// The focus to `suivant` after a lookup run by the keyboard (Enter, Tab) or a pick in the
// list; when the user left the list with a click, the focus stays where it went.
void SuitListe(const QComboBox* liste, QWidget* suivant);
// The focus moved on by the window itself (after a lookup, a law chosen, a panel closed): the
// field's text selected, so that the next keys replace it ("4", not "0.54").
void PasseAuChamp(QWidget* champ);

// Every save into a shared catalogue (the rollers, the parallel-shaft rollers, the housings)
// goes through these steps, in this order: the list's name, refused when empty (`TexteVide`,
// the list given the keys back) or of several lines; the window's checks of the figures
// (`Controle`: false, refused and said); a name the table holds already (`Existe`), said by
// `MessageDoublon`, nothing written; then `Ecrit` writes the row, the list takes the name and
// `TexteGarde` says it is saved.
enum class GardeCatalogue { Garde, Refuse, DejaAuCatalogue };
struct SauvegardeCatalogue {
    QComboBox* Liste = nullptr;
    int TexteVide = 0;
    std::function<bool()> Controle;
    std::function<bool(const QString&)> Existe;
    QString MessageDoublon;
    std::function<void(const QString&)> Ecrit;
    int TexteGarde = 0; // "%1 is saved"
};
GardeCatalogue GardeAuCatalogue(const SauvegardeCatalogue& sauvegarde);
// True when a row of `table` holds `nom` in `colonne` (a seek on that index, which stays set).
bool NomAuCatalogue(Recordset* table, const QString& colonne, const QString& nom);

// Roller add: refuses an empty reference (text 541), a measure out of its range, each
// measure that reads 0 (texts 542 to 545), what the window's calculation refuses (its
// RegleCalcul) and a limit capacity below the B10 one, with the
// focus on the field to mend; a reference already held shows `messageDoublon`; otherwise
// writes the row, lists the reference, says it is saved and returns true.
bool GardeGalet(const ControlesGalet& controles, const QString& messageDoublon);

// A catalogue name takes one line: one that holds a line break (pasted) is refused, the
// list given the focus back; true when refused. `aLaSortie`: the list being left, where the
// same text left again unchanged passes (said once); saving it refuses it every time.
bool RefuseNomSurPlusieursLignes(QComboBox* liste, bool aLaSortie);

// The duplicate message of the drum-cam indexer: text 673 and text 509, each on its line.
QString MessageGaletExistant();
