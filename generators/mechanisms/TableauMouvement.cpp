/*
 * Turns a linkage's kinematics into motion table text and writes it. ValeurTableau rounds and
 * trims each figure, and LigneTableau joins an angle and its three values with semicolons. Each
 * TexteTableauMouvement writes the header lines and an empty line, then one row per crank angle,
 * either over whole degrees or over given steps, skipping rows outside the kinematics table.
 */
#include "TableauMouvement.h"

#include "platform/Erreurs.h"
#include "platform/EcritureFichier.h"

#include <cmath>

QString ValeurTableau(double valeur, int decimales)
{
    const double facteur = std::pow(10.0, decimales);
    // With the default rounding mode a half goes to even: ValeurTableau(1.25, 1) gives 12.5, then
    // 12, then "1.2".
    double v = std::nearbyint(valeur * facteur) / facteur;
    if (v == 0)
        v = 0; // no "-0"
    QString t = QString::number(v, 'f', decimales);
    // Trailing zeros are cut only after a point: "2.500" becomes "2.5", "3.000" becomes "3", and
    // "100" stays whole.
    if (t.contains('.')) {
        while (t.endsWith('0'))
            t.chop(1);
        if (t.endsWith('.'))
            t.chop(1);
    }
    return t;
}

QString LigneTableau(double angle, const PointCinematique& p)
{
    const QString a = ValeurTableau(angle, 3);
    // A blank takes the sign's place, so positive and negative angles line up.
    const QString n = a.startsWith(QLatin1Char('-')) ? a : QStringLiteral(" ") + a;
    return n + ';' + ValeurTableau(p.Position, 3) + ';' + ValeurTableau(p.Vitesse, 5) + ';'
           + ValeurTableau(p.Acceleration, 5);
}

QByteArray TexteTableauMouvement(const QStringList& entete, const ResultatMecanisme& r, int debut, int fin,
                                 bool conversion)
{
    QString texte;
    for (const QString& l : entete)
        texte += l + QStringLiteral("\r\n");
    texte += QStringLiteral("\r\n");
    // A row under the crank angle it belongs to: with rows from -90, a count from 0 would
    // put the values of -90 degrees under 0.
    for (int theta = debut; theta <= fin; ++theta) {
        const int j = conversion ? LigneTable(theta) : theta;
        // An angle whose row falls outside the table gives no line instead of reading past its
        // end.
        if (j < 0 || j > DerniereLigneCinematique)
            continue;
        texte += LigneTableau(theta, r.Cinematique[j]) + QStringLiteral("\r\n");
    }
    return texte.toUtf8();
}

QByteArray TexteTableauMouvement(const QStringList& entete, const ResultatMecanisme& r,
                                 const std::vector<PasAngulaire>& pas)
{
    QString texte;
    for (const QString& l : entete)
        texte += l + QStringLiteral("\r\n");
    texte += QStringLiteral("\r\n");
    for (const PasAngulaire& a : pas) {
        if (a.ligne < 0 || a.ligne > DerniereLigneCinematique)
            continue;
        texte += LigneTableau(a.angle, r.Cinematique[a.ligne]) + QStringLiteral("\r\n");
    }
    return texte.toUtf8();
}

void EcritTableauMouvement(const QString& chemin, const QByteArray& contenu)
{
    EcritFichierSur(chemin, contenu);
}
