// A cam study as the calculation tests hand it to the engine: a value of its own with the
// law table of the built database, computed by the engine's entries. No program state
// in between, so a test sees only what the engine does with the value it is given.
// Every test makes its studies, reaches their laws and runs them here.
#pragma once

#include "camdesign/calc/Calcul.h"
#include "camdesign/calc/Conjuguees.h"
#include "camdesign/calc/EtudeCame.h"
#include "camdesign/calc/FichierLoi.h"
#include "laws/Lois.h"
#include "platform/Avis.h"
#include "platform/Base.h"
#include "study/LoisEtat.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

// Table "Lois" of the built database (rows 1 to its count, row 0 empty), read once for the
// whole test program from a copy of its own, so no test opens the built file.
inline const CatalogueLois& LoisDeLaBase()
{
    static const CatalogueLois lois = [] {
        QTemporaryDir dossier;
        const QString copie = dossier.filePath(QStringLiteral("BaseDatos.Mdb"));
        if (!dossier.isValid() || !QFile::copy(QStringLiteral(TORNAVEL_BASE_CONSTRUITE), copie))
            throw std::runtime_error("the built database could not be copied");
        const std::unique_ptr<Base> base = Base::Ouvre(copie);
        std::vector<DefinitionLoi> table = LitTableLois(base->OuvreTable(QStringLiteral("Lois")));
        const int n = table.empty() ? 0 : static_cast<int>(table.size()) - 1;
        return CatalogueLois{n, std::move(table)};
    }();
    return lois;
}

// A study as a test computes it: the value the engine takes, with the law catalogue it
// is computed with (the database's unless a test gives its own).
struct CameDeTest : CameEnCalcul {
    CatalogueLois Lois = LoisDeLaBase();
};

// The law table a study is computed with: rows 1 to NombreLois(c).
inline const std::vector<DefinitionLoi>& TableLois(const CameDeTest& c) { return c.Lois.TableLois; }
inline int NombreLois(const CameDeTest& c) { return c.Lois.NbLois; }

// The study computed with these laws instead (a test's own rows; none: an empty table).
inline void DonneLois(CameDeTest& c, std::vector<DefinitionLoi> table)
{
    c.Lois.NbLois = table.empty() ? 0 : static_cast<int>(table.size()) - 1;
    c.Lois.TableLois = std::move(table);
}

// A new study: every input and result at its start value, the database's laws.
inline CameDeTest NouvelleCame() { return CameDeTest{}; }

// A segment as the segment window leaves it: angles and positions alike, its time at the
// study's speed, valid.
inline SegmentLoi SegmentCame(const CameEnCalcul& c, double debut, double fin, double duree, const QString& loi,
                              double coefS = 0.5)
{
    SegmentLoi s;
    s.AngleDebut = s.PositionDebut = debut;
    s.AngleFin = s.PositionFin = fin;
    s.Duree = duree;
    s.Temps = duree / c.VitesseCame / 6;
    s.NomLoi = loi;
    s.CoefS = coefS;
    s.SegmentValide = true;
    return s;
}

// The study's segments 1..n (row 0 left empty).
inline void DonneSegments(CameEnCalcul& c, std::vector<SegmentLoi> liste)
{
    liste.insert(liste.begin(), SegmentLoi{});
    c.Segments = std::move(liste);
    c.NbSegments = static_cast<int>(c.Segments.size()) - 1;
}

// Arm pivoted at (120, 0), roller arm 80 mm, rise 20 to 50 degrees (cycloidal, 100
// degrees), dwell, return (modified sine, 100 degrees), dwell, at the study's speed.
inline void MecanismeAngulaire(CameEnCalcul& c)
{
    c.PivotX = 120;
    c.PivotY = 0;
    c.LongueurBras = 80;
    c.LongueurBrasA = 100;
    c.AnglePO1A = 0;
    c.RayonGalet = 10;
    c.AngleMontage = 270;
    DonneSegments(c, {SegmentCame(c, 20, 50, 100, "CYC"), SegmentCame(c, 50, 50, 80, "CYC"),
                      SegmentCame(c, 50, 20, 100, "MS"), SegmentCame(c, 20, 20, 80, "CYC")});
}

