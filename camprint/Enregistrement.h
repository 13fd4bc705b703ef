// Puts the cam printouts into the program's services (called once from main).
#pragma once

void EnregistreImpressionCame();
