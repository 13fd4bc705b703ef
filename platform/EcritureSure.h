// The one way files are written: the whole contents go to a new file beside the old
// one, are flushed to the disk and checked there, and only then take the old file's
// name. A full disk, a refused folder or a cut-short write leave the old file whole.
#pragma once

#include <QByteArray>
#include <QString>

// LectureSeule: the file (or the file a link leads to) is read-only, and is kept as a
// person who made it so expects. BoucleLiens: the name's links lead round in a loop.
// DossierFerme: the folder is there but makes no new file (the system says "no such file").
enum class EchecEcriture { Aucun, DisquePlein, AccesRefuse, LectureSeule, BoucleLiens, DossierFerme, Autre };

// Writes the file; on failure says why (the system's words in detail) and leaves
// the old file as it was. A symbolic link is written through: its target gets the
// contents and the link stays. A temporary that a killed save of the same file left
// beside it is removed. A read-only file is refused even to the administrator, whom the
// system would let replace it.
EchecEcriture EcritFichierEntier(const QString& chemin, const QByteArray& contenu, QString& detail);

namespace EssaisEcriture {
// Run by the tests between the flushed temporary and its renaming (the commit), to
// stop a save there as a crash would.
inline void (*AvantValidation)() = nullptr;
} // namespace EssaisEcriture

// The failure in the working language: heading (the old file kept, or none there), the
// file's name, and the reason; for every writer's message, the printer's included.
QString MessageEchecEcriture(const QString& chemin, EchecEcriture echec, const QString& detail, bool ancien,
                             const QString& titre = QString());

// Text of a small file written by any version of the programs: UTF-8 when the bytes
// are valid UTF-8, else the single-byte form (Latin-1).
QString TexteUtf8OuLatin1(const QByteArray& octets);
