// The history on a bare gap buffer: steps undone and redone against a model
// that keeps every state, the saved state, and the limit on its bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "BufferFixture.h"
#include "editor/EditHistory.h"

namespace {

// A text with its history, changed by edits that record themselves.
struct THistoryText {
  explicit THistoryText(std::string_view text, size_t limit = TEditHistory::DefaultLimit)
      : Text(text, 1 << 16), History(limit) {
    History.Clear();
  }
  // Replaces n bytes at `at` by `with`; `block` is the block after it.
  void Edit(int32_t at, int32_t n, std::string_view with, TBlockState block = {}) {
    Buf().MoveGap(at);
    const std::string removed = Buf().Text(at, at + n);
    History.Changing();
    Buf().DeleteAfter(n, false);
    Buf().Insert(with.data(), static_cast<int32_t>(with.size()), false);
    History.Record(at, removed, static_cast<int32_t>(with.size()), Block, block);
    Block = block;
  }
  bool Undo() { return History.Undo(Buf(), Block); }
  bool Redo() { return History.Redo(Buf(), Block); }
  TGapBuffer& Buf() { return Text.Buf; }
  std::string Str() const { return Text.Buf.Text(); }

  TBufferWith Text;
  TEditHistory History;
  TBlockState Block;
};

// With a small limit older steps go: an undo or a redo may then fail
// early, never give a wrong text.
class EditHistoryRandom : public ::testing::TestWithParam<size_t> {};

TEST_P(EditHistoryRandom, EditsUndosAndRedosMatchEveryKeptState) {
  const size_t limit = GetParam();
  const bool bounded = limit < TEditHistory::DefaultLimit;
  std::mt19937 rng(22);
  auto pick = [&rng](int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); };
  for (int round = 0; round < 40; ++round) {
    THistoryText t("The quick\r\nbrown fox\r\njumps.", limit);
    // states[i] is the text after i steps; `at` is the current one.
    std::vector<std::string> states{t.Str()};
    std::vector<TBlockState> blocks{t.Block};
    size_t at = 0;
    int depth = 0;
    for (int op = 0; op < 300; ++op) {
      const auto length = static_cast<int32_t>(t.Str().size());
      const int32_t kind = pick(10);
      if (kind < 5 || depth > 0) {
        const int32_t p = pick(length + 1);
        const int32_t n = std::min(pick(5), length - p);
        const std::string with = std::string("x\r\ny").substr(0, static_cast<size_t>(pick(4)));
        const TBlockState block{p, p + static_cast<int32_t>(with.size()), pick(2) == 0};
        if (n == 0 && with.empty()) continue;
        t.Edit(p, n, with, block);
        if (depth == 0) {
          states.resize(++at);
          blocks.resize(at);
          states.push_back(t.Str());
          blocks.push_back(block);
        }
        if (depth > 0 && pick(4) == 0) {
          t.History.EndGroup(block);
          --depth;
          states.resize(++at);
          blocks.resize(at);
          states.push_back(t.Str());
          blocks.push_back(block);
        }
      } else if (kind == 5) {
        t.History.BeginGroup(t.Block);
        ++depth;
      } else if (kind < 8) {
        const bool done = t.Undo();
        if (!bounded) {
          ASSERT_EQ(done, at > 0);
        }
        if (done) {
          ASSERT_GT(at, 0u);
          --at;
          EXPECT_EQ(t.Block, blocks[at]);
        } else {
          states.erase(states.begin(), states.begin() + static_cast<ptrdiff_t>(at));
          blocks.erase(blocks.begin(), blocks.begin() + static_cast<ptrdiff_t>(at));
          at = 0;
        }
      } else {
        const bool done = t.Redo();
        if (!bounded) {
          ASSERT_EQ(done, at + 1 < states.size());
        }
        if (done) {
          ASSERT_LT(at + 1, states.size());
          ++at;
          EXPECT_EQ(t.Block, blocks[at]);
        } else {
          states.resize(at + 1);
          blocks.resize(at + 1);
        }
      }
      if (depth == 0) {
        ASSERT_EQ(t.Str(), states[at]) << "round " << round << " op " << op;
        ASSERT_LE(t.History.Bytes(), limit);
      }
      std::string why;
      ASSERT_TRUE(t.Buf().InvariantsHold(&why)) << why;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Limits, EditHistoryRandom,
                         ::testing::Values(TEditHistory::DefaultLimit, size_t{2000}));

// A text with a run of 300 B that a step too large to keep removes or
// replaces; the step before it is undone in the text without the B.
TEST(EditHistory, StepTooLargeIsNotKeptAndTheStepBeforeStaysUndoableWhereItCan) {
  const std::string text = "01234" + std::string(300, 'B') + "56789";
  struct TCase {
    const char* Name;
    int32_t At, N;          // the first step replaces N bytes at At by "xy"
    const char* Large;      // what the large step puts in place of the B
    const char* AfterUndo;  // the text after one undo, or null: nothing to undo
  } cases[] = {
      {"before", 1, 1, "", "0123456789"},   {"touching its start", 3, 2, "", "0123456789"},
      {"behind", 307, 2, "", "0123456789"}, {"behind, with new text", 306, 1, "--", "01234--56789"},
      {"within", 100, 2, "", nullptr},
  };
  for (const TCase& c : cases) {
    THistoryText t(text, 256);
    t.Block = {c.At, c.At, false};
    t.Edit(c.At, c.N, "xy", {c.At, c.At + 2, false});
    const auto from = static_cast<int32_t>(t.Str().find('B'));
    const auto to = static_cast<int32_t>(t.Str().rfind('B')) + 1;
    t.Edit(from, to - from, c.Large);
    const std::string changed = t.Str();
    if (!c.AfterUndo) {
      EXPECT_FALSE(t.History.CanUndo()) << c.Name;
      continue;
    }
    ASSERT_TRUE(t.Undo()) << c.Name;
    EXPECT_EQ(t.Str(), c.AfterUndo) << c.Name;
    const int32_t moved = c.At < from ? c.At : c.At - 300 + static_cast<int32_t>(strlen(c.Large));
    EXPECT_EQ(t.Block, (TBlockState{moved, moved, false})) << c.Name;
    EXPECT_FALSE(t.History.CanUndo()) << c.Name;
    ASSERT_TRUE(t.Redo()) << c.Name;
    EXPECT_EQ(t.Str(), changed) << c.Name;
  }
}

TEST(EditHistory, OldestStepsGoFirstAndAStepTooLargeToRedoEmptiesTheRedoList) {
  THistoryText t(std::string(400, 'a'), 1024);
  for (int32_t i = 0; i < 40; ++i) t.Edit(i, 1, "b");
  EXPECT_LE(t.History.Bytes(), 1024u);
  size_t undone = 0;
  while (t.Undo()) ++undone;
  EXPECT_GT(undone, 0u);
  EXPECT_LT(undone, 40u);
  EXPECT_EQ(t.Str(), std::string(40 - undone, 'b') + std::string(360 + undone, 'a'));
  while (t.Redo()) --undone;
  EXPECT_EQ(undone, 0u);

  // Inserting 2000 bytes costs their length alone; undoing it would keep them.
  t.Edit(0, 0, std::string(2000, 'c'));
  ASSERT_TRUE(t.Undo());
  EXPECT_EQ(t.Str(), std::string(40, 'b') + std::string(360, 'a'));
  EXPECT_FALSE(t.History.CanRedo());
  EXPECT_TRUE(t.History.CanUndo());
}

TEST(EditHistory, TheSavedStateIsKnownAgainWhereverUndoAndRedoReachIt) {
  THistoryText t("abc");
  EXPECT_TRUE(t.History.AtSavedState());
  t.Edit(0, 1, "x");
  t.Edit(1, 1, "y");
  EXPECT_FALSE(t.History.AtSavedState());
  t.History.MarkSaved();
  ASSERT_TRUE(t.Undo());
  EXPECT_FALSE(t.History.AtSavedState());
  ASSERT_TRUE(t.Redo());
  EXPECT_TRUE(t.History.AtSavedState());
  ASSERT_TRUE(t.Undo());
  ASSERT_TRUE(t.Undo());
  EXPECT_FALSE(t.History.AtSavedState());
  // A new change leaves the saved state behind for good.
  t.Edit(0, 0, "z");
  EXPECT_FALSE(t.History.CanRedo());
  ASSERT_TRUE(t.Undo());
  EXPECT_FALSE(t.History.AtSavedState());
  t.History.Clear();
  EXPECT_TRUE(t.History.AtSavedState());
  EXPECT_FALSE(t.History.CanUndo());
}

}  // namespace
