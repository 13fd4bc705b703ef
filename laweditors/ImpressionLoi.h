// The printout of a law window: page 1 with the title, the date, the window's parameter
// block and the framed graph; then the listing of the computed points, a heading on
// every page and a numbered footer under every full page. It prints the law the document
// carries: the one the window computed from the inputs it keeps.
#pragma once

#include "Calculs.h"

#include <QDate>
#include <QString>
#include <vector>

struct LigneParametre {
    enum Genre { Valeur, SousTitre, Vide };
    Genre genre = Valeur;
    QString libelle; // padded or cut to 35 characters (a sub-heading: as it stands)
    QString valeur;
    QString suite;   // after the value
};

struct DocumentLoi {
    QString titre;
    std::vector<LigneParametre> parametres;
    double Mp = 0, Mv = 0, Ma = 0; // curve scales
    bool millimetres = false;      // units of the listing and the parameter block
    QDate date = QDate::currentDate();
    LoiCalculee loi;
};

// The unit texts of the printout: position, velocity, acceleration.
QString UnitePosition(bool millimetres);
QString UniteVitesse(bool millimetres);
QString UniteAcceleration(bool millimetres);

// The text padded with blanks or cut to n characters (captions).
QString Colonne(const QString& texte, int n);

// One row of the listing for point i of the law.
QString LignePoint(const LoiCalculee& loi, int i);

// The whole document; the printer's own failures are reported by the printer.
void ImprimeLoi(const DocumentLoi& document);
