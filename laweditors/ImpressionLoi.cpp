/*
 * Prints a law on the shared printer. The first page holds the title, the date, the parameter
 * lines and a framed graph of position, velocity and acceleration. The listing of every computed
 * point follows on as many pages as it needs; each page repeats a heading and ends with its page
 * number. ImprimeLoi sets the order of the whole print. ImprimeLigne counts the listing rows in a
 * Listing and calls DebutPage when a page is full. The unit texts, the column helpers and the
 * writing of a description's captions and units are shared with the law windows.
 */
#include "ImpressionLoi.h"
#include "DescriptionFenetreLoi.h"

#include "platform/Imprimante.h"
#include "platform/Nombres.h"
#include "platform/Sablier.h"
#include "state/Etat.h"

#include <QApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {
QString Blancs(int n) { return QString(n, QLatin1Char(' ')); }

// Top of the graph frame in millimetres; the frame is 60 mm high and moves down when the parameter
// block reaches past this line.
constexpr double HautCadre = 95;

// The rows used on the current listing page, the row count that starts a new page, and the unit
// the heading shows.
struct Listing {
    int compte = 0;
    int limite = 66;
    bool mm = false;
};

// Declared ahead because DebutPage and ImprimeLigne call each other.
void ImprimeLigne(Listing& l, const QString& ligne, bool gras);

// The heading of a listing page: a blank row, the bold column titles, the units and another blank
// row. Its four rows are counted through ImprimeLigne like any other.
void DebutPage(Listing& l)
{
    ImprimeLigne(l, QString(), false);
    ImprimeLigne(l,
                 Blancs(10) + Colonne(Texte(155), 11) + Colonne(Texte(240), 11) + Colonne(Texte(157), 10)
                     + Texte(241),
                 true);
    ImprimeLigne(l,
                 Blancs(10) + Colonne(Texte(173), 13) + Colonne(UnitePosition(l.mm), 10)
                     + Colonne(UniteVitesse(l.mm), 12) + UniteAcceleration(l.mm),
                 false);
    ImprimeLigne(l, QString(), false);
}

void ImprimeLigne(Listing& l, const QString& ligne, bool gras)
{
    Imprimante& p = Printer();
    ++l.compte;
    // At the limit it prints the footer with the page number, starts a new page, resets the count
    // and reprints the heading, then prints the line that was due. The limit is at least 7, so the
    // four heading rows alone never trigger another page.
    if (l.compte >= l.limite) {
        p.FontBold(false);
        p.Print(Blancs(50) + Texte(132) + QStringLiteral("  ") + QString::number(p.Page()));
        p.Print();
        p.NewPage();
        l.compte = 1;
        DebutPage(l);
    }
    // Bold is reset on every line, so only the lines asked for in bold come out bold.
    p.FontBold(false);
    if (gras)
        p.FontBold(true);
    p.Print(ligne);
}

// The month in full, in the working language as on the cam papers, and the system's date
// separator.
QString DateImprimee(const QDate& d)
{
    // The separator is the first non-letter of the short date format, or '/' if there is none; for
    // example, dd.MM.yyyy gives '.'.
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    QChar separateur = QLatin1Char('/');
    for (QChar c : format)
        if (!c.isLetter()) {
            separateur = c;
            break;
        }
    return QString::asprintf("%02d", d.day()) + separateur + NomMois(d.month(), Etat.LangueTravail)
        + separateur + QString::asprintf("%04d", d.year());
}
} // namespace

QString UnitePosition(bool mm) { return mm ? QStringLiteral("mm") : Texte(173); }
QString UniteVitesse(bool mm) { return mm ? QStringLiteral("m/s") : QStringLiteral("rad/s"); }
QString UniteAcceleration(bool mm) { return mm ? QStringLiteral("m/s²") : QStringLiteral("rad/s²"); }

// Cuts or pads the text to exactly n characters: "Position" in 5 gives "Posit", and in 10 gives
// "Position" followed by two blanks.
QString Colonne(const QString& texte, int n) { return texte.left(n).leftJustified(n, QLatin1Char(' ')); }

