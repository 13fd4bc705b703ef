// Every file the programs save goes through here: written whole or not at all, and a
// failure says which file and why, in the working language.
#pragma once

#include <QByteArray>
#include <QString>

// Raises ErreurExecution (heading, path, reason) when the file cannot be written;
// the old file is then whole. An empty heading is the general one, which says whether
// an old file was kept or none was there.
void EcritFichierSur(const QString& chemin, const QByteArray& contenu, const QString& titre = QString());

// The system's reason for a file that cannot be opened for reading (its message, as QFile
// gives it), in the working language; its own words follow in parentheses only when no
// text of ours names the reason.
QString RaisonLecture(const QString& systeme);
