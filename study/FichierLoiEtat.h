// Law point files read into the open study, for the windows and readers that keep their
// study in the program state.
#pragma once

#include "camdesign/calc/FichierLoi.h"

#include <QString>
#include <vector>

// The file into the program state (Etat.Came->PointsLoiFichier, NomFichierLoi);
// empty text on success, else the reason to show, and nothing changed.
QString ChargeFichierLoi(const QString& chemin);
// Segments 0..1, NbSegments 1. The radii, time and validity are the segment validation's.
void EtudeFichierLoi(const SegmentLoi& segment);
// Segment iSeg of the open study with the file law, into `points`.
bool PointsSegmentFichier(int iSeg, std::vector<PointCinematique>& points);
