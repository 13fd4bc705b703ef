// The three files of a computed drum cam: its description (*.Tam), the roller centres on
// the developed cam (*.Pnt) and a drawing script (*.Scr) of AutoCAD's international command
// names (_LINE, _CIRCLE and the option _D, with their leading underscore), which a CAD
// program in any language reads. Plain text, CR LF line ends, 8-bit characters. The
// description and the point file are for people and worded in the working language.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

class ModeleGrille;

// The field texts that the description copies as they stand.
struct ChampsIndexeur {
    QString Modele, Text1, Text2, Text3, Text12, Text20, Text21, Text5, Text6, Text7;
    QString Galet, Text8, Text9, Text10, Text11;
    QString Loi, Text13;
    QString Text14, Text15, Text16; // the special law's a, b, c

    bool CameGauche = false;
    bool operator==(const ChampsIndexeur&) const = default;
};

// The largest pressure angle at the rollers' mid-height beside its limit, and the one at
// their outer end, as the window, the sheet and the description show them:
// "48.21° (limit 53°; at their outer end 55.02°)".
QString TexteAnglePression(double angle, double bout);

// The fields, then, after a calculation, the largest pressure angle it found.
QByteArray TexteCameTambour(const ChampsIndexeur& champs, const QDate& date);
// The grid rows 0 to DureeLoi + 1, cells joined by ";".
QByteArray TexteFichierPoints(const ModeleGrille& grille);
// From DonneesIndexeurCylindrique and GaletChoisi as the last calculation left them.
QByteArray TexteScriptDessin(const ModeleGrille& grille);

// The save: the description, then the point file while SauvePoints is set and the script
// while SauveScripts is set, each through its own dialog offered under NomFichier. A
// cancelled dialog ends the save; a file that cannot be written raises ErreurExecution.
// True once the description is written: it is the study, the other files are drawn from it.
bool SauvegardeIndexeur(const ChampsIndexeur& champs, const ModeleGrille& grille);
