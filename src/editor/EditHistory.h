// TEditHistory: the steps by which a text changed, to undo and redo them.
//
// A step is a list of edits, each replacing `Removed` bytes at `At` by
// `Inserted` bytes, in the order they were made. A step keeps the bytes of
// one side only, the side the text no longer holds: an undoable step keeps
// what its edits removed, a redoable step what they inserted. Undoing takes
// the inserted bytes from the text as it goes, and redoing the removed ones,
// so a typed run costs its lengths and nothing more.
//
// The history holds at most Limit bytes; the oldest steps go first. A step
// larger than that is not kept, but the steps before it stay undoable where
// it did not touch their text: they are moved past its changed span.
//
// The text's states are numbered, so that the state the text was saved in
// is known again when undo or redo comes back to it.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

class TGapBuffer;

// The block and the cursor, which stands at one end of it.
struct TBlockState {
  int32_t Start = 0;
  int32_t End = 0;
  bool CursorAtStart = false;
  bool operator==(const TBlockState&) const = default;
};

class TEditHistory {
 public:
  static constexpr size_t DefaultLimit = size_t{64} << 20;
  explicit TEditHistory(size_t limit = DefaultLimit) : Limit(limit) {}

  bool CanUndo() const { return !Done.empty(); }
  bool CanRedo() const { return !Undone.empty(); }
  // The bytes the history holds, its steps' lists counted in; and the most
  // it held at any time, with what its lists had reserved while they grew.
  size_t Bytes() const { return Total + PendingCost(); }
  size_t PeakBytes() const { return Peak; }

  // A new text: nothing to undo or redo, and the text counts as saved.
  void Clear();
  void MarkSaved() { SavedState = State(); }
  bool AtSavedState() const { return SavedState == State(); }
  void ForgetSaved() { SavedState = UINT64_MAX; }

  // Recording. Changes between BeginGroup and EndGroup form one step
  // (groups nest; the outermost counts); a change outside a group is a
  // step of its own. Every change empties the redo list.
  void BeginGroup(const TBlockState& before);
  void EndGroup(const TBlockState& after);
  bool InGroup() const { return Depth > 0; }
  // Called before any change is made, so that what was undone cannot be
  // redone over it.
  void Changing() {
    if (!Undone.empty()) DropUndone();
  }
  // `removed`: the bytes the edit took away at `at`; `inserted`: how many it
  // put there. With `join` the edit becomes part of the newest step, when
  // there is one (a change that merely follows up the one before).
  void Record(int32_t at, std::string_view removed, int32_t inserted, const TBlockState& before,
              const TBlockState& after, bool join = false);

  // Undoes the newest step in `text` (or redoes the last undone one) and
  // gives the block as it was before (after) that step. False when there is
  // none or the text would not fit; the text is then unchanged.
  bool Undo(TGapBuffer& text, TBlockState& block);
  // A step that was undone elsewhere (the open undo run, undone in place):
  // it replaced `removed` bytes at `at` by `inserted`, which the text no
  // longer holds; it is the next to redo.
  void AddUndone(int32_t at, int32_t removed, std::string inserted, const TBlockState& before,
                 const TBlockState& after);
  // The newest step leaves the block so (outside a group).
  void AmendAfter(const TBlockState& after) {
    if (Depth == 0 && !Done.empty()) Done.back().After = after;
  }
  bool Redo(TGapBuffer& text, TBlockState& block);

 private:
  struct TEdit {
    int32_t At;
    int32_t Removed;
    int32_t Inserted;
  };
  // The span a step changed: [Start, End) of the text before it, which is
  // [Start, End + Delta) after it.
  struct TSpan {
    int32_t Start;
    int32_t End;
    int32_t Delta;
  };
  struct TStep {
    std::vector<TEdit> Edits;
    std::string Bytes;
    TBlockState Before;
    TBlockState After;
    uint64_t State = 0;  // the text's state after the step
    size_t Cost() const { return sizeof(TStep) + Bytes.size() + Edits.size() * sizeof(TEdit); }
  };

  uint64_t State() const { return Done.empty() ? BaseState : Done.back().State; }
  size_t PendingCost() const { return Depth > 0 ? Pending.Cost() : 0; }
  static TSpan SpanOf(const std::vector<TEdit>& edits);
  void Add(TStep step);
  void DropOldest();
  void DropUndone();
  // Moves the kept undo steps past a change of `span` that is not kept;
  // `state` names the text with the change.
  void StepOver(TSpan span, uint64_t state);
  void KeepWithin();
  void NotePeak(size_t extra = 0) { Peak = std::max(Peak, Total + extra); }

  size_t Limit;
  std::deque<TStep> Done;     // oldest first
  std::vector<TStep> Undone;  // the next to redo last
  size_t Total = 0;           // the cost of Done and Undone
  size_t Peak = 0;
  uint64_t BaseState = 0;  // the state before the oldest kept step
  uint64_t SavedState = 0;
  uint64_t NextState = 1;
  int Depth = 0;
  TStep Pending;
  // A group grown past the limit keeps only the span it changed.
  bool PendingOverflow = false;
  TSpan PendingSpan{};
};
