/*
 * Builds the fixed description of each of seven linkage windows: slider-crank, slotted guide,
 * shaper lever, eccentric with roller, Geneva wheel, crank-rocker, and crank, rod and rack. Each
 * Fait function fills one DescriptionMecanisme with its input fields, extreme rows, calculation
 * and rule lambdas, angle ranges, sketch drawer, and printed data and result rows. The lambdas
 * receive the field values as a vector in field order. Each Description accessor builds its
 * description once, in a function-local static, and returns that same object afterwards.
 * EnregistreMecanismes registers all seven and then the indexing drive.
 */
#include "Mecanismes.h"

#include "Indexeur.h"
#include "ModeleMecanisme.h"
#include "generators/frame/ImageDessin.h"
#include "platform/Champs.h"
#include "platform/Dialogues.h"
#include "platform/Imprimante.h"
#include "platform/Nombres.h"
#include "state/Etat.h"
#include "state/ControlesChamps.h"

#include <QGridLayout>
#include <QRectF>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Blue colours the speed row of SixExtremes and red its acceleration row; the sketches also draw
// cranks in red.
const QColor Bleu(0, 0, 255), Rouge(255, 0, 0);

// Degrees to radians; for example 90 gives π/2.
double Rad(double degres) { return degres * std::numbers::pi / 180; }
// A negative radicand, from rounding or from a linkage that cannot close, gives 0 instead of NaN,
// so the sketch still draws.
double Racine(double x) { return std::sqrt(x < 0 ? 0 : x); }

// A length input field. Every caller passes the same number as texte and texteFichier. The unit
// shown is always the fixed "mm".
ChampEntree Dimension(const char* champ, const char* legende, int texte, const char* unite, int texteFichier)
{
    ChampEntree c;
    c.champ = QString::fromLatin1(champ);
    c.legende = QString::fromLatin1(legende);
    c.texte = texte;
    c.unite = QString::fromLatin1(unite);
    c.uniteFixe = QStringLiteral("mm");
    c.texteFichier = texteFichier;
    // Every length of these linkages is positive: a zero is refused with the range.
    c.grandeur = GrandeurPhysique::Longueur;
    return c;
}

// A rotation-speed field. Whatever caption label is passed, it always uses text 172, unit label
// "Label10" and unit text 401.
ChampEntree Vitesse(const char* champ, const char* legende)
{
    ChampEntree c;
    c.champ = QString::fromLatin1(champ);
    c.legende = QString::fromLatin1(legende);
    c.texte = 172;
    c.unite = QStringLiteral("Label10");
    c.texteUnite = 401;
    c.vitesse = true;
    c.grandeur = GrandeurPhysique::VitesseRotation;
    return c;
}

// One max/min row: its unit, both captions and both value labels. couleur defaults to an invalid
// QColor, so the row has no colour unless one is given.
LigneExtremes Extremes(const char* unite, const QString& uniteFixe, int texteUnite, const char* legendeMax,
                       const QString& texteMax, const char* labelMax, const char* legendeMin, const QString& texteMin,
                       const char* labelMin, Grandeur g, QColor couleur = QColor())
{
    LigneExtremes x;
    x.labelUnite = QString::fromLatin1(unite);
    x.uniteFixe = uniteFixe;
    x.texteUnite = texteUnite;
    x.legendeMax = QString::fromLatin1(legendeMax);
    x.texteMax = texteMax;
    x.labelMax = QString::fromLatin1(labelMax);
    x.legendeMin = QString::fromLatin1(legendeMin);
    x.texteMin = texteMin;
    x.labelMin = QString::fromLatin1(labelMin);
    x.grandeur = g;
    x.couleur = couleur;
    return x;
}

// The three value rows of the windows that show six extremes.
std::vector<LigneExtremes> SixExtremes(const QString& unitePosition, int texteUnitePosition, const QString& max,
                                       const QString& min, const QString& uniteVitesse,
                                       const QString& uniteAcceleration)
{
    // When the position unit string is empty, the caller passes a unit text number instead, as the
    // angular linkages do with 173. Only the speed and acceleration rows get colours.
    return {Extremes("Label17", unitePosition, texteUnitePosition, "Label11", max, "Label24", "Label22", min,
                     "Label25", Grandeur::Position),
            Extremes("Label29", uniteVitesse, 0, "Label12", QStringLiteral("V max"), "Label14", "Label23",
                     QStringLiteral("V min"), "Label26", Grandeur::Vitesse, Bleu),
            Extremes("Label28", uniteAcceleration, 0, "Label13", QStringLiteral("A max"), "Label15", "Label27",
                     QStringLiteral("A min"), "Label16", Grandeur::Acceleration, Rouge)};
}

// The plain "Max"/"Min" captions of the extremes in the working language.
void NommeExtremes(DescriptionMecanisme& d)
{
    // Only rows whose max caption begins with "Max" are renamed. "Max" and the eccentric's "Maxi"
    // match; "ø max" and "V max" do not, so those captions stay as written.
    for (LigneExtremes& x : d.extremes)
        if (x.texteMax.startsWith(QLatin1String("Max"))) {
            x.texteLegendeMax = TexteMaxi;
            x.texteLegendeMin = TexteMini;
        }
}

// A printed data line showing value indice of the calculated inputs. If the vector is shorter than
// that, it prints 0. The unit " mm" carries its own leading blank.
LigneDonneeImprimee Donnee(int texte, int indice, int largeur = 35)
{
    LigneDonneeImprimee l;
    l.texte = texte;
    l.largeur = largeur;
    // indice is captured by value, so the line keeps working after this call returns.
    l.valeur = [indice](const std::vector<double>& v) {
        return NombreImprime(indice < static_cast<int>(v.size()) ? v[indice] : 0);
    };
    l.unite = QStringLiteral(" mm");
    return l;
}

