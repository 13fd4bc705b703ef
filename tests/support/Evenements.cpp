/*
 * Drives shown widgets through QTest's synthetic mouse and key events, pumping the event loop
 * after each step so the widgets' handlers have run before the caller goes on. BoitesAuClavier
 * turns scripted dialogs off for its lifetime and polls the active modal widget every millisecond:
 * it fills file dialogs and input boxes from queued texts and answers message boxes with a key,
 * recording their texts. Its destructor gives activation back to the window that was active before
 * and turns scripting back on if it was on. Modale and PeutEtreModale poll in the same way, so
 * `examen` runs inside the dialog's own loop while `commande` is still blocked in it.
 * RefusNommeLeChamp and ControlesCoupes only read what a window shows: the caption a refusal
 * names, and any text wider than its box.
 */
#include "Evenements.h"

#include "platform/Dialogues.h"
#include "state/ControlesChamps.h"
#include "state/Etat.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionTitleBar>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

void MontreActive(QWidget* fenetre)
{
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
    // Throws rather than returning, so a test never goes on without the activation that focus
    // events need; the processEvents after it lets the activation and focus handlers finish first.
    if (!QTest::qWaitForWindowActive(fenetre))
        throw std::runtime_error("the window did not become active");
    QApplication::processEvents();
}

void Clique(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    QApplication::processEvents();
}

void ChoisitALaSouris(QComboBox* liste, const QString& texte)
{
    // An exact match, so asking for "KR 19" never picks a longer entry that merely starts with it.
    const int index = liste->findText(texte, Qt::MatchExactly);
    if (index < 0)
        throw std::runtime_error("no such entry in the list: " + texte.toStdString());
    // An editable box opens its list from the arrow at its right end only.
    const QPoint ouvre = liste->isEditable() ? QPoint(liste->width() - 6, liste->height() / 2) : liste->rect().center();
    QTest::mouseClick(liste, Qt::LeftButton, Qt::NoModifier, ouvre);
    QApplication::processEvents();
    QAbstractItemView* vue = liste->view();
    if (!vue->isVisible())
        throw std::runtime_error("the list did not open");
    // On a real display the list's window maps a moment later.
    if (!QTest::qWaitForWindowExposed(vue->window()))
        throw std::runtime_error("the list did not show");
    // The index is built in the view's own model, column and root, because the popup's view can
    // show the combo's model from another column or root.
    const QModelIndex element = vue->model()->index(index, liste->modelColumn(), vue->rootIndex());
    vue->scrollTo(element);
    QApplication::processEvents();
    const QPoint point = vue->visualRect(element).center();
    if (!vue->viewport()->rect().contains(point))
        throw std::runtime_error("the entry is out of the opened list: " + texte.toStdString());
    // The list ignores a release close to the click that opened it (a double click
    // guard): the pointer moves away first, as a hand does.
    const QPoint ailleurs(point.x(), point.y() > vue->viewport()->height() / 2 ? point.y() - 20 : point.y() + 20);
    QTest::mouseMove(vue->viewport(), ailleurs);
    QTest::mouseMove(vue->viewport(), point);
    QTest::mouseClick(vue->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    // On a real display the list's window goes a moment later.
    QTest::qWaitFor([vue] { return !vue->isVisible(); }, 2000);
    QApplication::processEvents();
}

void CliqueElement(QListWidget* liste, const QString& texte)
{
    // When several entries have the same text, only the first is scrolled to and clicked.
    const auto trouves = liste->findItems(texte, Qt::MatchExactly);
    if (trouves.isEmpty())
        throw std::runtime_error("no such entry in the list: " + texte.toStdString());
    liste->scrollToItem(trouves.first());
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier,
                      liste->visualItemRect(trouves.first()).center());
    QApplication::processEvents();
}

void Saisit(QLineEdit* champ, const QString& texte)
{
    // The focus comes with the mouse reason, so widgets that act on how they got the focus react
    // as they do to a click; selectAll makes the typed keys replace the old text.
    champ->setFocus(Qt::MouseFocusReason);
    champ->selectAll();
    // keyClicks with an empty text sends nothing, so Delete is what removes the selected text.
    if (texte.isEmpty())
        QTest::keyClick(champ, Qt::Key_Delete);
    else
        QTest::keyClicks(champ, texte);
    QApplication::processEvents();
}

