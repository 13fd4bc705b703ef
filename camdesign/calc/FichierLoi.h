// Law point files (*.Lmi): a normalised law over one turn, one row per half degree.
// A study holds the law read apart from the law table, and a segment whose law is
// "Fichier" takes its points from there.
#pragma once

#include "laws/ColonnesLoi.h"
#include "laws/TypesLois.h"
#include "platform/Avis.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

// The word the windows show for a law read from a point file: the engine's messages name it so,
// never by its key "Fichier".
inline constexpr int TexteLoiFichierMessages = 755;
inline constexpr int DerniereLigneFichierLoi = 720; // rows 0..720: 0 to 360 degrees by half degrees

// The largest law point file there is: a law window writes one row per point of its law,
// at most 32768 rows (a span of 32767 points), and a study writes 721; each row three
// numbers of at most 24 characters (sign, 17 digits, point, exponent "e-308"), two ";"
// and CR LF. A larger file is no law point file, and is refused before it is read.
inline constexpr qint64 TailleMaxiFichierLoi = 32768 * (3 * 24 + 2 + 2);

// Reads the first 721 rows of the file into `points` and sets `loi` ("Fichier", Ca = largest
// |acceleration|, Cv = largest |velocity|); both change only when the whole file was read.
// The refusal, when the file does not give a law: its name, a line break and the reason
// (a missing file: the file-not-found text).
// Only a regular file of at most TailleMaxiFichierLoi bytes is read; `octets`, when given,
// receives the bytes read.
std::optional<Avis> ChargeFichierLoi(const QString& chemin, std::vector<PointCinematique>& points, DefinitionLoi& loi,
                                     QByteArray* octets = nullptr);

// A study of one 360-degree segment with the file law, the rest of the segment as given
// (angles or positions, C): segments 0..1.
std::vector<SegmentLoi> SegmentsFichierLoi(const SegmentLoi& segment);

// A file's velocities are per unit of its motion's span (rows 0 to where the positions stop
// changing); the segment takes the whole turn of 720 rows: its velocity is the file's times
// this, its acceleration times its square.
double EchelleFichierLoi(const std::vector<PointCinematique>& fichier);

// The rows 0 to `duree` (in points; row i at i / duree of the file) of a segment with the
// file law, into `normalises`: the
// file's rows spread over the segment and interpolated between half degrees, so any number
// of points per degree reads the whole turn and nothing past row 720, the velocities and
// accelerations per unit of the segment. False when `fichier` is not a whole law point file.
bool PointsSegmentFichier(const std::vector<PointCinematique>& fichier, double duree,
                          std::vector<PointCinematique>& normalises);

// The narrowest stretch where the file's acceleration keeps one sign, as a fraction of the
// file, its ends where the rows read between rows change sign: a segment needs one row
// read within it at least. 0 for a file with no such stretch, or not whole.
double ZoneEtroiteFichierLoi(const std::vector<PointCinematique>& fichier);

// A segment as its follower runs it: with the file law, its end (angle and position) is
// where the file's last row leaves the follower, back at the start for an out-and-back
// law, not the end of the stroke typed. Any other segment, or a file not whole, unchanged.
SegmentLoi SegmentParcouru(const SegmentLoi& segment, const std::vector<PointCinematique>& fichier);
// The law point file kept with a study file that uses the law "Fichier": beside it, under
// its name followed by ".Lmi" ("came.Ang" keeps "came.Ang.Lmi"), for the study file
// names only the law.
QString FichierLoiJoint(const QString& cheminEtude);
// The record kept beside a study file and its law point file ("came.Ang.Lmi.Empreinte"):
// the digests of the two files as they were saved together. Neither file changes for it.
QString EmpreinteLoiJointe(const QString& cheminEtude);
QByteArray ContenuEmpreinteLoiJointe(const QByteArray& etude, const QByteArray& loi);
// The law beside a study against that record. SansEmpreinte: a study saved before there
// was one (opened as before); LoiEtrangere: a law another save wrote; EtudeChangee: the
// law saved with another study file than this one; EmpreinteIllisible: the record is
// there but says nothing sound (`raison` says why).
enum class AccordLoiJointe { SansEmpreinte, Accord, LoiEtrangere, EtudeChangee, EmpreinteIllisible };
AccordLoiJointe VerifieLoiJointe(const QString& cheminEtude, const QByteArray& etude, const QByteArray& loi,
                                 Libelle& raison);
// Whether the segments 1..nbSegments use the law "Fichier".
bool UtiliseLoiFichier(const std::vector<SegmentLoi>& segments, int nbSegments);
// The rows 0..720 as a law point file, each number with the digits that read back the
// same value.
QByteArray ContenuFichierLoiJoint(const std::vector<PointCinematique>& points);
