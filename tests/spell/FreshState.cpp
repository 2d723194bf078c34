/*
 * Passes InstallFreshState a callback that resets SpellState, during static initialization.
 */
#include "support/FreshState.h"

#include "spell/SpellState.h"

namespace {
const bool Installed = InstallFreshState([] { SpellState.Reset(); });
}  // namespace
