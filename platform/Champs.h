// Manners of the input fields: a field is cyan (0,255,255) while it is its window's focus
// field and white otherwise, and Enter in a field moves on along a chain of widgets or runs
// the field's own handler. Both work through filters, so a window keeps plain QLineEdits.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <functional>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLineEdit;

// Installs the focus colours on a field (a line or an editable list): it is marked cyan
// whenever it is the focus field of its window (its frame in a workspace), whatever moved the
// focus, so that each window shows one mark, on the field its keys go to.
void ColoreAuFocus(QWidget* champ);
template <typename... T>
void ColoreAuFocus(QWidget* premier, T*... autres)
{
    ColoreAuFocus(premier);
    (ColoreAuFocus(autres), ...);
}

// Paints the marked fields as the focus stands now (the field given is one of them): given
// back by a refusal while a message box still held the window's activation, it shows cyan
// at once.
void ColoreSelonFocus(QWidget* champ = nullptr);
// Starts following the focus for the whole program: the marks, and the activation given back
// to the window the person was in once any window opened over it goes (Activation.h).
void SuitLeFocus();

// A window whose keys a button of it holds (clicked, its command asked a question) gives them
// back to the field that had them last in that button's frame: the marked field the person
// was typing in, not the button.
void RendLesTouchesAuChamp(QWidget* fenetre);

// A window just shown whose keys go to none of its fields (or to a button, a tab) gives them
// to its first field along Tab, its text selected: what is typed at once lands there. A field
// of its that has them already keeps them, its text selected.
void DonneFocusAuPremierChamp(QWidget* fenetre);

// The background colour a field shows now (what the focus colours set).
QColor CouleurChamp(const QWidget* champ);

// The property a field's line holds, while its text is the one said refused in it (as it
// was left, or by a command), and that any change of the text clears (state/ControlesChamps).
inline constexpr const char* ProprieteTexteRefuse = "texteRefuseALaSortie";
// True while `champ` (a line, or a list one types in) holds, unchanged, the text said refused.
bool TexteDitRefuse(const QWidget* champ);

// Every Enter of a field below goes through one filter. Over the text said refused, unchanged,
// Enter leaves the field as over an accepted value: it runs none of the field's own steps (they
// would judge the value again and hold the person in the field); the focus goes to the
// `suivant` given (when it takes none: the field stays, selected), or along Tab. The field's
// leaving then lets the value go unsaid, and the command that uses it refuses it.

// Enter (Return or the keypad's Enter) in `champ` gives the focus to `suivant`; when
// `suivant` is a button, Enter on it then presses it.
void EntreeVers(QWidget* champ, QWidget* suivant);
// Enter on the button presses it (a button has the focus but is not the default one).
void EntreeClique(QAbstractButton* bouton);
// Enter in `champ` runs `action` (for a field whose Enter validates something); `suivant`,
// where that Enter goes over an accepted value when the window knows it (the field itself:
// it stays).
void EntreeLance(QWidget* champ, std::function<void()> action, QWidget* suivant = nullptr);
// Enter in each widget of the list moves the focus to the next one; the last one
// runs `fin` when given.
void ChaineEntree(const std::vector<QWidget*>& chaine, std::function<void()> fin = {});

// A choice in a drop-down list runs `action` when the user makes it: at once for an
// entry picked in the opened list (mouse, or keys in the list) and for Enter in the
// box; a change made in the closed box (arrow keys, wheel, typing) when the user
// leaves the box. Leaving the box without a change, or Qt moving the focus on its own,
// runs nothing.
void SurChoix(QComboBox* liste, std::function<void()> action);
// Only the first of these: an entry picked in the opened list runs `action` at once
// (for a box whose Enter and leaving are handled as plain field events).
void SurChoixDansLaListe(QComboBox* liste, std::function<void()> action);

// Runs `action` on one kind of event of a widget (FocusIn, FocusOut, KeyRelease...),
// as the old per-control event handlers did. Focus changes caused by another window
// taking the activation (a message box) or by a popup (a combo's list) are not the
// user moving between fields, so they run nothing; nor does the release of a key that
// went down elsewhere (in a message box it closed, or in the field it left).
void SurEvenement(QWidget* controle, QEvent::Type type, std::function<void()> action);

// Runs `action` on every change of the field's text, however it came: typed, pasted,
// deleted with the mouse or written by the program. Results that belong to the fields
// listen here, not to keys. A change made while such an action runs (the window
// showing what it computed) does not run one again.
void SurChangement(QLineEdit* champ, std::function<void()> action);

// Runs `action` on every change the user makes to the field's text: a key, a paste, a
// delete or an undo from the context menu, the middle button. Not the program's own writes.
void SurEdition(QLineEdit* champ, std::function<void()> action);

class FiltreCouleurFocus : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    bool eventFilter(QObject* objet, QEvent* evenement) override;
};

class FiltreEntree : public QObject {
    Q_OBJECT
public:
    FiltreEntree(QWidget* parent, std::function<void()> action, QWidget* suivant = nullptr);
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    std::function<void()> action;
    QPointer<QWidget> suivant;
    bool suivantDonne;
};

class FiltreEvenement : public QObject {
    Q_OBJECT
public:
    FiltreEvenement(QObject* parent, QEvent::Type type, std::function<void()> action);
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QEvent::Type type;
    std::function<void()> action;
    QSet<int> touchesEnfoncees; // keys pressed in the widget and not yet released
};

class SuiviChoix : public QObject {
    Q_OBJECT
public:
    SuiviChoix(QComboBox* liste, std::function<void()> action, bool clavierAussi);
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Lance();
    QObject* popup;
    std::function<void()> action;
    bool clavier;
    bool enAttente = false;
    bool parLaListe = false;
};

// True for a focus event that only follows a change of active window or a popup
// (opening a combo's list included).
bool FocusHorsSaisie(const QEvent* evenement);
