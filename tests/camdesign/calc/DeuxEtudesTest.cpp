// Two studies computed side by side, one that jams and one that does not: their steps
// interleaved, or each whole calculation on its own thread. Each study gets, bit for bit,
// the points, extremes and notices it gets when it is computed alone: nothing one step
// leaves for the next (the contact directions, the points that jam) passes from one
// study to the other.
#include "camdesign/calc/MoteurCame.h"
#include "camdesign/calc/Conjuguees.h"
#include "camdesign/calc/EtudeCame.h"
#include "laws/Lois.h"
#include "support/CamesEnValeur.h"
#include "support/Support.h"

#include <gtest/gtest.h>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

SegmentLoi Segment(double debut, double fin, double duree, const char* loi, double vitesseCame)
{
    SegmentLoi s;
    s.AngleDebut = s.PositionDebut = debut;
    s.AngleFin = s.PositionFin = fin;
    s.Duree = duree;
    s.Temps = duree / vitesseCame / 6;
    s.NomLoi = QString::fromLatin1(loi);
    s.CoefS = 0.5;
    s.SegmentValide = true;
    return s;
}

// A study with the law table of the database and its segments in both lists.
CameDeTest Etude(const char* type, double vitesseCame, std::vector<SegmentLoi> segments)
{
    CameDeTest c = NouvelleCame();
    c.Type = *TypeCameDeNom(QString::fromLatin1(type));
    c.VitesseCame = vitesseCame;
    c.PointsParDegre = 1;
    segments.insert(segments.begin(), SegmentLoi{});
    c.Segments = c.SegmentsConjugues = segments;
    c.NbSegments = static_cast<int>(segments.size()) - 1;
    return c;
}

// Swinging arm on the line of centres on the first dwell: the cam's circle pushes square to
// the arm's motion, the follower jams.
CameDeTest DisqueBloque()
{
    CameDeTest c = Etude("Angulaire", 120,
                           {Segment(0, 0, 60, "CYC", 120), Segment(0, 20, 120, "CYC", 120), Segment(20, 20, 60, "CYC", 120),
                            Segment(20, 0, 120, "CYC", 120)});
    c.PivotX = 100;
    c.LongueurBras = 60;
    c.LongueurBrasA = 80;
    c.RayonGalet = 5;
    c.MasseBras = c.MasseBrasA = c.MasseExterieure = 1;
    c.EpaisseurCame = 10;
    return c;
}

// The same number of points, a mechanism that runs.
CameDeTest DisqueLibre()
{
    CameDeTest c = Etude("Angulaire", 60,
                           {Segment(20, 50, 100, "CYC", 60), Segment(50, 50, 80, "CYC", 60), Segment(50, 20, 100, "MS", 60),
                            Segment(20, 20, 80, "CYC", 60)});
    c.PivotX = 120;
    c.LongueurBras = 80;
    c.LongueurBrasA = 100;
    c.RayonGalet = 10;
    c.AngleMontage = 270;
    c.MasseBras = c.MasseBrasA = 1;
    c.MasseExterieure = 2;
    c.EpaisseurCame = 20;
    return c;
}

// A conjugate pair whose guide roller stands on the line of centres where it must carry the
// load (the torque at O1 drives the arm the way G1 pushes it, so G2 cannot): it jams.
CameDeTest PaireBloquee()
{
    CameDeTest c = Etude("ConjuguesOscillation", 120,
                           {Segment(0, 0, 60, "CYC", 120), Segment(0, 20, 120, "CYC", 120), Segment(20, 20, 60, "CYC", 120),
                            Segment(20, 0, 120, "CYC", 120)});
    c.PivotX = 100;
    c.LongueurBrasGuide = 60;
    c.LongueurBrasSuiveur = 95;
    c.RayonGaletGuide = c.RayonGaletSuiveur = 5;
    c.AngleBrasConjugues = 70;
    c.InertieO1 = 0.05;
    c.CoupleO1 = -6;
    return c;
}

// A conjugate pair that runs.
CameDeTest PaireLibre()
{
    CameDeTest c = Etude("ConjuguesOscillation", 60, {Segment(20, 50, 180, "CYC", 60), Segment(50, 20, 180, "CYC", 60)});
    c.PivotX = 120;
    c.LongueurBrasGuide = c.LongueurBrasSuiveur = 90;
    c.RayonGaletGuide = c.RayonGaletSuiveur = 10;
    c.AngleBrasConjugues = 70;
    c.InertieO1 = 0.2;
    c.CoupleO1 = 3;
    return c;
}

// What a calculation left: the study with its results, and what it told.
struct Issue {
    CameDeTest came;
    std::vector<Avis> avis;
    std::optional<bool> bloque; // what SignaleBlocages answered, where it was asked
    bool reussi = true;         // what the whole calculation, or its last step, answered
};

bool MemesBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

template <class Point>
bool MemesOctets(const std::vector<Point>& a, const std::vector<Point>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Point)) == 0);
}

