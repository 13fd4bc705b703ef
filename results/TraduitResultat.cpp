/*
 * Puts the results window's captions in the working language: its title, tabs, buttons, grid
 * header rows and labels. Most labels come from a table of label number and text number. One
 * grid's column heading depends on the current cam's type, so this has to run again whenever that
 * type changes.
 */
#include "Resultat.h"

#include "camdesign/calc/EtudeCame.h"
#include "localisation/Traducteur.h"
#include "platform/Grille.h"
#include "state/Etat.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>

namespace {
// Writes each cell of row 0 and widens its column to fit the text plus 10 pixels. A column is
// never narrowed, so a width already set by hand or by a longer language stays.
void Entete(Grille* g, std::initializer_list<std::pair<int, QString>> cellules)
{
    g->setRow(0);
    for (const auto& [colonne, texte] : cellules) {
        g->setCol(colonne);
        g->setText(texte);
        g->setColumnWidth(colonne, std::max(g->columnWidth(colonne), g->fontMetrics().horizontalAdvance(texte) + 10));
    }
}
} // namespace

void TraduitResultat()
{
    Resultat& f = Resultat::Charge();
    Traducteur t(&f);
    t.Titre(Texte(215));
    t.Onglet(f.SSTab1, 0, Texte(182))
        .Onglet(f.SSTab1, 1, Texte(310))
        .Onglet(f.SSTab1, 2, Texte(290))
        .Onglet(f.SSTab1, 3, Texte(291))
        .Onglet(f.SSTab1, 4, Texte(292));
    t.Legende(f.Recalcul, Texte(174))
        .Legende(f.Quitter, QStringLiteral("<< ") + Texte(308))
        .Legende(f.Tourner, Texte(411))
        .Legende(f.Arret, Texte(410));

    // The caption starts with a blank.
    t.Legende(f.Etiquette(6), QStringLiteral(" ") + Texte(208));
    Entete(f.grille, {{0, Texte(403)},
                      {1, Texte(730)},
                      {2, Texte(731)},
                      {3, Texte(732)},
                      {4, Texte(733)},
                      {5, Texte(734)},
                      {6, Texte(103)}});
    // The point grids start with the cam's angle.
    Entete(f.grille1, {{0, Texte(TexteAngleCame)}, {1, Texte(76)}, {2, Texte(157)}, {3, Texte(158)}});
    // For an oscillating cam the second column shows the arm's movement (text 246); for any other
    // cam type it shows text 76.
    Entete(f.grille2, {{0, Texte(TexteAngleCame)},
                       {1, Texte(Etat.Came->Type == TypeCame::Oscillation ? 246 : 76)},
                       {2, Texte(157)},
                       {3, Texte(158)}});
    Entete(f.grille3, {{0, Texte(TexteAngleCame)}, {1, Texte(246)}});
    Entete(f.grille5, {{0, Texte(TexteAngleCame)}, {1, Texte(77)}, {2, Texte(242)}});

    // Pairs of label number and text number; for example {1, 200} puts text 200 on label 1. Labels
    // 6 and 19 are not here, since they are set on their own.
    static const std::pair<int, int> etiquettes[] = {
        {1, 200},   {2, 289},   {3, 74},    {4, 438},   {5, 359},   {7, 243},   {9, 74},    {10, 222},
        {11, 223},  {18, 401},  {20, 485},  {25, 78},   {26, 136},  {27, 294},  {28, 341},
        {33, 226},  {37, 226},  {40, 135},  {41, 313},  {43, 235},  {44, 264},  {45, 285},  {47, 401},
        {48, 286},  {50, 401},  {51, 401},  {52, 135},  {55, 199},  {56, 208},  {57, 207},  {64, 206},
        {65, 205},  {68, 204},  {69, 203},  {74, 234},  {75, 300},  {76, 299},  {79, 227},  {80, 298},
        {81, 297},  {83, 192},  {84, 239},  {88, 206},  {92, 225},  {94, 208},  {96, 226},  {102, 357},
        {106, 173}, {107, 358}, {108, 226}, {110, 394}, {111, 173}, {114, 203}, {122, 524}, {123, 523},
        {124, 533}, {126, 157}};
    for (const auto& [label, texte] : etiquettes)
        t.Legende(f.Etiquette(label), Texte(texte));
    // The largest force is the roller's contact force.
    t.Legende(f.Etiquette(19), Texte(710));
    // The arm's rows share the follower's row captions.
    t.Legende(f.LegendeVitesseAngulaire, Texte(222)).Legende(f.LegendeAccelerationAngulaire, Texte(223));
}
