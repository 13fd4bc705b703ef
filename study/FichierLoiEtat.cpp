// Law point files read into the program state, for the windows and readers that keep
// their study there.
#include "FichierLoiEtat.h"

#include "camdesign/calc/EtudeCame.h"
#include "state/Etat.h"

QString ChargeFichierLoi(const QString& chemin)
{
    std::vector<PointCinematique> points;
    DefinitionLoi loi;
    // An empty name reads nothing and changes nothing.
    if (const std::optional<Avis> refus = ChargeFichierLoi(chemin, points, loi))
        return refus->Texte();
    if (chemin.isEmpty())
        return QString();
    Etat.Came->PointsLoiFichier = std::move(points);
    Etat.NomFichierLoi = chemin;
    return QString();
}

void EtudeFichierLoi(const SegmentLoi& segment)
{
    // The segment may be an element of Segments itself: the new array is made first.
    Etat.Came->Segments = SegmentsFichierLoi(segment);
    Etat.Came->NbSegments = 1;
}

bool PointsSegmentFichier(int iSeg, std::vector<PointCinematique>& points)
{
    return PointsSegmentFichier(Etat.Came->PointsLoiFichier, Etat.Came->Segments[static_cast<size_t>(iSeg)].Duree, points);
}
