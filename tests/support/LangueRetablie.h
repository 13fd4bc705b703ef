// For a test that changes the working language: the language, Qt's own texts and the
// numbered test texts put back when it ends, for the tests that follow.
#pragma once

#include "localisation/Textes.h"
#include "state/Etat.h"
#include "support/Support.h"

#include <QString>

struct LangueRetablie {
    QString langue = Etat.LangueTravail;
    ~LangueRetablie()
    {
        Etat.LangueTravail = langue;
        ChargeTraductionsQt(langue);
        TextesNumerotes();
    }
};
