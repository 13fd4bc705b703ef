// What the law-window tests share: numbered texts that name their number, and a program
// folder with the law table loaded.
#pragma once

#include "laws/Lois.h"
#include "platform/Dialogues.h"
#include "state/Etat.h"
#include "support/Evenements.h"
#include "support/Support.h"
#include "study/LoisEtat.h"

#include <QStringList>
#include <memory>

// A program folder with its database open, the law table and the texts loaded.
struct ProgrammeLois {
    DossierProgramme dossier;
    ProgrammeLois()
    {
        dossier.OuvreBase();
        ChargeLois();
        TextesNumerotes();
        DialoguesScriptes::Efface();
    }
};
