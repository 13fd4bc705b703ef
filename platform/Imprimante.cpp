/*
 * Turns print commands into drawing operations placed in millimetres, with text widths measured on
 * one fixed reference, and sends them to an output. That output is a painter on a printer or PDF
 * writer, a recording of operations in scripted mode, or a PDF built in memory and written to its
 * file in one go at the end of the command. One printer choice, made at a command's first
 * document, serves each later document of that command until FinCommandeImpression clears it and
 * closes the shared file. Prepare opens a document lazily at its first drawing, NewPage defers the
 * page break until something is drawn, and EndDoc ends the document and resets the printer's
 * state.
 */
#include "Imprimante.h"

#include "Dialogues.h"
#include "EcritureSure.h"
#include "Nombres.h"
#include "ReglageImprimante.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace {

constexpr double MmParPouce = 25.4;
constexpr double PixelsParPouce = 600; // the printer pixel of pen widths
// A text line is as high as its font size: 65 counted listing lines, the page footer
// and the larger heading lines then fit on an A4 or Letter page.
constexpr double InterligneEnTailles = 1.0;
// The baseline lies 0.8 of the font size below the line's top. For 11 points, a line is 11·25.4/72
// ≈ 3.88 mm high and its baseline sits ≈ 3.10 mm below y.
constexpr double LigneBaseEnTailles = 0.8;
// A print zone is 14 widths of '0' in the current font.
constexpr int ColonnesParZone = 14;

QPageLayout MiseEnPageParDefaut(OrientationPage o)
{
    // Margins of 10 mm left and right and 8 mm top and bottom (QMarginsF takes left, top, right,
    // bottom).
    return QPageLayout(QPageSize(QPageSize::A4),
                       o == OrientationPage::Paysage ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(10, 8, 10, 8), QPageLayout::Millimeter);
}

QSizeF ZoneDe(const QPageLayout& l)
{
    // The page minus its margins, in millimetres, following the layout's orientation.
    return l.paintRect(QPageLayout::Millimeter).size();
}

