// The cam calculations run on the open study (Etat.Came), as the windows run them: on a
// copy of its inputs handed back once computed. What only that path does: a study refused
// or stopped by an error keeps the results of the last calculation, the law point file goes
// to the state, and the engine on a value neither reads nor writes the state meanwhile.
#include "camdesign/calc/Calcul.h"
#include "camdesign/calc/Conjuguees.h"
#include "camdesign/calc/EtudeCame.h"
#include "laws/Lois.h"
#include "platform/Avis.h"
#include "platform/Erreurs.h"
#include "state/DocumentCame.h"
#include "state/Etat.h"
#include "support/CamesEnValeur.h"
#include "support/PairesConjuguees.h"
#include "support/Support.h"
#include "study/CalculEtat.h"
#include "study/FichierLoiEtat.h"
#include "study/LoisEtat.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <set>

namespace {

const double Pi = std::numbers::pi;

class CalculEtat : public ::testing::Test, protected DitsDuCalcul {
protected:
    DossierProgramme dossier;

    void SetUp() override
    {
        dossier.OuvreBase();
        ChargeLois();
        // Each text is its own number, so a test sees which text was shown.
        TextesNumerotes(830, QStringLiteral("<%1>"));
        Etat.Came->VitesseCame = 60;
        Etat.Came->PointsParDegre = 1;
    }

};

// Each single cam type: its entry on the program state and its type on a study value.
struct TypeSimple {
    const char* type;
    IssueCame (*surEtat)();
    TypeCame surValeur;
};
const TypeSimple TypesSimples[] = {{"Angulaire", &CalculeCameAngulaire, TypeCame::Angulaire},
                                   {"Lineaire", &CalculeCameLineaire, TypeCame::Lineaire},
                                   {"Cylindrique", &CalculeCameCylindrique, TypeCame::Cylindrique},
                                   {"Oscillation", &CalculeCameOscillation, TypeCame::Oscillation}};

// The engine on a study value: the same bits as on the program state, whatever the state
// holds meanwhile, and the state left as it was.
TEST_F(CalculEtat, UneEtudeEnValeurNeLitNiNEcritLEtat)
{
    for (const TypeSimple& k : TypesSimples) {
        SCOPED_TRACE(k.type);
        ChargeLois();
        Etat.Came->VitesseCame = 60;
        Etat.Came->PointsParDegre = 2;
        MecanismeAngulaire(*Etat.Came);
        Etat.Came->DiametreCylindre = 200;
        if (QString(k.type) == "Lineaire" || QString(k.type) == "Cylindrique")
            for (SegmentLoi& s : Etat.Came->Segments)
                s.PositionDebut += 30, s.PositionFin += 30;
        Dit(k.surEtat());
        ASSERT_FALSE(Refusee);

        CameEnCalcul c = CameDeLEtat();
        const std::vector<PointLoi> loi = Etat.Came->PointsLoi;
        const std::vector<PointProfil> profil = Etat.Came->PointsProfil;
        const double maxis[] = {Etat.Came->VitesseMaxi, Etat.Came->AccelerationMaxi, Etat.Came->RayonMaxi, Etat.Came->RayonMini,
                                Etat.Came->ForceMaxi, Etat.Came->CoupleMaxi, Etat.Came->AnglePressionMaxi, Etat.Came->RayonCourbureMini};

        // A state that holds nothing of the study.
        Etat.Came->Type = TypeCame::Aucun;
        Etat.Came->PivotX = Etat.Came->PivotY = Etat.Came->LongueurBras = Etat.Came->RayonGalet = Etat.Came->VitesseCame = 0;
        Etat.Came->DiametreCylindre = 0;
        Etat.Came->PointsParDegre = Etat.Came->NbSegments = Etat.Came->NbPoints = 0;
        Etat.Came->Segments.clear();
        const std::shared_ptr<const CatalogueLois> lois = Etat.Lois;
        Etat.Lois = std::make_shared<const CatalogueLois>();
        Etat.Came->PointsLoi.clear();
        Etat.Came->PointsProfil.clear();
        const IssueCame issue = CalculeEnPlace(c, *lois, k.surValeur);
        Dit(issue.Messages);
        ASSERT_TRUE(issue.Reussi);
        EXPECT_TRUE(Etat.Came->PointsLoi.empty());
        EXPECT_TRUE(Etat.Came->Segments.empty());
        EXPECT_EQ(Etat.Came->NbPoints, 0);

        ASSERT_EQ(c.PointsLoi.size(), loi.size());
        ASSERT_EQ(c.PointsProfil.size(), profil.size());
        EXPECT_EQ(std::memcmp(c.PointsLoi.data(), loi.data(), loi.size() * sizeof(PointLoi)), 0);
        EXPECT_EQ(std::memcmp(c.PointsProfil.data(), profil.data(), profil.size() * sizeof(PointProfil)), 0);
        const double valeurs[] = {c.VitesseMaxi, c.AccelerationMaxi, c.RayonMaxi, c.RayonMini,
                                  c.ForceMaxi, c.CoupleMaxi, c.AnglePressionMaxi, c.RayonCourbureMini};
        for (size_t i = 0; i < std::size(maxis); ++i)
            EXPECT_EQ(std::memcmp(&valeurs[i], &maxis[i], sizeof(double)), 0) << i;
        // The spans read degrees again.
        EXPECT_EQ(c.Segments[1].Duree, 100);
    }
}

TEST_F(CalculEtat, FichierLoiLuSansToucherLaTableDesLois)
{
    const int nbLois = Etat.Lois->NbLois;
    const auto taille = Etat.Lois->TableLois.size();
    EXPECT_EQ(ChargeFichierLoi(FichierTest("camdesign/calc/Cycloide.Lmi")), QString());
    EXPECT_EQ(Etat.Lois->NbLois, nbLois);
    EXPECT_EQ(Etat.Lois->TableLois.size(), taille);
    ASSERT_EQ(Etat.Came->PointsLoiFichier.size(), 721u);
    // The file's own coefficients, as the reader gives them.
    std::vector<PointCinematique> points;
    DefinitionLoi loi;
    EXPECT_FALSE(ChargeFichierLoi(FichierTest("camdesign/calc/Cycloide.Lmi"), points, loi));
    EXPECT_EQ(loi.NomLoi, "Fichier");
    EXPECT_NEAR(loi.Ca, 2 * Pi, 1e-12);
    EXPECT_NEAR(loi.Cv, 2, 1e-12);
    // A deceleration stays negative.
    EXPECT_NEAR(Etat.Came->PointsLoiFichier[540].Acceleration, -2 * Pi, 1e-12);
    EXPECT_NEAR(Etat.Came->PointsLoiFichier[360].Position, 0.5, 1e-12);
}

TEST_F(CalculEtat, FichierLoiEnEchecNeChangeRien)
{
    ASSERT_EQ(ChargeFichierLoi(FichierTest("camdesign/calc/Cycloide.Lmi")), QString());
    const auto tenu = Etat.Came->PointsLoiFichier;
    const QString nom = Etat.NomFichierLoi;
    const QByteArray complet = LitFichier(FichierTest("camdesign/calc/Cycloide.Lmi"));
    const QList<QByteArray> lignes = complet.split('\n');

    const QString court = dossier.Fichier("Court.Lmi");
    EcritFichier(court, lignes.mid(0, 720).join('\n') + '\n');
    const QString mauvais = dossier.Fichier("Mauvais.Lmi");
    QList<QByteArray> abimees = lignes;
    abimees[100] = "0.1;0.2\r";
    EcritFichier(mauvais, abimees.join('\n'));

    for (const QString& fichier : {court, mauvais, dossier.Fichier("Absent.Lmi")}) {
        const QString raison = ChargeFichierLoi(fichier);
        EXPECT_FALSE(raison.isEmpty()) << fichier.toStdString();
        EXPECT_EQ(Etat.NomFichierLoi, nom);
        ASSERT_EQ(Etat.Came->PointsLoiFichier.size(), tenu.size());
        EXPECT_EQ(Etat.Came->PointsLoiFichier[100].Vitesse, tenu[100].Vitesse);
    }
    EXPECT_TRUE(ChargeFichierLoi(dossier.Fichier("Absent.Lmi")).endsWith(Texte(728)));
    EXPECT_TRUE(ChargeFichierLoi(court).contains(Texte(705)));
    const QString mauvaiseLigne = ChargeFichierLoi(mauvais);
    EXPECT_TRUE(mauvaiseLigne.contains(mauvais));
    // The line and the column left out named (the third: one ";" only).
    DonneTexte(2071, QStringLiteral("L%1 C%2 (%3):"));
    DonneTexte(2074, QStringLiteral("c3"));
    EXPECT_TRUE(ChargeFichierLoi(mauvais).contains(QStringLiteral("L101 C3 (c3): ") + Texte(2075)));

    // Longer files give their first 721 rows.
    const QString long_ = dossier.Fichier("Long.Lmi");
    EcritFichier(long_, complet + "7;7;7\r\n");
    EXPECT_EQ(ChargeFichierLoi(long_), QString());
    EXPECT_NEAR(Etat.Came->PointsLoiFichier[720].Position, 1, 1e-12);
}

TEST_F(CalculEtat, EtudeFichierLoiDepuisSonPropreSegment)
{
    Etat.Came->Segments.assign(3, SegmentLoi{});
    Etat.Came->Segments[1] = SegmentCame(*Etat.Came, 12, 62, 0, "CYC");
    Etat.Came->Segments[1].CoefS = 0.4;
    EtudeFichierLoi(Etat.Came->Segments[1]);
    ASSERT_EQ(Etat.Came->Segments.size(), 2u);
    EXPECT_EQ(Etat.Came->Segments[1].PositionDebut, 12);
    EXPECT_EQ(Etat.Came->Segments[1].PositionFin, 62);
    EXPECT_EQ(Etat.Came->Segments[1].CoefS, 0.4);
    EXPECT_EQ(Etat.Came->Segments[1].NomLoi, "Fichier");
}

// A law of the table with no zone widths (a table the database check refuses at open, so
// only a catalogue built here holds one) is refused in the middle of the calculation, naming
// the law, as the engine's other refusals are: nothing is thrown, and the study's inputs
// stay as they were typed.
TEST_F(CalculEtat, UneLoiSansLargeursEstRefuseeEnLaNommant)
{
    MecanismeAngulaire(*Etat.Came);
    const IssueCame issue = CalculeCameAngulaire();
    ASSERT_TRUE(issue.Messages.empty());
    ASSERT_TRUE(issue.Reussi);

    // The return segment's law, third of four: the rise and the dwell are computed first.
    auto lois = std::make_shared<CatalogueLois>(*Etat.Lois);
    auto ms = std::find_if(lois->TableLois.begin() + 1, lois->TableLois.end(),
                           [](const DefinitionLoi& l) { return l.NomLoi == QStringLiteral("MS"); });
    ASSERT_NE(ms, lois->TableLois.end());
    ms->CoefA = ms->CoefB = ms->CoefC = ms->CoefD = 0;
    Etat.Lois = std::move(lois);
    Etat.Came->RayonGalet = 12;
    DonneTexte(725, QStringLiteral("<725 %1>"));
    IssueCame refus;
    EXPECT_NO_THROW(refus = CalculeCameAngulaire());
    EXPECT_FALSE(refus.Reussi);
    ASSERT_EQ(refus.Messages.size(), 1u);
    EXPECT_EQ(refus.Messages[0].Texte(), QStringLiteral("<725 MS>"));

    EXPECT_EQ(Etat.Came->RayonGalet, 12);
    EXPECT_EQ(Etat.Came->Segments[1].Duree, 100);
}

// A study refused before its points are sized leaves the results of the last calculation
// whole, though the calculation starts from the study's inputs alone: every point, every
// extreme, the point count.
TEST_F(CalculEtat, UnRefusLaisseLesResultatsPrecedents)
{
    const struct {
        const char* nom;
        std::function<void()> modifie;
    } cas[] = {
        {"speed 0", [] { Etat.Came->VitesseCame = 0; }},
        {"no segment", [] { Etat.Came->NbSegments = 0; }},
        {"step 3", [] { Etat.Came->PointsParDegre = 3; }},
        {"span below half a point at step 2",
         [] { Etat.Came->PointsParDegre = 2, Etat.Came->Segments[2].Duree = 0.2; }},
        {"arm 0", [] { Etat.Came->LongueurBras = 0; }},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        Etat.Came->PointsParDegre = 1;
        Etat.Came->VitesseCame = 60;
        MecanismeAngulaire(*Etat.Came);
        Dit(CalculeCameAngulaire());
        ASSERT_FALSE(Refusee);
        const ResultatsCame avant = *Etat.Came;
        ASSERT_EQ(avant.PointsProfil.size(), 361u);

        k.modifie();
        Dit(CalculeCameAngulaire());
        ASSERT_TRUE(Refusee);
        const ResultatsCame& apres = *Etat.Came;
        EXPECT_EQ(apres.NbPoints, avant.NbPoints);
        EXPECT_EQ(apres.RayonMaxi, avant.RayonMaxi);
        EXPECT_EQ(apres.VitesseMaxi, avant.VitesseMaxi);
        EXPECT_EQ(apres.ForceMaxi, avant.ForceMaxi);
        EXPECT_EQ(apres.RayonCourbureMini, avant.RayonCourbureMini);
        const auto memes = [](const auto& a, const auto& b) {
            return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0;
        };
        EXPECT_TRUE(memes(apres.PointsLoi, avant.PointsLoi));
        EXPECT_TRUE(memes(apres.PointsProfil, avant.PointsProfil));
        EXPECT_TRUE(memes(apres.PointsAngulaires, avant.PointsAngulaires));

        // The study mended, its calculation gives the same bits again.
        Etat.Came->PointsParDegre = 1;
        Etat.Came->VitesseCame = 60;
        MecanismeAngulaire(*Etat.Came);
        Dit(CalculeCameAngulaire());
        ASSERT_FALSE(Refusee);
        EXPECT_EQ(Etat.Came->ForceMaxi, avant.ForceMaxi);
        EXPECT_TRUE(memes(Etat.Came->PointsLoi, avant.PointsLoi));
        EXPECT_TRUE(memes(Etat.Came->PointsProfil, avant.PointsProfil));
    }
}

// The conjugate pair on the open study: a pair that passes every check is noted computed in
// the study's document; a refusal, a failed check or a follower that jams notes nothing, so
// the pair computed before is still the one to save, its results no longer the inputs'.
TEST_F(CalculEtat, PaireConjugueeNoteeCalculeeQuandElleReussit)
{
    MecanismeConjugue(*Etat.Came);
    ASSERT_TRUE(CalculeCamesConjuguees().Reussi);
    EXPECT_TRUE(Etat.Document->ResultatsCourants());
    EXPECT_TRUE(Etat.Document->ModifieeDepuisEnregistrement());
    for (const RefusConjugue& r : RefusConjugues()) {
        Etat.Document->Ferme();
        MecanismeConjugue(*Etat.Came);
        ASSERT_TRUE(CalculeCamesConjuguees().Reussi) << r.cas;
        r.prepare(*Etat.Came);
        const CalculConjugue issue = CalculeCamesConjuguees();
        EXPECT_FALSE(issue.Reussi) << r.cas;
        EXPECT_EQ(issue.Cames, r.cames) << r.cas;
        EXPECT_TRUE(Etat.Document->Calculee()) << r.cas;
        EXPECT_FALSE(Etat.Document->ResultatsCourants()) << r.cas;
        EXPECT_TRUE(Etat.Document->ModifieeDepuisEnregistrement()) << r.cas;
    }
}

} // namespace

