/*
 * Registers one callback that resets the framework, editor and convert state, in that order.
 */
#include "support/FreshState.h"

#include "convert/ConvertState.h"
#include "editor/EditorState.h"
#include "tv/FrameworkState.h"

namespace {
const bool Installed = InstallFreshState([] {
  Framework.Reset();
  EditorState.Reset();
  ConvertState.Reset();
});
}  // namespace
