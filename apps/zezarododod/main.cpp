// Zezarododod: the mechanism generators.
#include "generators/frame/DemarrageGene.h"
#include "generators/frame/QuelGene.h"
#include "generators/mechanisms/Mecanismes.h"
#include "localisation/Persona.h"

#include "platform/Application.h"

int main(int argc, char** argv)
{
    ApplicationProgramme app(argc, argv, QStringLiteral("Zezarododod"));
    if (!Zezarododod::Demarrage())
        return 1;

    // Each module offers its windows to the others.
    EnregistrePersona();
    EnregistreQuelGene();
    EnregistreMecanismes();

    Zezarododod::FinDemarrage();
    const int fin = app.exec();
    Zezarododod::ArreteProgramme();
    return fin;
}
