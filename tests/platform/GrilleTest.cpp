/*
 * Tests for the grid and for input fields. The grid keeps its cell texts in a model reached
 * through Modele(), which the tests read alongside the grid's own accessors. A current cell chosen
 * with setRow and setCol is what Text and setText address. A format string sets titles, alignments
 * and row labels. A bounds error becomes an ErreurExecution. LargeurTexteMaxi measures a column's
 * widest text against a text-by-text measure, and the field helpers colour the focused field and
 * chain Enter from field to field.
 */
#include "platform/Champs.h"
#include "support/Evenements.h"
#include "platform/Erreurs.h"
#include "platform/Grille.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QApplication>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

TEST(Grille, LaCelluleCouranteLitEtEcritSonTexte)
{
    Grille g;
    g.setRows(4);
    g.setCols(3);
    g.setRow(2);
    g.setCol(1);
    g.setText(QStringLiteral("12.5"));
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("12.5"));
    g.setTextMatrix(3, 2, QStringLiteral("x"));
    g.setRow(3);
    g.setCol(2);
    EXPECT_EQ(g.Text(), QStringLiteral("x"));
    // The text set through the current cell is the text stored in the model, so views of the model
    // show it.
    EXPECT_EQ(g.Modele()->data(g.Modele()->index(3, 2)).toString(), QStringLiteral("x"));
}

TEST(Grille, LesTaillesGardentLesCellulesQuiRestent)
{
    Grille g;
    g.setRows(3);
    g.setCols(3);
    g.setTextMatrix(1, 1, QStringLiteral("a"));
    g.setTextMatrix(2, 2, QStringLiteral("b"));
    g.setRows(2);
    g.setCols(4);
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("a"));
    EXPECT_EQ(g.TextMatrix(1, 3), QString());
    g.setRows(3);
    // Shrinking to two rows dropped row 2 and its "b"; growing again adds an empty row rather than
    // restoring it.
    EXPECT_EQ(g.TextMatrix(2, 2), QString()); // the cut row does not come back
    EXPECT_EQ(g.Modele()->rowCount(), 3);
    EXPECT_EQ(g.Modele()->columnCount(), 4);
}

TEST(Grille, HorsDeLaGrilleEstUneErreurDExecution)
{
    Grille g;
    g.setRows(2);
    g.setCols(2);
    struct Cas { int r, c; };
    // Each case steps one past an edge: negative row or column, or row or column equal to the
    // count of 2.
    for (const Cas c : {Cas{-1, 0}, Cas{0, -1}, Cas{2, 0}, Cas{0, 2}}) {
        EXPECT_THROW(g.TextMatrix(c.r, c.c), ErreurExecution) << c.r << "," << c.c;
        EXPECT_THROW(g.setTextMatrix(c.r, c.c, QStringLiteral("x")), ErreurExecution);
    }
    EXPECT_THROW(g.setRow(5), ErreurExecution);
    EXPECT_THROW(g.setFixedRows(3), ErreurExecution);
    EXPECT_THROW(g.setRows(-1), ErreurExecution);
}

TEST(Grille, FormatStringPoseTitresAlignementsEtLignes)
{
    Grille g;
    // Items before ';' are column titles, with '<', '^' and '>' setting left, centre and right
    // alignment; items after are row labels. Four title items give 4 columns; the empty first row
    // item plus L1 to L3 give 4 rows.
    g.setFormatString(QStringLiteral("<Nom|^Centre|>Droite|Libre;|L1|L2|L3"));
    EXPECT_EQ(g.Cols(), 4);
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(0, 0), QString()); // the row section's first item is row 0
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("Centre"));
    EXPECT_EQ(g.TextMatrix(0, 2), QStringLiteral("Droite"));
    EXPECT_EQ(g.TextMatrix(3, 0), QStringLiteral("L3"));
    EXPECT_EQ(g.ColAlignment(0), Qt::AlignLeft);
    EXPECT_EQ(g.ColAlignment(1), Qt::AlignHCenter);
    EXPECT_EQ(g.ColAlignment(2), Qt::AlignRight);

    // A general column puts numbers right and words left.
    g.setTextMatrix(1, 3, QStringLiteral("3.5"));
    g.setTextMatrix(2, 3, QStringLiteral("MS"));
    // Only the horizontal bits are compared, so any vertical alignment the model adds does not
    // matter.
    auto al = [&](int r, int c) {
        return g.Modele()->data(g.Modele()->index(r, c), Qt::TextAlignmentRole).value<Qt::Alignment>() &
               Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(al(1, 3), Qt::AlignRight);
    EXPECT_EQ(al(2, 3), Qt::AlignLeft);
    // Column 2 was given '>', so even a word-free cell there is right-aligned by the format rather
    // than by its contents.
    EXPECT_EQ(al(1, 2), Qt::AlignRight);
}