// Like a length line, but the unit comes from text 401 rather than a fixed string.
LigneDonneeImprimee DonneeVitesse(int indice)
{
    LigneDonneeImprimee l = Donnee(172, indice);
    l.unite.clear();
    l.texteUnite = 401;
    return l;
}

// A printed result row that reads one ResultatMecanisme member through a pointer-to-member and
// formats it with masque through NombrePapier.
LigneResultatImprimee Resultat(int texte, int largeur, double ResultatMecanisme::*champ, const QString& masque,
                               const QString& unite, int texteUnite = 0, bool deuxPoints = false)
{
    LigneResultatImprimee l;
    l.texte = texte;
    l.largeur = largeur;
    l.deuxPoints = deuxPoints;
    l.valeur = [champ, masque](const ResultatMecanisme& r) { return NombrePapier(r.*champ, masque); };
    l.unite = unite;
    l.texteUnite = texteUnite;
    return l;
}

// The extremes of a member that slides: stroke in mm, speed and acceleration in m/s and m/s².
std::vector<LigneResultatImprimee> ResultatsLineaires()
{
    // Positions get two integer digits; speeds and accelerations get three.
    const QString m2 = QStringLiteral("##.##"), m = QStringLiteral("###.##");
    return {Resultat(238, 25, &ResultatMecanisme::PositionMax, m2, QStringLiteral("mm")),
            Resultat(237, 25, &ResultatMecanisme::PositionMin, m2, QStringLiteral("mm")),
            Resultat(222, 25, &ResultatMecanisme::VitesseMax, m, QStringLiteral("m/s")),
            Resultat(398, 25, &ResultatMecanisme::VitesseMin, m, QStringLiteral("m/s")),
            Resultat(223, 25, &ResultatMecanisme::AccelerationMax, m, QStringLiteral("m/s²")),
            Resultat(399, 25, &ResultatMecanisme::AccelerationMin, m, QStringLiteral("m/s²"))};
}

// ---- Slider-crank ----

void DessineBielPist(ImageDessin& p, double r, double l, double c, double s)
{
    // The crank pin P turns at radius r around (20,50). The picture's y grows downwards, hence the
    // minus sine. The piston pin stays on x=20 at height r·s + √(l²−r²c²) above the axis. With r=6
    // and l=20 at 0°, P=(26,50) and By=50−√364≈30.92; at 90°, P=(20,44) and By=24.
    const double Px = 20 + r * c, Py = 50 - r * s;
    const double By = 50 - (r * s + Racine(l * l - r * r * c * c));
    p.DrawWidth(1);
    p.Line(20, 2, 20, 65, QColor(0, 128, 0));
    p.Line(2, 50, 38, 50, QColor(0, 128, 0));
    p.DrawWidth(5);
    p.Line(18, 17, 18, 23, QColor(192, 192, 192));
    p.Line(22, 17, 22, 23, QColor(192, 192, 192));
    p.DrawWidth(1);
    p.Circle(20, 50, r, QColor(0, 255, 255));
    p.Line(20, 50, Px, Py, Rouge);
    p.DrawWidth(3);
    p.Circle(Px, Py, 0.8, QColor(128, 0, 0));
    p.Circle(20, By, 0.8, QColor(128, 0, 0));
    p.DrawWidth(2);
    p.Line(Px, Py, 20, By, QColor(255, 255, 0));
    p.DrawWidth(4);
    // The piston rod rises 20 units from its pin.
    p.Line(20, By, 20, By - 20, Bleu);
    p.DrawWidth(1);
}

DescriptionMecanisme FaitBielPist()
{
    DescriptionMecanisme d;
    d.nom = QStringLiteral("BielPist");
    d.texteTitre = 55;
    // The fields' values reach calcule as v[0], v[1], v[2] in this order.
    d.champs = {Dimension("Text1", "Label5", 210, "Label8", 210), Dimension("Text2", "Label6", 178, "Label9", 178),
                Vitesse("Text3", "Label7")};
    d.extremes = {Extremes("Label11", QStringLiteral("m/s"), 0, "Label12", QStringLiteral("Max"), "Label14",
                           "Label18", QStringLiteral("Min"), "Label19", Grandeur::Vitesse),
                  Extremes("Label20", QStringLiteral("m/s²"), 0, "Label13", QStringLiteral("Max"), "Label15",
                           "Label16", QStringLiteral("Min"), "Label17", Grandeur::Acceleration)};
    NommeExtremes(d);
    d.masqueExtremes = QStringLiteral("###.##");
    d.champGeometrie = QStringLiteral("Text2");
    d.calcule = [](const std::vector<double>& v, ResultatMecanisme& r) { return CalculeBiellePiston(v[0], v[1], v[2], r); };
    // The rule reads only the two lengths, the same indices champsRegle lists.
    d.regle = [](const std::vector<double>& v) { return RegleBiellePiston(v[0], v[1]); };
    d.champsRegle = {0, 1};
    d.animation = d.tableau = d.graphe = Plage{-90, 270, true};
    d.dessine = [](ImageDessin& p, const EtatMecanisme&, double angle) {
        // The sketch always uses r=6 and l=20, not the typed lengths, so it keeps one size
        // whatever is entered.
        DessineBielPist(p, 6, 20, std::cos(Rad(angle)), std::sin(Rad(angle)));
    };
    d.angleDepart = 270;
    d.donnees = {Donnee(389, 0), Donnee(390, 1), DonneeVitesse(2)};
    auto nombre = [](double ResultatMecanisme::*champ) {
        return [champ](const ResultatMecanisme& r) { return NombreImprime(r.*champ); };
    };
    // The two position rows print through NombreImprime instead of a mask. Resultat gets no member
    // here, and its valeur is replaced on the next line.
    LigneResultatImprimee haut = Resultat(238, 35, nullptr, {}, QStringLiteral("mm"), 0, true);
    haut.valeur = nombre(&ResultatMecanisme::PositionMax);
    LigneResultatImprimee bas = Resultat(237, 35, nullptr, {}, QStringLiteral("mm"), 0, true);
    bas.valeur = nombre(&ResultatMecanisme::PositionMin);
    const QString m = QStringLiteral("###.##");
    d.resultats = {haut,
                   bas,
                   Resultat(222, 35, &ResultatMecanisme::VitesseMax, m, QStringLiteral("m/s"), 0, true),
                   Resultat(398, 35, &ResultatMecanisme::VitesseMin, m, QStringLiteral("m/s"), 0, true),
                   Resultat(223, 35, &ResultatMecanisme::AccelerationMax, m, QStringLiteral("m/s²"), 0, true),
                   Resultat(399, 35, &ResultatMecanisme::AccelerationMin, m, QStringLiteral("m/s²"), 0, true)};
    d.positionDessus = d.vitesseDessus = true;
    // The velocity runs 40 mm below the axis too: the frame goes down to it.
    d.basCadre = 100;
    return d;
}

