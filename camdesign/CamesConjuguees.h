// The window of a pair of conjugate disc cams on one rocker ("ConjuguesOscillation"):
// data entry (mechanism, step, segment pages and their summary grid), the two-pass
// calculation with its grids, curves and result labels, and the drawing of both cams with
// their arms and rollers at any cam angle, animated on request. One instance at a time.
#pragma once

#include "FenetreDonnees.h"
#include "state/ControlesChamps.h"
#include "AnimationCame.h"
#include "state/CalculGardeFenetre.h"
#include "state/SaisieNotee.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>

class Grille;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QSlider;
class QTabWidget;
class QToolBar;

namespace Conjuguees {
class ImageTrace;
}

// Offers the window to the others: Services.AfficheCamesConjuguees (the cam type chooser,
// and the cam-file reader once it has filled the program state), its closer and its
// animation guard.
void EnregistreCamesConjuguees();

// Captions of the window in the working language.
void TraduitCamesConjugeesOscillation();

class CamesConjugeesOscillation : public QWidget {
    Q_OBJECT
public:
    // The window, loaded on first use (Form_Load), and the open one or none.
    static CamesConjugeesOscillation& Charge();
    static CamesConjugeesOscillation* Instance();
    ~CamesConjugeesOscillation() override;

    // Public procedures.
    void Control1();
    // The mechanism read; a and b both zero refused. `quitte`: the field being left, which
    // tells it only when it is a or b and both hold a typed zero (an empty one waits), once,
    // the focus going where the person went; other fields left only withhold the segments. None: the step that
    // needs them (the last field's leaving, a file read) says it, the focus to a.
    void Control2(QLineEdit* quitte = nullptr);
    // Every mechanism field and the count against the range of its quantity.
    bool ControleGrandeurs();
    // The mechanism's fields, each with its quantity (the segment count apart).
    ChampsGrandeurs Grandeurs() const;
    // Those of the same fields and the count that Next and Calculate take not empty.
    std::vector<QWidget*> ChampsMecanisme() const;
    // The mechanism as its fields show it now, into the program state.
    void LitMecanisme();
    void Text8_LostFocus();
    void PrepareDatos();
    void Calculer_Click();
    void BrasCinematique();
    void BrasDynamique();
    void RemplitGrille1();
    void RemplitGrille3();
    void RemplitResultats();
    void DessineCames(int p);
    // The fields, the grid and the results of a study the cam-file reader put in the state.
    void RemplitDepuisEtat();
    // Greys the results once the data on show are no longer those of the calculation.
    void OublieSiPerime();

    // Handlers.
    void Text8_GotFocus();
    void Text16_LostFocus();
    void Combo2_LostFocus();
    void Suivante_Click();
    void HScroll1_Change();
    void Tourner_Click();
    void Arret_Click();
    void Slider1_Scroll();
    void Toolbar1_ButtonClick(const QString& cle);
    void Quitter_Click();
    // Unloads the window without question (the study windows are being closed).
    void Decharge();

    bool AnimationLancee() const { return animation.Lancee(); }
    bool SensTrigonometrique() const { return animation.SensTrigonometrique(); }
    AnimationCame& Animation() { return animation; }
    double DelaiPas() const { return animation.DelaiPas(); } // seconds between two animation steps
    int CamesCalculees() const { return camesCalculees; }
    QLabel* Label(int n) const;

    QTabWidget* SSTab1 = nullptr;
    QLabel* notePerimes = nullptr; // under the tabs while the results are stale
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr,
              *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr, *Text9 = nullptr, *Text10 = nullptr,
              *Text11 = nullptr, *Text12 = nullptr, *Text13 = nullptr, *Text14 = nullptr, *Text15 = nullptr,
              *Text16 = nullptr;
    QWidget* Picture5 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QComboBox* Combo1 = nullptr; // law
    QComboBox* Combo2 = nullptr; // points per degree
    ::Grille* Grille = nullptr;
    ::Grille* Grille1 = nullptr;
    ::Grille* Grille3 = nullptr;
    QPushButton *Suivante = nullptr, *Calculer = nullptr, *Quitter = nullptr, *Tourner = nullptr, *Arret = nullptr;
    Conjuguees::ImageTrace *Picture1 = nullptr, *Picture2 = nullptr, *Picture3 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QSlider* Slider1 = nullptr;
    QWidget* Picture9 = nullptr;
    QToolBar* Toolbar1 = nullptr;
    // Each curve's name in its colour above the curves.
    QLabel *LegendeAngle = nullptr, *LegendeVitesse = nullptr, *LegendeAcceleration = nullptr,
           *LegendeCouple = nullptr, *LegendeForce = nullptr;

private:
    RegleEntreChamps regleAxes; // a and b not both zero
    RegleRotationPas regleRotation; // each span a whole number of points at the step
    explicit CamesConjugeesOscillation(QWidget* parent = nullptr);
    void Form_Load();
    void Construit();
    QWidget* ConstruitDonnees();
    QWidget* ConstruitResultats();
    QWidget* ConstruitCourbes();
    QWidget* ConstruitProfil();
    void Branche();
    QLabel* NouvelleEtiquette(int n, const QString& texte = QString());
    QLineEdit* NouveauChamp(const QString& nom);
    void Commande(const std::function<void()>& action);
    void closeEvent(QCloseEvent* evenement) override;
    // The data fields and what shows the results, for the keeper of the calculation.
    void SuitCalcul();
    CalculGardeFenetre<int> calcul;
    // The fields as the window opened or its pair was read: typed since and not computed,
    // they are asked about before the window closes.
    SaisieNotee saisie;
    bool SaisieNonCalculee() const;

    std::map<int, QLabel*> etiquettes;
    AnimationCame animation{Qt::CoarseTimer};
    bool parEntree = false;       // a field's Enter already ran its leaving steps
    bool saisieCommencee = false; // the pages were opened (or read from a file) in this window
    bool lueDUnFichier = false;   // the study was read from its file into this window
    bool fermetureAdmise = false; // the window is being unloaded by the program
    bool echelleEnControle = false; // the scale field's refusal is on show
    double echelleDessin = 0;       // the last scale the field gave that is one
    int camesCalculees = 0;
};
