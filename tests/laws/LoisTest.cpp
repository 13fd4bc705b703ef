#include "laws/Lois.h"
#include "platform/Base.h"
#include "platform/Avis.h"
#include "platform/Erreurs.h"
#include "camdesign/calc/EtudeCame.h"
#include "state/Etat.h"
#include "support/Support.h"
#include "study/LoisEtat.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

const double PI = std::numbers::pi;

// The catalogue the tests evaluate on (the database's, as ChargeLois loads it, or rows of
// their own) and what the last evaluation left: values of the tests' own.
CatalogueLois& Catalogue()
{
    static CatalogueLois c;
    return c;
}
EvaluationLoi& Evaluation()
{
    static EvaluationLoi e;
    return e;
}

// What the engine refused, in order.
std::vector<Avis> refusMoteur;

// The engine on a segment: false when it refuses it (its refusal kept in refusMoteur).
bool EvalueSur(const CatalogueLois& lois, EvaluationLoi& e, const SegmentLoi& segment, bool evalue = true,
            RepereSegment repere = {})
{
    std::optional<Avis> refus = CalculeSegment(lois, e, segment, evalue, repere);
    if (refus)
        refusMoteur.push_back(std::move(*refus));
    return !refus;
}

// Segment i of the study on the catalogue: false when the engine refuses it.
bool EvalueSegment(int i)
{
    const SegmentLoi segment = Etat.Came->Segments[static_cast<size_t>(i)];
    return EvalueSur(Catalogue(), Evaluation(), segment);
}

// The study's edited law (row 0 of LoiEdition) over its NbPoints intervals, into its
// points: false when the engine refuses it (its refusal kept in refusMoteur).
bool CalculeLoiEditee(RepereSegment repere = {})
{
    std::optional<Avis> refus =
        CalculeLoiEdition(Etat.LoiEdition[0], Etat.Came->NbPoints, Evaluation().PointsNormalises, repere);
    if (refus)
        refusMoteur.push_back(std::move(*refus));
    return !refus;
}

// Row `ligne` of the catalogue prepared; an empty law when it is refused.
DefinitionLoi Preparee(int ligne)
{
    DefinitionLoi l;
    EXPECT_FALSE(LoiPreparee(Catalogue(), ligne, l)) << ligne;
    return l;
}

int Ligne(const QString& nom)
{
    for (int k = 1; k <= Catalogue().NbLois; ++k)
        if (Catalogue().TableLois[k].NomLoi == nom)
            return k;
    return -1;
}

void Segment(int i, const QString& nom, double duree, double s = 0.5)
{
    if (static_cast<int>(Etat.Came->Segments.size()) <= i)
        Etat.Came->Segments.resize(i + 1);
    Etat.Came->Segments[i].NomLoi = nom;
    Etat.Came->Segments[i].Duree = duree;
    Etat.Came->Segments[i].CoefS = s;
}

bool MemesValeurs(const DefinitionLoi& a, const DefinitionLoi& b)
{
    return a.NomLoi == b.NomLoi && a.Ca == b.Ca && a.Cv == b.Cv && a.CoefA == b.CoefA && a.CoefB == b.CoefB
        && a.CoefC == b.CoefC && a.CoefD == b.CoefD && a.CoefS == b.CoefS && a.LargeurA == b.LargeurA
        && a.LargeurD == b.LargeurD && a.K4 == b.K4 && a.K7 == b.K7;
}

// A law built in a row of its own, outside the database.
void LoiSeule(double a, double b, double c, double d)
{
    Catalogue().NbLois = 1;
    Catalogue().TableLois.assign(2, DefinitionLoi{});
    Catalogue().TableLois[1].NomLoi = QStringLiteral("Essai");
    Catalogue().TableLois[1].CoefA = a;
    Catalogue().TableLois[1].CoefB = b;
    Catalogue().TableLois[1].CoefC = c;
    Catalogue().TableLois[1].CoefD = d;
    Evaluation().Loi = Preparee(1);
}

struct Point {
    double p, v, a;
};
Point Evalue(double x)
{
    const PointCinematique p = CalculePointLoi(Evaluation().Loi, x);
    return {p.Position, p.Vitesse, p.Acceleration};
}
Point EnPoint(const PointCinematique& p) { return {p.Position, p.Vitesse, p.Acceleration}; }

// Position, velocity and acceleration on both sides of every zone boundary, the
// mirrored ones included, and the values that every rise law must have.
void VerifieLoiSymetrique(const QString& quoi)
{
    SCOPED_TRACE(quoi.toStdString());
    const DefinitionLoi& l = Evaluation().Loi;
    const double wA = l.LargeurA, wB = l.LargeurB, wD = l.LargeurD;
    const double h = 1e-9;
    double largeurMini = 1;
    for (double w : {wA, l.LargeurC})
        if (w > 0)
            largeurMini = std::min(largeurMini, w);
    const double tolP = 2 * l.Cv * h + 1e-12;
    const double tolV = 2 * l.Ca * h + 1e-12;
    const double tolA = 2 * l.Ca * PI / largeurMini * h + 1e-9 * l.Ca;
    for (double b : {wA / 2, (wA + wB) / 2, (1 - wD) / 2, (1 + wD) / 2}) {
        for (double x : {b, 1 - b}) {
            if (x - h < 0 || x + h > 1)
                continue;
            const Point g = Evalue(x - h), d = Evalue(x + h), m = Evalue(x);
            EXPECT_NEAR(g.p, d.p, tolP) << "position at " << x;
            EXPECT_NEAR(g.v, d.v, tolV) << "velocity at " << x;
            EXPECT_NEAR(g.a, d.a, tolA) << "acceleration at " << x;
            EXPECT_NEAR(m.p, d.p, tolP) << "position on " << x;
            EXPECT_NEAR(m.v, d.v, tolV) << "velocity on " << x;
            EXPECT_NEAR(m.a, d.a, tolA) << "acceleration on " << x;
        }
    }
    const Point debut = Evalue(0), milieu = Evalue(0.5), fin = Evalue(1);
    EXPECT_NEAR(debut.p, 0, 1e-15);
    EXPECT_NEAR(debut.v, 0, 1e-15);
    EXPECT_NEAR(debut.a, wA > 0 ? 0 : l.Ca, 1e-12);
    EXPECT_NEAR(milieu.p, 0.5, 1e-12);
    EXPECT_NEAR(milieu.v, l.Cv, 1e-12);
    EXPECT_NEAR(milieu.a, 0, 1e-12);
    EXPECT_NEAR(fin.p, 1, 1e-12);
    EXPECT_NEAR(fin.v, 0, 1e-12);
    EXPECT_NEAR(fin.a, -debut.a, 1e-12);
    // Ca and Cv are the largest acceleration and velocity of the law.
    double aMax = 0, vMax = 0;
    std::vector<double> xs = {wA / 2, (wA + wB) / 2, 1 - wA / 2, 1 - (wA + wB) / 2};
    for (int i = 0; i <= 20000; ++i)
        xs.push_back(i / 20000.0);
    for (double x : xs) {
        const Point q = Evalue(x);
        aMax = std::max(aMax, std::fabs(q.a));
        vMax = std::max(vMax, q.v);
    }
    EXPECT_NEAR(aMax, l.Ca, 1e-9 * l.Ca);
    EXPECT_NEAR(vMax, l.Cv, 1e-9);
}