// Every point array byte for byte, every extreme bit for bit, the notices word for word.
// Empty when the two are the same, else what differs.
std::string Differences(const Issue& a, const Issue& b)
{
    std::string d;
    const auto tableau = [&](const char* nom, bool memes) {
        if (!memes)
            d += std::string(nom) + " ";
    };
    tableau("PointsLoi", MemesOctets(a.came.PointsLoi, b.came.PointsLoi));
    tableau("PointsProfil", MemesOctets(a.came.PointsProfil, b.came.PointsProfil));
    tableau("PointsAngulaires", MemesOctets(a.came.PointsAngulaires, b.came.PointsAngulaires));
    tableau("PointsAngulairesConjugues", MemesOctets(a.came.PointsAngulairesConjugues, b.came.PointsAngulairesConjugues));
    const double ResultatsCame::*extremes[] = {
        &ResultatsCame::VitesseMaxi, &ResultatsCame::AccelerationMaxi, &ResultatsCame::RayonMaxi,
        &ResultatsCame::RayonMini, &ResultatsCame::RayonMaxiGuide, &ResultatsCame::RayonMaxiSuiveuse,
        &ResultatsCame::RayonCourbureMini, &ResultatsCame::VitesseGaletMaxi, &ResultatsCame::VitesseGaletMoyenne,
        &ResultatsCame::VitesseAngulaireMaxi, &ResultatsCame::AccelerationAngulaireMaxi, &ResultatsCame::ForceMaxi,
        &ResultatsCame::CoupleMaxi, &ResultatsCame::AnglePressionMaxi, &ResultatsCame::AnglePressionMaxiGuide,
        &ResultatsCame::AnglePressionMaxiSuiveuse, &ResultatsCame::MasseCame, &ResultatsCame::InertieCame,
        &ResultatsCame::InertieBras};
    for (const auto e : extremes)
        if (!MemesBits(a.came.*e, b.came.*e))
            d += "an extreme ";
    if (a.came.PositionForceMaxi != b.came.PositionForceMaxi || a.came.PositionCoupleMaxi != b.came.PositionCoupleMaxi
        || a.came.GaletForceMaxi != b.came.GaletForceMaxi || a.came.NbPoints != b.came.NbPoints
        || a.reussi != b.reussi)
        d += "a position, count or answer ";
    bool memesAvis = a.avis.size() == b.avis.size();
    for (size_t i = 0; memesAvis && i < a.avis.size(); ++i)
        memesAvis = a.avis[i].texte == b.avis[i].texte && a.avis[i].icone == b.avis[i].icone
                    && a.avis[i].titre == b.avis[i].titre;
    if (!memesAvis)
        d += "the notices ";
    if (a.bloque != b.bloque)
        d += "the jam answer ";
    return d;
}

bool DitUnBlocage(const Issue& issue)
{
    for (const Avis& a : issue.avis)
        if (a.Texte().contains(QStringLiteral("<825>")))
            return true;
    return false;
}

// The disc-cam steps of the entry, each run whatever the one before answered.
using Etape = bool (CalculCame::*)();
const Etape EtapesDisque[] = {&CalculCame::CinematiqueAngulaire, &CalculCame::ProfilPlan, &CalculCame::ControleBras,
                              &CalculCame::ControleCourbure, &CalculCame::ForcesAngulaire};

struct EnCours {
    CameDeTest came;
    CalculCame calcul{came, came.Lois, came};
    bool reussi = true;

    // `enPoints`: the study prepared (spans into points, arrays sized) as the entry does
    // before its steps.
    EnCours(CameDeTest etude, bool enPoints) : came(std::move(etude))
    {
        if (enPoints)
            reussi = calcul.PrepareCame(TypeCame::Angulaire, true);
    }
    void Fait(Etape etape) { reussi = (calcul.*etape)(); }
    // The study with what the run left.
    Issue Fin(std::optional<bool> bloque = std::nullopt)
    {
        CameDeTest fin = came;
        static_cast<ResultatsCame&>(fin) = calcul.Resultats();
        return {fin, calcul.PrendAvis(), bloque, reussi};
    }
};

// A computed conjugate pair's forces again: the guide's at every point, the follower's at
// every point, one point of each study after the other when there are two; then the jams,
// the second study's told first.
void ForcesPaire(std::vector<EnCours*> etudes, std::vector<std::optional<bool>>& bloques)
{
    const int n = etudes.front()->came.NbPoints;
    for (int i = 0; i <= n; ++i)
        for (EnCours* e : etudes)
            e->calcul.ForcesConjuguees(i);
    for (int i = 0; i <= n; ++i)
        for (EnCours* e : etudes)
            e->calcul.ForcesConjugueesSuiveur(i);
    bloques.assign(etudes.size(), std::nullopt);
    for (size_t k = etudes.size(); k-- > 0;)
        bloques[k] = etudes[k]->calcul.SignaleBlocages();
}

