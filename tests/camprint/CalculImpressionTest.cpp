// Printouts of cams computed by the calculation itself.
#include "Outils.h"

#include "camdesign/calc/Calcul.h"
#include "camdesign/calc/EtudeCame.h"
#include "camprint/ImpressionCames.h"
#include "laws/Lois.h"
#include "results/FichiersCameEtudes.h"
#include "state/Etat.h"
#include "support/Support.h"
#include "study/CalculEtat.h"
#include "study/LoisEtat.h"

#include <map>

namespace {

class CamesCalculees : public ImpressionTest {
protected:
    DossierProgramme dossier;

    void SetUp() override
    {
        ImpressionTest::SetUp();
        Etat.CheminAppli = dossier.Chemin();
        dossier.OuvreBase();
        ChargeLois();
        Etat.Came->VitesseCame = 60;
        Etat.Came->PivotX = 120;
        Etat.Came->PivotY = 40;
        Etat.Came->LongueurBras = 80;
        Etat.Came->LongueurBrasA = 100;
        Etat.Came->RayonGalet = 8;
        Etat.Came->AngleMontage = 270;
        Etat.Came->MasseBras = 1;
        Etat.Came->PointsParDegre = 2;
        Etat.Came->NbSegments = 4;
        Etat.Came->Segments.assign(5, SegmentLoi{});
        const double segments[4][3] = {{20, 45, 150}, {45, 45, 30}, {45, 20, 150}, {20, 20, 30}};
        for (int i = 1; i <= 4; ++i) {
            SegmentLoi& s = Etat.Came->Segments[i];
            s.AngleDebut = s.PositionDebut = segments[i - 1][0];
            s.AngleFin = s.PositionFin = segments[i - 1][1];
            s.Duree = segments[i - 1][2];
            s.Temps = s.Duree / Etat.Came->VitesseCame / 6;
            s.NomLoi = i == 3 ? QStringLiteral("MS") : QStringLiteral("CYC");
            s.CoefS = 0.5;
            s.SegmentValide = true;
        }
    }
    void TearDown() override
    {
        ImpressionTest::TearDown();
        dossier.FermeBase();
    }
};

// The printed profile and sketch turn the cam as the results window shows it at angle
// 0, so the roller drawn at point 0 rests on the profile's point 0.
TEST_F(CamesCalculees, LeGaletDuBrasOscillantReposeSurLeProfilImprime)
{
    Etat.Came->Type = TypeCame::Angulaire;
    ASSERT_TRUE(CalculeCameAngulaire().Reussi);
    ImprimeProfil();
    Etat.LigneImpression = 0;
    DessinAngulaire();
    Printer().EndDoc();
    ASSERT_EQ(Documents().size(), 2u);
    const double somme = Etat.Came->RayonGalet + Etat.Came->RayonMaxi + 10;
    const double echelles[] = {158 / somme / 2, 158 / somme / 2 / 1.5};
    const int couleurProfil[] = {9, 1};
    for (int d = 0; d < 2; ++d) {
        const PageImprimee& p = Documents()[d].pages[0];
        QPointF galet;
        std::vector<QPointF> profils;
        for (const OperationImprimee& op : p.operations) {
            if (op.genre == OperationImprimee::Ellipse && op.couleur == Imprimante::Couleur(4))
                galet = op.a;
            if (op.genre == OperationImprimee::Trait && op.couleur == Imprimante::Couleur(couleurProfil[d])
                && op.a == op.b)
                profils.push_back(op.a); // the zero-length stroke of point 0
        }
        ASSERT_EQ(profils.size(), 2u) << d;
        for (const QPointF& debut : profils)
            EXPECT_NEAR(std::hypot(debut.x() - galet.x(), debut.y() - galet.y()), echelles[d] * Etat.Came->RayonGalet,
                        1e-6)
                << "document " << d;
    }
}

TEST_F(CamesCalculees, LesTablesDUneCameCalculeeListentChaquePoint)
{
    Etat.Came->Type = TypeCame::Angulaire;
    ASSERT_TRUE(CalculeCameAngulaire().Reussi);
    ASSERT_EQ(Etat.Came->NbPoints, 720);
    ImprimePointsLoi();
    Etat.LigneImpression = 0;
    ImprimePointsForces();
    ASSERT_EQ(Documents().size(), 2u);
    for (const DocumentImprime& d : Documents()) {
        EXPECT_EQ(d.pages.size(), 12u);
        int rangees = 0;
        for (const PageImprimee& p : d.pages)
            rangees += Rangees(Lignes(p));
        EXPECT_EQ(rangees, 720);
    }
}

// Printing reads the open study and writes nothing of it: every printout the print menu
// gives each cam type leaves the whole study value as its calculation left it. (The
// conjugate sketch once stored the turns of its two cams there, which the drawing
// scripts then read.)
TEST_F(CamesCalculees, ChaqueImpressionLaisseLEtudeTelleQuelle)
{
    using Impression = std::pair<const char*, void (*)()>;
    const std::vector<Impression> disque = {{"profile", ImprimeProfil}, {"motion graph", ImprimeGraphMouvement}};
    const std::vector<Impression> cylindre = {{"developed profile", ImprimeProfilDeveloppe},
                                              {"motion graph", ImprimeGraphMouvement}};
    const std::vector<Impression> communes = {{"remarkable points", ImprimePointsRemarquables},
                                              {"force graph", ImprimeGraphForces},
                                              {"force table", ImprimePointsForces}};
    const std::map<QString, std::vector<Impression>> propres = {
        {"Angulaire", {{"data", ImprimeDonneesAngulaire}, {"arm graph", ImprimeGraphAngulaire}, {"law table", ImprimePointsLoi}}},
        {"Lineaire", {{"data", ImprimeDonneesLineaire}, {"law table", ImprimePointsLoi}}},
        {"Cylindrique", {{"data", ImprimeDonneesCylindrique}, {"law table", ImprimePointsLoi}}},
        {"Oscillation", {{"data", ImprimeDonneesOscillation}, {"arm graph", ImprimeGraphAngulaire}, {"law table", ImprimePointsLoi}}},
        {"ConjuguesOscillation",
         {{"data", ImprimeDonneesConjuguees}, {"sketch", DessinConjuguees}, {"arm graph", ImprimeGraphAngulaire},
          {"law table", ImprimePointsLoiConjuguees}}}};
    for (const EtudeCame& e : EtudesCame()) {
        SCOPED_TRACE(e.type);
        *Etat.Came = CameEnCalcul{};
        ChargeEtude(e);
        const QString type = NomTypeCame(Etat.Came->Type);
        const bool reussi = type == "Angulaire"       ? CalculeCameAngulaire().Reussi
                              : type == "Lineaire"      ? CalculeCameLineaire().Reussi
                              : type == "Cylindrique"   ? CalculeCameCylindrique().Reussi
                              : type == "Oscillation"   ? CalculeCameOscillation().Reussi
                                                        : CalculeCamesConjuguees().Reussi;
        ASSERT_TRUE(reussi);
        std::vector<Impression> impressions = propres.at(type);
        impressions.insert(impressions.end(), communes.begin(), communes.end());
        if (type == "Angulaire" || type == "Lineaire")
            impressions.insert(impressions.end(), disque.begin(), disque.end());
        if (type == "Cylindrique" || type == "Oscillation")
            impressions.insert(impressions.end(), cylindre.begin(), cylindre.end());
        const CameEnCalcul calculee = *Etat.Came;
        const size_t documents = Documents().size();
        for (const auto& [nom, imprime] : impressions) {
            SCOPED_TRACE(nom);
            Etat.LigneImpression = 0;
            imprime();
            EXPECT_TRUE(*Etat.Came == calculee);
        }
        EXPECT_EQ(Documents().size(), documents + impressions.size());
    }
}

} // namespace
