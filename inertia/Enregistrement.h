// Offers the inertia calculator to the main window.
#pragma once

void EnregistreInerties();
