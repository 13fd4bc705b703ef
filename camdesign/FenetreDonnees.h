// What the single-cam data windows have in common: the segment entry panel (count,
// step, one page per segment, summary grid), the law list and its checks, the law point
// file, the step check before the calculation, the gravity dial, and the calculation
// hand-over. Each window builds its own mechanism panels, names its controls as its
// layout has them, and says through a few hooks what a segment holds for it.
#pragma once

#include "Dessins.h"
#include "platform/Grille.h"
#include "platform/Nombres.h"
#include "state/ControlesChamps.h"
#include "state/SaisieNotee.h"

#include <QString>
#include <QWidget>
#include <map>
#include <utility>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
struct SegmentLoi;

// The page of one segment in a segment entry panel (the data windows, the conjugate cams).
struct PageSegment {
    QGroupBox* cadre;
    QLineEdit *debut, *fin, *duree, *c;
    QComboBox* loi;
    QPushButton *suivante, *calculer;
};

// The law list (the law table in table order, without the sine-harmonic laws) and the
// step list, as a window loads.
void RemplitListesSegments(QComboBox* lois, QComboBox* pas);
// C strictly between 0 and 1, a cam rotation of its range and a law; false puts the focus
// on the first one missing (C with its message).
bool PageComplete(const PageSegment& page);
// The step list's text is one of its steps (1, 2, 4, 5, 8, 10 points per degree).
bool PasAdmis(const QString& pas);
// The refusal of a step that is none of them; empty when it is one.
QString RefusPas(const QString& pas);
// Each field of the page, and the step, judged as the user leaves it (Tab, Enter, a
// click): start and end as `position`, the cam rotation, C and the step each refused once
// with the range it really has, before Next or Calculate meets them. No `pas`: the window
// judges its step in its own leaving steps.
void ControlePageALaSortie(const PageSegment& page, GrandeurPhysique position, QComboBox* pas);
// A "Spe" law takes the percentage it asks for into its name; any other must be a law of
// the table. False: refused, message shown.
bool AccepteLoiSegment(SegmentLoi& segment, QComboBox* loi);
// The refusal of a law name typed in a segment's law box (`nom` as stored, `tape` as typed),
// as it is left and at Next: empty for an empty box, a special law, a law point file where
// the window offers one, or a law of the table that is no rise-and-return law.
QString RefusNomLoi(const QString& nom, const QString& tape, bool fichierOffert);
// After page n: the next page, starting at `fin`, or the calculation when n was the last.
// True when a page follows.
bool PassePage(const PageSegment& page, int n, double fin);
// The pages accepted one after another from segment 1, at most `nb`.
int SegmentsAcceptes(int nb);
// An entry under way of `avant` pages given the count n: the same count keeps every
// page; a larger one adds pages at the end (an entry that was over goes on at the first of
// them); a smaller one removes the last pages, after a question when any of them was
// accepted or is being typed (Cancel, the default, puts the count back and selects it).
// False: the count was put back.
bool RecompteSegments(const PageSegment& page, ::Grille* grille, QLineEdit* champNb, int avant, int n, bool enAngles);
// Row n of the summary grid: start, end, duration, law, C.
void EcritLigneSegment(::Grille* grille, int n, double debut, double fin, const SegmentLoi& s);

// The rule between the cam rotation of the pages and the step: a span that is no whole
// number of points at the step (17.3 degrees at 1 point a degree) would end its segment on
// another point. Said as the rotation or the step is left, once for the values it names,
// the person going where they went; Next refuses the page on its rotation, Calculate an
// accepted page on the step, which mends every page at once.
class RegleRotationPas {
public:
    void Branche(QWidget* fenetre, const PageSegment& page, QComboBox* pas);
    // False: refused, said, the focus on the rotation.
    bool Suivante();
    // False: refused, said, the focus on the step.
    bool Calcule();

private:
    // The first page that breaks the rule: the page being typed (`tapee`), then the pages
    // accepted (`acceptees`); empty when none does or the step is none.
    QString Refus(bool tapee, bool acceptees) const;
    QWidget* fenetre = nullptr;
    PageSegment page{};
    QComboBox* pas = nullptr;
    RegleEntreChamps regle;
};

class FenetreDonnees : public QWidget {
    Q_OBJECT
public:
    // Handlers shared by every data window (each runs as one user command).
    void Suivante_Click();
    // True when the study computed (its results then shown); false: refused, said.
    bool Calculer_Click();
    void Retour_Click();
    void Combo1_GotFocus();
    void Combo1_LostFocus();
    // The focus back in the law box, its text selected: the law it holds, or `garde` when
    // given; an empty box shows the list's own.
    void RetourLoi(const QString& garde = QString());
    void Combo1_KeyPress(int touche); // Enter: on to the coefficient C
    void Combo2_Click();
    void HScroll1_Change(int valeur);
    void Picture6_MouseMove(double angle);
    bool ChercheFichier(); // the law point file of a one-segment study; false: none taken
    void InitialiseSegments();

    // The shared controls, named as in every data window.
    QWidget* Picture5 = nullptr;   // segment entry panel
    QGroupBox* Frame1 = nullptr;   // the page of the current segment
    QComboBox* Combo1 = nullptr;   // law
    QComboBox* Combo2 = nullptr;   // points per degree
    ::Grille* Grille = nullptr;    // one row per accepted segment
    QPushButton* Suivante = nullptr;
    QPushButton* Calculer = nullptr;
    QPushButton* Retour = nullptr;
    QWidget* Picture1 = nullptr;   // gravity panel, when the window has one
    CadranGravite* Picture6 = nullptr;
    QScrollBar* HScroll1 = nullptr;

