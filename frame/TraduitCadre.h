// Text loaders of the main window and of the about box.
#pragma once

class MdiCamA;
class Propos;

// Main window: title, menus, toolbar tooltips and drop-down items.
void TraduitMdiCamA(MdiCamA& f);
// About box: title and its labels.
void TraduitPropos(Propos& f);
// Zezarododod's about box: its own title; the program line keeps its layout caption.
void TraduitProposGene(Propos& f);
