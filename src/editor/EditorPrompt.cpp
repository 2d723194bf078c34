/*
 * Tests the prompt first, since calling an empty std::function throws.
 */
#include "editor/EditorPrompt.h"

#include "editor/EditorState.h"
#include "tv/Commands.h"

uint16_t AskEditorPrompt(int request, void* info) {
  return EditorState.Prompt ? EditorState.Prompt(request, info) : cmCancel;
}