void SaisitEtQuitte(QLineEdit* champ, const QString& texte)
{
    Saisit(champ, texte);
    // Tab moves the focus on, so the field's lost-focus handling runs just as it does when a user
    // leaves it.
    QTest::keyClick(champ, Qt::Key_Tab);
    QApplication::processEvents();
}

void SaisitEtQuitte(const std::vector<std::pair<QLineEdit*, const char*>>& champs)
{
    for (const auto& [champ, texte] : champs)
        SaisitEtQuitte(champ, QString::fromLatin1(texte));
}

void SaisitListe(QComboBox* liste, const QString& texte)
{
    liste->setFocus(Qt::MouseFocusReason);
    // Expects an editable combo, since lineEdit() is null for one that is not editable.
    liste->lineEdit()->selectAll();
    QTest::keyClicks(liste->lineEdit(), texte);
    QApplication::processEvents();
}

QWidget* Focus() { return QApplication::focusWidget(); }

namespace {
// Throws when no widget has the focus, so keys are never sent with no target.
QWidget* Cible()
{
    QWidget* w = QApplication::focusWidget();
    if (!w)
        throw std::runtime_error("no widget has the focus");
    return w;
}
} // namespace

void Tape(const QString& texte)
{
    QTest::keyClicks(Cible(), texte);
    QApplication::processEvents();
}

void Entree()
{
    QTest::keyClick(Cible(), Qt::Key_Return);
    QApplication::processEvents();
}

void Tab()
{
    QTest::keyClick(Cible(), Qt::Key_Tab);
    QApplication::processEvents();
}

QColor FondAffiche(QWidget* champ)
{
    const QImage image = champ->grab().toImage();
    // The x offset is 5 logical pixels scaled by the grab's pixel ratio: a field 100 wide grabbed
    // at ratio 2 gives an image 200 wide, so the colour is read at x 190, halfway down.
    return image.pixelColor(image.width() - 5 * image.width() / champ->width(), image.height() / 2);
}

// Shared with the lambdas by a raw pointer, and alive until the destructor deletes it; the timer
// is a member, so deleting the struct also stops the polling.
struct BoitesAuClavier::Etat {
    int touche;
    bool scripte;
    QStringList textes;
    QStringList fichiers;
    QStringList saisies;
    QTimer guet;
    QPointer<QWidget> derniere;    // the box answered last
    QPointer<QWidget> horsBoite;   // the last widget with the focus outside any box
    QPointer<QWidget> fenetre;     // the window active before, active again after the boxes
    QPointer<QWidget> relache;     // where a pressed button comes up while the next box shows
    QMetaObject::Connection suivi;
};

BoitesAuClavier::BoitesAuClavier(int touche) : etat(new Etat)
{
    etat->touche = touche;
    etat->scripte = DialoguesScriptes::EstActif();
    DialoguesScriptes::Desactive();
    etat->horsBoite = QApplication::focusWidget();
    etat->fenetre = QApplication::activeWindow();
    Etat* e = etat;
    // Remembers the last widget that got the focus outside any dialog, so a key release has
    // somewhere to go once a box has closed and the focus has not yet come back.
    e->suivi = QObject::connect(qApp, &QApplication::focusChanged, [e](QWidget*, QWidget* maintenant) {
        if (maintenant && !qobject_cast<QDialog*>(maintenant->window()))
            e->horsBoite = maintenant;
    });
    e->guet.setInterval(1);
    QObject::connect(&e->guet, &QTimer::timeout, [e] {
        // `derniere` makes sure each dialog is answered at most once; with nothing queued it is
        // left for the user. If no child is named fileNameEdit, the dialog stays open but still
        // counts as answered.
        if (auto* dialogue = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            if (dialogue == e->derniere || !dialogue->isVisible() || e->fichiers.isEmpty())
                return;
            e->derniere = dialogue;
            auto* nom = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!nom)
                return;
            nom->setText(e->fichiers.takeFirst());
            QTest::keyClick(nom, Qt::Key_Return);
            return;
        }
        if (auto* dialogue = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            if (dialogue == e->derniere || !dialogue->isVisible() || e->saisies.isEmpty())
                return;
            e->derniere = dialogue;
            // The input box's label is recorded even though its text comes from the queue.
            e->textes << dialogue->labelText();
            auto* champ = dialogue->findChild<QLineEdit*>();
            if (!champ)
                return;
            champ->setText(e->saisies.takeFirst());
            QTest::keyClick(champ, Qt::Key_Return);
            return;
        }
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boite || boite == e->derniere || !boite->isVisible())
            return;
        e->derniere = boite;
        e->textes << boite->text();
        // The pending release goes in first, while this box is on screen, so the release of a
        // press made outside it ends up in the box's loop.
        if (e->relache) {
            QTest::mouseRelease(e->relache, Qt::LeftButton, {}, e->relache->rect().center());
            e->relache = nullptr;
        }
        QWidget* cible = boite->focusWidget() ? boite->focusWidget() : boite;
        // Only the press is sent to the box: its focus widget, else the box itself, which then
        // closes.
        QTest::keyPress(cible, static_cast<Qt::Key>(e->touche));
        // The release is deferred until the press has been handled; it goes to whatever has the
        // focus then, or to the last widget outside a dialog when there is no focus or the focus
        // is still in a dialog.
        QTimer::singleShot(0, [e] {
            QWidget* w = QApplication::focusWidget();
            if (!w || qobject_cast<QDialog*>(w->window()))
                w = e->horsBoite;
            if (w)
                QTest::keyRelease(w, static_cast<Qt::Key>(e->touche));
        });
    });
    e->guet.start();
}

