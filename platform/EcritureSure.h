// The one way files are written: the whole contents go to a new file beside the old
// one, are flushed to the disk and checked there, and only then take the old file's
// name. A full disk, a refused folder or a cut-short write leave the old file whole.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// LectureSeule: the file (or the file a link leads to) is read-only, and is kept as a
// person who made it so expects. BoucleLiens: the name's links lead round in a loop.
// DossierFerme: the folder is there but makes no new file (the system says "no such file").
enum class EchecEcriture { Aucun, DisquePlein, AccesRefuse, LectureSeule, BoucleLiens, DossierFerme, Autre };

// Writes the file; on failure says why (the system's words in detail) and leaves
// the old file as it was. A symbolic link is written through: its target gets the
// contents and the link stays. What killed saves left in its folder is settled first
// (RangeDossier). A read-only file is refused even to the administrator, whom the
// system would let replace it.
EchecEcriture EcritFichierEntier(const QString& chemin, const QByteArray& contenu, QString& detail);

struct FichierAEcrire {
    QString chemin;
    QByteArray contenu;
};

// Several files that belong together (a study and its law), written as one: every file is
// checked, then each is written to a temporary beside it; only once all are on the disk
// do they take their names, in the order given, the commit recorded first beside the
// first file so that a save killed half way is completed by the next save in that folder
// (RangeDossier). A refused or failed save changes none of the files; `fautif` is then
// the index of the file that failed.
EchecEcriture EcritFichiersEnsemble(const std::vector<FichierAEcrire>& fichiers, QString& detail, size_t& fautif);

// What saves killed before their end left in a folder: a commit recorded is completed,
// every other temporary of ours (".<8 hex digits>~XXXXXX", owned by this user) removed.
// Every save does it in its folders; the start-up does it in the study folder.
void RangeDossier(const QString& dossier);

namespace EssaisEcriture {
// Run by the tests between the flushed temporaries and the commit, to stop a save there
// as a crash would.
inline void (*AvantValidation)() = nullptr;
// Run between two renamings of a commit of several files.
inline void (*EntreRenommages)() = nullptr;
// Asked before the temporary of each file is written: an error number makes that write
// fail as the system would (0: written).
inline int (*EchecTemporaire)(const QString& chemin) = nullptr;
} // namespace EssaisEcriture

// The failure in the working language: heading (the old file kept, or none there), the
// file's name, and the reason; for every writer's message, the printer's included.
QString MessageEchecEcriture(const QString& chemin, EchecEcriture echec, const QString& detail, bool ancien,
                             const QString& titre = QString());

// Text of a small file written by any version of the programs: UTF-8 when the bytes
// are valid UTF-8, else the single-byte form (Latin-1).
QString TexteUtf8OuLatin1(const QByteArray& octets);