class DeuxEtudes : public ::testing::Test {
protected:
    DossierProgramme dossier;

    void SetUp() override
    {
        TextesNumerotes(1500, QStringLiteral("<%1>"));
    }

    // A conjugate pair computed by its entry, ready for its forces again.
    static CameDeTest PaireCalculee(CameDeTest c)
    {
        CalculeConjuguees(c);
        return c;
    }
};

TEST_F(DeuxEtudes, EntrelaceesChacuneSesResultatsBitPourBit)
{
    const struct Cas {
        const char* nom;
        std::function<CameDeTest()> bloquee, libre;
        // The two studies' calculations, the one that jams first; alone when given one.
        std::function<std::vector<Issue>(std::vector<CameDeTest>)> calcule;
    } cas[] = {
        {"disc cams, step after step", DisqueBloque, DisqueLibre,
         [](std::vector<CameDeTest> etudes) {
             std::vector<std::unique_ptr<EnCours>> e;
             for (CameDeTest& c : etudes)
                 e.push_back(std::make_unique<EnCours>(std::move(c), true));
             for (const Etape etape : EtapesDisque)
                 for (auto& x : e)
                     x->Fait(etape);
             std::vector<Issue> issues;
             for (auto& x : e)
                 issues.push_back(x->Fin());
             return issues;
         }},
        {"conjugate pairs, point after point, the free pair's jams told first",
         [] { return PaireCalculee(PaireBloquee()); }, [] { return PaireCalculee(PaireLibre()); },
         [](std::vector<CameDeTest> etudes) {
             std::vector<std::unique_ptr<EnCours>> e;
             std::vector<EnCours*> pointeurs;
             for (CameDeTest& c : etudes) {
                 e.push_back(std::make_unique<EnCours>(std::move(c), false));
                 pointeurs.push_back(e.back().get());
             }
             std::vector<std::optional<bool>> bloques;
             ForcesPaire(pointeurs, bloques);
             std::vector<Issue> issues;
             for (size_t k = 0; k < e.size(); ++k)
                 issues.push_back(e[k]->Fin(bloques[k]));
             return issues;
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Issue seuleBloquee = c.calcule({c.bloquee()}).front();
        const Issue seuleLibre = c.calcule({c.libre()}).front();
        // One jams, the other does not; each has the same number of points.
        ASSERT_EQ(seuleBloquee.came.NbPoints, seuleLibre.came.NbPoints);
        if (seuleBloquee.bloque) {
            EXPECT_TRUE(*seuleBloquee.bloque);
            EXPECT_FALSE(*seuleLibre.bloque);
        }
        EXPECT_TRUE(DitUnBlocage(seuleBloquee));
        EXPECT_FALSE(DitUnBlocage(seuleLibre));

        const std::vector<Issue> ensemble = c.calcule({c.bloquee(), c.libre()});
        ASSERT_EQ(ensemble.size(), 2u);
        EXPECT_EQ(Differences(ensemble[0], seuleBloquee), "");
        EXPECT_EQ(Differences(ensemble[1], seuleLibre), "");
    }
}

// Each whole calculation on a thread of its own, again and again while the other thread
// computes the other study.
TEST_F(DeuxEtudes, SurDeuxFilsChacuneSesResultatsBitPourBit)
{
    const auto disque = [](CameDeTest c) {
        IssueCame issue = CalculeAngulaire(c);
        return Issue{std::move(c), std::move(issue.Messages), std::nullopt, issue.Reussi};
    };
    const auto paire = [](CameDeTest c) {
        CalculConjugue issue = CalculeConjuguees(c);
        return Issue{std::move(c), std::move(issue.Messages), std::nullopt, issue.Reussi};
    };
    const struct Cas {
        const char* nom;
        std::function<CameDeTest()> bloquee, libre;
        std::function<Issue(CameDeTest)> calcule;
    } cas[] = {{"disc cams", DisqueBloque, DisqueLibre, disque}, {"conjugate pairs", PaireBloquee, PaireLibre, paire}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Issue seules[] = {c.calcule(c.bloquee()), c.calcule(c.libre())};
        ASSERT_TRUE(DitUnBlocage(seules[0]));
        ASSERT_FALSE(DitUnBlocage(seules[1]));
        const CameDeTest etudes[] = {c.bloquee(), c.libre()};
        constexpr int Tours = 40;
        std::atomic<int> partis{0};
        std::string differences[2];
        const auto fil = [&](int k) {
            ++partis;
            while (partis < 2) {
            }
            for (int t = 0; t < Tours && differences[k].empty(); ++t)
                differences[k] = Differences(c.calcule(etudes[k]), seules[k]);
        };
        std::thread premier(fil, 0), second(fil, 1);
        premier.join();
        second.join();
        EXPECT_EQ(differences[0], "");
        EXPECT_EQ(differences[1], "");
    }
}

} // namespace
