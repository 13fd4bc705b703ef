// The small cam study the writers' tests save: its files are fixed by its values and a
// few points.
#pragma once

#include "camdesign/calc/EtudeCame.h"
#include "results/FichiersCameEtudes.h"
#include "state/Etat.h"

inline void ChargeEtudeEtPoints()
{
    ChargeEtude(EtudesCame()[1]);
    Etat.Came->NbPoints = 3;
    Etat.Came->PointsLoi.assign(4, PointLoi{});
    Etat.Came->PointsProfil.assign(4, PointProfil{});
    for (int i = 0; i < 4; ++i) {
        Etat.Came->PointsLoi[i].AngleCame = i;
        Etat.Came->PointsLoi[i].Position = 50 + i;
        Etat.Came->PointsProfil[i].XExterieur = 60 + i;
        Etat.Came->PointsProfil[i].XInterieur = 40 + i;
    }
}