// The angle is the index divided by the points per degree, with 1 used when that value is not
// positive; at 2 points per degree, row 7 shows 3.50. The four values end at columns 16, 28, 38
// and 48.
QString LignePoint(const LoiCalculee& loi, int i)
{
    const PointLoi& p = loi.Points[static_cast<size_t>(i)];
    const double ppd = loi.PointsParDegre > 0 ? loi.PointsParDegre : 1;
    // Right edges of the four columns; a wider value takes the blanks before it.
    QString l = AligneADroite(Blancs(10), NombreColonne(i / ppd, QStringLiteral("###.00")), 16);
    l = AligneADroite(l, NombreColonne(p.PositionLoi, QStringLiteral("####.000")), 28);
    l = AligneADroite(l, NombreColonne(p.VitesseLoi, QStringLiteral("###.000")), 38);
    return AligneADroite(l, NombreColonne(p.AccelerationLoi, QStringLiteral("###.000")), 48) + Blancs(3);
}

namespace {
// Draws a 150 by 60 mm frame from x = 25 with the axis at mid height, then draws the three curves
// over nb segments across 145 mm. A scale m maps one unit to 27.5/m mm, so Mp = 2 gives 13.75 mm.
// Fewer than two points leave the frame empty.
void ImprimeCourbes(const DocumentLoi& d, double decalage)
{
    Imprimante& p = Printer();
    p.ScaleMode(EchelleImpression::Millimetres);
    p.DrawWidth(3);
    const double haut = HautCadre + decalage;
    p.Rectangle(25, haut, 175, haut + 60, Imprimante::Couleur(0));
    const double marge = 2.5, x0 = 25 + marge, y0 = haut + 30;
    p.Line(x0, y0, 175, y0, Imprimante::Couleur(0));
    p.Line(x0, haut + marge, x0, haut + 60 - marge, Imprimante::Couleur(0));
    const std::vector<PointLoi>& points = d.loi.Points;
    const int nb = std::min(d.loi.NbPoints, static_cast<int>(points.size()) - 1);
    if (nb < 1)
        return;
    const double dx = (150 - 2 * marge) / nb;
    // A scale of 0 draws its curve with the factor of a unit scale.
    auto facteur = [](double m) { return m == 0 || !std::isfinite(m) ? 27.5 : 27.5 / m; };
    const double kp = facteur(d.Mp), kv = facteur(d.Mv), ka = facteur(d.Ma);
    // Every curve from the law's first point: a short law has few points, and none is spare.
    for (int i = 0; i <= nb - 1; ++i) {
        const PointLoi& a = points[static_cast<size_t>(i)];
        const PointLoi& b = points[static_cast<size_t>(i) + 1];
        const double xa = x0 + i * dx, xb = x0 + (i + 1) * dx;
        p.Line(xa, y0 - a.PositionLoi * kp, xb, y0 - b.PositionLoi * kp, Imprimante::Couleur(0));
        p.Line(xa, y0 - a.VitesseLoi * kv, xb, y0 - b.VitesseLoi * kv, Imprimante::Couleur(10));
        p.Line(xa, y0 - a.AccelerationLoi * ka, xb, y0 - b.AccelerationLoi * ka, Imprimante::Couleur(4));
    }
}

void ImprimePoints(const LoiCalculee& loi, bool mm)
{
    Imprimante& p = Printer();
    Listing l;
    // A page shorter than the heading, 61 rows and the footer takes fewer rows.
    const double ligne = p.TextHeight();
    // The limit is the number of rows that fit the page height, less one, kept within 7..66. A 270
    // mm page with 4.5 mm lines fits 60 rows, giving 59. The 1e-9 stops an exact quotient from
    // rounding down. With no text height the limit stays 66.
    if (ligne > 0) {
        const int tiennent = static_cast<int>(std::floor(p.ScaleHeight() / ligne + 1e-9));
        l.limite = std::clamp(tiennent - 1, 7, 66);
    }
    l.mm = mm;
    DebutPage(l);
    // Never past the array: a count larger than the points held prints the points held.
    const int nb = std::min(loi.NbPoints, static_cast<int>(loi.Points.size()) - 1);
    // From the law's first point, at 0.
    for (int i = 0; i <= nb; ++i)
        ImprimeLigne(l, LignePoint(loi, i), false);
}

} // namespace

