// The globoidal studies the window tests type in: housing, roller, turret and laws of the
// catalogue, filled in as a designer fills them, not yet computed.
#pragma once

#include "globoidal/calc/CalculGlobique.h"
#include "globoidal/GlobiqueIndexeur.h"
#include "globoidal/GlobiqueOscillateur.h"
#include "indexers/calc/DonneesIndexeurs.h"
#include "state/Etat.h"
#include "support/Support.h"

#include <QComboBox>
#include <QLineEdit>
#include <utility>

// The same study as the calculation takes it: GLB 125-like housing, roller KR 26, 8 rollers,
// 8 stops, 120 degrees, law MS.
inline EntreesIndexeur IndexeurReference()
{
    EntreesIndexeur e;
    e.Entraxe = 125;
    e.RayonTourelle = 90;
    e.InertieTourelle = 0.06;
    e.Precontrainte = 15;
    e.NbArrets = 8;
    e.NbGalets = 8;
    e.AngleIndexage = 120;
    e.DiametreGalet = 26;
    e.HauteurGalet = 12;
    e.CapaciteB10 = 4900;
    e.CapaciteLimite = 7100;
    e.CapaciteArbreEntree = 200;
    e.Symetrie = 0.5;
    e.NomLoi = QStringLiteral("MS");
    e.CoefsTable = std::array<double, 3>{0.25, 0, 0.75};
    e.Boitier = 4;
    return e;
}

// The oscillator's study in the program state, as the calculation reads it: housing 3
// (160 mm centre distance, 112 mm turret, 0.15 kgm²), 4 rollers KR 26 40 degrees apart, a
// 60 degree swing over zones A 120 and B 60, zone C `angleC` and D the rest of the turn,
// 15 % preload, 400 Nm shaft; the laws of zones A and C. Everything else as at start-up.
inline void OscillateurReferenceEtat(int angleC, const DefinitionLoi& loiA, const DefinitionLoi& loiC)
{
    ReinitialiseEtat();
    auto& d = Etat.Indexeurs->DonneesOscillateurGlobique;
    d.Boitier = 3;
    d.Entraxe = 160;
    d.RayonTourelle = 112;
    d.InertieTourelle = 0.15;
    d.NbGalets = 4;
    d.AngleEntreGalets = 40;
    d.AngleSortie = 60;
    d.AngleA = 120;
    d.AngleB = 60;
    d.AngleC = angleC;
    d.AngleD = 360 - 120 - 60 - angleC;
    d.CapaciteArbreEntree = 400;
    Etat.Indexeurs->GaletChoisi = {QStringLiteral("KR 26"), 26, 12, 4900, 7100, 4};
    Etat.Indexeurs->Precontrainte = 15;
    Etat.LoiEdition.assign(4, DefinitionLoi{});
    Etat.LoiEdition[1] = loiA;
    Etat.LoiEdition[2] = loiC;
}

// GLB 125, KR 26, 8 stops and rollers, 120 degrees, law MS.
inline GlobiqueIndexeur* IndexeurRempli()
{
    GlobiqueIndexeur* f = GlobiqueIndexeur::Instance();
    f->DerouleModeles->setCurrentText(QStringLiteral("GLB 125"));
    f->DerouleModeles_KeyPress();
    f->DerouleGalets->setCurrentText(QStringLiteral("KR 26"));
    f->DerouleGalets_LostFocus();
    f->Text5->setText(QStringLiteral("8"));
    f->Text6->setText(QStringLiteral("8"));
    f->Text7->setText(QStringLiteral("120"));
    f->DerouleLois->setCurrentText(QStringLiteral("MS"));
    f->DerouleLois_LostFocus();
    return f;
}

// GLO 160, KR 26, 4 rollers 40 degrees apart, exit at 60 degrees, zones 120/60/120/60,
// law MS out and MSH back.
inline GlobiqueOscillateur* OscillateurRempli()
{
    GlobiqueOscillateur* f = GlobiqueOscillateur::Instance();
    f->DerouleModeles->setCurrentText(QStringLiteral("GLO 160"));
    f->DerouleModeles_KeyPress();
    f->DerouleGalets->setCurrentText(QStringLiteral("KR 26"));
    f->DerouleGalets_LostFocus();
    for (auto [champ, valeur] : {std::pair{f->Text6, "4"}, {f->Text27, "40"}, {f->Text5, "60"}, {f->Text7, "120"},
                                 {f->Text19, "60"}, {f->Text22, "120"}})
        champ->setText(QString::fromLatin1(valeur));
    f->ControleAnglesZones();
    f->DerouleLois1->setCurrentText(QStringLiteral("MS"));
    f->DerouleLois1_LostFocus();
    f->DerouleLois2->setCurrentText(QStringLiteral("MSH"));
    f->DerouleLois2_LostFocus();
    return f;
}
