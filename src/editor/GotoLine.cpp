// Goto line; the dialog comes later, until then the command does nothing.
#include "editor/TextEditor.h"

void TTextEditor::GotoLine() {}