class Lois : public ::testing::Test {
protected:
    void SetUp() override
    {
        base = dossier.OuvreBase();
        TextesNumerotes();
        ChargeLois();
        Catalogue() = *Etat.Lois;
        Evaluation() = EvaluationLoi{};
        refusMoteur.clear();
    }
    DossierProgramme dossier;
    Base* base = nullptr;
};

} // namespace

// ---- The law table ----

TEST_F(Lois, ChargeTouteLaTableDansLOrdre)
{
    const QStringList noms = {"CYC", "SHM", "MT", "MTC50", "MS", "MSC15", "MSC20", "MSC25", "MSC33",
                              "MSC50", "MSC66", "MSC80", "MS_Spe", "MSH", "MSHC20", "MSHC33", "MSHC50"};
    ASSERT_EQ(Catalogue().NbLois, noms.size());
    ASSERT_EQ(Catalogue().TableLois.size(), static_cast<size_t>(Catalogue().NbLois) + 1);
    EXPECT_EQ(Etat.RecordsetLois, base->OuvreTable("Lois"));
    EXPECT_TRUE(Etat.RecordsetLois->Eof());
    EXPECT_TRUE(MemesValeurs(Catalogue().TableLois[0], DefinitionLoi{}));
    for (int k = 1; k <= Catalogue().NbLois; ++k) {
        const DefinitionLoi& l = Catalogue().TableLois[k];
        SCOPED_TRACE(l.NomLoi.toStdString());
        EXPECT_EQ(l.NomLoi, noms[k - 1]);
        EXPECT_NEAR(l.CoefA + l.CoefB + l.CoefC + l.CoefD, 1, 1e-15);
        EXPECT_EQ(l.CoefS, 0.5);
        EXPECT_EQ(l.K4, 0); // not prepared yet
    }
}

// The acceleration and velocity coefficients of each law: the textbook values, the
// chooser's captions, and those the engine computes from the row's widths.
// The engine on the catalogue as a value: the catalogue left as it was, row for row, and
// two evaluations of the same segment give the same points, whatever the one before left,
// for a table law, a dissymmetric one, a special one and a refused one.
TEST_F(Lois, UneEvaluationLaisseLeCatalogueTelQuelEtNeDependQueDeSonSegment)
{
    struct Cas {
        const char* nom;
        double duree, c;
        bool evaluee;
    };
    const Cas cas[] = {{"CYC", 360, 0.5, true}, {"MS", 250, 0.3, true}, {"MS_Spe_ 25", 120, 0.5, true},
                       {"MSH", 90, 0.5, true}, {"Inconnue", 90, 0.5, false}};
    const CatalogueLois& lois = *Etat.Lois;
    const std::vector<DefinitionLoi> table = lois.TableLois;
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        Segment(1, k.nom, k.duree, k.c);
        refusMoteur.clear();
        EvaluationLoi neuve;
        EXPECT_EQ(EvalueSur(lois, neuve, Etat.Came->Segments[1]), k.evaluee);
        EXPECT_EQ(std::exchange(refusMoteur, {}).size(), k.evaluee ? 0u : 1u);
        ASSERT_EQ(lois.TableLois.size(), table.size());
        for (size_t i = 0; i < table.size(); ++i)
            EXPECT_TRUE(MemesValeurs(lois.TableLois[i], table[i])) << i;

        // The same segment after another law was evaluated on the same working values.
        Segment(2, "MT", 100, 0.4);
        EvaluationLoi usee;
        ASSERT_TRUE(EvalueSur(lois, usee, Etat.Came->Segments[2]));
        EXPECT_EQ(EvalueSur(lois, usee, Etat.Came->Segments[1]), k.evaluee);
        ASSERT_EQ(neuve.PointsNormalises.size(), usee.PointsNormalises.size());
        for (size_t i = 0; i < neuve.PointsNormalises.size(); ++i) {
            const PointCinematique& a = neuve.PointsNormalises[i];
            const PointCinematique& b = usee.PointsNormalises[i];
            ASSERT_TRUE(a.Position == b.Position && a.Vitesse == b.Vitesse && a.Acceleration == b.Acceleration) << i;
        }
        refusMoteur.clear();
    }
}

TEST_F(Lois, CoefficientsDesLoisDeLaTable)
{
    struct Attendu {
        const char* nom;
        double ca, cv;         // exact values
        const char *legendeCa, *legendeCv; // chooser's captions ("" when it shows none)
    };
    const Attendu attendus[] = {
        {"CYC", 2 * PI, 2, "6.283", "2"},
        {"SHM", PI * PI / 2, PI / 2, "4.935", "1.571"},
        {"MT", 4.8881238, 2, "4.888", "2"},
        {"MTC50", 6.5174984, 4.0 / 3, "6.517", "1.333"},
        {"MS", 5.5279571, 1.7596034, "5.528", "1.76"},
        {"MSC15", 5.8382641, 1.5796206, "5.837", "1.5796"},
        {"MSC20", 5.9986304, 1.5275387, "5.999", "1.528"},
        {"MSC25", 6.1943056, 1.4787815, "6.194", "1.479"},
        {"MSC33", 6.6166040, 1.4040870, "6.616", "1.404"},
        {"MSC50", 8.01268, 1.27526, "8.013", "1.275"},
        {"MSC66", 11.0089262, 1.1680833, "11.009", "1.168"},
        {"MSC80", 17.1923136, 1.0944967, "17.192", "1.094"},
        {"MS_Spe", 8.01268, 1.27526, "", ""},
    };
    for (const Attendu& a : attendus) {
        SCOPED_TRACE(a.nom);
        const int k = Ligne(a.nom);
        ASSERT_GT(k, 0);
        const double caTable = Catalogue().TableLois[k].Ca, cvTable = Catalogue().TableLois[k].Cv;
        EXPECT_NEAR(caTable, a.ca, 1e-5);
        EXPECT_NEAR(cvTable, a.cv, 1e-5);
        if (*a.legendeCa) {
            // A caption rounds the value to its last decimal (one of them is one unit off).
            EXPECT_NEAR(caTable, QString(a.legendeCa).toDouble(), 1.5e-3);
            EXPECT_NEAR(cvTable, QString(a.legendeCv).toDouble(), 1e-3);
        }
        Evaluation().Loi = Preparee(k);
        EXPECT_NEAR(Evaluation().Loi.Ca, caTable, 1e-9);
        EXPECT_NEAR(Evaluation().Loi.Cv, cvTable, 1e-9);
        VerifieLoiSymetrique(a.nom);
    }
}

