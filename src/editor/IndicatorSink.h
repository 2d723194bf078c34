// TEditorIndicator: what an editor tells the position indicator of its
// window after each screen update. The indicator view implements it; the
// editor only knows this interface (and finds the view by a cast to TView
// when it shows or hides it).
#pragma once
#include "tv/term/Types.h"

class TEditorIndicator {
 public:
  virtual ~TEditorIndicator() = default;
  // charCode is the byte at the cursor, or -1 at the end of the text.
  virtual void ShowStatus(TPoint cursor, int charCode, bool verticalBlocks, bool modified) = 0;
};