// ---- Crank with slotted guide ----

void DessineGlissiere(ImageDessin& p, double angle)
{
    const double b = 8, g = 15;
    // The crank pin is at radius b=8 around (22,32), and the angle is measured so that its sine
    // gives x. Gy places the slot centre on x=22 at distance g from the pin: at 90°, P=(30,32) and
    // Gy=32+√161≈44.69, giving √(64+161)=15.
    const double phi = std::numbers::pi * angle / 180;
    const double Px = 22 + b * std::sin(phi), Py = 32 + b * std::cos(phi);
    const double Gy = 32 + b * std::cos(phi) + Racine(g * g - b * b * std::sin(phi) * std::sin(phi));
    p.DrawWidth(1);
    p.Line(22, 32, Px, Py, Rouge);
    p.DrawWidth(2);
    p.Circle(Px, Py, 0.5, QColor(255, 255, 0));
    p.DrawWidth(1);
    // The slot is drawn as two arcs of radius g±0.5 between π/4 and 3π/4, so the pin runs between
    // them.
    p.Circle(22, Gy, g - 0.5, QColor(192, 192, 192), std::numbers::pi / 4, 3 * std::numbers::pi / 4);
    p.Circle(22, Gy, g + 0.5, QColor(192, 192, 192), std::numbers::pi / 4, 3 * std::numbers::pi / 4);
}

DescriptionMecanisme FaitGlissiere()
{
    DescriptionMecanisme d;
    d.nom = QStringLiteral("Glissiere");
    d.texteTitre = 501;
    d.champs = {Dimension("Text1", "Label5", 504, "Label8", 504), Dimension("Text2", "Label6", 505, "Label9", 505),
                Vitesse("Text3", "Label20")};
    d.extremes = SixExtremes(QStringLiteral("mm"), 0, QStringLiteral("Max"), QStringLiteral("Min"),
                             QStringLiteral("m/s"), QStringLiteral("m/s²"));
    NommeExtremes(d);
    d.champGeometrie = QStringLiteral("Text2");
    d.calcule = [](const std::vector<double>& v, ResultatMecanisme& r) { return CalculeGlissiere(v[0], v[1], v[2], r); };
    d.regle = [](const std::vector<double>& v) { return RegleGlissiere(v[0], v[1]); };
    d.champsRegle = {0, 1};
    // Only the animation range passes true; the table and graph share a full turn from 0 with
    // false.
    d.animation = Plage{0, 360, true};
    d.tableau = d.graphe = Plage{0, 360, false};
    d.dessine = [](ImageDessin& p, const EtatMecanisme&, double angle) { DessineGlissiere(p, angle); };
    d.angleDepart = 0;
    // Text numbers written on two labels of the first picture.
    d.etiquettesImage1 = {{QStringLiteral("Label1"), 502}, {QStringLiteral("Label7"), 503}};
    d.texteTitreDonnees = 506;
    d.texteTitreResultats = 388;
    d.donnees = {Donnee(504, 0), Donnee(505, 1), DonneeVitesse(2)};
    d.resultats = ResultatsLineaires();
    d.axeGraphe = 55;
    d.basCadre = 100;
    return d;
}

// ---- Shaper lever ----

void DessineEtaulim(ImageDessin& p, double c, double s)
{
    // The crank pin C is at radius 8 around (20,50). The lever pivots at (20,20) and is drawn 43
    // long towards C. C's y lies between 42 and 58, so n is at least 22 and never zero. At 0°,
    // C=(28,50), n≈31.05 and E≈(31.08,61.55).
    const double Cx = 20 + 8 * c, Cy = 50 - 8 * s;
    const double dx = Cx - 20, dy = Cy - 20;
    const double n = std::hypot(dx, dy);
    const double Ex = 20 + 43 * dx / n, Ey = 20 + 43 * dy / n;
    p.DrawWidth(1);
    p.Line(20, 2, 20, 65, QColor(0, 128, 0));
    p.Line(2, 50, 38, 50, QColor(0, 128, 0));
    p.Circle(20, 50, 8, QColor(0, 255, 255));
    p.DrawWidth(2);
    p.Line(20, 50, Cx, Cy, Rouge);
    p.DrawWidth(3);
    p.Line(20, 20, Ex, Ey, QColor(255, 255, 0));
    p.Circle(20, 20, 0.5, Rouge);
    p.DrawWidth(2);
    p.Circle(Cx, Cy, 0.5, Rouge);
}

std::vector<LigneResultatImprimee> ResultatsAngulaires()
{
    const QString m2 = QStringLiteral("##.##"), m = QStringLiteral("###.##");
    return {Resultat(396, 25, &ResultatMecanisme::PositionMax, m2, {}, 173),
            Resultat(397, 25, &ResultatMecanisme::PositionMin, m2, {}, 173),
            Resultat(222, 25, &ResultatMecanisme::VitesseMax, m, QStringLiteral("rad/s")),
            Resultat(398, 25, &ResultatMecanisme::VitesseMin, m, QStringLiteral("rad/s")),
            Resultat(223, 25, &ResultatMecanisme::AccelerationMax, m, QStringLiteral("rad/s²")),
            Resultat(399, 25, &ResultatMecanisme::AccelerationMin, m, QStringLiteral("rad/s²"))};
}

