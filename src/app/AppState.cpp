#include "app/AppState.h"

#include "convert/ConvertState.h"
#include "spell/SpellState.h"

TAppState AppState;

void TAppState::Reset() {
  *this = TAppState();
  // Both reset the editors' state and the framework's below them.
  SpellState.Reset();
  ConvertState.Reset();
}
