// The indexing-drive window: torques, powers, time and speed recomputed as each input
// is left, the law curve with the turret turning through one pitch, and the report.
// It saves no file.
#pragma once

#include "generators/mechanisms/calc/CouplesIndexeur.h"
#include "state/CalculGardeFenetre.h"
#include "state/ControlesChamps.h"
#include "state/SaisieNotee.h"

#include <QWidget>
#include <functional>
#include <map>
#include <set>
#include <vector>

class ImageDessin;
class Minuterie;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Indexeur : public QWidget {
    Q_OBJECT
public:
    explicit Indexeur(QWidget* parent = nullptr);

    // Computes and shows the results, or empties them while they cannot be computed.
    void CalculCouples();
    // Plots law point i on the curves.
    void DessinePoint(int i);
    void Imprimer_Click();
    // Each field within the range of its quantity; false: message, focus on the field.
    bool ControlePlages();
    void Dessin_Click();
    void Quitter_Click();
    // Closed by the program, which has asked (another mechanism, the program's end).
    void FermeDuDehors();
    // Asked before the drive is dropped: values typed that gave no results (Cancel the
    // default), else a computed drive, which no file keeps (No the default). True: close.
    bool AccepteFermeture();
    // A field read as it is left or its values used (its name, "Text1" ... "Text9"): its
    // value taken, the time or the speed worked out from it, the results computed. Never
    // while it is typed; a text already read is not read again.
    void LitChamp(const QString& nom);
    // Every field whose text was not read yet, in the order of the Enter chain: what the
    // drawing and the printout use.
    void LitSaisie();
    // More starts per minute than the input speed: the message, the focus on the field, false.
    bool Text8_LostFocus();
    // The check of a field the user leaves by Tab, Enter or a click on another field: a value
    // out of its range, or more starts than the speed, refused once; an empty one waits.
    bool SortieAdmise(const QString& nom);
    // A field left for another control of the window by the keyboard, or for another field:
    // a value out of its range is refused there. A click on a button is that button's
    // business (Quitter asks about values that gave no results).
    void Champ_LostFocus(const QString& nom, Qt::FocusReason raison = Qt::TabFocusReason);
    // Stops, angle and time given; false: the first missing one named, the focus on it.
    bool ControleIndispensables();
    // The same fields and the cam type, and the starts per minute with `departs`: none is taken
    // empty.
    std::vector<QWidget*> ChampsIndispensables(bool departs) const;
    // Starts per minute given; false: the field named with its range, the focus on it.
    bool ControleDeparts();

    // Runs the rest of a running law curve at once.
    void FinitAnimation();
    bool AnimationEnCours() const { return pointSuivant > 0; }

    QLineEdit* Champ(const QString& nom) const;
    QLabel* Label(const QString& nom) const;
    const DonneesIndexeur& Donnees() const { return donnees; }
    const LoiEntrainement& Loi() const { return loi; }
    const LoiCouples& LoiDimensionnement() const { return loiCouples; }
    const CouplesIndexeur& Couples() const { return couples; }

protected:
    // The close box closes as Quit does, after the same question.
    void closeEvent(QCloseEvent* evenement) override;

public:
    ImageDessin* Picture1 = nullptr; // the turret
    ImageDessin* Picture2 = nullptr; // the law curve
    QPushButton *Imprimer = nullptr, *Quitter = nullptr, *Dessin = nullptr;
    Minuterie* Timer1 = nullptr;

private:
    void Construit();
    void Traduit();
    // Print no longer reaches the window; the main window's print commands come back.
    void Oublie();
    bool fermetureAdmise = false;
    // The fields as opened: typed values that gave no results yet are asked about.
    SaisieNotee saisie;
    void DessineTourelle(double angle);
    void MontreTourelle(double angle);
    void PasAnimation();
    // The sizing law (the law drawn) and its name and coefficients in the information frame.
    void MontreLoi();
    // The torques with the data they were computed from.
    struct CalculIndexeur {
        DonneesIndexeur donnees;
        CouplesIndexeur couples;
        std::set<QString> derives; // time or speed fields the window worked out
        QString nomLoi;            // the law sized with, and its coefficients
        double ca = 0, cv = 0;
    };

    std::map<QString, QLineEdit*> champs;
    // What the text loader writes: frames, fixed captions, and the rows' captions and
    // units in the order of the entry and result tables (null where a row has no unit).
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr;
    QLabel *Label14 = nullptr, *Label19 = nullptr, *Label20 = nullptr, *Label21 = nullptr, *Label32 = nullptr,
           *Label38 = nullptr, *Label39 = nullptr, *Label43 = nullptr;
    std::vector<QLabel*> legendesEntrees, unitesEntrees, legendesResultats;
    DonneesIndexeur donnees;
    CouplesIndexeur couples;
    LoiEntrainement loi;
    LoiCouples loiCouples;
    CalculGardeFenetre<CalculIndexeur> calcul;
    int pointSuivant = 0; // next law point of the running curve, 0 when none runs
    // The time or speed field the window last wrote from the other one (empty: none, or
    // typed over since).
    QString champEcrit;
    // The time and speed fields that hold what the window wrote, with that text: a field
    // stays worked out until the user changes its text.
    std::map<QString, QString> ecrits;
    bool refusEnCours = false; // a field's refusal is being shown
    // The text of each field as last read (or written by the window): leaving it unchanged
    // reads nothing again.
    std::map<QString, QString> lus;
    // The more-starts-than-speed refusal, empty when the starts a minute are accepted.
    QString RefusDeparts() const;
    std::set<QString> Derives() const;
    // After a new angle or cam type: the time or the speed the user typed stays, the other
    // is worked out and written by `ecrit`.
    void LieTempsEtVitesse(const std::function<void(const char*, double)>& ecrit);
    // A time or speed field the window wrote, emptied with the value it held.
    void OublieDerive(const QString& nom);
    QLabel* LabelRefus = nullptr;
    // The starts a minute against the speed the angle, the cam type and the time give.
    RegleEntreChamps regleDeparts;
};

// Registers the window with the main window and the chooser.
void EnregistreIndexeur();
// The open window, null when none is open.
Indexeur* IndexeurOuvert();