TEST(Grille, LesBlancsDuTitreElargissentLaColonne)
{
    Grille g;
    // The second title's trailing blanks are kept when sizing, so it comes out wider than the
    // first although both read "Loi".
    g.setFormatString(QStringLiteral("Loi|Loi                         "));
    EXPECT_GT(g.ColWidth(1), g.ColWidth(0));
    EXPECT_EQ(g.Rows(), 2); // columns only: the rows stay
}

TEST(Grille, LargeursEnTwips)
{
    Grille g;
    // A width set in twips reads back unchanged, including a width as small as 150.
    g.setColWidth(0, 1200);
    EXPECT_EQ(g.ColWidth(0), 1200);
    g.setColWidth(1, 150);
    EXPECT_EQ(g.ColWidth(1), 150);
}

TEST(Grille, ClearVideSansChangerLaTaille)
{
    Grille g;
    g.setFormatString(QStringLiteral("A|B;|x"));
    g.setTextMatrix(1, 1, QStringLiteral("v"));
    // Clear empties the header row too, as the test of (0, 0) shows, while the counts stay at 2 by
    // 2.
    g.Clear();
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cols(), 2);
    EXPECT_EQ(g.TextMatrix(0, 0), QString());
    EXPECT_EQ(g.TextMatrix(1, 1), QString());
}

TEST(Grille, UnClicDeplaceLaCelluleCouranteEtLeSignale)
{
    Grille g;
    g.setRows(5);
    g.setCols(3);
    g.resize(400, 300);
    g.show();
    int r = -1, c = -1;
    QObject::connect(&g, &Grille::Clic, [&](int rr, int cc) { r = rr; c = cc; });
    // The signal is emitted directly, so the test needs no mouse position or layout of the cells.
    emit g.clicked(g.Modele()->index(3, 2));
    EXPECT_EQ(r, 3);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.Col(), 2);
    // A header cell is reported but is not a current cell.
    emit g.clicked(g.Modele()->index(0, 1));
    EXPECT_EQ(r, 0);
    // Row 0 is a header row: the click is reported with row 0, but the current row stays at 3.
    EXPECT_EQ(g.Row(), 3);
}

TEST(Grille, TroisMilleSixCentUnLignes)
{
    Grille g;
    g.setCols(5);
    g.setRows(3601);
    for (int i = 1; i < 3601; ++i)
        for (int j = 0; j < 5; ++j)
            g.setTextMatrix(i, j, QString::number(i * j));
    // The last cell holds 3600 times 4, that is 14400.
    EXPECT_EQ(g.TextMatrix(3600, 4), QStringLiteral("14400"));
}

// The widest text of a column, one text of each shape measured, is the widest of all its
// texts measured one by one: digits, signs, exponents, blanks, an empty cell, a range of rows.
TEST(Grille, LePlusLargeTexteDUneColonneEstCeluiDeToutesSesCellules)
{
    struct Cas {
        const char* nom;
        QStringList textes;
        int premiere, fin;
        // With a negative fin the range runs to the last row. sansBlancs measures trimmed texts.
        bool sansBlancs;
    };
    const Cas cas[] = {
        {"digits of one width", {"111.111", "888.888", "1.5", "-0.25", "12.345"}, 0, -1, false},
        {"a shorter text with a wide letter", {"1111", "WW", "11", "-1"}, 0, -1, false},
        {"exponents", {"0.000123", "3.58e-05", "1.2e-07", "9.99e-05", "0.00042"}, 0, -1, false},
        {"blanks at either end", {"  1.5  ", "1.25", " 888.8", "", "7 "}, 0, -1, true},
        {"blanks kept", {"  1.5  ", "1.25", " 888.8", "", "7 "}, 0, -1, false},
        {"a range of rows", {"WWWWWWWW", "1.5", "22.75", "-333.125", "MMMMMMMM"}, 1, 4, false},
        {"empty", {"", "", ""}, 0, -1, true},
    };
    Grille g;
    const QFontMetrics fm(g.font());
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        g.setRows(static_cast<int>(c.textes.size()));
        g.setCols(2);
        for (int r = 0; r < c.textes.size(); ++r)
            g.setTextMatrix(r, 1, c.textes[r]);
        const int fin = c.fin < 0 ? static_cast<int>(c.textes.size()) : c.fin;
        int attendu = 0;
        for (int r = c.premiere; r < fin; ++r)
            attendu = std::max(attendu, fm.horizontalAdvance(c.sansBlancs ? c.textes[r].trimmed() : c.textes[r]));
        // The expected width is measured text by text with the same font metrics as the grid's
        // font, so any shortcut in LargeurTexteMaxi must give the same maximum.
        EXPECT_EQ(LargeurTexteMaxi(*g.Modele(), 1, fm, c.premiere, c.fin, c.sansBlancs), attendu);
    }
}

