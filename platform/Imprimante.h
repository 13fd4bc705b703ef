// The program's one printer, as every printout sees it: a current position, a font,
// a scale, a pen, pages and documents. Positions are kept in millimetres from the
// top-left corner of the printable area and shown in the scale chosen.
//
// Where a document goes is chosen when it starts: for the user, the system's print
// dialog (asked once per command: the next documents of the same command reuse the
// answer); for tests, ImprimanteScriptee records the operations or writes PDF files.
// A document that cannot be printed (dialog cancelled, printer refusing, file not
// writable) is reported once and abandoned: the calls that follow, up to its end,
// print nothing and never fail.
#pragma once

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

enum class EchelleImpression { Twips = 1, Points = 2, Pixels = 3, Caracteres = 4, Pouces = 5, Millimetres = 6,
                               Centimetres = 7 };
enum class StyleTrait { Plein = 0, Tiret = 1, Pointille = 2, TiretPoint = 3, TiretPointPoint = 4 };
enum class OrientationPage { Portrait = 1, Paysage = 2 };

// One thing drawn on a page, in millimetres of the printable area (x right, y down).
struct OperationImprimee {
    enum Genre { Texte, Trait, Ellipse, Point };
    Genre genre = Trait;
    QPointF a;            // Texte: top-left corner; Trait: first end; Ellipse: centre; Point: the point
    QPointF b;            // Trait: second end; Ellipse: the two radii
    double ligneBase = 0; // Texte: y of the baseline
    bool arc = false;     // Ellipse: only the arc from `debut` to `fin`
    double debut = 0, fin = 0; // radians, counter-clockwise from the x axis as seen on the page
    QString texte;
    QString police;
    double taille = 0;
    bool gras = false, souligne = false;
    QColor couleur;
    int largeur = 1;      // pen width in printer pixels
    StyleTrait style = StyleTrait::Plein;
};

// The text pieces of a page that share one baseline, joined left to right.
struct LigneImprimee {
    double y = 0;  // top, mm
    double x = 0;  // left end of the first piece, mm
    QString texte;
};

struct PageImprimee {
    OrientationPage orientation = OrientationPage::Portrait;
    QSizeF taille;  // printable area, mm
    std::vector<OperationImprimee> operations;
    // The text lines from top to bottom.
    std::vector<LigneImprimee> Lignes() const;
};

struct DocumentImprime {
    std::vector<PageImprimee> pages;
    QString fichier; // the PDF file written, when the document went to one
};

class SortieImpression;

class Imprimante {
public:
    Imprimante();
    ~Imprimante();
    Imprimante(const Imprimante&) = delete;
    Imprimante& operator=(const Imprimante&) = delete;

    // Font; "Courier New" is printed with a metric-compatible face when it is missing.
    QString FontName() const { return police; }
    void FontName(const QString& nom) { police = nom; }
    double FontSize() const { return taille; }
    void FontSize(double points) { if (points > 0) taille = points; }
    bool FontBold() const { return gras; }
    void FontBold(bool oui) { gras = oui; }
    bool FontUnderline() const { return souligne; }
    void FontUnderline(bool oui) { souligne = oui; }

    // Scale of every coordinate read or given; the page's origin stays at the top-left
    // corner of its printable area.
    EchelleImpression ScaleMode() const { return echelle; }
    void ScaleMode(EchelleImpression e) { echelle = e; }
    double ScaleWidth() const;
    double ScaleHeight() const;

    double CurrentX() const;
    void CurrentX(double x);
    double CurrentY() const;
    void CurrentY(double y);

    // Pen: width in printer pixels (600 to the inch), line style, colour of the
    // strokes and texts that give none.
    int DrawWidth() const { return largeurTrait; }
    void DrawWidth(int pixels) { largeurTrait = pixels < 1 ? 1 : pixels; }
    StyleTrait DrawStyle() const { return style; }
    void DrawStyle(StyleTrait s) { style = s; }
    QColor ForeColor() const { return couleur; }
    void ForeColor(const QColor& c) { couleur = c; }

    // Orientation of the pages started from now on.
    OrientationPage Orientation() const { return orientation; }
    void Orientation(OrientationPage o);

