#include "Resultat.h"

#include "localisation/Traducteur.h"
#include "platform/Grille.h"
#include "state/Etat.h"

#include <QLabel>

namespace {
void Entete(Grille* g, std::initializer_list<std::pair<int, int>> cellules)
{
    g->setRow(0);
    for (const auto& [colonne, texte] : cellules) {
        g->setCol(colonne);
        g->setText(Texte(texte));
    }
}
} // namespace

void TraduitResultat()
{
    Resultat& f = Resultat::Charge();
    Traducteur t(&f);
    t.Titre(Texte(215));
    t.Onglet(QStringLiteral("SSTab1"), 0, Texte(182))
        .Onglet(QStringLiteral("SSTab1"), 1, Texte(310))
        .Onglet(QStringLiteral("SSTab1"), 2, Texte(290))
        .Onglet(QStringLiteral("SSTab1"), 3, Texte(291))
        .Onglet(QStringLiteral("SSTab1"), 4, Texte(292));
    t.Legende(QStringLiteral("Recalcul"), Texte(174))
        .Legende(QStringLiteral("Quitter"), QStringLiteral("<< ") + Texte(308))
        .Legende(QStringLiteral("Tourner"), Texte(411))
        .Legende(QStringLiteral("Arret"), Texte(410));

    Entete(f.GrilleNommee(QStringLiteral("Grille")), {{0, 403}, {6, 103}});
    Entete(f.GrilleNommee(QStringLiteral("Grille1")), {{1, 76}, {2, 157}, {3, 158}});
    Entete(f.GrilleNommee(QStringLiteral("Grille2")),
           {{1, Etat.TypeCame == QLatin1String("Oscillation") ? 246 : 76}, {2, 157}, {3, 158}});
    Entete(f.GrilleNommee(QStringLiteral("Grille3")), {{1, 246}});
    Entete(f.GrilleNommee(QStringLiteral("Grille5")), {{1, 77}, {2, 242}});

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
        t.Legende(QStringLiteral("Label%1").arg(label), Texte(texte));
    // The largest force is the roller's contact force.
    t.Legende(QStringLiteral("Label19"), Texte(710));
    // The arm's rows share the follower's row captions.
    t.Legende(QStringLiteral("LegendeVitesseAngulaire"), Texte(222))
        .Legende(QStringLiteral("LegendeAccelerationAngulaire"), Texte(223));
}
