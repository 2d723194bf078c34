// The button row of the option dialogs: OK, Cancel (the default, so that
// Enter changes nothing) and Help, each ten columns wide, from column 3 of
// row `y`.
#pragma once
#include <cstdint>

class TDialog;

void MakeOptionButtons(TDialog& dialog, int y, uint16_t helpCommand);
