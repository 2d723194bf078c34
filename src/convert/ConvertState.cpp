/*
 * Defines the conversion's global state, reset by assigning a default-constructed object over it.
 */
#include "convert/ConvertState.h"

#include "editor/EditorState.h"

TConvertState ConvertState;

void TConvertState::Reset() {
  *this = TConvertState();
  EditorState.Reset();
}
