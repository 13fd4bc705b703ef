// Pictures of the cam design windows, drawn rather than shipped: the eight study types
// of the chooser, the mechanism sketch of each data window, and the gravity dial.
// Each drawing works in a 100 x 100 box that is fitted, centred, into the given area.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <functional>

class QPainter;

using Dessin = std::function<void(QPainter&, const QRectF&)>;

// Disc cam turning an oscillating arm (pivot O1, arms O1-A and O1-P, roller).
void DessineCameAngulaire(QPainter& p, const QRectF& zone);
// Disc cam pushing a roller follower that slides in a guide.
void DessineCameLineaire(QPainter& p, const QRectF& zone);
// Two conjugate disc cams on one shaft holding one arm with two rollers.
void DessineCamesConjuguees(QPainter& p, const QRectF& zone);
// Grooved cylinder driving a roller follower along its axis.
void DessineCameCylindrique(QPainter& p, const QRectF& zone);
// Grooved cylinder swinging a roller arm about the pivot O1.
void DessineCameCylindriqueOscillante(QPainter& p, const QRectF& zone);
// Globoidal cam swinging a lever.
void DessineGlobiqueOscillateur(QPainter& p, const QRectF& zone);
// Globoidal cam indexing a turret of rollers.
void DessineGlobiqueIndexeur(QPainter& p, const QRectF& zone);
// Drum cam indexing a roller disc.
void DessineCylindriqueIndexeur(QPainter& p, const QRectF& zone);

// A fixed picture: paints its drawing over a white ground.
class Croquis : public QWidget {
    Q_OBJECT
public:
    Croquis(Dessin dessin, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {220, 180}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Dessin dessin;
};

// Direction of gravity shown on the dial: 0 right, 90 up, 180 left, 270 down.
// The dial's scale is `LargeurCadran` units across (millimetres of the old picture).
constexpr double LargeurCadran = 20.0;

// Direction of the pointer seen from the dial centre, counter-clockwise from the right,
// in [0, 360): atan2, so no quadrant divides by zero (the centre itself gives 0).
double AngleCadran(const QPointF& pointeur, double largeur = LargeurCadran);

// The square gravity dial: draws an arrow for the angle and reports, while the left
// button alone is held, the direction of the pointer.
class CadranGravite : public QWidget {
    Q_OBJECT
public:
    explicit CadranGravite(QWidget* parent = nullptr);
    void DessineSchema(double angleDegres); // redraws for this angle
    double Angle() const { return angle; }
    QSize sizeHint() const override { return {90, 90}; }
    int heightForWidth(int w) const override { return w; }
    bool hasHeightForWidth() const override { return true; }
    // Position in the dial's scale of a point of the widget.
    QPointF EnEchelle(const QPointF& pixel) const;

signals:
    void Pointe(double angle); // the pointer's direction while dragging

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    double angle = 270;
};
