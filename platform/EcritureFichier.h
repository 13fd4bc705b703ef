// Every file the programs save goes through here: written whole or not at all, and a
// failure says which file and why, in the working language.
#pragma once

#include "platform/Libelle.h"

#include "platform/EcritureSure.h"

#include <QByteArray>
#include <QString>
#include <vector>

// Raises ErreurExecution (heading, path, reason) when the file cannot be written;
// the old file is then whole. An empty heading is the general one, which says whether
// an old file was kept or none was there.
void EcritFichierSur(const QString& chemin, const QByteArray& contenu, const QString& titre = QString());

// The files of one save as one (EcritFichiersEnsemble): all new, or, with ErreurExecution
// naming the file that failed, every one as it was.
void EcritFichiersSurs(const std::vector<FichierAEcrire>& fichiers, const QString& titre = QString());

// The reason LitFichierBorne gives for a file that is not there.
constexpr int TexteFichierAbsent = 728;

// The whole of a file to read, refused with the reason (the path is the caller's to
// give) when it is not there, not a regular file (a pipe would keep the reader waiting,
// a device never end), larger than `tailleMaxi` (then the reason is `tropGros`) or
// unreadable. Empty text when `octets` holds the file.
QString LitFichierBorne(const QString& chemin, qint64 tailleMaxi, const QString& tropGros, QByteArray& octets);
// The same, the reason as numbered texts and values, for a calculation to hand on unworded.
Libelle LitFichierBorne(const QString& chemin, qint64 tailleMaxi, const Libelle& tropGros, QByteArray& octets);

// The system's reason for a file that cannot be opened for reading (its message, as QFile
// gives it), in the working language; its own words follow in parentheses only when no
// text of ours names the reason.
QString RaisonLecture(const QString& systeme);
Libelle MotifLecture(const QString& systeme);
