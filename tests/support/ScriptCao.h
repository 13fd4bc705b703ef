// A drawing script read as a CAD program in any language reads it: every command by its
// international name (_LINE, _CIRCLE, _PLINE, the leading "_" included), every option the
// same (_D), every point "x,y" with "." decimals, a blank line ending each command that takes
// a list of points, CR LF line ends. What it draws, or the first line it cannot read.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct DessinScript {
    int lignes = 0, polylignes = 0;
    std::vector<std::pair<QPointF, double>> cercles; // centre and diameter
    int points = 0; // of lines and polylines
    QString erreur;  // empty: read whole
};

inline DessinScript LitScriptCao(const QByteArray& octets)
{
    DessinScript d;
    if (!octets.endsWith("\r\n")) {
        d.erreur = QStringLiteral("no CR LF at the end");
        return d;
    }
    QList<QByteArray> lignes = octets.split('\n');
    lignes.removeLast(); // after the last CR LF
    static const QRegularExpression point(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?,-?[0-9]+(\\.[0-9]+)?$"));
    static const QRegularExpression nombre(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    QString ouverte; // the command taking points, until its blank line
    int pointsOuverte = 0;
    const auto erreur = [&](int n, const QString& quoi) {
        d.erreur = QStringLiteral("line %1: %2").arg(n + 1).arg(quoi);
        return d;
    };
    for (int n = 0; n < lignes.size(); ++n) {
        if (!lignes[n].endsWith('\r'))
            return erreur(n, QStringLiteral("no CR LF"));
        const QString l = QString::fromLatin1(lignes[n].chopped(1));
        QStringList mots = l.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (mots.isEmpty()) {
            if (!ouverte.isEmpty() && pointsOuverte < 2)
                return erreur(n, ouverte + QStringLiteral(" ended with fewer than two points"));
            ouverte.clear();
            continue;
        }
        if (ouverte.isEmpty()) {
            const QString commande = mots.takeFirst().toUpper();
            if (commande == QLatin1String("_CIRCLE")) {
                if (mots.size() != 3 || !point.match(mots[0]).hasMatch() || mots[1].toUpper() != QLatin1String("_D")
                    || !nombre.match(mots[2]).hasMatch())
                    return erreur(n, QStringLiteral("not a circle by its centre and _D diameter: ") + l);
                const QStringList xy = mots[0].split(QLatin1Char(','));
                d.cercles.push_back({QPointF(xy[0].toDouble(), xy[1].toDouble()), mots[2].toDouble()});
                continue;
            }
            if (commande != QLatin1String("_LINE") && commande != QLatin1String("_PLINE"))
                return erreur(n, QStringLiteral("not an international command: ") + l);
            ouverte = commande;
            pointsOuverte = 0;
            ++(commande == QLatin1String("_LINE") ? d.lignes : d.polylignes);
        }
        for (const QString& m : mots) {
            if (!point.match(m).hasMatch())
                return erreur(n, QStringLiteral("not a point: ") + m);
            ++pointsOuverte;
            ++d.points;
        }
    }
    if (!ouverte.isEmpty())
        d.erreur = ouverte + QStringLiteral(" not ended by a blank line");
    return d;
}
