/*
 * Turns printed PDF files back into what a test can check, by running pdftotext, pdfunite and
 * pdftoppm through Lance and reading their output. ImpressionPdf's constructor sends the scripted
 * printer to the object's own temporary folder, and its destructor turns the printer off, so files
 * are listed only while one lives. Text is split into pages of lines. PapiersLus merges several
 * files so pdftotext runs once, then deals the pages back to each file using the page counts the
 * scripted printer recorded. MotsPdf, ImagePdf and EncreDans give word boxes and pixel colours,
 * and LigneAvec and ColonneChamp search the lines.
 */
#include "Pdf.h"

#include "platform/Imprimante.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Runs a program to its end and returns its standard output. A failed start, a wait beyond 60 s, a
// crash or a nonzero exit code throws runtime_error carrying the program's standard error, so a
// test fails loudly instead of reading empty text.
QByteArray Lance(const QString& programme, const QStringList& arguments)
{
    QProcess p;
    p.start(programme, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error((programme + QStringLiteral(" failed: ") + QString::fromLocal8Bit(p.readAllStandardError()))
                                     .toStdString());
    return p.readAllStandardOutput();
}

} // namespace

// Every document printed from here on is written into this object's temporary folder, which is
// removed with the object.
ImpressionPdf::ImpressionPdf()
{
    ImprimanteScriptee::VersPdf(dossier.path());
}

ImpressionPdf::~ImpressionPdf()
{
    // This body runs before the member folder is destroyed, so the copies are made while the files
    // still exist; the printer is turned off last.
    const QString garde = qEnvironmentVariable("TORNAVEL_PDF_GARDES");
    if (!garde.isEmpty()) {
        // numero is static, so names stay distinct across every ImpressionPdf of the run, e.g.
        // Test-1.pdf and Test-2.pdf, then Other-3.pdf.
        static int numero = 0;
        QDir().mkpath(garde);
        const QString test = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()
                                                     ? ::testing::UnitTest::GetInstance()->current_test_info()->name()
                                                     : "hors-test");
        for (const QString& f : Fichiers())
            QFile::copy(f, QDir(garde).filePath(QStringLiteral("%1-%2.pdf").arg(test).arg(++numero)));
    }
    ImprimanteScriptee::Desactive();
}

QStringList ImpressionPdf::Fichiers() const
{
    // The list comes from the scripted printer, not from a listing of the folder.
    return ImprimanteScriptee::FichiersPdf();
}

namespace {

// pdftotext's text cut into pages (a form feed ends each), trailing blank lines dropped.
std::vector<QStringList> PagesDuTexte(const QString& texte)
{
    std::vector<QStringList> pages;
    // For "a\n\n\fb\n\f" the pieces are "a\n\n", "b\n" and "", which give ["a"], ["b"] and []; the
    // final empty page is dropped, while an empty page in the middle would stay.
    for (const QString& page : texte.split(QLatin1Char('\f'))) {
        QStringList lignes = page.split(QLatin1Char('\n'));
        while (!lignes.isEmpty() && lignes.last().trimmed().isEmpty())
            lignes.removeLast();
        pages.push_back(lignes);
    }
    // pdftotext ends the last page with a form feed too.
    if (!pages.empty() && pages.back().isEmpty())
        pages.pop_back();
    return pages;
}

QString TexteDe(const QString& fichier)
{
    // -layout keeps the columns where they stand on the page, and "-" sends the text to standard
    // output, which is read as UTF-8.
    return QString::fromUtf8(Lance(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fichier, QStringLiteral("-")}));
}

} // namespace

std::vector<QStringList> PagesLues(const QString& fichier) { return PagesDuTexte(TexteDe(fichier)); }

