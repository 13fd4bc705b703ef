// Text loaders of the main window and of the about box.
#pragma once

class QWidget;

// Main window: title, menus, toolbar tooltips and drop-down items.
void TraduitMdiCamA(QWidget* mdiCamA);
// About box: title and its labels.
void TraduitPropos(QWidget* propos);
// Zezarododod's about box: its own title; the program line keeps its layout caption.
void TraduitProposGene(QWidget* propos);
