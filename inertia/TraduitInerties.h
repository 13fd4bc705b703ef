// Text loader of the inertia calculator window.
#pragma once

class Inerties;

// The ratio's tooltip: i = shaft speed / the solid's speed, the inertia divided by i².
constexpr int TexteDefinitionRapport = 2124;

// Title, menus, options, labels of the input and result panels, the closing button
// and the tooltips of the toolbar, in the working language.
void TraduitInerties(Inerties& f);
