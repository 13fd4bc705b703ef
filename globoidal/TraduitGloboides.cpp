#include "TraduitGloboides.h"

#include "GlobiqueIndexeur.h"
#include "GlobiqueOscillateur.h"
#include "localisation/Traducteur.h"
#include "state/Etat.h"

#include <initializer_list>
#include <utility>

void TraduitGlobiqueIndexeur(GlobiqueIndexeur& f)
{
    Traducteur t(&f);
    t.Titre(Texte(552))
        .Onglet(QStringLiteral("SSTab1"), 0, Texte(512))
        .Onglet(QStringLiteral("SSTab1"), 1, Texte(553))
        .Legende(QStringLiteral("Frame1"), Texte(554))
        .Legende(QStringLiteral("Frame4"), Texte(563))
        .Legende(QStringLiteral("Frame5"), Texte(103))
        .Legende(QStringLiteral("Frame6"), Texte(574))
        .Legende(QStringLiteral("Calculer"), Texte(174))
        .Legende(QStringLiteral("Quitter"), QStringLiteral("<< ") + Texte(308))
        .Legende(QStringLiteral("GardeModele"), Texte(590))
        .Legende(QStringLiteral("GardeGalets"), Texte(591));
    const std::initializer_list<std::pair<int, int>> etiquettes = {
        {1, 562},   {2, 171},   {3, 555},   {4, 561},   {8, 563},   {9, 270},   {10, 173},  {11, 557},
        {12, 559},  {14, 575},  {15, 576},  {20, 583},  {21, 579},  {22, 580},  {23, 581},  {27, 584},
        {34, 587},  {35, 565},  {38, 522},  {39, 147},  {40, 568},  {55, 244},  {56, 565},  {57, 566},
        {62, 585},  {64, 173},  {65, 600},  {66, 569},  {67, 570},  {68, 567},  {70, 582},  {71, 577},
        {72, 578},  {89, 147},  {90, 587},  {101, 289}, {103, 565}, {104, 289}, {109, 556}, {110, 564},
        {111, 173}, {114, 560}, {115, 558}, {118, 589}};
    for (const auto& [label, texte] : etiquettes)
        t.Legende(QStringLiteral("Label%1").arg(label), Texte(texte));
    t.Legende(QStringLiteral("Label88"), QStringLiteral("0% ") + Texte(343))
        .Legende(QStringLiteral("Label87"), QStringLiteral("25% ") + Texte(343))
        .Legende(QStringLiteral("Label86"), QStringLiteral("50% ") + Texte(343))
        .Legende(QStringLiteral("Label85"), QStringLiteral("75% ") + Texte(343))
        .Legende(QStringLiteral("Label84"), QStringLiteral("100% ") + Texte(343));
}

void TraduitGlobiqueOscillateur(GlobiqueOscillateur&) {}
