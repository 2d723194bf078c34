/*
 * Registers at program start one function that resets framework, editor and spelling state.
 */
#include "support/FreshState.h"

#include "editor/EditorState.h"
#include "spell/SpellState.h"
#include "tv/FrameworkState.h"

namespace {
const bool Installed = InstallFreshState([] {
  Framework.Reset();
  EditorState.Reset();
  SpellState.Reset();
});
}  // namespace
