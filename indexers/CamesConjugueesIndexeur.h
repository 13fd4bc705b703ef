// The parallel-shaft conjugate-cam indexer window: its own roller table, the law, the
// looping and undercut checks, the torque limits and the capacity table, reported line
// by line in its grid and on the printer. Its captions follow the working language; the
// report keeps its fixed English wording.
#pragma once

#include "indexers/calc/GeometrieIndexeur.h"
#include "indexers/calc/LoiIndexeur.h"
#include "state/ControlesChamps.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class Grille;

class CamesConjugueesIndexeur : public QWidget {
    Q_OBJECT
public:
    CamesConjugueesIndexeur();
    ~CamesConjugueesIndexeur() override;
    static CamesConjugueesIndexeur* Instance();
    static CamesConjugueesIndexeur* Chargee();
    static void Decharge();

    // True when the roller typed is in the table (its values shown).
    bool Combo1_LostFocus();
    void GardeGalet_Click();
    // True when the whole report was written; false: refused or stopped by a check, said.
    bool Calculer_Click();
    void Quitter_Click();
    // Appends one report line to the grid and prints it.
    void ImprimeGrille(const QString& ligne);

    QTabWidget* SSTab1;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12;
    QComboBox *Combo1, *Combo2;
    QGroupBox* Frame1;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11,
        *Label12, *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19;
    QPushButton *GardeGalet, *Calculer, *Quitter, *Imprimer;
    Grille* Grille1;

    int NumeroLigne = 0;
    LoiIndexeur Loi;

private:
    void Construit();
    void Charge();
    // The fields and their quantities, judged as they are left and again at Calculate.
    ChampsGrandeurs Grandeurs() const;
    // The refusal of a constant-velocity share, empty when it is one (at least 0, below 1).
    static QString RefusPartConstante(const QString& texte);
    // Says why the report stops; false.
    bool Echec(const QString& message);
};

// Captions of the window in the working language.
void TraduitCamesConjugueesIndexeur(CamesConjugueesIndexeur& f);
