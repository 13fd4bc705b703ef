#include "CalculGarde.h"

#include "platform/Plages.h"

bool ValeurChamp::operator==(const ValeurChamp& autre) const
{
    if (texte == autre.texte)
        return true;
    // Blanks around a number and its written form are no change of value; an empty field
    // is no number (it is not "0" typed).
    const std::optional<double> a = NombreStrict(texte), b = NombreStrict(autre.texte);
    return a && b && *a == *b;
}
