// A picture strip: one bitmap cut into a grid of equal cells that a window shows in
// turn (small animations). Cells are numbered row by row from 0.
#pragma once

#include <QPixmap>

class BandeImages {
public:
    BandeImages() = default;
    explicit BandeImages(const QPixmap& image, int colonnes = 1, int lignes = 1);

    void DefinitImage(const QPixmap& image);
    // Cuts the picture into this many columns and rows; the cell size is the picture
    // size divided by them, any remainder dropped at the right and bottom.
    void Decoupe(int colonnes, int lignes = 1);

    int Colonnes() const { return colonnes; }
    int Lignes() const { return lignes; }
    int NbCellules() const { return colonnes * lignes; }
    QSize TailleCellule() const;
    // The picture of one cell; a null pixmap for a number outside the strip.
    QPixmap Cellule(int numero) const;

private:
    QPixmap image;
    int colonnes = 1, lignes = 1;
};
