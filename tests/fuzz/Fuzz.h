// What the fuzz targets share: a failed expectation stops the run (libFuzzer keeps the
// input), and the readers that take a path read the input from a file in memory.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdlib>

inline void Exige(bool condition)
{
    if (!condition)
        std::abort();
}

// A folder of the run, on a memory file system where there is one.
inline QTemporaryDir& DossierFuzz()
{
    static QTemporaryDir dossier(QDir(QStringLiteral("/dev/shm")).exists()
                                     ? QStringLiteral("/dev/shm/tornavel-fuzz-XXXXXX")
                                     : QDir::tempPath() + QStringLiteral("/tornavel-fuzz-XXXXXX"));
    return dossier;
}

// The input as a file of the given name in that folder.
inline QString FichierEntree(const QString& nom, const uint8_t* data, size_t size)
{
    const QString chemin = DossierFuzz().filePath(nom);
    QFile f(chemin);
    Exige(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    Exige(f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) == static_cast<qint64>(size));
    f.close();
    return chemin;
}
