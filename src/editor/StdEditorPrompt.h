// StdEditorPrompt: the application's answer to every request an editor
// makes through EditorPrompt: the error boxes, the questions, the Save As
// file dialog, the Find and Replace dialogs and the replace prompt.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "tv/term/Types.h"

class TDialog;

uint16_t StdEditorPrompt(int request, void* info);

// Where the replace prompt goes (desktop coordinates) for a cursor at
// `cursor` (screen coordinates) on a desktop of `deskSize` whose first row
// is screen row `deskTop`: at the top, or at the bottom when the cursor's
// line would be covered.
TRect ReplacePromptBounds(TPoint cursor, TPoint deskSize, int deskTop);
