#include "FichiersLoi.h"

#include "Calculs.h"
#include "platform/Erreurs.h"
#include "platform/EcritureFichier.h"
#include "platform/Plages.h"

#include <algorithm>
#include <cmath>

namespace {
// Never past the arrays: a count larger than the points held writes the points held.
int Dernier(int nbPoints, size_t taille) { return std::min(nbPoints, static_cast<int>(taille) - 1); }

// A normalised law ends at 1 or at 0; a last row within round-off of either is that end.
double PositionDeRepos(double derniere)
{
    constexpr double ArrondiLoi = 1e-9;
    for (double fin : {1.0, 0.0})
        if (std::fabs(derniere - fin) <= ArrondiLoi)
            return fin;
    return derniere;
}

void Ecrit(const QString& chemin, const QByteArray& contenu)
{
    EcritFichierSur(chemin, contenu);
}
} // namespace

QByteArray ContenuFichierLoi(const std::vector<PointCinematique>& points, int nbPoints)
{
    QByteArray b;
    const int dernier = Dernier(nbPoints, points.size());
    for (int i = 0; i <= dernier; ++i) {
        const PointCinematique& p = points[static_cast<size_t>(i)];
        b += (TexteInvariant(p.Position) + QLatin1Char(';') + TexteInvariant(p.Vitesse) + QLatin1Char(';')
              + TexteInvariant(p.Acceleration))
                 .toLatin1();
        b += "\r\n";
    }
    // After the motion the follower rests where the law left it: at the end of a rise (1),
    // or back at the start after an out-and-back motion (0); exactly, not with the
    // round-off of the last row.
    const double repos = dernier >= 0 ? PositionDeRepos(points[static_cast<size_t>(dernier)].Position) : 1;
    const QByteArray ligneRepos = (TexteInvariant(repos) + QStringLiteral(";0;0\r\n")).toLatin1();
    for (int i = std::max(dernier + 1, 0); i <= DerniereLigneLmi; ++i)
        b += ligneRepos;
    return b;
}

QByteArray ContenuTableauLoi(const std::vector<PointLoi>& points, int nbPoints, int pointsParDegre)
{
    QByteArray b;
    const int dernier = Dernier(nbPoints, points.size());
    const double ppd = pointsParDegre > 0 ? pointsParDegre : 1;
    for (int i = 0; i <= dernier; ++i) {
        const PointLoi& p = points[static_cast<size_t>(i)];
        b += (TexteInvariant(i / ppd) + QLatin1Char(';') + TexteInvariant(Arrondi(p.PositionLoi, 3))
              + QLatin1Char(';') + TexteInvariant(Arrondi(p.VitesseLoi, 5)) + QLatin1Char(';')
              + TexteInvariant(Arrondi(p.AccelerationLoi, 5)))
                 .toLatin1();
        b += "\r\n";
    }
    return b;
}

QString RefusFichierLoi(const std::vector<PointCinematique>& points, int nbPoints)
{
    const PlagePhysique& plage = PlageDe(GrandeurPhysique::ValeurLoi);
    const int dernier = Dernier(nbPoints, points.size());
    for (int i = 0; i <= dernier; ++i) {
        const PointCinematique& p = points[static_cast<size_t>(i)];
        for (double v : {p.Position, p.Vitesse, p.Acceleration})
            if (!DansPlage(v, plage))
                return Texte(895).arg(QString::number(i + 1), TexteInvariant(v), QString::number(plage.min, 'g', 15),
                                      QString::number(plage.max, 'g', 15));
    }
    return QString();
}

void EcritFichierLoi(const QString& chemin, const std::vector<PointCinematique>& points, int nbPoints)
{
    Ecrit(chemin, ContenuFichierLoi(points, nbPoints));
}

void EcritTableauLoi(const QString& chemin, const std::vector<PointLoi>& points, int nbPoints, int pointsParDegre)
{
    Ecrit(chemin, ContenuTableauLoi(points, nbPoints, pointsParDegre));
}
