#include "Mecanismes.h"

#include "ModeleMecanisme.h"
#include "generators/frame/ImageDessin.h"
#include "platform/Imprimante.h"
#include "platform/Nombres.h"
#include "state/Etat.h"

#include <cmath>

namespace {

const QColor Bleu(0, 0, 255), Rouge(255, 0, 0);

double Rad(double degres) { return degres * Etat.Pi / 180; }
double Racine(double x) { return std::sqrt(x < 0 ? 0 : x); }

ChampEntree Dimension(const char* champ, const char* legende, int texte, const char* unite, int texteFichier)
{
    ChampEntree c;
    c.champ = QString::fromLatin1(champ);
    c.legende = QString::fromLatin1(legende);
    c.texte = texte;
    c.unite = QString::fromLatin1(unite);
    c.uniteFixe = QStringLiteral("mm");
    c.texteFichier = texteFichier;
    return c;
}

ChampEntree Vitesse(const char* champ, const char* legende)
{
    ChampEntree c;
    c.champ = QString::fromLatin1(champ);
    c.legende = QString::fromLatin1(legende);
    c.texte = 172;
    c.unite = QStringLiteral("Label10");
    c.texteUnite = 401;
    c.vitesse = true;
    return c;
}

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
    return {Extremes("Label17", unitePosition, texteUnitePosition, "Label11", max, "Label24", "Label22", min,
                     "Label25", Grandeur::Position),
            Extremes("Label29", uniteVitesse, 0, "Label12", QStringLiteral("V max"), "Label14", "Label23",
                     QStringLiteral("V min"), "Label26", Grandeur::Vitesse, Bleu),
            Extremes("Label28", uniteAcceleration, 0, "Label13", QStringLiteral("A max"), "Label15", "Label27",
                     QStringLiteral("A min"), "Label16", Grandeur::Acceleration, Rouge)};
}

LigneDonneeImprimee Donnee(int texte, int indice, int largeur = 35)
{
    LigneDonneeImprimee l;
    l.texte = texte;
    l.largeur = largeur;
    l.valeur = [indice](const std::vector<double>& v) {
        return NombreImprime(indice < static_cast<int>(v.size()) ? v[indice] : 0);
    };
    l.unite = QStringLiteral(" mm");
    return l;
}

LigneDonneeImprimee DonneeVitesse(int indice)
{
    LigneDonneeImprimee l = Donnee(172, indice);
    l.unite.clear();
    l.texteUnite = 401;
    return l;
}

LigneResultatImprimee Resultat(int texte, int largeur, double ResultatMecanisme::*champ, const QString& masque,
                               const QString& unite, int texteUnite = 0, bool deuxPoints = false)
{
    LigneResultatImprimee l;
    l.texte = texte;
    l.largeur = largeur;
    l.deuxPoints = deuxPoints;
    l.valeur = [champ, masque](const ResultatMecanisme& r) { return Format(r.*champ, masque); };
    l.unite = unite;
    l.texteUnite = texteUnite;
    return l;
}

// ---- Slider-crank ----

void DessineBielPist(ImageDessin& p, double r, double l, double c, double s)
{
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
    p.Line(20, By, 20, By - 20, Bleu);
    p.DrawWidth(1);
}

DescriptionMecanisme FaitBielPist()
{
    DescriptionMecanisme d;
    d.nom = QStringLiteral("BielPist");
    d.cle = QStringLiteral("BiellePiston");
    d.texteTitre = 55;
    d.champs = {Dimension("Text1", "Label5", 210, "Label8", 210), Dimension("Text2", "Label6", 178, "Label9", 178),
                Vitesse("Text3", "Label7")};
    d.extremes = {Extremes("Label11", QStringLiteral("m/sec"), 0, "Label12", QStringLiteral("Max"), "Label14",
                           "Label18", QStringLiteral("Min"), "Label19", Grandeur::Vitesse),
                  Extremes("Label20", QStringLiteral("m/sec²"), 0, "Label13", QStringLiteral("Max"), "Label15",
                           "Label16", QStringLiteral("Min"), "Label17", Grandeur::Acceleration)};
    d.masqueExtremes = QStringLiteral("###.##");
    d.calcule = [](const std::vector<double>& v, ResultatMecanisme& r) { return CalculeBiellePiston(v[0], v[1], v[2], r); };
    d.animation = d.tableau = d.graphe = Plage{-90, 270, true};
    d.dessine = [](ImageDessin& p, const EtatMecanisme&, double angle) {
        DessineBielPist(p, 6, 20, std::cos(Rad(angle)), std::sin(Rad(angle)));
    };
    d.angleDepart = 270;
    d.donnees = {Donnee(389, 0), Donnee(390, 1), DonneeVitesse(2)};
    auto nombre = [](double ResultatMecanisme::*champ) {
        return [champ](const ResultatMecanisme& r) { return NombreImprime(r.*champ); };
    };
    LigneResultatImprimee haut = Resultat(238, 35, nullptr, {}, QStringLiteral("mm"), 0, true);
    haut.valeur = nombre(&ResultatMecanisme::PositionMax);
    LigneResultatImprimee bas = Resultat(237, 35, nullptr, {}, QStringLiteral("mm"), 0, true);
    bas.valeur = nombre(&ResultatMecanisme::PositionMin);
    const QString m = QStringLiteral("###.##");
    d.resultats = {haut,
                   bas,
                   Resultat(222, 35, &ResultatMecanisme::VitesseMax, m, QStringLiteral("m/sec"), 0, true),
                   Resultat(398, 35, &ResultatMecanisme::VitesseMin, m, QStringLiteral("m/sec"), 0, true),
                   Resultat(223, 35, &ResultatMecanisme::AccelerationMax, m, QStringLiteral("m/sec²"), 0, true),
                   Resultat(399, 35, &ResultatMecanisme::AccelerationMin, m, QStringLiteral("m/sec²"), 0, true)};
    d.positionDessus = d.vitesseDessus = true;
    return d;
}

