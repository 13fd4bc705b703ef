/*
 * Writes the drum indexer's calculated roller centres and rib thicknesses into a grid model, and
 * reads the two coordinates back out of a cell's text. RemplitGrilleIndexeur lays out the grid and
 * fills each cell through Cellule, which writes a centre as "x , y". AbscisseCellule and
 * OrdonneeCellule split that text at its first comma, so the writer and the readers must keep the
 * same separator.
 */
#include "GrilleIndexeur.h"

#include "platform/Grille.h"
#include "platform/Nombres.h"

namespace {

QString Cellule(double x, double y)
{
    return Format(x, QStringLiteral("000.000")) + QStringLiteral(" , ") + Format(y, QStringLiteral("000.000"));
}

} // namespace

void RemplitGrilleIndexeur(ModeleGrille& grille, const PositionsGalets& positions, int nbGaletsUtilises)
{
    // One column for every roller that cuts the cam: those in mesh and their neighbours that
    // reach its ends.
    const int N = positions.Lignes.empty() ? nbGaletsUtilises : static_cast<int>(positions.Lignes.front().Galets.size());
    grille.Redimensionne(1, N + 2);
    grille.Vide();
    // 362 rows: the heading row plus cam angles 0 to 360, each angle on row angle + 1 (angle 0 on
    // row 1, angle 360 on row 361).
    grille.Redimensionne(362, N + 2);
    grille.DefinitCellule(0, 0, QStringLiteral("Position"));
    for (int j = 1; j <= N; ++j)
        grille.DefinitCellule(0, j, QStringLiteral("Galet ") + QString::number(j));
    grille.DefinitCellule(0, N + 1, QStringLiteral("Epaisseur profil") + QStringLiteral(" (mm)"));
    for (const LigneDeveloppee& ligne : positions.Lignes) {
        const int rang = ligne.Angle + 1;
        grille.DefinitCellule(rang, 0, QString::number(ligne.Angle));
        // A row with fewer rollers than N leaves the extra columns empty, and a roller clear of
        // the cam at that angle (no value) leaves its cell empty too.
        for (int j = 1; j <= N && j <= static_cast<int>(ligne.Galets.size()); ++j)
            if (const auto& c = ligne.Galets[static_cast<size_t>(j - 1)])
                grille.DefinitCellule(rang, j, Cellule(c->X, c->Y));
        // Rows without a rib thickness keep the last column empty.
        if (ligne.Epaisseur)
            grille.DefinitCellule(rang, N + 1, Format(*ligne.Epaisseur, QStringLiteral("000.000")));
    }
}

double AbscisseCellule(const QString& cellule)
{
    const int virgule = cellule.indexOf(',');
    // A cell without a comma, such as an empty one, reads as 0; otherwise only the text before the
    // comma is read.
    return virgule < 0 ? 0 : Val(cellule.left(virgule));
}

double OrdonneeCellule(const QString& cellule)
{
    const int virgule = cellule.indexOf(',');
    return virgule < 0 ? 0 : Val(cellule.mid(virgule + 1));
}
