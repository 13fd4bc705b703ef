// Typed work a window would lose on closing: what its fields read against what they read
// when it loaded, computed or was stored, and the one question asked before it is dropped.
#pragma once

#include "OptionsImpression.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

class SaisieNotee {
public:
    // Notes what the window's fields read now (it loaded, computed or was stored).
    void Note(const QWidget* fenetre);
    // The fields read otherwise than when noted (nothing noted yet: nothing typed).
    bool Modifiee(const QWidget* fenetre) const;
    // What the fields that take keys read: line edits that are not read-only, editable lists.
    static QStringList Lit(const QWidget* fenetre);

private:
    QStringList notee;
    bool faite = false;
};

// Asked before a window holding typed, uncomputed or unstored input closes (Back, Quit,
// the close box, Escape). Enter keeps the window open. True: close. `question`: the text
// that says what would be lost (a window of texts has no values to compute).
bool AccepteAbandonSaisie(bool saisieEnCours, int question = 1500);

// A window that may hold typed work tells, for as long as it lives, how to know it: the
// commands that close every window (another study, the program's end, a language) ask
// about all of them at once (AccepteFermetureEtude, state/Services.h).
void SuitSaisie(const QWidget* fenetre, std::function<bool()> saisieEnCours, int question = 1500);
// A shown window holds typed work that closing it would lose.
bool SaisieEnCoursDansUneFenetre();
// The question of the first shown window that holds typed work (1500 when none does).
int QuestionSaisieEnCours();

// A window whose computed results no file keeps (printed, never saved) tells, for as long
// as it lives, how to know it holds some: the commands that close every window ask about
// them once (AccepteAbandonEtude, state/Services.h).
void SuitResultatsSansFichier(const QWidget* fenetre, std::function<bool()> resultats);
// A shown window holds results that closing it would lose.
bool ResultatsSansFichierDansUneFenetre();

// A window whose computed work a file of its own keeps (a cam study, the drum study, a law, a
// linkage's motion table) tells, for as long as it lives, how to know it holds computed work and
// whether its file holds that work: Save, Print and the commands that close every window ask
// these, so no window sets or clears a flag. Both are comparisons of values the window keeps
// (inputs computed against inputs saved), never records of events.
struct TravailSuivi {
    std::function<bool()> calcule;    // results kept: Save and Print reach the window, which refuses stale ones
    std::function<bool()> horsFichier; // computed work no file holds: closing loses it (none: never)
    // File > Print while the window is in front, with the items ticked in Tornavel's Print menu.
    std::function<void(const OptionsImpression&)> imprime;
    std::function<void()> enregistre; // File > Save while it is in front (none: nothing it saves)
    std::function<void()> ecrit;      // what the save panel writes for it (none: the cam study's files)
};
void SuitTravail(const QWidget* fenetre, TravailSuivi travail);
// The work of the window in front, the one File > Print and File > Save act on: the main
// window's current study, or the active window when there is no main window. Null when that
// window tells of no work. A copy: what it runs may open or close windows.
std::optional<TravailSuivi> TravailDevant();
// The work a given window (or a window around it) tells of; none when it tells of none.
std::optional<TravailSuivi> TravailDe(const QWidget* fenetre);
// A living window (shown or hidden) holds computed work.
bool TravailCalculeDansUneFenetre();
// A living window holds computed work that no file holds.
bool TravailHorsFichierDansUneFenetre();
// The work of the first living window that holds computed work no file holds, the one the
// closing question offers to save, whichever window is in front; none when no window does.
std::optional<TravailSuivi> TravailHorsFichier();
