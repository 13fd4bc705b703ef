#include "Etat.h"

void ReinitialiseEtat()
{
    Etat = EtatProgramme{};
}

QString Texte(int n)
{
    if (n < 0 || n >= Etat.Textes.size())
        return QString();
    return Etat.Textes.at(n);
}
