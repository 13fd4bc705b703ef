// Tornavel: the cam design program.
#include "frame/Demarrage.h"
#include "modules/Modules.h"

#include "platform/Application.h"

int main(int argc, char** argv)
{
    ApplicationProgramme app(argc, argv, QStringLiteral("Tornavel"));
    if (!Demarrage())
        return 1;

    // Each module offers its windows and commands to the others.
    EnregistreModulesTornavel();

    FinDemarrage();
    const int fin = app.exec();
    ArreteProgramme();
    return fin;
}
