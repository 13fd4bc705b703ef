// Where the study windows live: children of the main window when there is one
// (Services.AfficheFenetreEtude), top-level windows otherwise (tests, no frame). Hiding
// and closing act on the window's frame, so a hidden study leaves no empty frame behind.
#pragma once

#include <QPointer>

class QWidget;

void MontreFenetreEtude(QWidget* fenetre);
void CacheFenetreEtude(QWidget* fenetre);
// Closes the window with its frame in the main window, both deleted.
void FermeFenetreEtude(QWidget* fenetre);
// The program is closing the window (FermeFenetreEtude): its close handler asks nothing.
void AdmetFermeture(QWidget* fenetre);
bool FermetureAdmise(const QWidget* fenetre);
bool FenetreEtudeVisible(const QWidget* fenetre);

// The single instance of a study window: loaded on first use, null once unloaded or closed.
template <typename Fenetre>
QPointer<Fenetre>& FenetreUnique()
{
    static QPointer<Fenetre> f;
    return f;
}

template <typename Fenetre>
Fenetre* ChargeFenetreUnique()
{
    QPointer<Fenetre>& f = FenetreUnique<Fenetre>();
    if (!f)
        f = new Fenetre;
    return f;
}

template <typename Fenetre>
void DechargeFenetreUnique()
{
    QPointer<Fenetre>& f = FenetreUnique<Fenetre>();
    if (Fenetre* fenetre = f) {
        f = nullptr;
        FermeFenetreEtude(fenetre);
    }
}
