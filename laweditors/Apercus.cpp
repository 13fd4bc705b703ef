/*
 * Builds preview curves of cam motion laws by name and draws them, and also paints a seven-frame
 * cam animation strip and two hand pointers. ApercuLoi finds the name among the standard laws, the
 * sine-harmonic laws or a few special laws, then samples position, velocity and acceleration
 * through the law engine. DessineApercu scales each curve to its own largest magnitude and plots
 * all three over the same band. A law the engine refuses throws ErreurExecution with its message
 * instead of being drawn.
 */
#include "Apercus.h"

#include "Calculs.h"
#include "laws/Lois.h"
#include "platform/Erreurs.h"
#include "platform/Imprimante.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <utility>
#include <numbers>

namespace {
using std::numbers::pi;

// The engine evaluates through the program's state; a picture must not change it.
struct Largeurs {
    // The law's name as ApercuLoi matches it, and the four coefficients copied into CoefA to
    // CoefD.
    const char* nom;
    double a, b, c, d;
};
// The widths of the laws the standard chooser shows.
constexpr Largeurs LoisStandard[] = {
    {"CYC", 0.5, 0, 0.5, 0},        {"SHM", 0, 0, 1, 0},
    {"MT", 0.25, 0.5, 0.25, 0},     {"MTC50", 0.125, 0.25, 0.125, 0.5},
    {"MS", 0.25, 0, 0.75, 0},       {"MSC15", 0.2125, 0, 0.6375, 0.15},
    {"MSC20", 0.2, 0, 0.6, 0.2},    {"MSC25", 0.1875, 0, 0.5625, 0.25},
    {"MSC33", 1 / 6.0, 0, 0.5, 1 / 3.0}, {"MSC50", 0.125, 0, 0.375, 0.5},
    {"MSC66", 1 / 12.0, 0, 0.25, 2 / 3.0}, {"MSC80", 0.05, 0, 0.15, 0.8},
    {"MS_Spe", 0.125, 0, 0.375, 0.5},
};
// The sine-harmonic family: the table's Ca and widths.
struct LoiMSH {
    const char* nom;
    double ca, a, c, d;
};
// Unlike the standard laws, c is sent as CoefB and twice d as CoefC; ca is passed as the law's Ca.
constexpr LoiMSH LoisMSH[] = {
    {"MSH", 5.21456606416, 0.25, 0.75, 0},
    {"MSHC20", 5.75828861515, 0.2, 0.6, 0.2},
    {"MSHC33", 6.41161811504, 1 / 6.0, 0.5, 1 / 3.0},
    {"MSHC50", 7.84190104193, 0.125, 0.375, 0.5},
};

// Samples nb + 1 points at x = i/nb, so both ends 0 and 1 are included. Example: nb = 4 gives x =
// 0, 0.25, 0.5, 0.75 and 1. The caller guarantees nb ≥ 2, so nb is never zero.
std::vector<PointCinematique> ApercuTable(const Largeurs& l, int nb)
{
    DefinitionLoi loi;
    loi.NomLoi = QString::fromLatin1(l.nom);
    loi.CoefA = l.a;
    loi.CoefB = l.b;
    loi.CoefC = l.c;
    loi.CoefD = l.d;
    loi.CoefS = 0.5;
    // A law the engine refuses is said, as any refusal of a command, not drawn as another.
    if (const std::optional<Avis> refus = PrepareLoi(loi))
        throw ErreurExecution(refus->Texte());
    std::vector<PointCinematique> r(static_cast<size_t>(nb) + 1);
    for (int i = 0; i <= nb; ++i)
        r[static_cast<size_t>(i)] = CalculePointLoi(loi, static_cast<double>(i) / nb);
    return r;
}

// The number and spacing of points here are whatever CalculeLoiEdition puts in r.
std::vector<PointCinematique> ApercuMSH(const LoiMSH& l, int nb)
{
    DefinitionLoi loi;
    loi.NomLoi = QString::fromLatin1(l.nom);
    loi.Ca = l.ca;
    loi.CoefA = l.a;
    loi.CoefB = l.c;
    loi.CoefC = 2 * l.d;
    loi.CoefS = 0.5;
    std::vector<PointCinematique> r;
    if (const std::optional<Avis> refus = CalculeLoiEdition(loi, nb, r))
        throw ErreurExecution(refus->Texte());
    return r;
}

// The same even spacing as ApercuTable, for any callable that maps x in [0, 1] to a point.
template <typename F>
std::vector<PointCinematique> Echantillonne(int nb, F f)
{
    std::vector<PointCinematique> r(static_cast<size_t>(nb) + 1);
    for (int i = 0; i <= nb; ++i)
        r[static_cast<size_t>(i)] = f(static_cast<double>(i) / nb);
    return r;
}
} // namespace

