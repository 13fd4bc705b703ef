// The linkage windows of Zezarododod.
#pragma once

struct DescriptionMecanisme;

const DescriptionMecanisme& DescriptionBielPist();
const DescriptionMecanisme& DescriptionGlissiere();
const DescriptionMecanisme& DescriptionEtaulim();
const DescriptionMecanisme& DescriptionExcentr();

// Registers every linkage window with the main window and the chooser.
void EnregistreMecanismes();