BoitesAuClavier::~BoitesAuClavier()
{
    // Handles events still pending, such as a deferred key release, before anything is restored.
    QApplication::processEvents();
    // The window manager gives the activation back to the window once a box closes.
    if (etat->fenetre && QApplication::activeWindow() != etat->fenetre) {
        etat->fenetre->activateWindow();
        QTest::qWaitForWindowActive(etat->fenetre);
        QApplication::processEvents();
        QApplication::processEvents();
    }
    QObject::disconnect(etat->suivi);
    if (etat->scripte)
        DialoguesScriptes::Active();
    delete etat;
}

const QStringList& BoitesAuClavier::Textes() const { return etat->textes; }

void BoitesAuClavier::AjouteFichier(const QString& chemin) { etat->fichiers << chemin; }

void BoitesAuClavier::AjouteSaisie(const QString& texte) { etat->saisies << texte; }

void BoitesAuClavier::RelacheDansLaBoite(QWidget* w) { etat->relache = w; }

QStringList CliqueRapideAvecBoites(QWidget* w)
{
    // Only the press is sent here; the watcher sends the release once the first box shows, and the
    // texts are copied out before the watcher is destroyed.
    BoitesAuClavier boites(Qt::Key_Return);
    boites.RelacheDansLaBoite(w);
    QTest::mousePress(w, Qt::LeftButton, {}, w->rect().center());
    QApplication::processEvents();
    QApplication::processEvents();
    return boites.Textes();
}

QRect CaseFermetureDuCadre(QMdiSubWindow* cadre)
{
    QStyleOptionTitleBar o;
    o.initFrom(cadre);
    o.subControls = QStyle::SC_All;
    o.titleBarFlags = cadre->windowFlags();
    o.titleBarState = int(cadre->windowState());
    o.text = cadre->windowTitle();
    // The title bar is described as the frame's style would paint it, with a height taken from
    // PM_TitleBarHeight, so the close button's rectangle is in the frame's coordinates.
    o.rect = QRect(0, 0, cadre->width(), cadre->style()->pixelMetric(QStyle::PM_TitleBarHeight, &o, cadre));
    return cadre->style()->subControlRect(QStyle::CC_TitleBar, &o, QStyle::SC_TitleBarCloseButton, cadre);
}

void CliqueCaseFermeture(QWidget* fenetre)
{
    auto* cadre = qobject_cast<QMdiSubWindow*>(fenetre->parentWidget());
    // A failed ASSERT in this void helper returns from the helper only; the test itself goes on.
    ASSERT_NE(cadre, nullptr);
    if (cadre->isMaximized())
        cadre->showNormal(); // its buttons are in the menu bar then
    const QRect bouton = CaseFermetureDuCadre(cadre);
    ASSERT_TRUE(bouton.isValid());
    // The frame takes a press on the button the pointer hovers: the pointer comes from inside.
    QTest::mouseMove(cadre, cadre->rect().center());
    QTest::mouseMove(cadre, bouton.center());
    QTest::mouseClick(cadre, Qt::LeftButton, {}, bouton.center());
}

