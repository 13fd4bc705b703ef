// The linkage windows of Zezarododod.
#pragma once

struct DescriptionMecanisme;

const DescriptionMecanisme& DescriptionBielPist();
const DescriptionMecanisme& DescriptionGlissiere();
const DescriptionMecanisme& DescriptionEtaulim();
const DescriptionMecanisme& DescriptionExcentr();
const DescriptionMecanisme& DescriptionCroixmal();
const DescriptionMecanisme& DescriptionManBiMan();
const DescriptionMecanisme& DescriptionBielcre();

// Where the Geneva sketch goes in a picture of largeur x hauteur mm: the crank axis and
// a scale (at most 1) about it, so that the sketch of drawing lengths r and e fits at
// this angle and at every angle of the engagement. The sketch stays at (20, 50) full
// size when it fits there.
struct CadrageCroixmal {
    double x = 20, y = 50, echelle = 1;
};
CadrageCroixmal CadreCroixmal(double r, double e, double angle, double largeur, double hauteur);

// Registers every mechanism window (the linkages and the indexing drive) with the main
// window and the chooser.
void EnregistreMecanismes();
