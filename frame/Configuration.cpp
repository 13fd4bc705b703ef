/*
 * Reads and writes the configuration file as eight lines: seven print options, then the language.
 * LitConfiguration maps the first seven lines onto the options in a fixed order. That order must
 * match the order EcritConfiguration writes them in. A missing file gives the defaults with no
 * Refus set.
 */
#include "Configuration.h"

#include "platform/EcritureSure.h"
#include "platform/EcritureFichier.h"
#include "platform/Textes.h"
#include "state/Etat.h"

#include <QFile>
#include <QStringList>

namespace {

// A boolean field as written: leading blanks dropped, the field ends at a comma.
bool LitBooleen(const QString& ligne, bool& valeur)
{
    // section takes the text before the first comma, and trimmed drops blanks on both sides: "
    // #TRUE#,x" gives "#TRUE#".
    const QString champ = ligne.section(',', 0, 0).trimmed();
    if (champ == QLatin1String("#TRUE#")) {
        valeur = true;
        return true;
    }
    if (champ == QLatin1String("#FALSE#")) {
        valeur = false;
        return true;
    }
    // Any other text leaves valeur untouched, so the option keeps its default false.
    return false;
}

QString Booleen(bool valeur)
{
    return valeur ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#");
}

} // namespace

Configuration LitConfiguration(const QString& chemin)
{
    Configuration c;
    QByteArray octets;
    if (Libelle refus = LitFichierBorne(chemin, TailleMaxiConfiguration, Tx(TexteConfigurationTropGrande), octets);
        !refus.Vide()) {
        // A missing file is not reported; only other refusals are kept.
        if (!(refus == Tx(TexteFichierAbsent)))
            c.Refus = std::move(refus);
        return c;
    }
    // Lines written with CR LF keep their '\r' after the split on '\n', so the loop chops it.
    QStringList lignes = TexteUtf8OuLatin1(octets).split('\n');
    for (QString& l : lignes)
        if (l.endsWith('\r'))
            l.chop(1);
    bool* options[7] = {&c.Options.Profil,      &c.Options.Donnees,  &c.Options.GraphForces,
                        &c.Options.GraphMouvement, &c.Options.PointForces, &c.Options.PointLoi,
                        &c.Options.PointsRemarq};
    // A file with fewer lines leaves the later options false.
    for (int i = 0; i < 7 && i < lignes.size(); ++i) {
        bool v = false;
        if (LitBooleen(lignes[i], v))
            *options[i] = v;
    }
    // The language line is taken whole: a name may hold a comma.
    if (lignes.size() > 7)
        c.Langue = lignes[7].trimmed();
    return c;
}

QString MessageConfigurationNonLue(const QString& chemin, const Libelle& refus)
{
    return Texte(TexteConfigurationNonLue).arg(chemin, refus.Redige());
}

void EcritConfiguration(const QString& chemin, const OptionsImpression& o, const QString& langue)
{
    QString texte;
    for (bool v : {o.Profil, o.Donnees, o.GraphForces, o.GraphMouvement, o.PointForces, o.PointLoi, o.PointsRemarq})
        texte += Booleen(v) + QStringLiteral("\r\n");
    texte += langue + QStringLiteral("\r\n");
    EcritFichierSur(chemin, texte.toUtf8(), Texte(698));
}
