// The motion-law table of the program's database, the catalogue every law evaluation reads.
#pragma once

#include "laws/Lois.h"

#include <vector>

class Recordset;

// The table "Lois" of an open recordset, rows 1 to its record count (row 0 left empty).
// A missing or empty table, an empty or unreadable value raises ErreurExecution.
std::vector<DefinitionLoi> LitTableLois(Recordset* rs);

// Loads table "Lois" of Etat.BaseDonnees into a new Etat.Lois and keeps the recordset in
// Etat.RecordsetLois; the catalogue is replaced only once the whole table has been read.
void ChargeLois();
