// Every window of both programs opened in each built-in language at its opening size:
// no visible caption left in another language, every control inside its window, and a
// picture of each written under the build folder (captures/<language>/) for review.
#include "camdesign/CamesConjuguees.h"
#include "support/QuestionEnregistrer.h"
#include "camdesign/Enregistrement.h"
#include "camprint/Enregistrement.h"
#include "frame/Demarrage.h"
#include "modules/Modules.h"
#include "frame/MdiCamA.h"
#include "frame/OuvertureCame.h"
#include "frame/Routage.h"
#include "generators/frame/DemarrageGene.h"
#include "generators/frame/MdiGene.h"
#include "generators/frame/QuelGene.h"
#include "generators/frame/ServicesGene.h"
#include "generators/mechanisms/Mecanismes.h"
#include "generators/mechanisms/ModeleMecanisme.h"
#include "globoidal/Enregistrement.h"
#include "indexers/CamesConjugueesIndexeur.h"
#include "indexers/CylindriqueIndexeur.h"
#include "indexers/Enregistrement.h"
#include "inertia/Enregistrement.h"
#include "inertia/Inerties.h"
#include "laweditors/Enregistrement.h"
#include "localisation/Persona.h"
#include "platform/Base.h"
#include "platform/Champs.h"
#include "platform/Dialogues.h"
#include "platform/Grille.h"
#include "platform/Imprimante.h"
#include "results/Resultat.h"
#include "results/SeleSauv.h"
#include "state/ControlesChamps.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "ProgrammesLances.h"
#include "support/Evenements.h"
#include "support/Support.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <functional>
#include <limits>
#include <memory>
#include <set>

namespace {

const QStringList Langues = {QStringLiteral("Français"), QStringLiteral("English"), QStringLiteral("Español")};

// The shipped texts of each language, as a user would read them on a control.
struct TableTextes {
    std::map<QString, std::set<QString>> parLangue;
};

QString Normalise(QString t)
{
    t.remove(QLatin1Char('&'));
    t = t.simplified();
    while (t.endsWith(QLatin1Char(':')) || t.endsWith(QLatin1Char(' ')))
        t.chop(1);
    return t;
}

TableTextes LitTextes()
{
    TableTextes table;
    Recordset* rs = Etat.BaseDonnees->OuvreTable(QStringLiteral("Idiomas"));
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        for (const QString& langue : Langues)
            table.parLangue[langue].insert(Normalise(rs->Champ(langue).toString()));
    rs->MoveFirst();
    return table;
}

// Words of the French design captions that neither English nor Spanish uses.
bool MotsFrancais(const QString& t)
{
    static const QStringList mots = {
        QStringLiteral("Came"),     QStringLiteral("came"),    QStringLiteral("Loi"),     QStringLiteral("Calculer"),
        QStringLiteral("Galets"),   QStringLiteral("Galet"),   QStringLiteral("galets"),  QStringLiteral("Rayon"),
        QStringLiteral("Tourelle"), QStringLiteral("Largeur"), QStringLiteral("Hauteur"), QStringLiteral("Retour"),
        QStringLiteral("Sauver"),   QStringLiteral("Totale"),  QStringLiteral("Dép"),     QStringLiteral("Entrer"),
        QStringLiteral("Couple"),   QStringLiteral("Arbre"),   QStringLiteral("Epaisseur"), QStringLiteral("Racine"),
        QStringLiteral("Entrez"),   QStringLiteral("inertie"), QStringLiteral("Inertie"), QStringLiteral("Degrés"),
        QStringLiteral("degrés"),   QStringLiteral("Sans"),    QStringLiteral("Lois")};
    static const QRegularExpression separateurs(QStringLiteral("[^\\w']+"));
    for (const QString& mot : t.split(separateurs, Qt::SkipEmptyParts))
        if (mots.contains(mot))
            return true;
    return false;
}

// Letters that no English text has, and those that Spanish does not use either.
bool LettresEtrangeres(const QString& t, const QString& langue)
{
    static const QString francaises = QStringLiteral("èàçêâîôûùëœÈÀÇÊ");
    static const QString accentuees = QStringLiteral("éÉáíóúñÁÍÓÚÑ");
    if (langue == QStringLiteral("Français"))
        return false;
    if (MotsFrancais(t))
        return true;
    for (QChar c : t) {
        if (francaises.contains(c))
            return true;
        if (langue == QStringLiteral("English") && accentuees.contains(c))
            return true;
    }
    return false;
}

struct Constat {
    QStringList langues;   // captions of another language
    QStringList dehors;    // controls outside their window
    QStringList anonymes;  // fields with no caption of their own for their refusals
};

// Whether a widget is drawn inside a scrolled view (its place there is the view's affair).
bool DansVueDefilante(const QWidget* w, const QWidget* fenetre)
{
    for (const QWidget* p = w->parentWidget(); p && p != fenetre; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p) || p->objectName() == QLatin1String("qt_scrollarea_viewport"))
            return true;
    return false;
}

void Capture(QWidget* w, const QString& langue, const QString& nom);

// A control a person types a value in, which a refusal may name: a field, an editable list,
// a spin box.
bool Saisie(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return !e->isReadOnly() && !qobject_cast<const QComboBox*>(e->parentWidget())
            && !qobject_cast<const QAbstractSpinBox*>(e->parentWidget());
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->isEditable();
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(w))
        return !s->isReadOnly();
    return false;
}

