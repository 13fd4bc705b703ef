/*
 * Deletes the main window, first clearing it as the dialogs' parent when it is that parent.
 */
#include "ProgrammeOuvert.h"

#include "platform/Dialogues.h"

#include <QWidget>

void DetruitFenetrePrincipale(QWidget* fenetre)
{
    if (!fenetre)
        return;
    if (ParentDialogues() == fenetre)
        DefinitParentDialogues(nullptr);
    delete fenetre;
}