bool RefusNommeLeChamp(const QString& recu, const QString& message, QWidget* champ, QString* raison)
{
    auto echec = [&](const QString& pourquoi) {
        if (raison)
            *raison = pourquoi + QStringLiteral(" [") + recu + QStringLiteral("]");
        return false;
    };
    // The message goes on the caption's sentence, its first word in lower case.
    const QString suite = Texte(808) + QLatin1Char(' ') + SuiteApresDeuxPoints(message);
    if (!recu.endsWith(suite) || recu.size() == suite.size())
        return echec(QStringLiteral("no caption before the message"));
    const QString legende = recu.left(recu.size() - suite.size());
    // Cleans both sides in the same way: "&Rayon =  :" loses the "&", is simplified to "Rayon =
    // :", loses ":" and then "=", and ends up as "Rayon".
    const auto nette = [](QString t) {
        t.remove(QLatin1Char('&'));
        t = t.simplified();
        while (t.endsWith(QLatin1Char(':')) || t.endsWith(QLatin1Char('=')))
            t = t.chopped(1).trimmed();
        return t;
    };
    // The caption the field knows as its own: the one the window gave it, else the label
    // bound to it; never another label of the window, however near.
    QString propre;
    // A "legende" property wins over any label; with no property, when several labels are bound to
    // the field, the last one found is used.
    if (champ->property("legende").isValid())
        propre = nette(champ->property("legende").toString());
    else
        for (const QLabel* l : champ->window()->findChildren<QLabel*>())
            if (l->buddy() == champ)
                propre = nette(l->text());
    if (propre.isEmpty())
        return echec(QStringLiteral("the field has no caption of its own"));
    if (propre != legende)
        return echec(QStringLiteral("named \"") + legende + QStringLiteral("\", not its own caption \"") + propre
                     + QLatin1Char('"'));
    // The focus is checked last, so a wrong caption is reported before a wrong focus.
    if (QApplication::focusWidget() != champ)
        return echec(QStringLiteral("the focus is not on the field"));
    return true;
}

void Modale(const std::function<void()>& commande, const std::function<void(QDialog*)>& examen)
{
    // Polls every 5 ms; after 100 empty ticks, about half a second, it stops, and the command then
    // runs on without `examen` ever being called.
    auto* minuterie = new QTimer;
    int essais = 0;
    QObject::connect(minuterie, &QTimer::timeout, [&, minuterie] {
        auto* boite = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!boite) {
            if (++essais > 100)
                minuterie->stop();
            return;
        }
        minuterie->stop();
        examen(boite);
        // Rejecting the dialog ends its loop, so `commande` can return.
        boite->reject();
    });
    minuterie->start(5);
    commande();
    minuterie->stop();
    delete minuterie;
}

void PeutEtreModale(const std::function<void()>& commande, const std::function<void(QDialog*)>& examen)
{
    // Has no tick limit: it keeps polling until a modal dialog shows or `commande` returns.
    QTimer minuterie;
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
        // A QPointer, because `examen` may close and delete the dialog; it is only closed here if
        // it still exists and is still visible.
        QPointer<QDialog> boite = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!boite)
            return;
        minuterie.stop();
        examen(boite);
        if (boite && boite->isVisible())
            boite->done(QDialog::Rejected);
    });
    minuterie.start(5);
    commande();
}

QStringList ControlesCoupes(QWidget* fenetre)
{
    QStringList coupes;
    // Looks at every visible descendant widget, but only labels and line edits are measured; every
    // other kind of widget is passed over.
    for (QWidget* w : fenetre->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        const QFontMetrics fm = w->fontMetrics();
        QString texte;
        bool coupe = false;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            texte = l->text();
            // Word-wrapped and rich-text labels are left out, and one pixel of slack is allowed.
            coupe = !texte.isEmpty() && !l->wordWrap() && l->textFormat() != Qt::RichText
                    && fm.horizontalAdvance(texte) > l->contentsRect().width() + 1;
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            texte = e->displayText();
            QStyleOptionFrame o;
            o.initFrom(e);
            o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
            // The room left for text is the contents rectangle minus the text margins and 4 more
            // pixels: with a contents width of 100 and margins of 2 on each side, that leaves 92,
            // so text 93 pixels wide counts as cut.
            const int place =
                e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e).marginsRemoved(e->textMargins()).width() - 4;
            coupe = !texte.isEmpty() && fm.horizontalAdvance(texte) > place;
        }
        if (coupe)
            coupes << w->objectName() + QStringLiteral(" \"") + texte + QLatin1Char('"');
    }
    return coupes;
}
