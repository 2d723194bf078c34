/*
 * Cluster items that exclude one another, because Value holds a single index that pressing or
 * moving simply overwrites.
 */
#include "tv/dialogs/RadioButtons.h"

void TRadioButtons::Draw() { DrawBox(" ( ) ", " \x07"); }

bool TRadioButtons::Mark(int item) const { return static_cast<uint32_t>(item) == Value; }

void TRadioButtons::Press(int item) { Value = static_cast<uint32_t>(item); }

void TRadioButtons::MovedTo(int item) { Value = static_cast<uint32_t>(item); }

void TRadioButtons::SetData(const void* rec) {
  TCluster::SetData(rec);
  // An index beyond the last item leaves the cursor where it was.
  if (Value < Strings.size()) Sel = static_cast<int>(Value);
}
