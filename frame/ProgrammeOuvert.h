// What either program holds from its start-up to its end: the exclusive database and the
// main window, one of each.
#pragma once

#include "frame/ControleBase.h"

#include <QPointer>
#include <memory>

class Base;
class QWidget;

// Deletes the main window, which is then no longer the parent of the dialogs.
void DetruitFenetrePrincipale(QWidget* fenetre);

template <class Fenetre>
struct ProgrammeOuvert {
    std::unique_ptr<Base> base;
    QPointer<Fenetre> fenetre;

    // The program's one instance.
    static ProgrammeOuvert& Instance()
    {
        static ProgrammeOuvert programme;
        return programme;
    }
    // The main window; null before the start-up and after the end.
    static Fenetre* Principale() { return Instance().fenetre; }

    // The main window deleted and the database closed (end of the program, and between tests).
    void Ferme()
    {
        DetruitFenetrePrincipale(fenetre);
        fenetre = nullptr;
        FermeBaseProgramme(base);
    }
};
