/*
 * At static initialisation, hands InstallFreshState a callback that resets EditorState.
 */
#include "support/FreshState.h"

#include "editor/EditorState.h"

namespace {
const bool Installed = InstallFreshState([] { EditorState.Reset(); });
}  // namespace
