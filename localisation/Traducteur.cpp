/*
 * Wraps one window and writes its texts through chained setters, each returning the same
 * Traducteur so a loader can go on in one expression. Every setter checks its target first and
 * throws ErreurExecution naming the window or toolbar, so the first missing control ends the
 * loader and the texts after it stay unset. Toolbar buttons and their drop-down items are found by
 * objectName through ActionParCle.
 */
#include "Traducteur.h"

#include "platform/Erreurs.h"
#include "state/Etat.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QWidget>

namespace {

// The first action whose objectName equals the key, or null; an action with the same key after the
// first is never reached.
QAction* ActionParCle(const QList<QAction*>& actions, const QString& cle)
{
    for (QAction* a : actions)
        if (a->objectName() == cle)
            return a;
    return nullptr;
}

} // namespace

// A null window is refused here, so the other methods can read fenetre->objectName() for their
// messages without a check.
Traducteur::Traducteur(QWidget* fenetre) : fenetre(fenetre)
{
    if (!fenetre)
        throw ErreurExecution(QStringLiteral("A text loader was called without its window."));
}

Traducteur& Traducteur::Titre(const QString& valeur)
{
    fenetre->setWindowTitle(valeur);
    return *this;
}

Traducteur& Traducteur::Legendes(std::initializer_list<std::pair<QObject*, int>> legendes)
{
    for (const auto& [controle, texte] : legendes)
        Legende(controle, Texte(texte));
    return *this;
}

// The most specific type is tried first: a QMenu or a QLabel is also a QWidget and would otherwise
// get a window title. An object of none of these types gets nothing, without error.
Traducteur& Traducteur::Legende(QObject* o, const QString& valeur)
{
    if (!o)
        throw ErreurExecution(
            QStringLiteral("The window \"%1\" was given a caption for a control it never made.").arg(fenetre->objectName()));
    if (auto* menu = qobject_cast<QMenu*>(o))
        menu->setTitle(valeur);
    else if (auto* action = qobject_cast<QAction*>(o))
        action->setText(valeur);
    else if (auto* bouton = qobject_cast<QAbstractButton*>(o))
        bouton->setText(valeur);
    else if (auto* label = qobject_cast<QLabel*>(o))
        label->setText(valeur);
    else if (auto* cadre = qobject_cast<QGroupBox*>(o))
        cadre->setTitle(valeur);
    else if (auto* w = qobject_cast<QWidget*>(o))
        w->setWindowTitle(valeur);
    return *this;
}

Traducteur& Traducteur::Bulle(QObject* o, const QString& valeur)
{
    if (!o)
        throw ErreurExecution(
            QStringLiteral("The window \"%1\" was given a tooltip for a control it never made.").arg(fenetre->objectName()));
    // QAction is no QWidget, so it has its own branch; any other object is left as it is.
    if (auto* action = qobject_cast<QAction*>(o))
        action->setToolTip(valeur);
    else if (auto* w = qobject_cast<QWidget*>(o))
        w->setToolTip(valeur);
    return *this;
}

namespace {
QAction* BoutonBarre(QToolBar* b, const QString& cle)
{
    // A null toolbar counts as a missing button; the message then names an empty toolbar.
    QAction* a = b ? ActionParCle(b->actions(), cle) : nullptr;
    if (!a)
        throw ErreurExecution(
            QStringLiteral("The toolbar \"%1\" has no button \"%2\".").arg(b ? b->objectName() : QString(), cle));
    return a;
}
} // namespace

Traducteur& Traducteur::BulleBouton(QToolBar* barre, const QString& cle, const QString& valeur)
{
    BoutonBarre(barre, cle)->setToolTip(valeur);
    return *this;
}

Traducteur& Traducteur::TexteElement(QToolBar* barre, const QString& cleBouton, const QString& cleElement,
                                     const QString& valeur)
{
    QAction* bouton = BoutonBarre(barre, cleBouton);
    // A button without a drop-down menu is reported as lacking the item.
    QAction* element = bouton->menu() ? ActionParCle(bouton->menu()->actions(), cleElement) : nullptr;
    if (!element)
        throw ErreurExecution(
            QStringLiteral("The button \"%1\" has no menu item \"%2\".").arg(cleBouton, cleElement));
    element->setText(valeur);
    return *this;
}

Traducteur& Traducteur::Onglet(QTabWidget* onglets, int index, const QString& valeur)
{
    // Indexes run from 0 to count() - 1: with three tabs, index 3 throws, as does a null panel.
    if (!onglets || index < 0 || index >= onglets->count())
        throw ErreurExecution(QStringLiteral("The window \"%1\" has no tab %2 to name.")
                                  .arg(fenetre->objectName())
                                  .arg(index));
    onglets->setTabText(index, valeur);
    return *this;
}
