// Helpers for the file editor's tests: a prompt that records what it was
// asked and answers from a script, and a guard for the global options.
#pragma once
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "editor/EditorPrompt.h"
#include "editor/EditorState.h"
#include "editor/GlobalOptions.h"
#include "sys/TempDir.h"
#include "tv/Commands.h"

struct TPromptLog {
  struct TRequest {
    int Code;
    std::string Name;
    bool operator==(const TRequest&) const = default;
  };

  TPromptLog() : Saved(EditorState.Prompt) {
    EditorState.Prompt = [this](int code, void* info) -> uint16_t {
      bool named = code != epReplaceUnheld && code != epNoMemory && code != epSaveUntitled &&
                   code != epNotFound && code != epConfirmReplace && code != epFind &&
                   code != epReplace;
      std::string name = named && info ? *static_cast<std::string*>(info) : "";
      if (code == epReplaceUnheld && info) {
        name = static_cast<TUnheldInfo*>(info)->FileName;
        UnheldCount = static_cast<TUnheldInfo*>(info)->Count;
      }
      Asked.push_back({code, name});
      if (code == epSaveAs && !SaveAsNames.empty()) {
        *static_cast<std::string*>(info) = SaveAsNames.front();
        SaveAsNames.pop_front();
        return cmOK;
      }
      if (Answers.empty()) return cmCancel;
      uint16_t a = Answers.front();
      Answers.pop_front();
      return a;
    };
  }
  ~TPromptLog() { EditorState.Prompt = Saved; }

  std::vector<int> Codes() const {
    std::vector<int> codes;
    for (const auto& r : Asked) codes.push_back(r.Code);
    return codes;
  }

  std::vector<TRequest> Asked;
  std::deque<uint16_t> Answers;         // for the questions, in order
  std::deque<std::string> SaveAsNames;  // epSaveAs answers cmOK with these
  size_t UnheldCount = 0;               // of the last epReplaceUnheld
  TEditorPrompt Saved;
};

struct TOptionsGuard {
  explicit TOptionsGuard(uint32_t options) : Saved(EditorState.GlobalOptions) {
    EditorState.GlobalOptions = options;
  }
  ~TOptionsGuard() { EditorState.GlobalOptions = Saved; }
  uint32_t Saved;
};
