// Fuzz target of the language texts as read from the database: the input is a table
// "Idiomas" in the form of data/Idiomas.tsv (a heading line of column names, then rows
// of tab-separated cells: integers, numbers, texts or empty cells as NULL), given to the
// readers as the rows the database returns, without a database per input. Loading the
// texts of any language and listing the complete languages never fails on any table.
#include "Fuzz.h"

#include "localisation/Textes.h"
#include "platform/Base.h"
#include "platform/Erreurs.h"
#include "state/Etat.h"

#include <QList>
#include <algorithm>
#include <vector>

namespace {

// Rows read per input: enough for every path of the numbering (gaps, repeats, numbers
// out of range), few enough that the loading, which seeks each number, stays quick.
constexpr qsizetype LignesMax = 32;

QVariant Cellule(const QString& texte)
{
    if (texte.isEmpty())
        return QVariant();
    bool ok = false;
    const qlonglong entier = texte.toLongLong(&ok);
    if (ok)
        return QVariant::fromValue(entier);
    const double reel = texte.toDouble(&ok);
    if (ok)
        return reel;
    return texte;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString texte = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QStringList lignes = texte.split(QLatin1Char('\n'));
    for (QString& l : lignes)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    // The two first columns keep their names, as the start-up check requires; the
    // language columns are named by the heading, each name once.
    QStringList colonnes{QStringLiteral("Numero"), QStringLiteral("Longueur")};
    const QStringList entete = lignes.value(0).split(QLatin1Char('\t'));
    // (SQLite names end at a NUL character.)
    for (qsizetype i = 2; i < entete.size() && colonnes.size() < 8; ++i)
        if (!entete[i].isEmpty() && !entete[i].contains(QChar(0))
            && !colonnes.contains(entete[i], Qt::CaseInsensitive))
            colonnes << entete[i];
    if (!colonnes.contains(LangueSecours()))
        return 0; // refused at start-up: no fallback language

    std::vector<std::vector<QVariant>> valeurs;
    for (qsizetype n = 1; n < lignes.size() && n <= LignesMax; ++n) {
        const QStringList cellules = lignes[n].split(QLatin1Char('\t'));
        std::vector<QVariant> ligne;
        for (qsizetype i = 0; i < colonnes.size(); ++i)
            ligne.push_back(Cellule(cellules.value(i)));
        valeurs.push_back(std::move(ligne));
    }
    Recordset table(QStringLiteral("Idiomas"), colonnes, std::move(valeurs));

    // The working language: the name on the heading's first cell, when there is one.
    Etat.LangueTravail = entete.value(0);
    ChargeTextes(table);
    // Numbered up to the highest row's number, gaps included, never beyond the limit.
    Exige(Etat.NbTextes >= 0 && Etat.NbTextes <= NumeroTexteMaxi);
    for (qsizetype n = 1; n < lignes.size() && n <= LignesMax; ++n) {
        bool entier = false;
        const qlonglong numero = lignes[n].section(QLatin1Char('\t'), 0, 0).toLongLong(&entier);
        if (entier && numero >= 1 && numero <= NumeroTexteMaxi)
            Exige(numero <= Etat.NbTextes);
    }
    Exige(Etat.Textes.size() == Etat.NbTextes + 1);
    Exige(colonnes.indexOf(Etat.LangueTravail) >= 2);
    for (const QString& langue : LanguesCompletes())
        Exige(colonnes.indexOf(langue) >= 2);
    Etat.RecordsetIdiomas = nullptr;
    return 0;
}
