/*
 * Builds and runs the about box. The constructor creates the widgets and lays them out, then loads
 * the animation strip, the version line and the translated texts. It reads the about page as a
 * bounded file, cut to the working language, and only then starts the timer. Each tick moves the
 * picture to its next cell until OK stops the timer and closes the box. PageProposDansLaLangue
 * does the language cut, working on the page text alone.
 */
#include "Propos.h"

#include "Dessins.h"
#include "TraduitCadre.h"
#include "platform/Dialogues.h"
#include "platform/EcritureFichier.h"
#include "platform/Minuterie.h"
#include "state/Etat.h"
#include "platform/Etiquettes.h"

#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#ifndef TORNAVEL_VERSION_MAJEURE
// Used only when the build defines no version; Label2 then reads the text of 153 followed by
// "1.0.0".
#define TORNAVEL_VERSION_MAJEURE 1
#define TORNAVEL_VERSION_MINEURE 0
#define TORNAVEL_VERSION_REVISION 0
#endif

namespace {
// The animation is drawn at twice the strip's layout size so that it stays sharp.
constexpr int Agrandissement = 2;
// "The page cannot be read:", "it is far too large for the About page (at most %1 bytes)".
constexpr int TexteProposIllisible = 2250, TexteProposTropGrand = 2251;
} // namespace

// Any language name other than the two matched gives "en". For example, with langue "Français" and
// a page holding an en part and a fr part, the en part is removed and the fr part stays with its
// own div tags. A page with no such div matches nothing and is returned as given.
QString PageProposDansLaLangue(const QString& page, const QString& langue)
{
    // The lazy .*? ends each part at its first </div>, and DotMatchesEverything lets a part span
    // lines. The trailing \s* takes the blanks after a part, so a removed part leaves no gap. The
    // expression is static, so it is compiled once.
    static const QRegularExpression partie(QStringLiteral("<div lang=\"(\\w+)\">.*?</div>\\s*"),
                                           QRegularExpression::DotMatchesEverythingOption);
    QString code = QStringLiteral("en");
    if (langue == QStringLiteral("Français"))
        code = QStringLiteral("fr");
    else if (langue == QStringLiteral("Español"))
        code = QStringLiteral("es");
    QString resultat = page;
    // Matches run over the untouched page while removals go to the copy, so a removal never shifts
    // the later matches.
    for (auto i = partie.globalMatch(page); i.hasNext();) {
        const QRegularExpressionMatch m = i.next();
        if (m.captured(1) != code)
            resultat.replace(m.captured(0), QString());
    }
    return resultat;
}

void LabelLien::mouseReleaseEvent(QMouseEvent* event)
{
    // The signal fires only when the left button is released inside the label, so a press dragged
    // off the label does nothing; the base handler still runs.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clique();
    QLabel::mouseReleaseEvent(event);
}