// The constant-velocity rows are the special law at their share.
TEST_F(Lois, LesLignesMSCSontLaLoiSpecialeASaPart)
{
    const std::pair<const char*, double> parts[] = {{"MSC15", 15}, {"MSC20", 20},       {"MSC25", 25},
                                                    {"MSC33", 100.0 / 3}, {"MSC50", 50}, {"MSC66", 200.0 / 3},
                                                    {"MSC80", 80}, {"MS_Spe", 50}};
    for (auto [nom, c] : parts) {
        SCOPED_TRACE(nom);
        const DefinitionLoi& l = Catalogue().TableLois[Ligne(nom)];
        const LargeursLoi w = LargeursSpeciales(c);
        EXPECT_NEAR(l.CoefA, w.A, 1e-15);
        EXPECT_EQ(l.CoefB, 0);
        EXPECT_NEAR(l.CoefC, w.C, 1e-15);
        EXPECT_NEAR(l.CoefD, w.D, 1e-15);
    }
}

// The globoidal oscillator takes codes 0 to 12, and 9 to 12 as the sine-harmonic family.
TEST_F(Lois, CodesDesFamillesDeLois)
{
    Recordset* rs = base->OuvreTable("Lois");
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        const QString nom = rs->Champ("NomLoi").toString();
        const int code = rs->Champ("CodeMan").toInt();
        SCOPED_TRACE(nom.toStdString());
        if (nom.startsWith("MSH"))
            EXPECT_TRUE(code >= 9 && code <= 12);
        else
            EXPECT_TRUE(code >= 0 && code <= 8);
    }
}

TEST_F(Lois, UneTableVideOuIllisibleArreteLeChargement)
{
    base->Execute("UPDATE \"Lois\" SET \"Cv\" = 'deux' WHERE \"NomLoi\" = 'MT'");
    Etat.RecordsetLois->Relit();
    EXPECT_THROW(ChargeLois(), ErreurExecution);
    EXPECT_EQ(Etat.Lois->NbLois, 17); // what was loaded before stays

    base->Execute("DELETE FROM \"Lois\"");
    Etat.RecordsetLois->Relit();
    EXPECT_THROW(ChargeLois(), ErreurExecution);

    base->FermeTable(Etat.RecordsetLois);
    base->Execute("DROP TABLE \"Lois\"");
    EXPECT_THROW(ChargeLois(), ErreurExecution);
}

TEST_F(Lois, LaPremiereLigneDUnNomEnDoubleGagne)
{
    // A second "MT" of a cycloid's widths (and coefficients, a law the table may hold).
    base->Execute("INSERT INTO \"Lois\" VALUES ('MT', 6.28318530718, 2, 0.5, 0, 0.5, 0, 0.3, 3)");
    Etat.RecordsetLois->Relit();
    ChargeLois();
    ASSERT_EQ(Etat.Lois->NbLois, 18);
    Catalogue() = *Etat.Lois;
    Segment(1, "MT", 100);
    EvalueSegment(1);
    EXPECT_EQ(Evaluation().Loi.NomLoi, "MT");
    EXPECT_EQ(Evaluation().Loi.CoefB, 0.5);
    EXPECT_EQ(Evaluation().Loi.CoefS, Catalogue().TableLois[Ligne("MT")].CoefS);
}

// ---- Segment evaluation ----

TEST_F(Lois, LoisAuxLargeursRemarquables)
{
    struct Cas {
        double a, b, c, d, ca, cv;
    };
    const Cas cas[] = {
        {0.5, 0, 0.5, 0, 6.2831853, 2},
        {0, 0, 1, 0, 4.9348022, PI / 2},
        {0.25, 0.5, 0.25, 0, 4.8881238, 2},
        {0.125, 0.25, 0.125, 0.5, 6.5174984, 4.0 / 3},
        {0.25, 0, 0.75, 0, 5.5279571, 1.7596034},
        {0.1875, 0, 0.5625, 0.25, 6.1943056, 1.4787815},
        {0.25, 0.75, 0, 0, 4.8184104, 2.1903408}, // no falling zone: constant acceleration up to the middle
    };
    for (const Cas& c : cas) {
        LoiSeule(c.a, c.b, c.c, c.d);
        const QString quoi = QString("%1 %2 %3 %4").arg(c.a).arg(c.b).arg(c.c).arg(c.d);
        EXPECT_NEAR(Evaluation().Loi.Ca, c.ca, 1e-7) << quoi.toStdString();
        EXPECT_NEAR(Evaluation().Loi.Cv, c.cv, 1e-7) << quoi.toStdString();
        if (c.c > 0)
            VerifieLoiSymetrique(quoi);
        // Preparing twice changes nothing.
        const DefinitionLoi avant = Evaluation().Loi;
        DefinitionLoi encore = avant;
        EXPECT_FALSE(PrepareLoi(encore));
        EXPECT_TRUE(MemesValeurs(avant, encore));
    }
}

