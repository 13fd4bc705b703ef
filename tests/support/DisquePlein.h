// A small file system of its own, filled to the last byte: a tmpfs mounted by the test
// when it runs as root (CI does), else the test is skipped.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <sys/mount.h>
#include <unistd.h>

class DisquePlein {
public:
    DisquePlein()
    {
        if (::geteuid() != 0 || !dossier.isValid())
            return;
        monte = ::mount("tmpfs", QFile::encodeName(dossier.path()).constData(), "tmpfs", 0, "size=256k") == 0;
    }
    ~DisquePlein()
    {
        if (monte)
            ::umount2(QFile::encodeName(dossier.path()).constData(), MNT_DETACH);
    }
    DisquePlein(const DisquePlein&) = delete;
    DisquePlein& operator=(const DisquePlein&) = delete;

    bool Monte() const { return monte; }
    QString Fichier(const QString& nom) const { return dossier.filePath(nom); }

    // Fills what is left, down to the last block.
    void Remplit()
    {
        QFile f(Fichier(QStringLiteral("remplissage")));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray bloc(4096, 'z');
        while (f.write(bloc) == bloc.size()) {
        }
        while (f.write("z", 1) == 1) {
        }
    }

private:
    QTemporaryDir dossier;
    bool monte = false;
};
