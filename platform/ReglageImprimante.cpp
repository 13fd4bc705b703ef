/*
 * Keeps one high-resolution printer for the whole run and edits it through the system's print
 * dialog, unless a test has installed its own function or the scripted mode of the dialogs answers
 * false unshown.
 */
#include "ReglageImprimante.h"

#include "Dialogues.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {
std::function<bool(QPrinter&)>& DialogueTest()
{
    static std::function<bool(QPrinter&)> d;
    return d;
}
} // namespace

QPrinter& ImprimanteReglee()
{
    static QPrinter imprimante(QPrinter::HighResolution);
    return imprimante;
}

bool ReglageImprimante()
{
    // A function installed by a test answers first, even in scripted mode, and edits the same kept
    // printer.
    if (DialogueTest())
        return DialogueTest()(ImprimanteReglee());
    if (DialoguesScriptes::EstActif())
        return false;
    QPrintDialog dialogue(&ImprimanteReglee(), ParentDialogues());
    dialogue.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialogue.exec() == QDialog::Accepted;
}

void DefinitDialogueReglage(std::function<bool(QPrinter&)> dialogue) { DialogueTest() = std::move(dialogue); }