TEST_F(Lois, LimiteDeLaZone3EtSonMiroir)
{
    LoiSeule(0.125, 0.25, 0.125, 0.5); // zone 4 from 0.25 to 0.75
    const Point z3 = Evalue(0.25);
    EXPECT_EQ(CalculeZone3(Evaluation().Loi, 0.25).Position, z3.p);
    EXPECT_EQ(CalculeZone3(Evaluation().Loi, 0.25).Acceleration, z3.a);
    const Point z4 = Evalue(0.75);
    EXPECT_EQ(1 - CalculeZone4(Evaluation().Loi, 0.25).Position, z4.p);
    EXPECT_NEAR(z3.p + z4.p, 1, 1e-12);
    EXPECT_NEAR(z3.v, z4.v, 1e-12);
    const Point bord = EnPoint(CalculeZone3(Evaluation().Loi, 0.25));
    EXPECT_NEAR(CalculeZone4(Evaluation().Loi, 0.25).Position, bord.p, 1e-12);
    EXPECT_NEAR(CalculeZone4(Evaluation().Loi, 0.25).Vitesse, bord.v, 1e-12);

    // A falling zone of no width, met exactly on a point, gives the limit values.
    LoiSeule(0.25, 0.75, 0, 0);
    Segment(1, "Essai", 100);
    EvalueSegment(1);
    const PointCinematique& m = Evaluation().PointsNormalises[50];
    EXPECT_NEAR(m.Position, 0.5, 1e-12);
    EXPECT_NEAR(m.Vitesse, Evaluation().Loi.Cv, 1e-12);
    EXPECT_EQ(m.Acceleration, Evaluation().Loi.Ca);
    for (const auto& p : Evaluation().PointsNormalises)
        EXPECT_TRUE(std::isfinite(p.Position) && std::isfinite(p.Vitesse) && std::isfinite(p.Acceleration));
}

TEST_F(Lois, SegmentSymetriqueEtDissymetrique)
{
    for (const char* nom : {"CYC", "SHM", "MT", "MS"}) {
        SCOPED_TRACE(nom);
        Segment(1, nom, 360);
        EXPECT_TRUE(EvalueSegment(1));
        const std::vector<PointCinematique> symetrique = Evaluation().PointsNormalises;
        ASSERT_EQ(symetrique.size(), 361u);
        const double a0 = symetrique.front().Acceleration;

        // One unit in the last place away from 0.5 goes through the stretching formulas.
        Segment(1, nom, 360, std::nextafter(0.5, 1.0));
        EvalueSegment(1);
        for (size_t i = 0; i < symetrique.size(); ++i) {
            EXPECT_NEAR(Evaluation().PointsNormalises[i].Position, symetrique[i].Position, 1e-12);
            EXPECT_NEAR(Evaluation().PointsNormalises[i].Vitesse, symetrique[i].Vitesse, 1e-12);
            EXPECT_NEAR(Evaluation().PointsNormalises[i].Acceleration, symetrique[i].Acceleration, 1e-9);
        }

        // 20 intervals: enough for the shorter half's zones of every one of these laws.
        Segment(1, nom, 20, 0.3);
        EXPECT_TRUE(EvalueSegment(1));
        const double cv = Evaluation().Loi.Cv;
        const auto& p = Evaluation().PointsNormalises;
        EXPECT_DOUBLE_EQ(p[6].Position, 0.3);
        EXPECT_NEAR(p[6].Vitesse, cv, 1e-12);
        EXPECT_NEAR(p[20].Position, 1, 1e-12);
        EXPECT_NEAR(p[0].Acceleration, a0 / 0.6, 1e-12);
        EXPECT_NEAR(p[20].Acceleration, -a0 / 1.4, 1e-12);
        EXPECT_EQ(Evaluation().Dissymetrie, 0.3);
        EXPECT_EQ(Evaluation().ComplementDissymetrie, 0.7);
    }
}

// Each evaluation gives its own point: those of a segment, taken one by one in any
// order, are its rows, and the velocity is the derivative of the position.
TEST_F(Lois, LEvaluationRendSonPoint)
{
    Segment(1, "MS", 100, 0.3);
    EvalueSegment(1);
    const std::vector<PointCinematique> lignes = Evaluation().PointsNormalises;
    ASSERT_EQ(lignes.size(), 101u);
    for (int i = 100; i >= 0; i -= 7) {
        const PointCinematique p = CalculePointDissymetrique(Evaluation(), i / 100.0);
        const PointCinematique autre = CalculePointDissymetrique(Evaluation(), (100 - i) / 100.0);
        EXPECT_EQ(p.Position, lignes[i].Position) << i;
        EXPECT_EQ(p.Vitesse, lignes[i].Vitesse) << i;
        EXPECT_EQ(p.Acceleration, lignes[i].Acceleration) << i;
        EXPECT_EQ(autre.Position, lignes[100 - i].Position) << i;
        const double h = 1e-6, x = std::clamp(i / 100.0, h, 1 - h);
        const double derivee = (CalculePointDissymetrique(Evaluation(), x + h).Position - CalculePointDissymetrique(Evaluation(), x - h).Position) / (2 * h);
        EXPECT_NEAR(derivee, CalculePointDissymetrique(Evaluation(), x).Vitesse, 1e-6) << i;
    }
}

// A stretched law stays continuous where its two halves meet.
TEST_F(Lois, LesDeuxMoitiesDissymetriquesSeRejoignent)
{
    LoiSeule(0.25, 0, 0.75, 0);
    Evaluation().Dissymetrie = 0.3;
    Evaluation().ComplementDissymetrie = 0.7;
    const double h = 1e-9;
    const Point g = EnPoint(CalculePointDissymetrique(Evaluation(), 0.3 - h));
    const Point d = EnPoint(CalculePointDissymetrique(Evaluation(), 0.3 + h));
    EXPECT_NEAR(d.p, g.p, 1e-8);
    EXPECT_NEAR(d.v, g.v, 1e-8);
    EXPECT_NEAR(d.a, g.a, 1e-6);
}

// A span of a fractional number of intervals has the rows it holds, each at its own place:
// none rounded, and no row past the last left at zero.
TEST_F(Lois, UneDureeFractionnaireGardeSesLignesASaPlace)
{
    struct Cas {
        double duree;
        size_t lignes;
        int dernierEvalue;
    };
    for (const Cas& c : {Cas{120, 121, 120}, Cas{90.5, 91, 90}, Cas{91.5, 92, 91}}) {
        SCOPED_TRACE(c.duree);
        Segment(1, "CYC", c.duree);
        EvalueSegment(1);
        ASSERT_EQ(Evaluation().PointsNormalises.size(), c.lignes);
        for (int i = 1; i <= c.dernierEvalue; ++i)
            EXPECT_GT(Evaluation().PointsNormalises[i].Position, 0);
        EXPECT_EQ(Evaluation().PointsNormalises[c.dernierEvalue].Position, CalculePointLoi(Evaluation().Loi, c.dernierEvalue / c.duree).Position);
        for (size_t i = c.dernierEvalue + 1; i < c.lignes; ++i) {
            EXPECT_EQ(Evaluation().PointsNormalises[i].Position, 0);
            EXPECT_EQ(Evaluation().PointsNormalises[i].Vitesse, 0);
        }
    }
}

