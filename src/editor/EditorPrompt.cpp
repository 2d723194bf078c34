#include "editor/EditorPrompt.h"

#include "tv/Commands.h"

TEditorPrompt EditorPrompt = [](int, void*) -> uint16_t { return cmCancel; };

uint16_t AskEditorPrompt(int request, void* info) {
  return EditorPrompt ? EditorPrompt(request, info) : cmCancel;
}