    // The window's own count, page and gravity fields (Text13, Text14... in DatoCama).
    QLineEdit* ChampNbSegments() const { return champNb; }
    QLineEdit* ChampDebut() const { return champDebut; }
    QLineEdit* ChampFin() const { return champFin; }
    QLineEdit* ChampDuree() const { return champDuree; }
    QLineEdit* ChampC() const { return champC; }
    // Label n of the window's layout ("Label" n), or null when the window has none.
    QLabel* EtiquetteNumero(int n) const;

    struct Etiquette {
        QString nom;
        QString texte; // design caption; empty when the window's text loader sets it
    };
    struct DispositionSegments {
        QString nomNb, nomDebut, nomFin, nomDuree, nomC;
        Etiquette titre, nb, pasAvant, pasApres, debut, uniteDebut, fin, uniteFin, duree, uniteDuree, loi, c,
            intervalleC, titreGrille;
        QString formatGrille;
        bool offreFichier = false;     // one-segment studies may take a law point file
        QString numeroPremierePage;    // what follows text 187 on page 1
        QString cDepart;               // C field when the window opens
        bool videCAuDepart = false;    // a restart also empties C
        bool enAngles = false;         // pages hold arm angles, else follower positions
        // What a follower position is (pages of arm angles hold angles): a radius from the
        // cam centre is more than 0.
        GrandeurPhysique position = GrandeurPhysique::Coordonnee;
    };
    // The panel as every data window names it; each sets its field names and what differs.
    static DispositionSegments DispositionCommune();

protected:
    explicit FenetreDonnees(QWidget* parent = nullptr);
    void showEvent(QShowEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;
    // The summary grid as wide as its columns (a vertical scroll bar included): its last
    // column never hides beyond a horizontal scroll.
    void ElargitGrille();

    QLabel* NouvelleEtiquette(const Etiquette& e);
    QLabel* NouvelleEtiquette(const QString& nom, const QString& texte = QString());
    QLineEdit* NouveauChamp(const QString& nom, const QString& texte = QString());
    QWidget* ConstruitPanneauSegments(const DispositionSegments& d);
    QWidget* ConstruitGravite(const QString& nomChamp);
    QWidget* ConstruitBoutons();
    // After the layout: colours, Enter chain of the page, events of the shared controls.
    void BrancheSegments();

    // Copies the mechanism fields; a non-zero speed restarts the entry and enables the
    // segment panel when `complet`.
    void RelanceSaisie(bool complet);
    // The speed or the roller radius typed: an entry under way keeps its accepted pages,
    // their times following the new speed; none under way starts as RelanceSaisie.
    void SuitVitesse(bool complet);

    // After the law: radii of an oscillating arm; false refuses the page (message shown).
    virtual bool CompleteSegment(int n);
    virtual void LigneGrille(int n);
    // The fields the calculation reads, copied when Calculer is pressed.
    virtual void CopieChamps() = 0;
    // The mechanism fields with the quantity each holds, checked against its range
    // before a page is accepted and before the calculation.
    virtual std::vector<std::pair<QLineEdit*, GrandeurPhysique>> Grandeurs() const = 0;
    // The mechanism fields, then count and gravity; false: message shown, focus on the field.
    bool ControleGrandeurs();
    // Those of the same fields that Next and Calculate take not empty.
    std::vector<QWidget*> ChampsMecanisme() const;
    // The fields the segment panel waits for, whatever their quantity.
    virtual std::vector<QWidget*> ChampsAttendus() const { return {}; }
    // The fields of the current page (start, end, rotation, C).
    bool ControlePage();
    GrandeurPhysique GrandeurPosition() const;
    // A last check or question before the calculation; false stops.
    // The focus to C after a law is chosen, its text selected.
    void VersC();
    void SelectionneC();
    virtual bool AvantCalcul() { return true; }
    // The calculation on the state's study, what it told shown; false when it refused.
    virtual bool Calcule() = 0;
    virtual QLineEdit* ChampVitesse() const = 0;
    // Unloads the window's single instance (this one).
    virtual void SeDecharge() = 0;

    // Runs a handler as one user command.
    void Commande(const std::function<void()>& action);
    PageSegment Page() const;
    // Colours and Enter chain of the mechanism fields; Enter on the last goes to the count
    // once the segment panel is enabled, else back to the first field.
    void BrancheMecanisme(const std::vector<QWidget*>& champs);
    // A mechanism field left: its value refused once when out of its range.
    void SortieMecanisme(QLineEdit* champ);
    void AccepteNbSegments();
    // The first page holds something typed (a count given after it keeps it).
    bool PremierePageTapee() const;
    // "Fichier" in the law list for a one-segment study only.
    void MetLoiFichierALaListe(int n);

    QLineEdit* champNb = nullptr;
    QLineEdit* champDebut = nullptr;
    QLineEdit* champFin = nullptr;
    QLineEdit* champDuree = nullptr;
    QLineEdit* champC = nullptr;
    QLineEdit* champGravite = nullptr;
    DispositionSegments disposition;
    RegleRotationPas regleRotation;

private:
    bool accepteParEntree = false;
    bool clicEntree = false;     // the law box was entered by a press that is still on its way
    QString loiALEntree;         // the law the box held when entered: left unchanged, C stays
    bool refusEnCours = false;   // a mechanism field's refusal is being said
    bool saisieCommencee = false; // the pages were opened in this window
    int compteSaisi = 0;          // the count of pages this window's entry holds, once given
    std::map<int, QLabel*> etiquettes; // the labels by number, for the text loader
    SaisieNotee saisie;                // the fields as the program last showed them
};

// A sub-heading over the fields that follow it in a panel (the forces under the
// external loads): underlined, a little space above; the fields' captions below it
// are indented with SousChamp.
QLabel* SousTitre(QLabel* etiquette);
QLabel* SousChamp(QLabel* etiquette);

