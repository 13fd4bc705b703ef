// Fuzz target of the globoidal law file reader: any bytes are refused with the file named and
// a reason that fits them (a row named for a value out of range or without its ';', a count
// of rows short of 721, no text of the expected encoding), or give 721 rows of finite values.
#include "Fuzz.h"

#include "globoidal/calc/CalculGlobique.h"
#include "state/Etat.h"

#include <cmath>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    for (int i = 0; i <= 2000; ++i)
        Etat.Textes << QStringLiteral("T") + QString::number(i) + QStringLiteral(" %1 %2 %3");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using M = RefusGlobique::Motif;
    const QString chemin = FichierEntree(QStringLiteral("loi.txt"), data, size);
    const QByteArray octets(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const bool pasTexte = octets.startsWith("\xFF\xFE") || octets.startsWith("\xFE\xFF") || octets.contains('\0');
    std::vector<LigneLoiGlobique> lignes(2);
    if (const auto refus = LitFichierLoiGlobique(chemin, lignes)) {
        Exige(lignes.size() == 2);
        Exige(refus->chemin == chemin);
        // Bytes of another encoding are said so, whatever row would fail first.
        Exige((refus->motif == M::FichierIllisible && refus->texte == TexteFichierLoiPasTexte) == pasTexte);
        switch (refus->motif) {
        case M::LigneFichier:
            Exige(refus->ligne >= 1 && refus->ligne <= 721);
            Exige(refus->texte == 0 || refus->texte == TexteLigneSansPointVirgule);
            break;
        case M::FichierIncomplet:
            Exige(refus->ligne >= 0 && refus->ligne < 721);
            break;
        case M::FichierIllisible:
            break;
        default:
            Exige(false); // a file that exists is never "unknown", and the reader judges no motion
        }
        return 0;
    }
    Exige(!pasTexte);
    Exige(lignes.size() == 721);
    for (const LigneLoiGlobique& l : lignes)
        Exige(std::isfinite(l.s) && std::isfinite(l.v) && std::isfinite(l.a));
    return 0;
}
