/*
 * Hands InstallFreshState a callback that resets the conversion state during static
 * initialisation.
 */
#include "support/FreshState.h"

#include "convert/ConvertState.h"

namespace {
const bool Installed = InstallFreshState([] { ConvertState.Reset(); });
}  // namespace
