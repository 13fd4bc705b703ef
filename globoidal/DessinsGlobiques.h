// The pictures of the globoidal windows: the mechanism of the housing frame, the law of the
// special-law panels and the oscillator's motion diagram over one cam turn.
#pragma once

#include <QString>

#include <QRectF>
#include <QWidget>
#include <functional>
#include <vector>

class QPainter;

// A globoidal cam meshing with a turret of `galets` rollers, seen along the cam axis.
void DessineMecanismeGlobique(QPainter& p, const QRectF& zone, int galets);
// Position and acceleration of the zone law of widths a, b, c (d the rest) over one rise.
void DessineLoiZones(QPainter& p, const QRectF& zone, double a, double b, double c);
// The same law as its fields read: nothing is drawn while a width is no number of its range
// ("abc", "0,2") or the four widths do not make the rise, as the fields are judged when left.
void DessineLoiZonesSaisies(QPainter& p, const QRectF& zone, const QString& a, const QString& b, const QString& c);
// The turret's swing over one cam turn: out over A, dwell B, back over C, dwell D (degrees).
void DessineZonesOscillateur(QPainter& p, const QRectF& zone, double A, double B, double C, double D);
// Where the zone letters go: the middle of each zone that has a width, kept inside the
// diagram by the letter's width; with no zone set yet, the four letters spread evenly.
struct LettreZone {
    QChar lettre;
    double x; // left of the letter
};
std::vector<LettreZone> LettresZones(const QRectF& zone, double A, double B, double C, double D, double largeurLettre);

// A widget that paints itself with one of the drawings above.
class ImageGlobique : public QWidget {
    Q_OBJECT
public:
    using Dessin = std::function<void(QPainter&, const QRectF&)>;
    ImageGlobique(const QString& nom, Dessin dessin, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Dessin dessin;
};