std::vector<PointCinematique> ApercuLoi(const QString& nom, int nb)
{
    // Raised to at least 2, which gives at least three points and no division by zero.
    nb = std::max(nb, 2);
    for (const Largeurs& l : LoisStandard)
        if (nom == QLatin1String(l.nom))
            return ApercuTable(l, nb);
    for (const LoiMSH& l : LoisMSH)
        if (nom == QLatin1String(l.nom))
            return ApercuMSH(l, nb);
    if (nom == QLatin1String("Hesser"))
        return Echantillonne(nb, PointHesser);
    if (nom == QLatin1String("Liquide")) {
        // These laws are prepared once with fixed parameters; each lambda captures the prepared
        // law by reference, which lasts only for this call.
        const LoiLiquide l = PrepareLiquide(0.35);
        return Echantillonne(nb, [&l](double x) { return PointLiquide(l, x); });
    }
    if (nom == QLatin1String("AvanceRapide")) {
        const LoiAvanceRapide l = PrepareAvanceRapide(0.5, 0.9);
        return Echantillonne(nb, [&l](double x) { return PointAvanceRapide(l, x); });
    }
    if (nom == QLatin1String("MSHDis")) {
        // Zone 2 twice zone 1, at 60 + 120 degrees.
        std::vector<PointCinematique> r;
        double ca = 0, cv = 0;
        // Points per degree, at least 1. Example: nb = 400 gives 2 points per degree and 360
        // points in all.
        const int ppd = std::max(1, nb / 180);
        NormaliseMSHDis(60, 120, ppd, 180 * ppd, r, ca, cv);
        return r;
    }
    // An unknown name gives an empty vector, and DessineApercu then draws only the two axes.
    return {};
}

void DessineApercu(QPainter& p, const QRectF& zone, const std::vector<PointCinematique>& pts)
{
    // Saved and restored so the caller's pen, brush and hints come back unchanged.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double milieu = zone.center().y();
    p.setPen(QPen(QColor(128, 128, 128), 1));
    p.drawLine(QPointF(zone.left(), milieu), QPointF(zone.right(), milieu));
    p.drawLine(QPointF(zone.left(), zone.top()), QPointF(zone.left(), zone.bottom()));
    if (pts.size() >= 2) {
        // One pixel short of half the height, so a peak of ±1 stays inside the zone.
        const double demi = zone.height() / 2 - 1;
        // Member pointers let one loop draw all three curves. The colour is an index passed to
        // Imprimante::Couleur.
        const struct {
            double PointCinematique::*champ;
            int couleur;
        } courbes[] = {{&PointCinematique::Position, 0},
                       {&PointCinematique::Vitesse, 9},
                       {&PointCinematique::Acceleration, 12}};
        for (const auto& c : courbes) {
            // Each curve is divided by its own largest absolute value, so quantities in different
            // units share the band. A zero or non-finite maximum becomes 1, and a flat curve then
            // lies on the axis. Example: a velocity peaking at 2 draws a value of 1 halfway
            // between the axis and the edge.
            double maxi = 0;
            for (const PointCinematique& q : pts)
                maxi = std::max(maxi, std::abs(q.*(c.champ)));
            if (maxi == 0 || !std::isfinite(maxi))
                maxi = 1;
            QPainterPath chemin;
            for (size_t i = 0; i < pts.size(); ++i) {
                // Points are spread evenly by index across the width, which assumes evenly spaced
                // x values.
                const QPointF q(zone.left() + zone.width() * i / (pts.size() - 1),
                                milieu - pts[i].*(c.champ) / maxi * demi);
                if (i == 0)
                    chemin.moveTo(q);
                else
                    chemin.lineTo(q);
            }
            p.setPen(QPen(Imprimante::Couleur(c.couleur), 1.3));
            p.drawPath(chemin);
        }
    }
    p.restore();
}

