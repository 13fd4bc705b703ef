// Tornavel: the cam design program.
#include "camdesign/CamesConjuguees.h"
#include "camdesign/Enregistrement.h"
#include "camprint/Enregistrement.h"
#include "laweditors/Enregistrement.h"
#include "frame/Demarrage.h"
#include "frame/OuvertureCame.h"
#include "globoidal/Enregistrement.h"
#include "indexers/Enregistrement.h"
#include "inertia/Enregistrement.h"
#include "localisation/Persona.h"
#include "results/Resultat.h"
#include "results/SeleSauv.h"

#include "platform/Application.h"

int main(int argc, char** argv)
{
    ApplicationProgramme app(argc, argv, QStringLiteral("Tornavel"));
    if (!Demarrage())
        return 1;

    // Each module offers its windows and commands to the others.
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

    FinDemarrage();
    const int fin = app.exec();
    ArreteProgramme();
    return fin;
}
