// A window whose computed work a file keeps, as the frame sees it through SuitTravail: the
// test says what it holds. Gone with the object.
#pragma once

#include "state/SaisieNotee.h"

#include <QLabel>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>

struct TravailFactice {
    QWidget fenetre;
    bool calcule = false;
    bool horsFichier = false;
    // imprime, enregistre: what File > Print and File > Save run while it is in front (none:
    // nothing of it is printed or saved).
    explicit TravailFactice(std::function<void()> imprime = {}, std::function<void()> enregistre = {})
    {
        std::function<void(const OptionsImpression&)> imprimeOptions;
        if (imprime)
            imprimeOptions = [imprime = std::move(imprime)](const OptionsImpression&) { imprime(); };
        SuitTravail(&fenetre, {[this] { return calcule; }, [this] { return horsFichier; }, std::move(imprimeOptions),
                               std::move(enregistre), {}});
    }
};

// What a window tells File > Print and File > Save of its work: results kept (current or
// not). False for a window that is gone or tells of none.
inline bool TravailCalcule(const QWidget* fenetre)
{
    const std::optional<TravailSuivi> travail = TravailDe(fenetre);
    return travail && travail->calcule && travail->calcule();
}

// Results kept and shown as those of the fields: no note under them that they are stale.
inline bool TravailCourant(const QWidget* fenetre)
{
    const QLabel* note = fenetre ? fenetre->findChild<QLabel*>(QStringLiteral("NotePerimes")) : nullptr;
    return TravailCalcule(fenetre) && !(note && !note->isHidden());
}
