// Tornavel's modules offering their windows and commands to one another, in the order the
// program registers them: the program, its tests and the capture tool share this one list.
#pragma once

void EnregistreModulesTornavel();
