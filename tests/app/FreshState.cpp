/*
 * Hands InstallFreshState one function that resets the five global states, registered during
 * static initialisation.
 */
#include "support/FreshState.h"

#include "app/AppState.h"
#include "convert/ConvertState.h"
#include "editor/EditorState.h"
#include "spell/SpellState.h"
#include "tv/FrameworkState.h"

namespace {
const bool Installed = InstallFreshState([] {
  Framework.Reset();
  EditorState.Reset();
  SpellState.Reset();
  ConvertState.Reset();
  AppState.Reset();
});
}  // namespace
