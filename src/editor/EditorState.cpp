/*
 * Holds the editors' shared state and resets it, framework included.
 */
#include "editor/EditorState.h"

#include "tv/FrameworkState.h"

TEditorState EditorState;

void TEditorState::Reset() {
  *this = TEditorState();
  Framework.Reset();
}
