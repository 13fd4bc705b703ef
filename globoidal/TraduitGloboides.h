// Text loaders of the globoidal windows.
#pragma once

class GlobiqueIndexeur;
class GlobiqueOscillateur;

void TraduitGlobiqueIndexeur(GlobiqueIndexeur& f);
// The oscillator keeps its French captions in every language.
void TraduitGlobiqueOscillateur(GlobiqueOscillateur& f);