DescriptionMecanisme FaitEtaulim()
{
    DescriptionMecanisme d;
    d.nom = QStringLiteral("Etaulim");
    d.texteTitre = 59;
    d.champs = {Dimension("Text1", "Label5", 210, "Label8", 210), Dimension("Text4", "Label19", 171, "Label21", 171),
                Vitesse("Text5", "Label20")};
    // No NommeExtremes call here: its "ø max" captions would not match "Max" anyway.
    d.extremes = SixExtremes({}, 173, QStringLiteral("ø max"), QStringLiteral("ø min"), QStringLiteral("rad/s"),
                             QStringLiteral("rad/s²"));
    d.champGeometrie = QStringLiteral("Text4");
    d.calcule = [](const std::vector<double>& v, ResultatMecanisme& r) { return CalculeEtauLimeur(v[0], v[1], v[2], r); };
    d.regle = [](const std::vector<double>& v) { return RegleEtauLimeur(v[0], v[1]); };
    d.champsRegle = {0, 1};
    d.animation = d.tableau = d.graphe = Plage{-90, 270, true};
    d.dessine = [](ImageDessin& p, const EtatMecanisme&, double angle) {
        DessineEtaulim(p, std::cos(Rad(angle)), std::sin(Rad(angle)));
    };
    d.angleDepart = 270;
    d.texteTitreResultats = 412;
    // The centre distance under the name the window gives it.
    d.donnees = {Donnee(389, 0), Donnee(171, 1), DonneeVitesse(2)};
    d.resultats = ResultatsAngulaires();
    d.axeGraphe = 50;
    d.basCadre = 100;
    // Two blanks given to the footer through blancsPied.
    d.blancsPied = QStringLiteral("  ");
    return d;
}

// ---- Eccentric with roller ----

void DessineExcentr(ImageDessin& p, const EtatMecanisme& e, double angle)
{
    // These proportions are drawn until three calculated values exist with a non-zero sum. After
    // that, the values are scaled to sum to 25: 10, 30, 10 gives k=0.5, so a=5, b=15, g=5.
    double a = 4, b = 12, g = 4;
    const std::vector<double>& v = e.entreesCalculees;
    if (v.size() >= 3 && v[0] + v[1] + v[2] != 0) {
        const double k = 25 / (v[0] + v[1] + v[2]);
        a = v[0] * k;
        b = v[1] * k;
        g = v[2] * k;
    }
    const double s = std::sin(std::numbers::pi * angle / 180), c = std::cos(std::numbers::pi * angle / 180);
    // dd keeps the roller on x=20 tangent to the eccentric disc, since (a·c)²+dd² = (g+b)². With
    // a=4, b=12, g=4 at 0°, dd=√240≈15.49 and the roller centre is at (20,34.51).
    const double dd = Racine((g + b) * (g + b) + ((s * a) * (s * a) - a * a));
    p.DrawWidth(1);
    p.Line(20, 2, 20, 65, QColor(0, 128, 0));
    p.Line(2, 50, 38, 50, QColor(0, 128, 0));
    p.DrawWidth(2);
    p.Circle(20 + a * c, 50 - a * s, b, QColor(255, 255, 0));
    p.Circle(20, 50 - (a * s + dd), g, Rouge);
}

DescriptionMecanisme FaitExcentr()
{
    DescriptionMecanisme d;
    d.nom = QStringLiteral("Excentr");
    d.texteTitre = 211;
    d.champs = {Dimension("Text1", "Label5", 212, "Label8", 212), Dimension("Text2", "Label6", 210, "Label9", 210),
                Dimension("Text3", "Label7", 199, "Label18", 199), Vitesse("Text5", "Label20")};
    d.extremes = SixExtremes({}, 214, QStringLiteral("Maxi"), QStringLiteral("Mini"), QStringLiteral("m/s"),
                             QStringLiteral("m/s²"));
    NommeExtremes(d);
    d.champGeometrie = QStringLiteral("Text1");
    d.calcule = [](const std::vector<double>& v, ResultatMecanisme& r) {
        return CalculeExcentrique(v[0], v[1], v[2], v[3], r);
    };
    d.regle = [](const std::vector<double>& v) { return RegleExcentrique(v[0], v[1], v[2]); };
    d.champsRegle = {0, 1, 2};
    // One range for the grid, the curves, the paper's table and the saved one, so that
    // each row of every one is the same eccentric angle.
    d.animation = d.tableau = d.graphe = Plage{0, 360, false};
    // The drawer reads the calculated inputs from the state directly, so no lambda is needed.
    d.dessine = DessineExcentr;
    d.angleDepart = -90;
    d.texteTitreResultats = 417;
    // The inputs' values in one column, the results' in another, as the window's fields
    // and its extremes stand.
    d.donnees = {Donnee(414, 0), Donnee(415, 1), Donnee(199, 2), DonneeVitesse(3)};
    d.resultats = ResultatsLineaires();
    d.axeGraphe = 55;
    d.basCadre = 100;
    return d;
}

// ---- Geneva wheel ----

// The sketch's points relative to the crank axis (y downwards) at a crank angle.
struct PointsCroixmal {
    // P is the crank pin, W the wheel axis, A–B the slot's centre line and bord1/bord2 its edges.
    // fente stays false when the pin sits on the wheel axis, and the slot points then stay at
    // (0,0).
    QPointF P, W, A, B, bord1[2], bord2[2];
    bool fente = false;
};

