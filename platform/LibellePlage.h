// The range message as numbered texts and values, for code that leaves the wording to
// whoever shows it (apart from Plages.h, whose users need not know the Libelle type).
#pragma once

#include "platform/Libelle.h"
#include "platform/Plages.h"

// The numbered message refusing a text for a quantity: it names the text and the range.
Libelle LibellePlage(const QString& texte, GrandeurPhysique g);