// A strip of seven square frames, each showing the cam turned a further 2π/7. The cam's centre
// sits at 62% of the height and its base radius is 0.26 of a frame's side. The lift grows from 0
// at t = 0 to 0.35·r at t = π.
QPixmap BandeAnimationLoi(int cote)
{
    QPixmap bande(cote * 7, cote);
    bande.fill(Qt::white);
    QPainter p(&bande);
    p.setRenderHint(QPainter::Antialiasing);
    const double r = cote * 0.26;
    for (int k = 0; k < 7; ++k) {
        const QPointF centre(k * cote + cote / 2.0, cote * 0.62);
        const double rotation = 2 * pi * k / 7;
        // A cam of base radius r with one lobe, turned by the frame's angle.
        QPainterPath came;
        double hautMax = 0;
        for (int i = 0; i <= 72; ++i) {
            const double t = 2 * pi * i / 72;
            const double levee = 0.35 * r * (1 - std::cos(t)) / 2;
            // Sine is negated because screen y grows downward.
            const QPointF q = centre + QPointF(std::cos(t + rotation), -std::sin(t + rotation)) * (r + levee);
            if (i == 0)
                came.moveTo(q);
            else
                came.lineTo(q);
            // The follower stands on the cam's highest point under it (angle π/2).
            const double a = std::remainder(t + rotation - pi / 2, 2 * pi);
            // The tolerance is half of the 2π/72 step, so only the sample nearest straight up sets
            // the follower's height.
            if (std::abs(a) < pi / 72 + 1e-9)
                hautMax = std::max(hautMax, r + levee);
        }
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(190, 190, 200));
        p.drawPath(came);
        p.setBrush(Qt::black);
        p.drawEllipse(centre, 1.5, 1.5);
        // The roller of radius 2.5 is lifted by its own radius so it rests on the cam's top, and
        // its rod runs up to the strip's edge.
        const double yGalet = centre.y() - hautMax - 2.5;
        p.setBrush(QColor(230, 120, 40));
        p.drawEllipse(QPointF(centre.x(), yGalet), 2.5, 2.5);
        p.setPen(QPen(QColor(60, 60, 60), 2));
        p.drawLine(QPointF(centre.x(), yGalet - 2.5), QPointF(centre.x(), 1));
    }
    return bande;
}

namespace {
// A 32-by-32 transparent cursor. When pressed, the finger and palm both drop by 2 while the palm's
// bottom stays at 27, because its height shrinks by the same amount. simplified() merges the
// overlapping outlines, so no line is drawn where the finger meets the palm.
QPixmap Main(bool pressee)
{
    QPixmap m(32, 32);
    m.fill(Qt::transparent);
    QPainter p(&m);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(pressee ? QColor(255, 200, 120) : Qt::white);
    QPainterPath main;
    // Index finger up from the palm, the palm closed lower when pressed.
    const double bas = pressee ? 2 : 0;
    main.addRoundedRect(QRectF(10, 2 + bas, 5, 14), 2.5, 2.5);
    main.addRoundedRect(QRectF(7, 13 + bas, 17, 14 - bas), 4, 4);
    p.drawPath(main.simplified());
    return m;
}
} // namespace

// The two pointer states differ only in the pressed drawing and its warm fill.
QPixmap PointeurSurvol() { return Main(false); }
QPixmap PointeurPresse() { return Main(true); }
