// One small study of each cam type, as the reference cam data files under
// tests/results/golden/ hold them, and the texts those files were written with.
#pragma once

#include "camdesign/calc/EtudeCame.h"
#include "state/Etat.h"
#include "support/Support.h"

#include <QDate>
#include <QString>
#include <QStringList>

// One law segment of a study. Debut and fin go into AngleDebut/AngleFin or
// PositionDebut/PositionFin as AnglesEtude decides. The law name goes to NomLoi and c goes to
// CoefS.
struct SegmentEtude {
    double debut, fin, duree;
    const char* loi;
    double c;
};

// A whole study. The type name is passed to TypeCameDeNom, and the field values are applied in
// order by ChargeEtude. The segments are numbered from 1 once loaded, and pointsParDegre goes to
// PointsParDegre.
struct EtudeCame {
    const char* type;
    const char* fichier; // reference file name under tests/results/golden/
    // Each pair assigns one DonneesEtudeCame field through a pointer to member. A field not listed
    // keeps whatever the state already held.
    std::vector<std::pair<double DonneesEtudeCame::*, double>> valeurs;
    std::vector<SegmentEtude> segments;
    int pointsParDegre;
};

// The tests pass this date to ContenuFichierCame and EcritFichierCame, so the content written can
// equal the reference files byte for byte.
inline const QDate DateEtudes(2011, 6, 20);

// The texts the reference files were written with; the tests never depend on the
// wording of the language table.
inline void ChargeTextesEtudes()
{
    // Every entry not set below keeps the text this numbered pattern gives it. The
    // conjugate-script test relies on that, expecting names such as c_Texte563.Scr.
    TextesNumerotes(1500, QStringLiteral("Texte %1"));
    QStringList& t = Etat.Textes;
    // Entries 85, 86, 87, 527 and 642 are the filter names the save-dialog test expects for the
    // five cam types.
    t[85] = QStringLiteral("Came plane à bras oscillant");
    t[86] = QStringLiteral("Came plane à galet translaté");
    t[87] = QStringLiteral("Came cylindrique");
    t[527] = QStringLiteral("Came cylindrique oscillante");
    t[642] = QStringLiteral("Cames conjuguées");
    t[387] = QStringLiteral("Date");
    t[187] = QStringLiteral("Segment");
}

// Built once, on the first call, as a function-local static. Tests pick studies by index: [0]
// Angulaire, [1] Lineaire, [3] Oscillation, [4] ConjuguesOscillation.
inline const std::vector<EtudeCame>& EtudesCame()
{
    using E = DonneesEtudeCame;
    static const std::vector<EtudeCame> e = {
        {"Angulaire", "etude.Ang",
         {{&E::PivotX, 100}, {&E::PivotY, 0}, {&E::LongueurBrasA, 90}, {&E::LongueurBras, 80}, {&E::AnglePO1A, 0},
          {&E::RayonGalet, 10}, {&E::VitesseCame, 60}, {&E::AngleMontage, 270}, {&E::MasseBrasA, 1.5},
          {&E::MasseBras, 0.75}, {&E::EpaisseurCame, 15}, {&E::MasseExterieure, 2.25}, {&E::ForceExterieureX, 0},
          {&E::ForceExterieureY, -25.5}},
         {{20, 40, 120, "MS", 0.5}, {40, 40, 60, "MS", 0.5}, {40, 20, 120, "MS_Spe_ 50", 0.5}, {20, 20, 60, "CYC", 0.5}},
         2},
        {"Lineaire", "etude.Lin",
         {{&E::RayonGalet, 10}, {&E::VitesseCame, 60}, {&E::AngleMontage, 270}, {&E::EpaisseurCame, 20},
          {&E::MasseExterieure, 2}, {&E::ForceExterieureY, -50.125}},
         {{50, 70, 120, "MS", 0.5}, {70, 70, 60, "MS", 0.5}, {70, 50, 120, "MSC25", 0.4}, {50, 50, 60, "CYC", 0.5}},
         1},
        {"Cylindrique", "etude.Cyl",
         {{&E::RayonGalet, 7}, {&E::VitesseCame, 60}, {&E::AngleMontage, 0}, {&E::DiametreCylindre, 100},
          {&E::MasseExterieure, 0.5}, {&E::ForceExterieureY, 1500}},
         {{0, 30, 180, "MT", 0.5}, {30, 0, 180, "SHM", 0.5}},
         4},
        {"Oscillation", "etude.Osc",
         {{&E::RayonGalet, 10}, {&E::VitesseCame, 30}, {&E::DiametreCylindre, 120}, {&E::PivotX, 100},
          {&E::LongueurBras, 100}, {&E::InertieO1, 0.004}, {&E::CoupleO1, 1.25}},
         {{-15, 15, 180, "MS", 0.5}, {15, -15, 180, "MS", 0.5}},
         1},
        {"ConjuguesOscillation", "etude.Cjg",
         {{&E::PivotX, 80}, {&E::PivotY, 40}, {&E::LongueurBrasGuide, 60}, {&E::RayonGaletGuide, 10},
          {&E::LongueurBrasSuiveur, 60}, {&E::RayonGaletSuiveur, 10}, {&E::AngleBrasConjugues, 90},
          {&E::VitesseCame, 60}, {&E::InertieO1, 0.0125}, {&E::CoupleO1, 2}},
         {{0, 20, 180, "MS", 0.5}, {20, 0, 180, "MS", 0.5}},
         1},
    };
    return e;
}

// The type name is compared as text. Only "Lineaire" and "Cylindrique" give false, so their
// segment bounds are positions, while any other name takes angles.
inline bool AnglesEtude(const EtudeCame& e)
{
    const QString t = QString::fromLatin1(e.type);
    return t != QLatin1String("Lineaire") && t != QLatin1String("Cylindrique");
}

// Puts the study into the program state as a data window would have left it.
inline void ChargeEtude(const EtudeCame& e)
{
    Etat.Came->Type = *TypeCameDeNom(QString::fromLatin1(e.type));
    for (const auto& [champ, valeur] : e.valeurs)
        (*Etat.Came).*champ = valeur;
    Etat.Came->NbSegments = static_cast<int>(e.segments.size());
    // Segments are numbered from 1, so slot 0 stays default-built. The four segments of
    // "Angulaire" give a vector of five.
    std::vector<SegmentLoi> segments(e.segments.size() + 1);
    for (size_t k = 1; k < segments.size(); ++k) {
        const SegmentEtude& s = e.segments[k - 1];
        SegmentLoi& g = segments[k];
        if (AnglesEtude(e)) {
            g.AngleDebut = s.debut;
            g.AngleFin = s.fin;
        } else {
            g.PositionDebut = s.debut;
            g.PositionFin = s.fin;
        }
        g.Duree = s.duree;
        g.NomLoi = QString::fromLatin1(s.loi);
        g.CoefS = s.c;
        // With the Angulaire study's first segment, 120 / 60 / 6 gives 0.333….
        g.Temps = s.duree / Etat.Came->VitesseCame / 6;
        g.SegmentValide = true;
    }
    Etat.Came->Segments = segments;
    // Only conjugate cams also get a copy in SegmentsConjugues; the other types leave that member
    // as it was.
    if (Etat.Came->Type == TypeCame::ConjuguesOscillation)
        Etat.Came->SegmentsConjugues = segments;
    Etat.Came->PointsParDegre = e.pointsParDegre;
}
