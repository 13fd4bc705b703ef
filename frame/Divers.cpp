#include "Divers.h"

#include "platform/Dialogues.h"
#include "state/Etat.h"
#include "state/Services.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {
QString& Aide()
{
    static QString fichier;
    return fichier;
}

} // namespace

void ChoisitAide()
{
    QString nom;
    if (Etat.LangueTravail == QStringLiteral("Français"))
        nom = QStringLiteral("CamesFr.chm");
    else if (Etat.LangueTravail == QStringLiteral("Español"))
        nom = QStringLiteral("CamesEs.chm");
    else if (Etat.LangueTravail == QStringLiteral("English"))
        nom = QStringLiteral("CamesUk.chm");
    else {
        const QString invite = Etat.LangueTravail + QStringLiteral(" : ") + QStringLiteral("Pas d'aide pour cet idiome")
                               + QStringLiteral("\n\n\n") + QStringLiteral("Selectionnez") + QStringLiteral("\n\n")
                               + QStringLiteral("E para tener ayuda en Español") + QStringLiteral("\n\n")
                               + QStringLiteral("F pour avoir l'aide en Français") + QStringLiteral("\n\n")
                               + QStringLiteral("U for help on English ") + QStringLiteral("\n");
        const auto reponse = InputBox(invite, QString(), QStringLiteral("F"));
        const QString r = reponse.value_or(QString());
        if (r == QStringLiteral("E"))
            nom = QStringLiteral("CamesEs.chm");
        else if (r == QStringLiteral("U"))
            nom = QStringLiteral("CamesUk.chm");
        else
            nom = QStringLiteral("CamesFr.chm");
    }
    Aide() = Etat.CheminAppli + nom;
}

QString FichierAide() { return Aide(); }

void AfficheAide(const QString& page)
{
    const QString fichier = FichierAide();
    if (fichier.isEmpty())
        return;
    if (!QFileInfo::exists(fichier)) {
        MsgBox(Texte(699) + QStringLiteral("\n") + fichier, Icone::Exclamation);
        return;
    }
    if (!OuvreAide(fichier, page))
        MsgBox(Texte(700) + QStringLiteral("\n") + fichier, Icone::Exclamation);
}

namespace {
// docs/help/fenetres.tsv: each window class (or linkage description) and its page.
const QHash<QString, QString>& PagesDesFenetres()
{
    static const QHash<QString, QString> pages = [] {
        QHash<QString, QString> h;
        QFile f(QStringLiteral(":/aide/fenetres.tsv"));
        if (!f.open(QIODevice::ReadOnly))
            return h;
        for (const QString& ligne : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
            const QStringList champs = ligne.split(QLatin1Char('\t'));
            if (champs.size() >= 2 && !ligne.startsWith(QLatin1Char('#')))
                h.insert(champs[0].trimmed(), champs[1].trimmed());
        }
        return h;
    }();
    return pages;
}

// The page of one window: a mechanism window by its description, a window that holds a kind
// of its own ("LoiMouv.MSH") by its class and that kind, others by their class.
QString PageDe(const QWidget* w)
{
    const auto& pages = PagesDesFenetres();
    const QString classe = QString::fromLatin1(w->metaObject()->className());
    const QString variante = w->property("variante").toString();
    QStringList cles{QStringLiteral("Description") + w->objectName()};
    if (!variante.isEmpty())
        cles << classe + QLatin1Char('.') + variante;
    cles << classe;
    for (const QString& cle : cles) {
        const QString page = pages.value(cle);
        if (!page.isEmpty() && page != QLatin1String("-"))
            return page;
    }
    return QString();
}

// The help key, caught before any window sees it: the main window's shortcuts are blocked
// while a modal window is open.
class ToucheAide : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* cible, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress || !cible->isWidgetType()
            || !static_cast<QKeyEvent*>(e)->matches(QKeySequence::HelpContents))
            return false;
        const QString page = PageAide(static_cast<QWidget*>(cible));
        ExecuteCommande([page] { AfficheAide(page); });
        return true;
    }
};
} // namespace

QString PageAide(const QWidget* devant)
{
    for (const QWidget* w = devant; w; w = w->parentWidget()) {
        // From the main window itself (its toolbar, its empty work area, a message box over
        // it): the study in front, which stays current while a box has the focus.
        if (auto* principale = qobject_cast<const QMainWindow*>(w))
            if (auto* zone = qobject_cast<QMdiArea*>(principale->centralWidget()))
                if (QMdiSubWindow* etude = zone->currentSubWindow(); etude && etude->widget())
                    if (const QString page = PageDe(etude->widget()); !page.isEmpty())
                        return PageCompilee(page);
        if (const QString page = PageDe(w); !page.isEmpty())
            return PageCompilee(page);
    }
    return QString();
}

QString PageCompilee(const QString& page)
{
    // The help files are built with every page named ".html" and every section with an id
    // a page of its own, "x-section.html" (docs/prepare_aide.py): the viewer, opened at a
    // section, lands a screen away from it.
    QString fichier = page.section(QLatin1Char('#'), 0, 0);
    const QString ancre = page.section(QLatin1Char('#'), 1);
    if (fichier.endsWith(QLatin1String(".htm")))
        fichier.chop(4);
    else if (fichier.endsWith(QLatin1String(".html")))
        fichier.chop(5);
    else
        return ancre.isEmpty() ? fichier : fichier + QLatin1Char('#') + ancre;
    return (ancre.isEmpty() ? fichier : fichier + QLatin1Char('-') + ancre) + QLatin1String(".html");
}

void InstalleToucheAide(QObject* principale)
{
    qApp->installEventFilter(new ToucheAide(principale));
}

QString CheminProgramme(const QString& dossier)
{
    QString chemin = dossier.isEmpty() ? QCoreApplication::applicationDirPath() : dossier;
    chemin = QDir::fromNativeSeparators(chemin);
    if (!chemin.endsWith('/'))
        chemin += '/';
    return chemin;
}