PointsCroixmal PointsCroix(double r, double e, double angle)
{
    PointsCroixmal q;
    const double a = angle * std::numbers::pi / 180;
    q.P = QPointF(r * std::cos(a), -r * std::sin(a));
    // The wheel axis stands e above the crank axis.
    q.W = QPointF(0, -e);
    // The engaged slot points from the wheel axis through the pin.
    const double L = std::hypot(r * std::cos(a), e - r * std::sin(a));
    // L is the pin's distance from the wheel axis. At L=0 there is no slot direction, so nothing
    // of the slot is set.
    if (L > 0) {
        q.fente = true;
        // (u,v) is the unit vector from W towards P. The slot line runs 10 past the wheel axis to
        // 15 beyond the pin. Its edges are offset by ±1.5, so the slot is 3 wide. For r=10, e=30
        // at 45°, P≈(7.07,−7.07), L≈24.0 and (u,v)≈(0.295,0.955).
        const double u = r * std::cos(a) / L, v = (e - r * std::sin(a)) / L;
        q.A = q.W - 10 * QPointF(u, v);
        q.B = q.P + 15 * QPointF(u, v);
        const QPointF n1(-1.5 * v, 1.5 * u), n2(1.5 * v, -1.5 * u);
        q.bord1[0] = q.W + n1;
        q.bord1[1] = q.B + n1;
        q.bord2[0] = q.W + n2;
        q.bord2[1] = q.B + n2;
    }
    return q;
}

QRectF BoiteCroixmal(double r, double e, double angle)
{
    // The base box covers the green axis lines: x from −max(r,15) to max(r,15), and y from 15
    // above the wheel axis down to max(r,15) below the crank axis.
    QRectF boite(QPointF(-std::max(r, 15.0), -(e + 15)), QPointF(std::max(r, 15.0), std::max(r, 15.0)));
    const PointsCroixmal q = PointsCroix(r, e, angle);
    // A point counts with the width of its stroke (an empty rectangle would not count).
    auto ajoute = [&boite](QPointF c, double marge = 0.5) {
        boite |= QRectF(c - QPointF(marge, marge), c + QPointF(marge, marge));
    };
    // The pin and the wheel axis are drawn as circles of radius 1.5, so they take that margin; the
    // slot points take 0.5.
    ajoute(q.P, 1.5);
    ajoute(q.W, 1.5);
    if (q.fente)
        for (QPointF c : {q.A, q.B, q.bord1[1], q.bord2[1]})
            ajoute(c);
    return boite;
}

} // namespace

// Returns the offset and scale that fit the sketch into a picture of the given size, taking every
// engagement angle into account.
CadrageCroixmal CadreCroixmal(double r, double e, double angle, double largeur, double hauteur)
{
    // Every angle of the engagement, so that the sketch keeps one place while it turns.
    QRectF boite = BoiteCroixmal(r, e, angle);
    if (e > r && r > 0) {
        // The box is grown over crank angles from asin(r/e) to 180° minus it, one degree apart.
        // For r=10 and e=30 that is 19.47°, 20.47° … 160.47°, which makes 142 boxes. When e≤r or
        // r≤0, only the given angle counts.
        const double entree = std::asin(r / e) * 180 / std::numbers::pi;
        for (double theta = entree; theta <= 180 - entree; theta += 1)
            boite |= BoiteCroixmal(r, e, theta);
    }
    // c starts with its own default offset and scale. If the box shifted by that offset lies
    // inside the picture, c is returned unchanged.
    CadrageCroixmal c;
    const QRectF place = boite.translated(c.x, c.y);
    if (place.left() >= 0 && place.top() >= 0 && place.right() <= largeur && place.bottom() <= hauteur)
        return c; // the drawing as it is laid out fits
    const double marge = 1;
    // The scale never exceeds 1 and leaves a margin of 1 on each side. For example, a box 60×50 in
    // a 40×65 picture gives min(1, 38/60, 63/50)≈0.633.
    c.echelle = std::min({1.0, (largeur - 2 * marge) / boite.width(), (hauteur - 2 * marge) / boite.height()});
    // The scaled box's centre is placed on the picture's centre.
    c.x = largeur / 2 - c.echelle * boite.center().x();
    c.y = hauteur / 2 - c.echelle * boite.center().y();
    return c;
}

