// The save dialog of a computed cam study: a study name, which files to write (cam
// data file, point file, drawing scripts), and the save. Each file goes through its
// own Save As dialog, in the "Profils" folder by default; a cancelled dialog skips
// that file only. A window in front that writes its own files (the drum-cam indexer) writes
// them instead.
#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class SeleSauv : public QDialog {
    Q_OBJECT
public:
    explicit SeleSauv(QWidget* parent = nullptr);

    QLabel* Label1;
    QCheckBox* Check1; // cam data file
    QCheckBox* Check2; // point file
    QCheckBox* Check3; // drawing scripts
    QLabel* Label5;
    QLineEdit* Text1;  // study name
    QPushButton* Quitter;
    QPushButton* Sauvegarde;
    QFrame* Picture1;  // help panel, visible only at the tall height
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;

    void Sauvegarde_Click();
    void Quitter_Click();
    // Mouse over a box: its help in the panel, and the dialog grows to show it.
    void Check1_MouseMove();
    void Check2_MouseMove();
    void Check3_MouseMove();
    // Mouse over the dialog's free area: back to the short height.
    void Form_MouseMove();

    static constexpr int HauteurCourte = 146; // pixels
    static constexpr int HauteurHaute = 230;  // pixels

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;

private:
    // What the window in front as the panel opened writes; none: the cam study's files.
    std::function<void()> ecrit;
    void Aide(const QString& titre, const QString& ligne1, const QString& ligne2);
};

// Captions of the dialog in the working language.
void TraduitSeleSauv(SeleSauv& fenetre);

// The writers of one save, each through its own Save As dialog (no widget of their
// own, so tests drive them with scripted dialogs). The study name is the default name.
void EcritFichiers(const QString& nomEtude);
// The study file; the path written, empty when none was.
QString DonneesDepart(const QString& nomEtude);
void FichiersPoints(const QString& nomEtude);
void FichiersScripts(const QString& nomEtude);
void CamesConjugueesScr(const QString& nomEtude);
// A text made a file name a drawing program reads: its words joined, each with a capital,
// without accents, blanks or signs ("Leva guía" -> "LevaGuia").
QString NomDeFichierSimple(const QString& texte);
// The name part of one conjugate script (text 563, 647 or 648) in the working language.
QString NomScriptConjugue(int texte);

// Fills Services.AfficheSeleSauv.
void EnregistreFichiersCame();
