// What all editors share for the whole run, in one place: the clipboard,
// the options, the search, and what the application installs for them.
// Reset() brings it back, and the framework's state below, to how a new
// program finds them.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "editor/EditorOptions.h"
#include "editor/EditorPrompt.h"
#include "editor/GlobalOptions.h"
#include "editor/SearchState.h"
#include "editor/TextForm.h"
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

  // Whether the files a run opens are examined for their form (TextForm.h;
  // off with --text=bytes). Off, every file is taken as it is.
  bool DetectTextForms = false;
  // The form of a new or empty text: tfAsIs, or with --text=utf-8 UTF-8 with
  // LF ends.
  uint8_t NewTextForm = tfAsIs;

  void Reset();
};

extern TEditorState EditorState;

// Sets DetectTextForms for as long as it lives: a conversion loads its file as it is,
// whatever the run's option says.
class TTextFormDetection {
 public:
  explicit TTextFormDetection(bool on) : Saved(EditorState.DetectTextForms) {
    EditorState.DetectTextForms = on;
  }
  ~TTextFormDetection() { EditorState.DetectTextForms = Saved; }
  TTextFormDetection(const TTextFormDetection&) = delete;
  TTextFormDetection& operator=(const TTextFormDetection&) = delete;

 private:
  bool Saved;
};
