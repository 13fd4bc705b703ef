// The law printout, recorded instead of printed.
#include "Outils.h"
#include "camdesign/calc/EtudeCame.h"
#include "laweditors/ImpressionLoi.h"
#include "platform/Imprimante.h"

#include <gtest/gtest.h>

namespace {
// Fixture for the printout tests: every test starts with the scripted printer recording and
// emptied, and switches it off at the end, so Documents()[0] is always the first print of that
// test.
class Impression : public ::testing::Test {
protected:
    DossierProgramme dossier{false};
    void SetUp() override
    {
        TextesNumerotes();
        // Recording comes before clearing, so no document left by an earlier test is counted.
        ImprimanteScriptee::Enregistre();
        ImprimanteScriptee::Efface();
    }
    void TearDown() override { ImprimanteScriptee::Desactive(); }

    // The law the document carries, as a window computed it.
    LoiCalculee loi;
    // Fills nb + 1 points (position i, velocity 1, acceleration -1) with ppd points per degree;
    // Points(60) gives points 0 to 60.
    void Points(int nb, int ppd = 1)
    {
        loi.NbPoints = nb;
        loi.PointsParDegre = ppd;
        loi.Points.assign(static_cast<size_t>(nb) + 1, PointLoi{});
        for (int i = 0; i <= nb; ++i) {
            loi.Points[i].PositionLoi = i;
            loi.Points[i].VitesseLoi = 1;
            loi.Points[i].AccelerationLoi = -1;
        }
    }

    // Builds the printed document from the current law plus `lignes` parameter rows; 9 rows leave
    // the graph at its fixed place, while 14 push it lower.
    DocumentLoi Document(int lignes) const
    {
        DocumentLoi d;
        d.loi = loi;
        d.titre = QStringLiteral("Titre");
        for (int i = 0; i < lignes; ++i)
            d.parametres.push_back({LigneParametre::Valeur, QStringLiteral("Libelle %1").arg(i), QStringLiteral("1"), {}});
        d.Mp = 10;
        d.Mv = 1;
        d.Ma = 1;
        return d;
    }

    // The text of each printed line of the page, in the order the page holds them.
    static QStringList Textes(const PageImprimee& page)
    {
        QStringList t;
        for (const LigneImprimee& l : page.Lignes())
            t << l.texte;
        return t;
    }

    // Returns null when no line matches; the length is compared exactly, so a frame drawn 150.0001
    // mm wide is not found.
    static const OperationImprimee* Cadre(const PageImprimee& page)
    {
        // The frame's top edge: the highest horizontal line 150 mm long.
        const OperationImprimee* haut = nullptr;
        for (const OperationImprimee& op : page.operations)
            if (op.genre == OperationImprimee::Trait && op.a.y() == op.b.y() && std::abs(op.b.x() - op.a.x()) == 150
                && (!haut || op.a.y() < haut->a.y()))
                haut = &op;
        return haut;
    }
};

// Matches on a substring, because printed lines carry padding and page numbers around the text.
bool Contient(const QStringList& lignes, const QString& texte)
{
    for (const QString& l : lignes)
        if (l.contains(texte))
            return true;
    return false;
}
} // namespace

// 61 points fit on the single listing page after the graph page, so that page carries no numbered
// footer (text 132).
TEST_F(Impression, UnePageDeListeJusquA61Points)
{
    // Points 0 to 60.
    Points(60);
    ImprimeLoi(Document(9));
    ASSERT_EQ(ImprimanteScriptee::Documents().size(), 1u);
    const auto& pages = ImprimanteScriptee::Documents()[0].pages;
    ASSERT_EQ(pages.size(), 2u);
    const QStringList liste = Textes(pages[1]);
    EXPECT_FALSE(Contient(liste, Texte(132)));
    EXPECT_TRUE(Contient(liste, Texte(400)));
    EXPECT_TRUE(Contient(Textes(pages[0]), Texte(138) + " Titre"));
}

