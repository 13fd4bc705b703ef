// Text loaders of the law windows and the law menus: each window calls its own while it
// loads, and then shows the working language.
#pragma once

class LoiMouv;
class LoiHes;
class LoisLiq;
class LoiSpe;
class LoiMSHDis;
class QuelLoi;
class QuelLoiSpe;

void TraduitLoiMouv(LoiMouv& fenetre);
void TraduitLoiHes(LoiHes& fenetre);
void TraduitLoisLiq(LoisLiq& fenetre);
void TraduitLoiSpe(LoiSpe& fenetre);
void TraduitLoiMSHDis(LoiMSHDis& fenetre);
void TraduitQuelLoi(QuelLoi& fenetre);
void TraduitQuelLoiSpe(QuelLoiSpe& fenetre);
