// Every file the programs save goes through here: written whole or not at all, and a
// failure says which file and why, in the working language.
#pragma once

#include <QByteArray>
#include <QString>

// Raises ErreurExecution (heading, path, reason) when the file cannot be written;
// the old file is then whole. An empty heading is the general one, which says whether
// an old file was kept or none was there.
void EcritFichierSur(const QString& chemin, const QByteArray& contenu, const QString& titre = QString());