// A conjugate pair whose pivot stands off the line of centres and whose arms differ: pivot
// (120, 30), arm R1 90 mm and R2 95 mm, rollers of 8 mm, R2 70 degrees behind R1.
inline void BrasConjuguesDecales(CameEnCalcul& c)
{
    c.Type = TypeCame::ConjuguesOscillation;
    c.PivotX = 120;
    c.PivotY = 30;
    c.LongueurBrasGuide = 90;
    c.RayonGaletGuide = 8;
    c.LongueurBrasSuiveur = 95;
    c.RayonGaletSuiveur = 8;
    c.AngleBrasConjugues = 70;
}

// The study computed, its results (started from those it held) and its type taken back
// into the test's value, as the program's callers take them.
template <class Issue, class Calcul>
Issue Garde(CameDeTest& c, TypeCame type, Calcul calcul)
{
    Issue issue = calcul(std::move(static_cast<ResultatsCame&>(c)));
    c.Type = type;
    static_cast<ResultatsCame&>(c) = std::move(issue.Resultats);
    return issue;
}
inline IssueCame Issue(CameDeTest& c, TypeCame type)
{
    return Garde<IssueCame>(c, type, [&](ResultatsCame depart) {
        return CalculeEtude(static_cast<const DonneesEtudeCame&>(c), c.Lois, type, std::move(depart));
    });
}

// For a test fixture: what the calculations told, shown as a window shows it and kept in
// order (releve), and whether the last whole calculation refused (a refusal or a failed check).
struct DitsDuCalcul {
    ReleveAvis releve;
    static void Dit(std::vector<Avis> avis)
    {
        for (Avis& a : avis)
            Signale(std::move(a));
    }
    static inline bool Refusee = false;
    static void Dit(IssueCame issue)
    {
        Refusee = !issue.Reussi;
        Dit(std::move(issue.Messages));
    }
};

// The whole calculation of one cam type on the study, whatever its type says.
inline IssueCame CalculeAngulaire(CameDeTest& c) { return Issue(c, TypeCame::Angulaire); }
inline IssueCame CalculeLineaire(CameDeTest& c) { return Issue(c, TypeCame::Lineaire); }
inline IssueCame CalculeCylindrique(CameDeTest& c) { return Issue(c, TypeCame::Cylindrique); }
inline IssueCame CalculeOscillation(CameDeTest& c) { return Issue(c, TypeCame::Oscillation); }
// The one its type names.
inline IssueCame CalculeSelonType(CameDeTest& c) { return Issue(c, c.Type); }
// The conjugate pair of the study.
inline CalculConjugue CalculeConjuguees(CameDeTest& c)
{
    return Garde<CalculConjugue>(c, TypeCame::ConjuguesOscillation, [&](ResultatsCame depart) {
        return CalculeEtudeConjuguee(static_cast<const DonneesEtudeCame&>(c), c.Lois, std::move(depart));
    });
}

// A law point file read into the study's PointsLoiFichier by the file reader, which changes
// them only when the whole file was read: empty text, or the reason to show.
inline QString ChargeFichierLoi(CameEnCalcul& c, const QString& chemin)
{
    DefinitionLoi loi;
    const std::optional<Avis> refus = ChargeFichierLoi(chemin, c.PointsLoiFichier, loi);
    return refus ? refus->Texte() : QString();
}
// The study of one 360-degree segment with the file law, the rest of `segment` as given.
inline void EtudeFichierLoi(CameEnCalcul& c, const SegmentLoi& segment)
{
    c.Segments = SegmentsFichierLoi(segment);
    c.NbSegments = 1;
}
