// The cam design windows are study windows (state/FenetresEtude.h), shown and closed as the others.
#pragma once

#include "state/FenetresEtude.h"
#include "state/Services.h" // FermeFenetres, ControleAnimation
