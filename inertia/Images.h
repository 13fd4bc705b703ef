// The pictures of the calculator window: the drawing of each kind of solid (the
// kind's sketch painted large, written as the bitmaps of the program folder), the
// 25 pictures of the toolbar and the decorative picture of the closing panel.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

// The drawing of a kind, `largeur` x `hauteur` pixels; a null image for another code.
QImage ImageSolide(int code, int largeur = 480, int hauteur = 300);
// Writes the bitmap of each kind that the folder lacks or that does not load (its name
// as the catalogue gives it), whole or not at all; raises ErreurExecution (heading,
// file, reason) at the first that cannot be written.
void EcritImagesSolides(const QString& dossier);
// Picture `index` (1 to 25) of the toolbar's image list, 32 x 32 with a transparent
// ground: 1 to 3 the groups, 4 to 23 the kinds, 24 printing, 25 quitting.
QPixmap IconeInerties(int index);
// The decorative picture: a flywheel turning on its shaft.
QPixmap ImageDecorative(int largeur, int hauteur);
