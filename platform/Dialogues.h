// Every modal question the program asks goes through here: message boxes, input
// boxes, file dialogs, the desktop opener. Tests switch on the scripted mode, queue
// the answers, and read back what was shown; no modal dialog ever blocks them.
#pragma once

#include "Avis.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

enum class Boutons { Ok, OkAnnuler, OuiNon, OuiNonAnnuler };
enum class Reponse { Ok, Annuler, Oui, Non };

// A message box with the program's name as title unless one is given.
Reponse MsgBox(const QString& texte, Icone icone = Icone::Information, Boutons boutons = Boutons::Ok,
               const QString& titre = QString());

// A question whose Enter answers `defaut` (the answer that loses and writes nothing), and
// whose closing key is not handed on to the window behind it. Scripted: as MsgBox.
Reponse Question(const QString& texte, Boutons boutons, Reponse defaut, Icone icone = Icone::Question);

// A calculation's notices, one message box each, in their order (a silent one, Muet, shows
// nothing).
void MontreAvis(const std::vector<Avis>& avis);
// A calculation's refusal, shown; whether there was one.
bool MontreRefus(const std::optional<Avis>& refus);
// The notices of a command that was refused, made ready to show: the last one, the refusal
// that stopped it, ends with text 509 ("The operation has been cancelled."), after `sujet`
// (what was refused, such as a file's path) when one is given; those before it only
// inform and stay as they are. With none, the refusal is that text alone.
void FinitRefus(std::vector<Avis>& avis, const QString& sujet = QString());
// Runs a calculation that tells its refusals (Signale) and shows them as soon as it
// returns; its result.
bool MontreAvisDe(const std::function<bool()>& calcul);

// An input box; no value when cancelled.
std::optional<QString> InputBox(const QString& invite, const QString& titre = QString(),
                                const QString& defaut = QString());

// File dialogs; an empty name when cancelled.
QString DialogueOuvrir(const QString& titre, const QString& dossier, const QString& filtre);
// The one save dialog, under the filter "description (*.extension)". It proposes the name
// with the filter's extension (in place of another file extension of the programs); a name
// typed without the filter's extension gets it added ("v.Osc" gives "v.Osc.Cjg" for "Cjg"),
// so that the file's readers list it later and no file of another kind is replaced. The
// name typed is taken as it stands, double quotes included.
// The name that will really be written is the one checked: when that file exists, the user
// is asked before it is replaced, and No goes back to the dialog.
QString DialogueEnregistrerSous(const QString& titre, const QString& dossier, const QString& description,
                                const QString& extension, const QString& nomPropose = QString());
// The proposed name under the filter's extension: "etude" and "old.Txt" give "etude.Ang"
// and "old.Ang" for "Ang"; a name without a file extension of the programs keeps its own
// dots ("v1.2" gives "v1.2.Ang").
QString NomAvecExtension(const QString& nom, const QString& extension);

// Opens a file or an address with the desktop's default program; false when none could.
bool OuvreAvecBureau(const QString& fichierOuAdresse);
// Opens a compiled help file at one of its pages ("lois.html#choix"; its first page when
// empty) in the help viewer, or with the desktop's program for it; false when none could.
bool OuvreAide(const QString& fichier, const QString& page);

// Runs one user command; a run-time error inside it is shown and ends only that command.
// Returns false when the command ended on an error.
bool ExecuteCommande(const std::function<void()>& commande);

// Runs `fin` once when the user's command in progress ends (after its error message, if
// any): the outermost command started from the same event loop, so that a command run
// from a dialog opened by another command ends on its own. False when no command is in
// progress: nothing is kept.
bool ALaFinDeLaCommande(std::function<void()> fin);

// Parent of the dialogs (the main window), so they open centred on it.
void DefinitParentDialogues(QWidget* parent);
QWidget* ParentDialogues();

namespace DialoguesScriptes {
struct Message {
    QString texte;
    Icone icone;
    QString titre;
};
// Scripted mode on: nothing is shown; answers come from the queues below, and when a
// queue is empty: a question's stated default, Ok/Oui for message boxes, a cancelled input
// box or file dialog.
void Active();
void Desactive();
bool EstActif();
void AjouteReponse(Reponse reponse);
void AjouteSaisie(std::optional<QString> saisie);
void AjouteFichier(const QString& chemin); // empty = cancelled
const std::vector<Message>& Messages();
const std::vector<QString>& Ouvertures(); // what OuvreAvecBureau was asked to open
struct Aide {
    QString fichier, page;
};
const std::vector<Aide>& Aides(); // what OuvreAide was asked to open
// What each save dialog offered.
struct Enregistrement {
    QString titre, dossier, filtre, nomPropose;
};
const std::vector<Enregistrement>& Enregistrements();
void Efface();
} // namespace DialoguesScriptes
