// The range checks of the windows: a field read as its quantity (state/Plages.h), refused
// with the numbered message that names the value and its range, the focus on the field.
#pragma once

#include "Plages.h"

#include <initializer_list>
#include <utility>

class QLineEdit;

// The window check: each field read as its quantity; the first one refused gets the
// message and the focus, and the check answers false.
bool ControleChamps(std::initializer_list<std::pair<QLineEdit*, GrandeurPhysique>> champs);
bool ControleChamp(QLineEdit* champ, GrandeurPhysique g);
// Only a text that is no finite number is refused (letters, "nan", "inf", 1e400), with the
// range of its quantity: a number goes on to the window's own check and its own text.
bool ControleNombre(QLineEdit* champ, GrandeurPhysique g);
