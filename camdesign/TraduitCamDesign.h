// Text loaders of the cam design windows: each window calls its own as the last step of
// its loading, and the window then shows the working language.
#pragma once

class CameType;
class DatoCama;
class DoProfil;
class DoCyl;
class DoCylOsc;

void TraduitCameType(CameType& fenetre);
void TraduitDatoCama(DatoCama& fenetre);
void TraduitDoProfil(DoProfil& fenetre);
void TraduitDoCyl(DoCyl& fenetre);
void TraduitDoCylOsc(DoCylOsc& fenetre);
