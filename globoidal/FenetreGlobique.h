// What the two globoidal windows share: the housing and roller catalogue (lists, lookups,
// the two add buttons), the result labels written from a calculation, the return button,
// and the building blocks of their layouts. Each window names its controls as its layout has them.
#pragma once

#include "globoidal/calc/CalculGlobique.h"
#include "ImpressionGlobique.h"
#include "state/CalculGardeFenetre.h"
#include "state/SaisieNotee.h"

#include <QString>
#include <QWidget>
#include <map>
#include <cstddef>
#include <functional>

class QCloseEvent;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// A result field: its text and whether it is shown in red (beyond its limit).
struct ChampResultat {
    QString texte;
    bool rouge = false;
};
using ResultatsGlobiques = std::map<QString, ChampResultat>;

// The mark of a nitrided cam's limit held to its bounds, and the note that says why.
inline const QString MarqueCoucheBornee = QStringLiteral("\u2020");
inline constexpr int TexteNoteCoucheBornee = 1260;

// Each window's result fields: every quantity in its field, with the decimals it shows.
ResultatsGlobiques ChampsResultats(const ResultatsIndexeurGlobique& r);
ResultatsGlobiques ChampsResultats(const ResultatsOscillateurGlobique& r);

// A field of a globoidal window as data: the member it fills, its name, the text it opens
// with, and whether only the calculation writes it.
template <class F> struct ChampGlobique {
    QLineEdit* F::*membre;
    const char* nom;
    const char* texte = nullptr;
    bool sortie = false;
};

// A row of a grid: the caption, the field (by name) or a result label made for it, the unit.
// A caption without a name is a plain label; a row without a control is its caption alone,
// across `etendue` columns.
struct LigneGlobique {
    int ligne, colonne;
    const char* nom;
    const char* texte;
    const char* controle = nullptr;
    const char* unite = nullptr;
    const char* texteUnite = nullptr;
    bool resultat = false;
    int etendue = 1;
};

class FenetreGlobique : public QWidget {
    Q_OBJECT
public:
    // Catalogue handlers (each runs as one user command when it comes from the user).
    void DerouleModeles_Click();
    void DerouleModeles_KeyPress(); // Enter
    void DerouleModeles_LostFocus();
    void DerouleGalets_LostFocus();
    void GardeModele_Click();
    void GardeGalets_Click();
    // False: asked about values typed and not computed, the window stays.
    bool Quitter_Click();
    // The fields as the window has just filled them: nothing typed yet.
    void NoteSaisie() { saisie.Note(this); }

    // The caption and colour of a result label (or field), as the printout reads them.
    QString Legende(const QString& nom) const;
    bool EnRouge(const QString& nom) const;
    // Label n of the window's layout ("Label" n), or null when the window has none.
    QLabel* EtiquetteNumero(int n) const;

    QTabWidget* SSTab1 = nullptr;
    QLabel* notePerimes = nullptr; // under the tabs while the results are stale
    QLabel* noteRayon = nullptr;   // how the turret radius is read
    QGroupBox *Frame1 = nullptr, *Frame4 = nullptr, *Frame8 = nullptr;
    QComboBox* DerouleModeles = nullptr;
    QComboBox* DerouleGalets = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text8 = nullptr, *Text9 = nullptr,
              *Text10 = nullptr, *Text11 = nullptr, *Text12 = nullptr, *Text18 = nullptr, *Text20 = nullptr,
              *Text21 = nullptr;
    QPushButton *Quitter = nullptr, *Calculer = nullptr, *GardeModele = nullptr, *GardeGalets = nullptr,
                *ImprimeCapacites = nullptr;

protected:
    explicit FenetreGlobique(const QString& nom);

    // The housing code of the window's own input record.
    virtual int& BoitierFiche() = 0;
    // The control after a found roller.
    virtual QWidget* SuivantGalet() const = 0;
    virtual bool Oscillateur() const = 0;
    // The turret's own rule on a roller about to be saved, with the window's counts: none by
    // default.
    virtual std::optional<Avis> RegleGaletTourelle(const Galet&) const { return std::nullopt; }
    // Unloads the window's single instance.
    virtual void SeDecharge() = 0;
    // Still the window's single instance (not already being unloaded).
    virtual bool EstChargee() const = 0;
    // The close box does what Back does; whatever else closes it, Print and Save forget it.
    void closeEvent(QCloseEvent* e) override;

    // Opens the three tables and fills the model and roller lists; the window fills its law lists.
    void ChargeCatalogue();
    QStringList NomsLois() const;
    // Writes the result fields; every colour goes back to normal first.
    void AppliqueResultats(const ResultatsGlobiques& champs);
    // Runs a handler as one user command.
    void Commande(const std::function<void()>& action);
    // Gives the focus to a control that can take it.
    static void Focus(QWidget* w);

