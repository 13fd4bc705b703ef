// Text loaders of the main window and of the about box.
#pragma once

class QWidget;

// Main window: title, menus, toolbar tooltips and drop-down items.
void TraduitMdiCamA(QWidget* mdiCamA);
// About box: title and its labels.
void TraduitPropos(QWidget* propos);
