/*
 * Keeps a picture and a grid size, and cuts each cell out on demand.
 */
#include "BandeImages.h"

#include <algorithm>

BandeImages::BandeImages(const QPixmap& image, int colonnes, int lignes) : image(image)
{
    Decoupe(colonnes, lignes);
}

void BandeImages::DefinitImage(const QPixmap& nouvelle) { image = nouvelle; }

void BandeImages::Decoupe(int c, int l)
{
    // Counts below 1 become 1, so TailleCellule never divides by zero.
    colonnes = std::max(1, c);
    lignes = std::max(1, l);
}

QSize BandeImages::TailleCellule() const
{
    return QSize(image.width() / colonnes, image.height() / lignes);
}

QPixmap BandeImages::Cellule(int numero) const
{
    if (image.isNull() || numero < 0 || numero >= NbCellules())
        return QPixmap();
    const QSize t = TailleCellule();
    // Example: with 4 columns of 16×16 cells, cell 6 sits at column 2, row 1, so it is copied from
    // x = 32, y = 16.
    return image.copy((numero % colonnes) * t.width(), (numero / colonnes) * t.height(), t.width(), t.height());
}
