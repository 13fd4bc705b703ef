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
// DossiersSepares: files of one save would lie in two folders (a link leads one elsewhere),
// where they could not be committed as one; the detail is where the link leads.
// DossierOccupe: another program's save held the folder for longer than a save waits; the
// detail is the folder. TailleLimitee: the system caps the size of one file (EFBIG, a
// process's or file system's limit), which is no full disk: freeing space will not help.
// QuotaEpuise: the user's share of the disk is used up (EDQUOT); the disk itself has room,
// so the user frees space among their own files or asks for more. PasFichierOrdinaire: the
// name (or the file a link leads to) is a pipe, a device or a socket, which a save would
// replace by a file of its own: refused, the readers refuse it too.
enum class EchecEcriture {
    Aucun, DisquePlein, AccesRefuse, LectureSeule, BoucleLiens, DossierFerme, DossiersSepares, DossierOccupe,
    TailleLimitee, QuotaEpuise, PasFichierOrdinaire, Autre
};

// Writes the file; on failure says why (the system's words in detail) and leaves
// the old file as it was. A symbolic link is written through: its target gets the
// contents and the link stays. What killed saves left in its folder is settled first
// (RangeDossier). A read-only file is refused even to the administrator, whom the
// system would let replace it; so is what is no regular file (PasFichierOrdinaire).
EchecEcriture EcritFichierEntier(const QString& chemin, const QByteArray& contenu, QString& detail);

struct FichierAEcrire {
    QString chemin;
    QByteArray contenu;
};

// Several files that belong together (a study and its law), written as one: every file is
// checked; the save takes its folder's lock, settles what earlier saves left there, records
// beside the files the temporaries it will make, writes each file to its temporary, and only
// once all are on the disk marks the record committed and gives the files their names, in
// the order given. A save killed half way is completed (committed) or undone (not yet) by
// the next look at the folder (RangeDossier). A refused or failed save changes none of the
// files; `fautif` is then the index of the file that failed. Two programs saving into one
// folder take turns: neither touches the other's save in progress. Files whose names lead
// into different folders are refused before anything is written.
//
// Should the system refuse even to put an old file back after a refused renaming, that
// file is named in `nonRemis`: it holds the new contents, its old ones wait under their
// second name (kept with the record, so that the next look at the folder puts them back).
struct FichierNonRemis {
    QString fichier;
    QString ancien; // the second name of the old contents; empty: the file was not there before
};
EchecEcriture EcritFichiersEnsemble(const std::vector<FichierAEcrire>& fichiers, QString& detail, size_t& fautif,
                                    std::vector<FichierNonRemis>* nonRemis = nullptr);

// What saves killed before their end left in a folder: each save's record (which names only
// files of its own folder) followed, a committed save completed, one not yet committed
// undone; no other file is touched, however much it looks like ours. Every save does it in
// its folders (and removes too the temporaries earlier saves of its own files left); the
// start-up does it in the study folder, unless a save there holds the folder's lock.
void RangeDossier(const QString& dossier);

// The steps of a save, in their order: before its record is written (one per folder),
// before each temporary, before the commit (one per folder), before each file takes its
// name, and once every file has its new name, before the record goes. Retour: after a
// refused renaming, before each file renamed already is put back as it was.
enum class EtapeSauvegarde { Projet, Temporaire, Validation, Renommage, Fin, Retour };

// Around a save's wait for another program's save in its folder: the program shows its
// busy pointer there (set at start-up; nothing without a window).
namespace AttenteEcriture {
inline void (*Debut)() = nullptr;
inline void (*Fin)() = nullptr;
} // namespace AttenteEcriture

namespace EssaisEcriture {
// How long a save waits for another program's save in its folder, in milliseconds.
inline int DelaiVerrou = 10000;
// Asked at each step: an error number makes that step fail as the system would (0: it goes).
inline int (*Etape)(EtapeSauvegarde) = nullptr;
// Run when a save finds its folder locked by another save, as it begins to wait its turn.
inline void (*AttenteVerrou)() = nullptr;
// The folders' file system taken as one without locks (saves go unlocked there).
inline bool SansVerrous = false;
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
