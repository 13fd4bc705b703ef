// Printing to real PDF files and reading them back as a person reads the paper:
// the text laid out by `pdftotext -layout`, the words' boxes, a page as pixels.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

// While it lives, every document printed goes to a PDF file of a folder of its own.
// With TORNAVEL_PDF_GARDES set to a folder, the files are copied there at the end, so
// that a person can read them.
class ImpressionPdf {
public:
    ImpressionPdf();
    ~ImpressionPdf();
    ImpressionPdf(const ImpressionPdf&) = delete;
    ImpressionPdf& operator=(const ImpressionPdf&) = delete;
    // The files written so far, in printing order.
    QStringList Fichiers() const;

private:
    QTemporaryDir dossier;
};

// The pages of a PDF file as `pdftotext -layout` lays them out, each a list of lines.
std::vector<QStringList> PagesLues(const QString& fichier);
// All lines of all pages.
QStringList LignesLues(const QString& fichier);
// The files printed while an ImpressionPdf lives, read back together (two programs run
// rather than one per file): the pages of each.
std::vector<std::vector<QStringList>> PapiersLus(const QStringList& fichiers);

// A word of a page and its box in points from the page's top-left corner.
struct MotPdf {
    QString texte;
    QRectF boite;
};
std::vector<MotPdf> MotsPdf(const QString& fichier, int page);

// A page rendered at `dpi` (page counted from 1).
QImage ImagePdf(const QString& fichier, int page, int dpi);
// The darkest pixel (lowest r + g + b) inside a box given in points.
QColor EncreDans(const QImage& image, const QRectF& boitePoints, int dpi);

// First line holding every text of `mots` in that order; -1 when none.
int LigneAvec(const QStringList& lignes, const QStringList& mots);
// Character column of the n-th (from 0) run of non-blank characters of a line; -1 beyond.
int ColonneChamp(const QString& ligne, int n);
