// What every window text loader does: write captions, tooltips, item texts and tab
// titles of one window. A loader reaches each control through the window's member, so
// the compiler checks it; a control the window never made raises ErreurExecution.
// Toolbar buttons and their drop-down items are reached by their keys. There is no form
// by name (QObject::objectName), so no loader can name a control that is not there.
#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

class QObject;
class QTabWidget;
class QToolBar;
class QWidget;

class Traducteur {
public:
    explicit Traducteur(QWidget* fenetre);

    // Caption of the window itself.
    Traducteur& Titre(const QString& valeur);
    // Caption of a label, button, frame, check box, option button, menu or menu item.
    Traducteur& Legende(QObject* controle, const QString& valeur);
    // Captions that are numbered texts as they stand.
    Traducteur& Legendes(std::initializer_list<std::pair<QObject*, int>> legendes);
    // Tooltip of a control, or of a toolbar button given by its key.
    Traducteur& Bulle(QObject* controle, const QString& valeur);
    Traducteur& BulleBouton(QToolBar* barre, const QString& cle, const QString& valeur);
    // Text of an item of a toolbar button's drop-down menu, both given by their keys.
    Traducteur& TexteElement(QToolBar* barre, const QString& cleBouton, const QString& cleElement,
                             const QString& valeur);
    // Title of tab `index` (from 0) of a tabbed panel.
    Traducteur& Onglet(QTabWidget* onglets, int index, const QString& valeur);

    QWidget* Fenetre() const { return fenetre; }

private:
    QWidget* fenetre;
};
