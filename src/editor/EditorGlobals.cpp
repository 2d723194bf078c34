/*
 * Gives the editors' shared variables their storage and starting values.
 */
#include "editor/EditorGlobals.h"

TTextEditor* Clipboard = nullptr;
uint32_t SpellOptions = 60;
std::function<void(TTextEditor&)> SpellCheckHook;
std::function<void(TTextEditor&)> SpellOptionsHook;