// The open study, one turn of the test mechanism, set up to compute as a cam of `type`.
void PrepareEtudeDuType(TypeCame type)
{
    Etat.Came->Type = type;
    Etat.Came->VitesseCame = 60;
    Etat.Came->PointsParDegre = 1;
    MecanismeAngulaire(*Etat.Came);
    Etat.Came->DiametreCylindre = 200;
    Etat.Came->InertieO1 = 0.01;
    if (type == TypeCame::Lineaire || type == TypeCame::Cylindrique)
        for (SegmentLoi& s : Etat.Came->Segments)
            s.PositionDebut += 30, s.PositionFin += 30;
}

// The fields (a double's rank in the record) where two arrays of records differ, and in
// how many records; success when they hold the same bits.
template <class Point>
::testing::AssertionResult MemesBits(const std::vector<Point>& a, const std::vector<Point>& b)
{
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << a.size() << " records, not " << b.size();
    constexpr size_t champs = sizeof(Point) / sizeof(double);
    std::set<size_t> differents;
    size_t enregistrements = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const size_t avant = differents.size();
        bool ecart = false;
        for (size_t c = 0; c < champs; ++c)
            if (std::memcmp(reinterpret_cast<const double*>(&a[i]) + c, reinterpret_cast<const double*>(&b[i]) + c,
                            sizeof(double))) {
                differents.insert(c);
                ecart = true;
            }
        enregistrements += ecart || differents.size() > avant;
    }
    if (differents.empty())
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult r = ::testing::AssertionFailure() << enregistrements << " records differ, fields";
    for (size_t c : differents)
        r << " " << c;
    return r;
}

