/*
 * Toggles an item's bit of Value on each press; items from 32 up neither mark nor change.
 */
#include "tv/dialogs/CheckBoxes.h"

void TCheckBoxes::Draw() { DrawBox(" [ ] ", " X"); }

bool TCheckBoxes::Mark(int item) const { return item < 32 && ((Value >> item) & 1); }

void TCheckBoxes::Press(int item) {
  if (item < 32) Value ^= uint32_t{1} << item;
}
