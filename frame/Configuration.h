// "CameAng.cfg": the seven print options and the working language, eight lines ended by
// CR LF; the options as "#TRUE#" / "#FALSE#", then the language name as it stands.
#pragma once

#include "platform/Libelle.h"
#include "state/OptionsImpression.h"

#include <QString>

// What a reading of the file gives: an option whose line is missing or unreadable is
// false; the language is empty when its line is missing.
struct Configuration {
    OptionsImpression Options{false, false, false, false, false, false, false};
    QString Langue;
    // Why a file there was not read (not a regular file, far too large, unreadable): the
    // program then starts as with no file, and says so. Empty when read or not there.
    Libelle Refus;
};

// The most a configuration file may hold: a few lines; a larger one is none of ours.
constexpr qint64 TailleMaxiConfiguration = 64 * 1024;
constexpr int TexteConfigurationNonLue = 2122; // the file, the reason
constexpr int TexteConfigurationTropGrande = 2123;
// The start-up's message for a configuration file not read, in the working language.
QString MessageConfigurationNonLue(const QString& chemin, const Libelle& refus);

inline QString FichierConfiguration() { return QStringLiteral("CameAng.cfg"); }

// Reads the file, only a regular file of at most TailleMaxiConfiguration bytes (a pipe
// would hold the start-up, a device never end); a missing or refused file gives every
// option false and no language.
Configuration LitConfiguration(const QString& chemin);
// Writes the file whole (a temporary file renamed over the old one); ErreurExecution
// naming the file when it cannot be written, the old file left as it was.
void EcritConfiguration(const QString& chemin, const OptionsImpression& options, const QString& langue);