// One more point, 62 in all, moves point 61 onto a third page; the second page gets footer text
// 132 with its page number 2.
TEST_F(Impression, PiedDePageNumeroteAuDelaDe61Points)
{
    Points(61);
    ImprimeLoi(Document(9));
    const auto& pages = ImprimanteScriptee::Documents()[0].pages;
    ASSERT_EQ(pages.size(), 3u);
    const QStringList p2 = Textes(pages[1]), p3 = Textes(pages[2]);
    EXPECT_TRUE(Contient(p2, Texte(132) + "  2"));
    // The listing starts at the law's first point, at 0.
    const int premiere = static_cast<int>(p2.indexOf(LignePoint(loi, 0)));
    ASSERT_GE(premiere, 0);
    // Either form of the first column is accepted, since the padding before "0.00" depends on the
    // column width.
    EXPECT_TRUE(p2[premiere].contains(QStringLiteral(" 0.00 ")) || p2[premiere].contains(QStringLiteral(".00 ")))
        << p2[premiere].toStdString();
    EXPECT_EQ(p2.indexOf(LignePoint(loi, 1)), premiere + 1);
    EXPECT_TRUE(Contient(p2, LignePoint(loi, 60).trimmed()));
    EXPECT_FALSE(Contient(p2, LignePoint(loi, 61).trimmed()));
    EXPECT_TRUE(Contient(p3, LignePoint(loi, 61).trimmed()));
    EXPECT_TRUE(Contient(p3, Texte(155)));
    EXPECT_TRUE(Contient(p3, Texte(400)));
    EXPECT_FALSE(Contient(p3, Texte(132)));
}

TEST_F(Impression, LignesDeLaListe)
{
    Points(2, 2);
    loi.Points[1] = PointLoi{};
    loi.Points[1].PositionLoi = 1234.5;
    loi.Points[1].VitesseLoi = -123.456;
    loi.Points[1].AccelerationLoi = 0.5;
    const QString l = LignePoint(loi, 1);
    // A value wider than its column takes the blanks before it, never its own digits.
    EXPECT_EQ(l, QString(10, ' ') + "  0.50" + QString(4, ' ') + "1234.500" + QString(2, ' ') + "-123.456"
                     + QString(3, ' ') + "  0.500" + QString(3, ' '));
    // Colonne keeps the leftmost characters when the text is wider than the column.
    EXPECT_EQ(Colonne(QStringLiteral("abcdef"), 4), QStringLiteral("abcd"));
}

TEST_F(Impression, GrapheALaPlaceFixeOuSousLeTexte)
{
    Points(10);
    ImprimeLoi(Document(9));
    const OperationImprimee* court = Cadre(ImprimanteScriptee::Documents()[0].pages[0]);
    ASSERT_TRUE(court);
    // With 9 parameter rows, the top of the frame stays at its fixed height of 95 mm.
    EXPECT_DOUBLE_EQ(court->a.y(), 95);
    // A block of 14 lines reaches past 95 mm: the graph goes below it.
    ImprimeLoi(Document(14));
    const PageImprimee& p = ImprimanteScriptee::Documents()[1].pages[0];
    const OperationImprimee* long_ = Cadre(p);
    ASSERT_TRUE(long_);
    EXPECT_GT(long_->a.y(), 95);
    double basTexte = 0;
    for (const LigneImprimee& l : p.Lignes())
        basTexte = std::max(basTexte, l.y);
    // The frame must start below the lowest text line, not merely lower than 95 mm.
    EXPECT_GT(long_->a.y(), basTexte);
}

TEST_F(Impression, EchelleDAccelerationNulle)
{
    Points(10);
    for (auto& p : loi.Points)
        p.AccelerationLoi = 1;
    DocumentLoi d = Document(9);
    // A zero acceleration scale; with every acceleration at 1, each red segment should be drawn at
    // one height.
    d.Ma = 0;
    ImprimeLoi(d);
    // Each acceleration segment lies 27.5 mm above the axis (y 125).
    int rouges = 0;
    for (const OperationImprimee& op : ImprimanteScriptee::Documents()[0].pages[0].operations)
        if (op.genre == OperationImprimee::Trait && op.couleur == Imprimante::Couleur(4)) {
            ++rouges;
            // Only the start point is checked; a segment's end lies on the next point, at the same
            // height.
            EXPECT_DOUBLE_EQ(op.a.y(), 125 - 27.5);
        }
    // From point 0 to point 10: ten segments, the first from the axis's origin.
    EXPECT_EQ(rouges, 10);
}
