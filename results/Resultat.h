// The results window of a computed single cam ("Angulaire", "Lineaire", "Cylindrique",
// "Oscillation"): result values, curves, the cam drawing with its animation, the value
// grids, and the recalculation with changed roller, speed and load values.
// Controls carry the names of the window's layout (objectName), as the text loader and
// the tests reach them.
#pragma once

#include "state/ControlesChamps.h"
#include "camdesign/AnimationCame.h"
#include "state/CalculGardeFenetre.h"
#include "state/DocumentCame.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <map>
#include <optional>

class CadranGravite;

class Grille;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QSlider;
class QTabWidget;
class QToolBar;

namespace Resultats {
class SurfaceDessin;
}

// Fills the services of the results window: show after a calculation, caption, closing,
// and the animation guard.
void EnregistreResultat();

// Puts the window captions in the working language (called by Form_Load).
void TraduitResultat();
// Heading of the point grids' first column.
constexpr int TexteAngleCame = 815;

class Resultat : public QWidget {
    Q_OBJECT
public:
    // The loaded window, or null.
    static Resultat* Instance();
    // The window, loaded (Form_Load) when it was not.
    static Resultat& Charge();

    // Placement, captions, values, curves, grids and drawing, all from the program state.
    void Form_Load();
    void HScroll1_Change();
    void Text1_KeyPress(int touche);
    void Text1_LostFocus();
    void Quitter_Click();
    void Tourner_Click();
    void Arret_Click();
    void Slider1_Scroll();
    void Toolbar1_ButtonClick(const QString& cle);
    void Recalcul_Click();
    // One step of the running animation (the timer calls it).
    void PasAnimation();

    // Closes the window without going back to a data window (another study starts).
    void Decharge();
    // This window's animation runs.
    bool AnimationLancee() const { return animation.Lancee(); }
    double DelaiPas() const { return animation.DelaiPas(); }
    bool SensTrigonometrique() const { return animation.SensTrigonometrique(); }
    AnimationCame& Animation() { return animation; }
    // The scale field read as a number.
    double Echelle() const;

    QTabWidget* Onglets() const { return SSTab1; }
    Grille* GrilleNommee(const QString& nom) const;
    QLabel* Etiquette(int n) const;
    QLineEdit* Champ(int n) const; // Text1..Text8
    Resultats::SurfaceDessin* Image(int n) const; // Picture1, 2, 4, 5, 6
    QScrollBar* Defilement() const { return HScroll1; }
    QSlider* Vitesse() const { return Slider1; }

protected:
    void closeEvent(QCloseEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // The inputs of a recalculation, each with its quantity.
    ChampsGrandeurs Grandeurs();
    explicit Resultat(QWidget* parent = nullptr);
    ~Resultat() override;

    void Construit();
    QWidget* ConstruitDonnees();
    QWidget* ConstruitExtremes();
    QWidget* ConstruitCourbes();
    QWidget* ConstruitForces();
    QWidget* ConstruitDessin();
    QLabel* L(int n, const QString& texteDessin = QString());
    QLineEdit* T(int n);
    void Place();
    void AfficheCroquis();
    void RemplitChamps();
    void RemplitGrilles();
    void DessineCame(int angle);
    void Ferme();
    // Back to the data window: asked only about what it will not hold. True: go back.
    bool AccepteRetourAuxDonnees();

    std::map<int, QLabel*> etiquettes;
    std::map<int, QLineEdit*> champs;
    // The last scale the field gave that is one of its range: what the drawing keeps while
    // the field holds a refused one.
    mutable double echelleValable = 1;
    QTabWidget* SSTab1 = nullptr;
    Grille* grille = nullptr;
    Grille* grille1 = nullptr;
    Grille* grille2 = nullptr;
    Grille* grille3 = nullptr;
    Grille* grille5 = nullptr;
    Resultats::SurfaceDessin* Picture1 = nullptr;
    Resultats::SurfaceDessin* Picture2 = nullptr;
    Resultats::SurfaceDessin* Picture4 = nullptr;
    Resultats::SurfaceDessin* Picture5 = nullptr;
    Resultats::SurfaceDessin* Picture6 = nullptr;
    QWidget* Picture3 = nullptr;
    CadranGravite* cadranGravite = nullptr; // inside Picture3
    QWidget* Picture7 = nullptr; // the cam radius rows ("Oscillation" covers them)
    QWidget* Picture8 = nullptr;
    QWidget* Picture9 = nullptr;
    QWidget* masseForces = nullptr; // mass and force fields ("Oscillation" covers them)
    QLabel* Image1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QGroupBox* Frame6 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QSlider* Slider1 = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QPushButton* Tourner = nullptr;
    QPushButton* Arret = nullptr;
    QPushButton* Recalcul = nullptr;
    QPushButton* Quitter = nullptr;
    // The arm's rows captions ("Oscillation").
    QLabel* LegendeVitesseAngulaire = nullptr;
    QLabel* LegendeAccelerationAngulaire = nullptr;
    AnimationCame animation{Qt::PreciseTimer};

    QLabel* notePerimes = nullptr;
    // The results on show: those of the load, roller and speed fields as they were filled,
    // and of the state's inputs as they were computed (the window's one keeper, which the
    // menu's Print and Save ask too).
    CalculGardeFenetre<int> suivi;
    bool dansRecalcul = false;
    bool enFermeture = false;
    // The study as computed by the data window (or read from its file), before any
    // calculation again in this window.
    std::optional<ValeurEtudeCame> etudeDesDonnees;

    friend void EnregistreResultat();
    friend void TraduitResultat();
};
