// The drawings the law windows and the choosers show: the small animated cam of each
// law window (a strip of seven frames) and the picture of each law's curves.
#pragma once

#include "laws/TypesLois.h"
#include "platform/Textes.h"

#include <QPixmap>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

// The seven frames of the animation, side by side, each `cote` pixels square: a cam
// turning one seventh of a turn per frame and its follower riding on it.
QPixmap BandeAnimationLoi(int cote = 32);

// The normalised law (position, velocity, acceleration over 0..1) of a chooser's picture,
// `nb` intervals: the laws of the standard chooser by their names ("CYC", "SHM", "MT",
// "MTC50", "MS", "MSC15" ... "MSC80", "MS_Spe" drawn at 50 %), and the special laws
// "MSH", "MSHC20", "MSHC33", "MSHC50", "MSHDis", "Liquide", "AvanceRapide", "Hesser".
// The program's law state is left as it was. A law the engine refuses raises
// ErreurExecution with its refusal: the command that draws it says it and ends.
std::vector<PointCinematique> ApercuLoi(const QString& nom, int nb = 90);

// Draws the three curves of a law in the rectangle: position black, velocity blue,
// acceleration red, each scaled to the rectangle's half height, with the zero line.
void DessineApercu(QPainter& p, const QRectF& zone, const std::vector<PointCinematique>& points);

// A pointer shape of the choosers: the hand over a picture, the pressed hand.
QPixmap PointeurSurvol();
QPixmap PointeurPresse();