    // Text at the current position. Print ends the line (back to the left edge, one
    // line of the current font lower); PrintSuite stays after the text. A line that
    // would pass the bottom of the page goes to a new page first.
    void Print(const QString& texte = QString());
    void PrintSuite(const QString& texte);
    // The next print zone (zones every 14 character widths from the left edge).
    void ZoneSuivante();
    double TextWidth(const QString& texte) const;
    double TextHeight() const;

    // Strokes. A colour not given is the foreground colour.
    void Line(double x1, double y1, double x2, double y2, std::optional<QColor> c = std::nullopt);
    // From the current position, which moves to the end.
    void LineTo(double x2, double y2, std::optional<QColor> c = std::nullopt);
    // Outline of the rectangle with these two corners.
    void Rectangle(double x1, double y1, double x2, double y2, std::optional<QColor> c = std::nullopt);
    // Circle of centre (x, y); with `aspect` (height / width) an ellipse whose larger
    // radius is `rayon`; with start and end angles (radians) an arc.
    void Circle(double x, double y, double rayon, std::optional<QColor> c = std::nullopt,
                std::optional<double> debut = std::nullopt, std::optional<double> fin = std::nullopt,
                double aspect = 1);
    // A dot that also becomes the current position.
    void PSet(double x, double y, std::optional<QColor> c = std::nullopt);

    // New page: the page number grows; nothing is sent until something is drawn on it,
    // so a document never ends on a blank page.
    void NewPage();
    // Ends the document and sends it; the next drawing starts another one. Font,
    // scale, pen and orientation go back to their start values (Courier New 11,
    // 1/1440 inch, black, width 1, plain, portrait), so every document starts the same.
    void EndDoc();
    // Drops the document in progress (a printout that failed half-way) without sending
    // it; the start values come back as after EndDoc.
    void AbandonneDocument();
    // Page number within the current document, from 1.
    int Page() const { return page; }
    bool DocumentEnCours() const { return enCours; }

    // Colour n of the 16-colour palette.
    static QColor Couleur(int n);

private:
    void EtatInitial();
    double VersMm(double v, bool vertical) const;
    double DepuisMm(double mm, bool vertical) const;
    bool Prepare();
    void Ajoute(OperationImprimee op);
    void Texte(const QString& texte);
    QSizeF ZoneImprimable() const;

    QString police = QStringLiteral("Courier New");
    double taille = 11;
    bool gras = false, souligne = false;
    EchelleImpression echelle = EchelleImpression::Twips;
    double x = 0, y = 0; // mm
    int largeurTrait = 1;
    StyleTrait style = StyleTrait::Plein;
    QColor couleur = Qt::black;
    OrientationPage orientation = OrientationPage::Portrait;
    int page = 1;
    bool enCours = false, abandonne = false, pageEnAttente = false;
    std::unique_ptr<SortieImpression> sortie;
};

// The program's printer.
Imprimante& Printer();

// How the platform prints a number as an item of a printed line: a blank or the
// minus sign, the number in its paper form, one trailing blank (2 gives " 2 ",
// 0.25 gives " 0.25 "); without the trailing blank when blancFinal is false.
QString NombreImprime(double valeur, bool blancFinal = true);

// Print zones of a listing line, in characters of a fixed-width font. A value never
// loses a character to its zone: one too wide pushes what follows it to the right, one
// blank apart, and the next zones line up again as soon as there is room.
// The line padded with blanks up to column `colonne`; a line already there is kept whole,
// with one blank after it.
QString FermeZone(const QString& ligne, int colonne);
// The line, then the text right-aligned to end at column `colonne`, or one blank after
// the line when it does not fit before.
QString AligneADroite(const QString& ligne, const QString& texte, int colonne);

// Ends the printing command in progress: the next document asks the print dialog
// again. Also done by itself when the user command ends (or, outside any command, when
// the event loop runs again).
void FinCommandeImpression();

namespace ImprimanteScriptee {
// Recording: every document is kept as its operations, nothing is printed.
void Enregistre();
// Each document is written to a PDF file in this folder (document-1.pdf, ...).
void VersPdf(const QString& dossier);
// The print dialog answers "print to file" with this name: every document of a command
// goes into that one file, committed at the command's end as the program does it.
void VersFichierChoisi(const QString& chemin);
// The next document finds its print dialog cancelled.
void AnnuleProchain();
void Desactive();
bool EstActif();
const std::vector<DocumentImprime>& Documents();
// How many times a print dialog would have asked for the printer.
int Questions();
QStringList FichiersPdf();
void Efface();
} // namespace ImprimanteScriptee