TEST_F(Lois, LoiSpecialeLueApresSpe)
{
    struct Cas {
        const char* nom;
        double c;
    };
    const std::vector<DefinitionLoi> table = Catalogue().TableLois;
    for (const Cas& c : {Cas{"MS_Spe_ 25", 25}, Cas{"MS_Spe_25", 25}, Cas{"MS_Spe_12.5", 12.5},
                         Cas{"MS_Spe_5", 5}, Cas{"MS_Spe_ 99.5", 99.5}, Cas{"XSpe_ 50", 50},
                         Cas{"MS_Spe_0", 0}, Cas{"MS_Spe_ 0.0", 0}}) {
        SCOPED_TRACE(c.nom);
        // 99.5 % at constant velocity leaves zones of 1/1600 of the span: 1600 intervals.
        Segment(2, c.nom, 1600);
        EXPECT_TRUE(EvalueSegment(2));
        const DefinitionLoi& l = Evaluation().Loi;
        const LargeursLoi w = LargeursSpeciales(c.c);
        EXPECT_TRUE(l.NomLoi.isEmpty());
        EXPECT_EQ(l.CoefA, w.A);
        EXPECT_EQ(l.CoefB, 0);
        EXPECT_EQ(l.CoefC, w.C);
        EXPECT_EQ(l.CoefD, w.D);
        EXPECT_NEAR(Evaluation().PointsNormalises.back().Position, 1, 1e-12);
        VerifieLoiSymetrique(c.nom);
        for (int k = 1; k <= Catalogue().NbLois; ++k)
            EXPECT_TRUE(MemesValeurs(table[k], Catalogue().TableLois[k]));
    }
    Segment(2, "MS_Spe_ 25", 720);
    EvalueSegment(2);
    EXPECT_NEAR(Evaluation().Loi.Ca, 6.1943056, 1e-7);
    EXPECT_NEAR(Evaluation().Loi.Cv, 1.4787815, 1e-7);
    // No share at constant velocity is the plain modified sine: Ca = 4 pi^2 / (pi + 4),
    // Cv = Ca / pi.
    Segment(2, "MS_Spe_0", 720);
    EXPECT_TRUE(EvalueSegment(2));
    const double pi = std::numbers::pi;
    EXPECT_NEAR(Evaluation().Loi.Ca, 4 * pi * pi / (pi + 4), 1e-9);
    EXPECT_NEAR(Evaluation().Loi.Cv, 4 * pi / (pi + 4), 1e-9);
    EXPECT_TRUE(refusMoteur.empty());
}

TEST_F(Lois, UneLoiSpecialeEntreDeuxSegmentsNeChangeRien)
{
    Segment(1, "MSC25", 200, 0.4);
    Segment(2, "MS_Spe_ 70", 150);
    Segment(3, "MSC25", 200, 0.4);
    EvalueSegment(1);
    const auto premier = Evaluation().PointsNormalises;
    EvalueSegment(2);
    EvalueSegment(3);
    ASSERT_EQ(Evaluation().PointsNormalises.size(), premier.size());
    for (size_t i = 0; i < premier.size(); ++i) {
        EXPECT_EQ(Evaluation().PointsNormalises[i].Position, premier[i].Position);
        EXPECT_EQ(Evaluation().PointsNormalises[i].Acceleration, premier[i].Acceleration);
    }
}

// The evaluation computes its law's coefficients from the widths; the catalogue keeps
// what the table holds, however many segments are evaluated on it.
TEST_F(Lois, LesCoefficientsCalculesSontCeuxDeLEvaluationLaTableResteTelleQuelle)
{
    base->Execute("UPDATE \"Lois\" SET \"Ca\" = 99, \"Cv\" = 98 WHERE \"NomLoi\" = 'MT'");
    Etat.RecordsetLois->Relit();
    ChargeLois();
    Catalogue() = *Etat.Lois;
    const std::vector<DefinitionLoi> table = Etat.Lois->TableLois;
    const int mt = Ligne("MT");
    EXPECT_EQ(Etat.Lois->TableLois[mt].Ca, 99);
    for (int fois = 0; fois < 3; ++fois)
        for (const char* nom : {"MT", "CYC", "MS_Spe_ 40", "SHM"}) {
            Segment(1, nom, 90, 0.45);
            EvaluationLoi e;
            ASSERT_TRUE(EvalueSur(*Etat.Lois, e, Etat.Came->Segments[1]));
            if (QLatin1String(nom) == QLatin1String("MT")) {
                EXPECT_NEAR(e.Loi.Ca, 4.8881238, 1e-7);
                EXPECT_NEAR(e.Loi.Cv, 2, 1e-12);
                EXPECT_EQ(e.Loi.CoefB, table[mt].CoefB);
            }
        }
    EXPECT_EQ(Etat.Lois->TableLois[mt].Ca, 99);
    EXPECT_EQ(Etat.Lois->TableLois[mt].Cv, 98);
    for (int k = 0; k <= Etat.Lois->NbLois; ++k)
        EXPECT_TRUE(MemesValeurs(Etat.Lois->TableLois[k], table[k])) << k;
}

// ---- Refusals ----

