// The global options dialog: backups, desktop restore and save, exit question.
#pragma once
#include <cstdint>

// Runs the dialog on GlobalOptions; OK rings the bell and keeps the choice.
uint16_t GlobalOptionsDialog();
