// A picture that keeps what is drawn on it: drawing goes into an image that the widget
// shows on every repaint. Coordinates are millimetres from the top left corner, y
// downwards; line widths are in pixels.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <optional>

class ImageDessin : public QWidget {
    Q_OBJECT
public:
    ImageDessin(double largeurMm, double hauteurMm, double pixelsParMm, const QColor& fond,
                QWidget* parent = nullptr);

    double ScaleWidth() const { return largeurMm; }
    double ScaleHeight() const { return hauteurMm; }
    // The scale width becomes the scale height (x and y then share one scale).
    void EgaliseEchelle();

    void DrawWidth(int pixels) { largeur = pixels < 1 ? 1 : pixels; }
    int DrawWidth() const { return largeur; }

    // Clears the picture to its background.
    void Cls();
    void Line(double x1, double y1, double x2, double y2, const QColor& c);
    // Circle of centre (x, y); with start and end angles (radians, anticlockwise on the
    // screen from +x) only that arc.
    void Circle(double x, double y, double rayon, const QColor& c, std::optional<double> debut = std::nullopt,
                std::optional<double> fin = std::nullopt);
    void PSet(double x, double y, const QColor& c);
    // Shows the picture at once.
    void Refresh();

    const QImage& Image() const { return image; }
    // Pixel colour at a point given in millimetres (tests).
    QColor Pixel(double x, double y) const;
    // Whether anything but the background is drawn.
    bool Vierge() const;

    QSize sizeHint() const override { return image.size(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointF Px(double x, double y) const { return {x * echelleX, y * echelleY}; }

    double largeurMm, hauteurMm;
    double echelleX, echelleY; // pixels per unit
    QColor fond;
    QImage image;
    int largeur = 1;
};

// Colour n of the standard 16-colour palette.
QColor CouleurPalette(int n);