namespace {

void DessineCroixmal(ImageDessin& p, double r, double e, double angle)
{
    const CadrageCroixmal c = CadreCroixmal(r, e, angle, p.ScaleWidth(), p.ScaleHeight());
    // Positions are scaled and then offset. Circle radii are scaled too, but stroke widths are
    // not.
    auto T = [&c](QPointF q) { return QPointF(c.x, c.y) + c.echelle * q; };
    auto ligne = [&p, &T](QPointF a, QPointF b, const QColor& couleur) {
        const QPointF ta = T(a), tb = T(b);
        p.Line(ta.x(), ta.y(), tb.x(), tb.y(), couleur);
    };
    auto cercle = [&p, &T, &c](QPointF centre, double rayon, const QColor& couleur) {
        const QPointF t = T(centre);
        p.Circle(t.x(), t.y(), rayon * c.echelle, couleur);
    };
    const PointsCroixmal q = PointsCroix(r, e, angle);
    p.DrawWidth(1);
    const QColor vert(0, 255, 0);
    ligne({-15, 0}, {15, 0}, vert);
    // The vertical axis runs from 15 above the wheel axis to 15 below the crank axis, inside the
    // box BoiteCroixmal counts.
    ligne({0, q.W.y() - 15}, {0, 15}, vert);
    ligne({0, 0}, q.P, Rouge);
    // The slot, the crank circle and both axis circles are drawn only when a slot direction
    // exists.
    if (q.fente) {
        ligne(q.A, q.B, Rouge);
        cercle({0, 0}, r, QColor(192, 192, 192));
        cercle(q.P, 1.5, QColor(128, 128, 0));
        cercle(q.W, 1.5, QColor(0, 255, 255));
        p.DrawWidth(2);
        ligne(q.bord1[0], q.bord1[1], Rouge);
        ligne(q.bord2[0], q.bord2[1], Rouge);
    }
    p.DrawWidth(1);
}

// A count of stops refused: one range, whatever the count (too few, not whole, zero); an empty
// one is asked for, as every empty field.
void MessageArrets(FenetreMecanisme& f)
{
    QLineEdit* arrets = f.Champ(QStringLiteral("Text2"));
    // An empty field gets the empty-data message. Any other refused text gets the range of the
    // stops quantity, with the typed text.
    RefuseCommeALaSortie(arrets, arrets->text().trimmed().isEmpty()
                                     ? MessageDonneeNulle(arrets)
                                     : MessagePlage(arrets->text(), GrandeurPhysique::ArretsCroixMalte));
}

// The centre distance follows the radius and the stops as they are typed.
void CalculeEntraxe(FenetreMecanisme& f)
{
    // Only a radius and a count of stops the calculation takes give a centre distance;
    // a refused one leaves none on show.
    const auto R = LitGrandeur(f.Champ(QStringLiteral("Text1"))->text(), f.Description().champs[0].grandeur);
    // Both texts are read as their quantities. A text that does not read yields no value, so the
    // distance is cleared.
    const auto N = LitGrandeur(f.Champ(QStringLiteral("Text2"))->text(), GrandeurPhysique::ArretsCroixMalte);
    QLabel* entraxe = f.Label(QStringLiteral("Label18"));
    // The radius must also be positive; the count only has to read.
    if (R && N && *R > 0)
        entraxe->setText(NombreEcran(EntraxeCroixMalte(*R, *N), QStringLiteral("####.###")));
    else
        entraxe->clear();
    // A long distance widens its label, and the window with it.
    f.MontreChiffres();
}

void CompleteCroixmal(FenetreMecanisme& f, QGridLayout* g)
{
    // The labels are children of the grid's own widget, so they sit in the same frame as the
    // fields.
    QWidget* cadre = g->parentWidget();
    auto label = [cadre](const char* nom, const QString& texte) {
        auto* l = new QLabel(texte, cadre);
        l->setObjectName(QString::fromLatin1(nom));
        return l;
    };
    // Row 0, columns 4 to 6 hold a caption (text 171), the distance value marked as digits, and
    // "mm".
    g->addWidget(label("Label7", Texte(171)), 0, 4);
    QLabel* entraxe = label("Label18", QString());
    MarqueChiffre(entraxe);
    g->addWidget(entraxe, 0, 5);
    g->addWidget(label("Label20", QStringLiteral("mm")), 0, 6);
    FenetreMecanisme* fenetre = &f;
    QLineEdit* arrets = f.Champ(QStringLiteral("Text2"));
    // Leaving either the radius or the count recomputes the distance.
    SurEvenement(f.Champ(QStringLiteral("Text1")), QEvent::FocusOut, [fenetre] { CalculeEntraxe(*fenetre); });
    SurEvenement(arrets, QEvent::FocusOut, [fenetre] { CalculeEntraxe(*fenetre); });
    // Enter in the stops field moves to Text3 only when the count reads; otherwise the stops
    // message is shown and the focus stays.
    EntreeLance(arrets, [fenetre, arrets] {
        if (LitGrandeur(arrets->text(), GrandeurPhysique::ArretsCroixMalte))
            fenetre->Champ(QStringLiteral("Text3"))->setFocus(Qt::TabFocusReason);
        else
            MessageArrets(*fenetre);
    });
}

DescriptionMecanisme FaitCroixmal()
{
    DescriptionMecanisme d;
    d.nom = QStringLiteral("Croixmal");
    d.texteTitre = 58;
    ChampEntree arrets = Dimension("Text2", "Label6", 181, "Label9", 181);
    // Marked entreePropre; CompleteCroixmal gives this field its own Enter action.
    arrets.entreePropre = true;
    arrets.uniteFixe.clear(); // a number of stops has no unit
    // This replaces the length quantity Dimension set, so range and reading follow the stops
    // quantity.
    arrets.grandeur = GrandeurPhysique::ArretsCroixMalte;
    // Field order Text1, Text2, Text3 gives v[0], v[1], v[2] for calcule.
    d.champs = {Dimension("Text1", "Label5", 426, "Label8", 426), arrets, Vitesse("Text3", "Label19")};
    d.extremes = SixExtremes({}, 173, QStringLiteral("ø max"), QStringLiteral("ø min"), QStringLiteral("rad/s"),
                             QStringLiteral("rad/s²"));
    d.premiereLigneExtremes = 1;
    // No regle is set. The calculation's own refusals arrive through refuse below.
    d.calcule = [](const std::vector<double>& v, ResultatMecanisme& r) { return CalculeCroixMalte(v[0], v[1], v[2], r); };
    d.animation = d.tableau = d.graphe = Plage{0, 0, false, true};
    d.dessine = [](ImageDessin& p, const EtatMecanisme& e, double angle) {
        const std::vector<double>& v = e.entreesCalculees;
        // The sketch is scaled so that radius plus centre distance spans 50: a radius of 10 with a
        // distance of 30 draws r=12.5 and e=37.5. With fewer than two values, or a zero sum,
        // nothing is drawn.
        const double R = v.size() >= 2 ? v[0] : 0, E = v.size() >= 2 ? EntraxeCroixMalte(v[0], v[1]) : 0;
        if (R + E > 0)
            DessineCroixmal(p, 50 / (R + E) * R, 50 / (R + E) * E, angle);
    };
    d.dessineDepart = [](ImageDessin& p) { DessineCroixmal(p, 10, 30, 45); };
    d.refuse = [](FenetreMecanisme& f, const Avis& refus) {
        // The too-few-stops refusal shows the stops field's range message; any other refusal goes
        // to RefuseCalcul.
        if (refus.Numero() == TexteArretsInsuffisants)
            MessageArrets(f);
        else
            f.RefuseCalcul(refus);
    };
    d.complete = CompleteCroixmal;
    // Calculer takes the focus from the field being edited: the centre distance follows.
    d.avantCalcul = CalculeEntraxe;
    d.texteTitreResultats = 402;
    // The count prints without a unit. The centre distance prints as a third line worked out from
    // v[0] and v[1], and the speed comes fourth from v[2].
    LigneDonneeImprimee arretsImprimes = Donnee(181, 1);
    arretsImprimes.unite.clear();
    LigneDonneeImprimee entraxe = Donnee(171, 0);
    entraxe.valeur = [](const std::vector<double>& v) {
        // After the blank of a positive number, as the other inputs stand.
        const QString t = NombrePapier(v.size() >= 2 ? EntraxeCroixMalte(v[0], v[1]) : 0, QStringLiteral("###.###"));
        // A blank is prepended unless the number begins with a minus sign.
        return t.startsWith(QLatin1Char('-')) ? t : QLatin1Char(' ') + t;
    };
    d.donnees = {Donnee(389, 0), arretsImprimes, entraxe, DonneeVitesse(2)};
    d.resultats = ResultatsAngulaires();
    d.axeGraphe = 55;
    d.basCadre = 100;
    return d;
}

// ---- Crank-rocker ----

void DessineManBiMan(ImageDessin& p, double r, double b, double e, double c, double s, double position)
{
    // The rocker axis stands e above the crank axis. P is the crank pin, Q the rocker's end at the
    // angle position (in degrees), and PQ the coupler. The start sketch (r=8, b=12, e=30, c=0,
    // s=−1) puts P at (20,58) and Q at (32,20).
    const double ph = std::numbers::pi * position / 180;
    const double Ay = 50 - e;
    const double Px = 20 + r * c, Py = 50 - r * s;
    const double Qx = 20 + b * std::cos(ph), Qy = Ay - b * std::sin(ph);
    p.DrawWidth(1);
    p.Line(20, 2, 20, 65, QColor(0, 128, 0));
    p.Line(2, 50, 38, 50, QColor(0, 128, 0));
    p.DrawWidth(2);
    p.Circle(20, 50, 0.5, Rouge);
    const QColor cyan(0, 255, 255);
    p.Line(20, 50, Px, Py, cyan);
    p.Line(20, Ay, Qx, Qy, cyan);
    p.Line(Px, Py, Qx, Qy, QColor(255, 255, 0));
    p.Circle(20, Ay, 0.5, Rouge);
    p.Circle(Px, Py, 0.5, Rouge);
    p.Circle(Qx, Qy, 0.5, Rouge);
}

DescriptionMecanisme FaitManBiMan()
{
    DescriptionMecanisme d;
    d.nom = QStringLiteral("ManBiMan");
    d.texteTitre = 56;
    d.champs = {Dimension("Text1", "Label5", 169, "Label8", 169), Dimension("Text2", "Label6", 178, "Label9", 178),
                Dimension("Text3", "Label7", 179, "Label18", 179), Dimension("Text4", "Label19", 171, "Label21", 171),
                Vitesse("Text5", "Label20")};
    d.extremes = SixExtremes({}, 173, QStringLiteral("ø max"), QStringLiteral("ø min"), QStringLiteral("rad/s"),
                             QStringLiteral("rad/s²"));
    d.calcule = [](const std::vector<double>& v, ResultatMecanisme& r) {
        return CalculeManivelleBielleManivelle(v[0], v[1], v[2], v[3], v[4], r);
    };
    d.regle = [](const std::vector<double>& v) { return RegleManivelleBielleManivelle(v[0], v[1], v[2], v[3]); };
    d.champsRegle = {0, 1, 2, 3};
    d.animation = d.tableau = d.graphe = Plage{-90, 270, true};
    // The typed proportions with the coupler drawn 30 mm long, the rocker at the angle of
    // the same crank position.
    d.dessine = [](ImageDessin& p, const EtatMecanisme& e, double angle) {
        const std::vector<double>& v = e.entreesCalculees;
        // Nothing is drawn until four values exist and the coupler is non-zero, since the scale
        // divides by it.
        if (v.size() < 4 || v[1] == 0)
            return;
        const double k = 30 / v[1];
        // The rocker's angle is read from the kinematic table at the row LigneTable gives for the
        // rounded crank angle.
        const double position = e.resultat.Cinematique[LigneTable(static_cast<int>(std::lround(angle)))].Position;
        DessineManBiMan(p, v[0] * k, v[2] * k, v[3] * k, std::cos(Rad(angle)), std::sin(Rad(angle)), position);
    };
    d.dessineDepart = [](ImageDessin& p) { DessineManBiMan(p, 8, 12, 30, 0, -1, 0); };
    // Lengths that close no loop or make no crank-rocker are named by the rule they break,
    // with its values, on the bar that can mend it (Text1 to Text4, in input order).
    d.champDuRefus = [](const Avis& refus) {
        // Only the two named refusals with a bar from 1 to 4 map to a field: bar 3 gives "Text3".
        // Anything else gives an empty name.
        const int barre = static_cast<int>(refus.Champ<BarreQuadrilatere>());
        if ((refus.Numero() != TexteNonManivelleBalancier && refus.Numero() != TexteQuadrilatereOuvert) || barre < 1 ||
            barre > 4)
            return QString();
        return QStringLiteral("Text%1").arg(barre);
    };
    // Each value under its own name: the rocker's length and the centre distance.
    d.donnees = {Donnee(389, 0), Donnee(390, 1), Donnee(179, 2), Donnee(171, 3), DonneeVitesse(4)};
    d.titreResultats = [] { return Texte(769); };
    d.resultats = ResultatsAngulaires();
    d.axeGraphe = 50;
    d.basCadre = 100;
    return d;
}

// ---- Crank, rod and rack ----

void DessineBielcre(ImageDessin& p, double r, double rp, double e, double angle)
{
    const double a = std::numbers::pi * angle / 180;
    const double Px = 20 + r * std::cos(a), Py = 50 - r * std::sin(a);
    const double Ay = 50 - e;
    // Where the rack touches the pitch circle, on the half that faces the crank.
    const double dx = r * std::cos(a), dy = e - r * std::sin(a);
    // A is the pinion centre (20,Ay), and (dx,dy) is the crank pin relative to A. G solves
    // (G−A)·(P−A)=rp² with |G−A|=rp, so the line PG is tangent to the pitch circle. The positive
    // root, and Gy = Ay + rp·√(1−v²), keep G on the lower side.
    const double n2 = dx * dx + dy * dy;
    double Gx = 20, Gy = Ay + rp;
    if (n2 > 0) {
        // When the pin lies inside the pitch circle there is no tangent. Racine then gives 0 and
        // the drawing still proceeds.
        const double S = Racine(dx * dx * rp * rp - n2 * (rp * rp - dy * dy));
        const double v = (dx * rp + S) / n2;
        Gx = 20 + rp * v;
        Gy = Ay + rp * Racine(1 - v * v);
    }
    double beta = std::numbers::pi / 2;
    // beta is the direction of line PG; a vertical line keeps π/2.
    if (Px != Gx)
        beta = std::atan((Py - Gy) / (Px - Gx)) + std::numbers::pi;
    // The rack is drawn e + 1.7·r long, from the pin outwards.
    const double longueur = e + 1.7 * r;
    double Ex = Px - longueur * std::cos(beta), Ey = Py - longueur * std::sin(beta);
    // The rack's far end never lies below the crank axis.
    if (Ey > 50) {
        beta += std::numbers::pi;
        Ex = Px - longueur * std::cos(beta);
        Ey = Py - longueur * std::sin(beta);
    }
    p.DrawWidth(2);
    p.Line(Px, Py, Ex, Ey, QColor(255, 255, 0));
    p.Line(20, 50, Px, Py, Rouge);
    p.DrawWidth(1);
    const QColor vert(0, 255, 0), cyan(0, 255, 255);
    p.Line(5, 50, 35, 50, vert);
    p.Line(20, 50 - e - 15, 20, 65, vert);
    p.Line(5, Ay, 35, Ay, vert);
    p.Circle(20, 50, r, cyan);
    p.Circle(20, Ay, rp, cyan);
    p.DrawWidth(2);
    p.Circle(Px, Py, 1, cyan);
}

DescriptionMecanisme FaitBielcre()
{
    DescriptionMecanisme d;
    d.nom = QStringLiteral("Bielcre");
    d.texteTitre = 57;
    d.champs = {Dimension("Text1", "Label5", 169, "Label8", 169), Dimension("Text2", "Label6", 170, "Label9", 170),
                Dimension("Text4", "Label19", 171, "Label21", 171), Vitesse("Text5", "Label20")};
    d.extremes = SixExtremes({}, 173, QStringLiteral("ø max"), QStringLiteral("ø min"), QStringLiteral("rad/s"),
                             QStringLiteral("rad/s²"));
    d.champGeometrie = QStringLiteral("Text4");
    d.calcule = [](const std::vector<double>& v, ResultatMecanisme& r) {
        return CalculeBielleCremaillere(v[0], v[1], v[2], v[3], r);
    };
    d.regle = [](const std::vector<double>& v) { return RegleBielleCremaillere(v[0], v[1], v[2]); };
    d.champsRegle = {0, 1, 2};
    d.animation = d.tableau = d.graphe = Plage{-90, 270, true};
    // The typed proportions with the centre distance drawn 30 mm long.
    d.dessine = [](ImageDessin& p, const EtatMecanisme& e, double angle) {
        const std::vector<double>& v = e.entreesCalculees;
        // Nothing is drawn until three values exist and the centre distance is non-zero. The
        // proportions are then scaled so that distance draws 30.
        if (v.size() < 3 || v[2] == 0)
            return;
        const double k = 30 / v[2];
        DessineBielcre(p, v[0] * k, v[1] * k, v[2] * k, angle);
    };
    d.dessineDepart = [](ImageDessin& p) { DessineBielcre(p, 10, 8, 30, -90); };
    d.donnees = {Donnee(389, 0), Donnee(393, 1), Donnee(171, 2), DonneeVitesse(3)};
    d.texteTitreResultats = 395;
    d.resultats = ResultatsAngulaires();
    d.axeGraphe = 55;
    d.basCadre = 100;
    return d;
}

} // namespace

