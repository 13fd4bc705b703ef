// Driving a shown window as a person does: real mouse clicks and keys through the
// platform, so the focus moves (and the widgets react) exactly as they do on screen.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

class QMdiSubWindow;

class QComboBox;
class QDialog;
class QLineEdit;
class QListWidget;
class QWidget;

// A click on the close box in the title bar of a window's frame in the main window's work
// area, the pointer coming from inside the frame.
void CliqueCaseFermeture(QWidget* fenetre);
// The close box in the title bar of a sub-window's frame, in the frame's coordinates.
QRect CaseFermetureDuCadre(QMdiSubWindow* cadre);
// Shows the window and waits until it is the active one (focus events need it).
void MontreActive(QWidget* fenetre);
// A left click in the middle of a widget.
void Clique(QWidget* w);
// Opens the combo's list with the mouse and clicks the entry `texte` in it.
void ChoisitALaSouris(QComboBox* liste, const QString& texte);
// Clicks the entry `texte` of a list box.
void CliqueElement(QListWidget* liste, const QString& texte);
// A field typed as a person types it: focus as a click gives it, all its text selected,
// the keys; an empty text clears it with Delete.
void Saisit(QLineEdit* champ, const QString& texte);
// The same, then Tab as the user leaves it (the fields a window reads on leaving).
void SaisitEtQuitte(QLineEdit* champ, const QString& texte);
// Each field in turn, typed and left with Tab.
void SaisitEtQuitte(const std::vector<std::pair<QLineEdit*, const char*>>& champs);
// The text of an editable combo (a law, a step) selected and typed over.
void SaisitListe(QComboBox* liste, const QString& texte);
// Keys to the widget that has the focus now.
void Tape(const QString& texte);
void Entree();
void Tab();
// The widget that has the focus now (null when none).
QWidget* Focus();
// The colour a field is drawn with on screen, read from its picture near its right end
// (style sheets included, which the palette alone does not tell).
QColor FondAffiche(QWidget* champ);

// Runs a command that shows a modal window, and hands that window over (inside its own
// loop) before closing it.
void Modale(const std::function<void()>& commande, const std::function<void(QDialog*)>& examen);
// Runs a command that may show a modal window; when one shows, `examen` gets it inside its
// loop, and the window is closed after unless `examen` closed it.
void PeutEtreModale(const std::function<void()>& commande, const std::function<void(QDialog*)>& examen);

// While it lives, every real message box (scripted dialogs are off) is answered with a
// key as a person does: the key goes down in the box, which closes, and comes up in
// whatever has the focus after it.
class BoitesAuClavier {
public:
    explicit BoitesAuClavier(int touche = 0x01000004 /* Qt::Key_Return */);
    ~BoitesAuClavier();
    BoitesAuClavier(const BoitesAuClavier&) = delete;
    BoitesAuClavier& operator=(const BoitesAuClavier&) = delete;
    // The texts of the boxes answered so far.
    const QStringList& Textes() const;
    // The next file dialog gets this path typed in and Enter.
    void AjouteFichier(const QString& chemin);
    // The next input box gets this text typed in and Enter.
    void AjouteSaisie(const QString& texte);
    // The mouse button pressed on `w` comes up while the next message box is on screen, as
    // a quick click does when the press opened the box: the box's loop takes the release.
    void RelacheDansLaBoite(QWidget* w);

private:
    struct Etat;
    Etat* etat;
};

// A quick click on `w` that opens message boxes: the press on `w`, the release in the box;
// each box answered by Return. The texts of the boxes.
QStringList CliqueRapideAvecBoites(QWidget* w);

// A refusal of a field as the windows show it: `recu` is the caption of `champ` (its own:
// the label bound to it or the caption its window gave it, without "&" or a closing ":"),
// the texts' colon (text 808), a space and `message` going on its sentence (its first word in
// lower case); and the focus is on the field. The
// failure says what differs.
bool RefusNommeLeChamp(const QString& recu, const QString& message, QWidget* champ, QString* raison = nullptr);

// The visible captions and fields of a window whose box is narrower than the text it
// shows (a label without word wrap, a field's text beside its frame and margins): each as
// "name \"text\"". Empty when everything shows whole.
QStringList ControlesCoupes(QWidget* fenetre);
