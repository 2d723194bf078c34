// The spelling options dialog: seven check boxes over the SpellOptions bits.
#pragma once
#include <memory>

class TDialog;

std::unique_ptr<TDialog> NewSpellOptionsDialog();
// Runs the dialog on SpellOptions; OK rings the bell and stores the boxes.
void SpellOptionsDialog();