// The fields that no refusal names: the study name of the save panel and the language
// editor's fields, whose messages say themselves what they refuse.
bool SansLegende(const QWidget* w)
{
    const QString fenetre = w->window()->objectName();
    return (fenetre == QLatin1String("Persona") && (w->objectName() == QLatin1String("Text3") || w->objectName() == QLatin1String("Text4")));
}

// Whether `l` lies beside `champ`: on its left on the same line, or just above it.
bool Voisine(const QWidget* l, const QWidget* champ)
{
    const QWidget* f = champ->window();
    const QRect c(champ->mapTo(f, QPoint(0, 0)), champ->size());
    const QRect r(l->mapTo(f, QPoint(0, 0)), l->size());
    const bool gauche = r.center().y() >= c.top() && r.center().y() <= c.bottom() && r.right() <= c.left() + 2;
    const bool dessus = r.bottom() <= c.top() + 2 && r.left() < c.right() && r.right() > c.left();
    return gauche || dessus;
}

// How far the accent of an upper-case letter rises over the font's ascent, in pixels.
int DepassementAccents(const QFontMetrics& fm)
{
    int d = 0;
    for (const QChar c : QStringLiteral("ÁÉÍÓÚÀÈÙÂÊÎÔÛÄËÏÖÜÇÑÅ"))
        d = std::max(d, -fm.tightBoundingRect(QString(c)).top() - fm.ascent());
    return d;
}

class Inspecteur {
public:
    Inspecteur(const TableTextes& t, QString l) : table(t), langue(std::move(l)) {}

    void Texte(const QString& ou, const QString& brut)
    {
        const QString t = Normalise(brut);
        if (t.isEmpty())
            return;
        // Units as the rest of the program and the help write them: kg, kg·m², N·m, m/s,
        // m/s², rad/s, never "Kg", "kgm²", "Nm", "rad/sec" nor "m/ sec²"; and one word for
        // degrees in each language.
        static const QRegularExpression unite(QStringLiteral("\\bKg|\\b[kK]gm²|\\bNm\\b|/\\s*sec\\b|/ s"));
        if (unite.match(t).hasMatch() || (langue == QLatin1String("Français") && t.contains(QStringLiteral("Degrés"))))
            constat.langues << ou + QStringLiteral(" writes a unit \"") + t + QLatin1Char('"');
        const auto& miens = table.parLangue.at(langue);
        bool etranger = false;
        if (!miens.count(t))
            for (const QString& autre : Langues)
                if (autre != langue && table.parLangue.at(autre).count(t))
                    etranger = true;
        if (etranger || LettresEtrangeres(t, langue))
            constat.langues << ou + QStringLiteral(": \"") + t + QLatin1Char('"');
    }

    void Menus(const QString& nom, const QList<QAction*>& actions, int profondeur = 0)
    {
        for (QAction* a : actions) {
            if (!a->isVisible() || a->isSeparator())
                continue;
            // The language menus name each language in its own words.
            if (Langues.contains(a->data().toString()))
                continue;
            Texte(nom + QStringLiteral(" menu"), a->text());
            if (a->menu() && profondeur < 3)
                Menus(nom, a->menu()->actions(), profondeur + 1);
        }
    }

    // One window, each page of its tabbed panels in turn.
    void Fenetre(const QString& nom, QWidget* fenetre, QWidget* cliche = nullptr)
    {
        Page(nom, fenetre);
        const auto photo = [&](const QString& suffixe) {
            if (cliche)
                Capture(cliche, langue, QString(nom).replace(QLatin1Char('/'), QLatin1Char('-')) + suffixe);
        };
        photo(QString());
        for (QTabWidget* onglets : fenetre->findChildren<QTabWidget*>()) {
            if (!onglets->isVisibleTo(fenetre))
                continue;
            const int courant = onglets->currentIndex();
            for (int i = 0; i < onglets->count(); ++i)
                if (i != courant) {
                    onglets->setCurrentIndex(i);
                    Page(nom + QStringLiteral("#") + QString::number(i), fenetre);
                    photo(QStringLiteral("-") + QString::number(i));
                }
            onglets->setCurrentIndex(courant);
        }
        constat.langues.removeDuplicates();
        constat.dehors.removeDuplicates();
        constat.anonymes.removeDuplicates();
    }