TEST_F(Lois, NomInconnuRefuseSansLireAuDelaDeLaTable)
{
    for (const char* nom : {"cyc", "CYC ", "Fichier", "Sinus", "Spe_ 50", ""}) {
        SCOPED_TRACE(nom);
        refusMoteur.clear();
        Evaluation().PointsNormalises.assign(5, PointCinematique{1, 1, 1});
        Segment(1, nom, 90);
        EXPECT_FALSE(EvalueSegment(1));
        ASSERT_EQ(refusMoteur.size(), 1u);
        const auto& m = refusMoteur.front();
        EXPECT_EQ(m.Texte(), Texte(103) + " ' " + nom + " ' " + Texte(521));
        EXPECT_EQ(m.icone, Icone::Critique);
        ASSERT_EQ(Evaluation().PointsNormalises.size(), 91u);
        for (const auto& p : Evaluation().PointsNormalises)
            EXPECT_TRUE(p.Position == 0 && p.Vitesse == 0 && p.Acceleration == 0);
    }
    // Each segment tells its own outcome: a refusal before does not make the next law,
    // a table law or a special one, look refused.
    Segment(1, "CYC", 90);
    EXPECT_TRUE(EvalueSegment(1));
    Segment(1, "XYZ", 90);
    EXPECT_FALSE(EvalueSegment(1));
    Segment(1, "MS_Spe_ 25", 90);
    EXPECT_TRUE(EvalueSegment(1));
    EXPECT_EQ(Evaluation().PointsNormalises.size(), 91u);
}

TEST_F(Lois, ParametreSpecialHorsDesBornesRefuse)
{
    const std::vector<DefinitionLoi> table = Catalogue().TableLois;
    Segment(1, "MS_Spe_ 25", 90);
    EvalueSegment(1);
    const DefinitionLoi ligne0 = Catalogue().TableLois[0];
    for (const char* nom : {"MS_Spe_ 100", "MS_Spe_ 100.0", "MS_Spe_150", "MS_Spe_-5", "MS_Spe", "MS_Spe_", "MS_Spe_abc"}) {
        SCOPED_TRACE(nom);
        refusMoteur.clear();
        Segment(1, nom, 90);
        EXPECT_FALSE(EvalueSegment(1));
        ASSERT_EQ(refusMoteur.size(), 1u);
        EXPECT_EQ(refusMoteur.front().Texte(), Texte(416));
        ASSERT_EQ(Evaluation().PointsNormalises.size(), 91u);
        EXPECT_EQ(Evaluation().PointsNormalises[90].Position, 0);
        EXPECT_TRUE(MemesValeurs(Catalogue().TableLois[0], ligne0));
        for (int k = 1; k <= Catalogue().NbLois; ++k)
            EXPECT_TRUE(MemesValeurs(table[k], Catalogue().TableLois[k]));
    }
    double c = 0;
    EXPECT_TRUE(LitParametreSpecial("MS_Spe_ 0.5", c));
    EXPECT_EQ(c, 0.5);
}

