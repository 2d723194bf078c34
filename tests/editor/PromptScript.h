// Answers the editor's prompts from a list and records what was asked; the
// previous EditorPrompt comes back when the script goes.
#pragma once
#include <deque>
#include <vector>

#include "editor/EditorPrompt.h"
#include "editor/EditorState.h"
#include "tv/Commands.h"

struct TPromptScript {
  explicit TPromptScript(std::deque<uint16_t> answers = {}) : Answers(std::move(answers)) {
    Saved = EditorState.Prompt;
    EditorState.Prompt = [this](int request, void* info) -> uint16_t {
      Asked.push_back(request);
      if (OnAsk) OnAsk(request, info);
      if (Answers.empty()) return cmCancel;
      uint16_t a = Answers.front();
      Answers.pop_front();
      return a;
    };
  }
  ~TPromptScript() { EditorState.Prompt = Saved; }
  int Count(int request) const {
    int n = 0;
    for (int r : Asked) n += r == request;
    return n;
  }

  std::deque<uint16_t> Answers;
  std::vector<int> Asked;
  std::function<void(int, void*)> OnAsk;
  TEditorPrompt Saved;
};
