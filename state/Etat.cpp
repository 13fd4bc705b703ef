#include "Etat.h"

#include "platform/Erreurs.h"

namespace {
// The platform layer words its messages with the texts loaded here.
const bool texteNumeroteBranche = (TexteNumerote = &Texte, true);
} // namespace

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
