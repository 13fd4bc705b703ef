// The working language chosen from a main window's language menu, as a person chooses it.
#pragma once

#include "state/Etat.h"

#include <QAction>
#include <QList>
#include <QString>

// Whether the language is now the working one.
template <class Principale>
bool ChoisitLangueDeTravail(Principale* principale, const QString& langue)
{
    const QList<QAction*> elements = principale->ElementsLangues();
    for (int k = 0; k < elements.size(); ++k)
        if (elements[k]->text() == langue) {
            principale->FichierLanguesDisponibles_Click(k + 1);
            return Etat.LangueTravail == langue;
        }
    return false;
}
