// "Gene.cfg": Zezarododod's working language, one line ended by CR LF.
#pragma once

#include "platform/Libelle.h"

#include <QString>

inline QString FichierConfigurationGene() { return QStringLiteral("Gene.cfg"); }

// The language of the first line, blanks around it dropped; empty when the file is
// missing, empty or unreadable. UTF-8, or the 8-bit code page of older files. Only a
// regular file of a sane size is read (TailleMaxiConfiguration); `refus`, when given,
// receives why a file there was not (empty when read or not there).
QString LitLangueGene(const QString& chemin, Libelle* refus = nullptr);
// Writes the file whole (a temporary file renamed over the old one); ErreurExecution
// naming the file when it cannot be written, the old file left as it was.
void EcritLangueGene(const QString& chemin, const QString& langue);