TEST_F(Lois, CoefficientDeSymetrieEtDureeRefuses)
{
    for (double s : {0.0, 1.0, -0.2, 1.5, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(s);
        refusMoteur.clear();
        Segment(1, "MS", 40, s);
        EXPECT_FALSE(EvalueSegment(1));
        ASSERT_EQ(refusMoteur.size(), 1u);
        EXPECT_EQ(refusMoteur.front().Titre(), Texte(522));
        EXPECT_TRUE(refusMoteur.front().Texte() == Texte(779));
        EXPECT_EQ(Evaluation().PointsNormalises.size(), 41u);
    }
    for (double duree : {0.0, -30.0}) {
        SCOPED_TRACE(duree);
        refusMoteur.clear();
        Segment(1, "MS", duree);
        EXPECT_FALSE(EvalueSegment(1));
        ASSERT_EQ(refusMoteur.size(), 1u);
        EXPECT_EQ(refusMoteur.front().Texte(), Texte(69));
        for (const auto& p : Evaluation().PointsNormalises)
            EXPECT_EQ(p.Position, 0);
    }
    Segment(1, "MS", 40000); // more points than a 16-bit count holds
    EXPECT_THROW(EvalueSegment(1), ErreurExecution);
}

// A row with no widths (a law point file's row) has no rise to evaluate.
TEST_F(Lois, UneLigneSansLargeursNEstPasEvaluee)
{
    Catalogue().NbLois = 1;
    Catalogue().TableLois.assign(2, DefinitionLoi{});
    Catalogue().TableLois[1].NomLoi = "Fichier";
    Segment(1, "Fichier", 90);
    refusMoteur.clear();
    EXPECT_FALSE(EvalueSegment(1));
    ASSERT_EQ(refusMoteur.size(), 1u);
    EXPECT_EQ(refusMoteur[0].Texte(), Texte(725).arg("Fichier"));
    for (const auto& p : Evaluation().PointsNormalises)
        EXPECT_EQ(p.Position, 0);
    refusMoteur.clear();
    // Refused with the law named, or the row that does not exist; the law given is kept.
    DefinitionLoi l;
    l.NomLoi = "avant";
    const auto sansLargeurs = LoiPreparee(Catalogue(), 1, l);
    ASSERT_TRUE(sansLargeurs);
    EXPECT_EQ(sansLargeurs->Texte(), Texte(725).arg("Fichier"));
    const auto inexistante = LoiPreparee(Catalogue(), 2, l);
    ASSERT_TRUE(inexistante);
    EXPECT_EQ(inexistante->Texte(), Texte(720).arg(2));
    EXPECT_EQ(l.NomLoi, "avant");
}

// ---- Modified sine-harmonic rise and return ----

namespace {
void LoiEdition(double a, double b, double c, double ca, int nbPoints)
{
    Etat.LoiEdition.assign(1, DefinitionLoi{});
    Etat.LoiEdition[0].CoefA = a;
    Etat.LoiEdition[0].CoefB = b;
    Etat.LoiEdition[0].CoefC = c;
    Etat.LoiEdition[0].Ca = ca;
    Etat.Came->NbPoints = nbPoints;
}

// As the standard-law window prepares a row of the table.
void LoiEditionDeLaTable(int k, int nbPoints)
{
    const DefinitionLoi& l = Catalogue().TableLois[k];
    LoiEdition(l.CoefA, l.CoefC, 2 * l.CoefD, l.Ca, nbPoints);
}
} // namespace

TEST_F(Lois, MonteeEtRetourSinusHarmonique)
{
    // Over 16 intervals (the fewest this law takes: its first zone, a / 2 = 0.125 of the
    // rise, is 1/16 of the span), rows 0, 2, 4, 6, 8 are the rise at x = 0, 0.25, 0.5,
    // 0.75, 1.
    LoiEdition(0.25, 0.75, 0, 5.2145661, 16);
    ASSERT_TRUE(CalculeLoiEditee());
    const double attendus[5][3] = {{0, 0, 0},
                                   {0.110535, 1.037405, 4.515947},
                                   {0.471654, 1.659848, 0},
                                   {0.845251, 1.173690, -3.687255},
                                   {1, 0, -5.214566}};
    const auto& p = Evaluation().PointsNormalises;
    ASSERT_EQ(p.size(), 17u);
    for (int i = 0; i <= 8; ++i) {
        SCOPED_TRACE(i);
        if (i % 2 == 0) {
            EXPECT_NEAR(p[i].Position, attendus[i / 2][0], 1e-6);
            EXPECT_NEAR(p[i].Vitesse, attendus[i / 2][1], 1e-6);
            EXPECT_NEAR(p[i].Acceleration, attendus[i / 2][2], 1e-6);
        }
        if (i < 8) {
            EXPECT_EQ(p[16 - i].Position, p[i].Position);
            EXPECT_EQ(p[16 - i].Vitesse, -p[i].Vitesse);
            EXPECT_EQ(p[16 - i].Acceleration, p[i].Acceleration);
        }
    }
    // The top row is its own mirror: its velocity is stored negated.
    const double v = (5.2145661 * 1 / PI) * std::cos(PI / 2);
    EXPECT_EQ(p[8].Vitesse, -v);

    // Without a first zone the start point meets no zone and stays at zero.
    LoiEdition(0, 1, 0, 4, 8);
    ASSERT_TRUE(CalculeLoiEditee());
    EXPECT_EQ(p[0].Acceleration, 0);
    EXPECT_GT(p[1].Acceleration, 0);

    refusMoteur.clear();
    Etat.Came->NbPoints = 0;
    EXPECT_FALSE(CalculeLoiEditee());
    ASSERT_EQ(refusMoteur.size(), 1u);
    EXPECT_EQ(refusMoteur[0].Texte(), Texte(726));
    refusMoteur.clear();
}

// The sine-harmonic rows carry the coefficient that makes their rise continuous.
TEST_F(Lois, LesLignesMSHSontContinues)
{
    for (const char* nom : {"MSH", "MSHC20", "MSHC33", "MSHC50"}) {
        SCOPED_TRACE(nom);
        const int k = Ligne(nom);
        ASSERT_GT(k, 0);
        const DefinitionLoi& l = Catalogue().TableLois[k];
        EXPECT_EQ(l.CoefB, 0);
        const int n = 7200;
        LoiEditionDeLaTable(k, n);
        ASSERT_TRUE(CalculeLoiEditee());
        const auto& p = Evaluation().PointsNormalises;
        const double h = 2.0 / n; // step of the rise's abscissa
        double vMax = 0, aMax = 0;
        for (int i = 1; i <= n / 2; ++i) {
            EXPECT_LE(std::fabs(p[i].Position - p[i - 1].Position), l.Cv * h * 1.0001) << i;
            EXPECT_LE(std::fabs(p[i].Vitesse - p[i - 1].Vitesse), l.Ca * h * 1.0001) << i;
            EXPECT_LE(std::fabs(p[i].Acceleration - p[i - 1].Acceleration), l.Ca * PI / l.CoefA * h) << i;
            vMax = std::max(vMax, p[i].Vitesse);
            aMax = std::max(aMax, std::fabs(p[i].Acceleration));
        }
        EXPECT_NEAR(p[n / 2].Position, 1, 1e-12);
        EXPECT_NEAR(p[n / 2].Acceleration, -l.Ca, 1e-12);
        EXPECT_NEAR(vMax, l.Cv, 1e-9);
        EXPECT_NEAR(aMax, l.Ca, 1e-9);
        // The velocity of the constant part meets the decelerating quarter sine: the
        // position there is continuous only with the row's coefficient.
        LoiEditionDeLaTable(k, n);
        Etat.LoiEdition[0].Ca *= 1.001;
        ASSERT_TRUE(CalculeLoiEditee());
        double saut = 0;
        for (int i = 1; i <= n / 2; ++i)
            saut = std::max(saut, std::fabs(p[i].Position - p[i - 1].Position));
        EXPECT_GT(saut, l.Cv * h * 1.01);
    }
}

// A cam segment that names a sine-harmonic law is a plain rise; the row keeps the
// coefficient that the rise-and-return evaluation reads.
TEST_F(Lois, UnSegmentMSHGardeLeCoefficientDeLaTable)
{
    const int k = Ligne("MSH");
    const DefinitionLoi avant = Catalogue().TableLois[k];
    Segment(1, "MSH", 360);
    EXPECT_TRUE(EvalueSegment(1));
    // Built on the empty row: the law has no name of its own.
    EXPECT_TRUE(Evaluation().Loi.NomLoi.isEmpty());
    EXPECT_NEAR(Evaluation().Loi.Ca, 5.5279571, 1e-7);
    EXPECT_NEAR(Evaluation().PointsNormalises.back().Position, 1, 1e-12);
    EXPECT_TRUE(MemesValeurs(avant, Catalogue().TableLois[k]));

    LoiEditionDeLaTable(k, 16);
    ASSERT_TRUE(CalculeLoiEditee());
    EXPECT_NEAR(Evaluation().PointsNormalises[2].Position, 0.110535, 1e-6);
    EXPECT_NEAR(Evaluation().PointsNormalises[8].Acceleration, -5.214566, 1e-6);
}

// ---- A segment too short for its points ----

// The fewest intervals, worked by hand: the narrowest zone where the acceleration follows a
// sine is zone 1 or 3 of a half, wA/2 or wC/2 of the symmetric law, stretched to d or 1 - d
// of the segment (x 2d); each needs one interval: n >= 1 / (min(wA, wC) x min(d, 1 - d)).
TEST_F(Lois, UnSegmentTropCourtPourSaLoiEstRefuseEnNommantLeMinimum)
{
    struct Cas {
        const char* nom;
        double d;
        int minimum;
    };
    // Texts that keep their arguments in sight, so that each value is checked in its place.
    TextesNumerotes(1500, QStringLiteral("T%1 <%2> <%3> <%4> <%5>"));
    const Cas cas[] = {
        {"CYC", 0.5, 4},          // 0.5 x 0.5 = 1/4
        {"CYC", 0.1, 20},         // 0.5 x 0.1 = 1/20
        {"SHM", 0.5, 2},          // zone 3 alone, 1 x 0.5
        {"MT", 0.5, 8},           // 0.25 x 0.5
        {"MS", 0.5, 8},           // 0.25 x 0.5
        {"MS", 0.75, 16},         // 0.25 x 0.25
        {"MSC33", 0.5, 12},       // 1/6 x 0.5
        {"MSC80", 0.5, 40},       // 0.05 x 0.5
        {"MS_Spe_ 50", 0.5, 16},  // (100 - 50) / 400 x 0.5
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.nom) + " C " + std::to_string(c.d));
        // Just enough: every zone has its point, and the points are the law's.
        refusMoteur.clear();
        Segment(1, c.nom, c.minimum, c.d);
        EXPECT_TRUE(EvalueSegment(1));
        EXPECT_TRUE(refusMoteur.empty());
        EXPECT_NEAR(Evaluation().PointsNormalises.back().Position, 1, 1e-12);
        // One interval fewer: refused, the law and the fewest intervals named, the points zero.
        Segment(1, c.nom, c.minimum - 1, c.d);
        EXPECT_FALSE(EvalueSegment(1));
        ASSERT_EQ(refusMoteur.size(), 1u);
        const Avis& a = refusMoteur.front();
        EXPECT_EQ(a.Texte(), Texte(1201).arg(c.nom, QString::number(c.minimum - 1), QString::number(c.minimum)));
        EXPECT_EQ(a.icone, Icone::Exclamation);
        for (const auto& p : Evaluation().PointsNormalises)
            EXPECT_TRUE(p.Position == 0 && p.Vitesse == 0 && p.Acceleration == 0);
        refusMoteur.clear();
    }
    // The case reported: 1 degree at 2 points per degree, three points on a cycloidal rise,
    // as segment 2 of a cam: its number, its law, the fewest points and the span they need.
    Segment(2, "CYC", 2);
    EXPECT_FALSE(EvalueSur(Catalogue(), Evaluation(), Etat.Came->Segments[2], true, RepereSegment{2, 2}));
    ASSERT_EQ(refusMoteur.size(), 1u);
    EXPECT_EQ(refusMoteur.front().Texte(),
              Texte(1200).arg("2", "CYC", "2", "4") + "\n" + Texte(1202).arg("2", "2"));
    refusMoteur.clear();
    // At 10 points per degree, the finest step, it only says the span needed: there are no
    // more points per degree to compute with. At 8, the advice stands.
    DonneTexte(1600, QStringLiteral("T1600 <%1> <%2>"));
    for (const int pas : {8, 10}) {
        Segment(2, "CYC", 3);
        EXPECT_FALSE(EvalueSur(Catalogue(), Evaluation(), Etat.Came->Segments[2], true, RepereSegment{2, pas}));
        ASSERT_EQ(refusMoteur.size(), 1u) << pas;
        EXPECT_EQ(refusMoteur.front().Texte(), Texte(1200).arg("2", "CYC", "3", "4") + "\n"
                                                   + Texte(pas == 10 ? 1600 : 1202).arg(QString::number(pas),
                                                                                        QString::number(4.0 / pas)))
            << pas;
        refusMoteur.clear();
    }
    // A dwell takes nothing from its law: one interval is enough.
    Segment(2, "CYC", 2);
    EXPECT_TRUE(EvalueSur(Catalogue(), Evaluation(), Etat.Came->Segments[2], false, RepereSegment{2, 2}));
    EXPECT_TRUE(refusMoteur.empty());
}

