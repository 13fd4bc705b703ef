#pragma once
// The inertia calculator's kinds' pictures put in a program folder as EcritImagesSolides
// writes them (the start-up writes them where they lack): painted and written once per test
// program into a folder of its own, then copied, so that each case still starts from whole
// files of its own at a fraction of the cost (painting them is most of a start-up's time
// under the sanitizers). False when a file could not be copied.
#include "inertia/Images.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

inline bool PoseImagesSolides(const QString& dossierProgramme)
{
    static QTemporaryDir modele;
    static const bool ecrites = [] {
        EcritImagesSolides(modele.path());
        return true;
    }();
    const QDir source(modele.path()), cible(dossierProgramme);
    bool copiees = ecrites;
    for (const QString& nom : source.entryList(QDir::Files))
        copiees = QFile::copy(source.filePath(nom), cible.filePath(nom)) && copiees;
    return copiees;
}
