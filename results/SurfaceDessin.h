// A picture of the results window: white, scaled in millimetres (origin top left,
// y downwards), showing the strokes of one drawing.
#pragma once

#include "DessinsResultat.h"

#include <QWidget>

class QPainter;

namespace Resultats {

using Traces::PeintDessin;

class SurfaceDessin : public QWidget {
    Q_OBJECT
public:
    // A picture of the given size in millimetres.
    SurfaceDessin(double largeurMm, double hauteurMm, QWidget* parent = nullptr);

    double LargeurMm() const { return largeurMm; }
    double HauteurMm() const { return hauteurMm; }
    // From its size in millimetres up: the picture grows with its window, its drawing
    // scaled alike in both directions and centred.
    void Agrandissable();
    // Replaces the picture's contents (the picture is cleared and drawn whole).
    void Affiche(Dessin dessin);
    const Dessin& Contenu() const { return dessin; }

protected:
    void paintEvent(QPaintEvent*) override;
    void Peint(QPainter& peintre) const;

private:
    double PixelsParMm() const;
    double largeurMm, hauteurMm;
    Dessin dessin;
};

} // namespace Resultats
