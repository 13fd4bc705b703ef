// The study the cam benchmarks measure: a disc cam with oscillating follower, rise,
// dwell, return, dwell over one turn at 10 points per degree (3601 points). The two laws
// it needs are set in the state directly, so no database is opened.
#pragma once

#include "camdesign/calc/EtudeCame.h"
#include "state/Etat.h"

#include <cmath>
#include <numbers>

inline DefinitionLoi LoiEtude(const char* nom, double a, double b, double c, double d)
{
    DefinitionLoi loi;
    loi.NomLoi = QString::fromLatin1(nom);
    loi.CoefA = a;
    loi.CoefB = b;
    loi.CoefC = c;
    loi.CoefD = d;
    loi.CoefS = 0.5;
    return loi;
}

inline SegmentLoi SegmentEtude(double debut, double fin, double duree, const char* loi)
{
    SegmentLoi s;
    s.AngleDebut = debut;
    s.AngleFin = fin;
    s.Duree = duree;
    s.Temps = duree / Etat.Came->VitesseCame / 6;
    s.NomLoi = QString::fromLatin1(loi);
    s.CoefS = 0.5;
    s.SegmentValide = true;
    return s;
}

// The mechanism of the study: pivot, arm and angle P-O1-A as given, the rest fixed.
inline void MecanismeEtude(double pivotX, double pivotY, double bras, double po1a, int pointsParDegre)
{
    Etat.Came->PivotX = pivotX;
    Etat.Came->PivotY = pivotY;
    Etat.Came->LongueurBras = bras;
    Etat.Came->LongueurBrasA = 100;
    Etat.Came->AnglePO1A = po1a;
    Etat.Came->RayonGalet = 10;
    Etat.Came->VitesseCame = 60;
    Etat.Came->AngleMontage = 270;
    Etat.Came->MasseBrasA = 1;
    Etat.Came->MasseBras = 1;
    Etat.Came->EpaisseurCame = 20;
    Etat.Came->MasseExterieure = 2;
    Etat.Came->PointsParDegre = pointsParDegre;
}

inline void PrepareEtudeAngulaire()
{
    ReinitialiseEtat();
    Etat.Lois = std::make_shared<const CatalogueLois>(
        CatalogueLois{2, {DefinitionLoi{}, LoiEtude("CYC", 0.5, 0, 0.5, 0), LoiEtude("MS", 0.25, 0, 0.75, 0)}});
    MecanismeEtude(120, 0, 80, 0, 10);
    Etat.Came->NbSegments = 4;
    Etat.Came->Segments = {SegmentLoi{}, SegmentEtude(20, 50, 100, "CYC"), SegmentEtude(50, 50, 80, "CYC"),
                     SegmentEtude(50, 20, 100, "MS"), SegmentEtude(20, 20, 80, "CYC")};
}
