// What the globoidal module offers the others: its two windows and their printouts.
#pragma once

void EnregistreGloboides();
