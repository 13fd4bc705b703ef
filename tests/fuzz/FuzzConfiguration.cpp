// Fuzz target of the two configuration files, "CameAng.cfg" and "Gene.cfg": any bytes
// read into options and a language, and what is read, once written back, reads the same.
#include "Fuzz.h"

#include "frame/Configuration.h"
#include "generators/frame/ConfigurationGene.h"
#include "state/Etat.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    for (int i = 0; i <= 2000; ++i)
        Etat.Textes << QStringLiteral("T") + QString::number(i) + QStringLiteral(" %1 %2 %3");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString chemin = FichierEntree(QStringLiteral("CameAng.cfg"), data, size);
    const Configuration lue = LitConfiguration(chemin);
    const QString copie = DossierFuzz().filePath(QStringLiteral("copie.cfg"));
    EcritConfiguration(copie, lue.Options, lue.Langue);
    const Configuration relue = LitConfiguration(copie);
    Exige(relue.Options == lue.Options && relue.Langue == lue.Langue);

    const QString gene = FichierEntree(QStringLiteral("Gene.cfg"), data, size);
    const QString langue = LitLangueGene(gene);
    Exige(!langue.contains(QLatin1Char('\n')));
    EcritLangueGene(copie, langue);
    Exige(LitLangueGene(copie) == langue);
    return 0;
}
