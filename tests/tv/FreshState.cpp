/*
 * Registers, during static initialization, a callback that resets the shared Framework state.
 */
#include "support/FreshState.h"

#include "tv/FrameworkState.h"

namespace {
const bool Installed = InstallFreshState([] { Framework.Reset(); });
}  // namespace
