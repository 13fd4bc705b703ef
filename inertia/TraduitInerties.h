// Text loader of the inertia calculator window.
#pragma once

class Inerties;

// Title, menus, options, labels of the input and result panels, the closing button
// and the tooltips of the toolbar, in the working language.
void TraduitInerties(Inerties& f);
