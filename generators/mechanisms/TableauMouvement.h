// The motion table of a linkage: the dimensions and the speed as typed, an empty line,
// then "angle;position;velocity;acceleration" per crank angle. UTF-8 text, as every text
// file of both programs (earlier versions wrote Latin-1: read with TexteUtf8OuLatin1), CR LF lines.
#pragma once

#include "generators/mechanisms/calc/Cinematique.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// A value rounded to `decimales` (halves to even) in its shortest form, "." decimal point.
QString ValeurTableau(double valeur, int decimales);
// One row: its crank angle (to the thousandth, as an engagement's angles fall) with a blank
// for its sign, then the three values.
QString LigneTableau(double angle, const PointCinematique& p);
// The whole file: the header lines, an empty line, the rows of crank angles debut to fin
// (table row of each angle as the window maps it), each under its crank angle.
QByteArray TexteTableauMouvement(const QStringList& entete, const ResultatMecanisme& r, int debut, int fin,
                                 bool conversion);
// The same over the steps of an engagement, each row under its crank angle.
QByteArray TexteTableauMouvement(const QStringList& entete, const ResultatMecanisme& r,
                                 const std::vector<PasAngulaire>& pas);
// Writes the file whole (a temporary file renamed over the old one); ErreurExecution
// naming the file when it cannot be written.
void EcritTableauMouvement(const QString& chemin, const QByteArray& contenu);
