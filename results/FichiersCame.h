// The files of a computed cam study, written from the program state alone: the cam
// data file (read back by the cam-file readers), the point file and the AutoCAD
// drawing scripts. Contents are built as bytes (CR LF lines, "." decimal point,
// Latin-1) so tests compare them with reference files; every write goes through a
// temporary file renamed over the target only once it is complete.
#pragma once

#include "camdesign/calc/EtudeCame.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <array>

// Extension of the cam data file of a cam type ("Ang", "Lin", "Cyl", "Osc", "Cjg");
// empty for a type that has none.
QString ExtensionFichierCame(TypeCame typeCame);

// Cam data file of Etat.Came->Type; the date goes on line 2.
QByteArray ContenuFichierCame(const QDate& date = QDate::currentDate());
// Point file: single cam or conjugate pair by Etat.Came->Type.
QByteArray ContenuFichierPoints();
// Scripts of a single cam: outer profile, inner profile (with the arm for "Angulaire"). Every
// script speaks AutoCAD's international command names (_LINE, _CIRCLE, _PLINE, the option _D),
// which a CAD program in any language reads; a blank line ends each command.
QByteArray ContenuScriptExterieur();
QByteArray ContenuScriptInterieur();
// Scripts of a conjugate pair: mechanism, guide cam, follower cam.
std::array<QByteArray, 3> ContenuScriptsConjugues();

// Polar angle, in degrees, of the roller centre of point i of a single cam: the cam
// angle, plus the turn of the roller centre around the cam centre for an oscillating
// arm ("Angulaire"). The conjugate cams use the guide or the follower arm.
double AnglePolairePoint(int i);
double AnglePolaireGuide(int i);
double AnglePolaireSuiveur(int i);

// Writes bytes to a file through a temporary file renamed over it on success.
// A failure raises ErreurExecution naming the file; an earlier file stays whole.
void EcritFichierTexte(const QString& chemin, const QByteArray& contenu);

// A study whose law is "Fichier" writes its law point file beside it (FichierLoiJoint) and
// the record of the pair (EmpreinteLoiJointe), the three as one. Only this writer marks
// the study saved.
void EcritFichierCame(const QString& chemin, const QDate& date = QDate::currentDate());
void EcritFichierPoints(const QString& chemin);
void EcritScriptExterieur(const QString& chemin);
void EcritScriptInterieur(const QString& chemin);
// quel: 0 mechanism, 1 guide cam, 2 follower cam.
void EcritScriptConjugue(int quel, const QString& chemin);
