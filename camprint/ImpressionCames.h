// Printouts of a computed cam. Each routine is one printed document: it reads the
// program state, prints through Printer() and ends its document. The caller sets the
// printer font ("Courier New" 11) and Etat.LigneImpression to 0 before each one.
#pragma once

#include <QString>

// Listing engine: every text printout goes through these two.
void EntetePage(const QString& TitreSection);
void ImprimeLigneListe(const QString& Ligne, bool Gras = false);
void EnteteTableauLoi();
void EnteteTableauForces();

// Point tables.
void ImprimePointsLoi();
void ImprimePointsForces();
void ImprimePointsLoiConjuguees();

// Remarkable points.
void ImprimePointsRemarquables();

// Profiles.
void ImprimeProfil();
void ImprimeProfilDeveloppe();

// Graphs.
void ImprimeGraphMouvement();
void ImprimeGraphAngulaire();
void ImprimeGraphForces();

// Sketches. DessinOscillation and DessinAngulaire print on the page in progress and
// leave the document open; DessinConjuguees ends it.
void DessinConjuguees();
void DessinOscillation();
void DessinAngulaire();
void TraceFleche(double X, double Y, double Angle);

// Data sheets.
void ImprimeDonneesAngulaire();
void ImprimeDonneesLineaire();
void ImprimeDonneesCylindrique();
void ImprimeDonneesOscillation();
void ImprimeDonneesConjuguees();

// Pages that a table of `lignes` rows fills when its first row comes after
// `ligneDepart` counted lines and each new page repeats `lignesEntete` header lines.
int PagesTableau(int ligneDepart, int lignes, int lignesEntete);
