// What all editors share for the whole run, in one place: the clipboard,
// the options, the search, and what the application installs for them.
// Reset() brings it back to how a new program finds it.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "editor/EditorOptions.h"
#include "editor/EditorPrompt.h"
#include "editor/GlobalOptions.h"
#include "editor/SearchState.h"
#include "tv/Commands.h"

class TDialog;
class TTextEditor;

struct TEditorState {
  // The editor of the clipboard window; nullptr until the application opens it.
  TTextEditor* Clipboard = nullptr;

  // Starts with the defaults and the mask of the default flags, so that an
  // editor restored from a desktop (which has taken no options) takes them
  // at its first typed character.
  TEditorOptions Options;
  uint32_t GlobalOptions = goBackupFiles | goLoadDesktop | goSaveDesktop | goConfirmExit;
  // The spelling checker's option bits; an editor's stored record ends with
  // their low byte.
  uint32_t SpellOptions = 60;

  // The last Find or Replace, which Search again repeats in any window; it
  // lives for the run and is never stored.
  std::string SearchText;   // at most SearchTextMax characters
  std::string ReplaceText;  // at most SearchTextMax characters
  uint32_t SearchOptions = soPromptReplace;

  // The question asker; until the application installs its own every
  // request is answered with cmCancel.
  TEditorPrompt Prompt = [](int, void*) -> uint16_t { return cmCancel; };
  // The Find and Replace dialogs belong to the search commands, which set
  // these; while one is unset its request answers cmCancel.
  std::function<std::unique_ptr<TDialog>()> FindDialogBuilder;
  std::function<std::unique_ptr<TDialog>()> ReplaceDialogBuilder;
  // The spelling check and its options dialog live above the editor; the
  // application installs them. Empty hooks do nothing.
  std::function<void(TTextEditor&)> SpellCheckHook;
  std::function<void(TTextEditor&)> SpellOptionsHook;

  void Reset() { *this = TEditorState(); }
};

extern TEditorState EditorState;
