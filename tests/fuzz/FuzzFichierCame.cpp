// Fuzz target of the cam data file reader: any bytes, read as each of the five cam
// types, must be refused or read into sound values (no crash, no hang, no unbounded
// allocation); a file that is read, once written back, reads to the same values.
#include "camdesign/calc/EtudeCame.h"
#include "frame/OuvertureCameLecture.h"
#include "results/FichiersCame.h"
#include "state/Etat.h"

#include <QByteArray>
#include <QDate>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace {

// Each input is read once per cam type; a refusal must carry a reason, and an accepted file must
// keep the segment count, point density and segment values within bounds. Applique copies what was
// read into the shared Etat.Came, and ContenuFichierCame writes that state back out, so each
// type's read overwrites what the previous one left. The rewritten bytes are read again and
// compared field by field, with Memes letting NaN match NaN.
const char* const Types[] = {"Angulaire", "Lineaire", "Cylindrique", "Oscillation", "ConjuguesOscillation"};

void Exige(bool condition)
{
    if (!condition)
        std::abort();
}

void Applique(const DonneesFichierCame& d)
{
    // Each entry of Valeurs pairs a pointer to a member of the cam with its value, so the loop
    // writes each value through that member pointer.
    for (const auto& [champ, valeur] : d.Valeurs)
        (*Etat.Came).*champ = valeur;
    Etat.Came->Type = d.Type;
    Etat.Came->NbSegments = d.NbSegments;
    Etat.Came->Segments = d.Segments;
    Etat.Came->SegmentsConjugues = d.Segments;
    Etat.Came->PointsParDegre = d.PointsParDegre;
}

// The laws a segment may name.
const std::vector<DefinitionLoi>& Lois()
{
    static const std::vector<DefinitionLoi> lois = [] {
        std::vector<DefinitionLoi> l(3);
        l[0].NomLoi = QStringLiteral("MS");
        l[1].NomLoi = QStringLiteral("CYC");
        l[2].NomLoi = QStringLiteral("MS_Spe");
        return l;
    }();
    return lois;
}

// NaN never compares equal to itself, so without the second test a NaN value kept through the
// round trip would abort the run.
bool Memes(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    for (int i = 0; i <= 2000; ++i)
        Etat.Textes << QStringLiteral("T") + QString::number(i) + QStringLiteral(" %1 %2 %3");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray contenu(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const char* type : Types) {
        const LectureFichierCame lu = LitFichierCame(contenu, QString::fromLatin1(type), Lois(), false);
        if (!lu.Donnees) {
            Exige(!lu.Refus.Vide());
            continue;
        }
        const DonneesFichierCame& d = *lu.Donnees;
        Exige(d.NbSegments >= 1 && d.NbSegments <= NbSegmentsMaxiFichier);
        // Segments are numbered from 1 and slot 0 is unused, hence the size NbSegments + 1 and the
        // loops from 1.
        Exige(d.Segments.size() == static_cast<size_t>(d.NbSegments) + 1);
        const int p = d.PointsParDegre;
        Exige(p == 1 || p == 2 || p == 4 || p == 5 || p == 8 || p == 10);
        double points = 0;
        for (int k = 1; k <= d.NbSegments; ++k) {
            const SegmentLoi& s = d.Segments[static_cast<size_t>(k)];
            Exige(s.Duree > 0 && s.CoefS > 0 && s.CoefS < 1 && std::isfinite(s.Temps));
            // Points per segment are its span times the density: 3 segments of 90 at 4 points a
            // degree give 1080 points, well under the bound.
            points += s.Duree * p;
        }
        Exige(points < 32768 + d.NbSegments);

        Applique(d);
        // A fixed date keeps the written bytes dependent only on the cam data.
        const QByteArray reecrit = ContenuFichierCame(QDate(2011, 6, 20));
        const LectureFichierCame relecture = LitFichierCame(reecrit, QString::fromLatin1(type), Lois(), false);
        Exige(relecture.Donnees.has_value());
        const DonneesFichierCame& relu = *relecture.Donnees;
        Exige(relu.Valeurs.size() == d.Valeurs.size() && relu.NbSegments == d.NbSegments
              && relu.PointsParDegre == d.PointsParDegre);
        for (size_t i = 0; i < d.Valeurs.size(); ++i)
            Exige(Memes(relu.Valeurs[i].second, d.Valeurs[i].second));
        for (size_t k = 1; k < d.Segments.size(); ++k) {
            const SegmentLoi &a = d.Segments[k], &b = relu.Segments[k];
            Exige(Memes(a.AngleDebut, b.AngleDebut) && Memes(a.AngleFin, b.AngleFin)
                  && Memes(a.PositionDebut, b.PositionDebut) && Memes(a.PositionFin, b.PositionFin)
                  && a.Duree == b.Duree && a.NomLoi == b.NomLoi && a.CoefS == b.CoefS);
        }
    }
    return 0;
}
