// Printouts of cams computed by the calculation itself.
#include "Outils.h"

#include "camdesign/calc/Calcul.h"
#include "camdesign/calc/EtudeCame.h"
#include "camprint/ImpressionCames.h"
#include "laws/Lois.h"
#include "results/FichiersCameEtudes.h"
#include "state/Etat.h"
#include "support/Pdf.h"
#include "support/Support.h"
#include "study/CalculEtat.h"
#include "study/LoisEtat.h"

#include <QRegularExpression>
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

// The developed drum is printed as its groove is cut: each roller centre where the point
// file puts it round the drum (an arm's roller L cos(psi) - a off its cam angle), at one
// scale round the drum and along its axis, and that scale printed as 1:n beside a bar of
// the length it names.
TEST_F(CamesCalculees, LeTambourDeveloppeMetChaqueGaletASaPlaceAUneSeuleEchelle)
{
    struct Cas {
        TypeCame type;
        double diametre, a;
    };
    const Cas cas[] = {{TypeCame::Oscillation, 120, 66}, {TypeCame::Oscillation, 60, 40},
                       {TypeCame::Oscillation, 400, 66}, {TypeCame::Cylindrique, 150, 0}};
    const double pi = std::numbers::pi;
    const CameEnCalcul depart = *Etat.Came;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.diametre);
        *Etat.Came = depart;
        Etat.Came->Type = c.type;
        Etat.Came->DiametreCylindre = c.diametre;
        Etat.Came->PivotX = c.a;
        const bool bras = c.type == TypeCame::Oscillation;
        ASSERT_TRUE(bras ? CalculeCameOscillation().Reussi : CalculeCameCylindrique().Reussi);
        ImpressionPdf pdf;
        Etat.LigneImpression = 0;
        ImprimeProfilDeveloppe();
        ASSERT_EQ(Documents().size(), 1u);
        const PageImprimee& page = Documents()[0].pages[0];

        // The scale as the paper says it.
        const QStringList texte = PapiersLus(pdf.Fichiers())[0][0];
        const int ligne = LigneAvec(texte, {QStringLiteral("T488"), QStringLiteral("1:")});
        ASSERT_GE(ligne, 0) << texte.join('\n').toStdString();
        const QRegularExpressionMatch e = QRegularExpression(QStringLiteral("1:(\\d+(\\.\\d+)?)")).match(texte[ligne]);
        ASSERT_TRUE(e.hasMatch());
        const double k = 1 / e.captured(1).toDouble();
        ASSERT_GT(k, 0);

        // Where each roller stands on the drum, from the arm's geometry.
        const double R = c.diametre / 2, L = Etat.Came->LongueurBras;
        const int ppd = Etat.Came->PointsParDegre;
        std::vector<QPointF> attendus;
        for (int d = 0; d <= 360; d += 2) {
            const int i = d * ppd;
            const double psi = Etat.Came->PointsAngulaires[i].Position * pi / 180;
            const double arc = R * d * pi / 180 + (bras ? L * std::cos(psi) - c.a : 0);
            const double axial = bras ? L * std::sin(psi) : Etat.Came->PointsLoi[i].Position;
            attendus.emplace_back(arc, axial);
        }
        std::vector<OperationImprimee> galets;
        for (const OperationImprimee& op : page.operations)
            if (op.genre == OperationImprimee::Ellipse && op.couleur == Imprimante::Couleur(3))
                galets.push_back(op);
        ASSERT_EQ(galets.size(), attendus.size());
        double ecartMaxi = 0;
        for (size_t j = 0; j < galets.size(); ++j) {
            SCOPED_TRACE(j);
            // Paper x grows round the drum, paper y falls as the roller moves up the axis.
            EXPECT_NEAR(galets[j].a.x() - galets[0].a.x(), k * (attendus[j].x() - attendus[0].x()), 1e-6);
            EXPECT_NEAR(galets[0].a.y() - galets[j].a.y(), k * (attendus[j].y() - attendus[0].y()), 1e-6);
            EXPECT_NEAR(galets[j].b.x(), k * Etat.Came->RayonGalet, 1e-9);
            EXPECT_NEAR(galets[j].b.y(), k * Etat.Came->RayonGalet, 1e-9);
            ecartMaxi = std::max(ecartMaxi, std::fabs(attendus[j].x() - R * 2 * j * pi / 180));
        }
        if (bras)
            EXPECT_GT(ecartMaxi, 5); // the case is one where the cam angle alone is far off

        // The generatrices of 0 and 360 degrees are a turn of the drum apart at that scale,
        // and the bar is as long as it says.
        std::vector<OperationImprimee> generatrices;
        OperationImprimee barre;
        for (const OperationImprimee& op : page.operations) {
            if (op.genre != OperationImprimee::Trait)
                continue;
            if (op.couleur == Imprimante::Couleur(8))
                generatrices.push_back(op);
            if (op.couleur == Imprimante::Couleur(0) && op.a.y() == op.b.y() && op.b.x() - op.a.x() > barre.b.x() - barre.a.x()
                && op.a.y() > galets[0].a.y())
                barre = op;
        }
        ASSERT_EQ(generatrices.size(), 5u);
        EXPECT_NEAR(generatrices[4].a.x() - generatrices[0].a.x(), k * 2 * pi * R, 1e-6);
        EXPECT_NEAR(galets[0].a.x() - generatrices[0].a.x(), k * attendus[0].x(), 1e-6);
        const int mm = LigneAvec(texte, {QStringLiteral(" mm")});
        ASSERT_GE(mm, 0);
        const QRegularExpressionMatch b = QRegularExpression(QStringLiteral("(\\d+(\\.\\d+)?) mm")).match(texte[mm]);
        ASSERT_TRUE(b.hasMatch());
        EXPECT_NEAR(barre.b.x() - barre.a.x(), k * b.captured(1).toDouble(), 1e-6);
        // Everything drawn stays on the page.
        for (const OperationImprimee& op : page.operations)
            for (const QPointF& q : {op.a, op.genre == OperationImprimee::Trait ? op.b : op.a}) {
                EXPECT_GE(q.x(), 0);
                EXPECT_LE(q.x(), page.taille.width());
                EXPECT_LE(q.y(), page.taille.height());
            }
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