    // Its captions, then the place of each visible control.
    void Page(const QString& nom, QWidget* fenetre)
    {
        Texte(nom + QStringLiteral(" title"), fenetre->windowTitle());
        for (QWidget* w : fenetre->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(fenetre)
                || (w->objectName().startsWith(QLatin1String("qt_")) && !qobject_cast<QTabBar*>(w)))
                continue;
            if (qobject_cast<QMdiArea*>(w) || w->inherits("QMdiSubWindow"))
                continue;
            bool dansZone = false;
            for (QWidget* p = w->parentWidget(); p && p != fenetre; p = p->parentWidget())
                if (qobject_cast<QMdiArea*>(p))
                    dansZone = true;
            if (dansZone)
                continue;
            const QString ou = nom + QLatin1Char('/') + (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
            // The language editor heads each language's column in that language.
            const bool enTete = fenetre->objectName() == QLatin1String("Persona")
                && (w->objectName().startsWith(QLatin1String("Label5_")) || w->objectName().startsWith(QLatin1String("Label6_")));
            if (auto* l = qobject_cast<QLabel*>(w)) {
                if (!enTete)
                    Texte(ou, l->text());
            }
            else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                // A toolbar button showing only its picture keeps its key as text, unseen.
                auto* outil = qobject_cast<QToolButton*>(b);
                if (!(outil && outil->toolButtonStyle() == Qt::ToolButtonIconOnly && !outil->icon().isNull()))
                    Texte(ou, b->text());
            }
            else if (auto* g = qobject_cast<QGroupBox*>(w))
                Texte(ou, g->title());
            else if (auto* t = qobject_cast<QTabBar*>(w)) {
                for (int i = 0; i < t->count(); ++i)
                    Texte(ou + QStringLiteral(" tab"), t->tabText(i));
            } else if (auto* g = qobject_cast<Grille*>(w)) {
                // Without fixed rows the first row still heads the columns.
                for (int c = 0; c < g->Cols(); ++c)
                    for (int r = 0; r < std::max(1, g->FixedRows()); ++r)
                        if (r < g->Rows() && !g->isColumnHidden(c) && g->columnWidth(c) > 0)
                            Texte(ou + QStringLiteral(" heading"), g->TextMatrix(r, c));
                for (int r = 0; r < g->Rows(); ++r)
                    for (int c = 0; c < g->FixedCols(); ++c)
                        Texte(ou + QStringLiteral(" heading"), g->TextMatrix(r, c));
                // The first rows show their values whole.
                for (int r = 0; r < std::min(g->Rows(), 40); ++r)
                    for (int c = 0; c < g->Cols(); ++c) {
                        const QString t = g->TextMatrix(r, c).trimmed();
                        if (t.isEmpty() || g->isColumnHidden(c) || g->columnWidth(c) <= 0)
                            continue;
                        if (g->fontMetrics().horizontalAdvance(t) + 6 > g->columnWidth(c))
                            constat.dehors << ou + QStringLiteral(" cuts cell \"") + t + QStringLiteral("\" (")
                                    + QString::number(g->fontMetrics().horizontalAdvance(t)) + QStringLiteral(" px in ")
                                    + QString::number(g->columnWidth(c)) + QLatin1Char(')');
                    }
            } else if (auto* m = qobject_cast<QMenuBar*>(w)) {
                Menus(ou, m->actions());
            } else if (auto* barre = qobject_cast<QToolBar*>(w)) {
                // Every button of a toolbar on the bar itself, none pushed into its overflow.
                for (QAction* a : barre->actions())
                    if (a->isVisible() && !a->isSeparator()) {
                        QWidget* bouton = barre->widgetForAction(a);
                        if (!bouton || !bouton->isVisibleTo(fenetre))
                            constat.dehors << ou + QStringLiteral(" hides its button ") + a->objectName();
                    }
            }
            // A field a person types in names its own caption, the one its refusals give.
            if (Saisie(w) && !DansVueDefilante(w, fenetre) && !SansLegende(w))
                Legende(ou, w, fenetre);
            if (w->isWindow())
                continue;
            // A caption or a field's text cut by its own control (in a scrolled view too).
            Coupures(ou, w);
            if (DansVueDefilante(w, fenetre))
                continue;
            const QRect r(w->mapTo(fenetre, QPoint(0, 0)), w->size());
            if (!fenetre->rect().adjusted(-1, -1, 1, 1).contains(r))
                constat.dehors << ou + QStringLiteral(" at ") + QString::number(r.x()) + QLatin1Char(',')
                        + QString::number(r.y()) + QLatin1Char(' ') + QString::number(r.width()) + QLatin1Char('x')
                        + QString::number(r.height()) + QStringLiteral(" in ") + QString::number(fenetre->width())
                        + QLatin1Char('x') + QString::number(fenetre->height());
        }
        // A window inside the work area shows whole at its opening size.
        if (auto* cadre = qobject_cast<QMdiSubWindow*>(fenetre->parentWidget()))
            if (QWidget* zone = cadre->parentWidget())
                if (!zone->rect().adjusted(-1, -1, 1, 1).contains(cadre->geometry()))
                    constat.dehors << nom + QStringLiteral(" frame larger than the work area");
    }

    // A field's own caption: the label bound to it, shown beside it whole, or the caption
    // the window gave it, one the window shows (a column heading, a group's title).
    void Legende(const QString& ou, QWidget* champ, QWidget* fenetre)
    {
        const QString propre = LegendeChamp(champ);
        const QVariant donnee = champ->property("legende");
        const QLabel* etiquette = nullptr;
        for (const QLabel* l : fenetre->findChildren<QLabel*>())
            if (l->buddy() == champ)
                etiquette = l;
        if (donnee.isValid()) {
            // The oscillator's zone fields stand under the letters its diagram draws.
            const bool lettreDuDiagramme = ou.contains(QLatin1String("GlobiqueOscillateur/"))
                && QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}.contains(propre);
            if (propre.isEmpty() || (!lettreDuDiagramme && !Montres(fenetre).contains(propre)))
                constat.anonymes << ou + QStringLiteral(" named \"") + propre + QStringLiteral("\", shown nowhere");
            return;
        }
        if (!etiquette) {
            constat.anonymes << ou;
            return;
        }
        const QString t = Normalise(etiquette->text());
        // The inertia panel's dimension fields, before a kind is chosen, show no caption and
        // are named by none.
        if (t.isEmpty() && !etiquette->isVisibleTo(fenetre) && propre.isEmpty())
            return;
        if (t.isEmpty() || !etiquette->isVisibleTo(fenetre))
            constat.anonymes << ou + QStringLiteral(" has its caption ") + etiquette->objectName() + QStringLiteral(" hidden or empty");
        else if (propre != t)
            constat.anonymes << ou + QStringLiteral(" named \"") + propre + QStringLiteral("\" by the caption \"") + t + QLatin1Char('"');
        else if (!Voisine(etiquette, champ))
            constat.anonymes << ou + QStringLiteral(" has its caption \"") + t + QStringLiteral("\" away from it");
        else if (!etiquette->wordWrap() && etiquette->width() < etiquette->sizeHint().width())
            constat.anonymes << ou + QStringLiteral(" cuts its caption \"") + t + QStringLiteral("\" (")
                    + QString::number(etiquette->sizeHint().width()) + QStringLiteral(" px in ")
                    + QString::number(etiquette->width()) + QLatin1Char(')');
    }

    // The captions a window shows: its labels, group titles, tabs and grid headings.
    static QStringList Montres(QWidget* fenetre)
    {
        QStringList t;
        for (QWidget* w : fenetre->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(fenetre))
                continue;
            if (auto* l = qobject_cast<QLabel*>(w))
                t << Normalise(l->text());
            else if (auto* g = qobject_cast<QGroupBox*>(w))
                t << Normalise(g->title());
            else if (auto* b = qobject_cast<QTabBar*>(w))
                for (int i = 0; i < b->count(); ++i)
                    t << Normalise(b->tabText(i));
            else if (auto* g = qobject_cast<Grille*>(w))
                for (int c = 0; c < g->Cols(); ++c)
                    for (int r = 0; r < std::max(1, g->FixedRows()) && r < g->Rows(); ++r)
                        t << Normalise(g->TextMatrix(r, c));
        }
        return t;
    }

    // What a control shows that its own box cuts: a caption, a wrapped text, a field's
    // content, a button's or a box's title.
    void Coupures(const QString& ou, QWidget* w)
    {
        const auto coupe = [&](const QString& t, int besoin, int place) {
            constat.dehors << ou + QStringLiteral(" cuts \"") + t + QStringLiteral("\" (") + QString::number(besoin)
                    + QStringLiteral(" px in ") + QString::number(place) + QLatin1Char(')');
        };
        const QFontMetrics fm = w->fontMetrics();
        if (auto* l = qobject_cast<QLabel*>(w)) {
            const QString t = l->text();
            if (t.isEmpty() || l->textFormat() == Qt::RichText || t.contains(QLatin1Char('<')) || !l->pixmap().isNull())
                return;
            const QRect r = l->contentsRect();
            if (l->wordWrap() || t.contains(QLatin1Char('\n'))) {
                const int h = fm.boundingRect(QRect(0, 0, r.width(), 100000), Qt::TextWordWrap, t).height();
                if (h > r.height() + 1)
                    coupe(t, h, r.height());
                // The first line's capitals with their accents (any language's) inside the
                // label: its lines placed as the label aligns them, the accent over the ascent.
                const int haut = l->alignment() & Qt::AlignTop ? r.top()
                    : l->alignment() & Qt::AlignBottom        ? r.bottom() + 1 - h
                                                              : r.top() + (r.height() - h) / 2;
                if (haut - DepassementAccents(fm) < 0)
                    constat.dehors << ou + QStringLiteral(" cuts the accents over \"") + t + QStringLiteral("\" (")
                            + QString::number(DepassementAccents(fm) - haut) + QStringLiteral(" px)");
            } else if (!t.contains(QLatin1Char('\n')) && fm.horizontalAdvance(t) > r.width() + 1)
                coupe(t, fm.horizontalAdvance(t), r.width());
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            const QString t = e->displayText();
            if (t.isEmpty())
                return;
            QStyleOptionFrame o;
            o.initFrom(e);
            o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
            // Qt keeps two pixels free on each side of the text.
            const int place = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e)
                                  .marginsRemoved(e->textMargins())
                                  .width()
                - 4;
            if (fm.horizontalAdvance(t) > place)
                coupe(t, fm.horizontalAdvance(t), place);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            const QString t = c->currentText();
            QStyleOptionComboBox o;
            o.initFrom(c);
            o.editable = c->isEditable();
            const int place = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c).width() - 4;
            if (!t.isEmpty() && fm.horizontalAdvance(t) > place)
                coupe(t, fm.horizontalAdvance(t), place);
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            QString t = b->text();
            t.remove(QLatin1Char('&'));
            const int place = b->width() - 2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b)
                - (b->icon().isNull() ? 0 : b->iconSize().width() + 4);
            if (!t.isEmpty() && fm.horizontalAdvance(t) > place)
                coupe(t, fm.horizontalAdvance(t), place);
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            auto* b = static_cast<QAbstractButton*>(w);
            if (!b->text().isEmpty() && b->sizeHint().width() > b->width() + 1)
                coupe(b->text(), b->sizeHint().width(), b->width());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            QString t = g->title();
            t.remove(QLatin1Char('&'));
            if (!t.isEmpty() && fm.horizontalAdvance(t) + 12 > g->width())
                coupe(t, fm.horizontalAdvance(t) + 12, g->width());
        }
    }

    // A window that opens in the middle of the work area (or over the main window).
    void Centree(const QString& nom, QWidget* fenetre, QWidget* principale)
    {
        QRect ou, cadre;
        if (auto* sous = qobject_cast<QMdiSubWindow*>(fenetre->parentWidget())) {
            ou = sous->parentWidget()->rect();
            cadre = sous->geometry();
        } else {
            ou = principale->frameGeometry();
            cadre = fenetre->frameGeometry();
        }
        const QPoint ecart = cadre.center() - ou.center();
        const bool tientEnLargeur = cadre.width() < ou.width(), tientEnHauteur = cadre.height() < ou.height();
        if ((tientEnLargeur && std::abs(ecart.x()) > 2) || (tientEnHauteur && std::abs(ecart.y()) > 2))
            constat.dehors << nom + QStringLiteral(" not centred: ") + QString::number(ecart.x()) + QLatin1Char(',')
                    + QString::number(ecart.y()) + QStringLiteral(" px off");
    }

    const TableTextes& table;
    QString langue;
    Constat constat;
};

