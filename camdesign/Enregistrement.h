// Fills the cam design entries of Services and registers how each of its windows closes.
#pragma once

void EnregistreCamDesign();
