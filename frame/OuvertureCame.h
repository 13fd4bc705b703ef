// Opening a saved cam study: the open dialog, the cam type from the file's extension,
// the reader of that type, then the calculation and the results (the conjugate pair
// goes to its own window). A file that is refused changes nothing of the open study.
#pragma once

#include <QString>

// File > Ouvrir: any of the five cam types. Erreur true when no file was chosen, the
// file was refused or its calculation failed.
void OuvreFichierCame();

// The "Ouvre" drop-down: the open dialog of one cam type, then its reader.
void OuvreProfilPlatAngulaire();
void OuvreProfilPlatLineaire();
void OuvreProfilCylindrique();
void OuvreProfilCylindriqueOsc();
void OuvreProfilConjugueesOsc();

// The reader of a file by its full path; the type comes from the extension and an
// unknown extension is refused. Also the readers by type, for a path of that type.
void OuvreCame(const QString& chemin);
void OuvreCameAngulaire(const QString& chemin);
void OuvreCameLineaire(const QString& chemin);
void OuvreCameCylindrique(const QString& chemin);
void OuvreCameOscillation(const QString& chemin);
void OuvreCameConjuguee(const QString& chemin);

// Fills Services.OuvreFichierCame and Services.OuvreProfil.
void EnregistreOuvertureCame();