// ---- Crank with slotted guide ----

void DessineGlissiere(ImageDessin& p, double angle)
{
    const double b = 8, g = 15;
    const double phi = Etat.Pi * angle / 180;
    const double Px = 22 + b * std::sin(phi), Py = 32 + b * std::cos(phi);
    const double Gy = 32 + b * std::cos(phi) + Racine(g * g - b * b * std::sin(phi) * std::sin(phi));
    p.DrawWidth(1);
    p.Line(22, 32, Px, Py, Rouge);
    p.DrawWidth(2);
    p.Circle(Px, Py, 0.5, QColor(255, 255, 0));
    p.DrawWidth(1);
    p.Circle(22, Gy, g - 0.5, QColor(192, 192, 192), Etat.Pi / 4, 3 * Etat.Pi / 4);
    p.Circle(22, Gy, g + 0.5, QColor(192, 192, 192), Etat.Pi / 4, 3 * Etat.Pi / 4);
}

DescriptionMecanisme FaitGlissiere()
{
    DescriptionMecanisme d;
    d.nom = QStringLiteral("Glissiere");
    d.cle = QStringLiteral("Glissiere");
    d.texteTitre = 501;
    d.champs = {Dimension("Text1", "Label5", 504, "Label8", 504), Dimension("Text2", "Label6", 505, "Label9", 505),
                Vitesse("Text3", "Label20")};
    d.extremes = SixExtremes(QStringLiteral("mm"), 0, QStringLiteral("Max"), QStringLiteral("Min"),
                             QStringLiteral("m/sec"), QStringLiteral("m/sec²"));
    d.calcule = [](const std::vector<double>& v, ResultatMecanisme& r) { return CalculeGlissiere(v[0], v[1], v[2], r); };
    d.animation = Plage{0, 360, true};
    d.tableau = d.graphe = Plage{0, 360, false};
    d.dessine = [](ImageDessin& p, const EtatMecanisme&, double angle) { DessineGlissiere(p, angle); };
    d.angleDepart = 0;
    d.etiquettesImage1 = {{QStringLiteral("Label1"), 502}, {QStringLiteral("Label7"), 503}};
    d.texteTitreDonnees = 506;
    d.texteTitreResultats = 388;
    d.donnees = {Donnee(504, 0), Donnee(505, 1), DonneeVitesse(2)};
    const QString m2 = QStringLiteral("##.##"), m = QStringLiteral("###.##");
    d.resultats = {Resultat(238, 25, &ResultatMecanisme::PositionMax, m2, QStringLiteral("mm")),
                   Resultat(237, 25, &ResultatMecanisme::PositionMin, m2, QStringLiteral("mm")),
                   Resultat(222, 25, &ResultatMecanisme::VitesseMax, m, QStringLiteral("m/sec")),
                   Resultat(398, 25, &ResultatMecanisme::VitesseMin, m, QStringLiteral("m/sec")),
                   Resultat(223, 25, &ResultatMecanisme::AccelerationMax, m, QStringLiteral("m/sec²")),
                   Resultat(399, 25, &ResultatMecanisme::AccelerationMin, m, QStringLiteral("m/sec²"))};
    d.axeGraphe = 60;
    d.basCadre = 100;
    return d;
}

// ---- Shaper lever ----

