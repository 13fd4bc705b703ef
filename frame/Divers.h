// Helpers of the whole program: closing the study windows before another study,
// the guard against a new study while an animation runs, and the help file.
#pragma once

#include "state/Services.h" // FermeFenetres, ControleAnimation, DitEchec

#include <QString>

class QObject;
class QWidget;
#include <exception>

// Chooses the help file from LangueTravail (asks for a language without its own file).
void ChoisitAide();
// The help file chosen last: CheminAppli and the file name.
QString FichierAide();
// Opens the help file at a page (its first page when empty) in the help viewer; a clear
// message when it cannot.
void AfficheAide(const QString& page = QString());
// The page of the help file about a window, as the compiled file names it: that of the
// window itself or of the nearest window holding it; from a main window, that of the study
// in front. Empty when none has a page.
QString PageAide(const QWidget* devant);
// A page of docs/help/fenetres.tsv ("lois.htm#choix") as the compiled help file names it.
QString PageCompilee(const QString& page);
// F1 opens the help at the page of the window in front, from every window of the program,
// modal ones included, while the main window `principale` lives.
void InstalleToucheAide(QObject* principale);

// Start-up steps shared by the two programs.
// The program folder as CheminAppli keeps it ("/" separators, a final "/"); the
// executable's folder when dossier is empty.
QString CheminProgramme(const QString& dossier);
// From the configuration file on, a failing step says so (its numbered text, then why)
// and start-up goes on without it.
constexpr int TexteMenuLanguesEchoue = 1140;
constexpr int TexteTraductionEchouee = 1141;
constexpr int TexteAideEchouee = 1142;
template <class F>
void SansErreur(int texte, F&& etape)
{
    try {
        etape();
    } catch (const std::exception& e) {
        DitEchec(texte, e);
    }
}
