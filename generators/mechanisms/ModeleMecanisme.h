// The one window of the linkages: inputs, kinematics over a turn, an animated sketch and
// the three curves, the extremes, the value grid, the motion table and the printed
// report. Each linkage gives its description: fields, kinematics, sketch, ranges and
// the lines of its report.
#pragma once

#include "generators/mechanisms/calc/Cinematique.h"

#include "state/CalculGardeFenetre.h"
#include "state/ControlesChamps.h"
#include "state/SaisieNotee.h"
#include "platform/Plages.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QPointF>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Grille;
class ImageDessin;
class Minuterie;
class FenetreMecanisme;
class QCloseEvent;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

enum class Grandeur { Position, Vitesse, Acceleration };

// "Maxi" and "Mini" captions of the extremes.
constexpr int TexteMaxi = 813, TexteMini = 814;

// What a window keeps from one opening to the next in the same run.
struct EtatMecanisme {
    std::vector<double> entrees;          // read by the last press of Calculer
    std::vector<double> entreesCalculees; // of the last calculation that passed (none yet: empty)
    ResultatMecanisme resultat;
    QString dernierFichier;
};

struct ChampEntree {
    QString champ;         // "Text1"
    QString legende;       // caption label
    int texte = 0;         // its text
    QString unite;         // unit label
    QString uniteFixe;     // fixed unit, or
    int texteUnite = 0;    // a unit text
    int texteFichier = 0;  // motion table line of a dimension (0: none)
    bool vitesse = false;  // the speed, last line of the table's header
    bool entreePropre = false; // Enter handled by the window's own routine
    // Its range, a zero outside it, checked as the field is left and by Calculer.
    GrandeurPhysique grandeur = GrandeurPhysique::Coordonnee;
};

struct LigneExtremes {
    QString labelUnite;
    QString uniteFixe;
    int texteUnite = 0;
    QString legendeMax, texteMax, labelMax;
    QString legendeMin, texteMin, labelMin;
    int texteLegendeMax = 0, texteLegendeMin = 0; // numbered captions in place of texteMax, texteMin
    Grandeur grandeur = Grandeur::Vitesse;
    QColor couleur; // invalid: the window-text colour
};

struct LigneDonneeImprimee {
    int texte = 0;
    int largeur = 35;
    std::function<QString(const std::vector<double>& entrees)> valeur; // the printed item
    QString unite;       // joined after the value
    int texteUnite = 0;  // " " and this text after the value
};

struct LigneResultatImprimee {
    int texte = 0;
    int largeur = 35;
    bool deuxPoints = false; // " : " between caption and value
    std::function<QString(const ResultatMecanisme&)> valeur;
    QString unite;
    int texteUnite = 0;
};

struct Plage {
    int debut = -90, fin = 270;
    bool conversion = true; // angles of 0 and below take the row a turn later
    // The range is the engagement that the calculation found (debut and fin unused).
    bool engagement = false;
    int Ligne(int theta) const { return conversion ? LigneTable(theta) : theta; }
};

struct DescriptionMecanisme {
    QString nom;      // window name, "BielPist"
    int texteTitre = 0;
    std::vector<ChampEntree> champs;
    std::vector<LigneExtremes> extremes;
    QString masqueExtremes = QStringLiteral("##.##");
    // The refusal of the inputs, or nothing when it computed.
    std::function<std::optional<Avis>(const std::vector<double>& entrees, ResultatMecanisme&)> calcule;
    Plage animation;      // sketch, screen curves and grid
    Plage tableau;        // motion table and printed value table
    Plage graphe;         // printed curves
    // Draws the sketch at a crank angle (degrees) of the animation range.
    std::function<void(ImageDessin&, const EtatMecanisme&, double angle)> dessine;
    double angleDepart = 270;
    // The sketch when the window opens, when it differs from dessine at angleDepart.
    std::function<void(ImageDessin&)> dessineDepart;
    // Shows a refusal of calcule; by default the text with the exclamation icon and the
    // focus on the first field.
    std::function<void(FenetreMecanisme&, const Avis& refus)> refuse;
    // The field an impossible geometry is laid on (the one to change); empty: the first.
    QString champGeometrie;
    // The field a refusal sends the person to, by its name, when the refusal names it (the
    // crank-rocker's bar); empty: a zero's field, champGeometrie or the first.
    std::function<QString(const Avis& refus)> champDuRefus;
    // The rule between the lengths that the calculation applies (L > R, ...), on the values of
    // every field in their order, and the fields it names (indexes): said once as one of them
    // is left, each holding a value of its range; Calculer refuses until it holds.
    std::function<std::optional<Avis>(const std::vector<double>& entrees)> regle;
    std::vector<size_t> champsRegle;
    // Controls and handlers of the window's own, added to the inputs frame.
    std::function<void(FenetreMecanisme&, QGridLayout* frame1)> complete;
    // Run as Calculer is pressed, before the fields are read (what leaving a field does).
    std::function<void(FenetreMecanisme&)> avantCalcul;
    int premiereLigneExtremes = 0; // row of the inputs frame where the extremes start
    // Captions written over the bottom of the sketch (label name, text), top one first.
    std::vector<std::pair<QString, int>> etiquettesImage1;
    // Printed report.
    int texteTitreDonnees = 388;
    int texteTitreResultats = 84;
    std::function<QString()> titreResultats; // a heading of its own instead of the text
    std::vector<LigneDonneeImprimee> donnees;
    std::vector<LigneResultatImprimee> resultats;
    // The frame runs from 10 mm to basCadre; a curve reaches 45 mm (position) from the axis,
    // so a curve on both sides needs the axis at 55 in a frame down to 100.
    double axeGraphe = 60;
    double basCadre = 70;
    bool positionDessus = false, vitesseDessus = false; // full scale always above the axis
    QString blancsPied = QStringLiteral(" ");
};

