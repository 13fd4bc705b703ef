/*
 * Calls each module's registration function once, in a fixed order: EnregistreFrame and
 * EnregistrePersona first, EnregistreGloboides last.
 */
#include "Modules.h"

#include "camdesign/CamesConjuguees.h"
#include "camdesign/Enregistrement.h"
#include "camprint/Enregistrement.h"
#include "frame/Demarrage.h"
#include "frame/OuvertureCame.h"
#include "globoidal/Enregistrement.h"
#include "indexers/Enregistrement.h"
#include "inertia/Enregistrement.h"
#include "laweditors/Enregistrement.h"
#include "localisation/Persona.h"
#include "results/Resultat.h"
#include "results/SeleSauv.h"

// Nothing here guards against a second call, which would run every registration again.
void EnregistreModulesTornavel()
{
    EnregistreFrame();
    EnregistrePersona();
    EnregistreCamDesign();
    EnregistreCamesConjuguees();
    EnregistreImpressionCame();
    EnregistreResultat();
    EnregistreFichiersCame();
    EnregistreOuvertureCame();
    EnregistreEditeursLois();
    EnregistreInerties();
    EnregistreIndexeurs();
    EnregistreGloboides();
}