Propos::Propos(QWidget* parent, Programme programme) : QDialog(parent)
{
    setObjectName(QStringLiteral("Propos"));
    setWindowTitle(QStringLiteral("A propos"));
    setModal(true);

    auto* image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setPixmap(ImageCame(96));
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::Panel);
    Picture1->setFrameShadow(QFrame::Sunken);
    Picture1->setAlignment(Qt::AlignCenter);

    auto* label1 = new QLabel(QCoreApplication::applicationName(), this);
    label1->setObjectName(QStringLiteral("Label1"));
    QFont grand = label1->font();
    grand.setPointSizeF(grand.pointSizeF() * 2);
    grand.setBold(true);
    label1->setFont(grand);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    auto* label12 = Label12 = new QLabel(this);
    label12->setObjectName(QStringLiteral("Label12"));
    EtiquetteSurPlusieursLignes(label12);
    auto* label10 = Label10 = new QLabel(this);
    label10->setObjectName(QStringLiteral("Label10"));
    EtiquetteSurPlusieursLignes(label10);

    // Label3 lies one pixel below and right of the link, as its shadow.
    auto* lien = new QWidget(this);
    // Label3 is a child of lien, so it belongs to the link's grid and not to the dialog's layout.
    auto* label3 = Label3 = new QLabel(lien);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setStyleSheet(QStringLiteral("color: #b8c0cc;"));
    Label4 = new LabelLien(lien);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setCursor(Qt::PointingHandCursor);
    Label4->setStyleSheet(QStringLiteral("color: #1a55b0;"));
    QFont souligne = Label4->font();
    souligne.setUnderline(true);
    Label4->setFont(souligne);
    label3->setFont(souligne);
    // Both labels share cell 0,0. Label3's 1,1 top-left margin and Label4's 1,1 bottom-right
    // margin offset the shadow by one pixel.
    auto* pile = new QGridLayout(lien);
    pile->setContentsMargins(0, 0, 1, 1);
    pile->addWidget(label3, 0, 0);
    pile->addWidget(Label4, 0, 0);
    label3->setContentsMargins(1, 1, 0, 0);
    Label4->setContentsMargins(0, 0, 1, 1);
    // Puts Label4 on top of Label3, so the link receives the clicks.
    Label4->raise();
    connect(Label4, &LabelLien::clique, this, &Propos::Label4_Click);

    WebBrowser1 = new QTextBrowser(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    // Clicked links are not followed inside the browser; the anchorClicked lambda hands each one
    // to the desktop instead.
    WebBrowser1->setOpenLinks(false);
    connect(WebBrowser1, &QTextBrowser::anchorClicked, this, [](const QUrl& url) { OuvreAvecBureau(url.toString()); });
    WebBrowser1->setMinimumSize(460, 220);

    auto* image2 = new QLabel(this);
    image2->setObjectName(QStringLiteral("Image2"));
    image2->setPixmap(ImageLoi(120, 44));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Ok"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &Propos::Ok_Click);

    auto* gauche = new QVBoxLayout;
    gauche->addWidget(image1, 0, Qt::AlignHCenter);
    gauche->addWidget(Picture1, 0, Qt::AlignHCenter);
    gauche->addStretch();
    auto* droite = new QVBoxLayout;
    droite->addWidget(label1);
    droite->addWidget(Label2);
    droite->addSpacing(6);
    droite->addWidget(label12);
    droite->addWidget(label10);
    droite->addWidget(lien, 0, Qt::AlignLeft);
    droite->addStretch();
    auto* haut = new QHBoxLayout;
    haut->addLayout(gauche);
    haut->addSpacing(12);
    haut->addLayout(droite, 1);
    auto* bas = new QHBoxLayout;
    bas->addWidget(image2);
    bas->addStretch();
    bas->addWidget(ok);
    auto* tout = new QVBoxLayout(this);
    tout->addLayout(haut);
    tout->addWidget(WebBrowser1, 1);
    tout->addLayout(bas);

    Timer1 = new Minuterie(this, 50);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Each tick calls Timer1_Timer, which animates only while animation is 1.
    Timer1->Tick = [this] { Timer1_Timer(); };

    // Form_Load.
    PicClip1.DefinitImage(BandeAnimationPropos(Agrandissement));
    // The strip is cut into 7 cells, but AnimeImage only cycles cells 0 to 5.
    PicClip1.Decoupe(7);
    MontreCellule(0);
    // Cell 0 is shown first, and cellule already reads 1, so the first tick shows cell 2.
    cellule = 1;
    animation = 1;
    Label2->setText(Texte(153) + QStringLiteral("   ") + QString::number(TORNAVEL_VERSION_MAJEURE) + '.'
                    + QString::number(TORNAVEL_VERSION_MINEURE) + '.' + QString::number(TORNAVEL_VERSION_REVISION));
    // The translators run after Label2 is set and fill the title and the labels; the other
    // program's variant leaves Label12 as it is.
    if (programme == Programme::Zezarododod)
        TraduitProposGene(*this);
    else
        TraduitPropos(*this);
    const QString page = Etat.CheminAppli + QStringLiteral("propos.htm");
    // Read as a regular file of bounded size: a pipe or a device there would hold the box,
    // and the program, waiting for a page that never ends.
    QByteArray octets;
    // LitFichierBorne returns an empty text when the file was read. Otherwise it returns the
    // refusal, and a file over TailleMaxiPropos bytes gets the too-large text with the limit
    // filled in.
    const QString refus = LitFichierBorne(
        page, TailleMaxiPropos, Texte(TexteProposTropGrand).arg(QString::number(TailleMaxiPropos)), octets);
    if (refus.isEmpty()) {
        // With the base URL set to the page itself, relative links and images resolve against its
        // folder.
        WebBrowser1->document()->setBaseUrl(QUrl::fromLocalFile(page));
        WebBrowser1->setHtml(PageProposDansLaLangue(QString::fromUtf8(octets), Etat.LangueTravail));
    } else {
        // A missing file takes heading 702, and any other refusal takes TexteProposIllisible. All
        // three parts are HTML-escaped, so a path holding < or & shows as plain text.
        const int entete = refus == Texte(TexteFichierAbsent) ? 702 : TexteProposIllisible;
        WebBrowser1->setHtml(QStringLiteral("<p style='color:#a00000'>%1 %2<br>%3</p>")
                                 .arg(Texte(entete).toHtmlEscaped(), page.toHtmlEscaped(), refus.toHtmlEscaped()));
    }
    Timer1->Active(true);
}

void Propos::MontreCellule(int numero)
{
    Picture1->setPixmap(PicClip1.Cellule(numero));
}

void Propos::Timer1_Timer()
{
    if (animation == 1)
        AnimeImage();
}

void Propos::AnimeImage()
{
    cellule = cellule + 1;
    // Wraps 5 back to 0, so the picture runs 0, 1, 2, 3, 4, 5, 0 and so on.
    if (cellule == 6)
        cellule = 0;
    MontreCellule(cellule);
}

void Propos::Label4_Click() { OuvreAvecBureau(QString::fromLatin1(AdressePageProjet)); }

void Propos::Ok_Click()
{
    // The timer stops before accept, so no tick runs once the box has closed.
    Timer1->Active(false);
    accept();
}