class FenetreMecanisme : public QWidget {
    Q_OBJECT
public:
    FenetreMecanisme(const DescriptionMecanisme& description, std::shared_ptr<EtatMecanisme> etat,
                     QWidget* parent = nullptr);
    ~FenetreMecanisme() override;

    void Calculer_Click();
    void Quitter_Click();
    // Closed from outside, by a command that asked already: the key stays as it was, for
    // that command to settle; the linkage is no longer offered to Save or asked about.
    void FermeDuDehors();
    void Valeurs_Click();
    void Schema_Click();
    void Sauvegarde_Click();
    void Imprimer_Click();
    // The refusal of a calculation, named by its field: a zero by the first field that
    // holds one, an impossible geometry by its field with every field's value.
    void RefuseCalcul(const Avis& refus);
    // That field and the words the refusal is said in, whoever says it.
    std::pair<QLineEdit*, QString> RefusDuCalcul(const Avis& refus) const;

    // Grows the window to what its labels now need, so that no figure loses a digit.
    void MontreChiffres();

    // Runs the rest of a running animation at once.
    void FinitAnimation();
    bool AnimationEnCours() const;

    const DescriptionMecanisme& Description() const { return d; }
    const EtatMecanisme& EtatFenetre() const { return e; }
    QLineEdit* Champ(const QString& nom) const;
    QLabel* Label(const QString& nom) const;

    ImageDessin* Image1 = nullptr;
    ImageDessin* Image2 = nullptr;
    Grille* Grille1 = nullptr;
    QPushButton *Calculer = nullptr, *Quitter = nullptr, *Valeurs = nullptr, *Schema = nullptr,
                *Imprimer = nullptr, *Sauvegarde = nullptr;
    Minuterie* Timer1 = nullptr;

protected:
    // The frame's close box asks as Quit does; Quit and the closers have done their part.
    void closeEvent(QCloseEvent* evenement) override;

private:
    void Construit();
    void Traduit();
    // What Quit leaves behind: no key, no linkage to save, printing back to the menu.
    void Oublie();
    bool fermeturePrevue = false;
    // Closing for good: its linkage is no longer the program's to save or ask about.
    bool fermee = false;
    // False, with the message, while this window shows no kept calculation, or one of other
    // values than its fields hold ("calculate first").
    bool ResultatsCourants(int texteSansCalcul) const;
    void PlaceEtiquettesImage1();
    void InitialiseCourbes();
    void TracePointCourbes(const PasAngulaire& pas);
    // The crank angles of a range with their table rows, and the ends of the range.
    std::vector<PasAngulaire> Pas(const Plage& p) const;
    double Debut(const Plage& p) const;
    double Fin(const Plage& p) const;
    void AfficheExtremes();
    void PasAnimation();
    void ImprimeMecanisme();
    void ImprimeValeurs();
    double Extreme(Grandeur g, bool max) const;

    const DescriptionMecanisme& d;
    std::shared_ptr<EtatMecanisme> etat;
    EtatMecanisme& e;
    std::vector<QLineEdit*> champs;
    QLabel *legende[3] = {nullptr, nullptr, nullptr};
    // The labels the description's captions go to, in the description's order.
    std::vector<QLabel*> legendesImage1, legendesChamps, unitesChamps, unitesExtremes;
    std::vector<std::pair<QLabel*, QLabel*>> legendesExtremes; // max, min
    std::vector<PasAngulaire> pasAnimation;
    size_t pasSuivant = 0;
    bool animation = false;
    std::optional<QPointF> pointPrecedent[3]; // last point of each screen curve
    QLabel* notePerimes = nullptr;
    // The rule between the lengths, judged as a field it names is left.
    RegleEntreChamps regle;
    void JugeRegle();
    // The fields as typed for this window's last calculation that passed, with its results:
    // greyed, with the note, while the fields differ from its inputs; report and table keep
    // using its own inputs. A window reopened shows none until it computes.
    CalculGardeFenetre<ResultatMecanisme> suivi;
    // The fields as the window opened: typed since and not computed, asked about on closing.
    SaisieNotee saisie;
    bool SaisieNonCalculee() const;
    // The inputs of the rows the motion table last written holds; none written yet.
    std::optional<EntreesChamps> entreesEnregistrees;
    // A linkage kept whose inputs are not those of that table.
    bool LiaisonHorsFichier() const;
};

// A label that shows a figure: at least this wide, and as wide as its figure once the
// window's MontreChiffres has run.
void MarqueChiffre(QLabel* label, int largeurMini = 60);
// A label marked so: as wide as its figure now asks.
void ElargitAuChiffre(QLabel* label);

// Opens the window of a description as a child of the main window (its state kept for
// the run), and registers its open, print, save and close entries.
void EnregistreMecanisme(const DescriptionMecanisme& description);
// The open window of a name, null when none is open.
FenetreMecanisme* FenetreOuverte(const QString& nom);
