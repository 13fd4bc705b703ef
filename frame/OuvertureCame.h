// Opening a saved cam study: the open dialog, the cam type from the file's extension,
// the reader of that type, then the calculation and the results (the conjugate pair
// goes to its own window). A file that is refused changes nothing of the open study.
#pragma once

#include <QString>

// File > Ouvrir: any of the five cam types. False when no file was chosen, the file was
// refused or its calculation failed.
bool OuvreFichierCame();

// The reader of a file by its full path; the type comes from the extension and an
// unknown extension is refused. True once the study is open.
bool OuvreCame(const QString& chemin);

// Fills Services.OuvreFichierCame and Services.OuvreProfil (the "Ouvre" drop-down: the
// open dialog of one cam type, then its reader).
void EnregistreOuvertureCame();
