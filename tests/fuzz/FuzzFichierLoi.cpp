// Fuzz target of the law point file reader (".Lmi"): any bytes are refused with a
// reason (bytes of another encoding as such) and leave the held law as it was, or give
// 721 points.
#include "Fuzz.h"

#include "camdesign/calc/EtudeCame.h"
#include "camdesign/calc/FichierLoi.h"
#include "state/Etat.h"
#include "study/FichierLoiEtat.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    for (int i = 0; i <= 2000; ++i)
        Etat.Textes << QStringLiteral("T") + QString::number(i) + QStringLiteral(" %1 %2 %3");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString chemin = FichierEntree(QStringLiteral("loi.Lmi"), data, size);
    Etat.Came->PointsLoiFichier.assign(3, PointCinematique{});
    Etat.NomFichierLoi = QStringLiteral("avant");
    const QString motif = ChargeFichierLoi(chemin);
    // Bytes of another encoding (UTF-16, UTF-32) are said so, whatever row would fail first.
    const QByteArray octets(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (octets.startsWith("\xFF\xFE") || octets.startsWith("\xFE\xFF") || octets.contains('\0'))
        Exige(motif.contains(QStringLiteral("T950 ")));
    if (!motif.isEmpty()) {
        Exige(Etat.Came->PointsLoiFichier.size() == 3 && Etat.NomFichierLoi == QLatin1String("avant"));
        return 0;
    }
    Exige(Etat.Came->PointsLoiFichier.size() == static_cast<size_t>(DerniereLigneFichierLoi) + 1);
    Exige(Etat.NomFichierLoi == chemin);
    // The law of the file spread over a segment of any whole span stays within its points.
    Etat.Came->Segments.assign(2, SegmentLoi{});
    Etat.Came->Segments[1].Duree = 1 + data[0] % 200;
    std::vector<PointCinematique> points;
    Exige(PointsSegmentFichier(1, points));
    Exige(points.size() == static_cast<size_t>(Etat.Came->Segments[1].Duree) + 1);
    return 0;
}
