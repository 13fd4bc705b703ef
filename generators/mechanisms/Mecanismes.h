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

// Registers every mechanism window (the linkages and the indexing drive) with the main
// window and the chooser.
void EnregistreMecanismes();
