// Block transfer to and from files; until it is built these commands do
// nothing.
#include "editor/TextEditor.h"

void TTextEditor::PasteFromFile() {}
void TTextEditor::CopyToFile() {}