// Arrays handed to a calculation are written, never read: every record of every array it
// makes, every field of it, comes out as on empty arrays, whatever the records held (here
// all bits set, a NaN in every field), whether they were as many as the study's points,
// fewer or more; and a study refused on the way leaves what it wrote up to the refusal and
// zero elsewhere, as on empty arrays.
TEST_F(CalculEtat, ChaqueChampDesTableauxRepris)
{
    const auto rempli = [](auto& tableau, size_t n) {
        tableau.resize(n);
        std::memset(static_cast<void*>(tableau.data()), 0xFF, n * sizeof(tableau[0]));
    };
    struct Cas {
        TypeCame type;
        bool refusee;
    };
    const Cas cas[] = {{TypeCame::Angulaire, false}, {TypeCame::Lineaire, false}, {TypeCame::Cylindrique, false},
                       {TypeCame::Oscillation, false},
                       // The arm swings across the line from its pivot to the cam centre:
                       // refused by the arm's check, once the kinematics and the profile have run.
                       {TypeCame::Angulaire, true}};
    for (const Cas& k : cas)
        for (const int ecart : {0, -7, 7}) {
            SCOPED_TRACE(NomTypeCame(k.type).toStdString() + (k.refusee ? " refused " : " ") + std::to_string(ecart));
            PrepareEtudeDuType(k.type);
            if (k.refusee)
                Etat.Came->AnglePO1A = -35;
            const IssueCame frais = CalculeEtude(*Etat.Came, *Etat.Lois, k.type);
            ASSERT_EQ(frais.Reussi, !k.refusee);
            ASSERT_GT(frais.Resultats.PointsLoi.size(), 300u);
            if (k.refusee)
                ASSERT_GT(frais.Resultats.PointsLoi[50].Position, 0);
            const size_t n = frais.Resultats.PointsLoi.size() + static_cast<size_t>(ecart);
            ResultatsCame depart;
            rempli(depart.PointsLoi, n);
            rempli(depart.PointsProfil, n);
            rempli(depart.PointsAngulaires, n);
            const IssueCame repris = CalculeEtude(*Etat.Came, *Etat.Lois, k.type, std::move(depart));
            EXPECT_EQ(repris.Reussi, frais.Reussi);
            EXPECT_EQ(repris.Messages.size(), frais.Messages.size());
            EXPECT_TRUE(MemesBits(repris.Resultats.PointsLoi, frais.Resultats.PointsLoi));
            EXPECT_TRUE(MemesBits(repris.Resultats.PointsProfil, frais.Resultats.PointsProfil));
            if (!frais.Resultats.PointsAngulaires.empty())
                EXPECT_TRUE(MemesBits(repris.Resultats.PointsAngulaires, frais.Resultats.PointsAngulaires));
            EXPECT_EQ(repris.Resultats.ForceMaxi, frais.Resultats.ForceMaxi);
        }
}