QString DossierCaptures(const QString& langue)
{
    const QString d = QStringLiteral(TORNAVEL_DOSSIER_PROGRAMME "/../captures/") + langue;
    QDir().mkpath(d);
    return d;
}

void Capture(QWidget* w, const QString& langue, const QString& nom)
{
    QApplication::processEvents();
    w->grab().save(DossierCaptures(langue) + QLatin1Char('/') + nom + QStringLiteral(".png"));
}

void Rapporte(const QString& programme, const QString& langue, const Constat& c)
{
    EXPECT_TRUE(c.langues.isEmpty()) << programme.toStdString() << " in " << langue.toStdString()
                                     << ", captions of another language:\n  "
                                     << c.langues.join(QStringLiteral("\n  ")).toStdString();
    EXPECT_TRUE(c.dehors.isEmpty()) << programme.toStdString() << " in " << langue.toStdString()
                                    << ", controls outside their window:\n  "
                                    << c.dehors.join(QStringLiteral("\n  ")).toStdString();
    EXPECT_TRUE(c.anonymes.isEmpty()) << programme.toStdString() << " in " << langue.toStdString()
                                      << ", fields without a caption of their own:\n  "
                                      << c.anonymes.join(QStringLiteral("\n  ")).toStdString();
}

int ElementLangue(const QList<QAction*>& elements, const QString& langue)
{
    for (int k = 0; k < elements.size(); ++k)
        if (elements[k]->isVisible() && elements[k]->text() == langue)
            return k + 1;
    return -1;
}

