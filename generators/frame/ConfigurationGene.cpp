/*
 * Reads and writes the working language file: one line, read size-bounded and written whole.
 */
#include "ConfigurationGene.h"

#include "platform/EcritureSure.h"
#include "platform/EcritureFichier.h"
#include "platform/Textes.h"
#include "frame/Configuration.h"
#include "state/Etat.h"

#include <QFile>

QString LitLangueGene(const QString& chemin, Libelle* refus)
{
    QByteArray octets;
    if (Libelle r = LitFichierBorne(chemin, TailleMaxiConfiguration, Tx(TexteConfigurationTropGrande), octets); !r.Vide()) {
        // A missing file is not a refusal: the caller gets an empty language and no reason. Any
        // other failure is passed on.
        if (refus && !(r == Tx(TexteFichierAbsent)))
            *refus = std::move(r);
        return QString();
    }
    const QString texte = TexteUtf8OuLatin1(octets);
    // The whole first line: a language name may hold a comma.
    QString ligne = texte.section('\n', 0, 0);
    // Drops the CR of a CR LF ending, so "Français\r\n" gives "Français".
    if (ligne.endsWith('\r'))
        ligne.chop(1);
    return ligne.trimmed();
}

void EcritLangueGene(const QString& chemin, const QString& langue)
{
    EcritFichierSur(chemin, (langue + QStringLiteral("\r\n")).toUtf8(), Texte(698));
}