QFont PoliceQt(const QString& nom, double taille, bool gras, bool souligne)
{
    // Installed once per process, before the first font is built, so that these names resolve to
    // the listed alternatives where the fonts themselves are missing.
    static const bool substitutions = [] {
        QFont::insertSubstitutions(QStringLiteral("Courier New"),
                                   {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine")});
        QFont::insertSubstitutions(QStringLiteral("Arial"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
        QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                                   {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos")});
        return true;
    }();
    (void)substitutions;
    QFont f(nom);
    if (nom.compare(QStringLiteral("Courier New"), Qt::CaseInsensitive) == 0)
        f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(taille);
    f.setBold(gras);
    f.setUnderline(souligne);
    // Without kerning, a text's width does not depend on neighbouring letter pairs. Mesures builds
    // its fonts through this same function.
    f.setKerning(false);
    return f;
}

// Widths are measured once per font on a 1200 dpi reference, so that every output
// (paper, PDF, recording) places the texts at the same millimetres.
class Mesures {
public:
    double Largeur(const QString& nom, double taille, bool gras, const QString& texte)
    {
        // Underlining is left out of the key: Mesures always builds its fonts without it.
        const QString cle = nom + '|' + QString::number(taille) + (gras ? "|g" : "|n");
        auto it = cache.find(cle);
        if (it == cache.end()) {
            if (reference.isNull()) {
                // The 4×4 image serves only for its resolution. 1200 dots per inch is about 47244
                // dots per metre.
                reference = QImage(4, 4, QImage::Format_RGB32);
                reference.setDotsPerMeterX(qRound(1200 / 0.0254));
                reference.setDotsPerMeterY(qRound(1200 / 0.0254));
            }
            it = cache.emplace(cle, QFontMetricsF(PoliceQt(nom, taille, gras, false), &reference)).first;
        }
        // Reference pixels are turned into millimetres, 1200 to the inch: an advance of 600 gives
        // 12.7 mm.
        return it->second.horizontalAdvance(texte) * MmParPouce / 1200.0;
    }

private:
    QImage reference;
    std::map<QString, QFontMetricsF> cache;
};

Mesures& Mesure()
{
    // One cache per process, shared by every output.
    static Mesures m;
    return m;
}

} // namespace

// Where one document goes.
class SortieImpression {
public:
    virtual ~SortieImpression() = default;
    // Commence comes first. NouvellePage and Dessine follow, and Termine closes the document once.
    virtual bool Commence(OrientationPage o, QString& erreur) = 0;
    virtual void NouvellePage(OrientationPage o) = 0;
    virtual void Dessine(const OperationImprimee& op) = 0;
    virtual bool Termine(QString& erreur) = 0;
    virtual QSizeF Zone(OrientationPage o) const = 0;
};

namespace {

// Paints on a paged device (a printer or a PDF writer).
class SortiePeintre : public SortieImpression {
public:
    SortiePeintre(std::shared_ptr<QPagedPaintDevice> d, QString nomFichier)
        : appareil(std::move(d)), fichier(std::move(nomFichier)) {}

    bool Commence(OrientationPage o, QString& erreur) override
    {
        Oriente(o);
        // If the painter cannot start, erreur names the file when there is one, otherwise the
        // printer.
        if (!peintre.begin(appareil.get())) {
            erreur = fichier.isEmpty() ? QStringLiteral("The printer could not start the document.")
                                       : QStringLiteral("Cannot write the file %1.").arg(fichier);
            return false;
        }
        // Device pixels per millimetre, from the device's logical resolution.
        pxParMm = appareil->logicalDpiX() / MmParPouce;
        pyParMm = appareil->logicalDpiY() / MmParPouce;
        // The printer of a command is reused document after document, and its engine
        // keeps the last pen of the document before (a coloured curve); the painter
        // sends no pen equal to its own default, so black texts came out in that colour.
        // Every state is sent once, changed then set, so each document starts clean.
        peintre.setPen(Qt::NoPen);
        peintre.setBrush(Qt::SolidPattern);
        peintre.setFont(QFont());
        peintre.setPen(QPen(Qt::black));
        peintre.setBrush(Qt::NoBrush);
        peintre.setFont(PoliceQt(QStringLiteral("Courier New"), 11, false, false));
        return true;
    }
    void NouvellePage(OrientationPage o) override
    {
        Oriente(o);
        appareil->newPage();
    }
    void Dessine(const OperationImprimee& op) override
    {
        // P turns a point in millimetres into device pixels.
        auto P = [this](QPointF mm) { return QPointF(mm.x() * pxParMm, mm.y() * pyParMm); };
        switch (op.genre) {
        case OperationImprimee::Texte: {
            peintre.setPen(op.couleur);
            peintre.setFont(PoliceQt(op.police, op.taille, op.gras, op.souligne));
            // A text is placed by its baseline, not by its top.
            peintre.drawText(QPointF(op.a.x() * pxParMm, op.ligneBase * pyParMm), op.texte);
            break;
        }
        case OperationImprimee::Trait:
            peintre.setPen(Crayon(op));
            peintre.drawLine(P(op.a), P(op.b));
            break;
        case OperationImprimee::Ellipse: {
            peintre.setPen(Crayon(op));
            peintre.setBrush(Qt::NoBrush);
            // op.a holds the centre and op.b the two radii, so the rectangle runs from centre
            // minus radii to centre plus radii.
            const QRectF r(P(op.a - op.b), P(op.a + op.b));
            if (op.arc) {
                // The angles are in radians, and a span that crosses zero is wrapped: debut 3, fin
                // 1 gives 1 − 3 + 2π ≈ 4.28. Qt takes sixteenths of a degree.
                double etendue = op.fin - op.debut;
                if (etendue < 0)
                    etendue += 2 * std::numbers::pi;
                peintre.drawArc(r, qRound(op.debut * 180 / std::numbers::pi * 16), qRound(etendue * 180 / std::numbers::pi * 16));
            } else {
                peintre.drawEllipse(r);
            }
            break;
        }
        case OperationImprimee::Point: {
            QPen crayon = Crayon(op);
            crayon.setCapStyle(Qt::RoundCap);
            peintre.setPen(crayon);
            peintre.drawPoint(P(op.a));
            break;
        }
        }
    }
    bool Termine(QString& erreur) override
    {
        if (!peintre.end()) {
            erreur = fichier.isEmpty() ? QStringLiteral("The printer could not end the document.")
                                       : QStringLiteral("Cannot write the file %1.").arg(fichier);
            return false;
        }
        return true;
    }
    QSizeF Zone(OrientationPage o) const override
    {
        // The zone is computed on a copy of the device's layout, so the device itself is not
        // reoriented.
        QPageLayout l = appareil->pageLayout();
        l.setOrientation(o == OrientationPage::Paysage ? QPageLayout::Landscape : QPageLayout::Portrait);
        return ZoneDe(l);
    }

private:
    void Oriente(OrientationPage o)
    {
        appareil->setPageOrientation(o == OrientationPage::Paysage ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    QPen Crayon(const OperationImprimee& op) const
    {
        QPen crayon(op.couleur);
        // The width is counted in printer pixels of 600 to the inch, then turned into device
        // pixels, with a minimum of 1. Width 6 gives 0.254 mm, which is about 12 pixels at 1200
        // dpi.
        crayon.setWidthF(std::max(1.0, op.largeur * MmParPouce / PixelsParPouce * pxParMm));
        crayon.setCapStyle(Qt::FlatCap);
        switch (op.style) {
        case StyleTrait::Tiret: crayon.setStyle(Qt::DashLine); break;
        case StyleTrait::Pointille: crayon.setStyle(Qt::DotLine); break;
        case StyleTrait::TiretPoint: crayon.setStyle(Qt::DashDotLine); break;
        case StyleTrait::TiretPointPoint: crayon.setStyle(Qt::DashDotDotLine); break;
        default: crayon.setStyle(Qt::SolidLine); break;
        }
        return crayon;
    }

    std::shared_ptr<QPagedPaintDevice> appareil;
    QString fichier;
    QPainter peintre;
    double pxParMm = 1, pyParMm = 1;
};

struct Script {
    // Scripted printing: documents are recorded or written as PDF files, and no dialog is shown.
    bool actif = false;
    QString dossierPdf;
    // PDF files go through one printer, as the documents of a user's command do.
    std::shared_ptr<QPrinter> imprimantePdf;
    // The next document acts as if the print dialog had been cancelled.
    bool annuleProchain = false;
    QString fichierChoisi; // "print to file" chosen in the dialog, with this name
    int questions = 0; // print dialogs a person would have seen
    std::vector<DocumentImprime> documents;
    QStringList fichiers;
};
Script& S()
{
    static Script s;
    return s;
}

// Keeps each document as its operations; in PDF mode it also paints it.
class SortieEnregistree : public SortieImpression {
public:
    explicit SortieEnregistree(std::unique_ptr<SortiePeintre> p, QString nomFichier)
        : peintre(std::move(p)), fichier(std::move(nomFichier)) {}

    bool Commence(OrientationPage o, QString& erreur) override
    {
        // The painter starts first; if it fails, no page is recorded.
        if (peintre && !peintre->Commence(o, erreur))
            return false;
        document.fichier = fichier;
        Ajoute(o);
        return true;
    }
    void NouvellePage(OrientationPage o) override
    {
        if (peintre)
            peintre->NouvellePage(o);
        Ajoute(o);
    }
    void Dessine(const OperationImprimee& op) override
    {
        if (peintre)
            peintre->Dessine(op);
        // Commence has added the first page already, so pages is never empty here.
        document.pages.back().operations.push_back(op);
    }
    bool Termine(QString& erreur) override
    {
        if (peintre && !peintre->Termine(erreur))
            return false;
        // A document is recorded only once it has ended well. Its PDF name is listed only when it
        // went to a file.
        S().documents.push_back(std::move(document));
        if (!fichier.isEmpty())
            S().fichiers << fichier;
        return true;
    }
    // Without a painter, the page size comes from the default A4 layout.
    QSizeF Zone(OrientationPage o) const override { return peintre ? peintre->Zone(o) : ZoneDe(MiseEnPageParDefaut(o)); }

private:
    void Ajoute(OrientationPage o)
    {
        PageImprimee p;
        p.orientation = o;
        // Each page records its orientation and printable size as they were when the page began.
        p.taille = Zone(o);
        document.pages.push_back(std::move(p));
    }
    std::unique_ptr<SortiePeintre> peintre;
    QString fichier;
    DocumentImprime document;
};

// A PDF written in memory, then committed to its file as every file of the programs is
// (EcritFichierEntier): a full disk or a read-only file leaves the old file whole and is
// said, where a writer to the file itself would leave a cut-short file and say nothing.
struct PdfEnMemoire {
    explicit PdfEnMemoire(const QPrinter& modele)
    {
        // The buffer must be open before the writer writes into it.
        tampon.open(QIODevice::WriteOnly);
        writer = std::make_shared<QPdfWriter>(&tampon);
        // The resolution, layout, creator and title are copied from the chosen printer, so the PDF
        // matches the dialog's choice.
        writer->setResolution(modele.resolution());
        writer->setPageLayout(modele.pageLayout());
        writer->setCreator(modele.creator());
        writer->setTitle(modele.docName());
    }
    QBuffer tampon;
    std::shared_ptr<QPdfWriter> writer;
};

// The user's choice in the print dialog, kept for the documents of one command.
// One file for every document of a command: each document after the first goes on
// from a new page, and the file ends with the command.
class FichierCommun : public SortieImpression {
public:
    FichierCommun(const QPrinter& modele, QString nomFichier)
        : pdf(std::make_unique<PdfEnMemoire>(modele)), fichier(std::move(nomFichier)),
          sortie(std::make_shared<SortiePeintre>(pdf->writer, fichier)) {}
    bool Commence(OrientationPage o, QString& erreur) override
    {
        // The second and later documents of the command go on from a new page of the same PDF.
        if (ouvert) {
            sortie->NouvellePage(o);
            return true;
        }
        ouvert = sortie->Commence(o, erreur);
        return ouvert;
    }
    void NouvellePage(OrientationPage o) override { sortie->NouvellePage(o); }
    void Dessine(const OperationImprimee& op) override { sortie->Dessine(op); }
    // The document ends here, but the file stays open until Ferme.
    bool Termine(QString&) override { return true; }
    QSizeF Zone(OrientationPage o) const override { return sortie->Zone(o); }
    // At the end of the command: the whole PDF takes the file's name, or the reason it
    // could not is told (in the working language) and the old file stays.
    bool Ferme(QString& erreur)
    {
        // If nothing was begun, there is nothing to write; this is no failure.
        if (!ouvert)
            return true;
        // Cleared before ending, so a second call does nothing.
        ouvert = false;
        if (!sortie->Termine(erreur))
            return false;
        // Whether a file was already there chooses the heading of the message.
        const bool ancien = QFileInfo(fichier).isFile();
        QString detail;
        const EchecEcriture echec = EcritFichierEntier(fichier, pdf->tampon.data(), detail);
        if (echec == EchecEcriture::Aucun)
            return true;
        erreur = MessageEchecEcriture(fichier, echec, detail, ancien);
        return false;
    }

private:
    std::unique_ptr<PdfEnMemoire> pdf;
    QString fichier;
    std::shared_ptr<SortiePeintre> sortie;
    bool ouvert = false;
};

// Hands a document to the command's one file.
class DocumentDuFichier : public SortieImpression {
public:
    explicit DocumentDuFichier(std::shared_ptr<FichierCommun> f) : fichier(std::move(f)) {}
    bool Commence(OrientationPage o, QString& erreur) override { return fichier->Commence(o, erreur); }
    void NouvellePage(OrientationPage o) override { fichier->NouvellePage(o); }
    void Dessine(const OperationImprimee& op) override { fichier->Dessine(op); }
    bool Termine(QString& erreur) override { return fichier->Termine(erreur); }
    QSizeF Zone(OrientationPage o) const override { return fichier->Zone(o); }

private:
    std::shared_ptr<FichierCommun> fichier;
};

struct ChoixCommande {
    // The question has been asked for the current command.
    bool choixFait = false;
    bool annulee = false;
    std::shared_ptr<QPrinter> imprimante;
    QString fichierBase; // "print to file": the name chosen
    std::shared_ptr<FichierCommun> fichier;
    int documents = 0;
};
ChoixCommande& C()
{
    static ChoixCommande c;
    return c;
}

// The printer chosen holds for every document of one user command: until the command
// ends when it runs as one, otherwise until the event loop runs again.
void FinALaCommande()
{
    if (!ALaFinDeLaCommande([] { FinCommandeImpression(); }))
        QTimer::singleShot(0, QCoreApplication::instance(), [] { FinCommandeImpression(); });
}

std::unique_ptr<SortieImpression> OuvreSortie(bool& annule)
{
    annule = false;
    // Scripted, as if a person had chosen "print to file" with this name.
    if (S().actif && !S().fichierChoisi.isEmpty()) {
        // As a person who chose "print to file" with this name: the program's own road.
        ChoixCommande& c = C();
        if (!c.choixFait) {
            // A fresh choice also drops the shared file of any earlier command.
            c = ChoixCommande{};
            c.choixFait = true;
            // This counts as one dialog for the whole command.
            ++S().questions;
            c.imprimante = std::make_shared<QPrinter>(QPrinter::HighResolution);
            c.imprimante->setPageLayout(MiseEnPageParDefaut(OrientationPage::Portrait));
            c.imprimante->setCreator(QStringLiteral("Tornavel"));
            c.fichierBase = S().fichierChoisi;
            FinALaCommande();
        }
        ++c.documents;
        // One FichierCommun holds every document of the command.
        if (!c.fichier)
            c.fichier = std::make_shared<FichierCommun>(*c.imprimante, c.fichierBase);
        return std::make_unique<DocumentDuFichier>(c.fichier);
    }
    if (S().actif) {
        // The question a person would be asked, counted.
        if (!C().choixFait) {
            C() = ChoixCommande{};
            C().choixFait = true;
            ++S().questions;
            FinALaCommande();
        }
        // One cancellation is used up by one document.
        if (S().annuleProchain) {
            S().annuleProchain = false;
            annule = true;
            return nullptr;
        }
        // Without a folder, the document is only recorded.
        if (S().dossierPdf.isEmpty())
            return std::make_unique<SortieEnregistree>(nullptr, QString());
        // Named from the count of documents recorded so far, so the first one is document-1.pdf.
        const QString nom = QDir(S().dossierPdf)
                                .filePath(QStringLiteral("document-%1.pdf").arg(S().documents.size() + 1));
        if (!S().imprimantePdf) {
            S().imprimantePdf = std::make_shared<QPrinter>(QPrinter::HighResolution);
            S().imprimantePdf->setOutputFormat(QPrinter::PdfFormat);
            S().imprimantePdf->setPageLayout(MiseEnPageParDefaut(OrientationPage::Portrait));
            S().imprimantePdf->setCreator(QStringLiteral("Tornavel"));
        }
        // The same printer object is reused; only its output file changes from document to
        // document.
        S().imprimantePdf->setOutputFileName(nom);
        return std::make_unique<SortieEnregistree>(std::make_unique<SortiePeintre>(S().imprimantePdf, nom), nom);
    }
    ChoixCommande& c = C();
    if (!c.choixFait) {
        c = ChoixCommande{};
        c.choixFait = true;
        c.imprimante = std::make_shared<QPrinter>(QPrinter::HighResolution);
        // Starts from the printer and paper of File > printer set-up, with our margins.
        const QPrinter& reglee = ImprimanteReglee();
        // An empty name leaves the system's default printer.
        if (!reglee.printerName().isEmpty())
            c.imprimante->setPrinterName(reglee.printerName());
        QPageLayout miseEnPage = MiseEnPageParDefaut(OrientationPage::Portrait);
        // The paper size comes from the set-up, while the margins and portrait orientation are our
        // own.
        miseEnPage.setPageSize(reglee.pageLayout().pageSize());
        c.imprimante->setPageLayout(miseEnPage);
        // A file chosen there is offered again, not the dialog's own default name.
        if (reglee.outputFormat() == QPrinter::PdfFormat && !reglee.outputFileName().isEmpty()) {
            c.imprimante->setOutputFormat(QPrinter::PdfFormat);
            c.imprimante->setOutputFileName(reglee.outputFileName());
        }
        QPrintDialog dialogue(c.imprimante.get(), ParentDialogues());
        dialogue.setOption(QAbstractPrintDialog::PrintToFile, true);
        // A cancellation is remembered, so each further document of this command is cancelled
        // without asking again.
        c.annulee = dialogue.exec() != QDialog::Accepted;
        if (!c.annulee && c.imprimante->outputFormat() == QPrinter::PdfFormat) {
            c.fichierBase = c.imprimante->outputFileName();
            // Nothing goes to the file before the command's end commits it whole.
            c.imprimante->setOutputFileName(QString());
        }
        // The answer holds for the documents of this command only.
        FinALaCommande();
    }
    if (c.annulee) {
        annule = true;
        return nullptr;
    }
    ++c.documents;
    // Each document on the printer is named after the application.
    c.imprimante->setDocName(QCoreApplication::applicationName());
    // The file chosen holds every document of the command, as a person who named one
    // file expects: never a second file beside it.
    if (!c.fichierBase.isEmpty()) {
        if (!c.fichier)
            c.fichier = std::make_shared<FichierCommun>(*c.imprimante, c.fichierBase);
        return std::make_unique<DocumentDuFichier>(c.fichier);
    }
    // On paper, each document begins and ends its own painting on the shared printer.
    return std::make_unique<SortiePeintre>(c.imprimante, QString());
}

} // namespace

void FinCommandeImpression()
{
    // The pointer is kept before the choice is cleared, so the file can still be closed while the
    // next document asks afresh.
    const std::shared_ptr<FichierCommun> fichier = C().fichier;
    C() = ChoixCommande{};
    QString erreur;
    if (fichier && !fichier->Ferme(erreur))
        MsgBox(erreur, Icone::Critique);
}

Imprimante::Imprimante() = default;
Imprimante::~Imprimante() = default;

Imprimante& Printer()
{
    static Imprimante p;
    return p;
}

QString NombreImprime(double valeur, bool blancFinal)
{
    // Non-negative numbers get a leading blank where a minus sign would be: with t = "5" the item
    // is " 5", and " 5 " with the final blank.
    const QString t = NombrePapier(valeur);
    const QString item = t.startsWith('-') ? t : ' ' + t;
    return blancFinal ? item + ' ' : item;
}

QString FermeZone(const QString& ligne, int colonne)
{
    // A short line is padded up to the column: "ab" with 5 gives "ab   ". A line reaching the
    // column only gets one trailing blank: "abcdef" gives "abcdef ".
    if (ligne.size() < colonne)
        return ligne + QString(colonne - ligne.size(), QLatin1Char(' '));
    return ligne.isEmpty() || ligne.endsWith(QLatin1Char(' ')) ? ligne : ligne + QLatin1Char(' ');
}

QString AligneADroite(const QString& ligne, const QString& texte, int colonne)
{
    // The line first gets a trailing blank, then is padded so that texte ends at the column. With
    // "ab", "12" and 8, this gives "ab   12". A line too long keeps a single blank before the
    // text.
    const QString debut = FermeZone(ligne, static_cast<int>(ligne.size()));
    return FermeZone(debut, colonne - static_cast<int>(texte.size())) + texte;
}

QColor Imprimante::Couleur(int n)
{
    static const QColor palette[16] = {
        {0, 0, 0},       {0, 0, 128},     {0, 128, 0},   {0, 128, 128}, {128, 0, 0},     {128, 0, 128},
        {128, 128, 0},   {192, 192, 192}, {128, 128, 128}, {0, 0, 255}, {0, 255, 0},     {0, 255, 255},
        {255, 0, 0},     {255, 0, 255},   {255, 255, 0}, {255, 255, 255}};
    // The index wraps into 0..15: −1 gives 15 and 17 gives 1.
    return palette[((n % 16) + 16) % 16];
}

QSizeF Imprimante::ZoneImprimable() const
{
    // During a document, the output's own zone. Otherwise the chosen printer's zone when not
    // scripted, else the default A4 zone.
    if (sortie)
        return sortie->Zone(orientation);
    if (!S().actif && C().imprimante) {
        QPageLayout l = C().imprimante->pageLayout();
        l.setOrientation(orientation == OrientationPage::Paysage ? QPageLayout::Landscape : QPageLayout::Portrait);
        return ZoneDe(l);
    }
    return ZoneDe(MiseEnPageParDefaut(orientation));
}

double Imprimante::VersMm(double v, bool vertical) const
{
    switch (echelle) {
    // A twip is 1/1440 inch. A character cell is 120 twips wide and 240 twips high.
    case EchelleImpression::Twips: return v * MmParPouce / 1440;
    case EchelleImpression::Points: return v * MmParPouce / 72;
    case EchelleImpression::Pixels: return v * MmParPouce / PixelsParPouce;
    case EchelleImpression::Caracteres: return v * (vertical ? 240 : 120) * MmParPouce / 1440;
    case EchelleImpression::Pouces: return v * MmParPouce;
    case EchelleImpression::Centimetres: return v * 10;
    // Any other scale is taken as millimetres, as they are.
    default: return v;
    }
}

double Imprimante::DepuisMm(double mm, bool vertical) const
{
    // The inverse, through the size of one unit: 25.4 mm in twips gives 1440.
    return mm / VersMm(1, vertical);
}

double Imprimante::ScaleWidth() const { return DepuisMm(ZoneImprimable().width(), false); }
double Imprimante::ScaleHeight() const { return DepuisMm(ZoneImprimable().height(), true); }
double Imprimante::CurrentX() const { return DepuisMm(x, false); }
// The position is kept in millimetres, whatever the scale.
void Imprimante::CurrentX(double v) { x = VersMm(v, false); }
double Imprimante::CurrentY() const { return DepuisMm(y, true); }
void Imprimante::CurrentY(double v) { y = VersMm(v, true); }

// The orientation takes effect at the next document or page; the page already begun keeps its own.
void Imprimante::Orientation(OrientationPage o)
{
    orientation = o;
}

double Imprimante::TextWidth(const QString& texte) const
{
    // The width in the current scale, taken from the reference measures, so it is the same on
    // every output.
    return DepuisMm(Mesure().Largeur(police, taille, gras, texte), false);
}

double Imprimante::TextHeight() const
{
    return DepuisMm(taille * InterligneEnTailles * MmParPouce / 72, true);
}

bool Imprimante::Prepare()
{
    // The first drawing of a document opens the output and starts it.
    if (!enCours) {
        enCours = true;
        abandonne = false;
        pageEnAttente = false;
        page = 1;
        bool annule = false;
        sortie = OuvreSortie(annule);
        QString erreur;
        if (sortie && !sortie->Commence(orientation, erreur))
            sortie.reset();
        if (!sortie) {
            abandonne = true;
            // A cancelled dialog stays silent; any other failure is told.
            if (!annule)
                MsgBox(QStringLiteral("Printing stopped: %1").arg(erreur), Icone::Critique);
            return false;
        }
    }
    // Once abandoned, each later drawing of this document is ignored until EndDoc or
    // AbandonneDocument.
    if (abandonne)
        return false;
    // A page asked for by NewPage begins only here, so a NewPage followed by nothing adds no blank
    // page.
    if (pageEnAttente) {
        sortie->NouvellePage(orientation);
        pageEnAttente = false;
    }
    return true;
}

void Imprimante::Ajoute(OperationImprimee op)
{
    if (!Prepare())
        return;
    // The pen width and style are taken at the moment the operation is drawn.
    op.largeur = largeurTrait;
    op.style = style;
    sortie->Dessine(op);
}

void Imprimante::Texte(const QString& texte)
{
    const double hauteur = taille * InterligneEnTailles * MmParPouce / 72;
    // A line that does not fit goes to a new page by itself.
    if (y > 0 && y + hauteur > ZoneImprimable().height() + 1e-6) {
        NewPage();
    }
    // An empty text may still break the page, but it draws nothing and leaves x where it is.
    if (texte.isEmpty())
        return;
    OperationImprimee op;
    op.genre = OperationImprimee::Texte;
    op.a = QPointF(x, y);
    op.ligneBase = y + taille * LigneBaseEnTailles * MmParPouce / 72;
    op.texte = texte;
    op.police = police;
    op.taille = taille;
    op.gras = gras;
    op.souligne = souligne;
    op.couleur = couleur;
    Ajoute(op);
    // x moves on by the measured width, so a following PrintSuite continues just after this text.
    x += Mesure().Largeur(police, taille, gras, texte);
}

void Imprimante::Print(const QString& texte)
{
    // Even an empty line belongs to the document: it starts it when nothing else has.
    if (!Prepare())
        return;
    Texte(texte);
    // The line ends: x goes back to the margin and y moves down one line.
    x = 0;
    y += taille * InterligneEnTailles * MmParPouce / 72;
}

void Imprimante::PrintSuite(const QString& texte)
{
    if (!Prepare())
        return;
    Texte(texte);
}

void Imprimante::ZoneSuivante()
{
    // x moves to the start of the next zone. From x = 0 it goes to zone 1; from exactly a zone
    // boundary it goes a full zone on, since the tolerance keeps rounding from holding it back.
    const double zone = ColonnesParZone * Mesure().Largeur(police, taille, false, QStringLiteral("0"));
    x = (std::floor(x / zone + 1e-9) + 1) * zone;
}

void Imprimante::Line(double x1, double y1, double x2, double y2, std::optional<QColor> c)
{
    OperationImprimee op;
    op.genre = OperationImprimee::Trait;
    op.a = QPointF(VersMm(x1, false), VersMm(y1, true));
    op.b = QPointF(VersMm(x2, false), VersMm(y2, true));
    op.couleur = c.value_or(couleur);
    // The current position moves to the line's end.
    x = op.b.x();
    y = op.b.y();
    Ajoute(op);
}

void Imprimante::LineTo(double x2, double y2, std::optional<QColor> c)
{
    // The current position is read back in the current scale, because Line converts it again.
    Line(CurrentX(), CurrentY(), x2, y2, c);
}

void Imprimante::Rectangle(double x1, double y1, double x2, double y2, std::optional<QColor> c)
{
    Line(x1, y1, x2, y1, c);
    Line(x2, y1, x2, y2, c);
    Line(x2, y2, x1, y2, c);
    Line(x1, y2, x1, y1, c);
    // The rectangle leaves the current position at its second corner.
    CurrentX(x2);
    CurrentY(y2);
}

void Imprimante::Circle(double cx, double cy, double rayon, std::optional<QColor> c, std::optional<double> debut,
                        std::optional<double> fin, double aspect)
{
    OperationImprimee op;
    op.genre = OperationImprimee::Ellipse;
    op.a = QPointF(VersMm(cx, false), VersMm(cy, true));
    // The radius is measured on the horizontal scale, sign dropped.
    const double r = std::fabs(VersMm(rayon, false));
    double rx = r, ry = r;
    // An aspect above 1 narrows x, an aspect between 0 and 1 flattens y, and any other value draws
    // a circle. For r = 10 and aspect 2, rx is 5 and ry is 10.
    if (aspect > 1)
        rx = r / aspect;
    else if (aspect > 0 && aspect < 1)
        ry = r * aspect;
    op.b = QPointF(rx, ry);
    if (debut || fin) {
        op.arc = true;
        // Negative angles are taken as positive. A missing start is 0 and a missing end is 2π.
        op.debut = std::fabs(debut.value_or(0));
        op.fin = std::fabs(fin.value_or(2 * std::numbers::pi));
    }
    op.couleur = c.value_or(couleur);
    // The current position moves to the centre.
    x = op.a.x();
    y = op.a.y();
    Ajoute(op);
}

void Imprimante::PSet(double px, double py, std::optional<QColor> c)
{
    OperationImprimee op;
    op.genre = OperationImprimee::Point;
    op.a = QPointF(VersMm(px, false), VersMm(py, true));
    op.couleur = c.value_or(couleur);
    x = op.a.x();
    y = op.a.y();
    Ajoute(op);
}

void Imprimante::NewPage()
{
    if (!Prepare())
        return;
    // The page number counts up at once, while the page itself is deferred until Prepare.
    ++page;
    pageEnAttente = true;
    x = 0;
    y = 0;
}

// The defaults: Courier New at 11 points, twips, black and portrait.
void Imprimante::EtatInitial()
{
    police = QStringLiteral("Courier New");
    taille = 11;
    gras = souligne = false;
    echelle = EchelleImpression::Twips;
    largeurTrait = 1;
    style = StyleTrait::Plein;
    couleur = Qt::black;
    orientation = OrientationPage::Portrait;
}

void Imprimante::AbandonneDocument()
{
    EtatInitial();
    // The output is dropped without Termine, so this document is not ended.
    sortie.reset();
    enCours = false;
    abandonne = false;
    pageEnAttente = false;
    page = 1;
    x = 0;
    y = 0;
}

void Imprimante::EndDoc()
{
    // Only a document that has started and was not abandoned is ended.
    if (enCours && !abandonne && sortie) {
        QString erreur;
        if (!sortie->Termine(erreur))
            MsgBox(QStringLiteral("Printing stopped: %1").arg(erreur), Icone::Critique);
    }
    EtatInitial();
    sortie.reset();
    enCours = false;
    abandonne = false;
    pageEnAttente = false;
    page = 1;
    x = 0;
    y = 0;
}

std::vector<LigneImprimee> PageImprimee::Lignes() const
{
    std::map<long long, std::vector<const OperationImprimee*>> parBase;
    for (const OperationImprimee& op : operations)
        if (op.genre == OperationImprimee::Texte)
            parBase[std::llround(op.ligneBase * 1000)].push_back(&op);
    std::vector<LigneImprimee> lignes;
    for (auto& [base, morceaux] : parBase) {
        // The stable sort keeps the drawing order of pieces that share an x.
        std::stable_sort(morceaux.begin(), morceaux.end(),
                         [](auto* g, auto* d) { return g->a.x() < d->a.x(); });
        LigneImprimee l;
        // The line takes its position from its leftmost piece, and the texts are joined without
        // added blanks.
        l.y = morceaux.front()->a.y();
        l.x = morceaux.front()->a.x();
        for (auto* m : morceaux)
            l.texte += m->texte;
        lignes.push_back(l);
    }
    return lignes;
}

namespace ImprimanteScriptee {
void Enregistre()
{
    // Each mode starts from a fresh state, discarding the documents recorded so far.
    S() = Script{};
    S().actif = true;
}
void VersPdf(const QString& dossier)
{
    S() = Script{};
    S().actif = true;
    S().dossierPdf = dossier;
}
void VersFichierChoisi(const QString& chemin)
{
    S() = Script{};
    S().actif = true;
    S().fichierChoisi = chemin;
}
void AnnuleProchain() { S().annuleProchain = true; }
void Desactive() { S() = Script{}; }
bool EstActif() { return S().actif; }
const std::vector<DocumentImprime>& Documents() { return S().documents; }
int Questions() { return S().questions; }
QStringList FichiersPdf() { return S().fichiers; }
// The mode stays; only the records and the dialog count are cleared.
void Efface()
{
    S().documents.clear();
    S().fichiers.clear();
    S().questions = 0;
}
} // namespace ImprimanteScriptee