class FenetresTornavel : public TornavelLance<::testing::TestWithParam<QString>> {};

TEST_P(FenetresTornavel, ChaqueFenetreParleLaLangueEtPorteSesControles)
{
    const QString langue = GetParam();
    MdiCamA* principale = FenetrePrincipale();
    ASSERT_NE(principale, nullptr);
    // The parallel-shaft indexer, open before the change of language, is closed by it.
    CamesConjugueesIndexeur::Instance()->show();
    const int element = ElementLangue(principale->ElementsLangues(), langue);
    ASSERT_GT(element, 0);
    principale->FichierLanguesDisponibles_Click(element);
    ASSERT_EQ(Etat.LangueTravail, langue);
    QApplication::processEvents();
    EXPECT_EQ(CamesConjugueesIndexeur::Chargee(), nullptr);

    const TableTextes table = LitTextes();
    Inspecteur inspecteur(table, langue);
    inspecteur.Fenetre(QStringLiteral("MdiCamA"), principale, principale);

    // The study windows, each opened alone in the work area as its command opens it.
    const auto etudes = [&](const QString& nom, bool centree = false) {
        QApplication::processEvents();
        int k = 0;
        for (QMdiSubWindow* cadre : principale->Zone()->subWindowList()) {
            if (!cadre->isVisible() || !cadre->widget())
                continue;
            const QString n = nom + (k ? QStringLiteral("-") + QString::number(k) : QString());
            if (centree)
                inspecteur.Centree(n, cadre->widget(), principale);
            inspecteur.Fenetre(n + QLatin1Char('/') + cadre->widget()->objectName(), cadre->widget(), principale);
            ++k;
        }
        // Whatever each window holds (a study read from its file is a computed one) is left
        // without a question: only its looks are checked here.
        FermeFenetresAdmises();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    for (const char* type : {"Angulaire", "Lineaire", "Cylindrique", "Oscillation", "ConjuguesOscillation",
                             "GlobiqueIndexeur", "GlobiqueOscillateur", "CylindriqueIndexeur"}) {
        Services.ChoixCameType(QString::fromLatin1(type));
        // The drum indexer also with its special law's frame open and filled in.
        if (CylindriqueIndexeur* cylindre = CylindriqueIndexeur::Chargee();
            cylindre && QString::fromLatin1(type) == QLatin1String("CylindriqueIndexeur")) {
            cylindre->DerouleLois->setCurrentIndex(cylindre->DerouleLois->findText(QStringLiteral("MS_Spe")));
            cylindre->DerouleLois_LostFocus();
            for (QLineEdit* champ : {cylindre->Text14, cylindre->Text15, cylindre->Text16})
                champ->setText(QStringLiteral("0.011"));
            QApplication::processEvents();
            inspecteur.Fenetre(QStringLiteral("CylindriqueIndexeur-MS_Spe"), cylindre, principale);
        }
        etudes(QString::fromLatin1(type), QString::fromLatin1(type).startsWith(QLatin1String("Globique")));
    }
    for (const char* loi : {"Cycloide"}) {
        Services.ChoixQuelLoi(QString::fromLatin1(loi));
        etudes(QStringLiteral("Loi") + QString::fromLatin1(loi), true);
    }
    for (const char* loi : {"AvanceRapide", "Liquides", "MSH", "MSHDissyme", "Hesser"}) {
        Services.ChoixQuelLoiSpe(QString::fromLatin1(loi));
        etudes(QStringLiteral("Loi") + QString::fromLatin1(loi), true);
    }
    // Studies read from files: the results window and the data window of each cam kind.
    for (const char* fichier : {"etude.Ang", "etude.Lin", "etude.Cyl", "etude.Osc", "etude.Cjg"}) {
        const QString copie = dossier->Fichier(QStringLiteral("Profils/") + QString::fromLatin1(fichier));
        QFile::remove(copie);
        ASSERT_TRUE(QFile::copy(QStringLiteral(TORNAVEL_SOURCES "/tests/results/golden/") + QString::fromLatin1(fichier), copie));
        DialoguesScriptes::AjouteFichier(copie);
        RouteOuvrir();
        if (QString::fromLatin1(fichier).endsWith(QLatin1String("Ang")))
            Modale([] { Services.AfficheSeleSauv(); }, [&](QDialog* d) {
                inspecteur.Fenetre(QStringLiteral("SeleSauv"), d, d);
            });
        etudes(QString::fromLatin1(fichier).replace(QLatin1Char('.'), QLatin1Char('_')));
    }

    // Modal windows.
    const struct {
        const char* nom;
        std::function<void()> ouvre;
    } modales[] = {
        {"CameType", [] { Services.AfficheCameType(); }},
        {"QuelLoi", [] { Services.AfficheQuelLoi(true); }},
        {"QuelLoiSpe", [] { Services.AfficheQuelLoiSpe(); }},
        {"Inerties", [] { Services.AfficheInerties(); }},
        {"Propos", [principale] { principale->FichierPropos_Click(); }},
    };
    for (const auto& m : modales) {
        bool vue = false;
        Modale(m.ouvre, [&](QDialog* d) {
            vue = true;
            inspecteur.Fenetre(QString::fromLatin1(m.nom), d, d);
            if (QString::fromLatin1(m.nom) == QLatin1String("Inerties")) {
                inspecteur.Centree(QString::fromLatin1(m.nom), d, principale);
                // Each kind of solid, with its own captions in the form.
                if (auto* inerties = qobject_cast<Inerties*>(d))
                    for (int code = 1; code <= 20; ++code) {
                        inerties->ChoixSolide(code);
                        QApplication::processEvents();
                        inspecteur.Fenetre(QStringLiteral("Inerties-") + QString::number(code), d, d);
                    }
            }
        });
        etudes(QString::fromLatin1(m.nom));
        EXPECT_TRUE(vue) << m.nom;
    }
    // The language editor opens modeless, over the main window.
    Services.AffichePersona();
    QApplication::processEvents();
    bool persona = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String("Persona")) {
            persona = true;
            inspecteur.Fenetre(QStringLiteral("Persona"), w, w);
        }
    EXPECT_TRUE(persona);
    FermeFenetres();
    // The parallel-shaft indexer has no menu command: built and shown as its own window,
    // with the button it shows for an unknown roller.
    CamesConjugueesIndexeur* indexeur = CamesConjugueesIndexeur::Instance();
    indexeur->show();
    indexeur->GardeGalet->show();
    QApplication::processEvents();
    inspecteur.Fenetre(QStringLiteral("CamesConjugueesIndexeur"), indexeur, indexeur);
    CamesConjugueesIndexeur::Decharge();
    Rapporte(QStringLiteral("Tornavel"), langue, inspecteur.constat);
}

