// Undo and redo through a text's whole history: random edits, block
// operations, movements, undos and redos against a model that keeps every
// state the text went through; and a Replace all of a million hits.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "editor/EditText.h"
#include "editor/EditorState.h"
#include "editor/SearchState.h"
#include "editor/TextEditor.h"

namespace {

// The states a user can reach by undo and redo, the current one at `At`.
struct TStates {
  std::vector<std::string> Texts;
  size_t At = 0;
  bool RunOpen = false;  // Texts[At] is still growing with the open run
  long Saved = 0;        // the index saved, or -1 when it can no longer be reached

  void Changed(const std::string& text, bool run) {
    if (run && RunOpen) {
      Texts[At] = text;
      return;
    }
    Texts.resize(++At);
    if (Saved >= static_cast<long>(At)) Saved = -1;
    Texts.push_back(text);
    RunOpen = run;
  }
  void DropRedo() {
    Texts.resize(At + 1);
    if (Saved > static_cast<long>(At)) Saved = -1;
  }
};

TEST(UndoHistory, RandomEditsBlocksMovementsUndosAndRedosMatchEveryState) {
  std::mt19937 rng(22);
  auto below = [&rng](int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); };
  const char alphabet[] = "ab  \r\n\t";
  // The clipboard's text: no history of its own.
  TEditText clip;
  clip.UndoEnabled = false;
  ASSERT_TRUE(clip.Allocate(1 << 12));
  clip.SetText("[x\r\ny]");
  clip.SetBlock(0, clip.TextLength(), false);
  for (int round = 0; round < 20; ++round) {
    TEditText ed;
    ASSERT_TRUE(ed.Allocate(1 << 16));
    ed.SetText("one two\r\nthree  \r\nfour");
    const bool autoIndent = round % 2 == 0;
    TStates m{{ed.String()}};
    for (int step = 0; step < 400; ++step) {
      const std::string before = ed.String();
      const int32_t length = ed.TextLength();
      const int32_t cursor = ed.CursorOffset();
      const int32_t deleted = ed.UndoDeleted(), inserted = ed.UndoInserted();
      auto changedBy = [&](bool run) {
        // A step of its own ends the open run, whatever it changes.
        if (!run) m.RunOpen = false;
        // A change at the cursor shows in the run, even one that leaves the
        // text as it was.
        const bool runGrew = run && (ed.UndoDeleted() != deleted || ed.UndoInserted() != inserted);
        if (ed.String() == before && !runGrew) return;
        m.DropRedo();
        m.Changed(ed.String(), run);
        // A run that took back all it did leaves nothing to undo.
        if (run && ed.UndoDeleted() == 0 && ed.UndoInserted() == 0 &&
            ed.String() == m.Texts[m.At - 1]) {
          m.Texts.pop_back();
          --m.At;
          m.RunOpen = false;
        }
      };
      const int32_t op = below(16);
      if (op < 3) {  // a movement, perhaps selecting
        const int32_t p = below(length + 1);
        ed.MoveCursor(p, below(3) == 0 ? selExtend : 0);
        if (ed.CursorOffset() != cursor) m.RunOpen = false;
      } else if (op < 6) {  // typing
        ed.InsertChars(&alphabet[below(sizeof alphabet - 1)], 1, false);
        changedBy(true);
      } else if (op < 8) {  // Backspace, Del
        const int32_t c = ed.CursorOffset();
        if (op == 6)
          ed.DeleteSpan(ed.PrevCharOf(c), c, true);
        else
          ed.DeleteSpan(c, ed.NextCharOf(c), true);
        changedBy(true);
      } else if (op == 8) {
        ed.BeginStep();
        ed.InsertFrom(clip, false);
        ed.EndStep();
        changedBy(false);
      } else if (op == 9) {
        ed.BeginStep();
        ed.DeleteBlock();
        ed.EndStep();
        changedBy(false);
      } else if (op == 10) {
        ed.BreakLine(0, autoIndent);
        changedBy(false);
      } else if (op == 11) {  // changes at several places as one step
        ed.BeginStep();
        for (int32_t n = below(4); n >= 0; --n) {
          const int32_t p = below(ed.TextLength() + 1);
          ed.SetBlock(p, std::min<int32_t>(ed.TextLength(), p + below(3)), false);
          ed.InsertChars("xyz", below(4), false);
        }
        ed.EndStep();
        changedBy(false);
      } else if (op == 12) {  // the blank rule after a command joins the step before
        ed.TrimTrailingBlanks(0);
        if (ed.String() != before) {
          m.DropRedo();
          if (m.At > 0) {
            m.Texts[m.At] = ed.String();
            // The state it joins is gone, the saved one too.
            if (m.Saved == static_cast<long>(m.At)) m.Saved = -1;
          } else
            m.Changed(ed.String(), false);
          m.RunOpen = false;
        }
        if (ed.CursorOffset() != cursor) m.RunOpen = false;
      } else if (op == 13) {
        ed.MarkSaved();
        m.Saved = static_cast<long>(m.At);
        m.RunOpen = false;
      } else if (op == 14) {
        ed.Undo();
        m.RunOpen = false;
        if (m.At > 0) {
          --m.At;
          ASSERT_EQ(ed.Modified, static_cast<long>(m.At) != m.Saved) << "undo at step " << step;
        }
      } else {
        ed.Redo();
        if (m.At + 1 < m.Texts.size()) {
          ++m.At;
          ASSERT_EQ(ed.Modified, static_cast<long>(m.At) != m.Saved) << "redo at step " << step;
        }
      }
      ASSERT_EQ(ed.String(), m.Texts[m.At])
          << "round " << round << " step " << step << " op " << op;
      std::string why;
      ASSERT_TRUE(ed.InvariantsHold(&why)) << why << " at step " << step;
      ASSERT_EQ(ed.CanUndo(), m.At > 0) << "step " << step;
      ASSERT_EQ(ed.CanRedo(), m.At + 1 < m.Texts.size()) << "step " << step;
    }
  }
}

TEST(UndoHistory, ReplaceAllOfAMillionHitsIsOneStepUndoneToTheExactBytes) {
  std::string text;
  for (int i = 0; i < 1050000; ++i) text += "cat dog\r\n";
  text.resize(10 << 20, 'z');
  TTextEditor ed(TRect(0, 0, 80, 23), nullptr, nullptr, nullptr, 16 << 20);
  ed.Text.SetText(text);
  EditorState.SearchText = "cat";
  EditorState.ReplaceText = "tiger";
  EditorState.SearchOptions = soCaseSensitive | soDoReplace | soReplaceAll;
  ed.RepeatSearch();
  const std::string replaced = ed.Text.String();
  ASSERT_EQ(replaced.size(), text.size() + 2 * 1050000);
  EXPECT_TRUE(ed.Text.Modified);
  ed.Text.Undo();
  EXPECT_TRUE(ed.Text.String() == text);
  EXPECT_FALSE(ed.Text.Modified);
  EXPECT_FALSE(ed.Text.CanUndo());
  ed.Text.Redo();
  EXPECT_TRUE(ed.Text.String() == replaced);
  EXPECT_TRUE(ed.Text.Modified);
  std::string why;
  EXPECT_TRUE(ed.Text.InvariantsHold(&why)) << why;
}

}  // namespace