// Three thousand numbers of a results column: the widest is found among them.
TEST(Grille, LePlusLargeDeMilliersDeNombres)
{
    Grille g;
    g.setRows(3601);
    g.setCols(1);
    int attendu = 0;
    const QFontMetrics fm(g.font());
    for (int r = 0; r < 3601; ++r) {
        // Every other row holds a value of at most 100 in size with three decimals, so the wider
        // "-1234.567" at row 2017 is the one to find.
        const QString t = r == 2017 ? QStringLiteral("-1234.567") : QString::number(std::sin(r * 0.01) * 100, 'f', 3);
        g.setTextMatrix(r, 0, t);
        attendu = std::max(attendu, fm.horizontalAdvance(t));
    }
    EXPECT_EQ(LargeurTexteMaxi(*g.Modele(), 0, fm), attendu);
}

// The mark follows the window's focus field, also in a window that is not active (its
// fields then get no focus events), and a focus event alone does not make a second mark.
TEST(Champs, CyanAuFocusBlancApres)
{
    QWidget fenetre;
    auto* a = new QLineEdit(&fenetre);
    auto* b = new QLineEdit(&fenetre);
    ColoreAuFocus(a, b);
    EXPECT_EQ(CouleurChamp(a), QColor(255, 255, 255));
    fenetre.show();
    // Another window holds the activation, as a dialog does.
    QWidget autre;
    // With another window active, the fields get no focus events, so the colour must follow
    // setFocus by some other path.
    MontreActive(&autre);
    a->setFocus();
    EXPECT_EQ(CouleurChamp(a), QColor(0, 255, 255));
    EXPECT_EQ(CouleurChamp(b), QColor(255, 255, 255));
    b->setFocus();
    EXPECT_EQ(CouleurChamp(a), QColor(255, 255, 255));
    EXPECT_EQ(CouleurChamp(b), QColor(0, 255, 255));
    QFocusEvent entree(QEvent::FocusIn);
    QApplication::sendEvent(a, &entree);
    // A focus-in event sent to a while b holds the focus leaves a white; the colour follows the
    // focus widget, not the event.
    EXPECT_EQ(CouleurChamp(a), QColor(255, 255, 255));
    EXPECT_EQ(CouleurChamp(b), QColor(0, 255, 255));
}

TEST(Champs, EntreeSuitLaChaineEtLanceLaFin)
{
    QWidget fenetre;
    auto* a = new QLineEdit(&fenetre);
    auto* b = new QLineEdit(&fenetre);
    auto* c = new QLineEdit(&fenetre);
    bool fini = false;
    ChaineEntree({a, b, c}, [&] { fini = true; });
    fenetre.show();
    // The window is made active so that hasFocus reports the moves made by the chain.
    QApplication::setActiveWindow(&fenetre);
    a->setFocus();
    QKeyEvent retour(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(a, &retour);
    EXPECT_TRUE(b->hasFocus());
    // The keypad Enter key, with its keypad modifier, moves on like Return.
    QKeyEvent entree(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
    QApplication::sendEvent(b, &entree);
    EXPECT_TRUE(c->hasFocus());
    EXPECT_FALSE(fini);
    QApplication::sendEvent(c, &retour);
    // Return in the last field of the chain calls the end function instead of moving the focus.
    EXPECT_TRUE(fini);
    // Other keys still reach the field.
    QKeyEvent lettre(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    QApplication::sendEvent(c, &lettre);
    EXPECT_EQ(c->text(), QStringLiteral("5"));
}
