// Shared by the files of the results window (layout, handlers, display): the cam type at
// hand and the pressure angle of a point as the window shows it.
#pragma once

#include "camdesign/calc/EtudeCame.h"
#include "state/Etat.h"

#include <QLatin1String>
#include <QString>

class ModeleGrille;
class QFontMetrics;

namespace Resultats {

inline bool Type(TypeCame type) { return Etat.Came->Type == type; }
inline bool CameDisque() { return Type(TypeCame::Angulaire) || Type(TypeCame::Lineaire); }

// The pressure angle at point i, in one form whether the window loads or the point moves.
QString TexteAnglePressionPoint(int i);

bool PointsCalcules();

// Measures the widest text of a grid column as LargeurTexteMaxi does, which it is; the
// results benchmark sets the routines it compares with.
extern int (*MesureColonne)(const ModeleGrille& m, int colonne, const QFontMetrics& fm, int premiere, int fin,
                            bool sansBlancs);

} // namespace Resultats
