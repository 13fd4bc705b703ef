// The law windows and the law menus offer their commands to the main window.
#pragma once

void EnregistreEditeursLois();