    // The window described as data: its fields made in their order, the rows of its grids.
    template <class F, std::size_t N> void CreeChamps(const ChampGlobique<F> (&champs)[N])
    {
        for (const ChampGlobique<F>& c : champs)
            static_cast<F*>(this)->*c.membre = c.sortie ? ChampSortie(QString::fromLatin1(c.nom))
                                                        : Champ(QString::fromLatin1(c.nom), QString::fromUtf8(c.texte));
    }
    template <std::size_t N> void PlaceLignes(QGridLayout* g, const LigneGlobique (&lignes)[N])
    {
        PlaceLignes(g, lignes, N);
    }
    void PlaceLignes(QGridLayout* g, const LigneGlobique* lignes, std::size_t n);
    QLabel* Etiquette(const QString& nom, const QString& texte = QString());
    QLabel* Valeur(const QString& nom); // a result label
    // Under the capacity tables: why a B10 cell shows the limit torque.
    QLabel* NoteB10();
    // Under the details: why a nitrided cam's limit is not its layer's own figure.
    QLabel* NoteCouche();
    QLineEdit* Champ(const QString& nom, const QString& texte = QString());
    QLineEdit* ChampSortie(const QString& nom); // grey, disabled: the calculation writes it
    // The housing frame (Frame1) with its model list across largeurListe columns; the window adds the fields.
    QGridLayout* CadreModele(int largeurListe);
    // The row under the data: return, calculate and the two catalogue save buttons (Frame8);
    // the print button is made hidden.
    QHBoxLayout* Boutons();
    // Colours, Enter chain and the catalogue's events; after the layout.
    void BrancheCatalogue();

    // The model lookup runs only after a pick or an Enter in the model list.
    bool porteModele = false;

    // The housing code of a centre distance and a turret radius: a housing is these two
    // figures, so a catalogue model with both lends its code (and its reading of the turret
    // radius), the model named in the list first; figures of no coded model make housing 0.
    int CodeBoitierDesCotes(double entraxe, double rayon) const;
    // The housing of the study: figures of a coded catalogue housing are that housing;
    // other figures, filled from a catalogue model and edited since, keep that model's code
    // (its reading of the turret radius), and its own pitch-radius rules while its turret
    // radius is its own; figures of no model make housing 0.
    struct BoitierEtude {
        int code = 0;
        bool reglesPropres = true;
        QString modele; // the catalogue model the fields come from; empty when none
        bool modifie = false; // a figure changed since
    };
    BoitierEtude BoitierDeLEtude() const;
    // The housing's six fields and the roller's four, as the catalogue fills them.
    std::vector<QLineEdit*> ChampsDuBoitier() const { return {Text1, Text2, Text3, Text12, Text20, Text21}; }
    std::vector<QLineEdit*> ChampsDuGalet() const { return {Text8, Text9, Text10, Text11}; }
    // Under the housing: how the turret radius typed is read, for the housing it makes.
    QLabel* NoteRayonTourelle();
    void MontreSensRayon();

    // The lists and fields a calculation is kept for, and the results it shows.
    void SuitCalcul();
    // A calculation begins: whatever stops it, results of other inputs are greyed once it is over.
    struct CalculEnCours : SuiviCalcul::EnCours {
        explicit CalculEnCours(FenetreGlobique* f) : SuiviCalcul::EnCours(f->calcul) {}
    };
    // Results of another law point file than the one chosen now are greyed.
    void MarqueResultats() { calcul.Marque(); }
    // A successful calculation: its results shown, then kept with the inputs and the sheet
    // that reads them.
    void GardeCalcul(const ResultatsGlobiques& champs, double rayonPrimitif);
    // The sheet of the calculation on show: what both windows print, then the window's own.
    FeuilleGlobique Feuille() const;
    virtual void CompleteFeuille(FeuilleGlobique& f) const = 0;
    // The law list (the zone-A law for the oscillator) and the law point file it names.
    virtual QComboBox* ListeLoi() const = 0;
    virtual QString FichierLoiChoisi() const = 0;
    // The sheet of the lists and fields the results came from, or a request to compute first.
    void ImprimeCalculGarde();

private:
    // Print and Save no longer reach the window.
    void OublieResultats();
    // The sheet of the last calculation, its inputs as read then and its coefficients.
    CalculGardeFenetre<FeuilleGlobique> calcul;
    // The fields as opened or last computed; values typed since and not computed are asked about.
    SaisieNotee saisie;
    bool SaisieNonCalculee() const;
    ResultatsGlobiques resultatsMontres;
    double rayonPrimitif = 0; // of the calculation on show, mm
    bool suiviFichier = false;
    std::map<int, QLabel*> etiquettes; // the labels by number, for the text loader
};