// Font, size and style are set before the first Print. The hourglass stays up until the document
// ends.
void ImprimeLoi(const DocumentLoi& d)
{
    Sablier sablier;
    Imprimante& p = Printer();
    p.ScaleMode(EchelleImpression::Millimetres);
    p.FontName(QStringLiteral("Courier New"));
    p.FontSize(11);
    p.FontBold(false);
    p.FontUnderline(false);
    p.Print();
    p.FontBold(true);
    p.FontSize(12);
    p.PrintSuite(Blancs(10));
    p.FontUnderline(true);
    p.Print(Texte(138) + QLatin1Char(' ') + d.titre);
    p.FontBold(false);
    p.FontUnderline(false);
    p.Print();
    p.Print(Blancs(20) + Texte(383) + QLatin1Char(' ') + DateImprimee(d.date));
    p.Print();
    p.Print();
    for (const LigneParametre& l : d.parametres) {
        switch (l.genre) {
        case LigneParametre::Vide:
            p.Print();
            break;
        case LigneParametre::SousTitre:
            p.Print(Blancs(10) + l.libelle);
            break;
        case LigneParametre::Valeur:
            // A unit is never glued to its value.
            p.Print(Blancs(10) + Colonne(l.libelle, 35) + QStringLiteral(" : ") + l.valeur
                    + (l.valeur.isEmpty() || l.suite.isEmpty() || l.suite.startsWith(QLatin1Char(' '))
                           ? QString()
                           : QStringLiteral(" "))
                    + l.suite);
            break;
        }
    }
    p.Print();
    p.Print();
    p.FontBold(true);
    p.Print(Blancs(10) + Texte(134));
    p.FontBold(false);
    // A long parameter block pushes the graph down rather than under its own lines.
    const double bas = p.CurrentY();
    // If the parameter lines end at 120 mm, the frame moves down by 26 mm and starts at 121.
    const double decalage = std::max(0.0, bas + 1 - HautCadre);
    ImprimeCourbes(d, decalage);

    // The listing always starts on a fresh page in the regular 11-point font.
    p.NewPage();
    p.FontSize(11);
    p.FontBold(false);
    ImprimePoints(d.loi, d.millimetres);
    p.FontBold(false);
    p.Print();
    p.Print();
    p.Print(Blancs(40) + Texte(400));
    p.EndDoc();
}

// With brut and a number, the raw text leads the numbered one with no space between. Two numbers
// are joined by one space.
QString LibelleLoi::Ecrit() const
{
    if (brut)
        return texte ? QString::fromUtf8(brut) + Texte(texte) : QString::fromUtf8(brut);
    return suite ? Texte(texte) + QLatin1Char(' ') + Texte(suite) : Texte(texte);
}

// Degrees, spaced position and seconds carry their own leading blank. Position, velocity and
// acceleration do not, and get the blank that ImprimeLoi adds.
QString EcritUnite(UniteParametre unite, bool mm)
{
    switch (unite) {
    case UniteParametre::Aucune:
        return {};
    case UniteParametre::Degres:
        return QLatin1Char(' ') + Texte(173);
    case UniteParametre::Position:
        return UnitePosition(mm);
    case UniteParametre::EspacePosition:
        return QLatin1Char(' ') + UnitePosition(mm);
    case UniteParametre::Vitesse:
        return UniteVitesse(mm);
    case UniteParametre::Acceleration:
        return UniteAcceleration(mm);
    case UniteParametre::Secondes:
        return QLatin1Char(' ') + Texte(401);
    }
    // Reached only by a value outside the listed enumerators.
    return {};
}
