// Run-time error of a command (file, database, arithmetic): caught by the command
// wrapper, shown to the user, and the command ends without killing the program.
#pragma once

#include "platform/Libelle.h"

#include <QString>
#include <stdexcept>

class ErreurExecution : public std::runtime_error {
public:
    explicit ErreurExecution(const QString& message)
        : std::runtime_error(message.toStdString()), texte(message) {}
    // A fault a calculation names without wording it: `libelle` in the working language of
    // the moment it is shown, `secours` (as it stands) while no texts are loaded.
    ErreurExecution(Libelle libelle, Libelle secours)
        : std::runtime_error(secours.Redige(nullptr).toStdString()), libelle(std::move(libelle)),
          secours(std::move(secours)) {}
    QString Message() const;

private:
    QString texte;
    Libelle libelle, secours;
};

// The numbered texts of the working language, for the messages of this layer: set by the
// program state, and empty while no texts are loaded.
inline QString (*TexteNumerote)(int) = nullptr;

inline QString ErreurExecution::Message() const
{
    if (libelle.Vide())
        return texte;
    for (int n : libelle.Numeros())
        if (!TexteNumerote || TexteNumerote(n).isEmpty())
            return secours.Redige(nullptr);
    return libelle.Redige(TexteNumerote);
}
