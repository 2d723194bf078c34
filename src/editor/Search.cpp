// The search commands; the dialogs and the search come with the search
// module, until then these commands do nothing.
#include "editor/TextEditor.h"

void TTextEditor::Find() {}
void TTextEditor::Replace() {}
void TTextEditor::RepeatSearch() {}