const DescriptionMecanisme& DescriptionManBiMan()
{
    // Built on the first call and kept for the program's life; every later call returns the same
    // object.
    static const DescriptionMecanisme d = FaitManBiMan();
    return d;
}

const DescriptionMecanisme& DescriptionBielcre()
{
    static const DescriptionMecanisme d = FaitBielcre();
    return d;
}

const DescriptionMecanisme& DescriptionCroixmal()
{
    static const DescriptionMecanisme d = FaitCroixmal();
    return d;
}

const DescriptionMecanisme& DescriptionBielPist()
{
    static const DescriptionMecanisme d = FaitBielPist();
    return d;
}
const DescriptionMecanisme& DescriptionGlissiere()
{
    static const DescriptionMecanisme d = FaitGlissiere();
    return d;
}
const DescriptionMecanisme& DescriptionEtaulim()
{
    static const DescriptionMecanisme d = FaitEtaulim();
    return d;
}
const DescriptionMecanisme& DescriptionExcentr()
{
    static const DescriptionMecanisme d = FaitExcentr();
    return d;
}

// The seven linkages are registered in this order, followed by the indexing drive.
void EnregistreMecanismes()
{
    EnregistreMecanisme(DescriptionBielPist());
    EnregistreMecanisme(DescriptionGlissiere());
    EnregistreMecanisme(DescriptionEtaulim());
    EnregistreMecanisme(DescriptionExcentr());
    EnregistreMecanisme(DescriptionCroixmal());
    EnregistreMecanisme(DescriptionManBiMan());
    EnregistreMecanisme(DescriptionBielcre());
    EnregistreIndexeur();
}