INSTANTIATE_TEST_SUITE_P(Langues, FenetresTornavel, ::testing::ValuesIn(Langues.begin(), Langues.end()));

// The label a person reads on the left of a field, on its line.
const QLabel* LegendeAGauche(const QWidget* champ)
{
    const QWidget* f = champ->window();
    const QRect c(champ->mapTo(f, QPoint(0, 0)), champ->size());
    const QLabel* proche = nullptr;
    int ecart = std::numeric_limits<int>::max();
    for (const QLabel* l : f->findChildren<QLabel*>()) {
        if (!l->isVisible() || Normalise(l->text()).isEmpty())
            continue;
        const QRect r(l->mapTo(f, QPoint(0, 0)), l->size());
        if (r.center().y() >= c.top() && r.center().y() <= c.bottom() && r.right() <= c.left() + 2
            && c.left() - r.right() < ecart) {
            ecart = c.left() - r.right();
            proche = l;
        }
    }
    return proche;
}

// One refused field in each kind of window, in each language: the value typed with keys,
// Calculate clicked; the message begins with the caption a person reads beside the field,
// whole; the focus is back on the field, its text selected, and it alone is marked.
TEST_P(FenetresTornavel, UnChampRefuseSeNommeParLaLegendeQuiLeBorde)
{
    const QString langue = GetParam();
    MdiCamA* principale = FenetrePrincipale();
    ASSERT_NE(principale, nullptr);
    principale->FichierLanguesDisponibles_Click(ElementLangue(principale->ElementsLangues(), langue));
    ASSERT_EQ(Etat.LangueTravail, langue);
    const struct {
        const char* fenetre;
        std::function<void()> ouvre;
        const char* champ;
        const char* texte;
        int message;
    } cas[] = {
        {"CylindriqueIndexeur", [] { Services.ChoixCameType(QStringLiteral("CylindriqueIndexeur")); }, "Text2", "-70", 712},
        {"GlobiqueIndexeur", [] { Services.ChoixCameType(QStringLiteral("GlobiqueIndexeur")); }, "Text2", "-10", 712},
        {"Hesser", [] { Services.ChoixQuelLoiSpe(QStringLiteral("Hesser")); }, "Text2", "1e20", 712},
        {"MSH", [] { Services.ChoixQuelLoiSpe(QStringLiteral("MSH")); }, "Text1", "-3", 713},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fenetre);
        c.ouvre();
        QApplication::processEvents();
        QWidget* f = nullptr;
        for (QMdiSubWindow* cadre : principale->Zone()->subWindowList())
            if (cadre->isVisible() && cadre->widget())
                f = cadre->widget();
        ASSERT_NE(f, nullptr);
        MontreActive(f->window());
        auto* champ = f->findChild<QLineEdit*>(QString::fromLatin1(c.champ));
        ASSERT_NE(champ, nullptr);
        const QLabel* legende = LegendeAGauche(champ);
        ASSERT_NE(legende, nullptr);
        EXPECT_GE(legende->width(), legende->sizeHint().width()) << legende->text().toStdString();
        Clique(champ);
        champ->selectAll();
        QTest::keyClick(champ, Qt::Key_Delete);
        QTest::keyClicks(champ, QString::fromLatin1(c.texte));
        DialoguesScriptes::Efface();
        QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("Calculer")), Qt::LeftButton);
        QApplication::processEvents();
        const auto& m = DialoguesScriptes::Messages();
        ASSERT_EQ(m.size(), 1u);
        const QString avant = Normalise(legende->text()) + Texte(808) + QLatin1Char(' ');
        EXPECT_TRUE(m[0].texte.startsWith(avant)) << m[0].texte.toStdString() << " / " << legende->text().toStdString();
        // Then the range refusal of the value typed.
        EXPECT_TRUE(m[0].texte.mid(avant.size()).startsWith(SuiteApresDeuxPoints(Texte(c.message).section(QLatin1Char('%'), 0, 0))))
            << m[0].texte.toStdString();
        EXPECT_TRUE(m[0].texte.contains(QString::fromLatin1(c.texte))) << m[0].texte.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), champ);
        EXPECT_EQ(champ->selectedText(), champ->text());
        for (QLineEdit* autre : f->findChildren<QLineEdit*>())
            if (autre->isVisible() && autre->isEnabled() && !qobject_cast<QComboBox*>(autre->parentWidget()))
                EXPECT_EQ(CouleurChamp(autre), autre == champ ? QColor(0, 255, 255) : QColor(255, 255, 255))
                    << autre->objectName().toStdString();
        FermeFenetres();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

