// State that all editors share for the whole run.
#pragma once
#include <cstdint>
#include <functional>

class TTextEditor;

// The editor of the clipboard window; nullptr until the application opens it.
extern TTextEditor* Clipboard;

// The spelling checker's option bits; an editor's stored record ends with
// their low byte.
extern uint32_t SpellOptions;

// The spelling check and its options dialog live above the editor; the
// application installs them. Empty hooks do nothing.
extern std::function<void(TTextEditor&)> SpellCheckHook;
extern std::function<void(TTextEditor&)> SpellOptionsHook;
