// The globoidal indexer window: housing, roller, turret and law inputs, their checks, the
// calculation and its three tabs of results.
#pragma once

#include "state/ControlesChamps.h"
#include "globoidal/calc/CalculGlobique.h"
#include "FenetreGlobique.h"
#include "indexers/calc/DonneesIndexeurs.h"
#include "state/Etat.h"

class ImageGlobique;

class GlobiqueIndexeur : public FenetreGlobique {
    Q_OBJECT
public:
    GlobiqueIndexeur();
    static GlobiqueIndexeur* Instance(); // loads it when needed
    static GlobiqueIndexeur* Chargee();
    static void Decharge();

    void Calculer_Click();
    void Ok_Click();
    void DerouleLois_LostFocus();
    void ImprimeCapacites_Click();

    QLineEdit *Text5 = nullptr, *Text6 = nullptr, *Text7 = nullptr, *Text13 = nullptr, *Text14 = nullptr,
              *Text15 = nullptr, *Text16 = nullptr, *Text17 = nullptr, *Text19 = nullptr;
    QComboBox* DerouleLois = nullptr;
    QGroupBox *Frame2 = nullptr, *Frame3 = nullptr, *Frame5 = nullptr, *Frame6 = nullptr;
    QWidget* LoiSpeciale = nullptr;
    QPushButton* Ok = nullptr;
    ImageGlobique *ImageBoitier = nullptr, *ImageLoi = nullptr;

    // Kept while the window is open: the law in use and the law point file chosen.
    TravailIndexeur Travail;
    QString NomFichierLoi;

protected:
    int& BoitierFiche() override { return Etat.Indexeurs->DonneesIndexeurGlobique.Boitier; }
    QWidget* SuivantGalet() const override;
    bool Oscillateur() const override { return false; }
    std::optional<Avis> RegleGaletTourelle(const Galet& g) const override;
    void SeDecharge() override { Decharge(); }
    bool EstChargee() const override { return Chargee() == this; }
    void CompleteFeuille(FeuilleGlobique& f) const override;
    QComboBox* ListeLoi() const override { return DerouleLois; }
    QString FichierLoiChoisi() const override { return NomFichierLoi; }

private:
    // The data tab, then the results and details tabs, then the fields' manners and events.
    void Construit();
    void ConstruitResultats();
    void Branche();
    // The fields with a range of their own, each with its quantity.
    ChampsGrandeurs Plages() const;
    bool ControleDonneesIndexeur();
    // False when refused; the state takes the inputs and the window the results only on success.
    bool CalculaCapaciteIndexador(MecanismeIndexeurGlobique& d);
    // The control of an input a refusal sends the user back to.
    QWidget* ChampDe(EntreeGlobique entree) const;
    void ActiveSaisie(bool oui);
};
