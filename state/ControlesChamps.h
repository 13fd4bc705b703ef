// The range checks of the windows: a field read as its quantity (platform/Plages.h), refused
// with the numbered message that names the field by its caption, the value and its range,
// the focus on the field.
#pragma once

#include "platform/Plages.h"
#include "platform/Dialogues.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// The window check: each field read as its quantity; the first one refused in tab order
// gets the message and the focus, and the check answers false.
using ChampsGrandeurs = std::vector<std::pair<QLineEdit*, GrandeurPhysique>>;
bool ControleChamps(const ChampsGrandeurs& champs);
bool ControleChamp(QLineEdit* champ, GrandeurPhysique g);
// Only a text that is no finite number is refused (letters, "nan", "inf", 1e400), with the
// range of its quantity: a number goes on to the window's own check and its own text.
bool ControleNombre(QLineEdit* champ, GrandeurPhysique g);

// The refusal of a required value that is zero (text 69), or that is not there at all: an
// empty field is said to be empty.
QString MessageDonneeNulle(const QWidget* champ);
constexpr int TexteDonneeVide = 1920;

// The fields a command needs, in any order: the first one left empty in the window's tab
// order (among those shown and enabled) is refused, said empty after its caption, the keys on
// it, its text selected. True when none is empty.
bool ControleVides(const std::vector<QWidget*>& champs);
// Of fields read as their quantities, those an empty text cannot stand for: the ones whose
// zero is refused (a length, a speed, a count). A field whose zero is a value (no mass, no
// force, an angle of 0) reads empty as that zero.
std::vector<QWidget*> ChampsRequis(const ChampsGrandeurs& champs);
bool ControleVides(const ChampsGrandeurs& champs);
// The same fields in the window's tab order (the order Tab takes through them).
std::vector<QWidget*> OrdreTabulation(std::vector<QWidget*> champs);

// Makes `legende` the caption of `champ`, the one its refusals name; returns `legende`.
QLabel* LieLegende(QLabel* legende, QWidget* champ);
// The caption the window gives a field: the text of the "legende" property when the window
// set one, else the label whose buddy the field is (LieLegende). Without its "&" and
// closing ":"; empty when there is none, never a label found by its place.
QString LegendeChamp(const QWidget* champ);
// A message about a field, after its caption (none: the message alone).
QString MessageDuChamp(const QString& legende, const QString& message);
// A message as it goes on after a caption's colon: its first word in lower case, unless
// it is written in capitals.
QString SuiteApresDeuxPoints(QString message);
// Every refusal of a field: the message after the field's caption, shown, and the focus
// back on the field.
void RefuseChamp(QWidget* champ, const QString& message, Icone icone = Icone::Exclamation);
// After a refusal: the focus on the field, its text selected, and only it marked.
void RendFocusAuChamp(QWidget* champ);
// The refusal of a field the user leaves (Tab, Enter, a click on another field): `refus`,
// empty when the value is accepted, is said once for the text the field holds, however
// the field is left, the focus back on it, its text selected. Left again unchanged, it lets
// the person go, unsaid: to another field (its text selected) or to a button, whose command
// refuses the value in the same words (Quit and Back let the user go). After the field's
// caption unless the message names what it refuses itself (`legende` false). True: the
// value is accepted, and the leaving may go on with it.
bool RefusSortie(QLineEdit* champ, const QString& refus, Icone icone = Icone::Exclamation, bool legende = true);
// The same for a list one types in (a step, a law): its typed text is judged.
bool RefusSortie(QComboBox* liste, const QString& refus, Icone icone = Icone::Exclamation);
// Each field judged as the user leaves it (Tab, Enter along its chain, a click on another
// field): a text that is no number of its quantity's range is refused once, with that range
// (RefusSortie), before the window's Calculate or Next meets it. An empty field waits for the
// step that needs it.
void ControleALaSortie(const ChampsGrandeurs& champs);
// The same with the field's own rule: `refus` gives the refusal of a text, empty to accept it.
void ControleALaSortie(QLineEdit* champ, std::function<QString(const QString&)> refus);
void ControleALaSortie(QComboBox* liste, std::function<QString(const QString&)> refus);
// A rule between fields (a limit one field sets another, an order two angles keep, a sum):
// judged as a field it names is left, and said once for the values its fields hold, after
// the caption of the field `champ` it names unless `legende` is false. It never holds the
// person: the focus goes where they went (the field that mends it, by Tab or a click), its
// text selected, and the click that moved it goes no further. The command that uses the
// values (Calculate, Next, "+") refuses until it holds. True when the rule holds.
class RegleEntreChamps {
public:
    explicit RegleEntreChamps(std::vector<QWidget*> champs = {});
    // The fields the rule names (their texts decide whether it was already said).
    void Champs(std::vector<QWidget*> champs);
    bool Sortie(QWidget* champ, const QString& refus, Icone icone = Icone::Exclamation, bool legende = true);
    // The values changed or the rule held: the next breach is said again.
    void Oublie() { dit.clear(); }
    // Said by the command that uses the values: its fields left again unchanged say it no more.
    void Dite(const QString& refus) { dit = Cle(refus); }

private:
    QString Cle(const QString& refus) const;
    std::vector<QPointer<QWidget>> champs;
    QString dit; // the refusal said, with the values it was said for
};

// A question asked as a field is left by a click: the click's release goes to the question's
// box, so the press is held back. Made before the question; after an answer that lets the
// user go on, Rend() gives the click where it fell (the button runs, the field clicked takes
// the focus); otherwise the press goes nowhere.
class ClicRetenu {
public:
    ClicRetenu();
    ~ClicRetenu();
    ClicRetenu(const ClicRetenu&) = delete;
    ClicRetenu& operator=(const ClicRetenu&) = delete;
    void Rend();

private:
    bool pression = false;
    QPointer<QWidget> cible;
};

// Fields a window reads with a rule of its own (more than zero, a count it rounds, a value
// that drives others as it is typed): a text that is no number at all ("12,5", "90x",
// letters) is refused as the field is left, with the range of its quantity and, after a
// decimal comma, the word that the separator is the point. A number goes on to the window's
// own check. An empty field waits for the step that needs it.
void ControleNombresALaSortie(const ChampsGrandeurs& champs);
// The same at the command that reads them (Calculate, Next): the first text that is no
// number is refused so, and the check answers false.
bool ControleNombres(const ChampsGrandeurs& champs);
// True while a refusal of a field being left is said and the focus taken back to it: the
// field the focus was passing to is left too, and what its own leaving does (moving on,
// checking an empty count) must wait for the user to leave it.
bool RefusEnCours();
// A command's refusal of a field (a line, or a list one types in) in the words its leaving
// says: the message after the caption, the focus back, and the text noted, so that the
// field left again unchanged lets the person go unsaid, as after its leaving's own refusal.
void RefuseCommeALaSortie(QWidget* champ, const QString& message, Icone icone = Icone::Exclamation);
// True while the field holds, unchanged, the text RefusSortie last refused in it.
bool ValeurDejaRefusee(const QLineEdit* champ);
