// What every window text loader does: write captions, tooltips, item texts and tab
// titles of one window, each control reached by its name in the window's layout
// (QObject::objectName). A loader is a straight list of these calls, so a missing
// control is a fault of the window's layout and raises ErreurExecution naming it.
#pragma once

#include <QString>

class QObject;
class QWidget;

class Traducteur {
public:
    explicit Traducteur(QWidget* fenetre);

    // Caption of the window itself.
    Traducteur& Titre(const QString& valeur);
    // Caption of a label, button, frame, check box, option button, menu or menu item.
    Traducteur& Legende(const QString& controle, const QString& valeur);
    // Tooltip of a control, or of a toolbar button given by its key.
    Traducteur& Bulle(const QString& controle, const QString& valeur);
    Traducteur& BulleBouton(const QString& barre, const QString& cle, const QString& valeur);
    // Text of an item of a toolbar button's drop-down menu, both given by their keys.
    Traducteur& TexteElement(const QString& barre, const QString& cleBouton, const QString& cleElement,
                             const QString& valeur);
    // Title of tab `index` (from 0) of a tabbed panel.
    Traducteur& Onglet(const QString& controle, int index, const QString& valeur);

    QWidget* Fenetre() const { return fenetre; }
    // The named control of the window; ErreurExecution when the layout has none.
    QObject* Controle(const QString& nom) const;

private:
    QWidget* fenetre;
};
