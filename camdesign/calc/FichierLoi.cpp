#include "FichierLoi.h"

#include "platform/Nombres.h"
#include "state/EcritureFichier.h"
#include "state/Etat.h"
#include "state/Plages.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>

QString ChargeFichierLoi(const QString& chemin)
{
    if (chemin.isEmpty())
        return QString();
    QFile fichier(chemin);
    if (!QFileInfo::exists(chemin))
        return chemin + QStringLiteral("\r\n") + Texte(728);
    if (!fichier.open(QIODevice::ReadOnly | QIODevice::Text))
        return chemin + QStringLiteral("\r\n") + Texte(704) + QStringLiteral("\r\n") + RaisonLecture(fichier.errorString());

    // Everything goes into temporaries first: a failed read leaves the held law as it was.
    std::vector<PointCinematique> points(DerniereLigneFichierLoi + 1);
    double maxiVitesse = 0, maxiAcceleration = 0;
    for (int i = 0; i <= DerniereLigneFichierLoi; ++i) {
        if (fichier.atEnd())
            return chemin + QStringLiteral("\r\n") + Texte(705).arg(i).arg(DerniereLigneFichierLoi + 1);
        const QString ligne = QString::fromLatin1(fichier.readLine()).trimmed();
        const int p1 = ligne.indexOf(';');
        const int p2 = p1 < 0 ? -1 : ligne.indexOf(';', p1 + 1);
        if (p2 < 0)
            return chemin + QStringLiteral("\r\n") + Texte(685) + QStringLiteral(" %1: ").arg(i + 1) + Texte(706);
        PointCinematique& point = points[static_cast<size_t>(i)];
        const QString champsLigne[3] = {ligne.left(p1), ligne.mid(p1 + 1, p2 - p1 - 1), ligne.mid(p2 + 1)};
        double* valeurs[3] = {&point.Position, &point.Vitesse, &point.Acceleration};
        for (int k = 0; k < 3; ++k)
            if (!LitValeurFichier(champsLigne[k], GrandeurPhysique::ValeurLoi, *valeurs[k]))
                return chemin + QStringLiteral("\r\n") + Texte(685) + QStringLiteral(" %1: ").arg(i + 1)
                       + MessagePlage(champsLigne[k], GrandeurPhysique::ValeurLoi);
        maxiVitesse = std::max(maxiVitesse, std::fabs(point.Vitesse));
        maxiAcceleration = std::max(maxiAcceleration, std::fabs(point.Acceleration));
    }
    if (fichier.error() != QFileDevice::NoError)
        return chemin + QStringLiteral("\r\n") + Texte(704) + QStringLiteral("\r\n") + RaisonLecture(fichier.errorString());

    Etat.PointsLoiFichier = std::move(points);
    Etat.NomFichierLoi = chemin;
    Etat.LoiFichier = DefinitionLoi{};
    Etat.LoiFichier.NomLoi = QStringLiteral("Fichier");
    Etat.LoiFichier.Ca = maxiAcceleration;
    Etat.LoiFichier.Cv = maxiVitesse;
    return QString();
}

void EtudeFichierLoi(const SegmentLoi& segment)
{
    // The segment may be an element of Segments itself: copy it before the array is remade.
    const SegmentLoi copie = segment;
    Etat.Segments.assign(2, SegmentLoi{});
    Etat.Segments[1] = copie;
    Etat.Segments[1].Duree = 360;
    Etat.Segments[1].NomLoi = QStringLiteral("Fichier");
    Etat.NbSegments = 1;
}

bool PointsSegmentFichier(int iSeg)
{
    const auto& fichier = Etat.PointsLoiFichier;
    if (fichier.size() != static_cast<size_t>(DerniereLigneFichierLoi) + 1)
        return false;
    const double duree = Etat.Segments[static_cast<size_t>(iSeg)].Duree;
    const int n = CInt(duree);
    Etat.PointsNormalises.assign(static_cast<size_t>(n) + 1, PointCinematique{});
    if (n <= 0)
        return true;
    for (int i = 0; i <= n; ++i) {
        const double ligne = static_cast<double>(i) * DerniereLigneFichierLoi / n;
        const int bas = std::min(static_cast<int>(ligne), DerniereLigneFichierLoi);
        const int haut = std::min(bas + 1, DerniereLigneFichierLoi);
        const double f = ligne - bas;
        const PointCinematique& a = fichier[static_cast<size_t>(bas)];
        const PointCinematique& b = fichier[static_cast<size_t>(haut)];
        PointCinematique& p = Etat.PointsNormalises[static_cast<size_t>(i)];
        if (f == 0) {
            p = a;
        } else {
            p.Position = a.Position + f * (b.Position - a.Position);
            p.Vitesse = a.Vitesse + f * (b.Vitesse - a.Vitesse);
            p.Acceleration = a.Acceleration + f * (b.Acceleration - a.Acceleration);
        }
    }
    return true;
}