void DessineEtaulim(ImageDessin& p, double c, double s)
{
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
            Resultat(222, 25, &ResultatMecanisme::VitesseMax, m, QStringLiteral("rad/sec")),
            Resultat(398, 25, &ResultatMecanisme::VitesseMin, m, QStringLiteral("rad/sec")),
            Resultat(223, 25, &ResultatMecanisme::AccelerationMax, m, QStringLiteral("rad/sec²")),
            Resultat(399, 25, &ResultatMecanisme::AccelerationMin, m, QStringLiteral("rad/sec²"))};
}

DescriptionMecanisme FaitEtaulim()
{
    DescriptionMecanisme d;
    d.nom = QStringLiteral("Etaulim");
    d.cle = QStringLiteral("EtauLimeur");
    d.texteTitre = 59;
    d.champs = {Dimension("Text1", "Label5", 210, "Label8", 210), Dimension("Text4", "Label19", 171, "Label21", 171),
                Vitesse("Text5", "Label20")};
    d.extremes = SixExtremes({}, 173, QStringLiteral("ø max"), QStringLiteral("ø min"), QStringLiteral("Rad/sec"),
                             QStringLiteral("Rad/sec²"));
    d.calcule = [](const std::vector<double>& v, ResultatMecanisme& r) { return CalculeEtauLimeur(v[0], v[1], v[2], r); };
    d.animation = d.tableau = d.graphe = Plage{-90, 270, true};
    d.dessine = [](ImageDessin& p, const EtatMecanisme&, double angle) {
        DessineEtaulim(p, std::cos(Rad(angle)), std::sin(Rad(angle)));
    };
    d.angleDepart = 270;
    d.texteTitreResultats = 412;
    d.donnees = {Donnee(389, 0), Donnee(391, 1), DonneeVitesse(2)};
    d.resultats = ResultatsAngulaires();
    d.axeGraphe = 50;
    d.basCadre = 100;
    d.blancsPied = QStringLiteral("  ");
    return d;
}

// ---- Eccentric with roller ----

void DessineExcentr(ImageDessin& p, const EtatMecanisme& e, double angle)
{
    double a = 4, b = 12, g = 4;
    const std::vector<double>& v = e.entreesCalculees;
    if (v.size() >= 3 && v[0] + v[1] + v[2] != 0) {
        const double k = 25 / (v[0] + v[1] + v[2]);
        a = v[0] * k;
        b = v[1] * k;
        g = v[2] * k;
    }
    const double s = std::sin(Etat.Pi * angle / 180), c = std::cos(Etat.Pi * angle / 180);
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
    d.cle = QStringLiteral("Excentrique");
    d.texteTitre = 211;
    d.champs = {Dimension("Text1", "Label5", 212, "Label8", 212), Dimension("Text2", "Label6", 210, "Label9", 210),
                Dimension("Text3", "Label7", 199, "Label18", 199), Vitesse("Text5", "Label20")};
    d.extremes = SixExtremes({}, 214, QStringLiteral("Maxi"), QStringLiteral("Mini"), QStringLiteral("m/sec"),
                             QStringLiteral("m/ sec²"));
    d.calcule = [](const std::vector<double>& v, ResultatMecanisme& r) {
        return CalculeExcentrique(v[0], v[1], v[2], v[3], r);
    };
    d.animation = d.graphe = Plage{0, 360, false};
    d.tableau = Plage{-90, 270, true};
    d.dessine = DessineExcentr;
    d.angleDepart = -90;
    d.texteTitreResultats = 417;
    d.donnees = {Donnee(414, 0, 25), Donnee(415, 1, 25), Donnee(199, 2, 25), DonneeVitesse(3)};
    const QString m2 = QStringLiteral("##.##"), m = QStringLiteral("###.##");
    d.resultats = {Resultat(238, 35, &ResultatMecanisme::PositionMax, m2, QStringLiteral("mm")),
                   Resultat(237, 35, &ResultatMecanisme::PositionMin, m2, QStringLiteral("mm")),
                   Resultat(222, 25, &ResultatMecanisme::VitesseMax, m, QStringLiteral("m/sec")),
                   Resultat(398, 25, &ResultatMecanisme::VitesseMin, m, QStringLiteral("m/sec")),
                   Resultat(223, 25, &ResultatMecanisme::AccelerationMax, m, QStringLiteral("m/sec²")),
                   Resultat(399, 25, &ResultatMecanisme::AccelerationMin, m, QStringLiteral("m/sec²"))};
    d.axeGraphe = 50;
    d.basCadre = 100;
    return d;
}

} // namespace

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

void EnregistreMecanismes()
{
    EnregistreMecanisme(DescriptionBielPist());
    EnregistreMecanisme(DescriptionGlissiere());
    EnregistreMecanisme(DescriptionEtaulim());
    EnregistreMecanisme(DescriptionExcentr());
}
