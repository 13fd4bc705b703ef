#pragma once

#include <QString>

// Text number n of the working language; empty when n is out of range.
QString Texte(int n);
