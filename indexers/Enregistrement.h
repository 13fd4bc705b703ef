// The indexer windows offer their commands to the main window and register their closing.
#pragma once

void EnregistreIndexeurs();
