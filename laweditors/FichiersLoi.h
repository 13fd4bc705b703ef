// The two files a law window saves: the law point file (*.Lmi), the normalised law one
// row per half degree over a full turn, and the law table (*.Txt), the dimensioned law
// one row per computed point. Lines end with CR LF; fields are separated by ";".
#pragma once

#include "camdesign/calc/PointsCame.h"
#include "laws/TypesLois.h"
#include "platform/Textes.h"

#include <QByteArray>
#include <QString>
#include <vector>

inline constexpr int DerniereLigneLmi = 720;

// Rows 0..nbPoints from the points, then "1;0;0" up to row 720.
QByteArray ContenuFichierLoi(const std::vector<PointCinematique>& points, int nbPoints);
// Rows 0..nbPoints: angle, position (3 decimals), velocity and acceleration (5 decimals).
QByteArray ContenuTableauLoi(const std::vector<PointLoi>& points, int nbPoints, int pointsParDegre);

// The first value of rows 0..nbPoints that the readers of a law point file would refuse
// (out of the range of a law value): the message naming its line, the value and the range.
// Empty when every value is read back.
QString RefusFichierLoi(const std::vector<PointCinematique>& points, int nbPoints);

// Writes through a temporary file renamed over the target, so a failed write leaves the
// earlier file whole. A failure raises ErreurExecution naming the file.
void EcritFichierLoi(const QString& chemin, const std::vector<PointCinematique>& points, int nbPoints);
void EcritTableauLoi(const QString& chemin, const std::vector<PointLoi>& points, int nbPoints, int pointsParDegre);
