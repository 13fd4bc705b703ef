// Law point files (*.Lmi): a normalised law over one turn, one row per half degree.
// The law read is held in Etat.PointsLoiFichier, apart from the law table, and a segment
// whose law is "Fichier" takes its points from there.
#pragma once

#include "state/Etat.h"

#include <QString>

inline constexpr int DerniereLigneFichierLoi = 720; // rows 0..720: 0 to 360 degrees by half degrees

// Reads the first 721 rows of the file into Etat.PointsLoiFichier and sets Etat.NomFichierLoi
// and Etat.LoiFichier ("Fichier", Ca = largest |acceleration|, Cv = largest |velocity|).
// The state changes only when the whole file was read. Returns an empty text on success,
// otherwise the reason to show the user (a missing file: its name, a line break and
// the file-not-found text).
QString ChargeFichierLoi(const QString& chemin);

// Makes the study one 360-degree segment with the file law, the rest of the segment as given
// (angles or positions, C); Segments 0..1, NbSegments 1. The radii, time and validity are
// the segment validation's.
void EtudeFichierLoi(const SegmentLoi& segment);

// Fills Etat.PointsNormalises, rows 0 to Duree (in points), for a segment with the file law:
// the file's rows spread over the segment and interpolated between half degrees, so any
// number of points per degree reads the whole turn and nothing past row 720.
// False when no law point file is held.
bool PointsSegmentFichier(int iSeg);