// The rule against the law itself: with the fewest intervals each sine zone holds a point,
// so the largest sampled acceleration is at least cos(pi/4) of the peak Ca / (2 min(d, 1 - d)),
// where one interval fewer may hold none of its peak.
TEST_F(Lois, AvecLeMinimumChaqueZoneGardeSonPoint)
{
    for (const char* nom : {"CYC", "MS", "MT", "MSC50", "MSC80"}) {
        for (double d : {0.5, 0.3}) {
            SCOPED_TRACE(std::string(nom) + " " + std::to_string(d));
            const int k = Ligne(nom);
            ASSERT_GT(k, 0);
            const int n = IntervallesMinimaux(Catalogue().TableLois[k], d);
            Segment(1, nom, n, d);
            ASSERT_TRUE(EvalueSegment(1));
            const DefinitionLoi& l = Evaluation().Loi;
            const double pic = l.Ca / (2 * std::min(d, 1 - d));
            double plus = 0;
            for (const auto& p : Evaluation().PointsNormalises)
                plus = std::max(plus, std::fabs(p.Acceleration));
            EXPECT_GE(plus, std::cos(PI / 4) * pic * (1 - 1e-12));
            EXPECT_LE(plus, pic * (1 + 1e-12));
        }
    }
}

// A segment's law rises from its start to its end without passing either: a drum with a
// swinging arm is sized from the segment ends on that ground (only a law point file may go
// beyond them). Every law of the table, the special laws across their range, and each
// symmetry, read on a fine grid: the velocity never below zero, the position within [0, 1].
TEST_F(Lois, ToutesLesLoisRestentEntreLeursExtremites)
{
    std::vector<QString> noms;
    for (int k = 1; k <= Catalogue().NbLois; ++k)
        noms.push_back(Catalogue().TableLois[static_cast<size_t>(k)].NomLoi);
    for (const char* special : {"MS_Spe_ 1", "MS_Spe_ 25", "MS_Spe_ 50", "MS_Spe_ 90", "MS_Spe_ 99"})
        noms.push_back(QString::fromLatin1(special));
    ASSERT_GT(noms.size(), 10u);
    int evaluees = 0;
    for (const QString& nom : noms)
        for (double s : {0.1, 0.3, 0.5, 0.7, 0.9}) {
            SCOPED_TRACE(nom.toStdString() + " C " + std::to_string(s));
            SegmentLoi segment;
            segment.NomLoi = nom;
            segment.Duree = 4000;
            segment.CoefS = s;
            refusMoteur.clear();
            if (!EvalueSur(Catalogue(), Evaluation(), segment))
                continue; // a row the engine refuses moves nothing
            ++evaluees;
            double mini = 1, maxi = 0, vMini = 0;
            for (const PointCinematique& p : Evaluation().PointsNormalises) {
                mini = std::min(mini, p.Position);
                maxi = std::max(maxi, p.Position);
                vMini = std::min(vMini, p.Vitesse);
            }
            EXPECT_GE(mini, -1e-12);
            EXPECT_LE(maxi, 1 + 1e-12);
            EXPECT_GE(vMini, -1e-9);
        }
    EXPECT_GT(evaluees, 5 * 10);
}
