/*
 * Resetting frees the loaded user dictionary, then resets the editors' state too.
 */
#include "spell/SpellState.h"

#include "editor/EditorState.h"

TSpellState SpellState;

void TSpellState::Reset() {
  *this = TSpellState();
  EditorState.Reset();
}
