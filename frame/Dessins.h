// The pictures of the main window and the about box, drawn at run time so that they
// stay sharp at any screen scale.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

class QPainter;
class QRectF;

// Toolbar button picture by key ("Nouveau", "Ouvre", "LoisMouvement", "LoisMouvementSpe",
// "Inerties", "Sauve", "Imprime", "Propos", "Quitter"); a null icon for any other key.
QIcon IconeBarre(const QString& cle);
// The program's icon: a disc cam with its roller follower.
QIcon IconeProgramme();
// The about box's animation: a strip of 232 x 35 pixels times `facteur`, seven cells of
// a cam turning under its follower, a sixth of a turn from one cell to the next.
QPixmap BandeAnimationPropos(int facteur = 1);
// The about box's two still pictures: the cam and follower, and a motion law diagram.
QPixmap ImageCame(int cote);
QPixmap ImageLoi(int largeur, int hauteur);
// The main window's background.
void DessineFond(QPainter& p, const QRectF& zone);
