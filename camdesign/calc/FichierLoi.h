// Law point files (*.Lmi): a normalised law over one turn, one row per half degree.
// A study holds the law read apart from the law table, and a segment whose law is
// "Fichier" takes its points from there.
#pragma once

#include "laws/TypesLois.h"

#include <QByteArray>
#include <QString>
#include <vector>

inline constexpr int DerniereLigneFichierLoi = 720; // rows 0..720: 0 to 360 degrees by half degrees

// Reads the first 721 rows of the file into `points` and sets `loi` ("Fichier", Ca = largest
// |acceleration|, Cv = largest |velocity|); both change only when the whole file was read.
// Returns an empty text on success, otherwise the reason to show the user (a missing file:
// its name, a line break and the file-not-found text).
QString ChargeFichierLoi(const QString& chemin, std::vector<PointCinematique>& points, DefinitionLoi& loi);

// A study of one 360-degree segment with the file law, the rest of the segment as given
// (angles or positions, C): segments 0..1.
std::vector<SegmentLoi> SegmentsFichierLoi(const SegmentLoi& segment);

// The rows 0 to `duree` (in points) of a segment with the file law, into `normalises`: the
// file's rows spread over the segment and interpolated between half degrees, so any number
// of points per degree reads the whole turn and nothing past row 720. False when `fichier`
// is not a whole law point file.
bool PointsSegmentFichier(const std::vector<PointCinematique>& fichier, double duree,
                          std::vector<PointCinematique>& normalises);

// A segment as its follower runs it: with the file law, its end (angle and position) is
// where the file's last row leaves the follower, back at the start for an out-and-back
// law, not the end of the stroke typed. Any other segment, or a file not whole, unchanged.
SegmentLoi SegmentParcouru(const SegmentLoi& segment, const std::vector<PointCinematique>& fichier);
// The law point file kept with a study file that uses the law "Fichier": beside it, under
// its name followed by ".Lmi" ("came.Ang" keeps "came.Ang.Lmi"), for the study file
// names only the law.
QString FichierLoiJoint(const QString& cheminEtude);
// Whether the segments 1..nbSegments use the law "Fichier".
bool UtiliseLoiFichier(const std::vector<SegmentLoi>& segments, int nbSegments);
// The rows 0..720 as a law point file, each number with the digits that read back the
// same value.
QByteArray ContenuFichierLoiJoint(const std::vector<PointCinematique>& points);
