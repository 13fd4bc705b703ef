// The drum-cam indexer window: housing model, roller and law from the catalogues or typed,
// the roller centres on the developed cam with the profile thickness, the drawing of the
// development, its printout and its files.
#pragma once

#include "indexers/calc/CalculIndexeur.h"
#include "FichiersIndexeur.h"
#include "indexers/calc/DonneesIndexeurs.h"
#include "state/CalculGardeFenetre.h"
#include "state/ControlesChamps.h"
#include "state/SaisieNotee.h"

#include <QRect>
#include <optional>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class Grille;
class ImageDeveloppee;

class CylindriqueIndexeur : public QWidget {
    Q_OBJECT
public:
    CylindriqueIndexeur();
    ~CylindriqueIndexeur() override;
    // The one window, loaded when first asked.
    static CylindriqueIndexeur* Instance();
    static CylindriqueIndexeur* Chargee();
    // Unloads the window (Save and Print no longer reach it).
    static void Decharge();

    // Handlers.
    void DerouleGalets_LostFocus();
    void DerouleModeles_Click();
    void DerouleModeles_KeyPress();
    void DerouleModeles_LostFocus();
    void GardeGalets_Click();
    void GardeModele_Click();
    void Calculer_Click();
    void DerouleLois_LostFocus();
    void Ok_Click();
    void CameDroite_Click();
    void CameGauche_Click();
    void Quitter_Click();
    void ImpressionCame_Click();
    void Sauvegarde_Click();

    // The field texts the description copies.
    ChampsIndexeur Champs() const;

    QTabWidget* SSTab1;
    QComboBox *DerouleModeles, *DerouleGalets, *DerouleLois;
    QLineEdit *Text1, *Text2, *Text3, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12, *Text13,
        *Text14, *Text15, *Text16, *Text18, *Text20, *Text21;
    QGroupBox *Frame1, *Frame4, *Frame5, *Frame8, *LoiSpeciale;
    QPushButton *GardeModele, *GardeGalets, *Calculer, *Quitter, *Ok, *ImpressionCame, *Sauvegarde;
    QRadioButton *CameDroite, *CameGauche;
    QLabel *Label15, *Label16, *Label20, *Label21;
    QLabel* Label117; // the largest pressure angle beside its limit
    QLabel* notePerimes = nullptr; // under the tabs while the results are stale
    // The captions.
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label8 = nullptr, *Label9 = nullptr,
           *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr, *Label14 = nullptr, *Label17 = nullptr,
           *Label18 = nullptr, *Label19 = nullptr, *Label22 = nullptr, *Label25 = nullptr, *Label28 = nullptr,
           *Label37 = nullptr, *Label38 = nullptr, *Label40 = nullptr, *Label55 = nullptr, *Label56 = nullptr,
           *Label57 = nullptr, *Label66 = nullptr, *Label67 = nullptr, *Label68 = nullptr, *Label114 = nullptr,
           *Label115 = nullptr, *Label116 = nullptr;
    Grille* Grille1;
    ImageDeveloppee* Graphe;

    int CoteCame = 0;
    double OrdonneeMaxi = 0;
    CoefficientsSpeciaux CoefSpe;
    QString DesignationCame;

protected:
    void closeEvent(QCloseEvent* e) override;
    // Arrow keys in the closed model box: the model they pick fills its fields at once.
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // The model named in the box into the housing fields; false when the catalogue has no such model.
    bool RemplitModele();
    // Set by an arrow key in the closed model box until the box says what it chose.
    bool modeleAuClavier = false;
    // The model lookup waits for a pick in the list; a name not found waits for the next.
    bool modeleChoisi = false;
    QString modeleVu; // the housing name last looked up: the same name again is no pick
    void Construit();
    void Branche();
    void Charge();
    void Focus(ChampIndexeur champ);
    // The field a refusal names; none for Aucun.
    QWidget* ChampDe(ChampIndexeur champ) const;
    bool Refuse(const std::optional<Avis>& refus);
    // Every field within the range of its quantity (message and focus on the first that is not).
    // The fields read as their quantity, and those checked only as numbers at Calculate.
    ChampsGrandeurs Plages() const;
    ChampsGrandeurs Nombres() const;
    bool ControlePlages();
    // The roller as the fields give it, checked; false: refused.
    bool ControleGalet(Galet& g);
    // The mechanism as the fields give it, checked with its derived values; false: refused.
    bool LitDonnees(MecanismeIndexeurCylindrique& d, const Galet& g);
    void ActiveSaisie(bool oui);
    // The special-law panel: shown, the window grows to hold it; hidden, it takes back the
    // place and size it had before.
    QWidget* Cadre();
    void MontrePanneauSpecial();
    void CachePanneauSpecial();
    QRect avantPanneau;
    // The fields the results come from and what shows them.
    void SuitCalcul();
    // Print and save ask it: the record computed from the fields, when they still read so.
    bool CalculCourant();
    // The fields of the last calculation with the record it left.
    CalculGardeFenetre<MecanismeIndexeurCylindrique> calcul;
    // The fields as opened or last computed; values typed since and not computed are asked about.
    SaisieNotee saisie;
    bool SaisieNonCalculee() const;
    // The law point file of the results kept (none for a law of the table).
    QString loiCalculee;
    // The inputs of the results the last description written holds; none written yet: none.
    std::optional<EntreesChamps> entreesEnregistrees;
    // Still the window's one instance: a window let go holds no work, whenever it is deleted.
    bool Ouverte() const;
};

// The window texts of the working language.
void TraduitCylindriqueIndexeur(CylindriqueIndexeur& f);
