// A window whose computed work a file keeps, as the frame sees it through SuitTravail: the
// test says what it holds. Gone with the object.
#pragma once

#include "state/SaisieNotee.h"

#include <QWidget>

struct TravailFactice {
    QWidget fenetre;
    bool calcule = false;
    bool horsFichier = false;
    TravailFactice()
    {
        SuitTravail(&fenetre, {[this] { return calcule; }, [this] { return horsFichier; }});
    }
};
