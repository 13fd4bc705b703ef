// "Gene.cfg": Zezarododod's working language, one line ended by CR LF.
#pragma once

#include <QString>

inline QString FichierConfigurationGene() { return QStringLiteral("Gene.cfg"); }

// The language of the first line, blanks around it dropped; empty when the file is
// missing, empty or unreadable. UTF-8, or the 8-bit code page of older files.
QString LitLangueGene(const QString& chemin);
// Writes the file whole (a temporary file renamed over the old one); ErreurExecution
// naming the file when it cannot be written, the old file left as it was.
void EcritLangueGene(const QString& chemin, const QString& langue);
