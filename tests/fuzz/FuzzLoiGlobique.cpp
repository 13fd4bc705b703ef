// Fuzz target of the globoidal law file reader: any bytes are refused (a row named for
// a value out of range), or give 721 rows of finite values.
#include "Fuzz.h"

#include "globoidal/CalculGlobique.h"
#include "state/Etat.h"

#include <cmath>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    for (int i = 0; i <= 1000; ++i)
        Etat.Textes << QStringLiteral("T") + QString::number(i) + QStringLiteral(" %1 %2 %3");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString chemin = FichierEntree(QStringLiteral("loi.txt"), data, size);
    std::vector<LigneLoiGlobique> lignes(2);
    if (const auto refus = LitFichierLoiGlobique(chemin, lignes)) {
        Exige(lignes.size() == 2);
        Exige(refus->motif != RefusGlobique::Motif::LigneFichier || (refus->ligne >= 1 && refus->ligne <= 721));
        return 0;
    }
    Exige(lignes.size() == 721);
    for (const LigneLoiGlobique& l : lignes)
        Exige(std::isfinite(l.s) && std::isfinite(l.v) && std::isfinite(l.a));
    return 0;
}