// A calculation on the open study writes into the arrays an earlier one left, whatever that
// one was: a conjugate pair (its records hold both arms' values) or a finer study of another
// type. Each single cam then gives the same bits as on arrays of its own, at its first run
// and once the earlier study's arrays have come back to it.
TEST_F(CalculEtat, DesTableauxReprisDUneAutreEtudeDonnentLesMemesBits)
{
    const struct {
        const char* nom;
        std::function<bool()> calcule;
    } avants[] = {
        {"conjugate pair",
         [] {
             MecanismeConjugue(*Etat.Came);
             return CalculeCamesConjuguees().Reussi;
         }},
        {"finer arm disc",
         [] {
             Etat.Came->PointsParDegre = 2;
             Etat.Came->VitesseCame = 60;
             MecanismeAngulaire(*Etat.Came);
             return CalculeCameAngulaire().Reussi;
         }},
    };
    const auto memes = [](const auto& a, const auto& b) {
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0;
    };
    for (const auto& avant : avants)
        for (const TypeSimple& k : TypesSimples) {
            SCOPED_TRACE(std::string(avant.nom) + " then " + k.type);
            PrepareEtudeDuType(k.surValeur);
            const DonneesEtudeCame entrees = *Etat.Came;
            const IssueCame frais = CalculeEtude(entrees, *Etat.Lois, k.surValeur);
            Dit(frais.Messages);
            ASSERT_TRUE(frais.Reussi);
            ASSERT_GT(frais.Resultats.PointsLoi.size(), 300u);

            ASSERT_TRUE(avant.calcule());
            static_cast<DonneesEtudeCame&>(*Etat.Came) = entrees;
            for (int passe = 0; passe < 3; ++passe) {
                SCOPED_TRACE(passe);
                Dit(k.surEtat());
                ASSERT_FALSE(Refusee);
                EXPECT_TRUE(memes(Etat.Came->PointsLoi, frais.Resultats.PointsLoi));
                EXPECT_TRUE(memes(Etat.Came->PointsProfil, frais.Resultats.PointsProfil));
                if (!frais.Resultats.PointsAngulaires.empty())
                    EXPECT_TRUE(memes(Etat.Came->PointsAngulaires, frais.Resultats.PointsAngulaires));
                EXPECT_EQ(Etat.Came->ForceMaxi, frais.Resultats.ForceMaxi);
            }
        }
}
