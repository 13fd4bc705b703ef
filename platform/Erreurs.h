// Run-time error of a command (file, database, arithmetic): caught by the command
// wrapper, shown to the user, and the command ends without killing the program.
#pragma once

#include <QString>
#include <stdexcept>

class ErreurExecution : public std::runtime_error {
public:
    explicit ErreurExecution(const QString& message)
        : std::runtime_error(message.toStdString()), texte(message) {}
    QString Message() const { return texte; }

private:
    QString texte;
};

// The numbered texts of the working language, for the messages of this layer: set by the
// program state, and empty while no texts are loaded.
inline QString (*TexteNumerote)(int) = nullptr;
