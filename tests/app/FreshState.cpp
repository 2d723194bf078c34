/*
 * Hands InstallFreshState a callback resetting AppState, during static initialization.
 */
#include "support/FreshState.h"

#include "app/AppState.h"

namespace {
const bool Installed = InstallFreshState([] { AppState.Reset(); });
}  // namespace