class FenetresZezarododod : public ZezarodododLance<::testing::TestWithParam<QString>> {};

TEST_P(FenetresZezarododod, ChaqueFenetreParleLaLangueEtPorteSesControles)
{
    const QString langue = GetParam();
    MdiGene* principale = Zezarododod::FenetrePrincipale();
    ASSERT_NE(principale, nullptr);
    const int element = ElementLangue(principale->ElementsLangues(), langue);
    ASSERT_GT(element, 0);
    principale->FichierLanguesDisponibles_Click(element);
    ASSERT_EQ(Etat.LangueTravail, langue);
    QApplication::processEvents();

    const TableTextes table = LitTextes();
    Inspecteur inspecteur(table, langue);
    inspecteur.Fenetre(QStringLiteral("MdiGene"), principale, principale);

    std::vector<QString> cles;
    for (const auto& [cle, ouvre] : ServicesGene.Ouvertures)
        cles.push_back(cle);
    for (const QString& cle : cles) {
        FermeZezarododod();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ServicesGene.Ouvertures[cle]();
        QApplication::processEvents();
        for (QMdiSubWindow* cadre : principale->Zone()->subWindowList()) {
            if (!cadre->isVisible() || !cadre->widget())
                continue;
            inspecteur.Fenetre(QStringLiteral("Gene-") + cle, cadre->widget(), principale);
            inspecteur.Centree(cle, cadre->widget(), principale);
            // Once calculated, the slider-crank window still holds its grid, picture and buttons.
            if (auto* m = qobject_cast<FenetreMecanisme*>(cadre->widget()); m && cle == QLatin1String("BielPist")) {
                for (const auto& [champ, texte] : {std::pair{"Text1", "50"}, {"Text2", "200"}, {"Text3", "1000"}})
                    m->Champ(QString::fromLatin1(champ))->setText(QString::fromLatin1(texte));
                m->Calculer_Click();
                QApplication::processEvents();
                inspecteur.Fenetre(QStringLiteral("Gene-") + cle + QStringLiteral("-calcule"), m, principale);
                m->Valeurs_Click();
                QApplication::processEvents();
                inspecteur.Fenetre(QStringLiteral("Gene-") + cle + QStringLiteral("-valeurs"), m, principale);
            }
        }
    }
    FermeZezarododod();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The chooser is modal over the whole program, shown without a loop of its own.
    AfficheQuelGene();
    QApplication::processEvents();
    ASSERT_NE(FenetreQuelGene(), nullptr);
    inspecteur.Fenetre(QStringLiteral("Gene-QuelGene"), FenetreQuelGene(), FenetreQuelGene());
    FermeZezarododod();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const struct {
        const char* nom;
        std::function<void()> ouvre;
    } modales[] = {
        {"Propos", [principale] { principale->FichierPropos_Click(); }},
    };
    for (const auto& m : modales) {
        bool vue = false;
        Modale(m.ouvre, [&](QDialog* d) {
            vue = true;
            inspecteur.Fenetre(QStringLiteral("Gene-") + QString::fromLatin1(m.nom), d, d);
        });
        EXPECT_TRUE(vue) << m.nom;
        FermeZezarododod();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Rapporte(QStringLiteral("Zezarododod"), langue, inspecteur.constat);
}

INSTANTIATE_TEST_SUITE_P(Langues, FenetresZezarododod, ::testing::ValuesIn(Langues.begin(), Langues.end()));

// The language switch closes the open window: a computed linkage not saved since is
// offered for saving (Yes), dropping (No) or keeping open (Cancel), as Tornavel does.
class ChangementDeLangue : public ZezarodododLance<::testing::Test> {
protected:
    // Opens the slider-crank and computes it with real clicks and keys.
    FenetreMecanisme* Calcule()
    {
        // A linkage kept open by the case before is not this case's question: let go unasked.
        FermeZezarodododAdmis();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(OuvreMecanisme(QStringLiteral("BielPist")));
        FenetreMecanisme* f = FenetreOuverte(QStringLiteral("BielPist"));
        if (!f)
            return nullptr;
        MontreActive(f->window());
        for (const auto& [nom, texte] : {std::pair{"Text1", "50"}, {"Text2", "200"}, {"Text3", "1000"}}) {
            QLineEdit* champ = f->Champ(QString::fromLatin1(nom));
            Clique(champ);
            champ->selectAll();
            QTest::keyClick(champ, Qt::Key_Delete);
            Tape(QString::fromLatin1(texte));
        }
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        f->FinitAnimation();
        return f;
    }
    int Element(const QString& langue)
    {
        const QList<QAction*> langues = Zezarododod::FenetrePrincipale()->ElementsLangues();
        for (int k = 0; k < langues.size(); ++k)
            if (langues[k]->isVisible() && langues[k]->text() == langue)
                return k + 1;
        return -1;
    }
};

TEST_F(ChangementDeLangue, UnMecanismeCalculeNonEnregistreEstProposeALEnregistrement)
{
    const struct {
        Reponse reponse;
        bool fichier;  // a file name given to the save dialog
        bool ferme;    // the window closed and the language switched
    } cas[] = {{Reponse::Annuler, false, false}, {Reponse::Oui, false, false}, {Reponse::Oui, true, true},
               {Reponse::Non, false, true}};
    int n = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(n);
        const QString avant = Etat.LangueTravail;
        const QString autre = avant == QStringLiteral("Français") ? QStringLiteral("English") : QStringLiteral("Français");
        ASSERT_NE(Calcule(), nullptr);
        DialoguesScriptes::Efface();
        DialoguesScriptes::AjouteReponse(c.reponse);
        const QString chemin = dossier->Fichier(QStringLiteral("Profils/table%1").arg(n++));
        // Yes opens the save dialog: a name typed, or the dialog cancelled.
        if (c.reponse == Reponse::Oui)
            DialoguesScriptes::AjouteFichier(c.fichier ? chemin : QString());
        const QString question = Texte(818);
        Zezarododod::FenetrePrincipale()->FichierLanguesDisponibles_Click(Element(autre));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_GE(DialoguesScriptes::Messages().size(), 1u);
        EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, question);
        EXPECT_EQ(FenetreOuverte(QStringLiteral("BielPist")) == nullptr, c.ferme);
        EXPECT_EQ(Etat.LangueTravail, c.ferme ? autre : avant);
        EXPECT_EQ(QFile::exists(chemin + QStringLiteral(".Txt")), c.fichier);
    }
    // Saved since its calculation: nothing is asked.
    ASSERT_NE(Calcule(), nullptr);
    DialoguesScriptes::AjouteFichier(dossier->Fichier(QStringLiteral("Profils/sauve")));
    Zezarododod::FenetrePrincipale()->FicSauver_Click();
    DialoguesScriptes::Efface();
    Zezarododod::FenetrePrincipale()->FichierLanguesDisponibles_Click(Element(QStringLiteral("Español")));
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
    EXPECT_EQ(Etat.LangueTravail, QStringLiteral("Español"));
}

} // namespace
