// The options dialog; until it is built, opening it changes nothing.
#include "editor/EditorOptions.h"
#include "tv/Commands.h"

uint16_t EditorOptionsDialog(TEditorOptions& options) {
  // Opening the dialog recomputes the mask even when it is cancelled.
  options.OptionMask = options.ComputeMask();
  return cmCancel;
}
