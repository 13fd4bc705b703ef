// The globoidal oscillator window: housing, roller and turret inputs, the four zones of one
// cam turn, a law for the swing out and one for the swing back, and the results.
#pragma once

#include "state/ControlesChamps.h"
#include "globoidal/calc/CalculGlobique.h"
#include "FenetreGlobique.h"
#include "indexers/calc/DonneesIndexeurs.h"
#include "state/Etat.h"
#include "study/EntreesOscillateurEtat.h"

#include <array>
#include <vector>

class ImageGlobique;

class GlobiqueOscillateur : public FenetreGlobique {
    Q_OBJECT
public:
    GlobiqueOscillateur();
    static GlobiqueOscillateur* Instance();
    static GlobiqueOscillateur* Chargee();
    static void Decharge();

    void Calculer_Click();
    void Ok1_Click();
    void Ok2_Click();
    void DerouleLois1_LostFocus();
    void DerouleLois2_LostFocus();
    // The zones as typed; more than a turn refused: as `quitte` (a zone) is left, said once
    // and the person free to go where they went; with none (Calculate), said, the focus to A.
    void ControleAnglesZones(QLineEdit* quitte = nullptr);
    void ImprimeCapacites_Click();

    QLineEdit *Text5 = nullptr, *Text6 = nullptr, *Text7 = nullptr, *Text13 = nullptr, *Text14 = nullptr,
              *Text15 = nullptr, *Text16 = nullptr, *Text19 = nullptr, *Text22 = nullptr, *Text23 = nullptr,
              *Text24 = nullptr, *Text25 = nullptr, *Text26 = nullptr, *Text27 = nullptr;
    QComboBox *DerouleLois1 = nullptr, *DerouleLois2 = nullptr;
    QGroupBox *Frame2 = nullptr, *Frame5 = nullptr, *Frame6 = nullptr;
    QWidget *LoiSpeciale1 = nullptr, *LoiSpeciale2 = nullptr;
    // Each law panel's prompt, then its three coefficient captions.
    std::array<QLabel*, 4> LegendesLoiSpeciale1{}, LegendesLoiSpeciale2{};
    QPushButton *Ok1 = nullptr, *Ok2 = nullptr;
    QLabel *Label1 = nullptr, *Label126 = nullptr, *Label127 = nullptr;
    ImageGlobique* Picture1 = nullptr;

    TravailOscillateur Travail;
    // Zones A, B, C and D as typed, degrees: what the diagram draws.
    std::array<double, 4> ZonesSaisies{};

protected:
    int& BoitierFiche() override { return Etat.Indexeurs->DonneesOscillateurGlobique.Boitier; }
    QWidget* SuivantGalet() const override;
    bool Oscillateur() const override { return true; }
    std::optional<Avis> RegleGaletTourelle(const Galet& g) const override;
    void SeDecharge() override { Decharge(); }
    bool EstChargee() const override { return Chargee() == this; }
    void CompleteFeuille(FeuilleGlobique& f) const override;
    QComboBox* ListeLoi() const override { return DerouleLois1; }
    QString FichierLoiChoisi() const override { return NomFichierLoi; }

private:
    RegleEntreChamps regleZones; // the zones A, B and C within a turn
    // The data tab, then the results and details tabs, then the fields' manners and events.
    void Construit();
    void ConstruitResultats();
    void Branche();
    // The fields with a range of their own, each with its quantity.
    ChampsGrandeurs Plages() const;
    QLabel* Libelle(const QString& texte, int numero = 0);
    QWidget* PanneauLoi(const QString& nom, QLineEdit*& a, QLineEdit*& b, QLineEdit*& c, QPushButton*& ok,
                        const QString& nomOk, int premier, std::array<QLabel*, 4>& legendes);
    bool LitFichierLoi(std::vector<PointCinematique>& points);
    QString NomFichierLoi; // the law point file last read
    // The fields into `s`, each checked; false after a refusal shown.
    bool LitDonneesOscillateur(SaisieOscillateur& s);
    // The control of an input a refusal sends the user back to; none for the mechanism as a whole.
    QWidget* ChampDe(EntreeGlobique entree) const;
    void ChoixLoi(int zone);
    void OkLoi(int zone);
    void ActiveSaisie(bool oui, bool zoneA);
};
