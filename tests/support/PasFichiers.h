// Names that are no regular file, for the tests of every writer: a pipe, a device (reached
// only through a link to /dev/null: no real device is touched) and a link to each. Each is
// made at a name, then checked to be still what it was.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

enum class PasFichier { Tube, LienTube, Peripherique, LienPeripherique };
inline constexpr PasFichier PasFichiers[] = {PasFichier::Tube, PasFichier::LienTube, PasFichier::Peripherique,
                                             PasFichier::LienPeripherique};

inline const char* NomPasFichier(PasFichier p)
{
    switch (p) {
    case PasFichier::Tube: return "a pipe";
    case PasFichier::LienTube: return "a link to a pipe";
    case PasFichier::Peripherique: return "a link to /dev/null";
    case PasFichier::LienPeripherique: return "a link to a link to /dev/null";
    }
    return "";
}

// Made at `chemin` (nothing there before), with what it needs beside it (".tube",
// ".peripherique" in the same folder).
inline void FaitPasFichier(const QString& chemin, PasFichier p)
{
    const QString tube = chemin + QStringLiteral(".tube"), peripherique = chemin + QStringLiteral(".peripherique");
    switch (p) {
    case PasFichier::Tube:
        ASSERT_EQ(::mkfifo(QFile::encodeName(chemin).constData(), 0600), 0);
        break;
    case PasFichier::LienTube:
        ASSERT_EQ(::mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
        ASSERT_TRUE(QFile::link(tube, chemin));
        break;
    case PasFichier::Peripherique:
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), chemin));
        break;
    case PasFichier::LienPeripherique:
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), peripherique));
        ASSERT_TRUE(QFile::link(peripherique, chemin));
        break;
    }
}

// Still what FaitPasFichier made: the pipe a pipe, each link the same link, /dev/null a device.
inline void VerifiePasFichier(const QString& chemin, PasFichier p)
{
    const QString tube = chemin + QStringLiteral(".tube"), peripherique = chemin + QStringLiteral(".peripherique");
    struct stat e {};
    switch (p) {
    case PasFichier::Tube:
        ASSERT_EQ(::lstat(QFile::encodeName(chemin).constData(), &e), 0);
        EXPECT_TRUE(S_ISFIFO(e.st_mode));
        break;
    case PasFichier::LienTube:
        EXPECT_EQ(QFileInfo(chemin).symLinkTarget(), QFileInfo(tube).absoluteFilePath());
        ASSERT_EQ(::lstat(QFile::encodeName(tube).constData(), &e), 0);
        EXPECT_TRUE(S_ISFIFO(e.st_mode));
        break;
    case PasFichier::Peripherique:
        EXPECT_EQ(QFileInfo(chemin).symLinkTarget(), QStringLiteral("/dev/null"));
        break;
    case PasFichier::LienPeripherique:
        EXPECT_EQ(QFileInfo(chemin).symLinkTarget(), QFileInfo(peripherique).absoluteFilePath());
        EXPECT_EQ(QFileInfo(peripherique).symLinkTarget(), QStringLiteral("/dev/null"));
        break;
    }
    ASSERT_EQ(::stat("/dev/null", &e), 0);
    EXPECT_TRUE(S_ISCHR(e.st_mode));
}

// Our temporaries and records in a folder (".<8 hex>~…"): none may be left by a refused save.
inline QStringList TemporairesEcriture(const QString& dossier)
{
    return QDir(dossier).entryList({QStringLiteral(".????????~*")}, QDir::Files | QDir::Hidden | QDir::System);
}