std::vector<std::vector<QStringList>> PapiersLus(const QStringList& fichiers)
{
    // Each file's page count is the printer's own record of it.
    const auto& documents = ImprimanteScriptee::Documents();
    // Files are matched to the printer's documents by position in FichiersPdf; the loop stops at a
    // file the printer did not write, or when the two lists differ in length.
    const QStringList imprimes = ImprimanteScriptee::FichiersPdf();
    std::vector<size_t> pages;
    for (const QString& f : fichiers) {
        const qsizetype i = imprimes.indexOf(f);
        if (i < 0 || documents.size() != static_cast<size_t>(imprimes.size()))
            break;
        pages.push_back(documents[static_cast<size_t>(i)].pages.size());
    }
    std::vector<std::vector<QStringList>> papiers;
    // With fewer than two files, or any page count missing, each file is read on its own.
    if (fichiers.size() < 2 || pages.size() != static_cast<size_t>(fichiers.size())) {
        for (const QString& f : fichiers)
            papiers.push_back(PagesLues(f));
        return papiers;
    }
    QTemporaryDir dossier;
    const QString ensemble = dossier.filePath(QStringLiteral("ensemble.pdf"));
    Lance(QStringLiteral("pdfunite"), QStringList(fichiers) << ensemble);
    const std::vector<QStringList> toutes = PagesDuTexte(TexteDe(ensemble));
    size_t suivante = 0;
    // The merged pages are dealt out in order. With counts 2 and 3 and five pages read, the first
    // file gets pages 0–1 and the second gets 2–4. If fewer pages come back, the later files get
    // fewer pages or none.
    for (size_t n : pages) {
        std::vector<QStringList> papier;
        for (size_t k = 0; k < n && suivante < toutes.size(); ++k)
            papier.push_back(toutes[suivante++]);
        papiers.push_back(papier);
    }
    return papiers;
}

QStringList LignesLues(const QString& fichier)
{
    QStringList toutes;
    // The page breaks are lost: the lines of every page are joined into one list.
    for (const QStringList& p : PagesLues(fichier))
        toutes += p;
    return toutes;
}

std::vector<MotPdf> MotsPdf(const QString& fichier, int page)
{
    // With -bbox the output is XHTML with one word element per word, carrying xMin, yMin, xMax and
    // yMax in points; -f and -l limit it to the one page.
    const QByteArray html = Lance(QStringLiteral("pdftotext"),
                                  {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                   QStringLiteral("-l"), QString::number(page), fichier, QStringLiteral("-")});
    std::vector<MotPdf> mots;
    QXmlStreamReader xml(html);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("word")) {
            const auto a = xml.attributes();
            const double x0 = a.value(QStringLiteral("xMin")).toDouble(), y0 = a.value(QStringLiteral("yMin")).toDouble();
            const double x1 = a.value(QStringLiteral("xMax")).toDouble(), y1 = a.value(QStringLiteral("yMax")).toDouble();
            // readElementText consumes the word's text and its end tag, and the loop then goes on
            // to the next element.
            mots.push_back({xml.readElementText(), QRectF(QPointF(x0, y0), QPointF(x1, y1))});
        }
    }
    return mots;
}

QImage ImagePdf(const QString& fichier, int page, int dpi)
{
    // The PNG is read from standard output, rendered at dpi for the one page.
    const QByteArray png = Lance(QStringLiteral("pdftoppm"),
                                 {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                  QString::number(page), QStringLiteral("-l"), QString::number(page), fichier});
    QImage image;
    // Empty or unreadable output leaves a null QImage.
    image.loadFromData(png, "PNG");
    return image;
}

QColor EncreDans(const QImage& image, const QRectF& boitePoints, int dpi)
{
    // A point is 1/72 inch, so at 144 dpi k is 2, and the box (10,20)–(30,25) covers pixels
    // (20,40)–(60,50), both ends included, clipped to the image.
    const double k = dpi / 72.0;
    const QRect r = QRect(QPoint(int(boitePoints.left() * k), int(boitePoints.top() * k)),
                          QPoint(int(boitePoints.right() * k), int(boitePoints.bottom() * k)))
                        .intersected(image.rect());
    // The search starts at white, so a box with no pixels in the image, or only white ones, gives
    // white; on a tie the first pixel found is kept.
    QColor plusSombre = Qt::white;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() + c.green() + c.blue() < plusSombre.red() + plusSombre.green() + plusSombre.blue())
                plusSombre = c;
        }
    return plusSombre;
}

int LigneAvec(const QStringList& lignes, const QStringList& mots)
{
    for (int i = 0; i < lignes.size(); ++i) {
        int depuis = 0;
        bool tous = true;
        for (const QString& m : mots) {
            const int p = lignes[i].indexOf(m, depuis);
            if (p < 0) {
                tous = false;
                break;
            }
            depuis = p + m.size();
        }
        if (tous)
            return i;
    }
    return -1;
}

int ColonneChamp(const QString& ligne, int n)
{
    // A field is a run of non-whitespace. In "  12  abc", field 0 starts at column 2 and field 1
    // at column 6; an n that is negative or past the last field gives -1.
    static const QRegularExpression champ(QStringLiteral("\\S+"));
    auto it = champ.globalMatch(ligne);
    for (int i = 0; it.hasNext(); ++i) {
        const auto m = it.next();
        if (i == n)
            return static_cast<int>(m.capturedStart());
    }
    return -1;
}
