// The pictures of the globoidal windows: the mechanism of the housing frame, the law of the
// special-law panels and the oscillator's motion diagram over one cam turn.
#pragma once

#include <QRectF>
#include <QWidget>
#include <functional>

class QPainter;

// A globoidal cam meshing with a turret of `galets` rollers, seen along the cam axis.
void DessineMecanismeGlobique(QPainter& p, const QRectF& zone, int galets);
// Position and acceleration of the zone law of widths a, b, c (d the rest) over one rise.
void DessineLoiZones(QPainter& p, const QRectF& zone, double a, double b, double c);
// The turret's swing over one cam turn: out over A, dwell B, back over C, dwell D (degrees).
void DessineZonesOscillateur(QPainter& p, const QRectF& zone, double A, double B, double C, double D);

// A widget that paints itself with one of the drawings above.
class ImageGlobique : public QWidget {
    Q_OBJECT
public:
    using Dessin = std::function<void(QPainter&, const QRectF&)>;
    ImageGlobique(const QString& nom, Dessin dessin, QWidget* parent);
    void DefinitDessin(Dessin d);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Dessin dessin;
};
