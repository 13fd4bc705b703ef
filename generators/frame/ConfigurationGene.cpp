#include "ConfigurationGene.h"

#include "platform/Erreurs.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

QString LitLangueGene(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray octets = f.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texte = utf8.decode(octets);
    if (utf8.hasError())
        texte = QString::fromLatin1(octets);
    // The whole first line: a language name may hold a comma.
    QString ligne = texte.section('\n', 0, 0);
    if (ligne.endsWith('\r'))
        ligne.chop(1);
    return ligne.trimmed();
}

void EcritLangueGene(const QString& chemin, const QString& langue)
{
    QSaveFile f(chemin);
    const QByteArray octets = (langue + QStringLiteral("\r\n")).toUtf8();
    if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size() || !f.commit())
        throw ErreurExecution(
            QStringLiteral("The configuration file \"%1\" cannot be written: %2").arg(chemin, f.errorString()));
}
