// The history's steps: recording them, applying them either way, and
// keeping them within the limit.
#include "editor/EditHistory.h"

#include <algorithm>
#include <cstring>

#include "editor/GapBuffer.h"

namespace {

// Where position p of the text before a change of [start, end) by delta
// bytes lies after it; a position inside the span goes to its start.
int32_t MapPast(int32_t p, int32_t start, int32_t end, int32_t delta) {
  if (p <= start) return p;
  return p >= end ? p + delta : start;
}

TBlockState MapPast(const TBlockState& b, int32_t start, int32_t end, int32_t delta) {
  return {MapPast(b.Start, start, end, delta), MapPast(b.End, start, end, delta), b.CursorAtStart};
}

}  // namespace

void TEditHistory::Clear() {
  Done.clear();
  Undone.clear();
  Total = 0;
  Depth = 0;
  Pending = TStep();
  PendingOverflow = false;
  BaseState = SavedState = NextState++;
}

TEditHistory::TSpan TEditHistory::SpanOf(const std::vector<TEdit>& edits) {
  // The span in the text after the edits so far, [start, end): every edit
  // lies within it, and the text outside it is the text before them.
  int32_t start = 0, end = 0, delta = 0;
  bool first = true;
  for (const TEdit& e : edits) {
    const int32_t d = e.Inserted - e.Removed;
    if (first) {
      start = e.At;
      end = e.At + e.Inserted;
      first = false;
    } else {
      start = std::min(start, e.At);
      end = std::max(e.At + e.Inserted, end + d);
    }
    delta += d;
  }
  return {start, end - delta, delta};
}

void TEditHistory::BeginGroup(const TBlockState& before) {
  if (Depth++ > 0) return;
  Pending = TStep();
  Pending.Before = before;
  PendingOverflow = false;
}

void TEditHistory::EndGroup(const TBlockState& after) {
  if (Depth == 0 || --Depth > 0) return;
  if (PendingOverflow) {
    StepOver(PendingSpan, NextState++);
  } else if (!Pending.Edits.empty()) {
    Pending.After = after;
    Pending.Edits.shrink_to_fit();
    Pending.Bytes.shrink_to_fit();
    Add(std::move(Pending));
  }
  Pending = TStep();
  PendingOverflow = false;
}

void TEditHistory::Record(int32_t at, std::string_view removed, int32_t inserted,
                          const TBlockState& before, const TBlockState& after, bool join) {
  const auto removedLength = static_cast<int32_t>(removed.size());
  if (removedLength == 0 && inserted == 0) return;
  DropUndone();
  const TEdit edit{at, removedLength, inserted};
  if (Depth == 0 && join && !Done.empty()) {
    TStep step = std::move(Done.back());
    Done.pop_back();
    Total -= step.Cost();
    step.Edits.push_back(edit);
    step.Bytes.append(removed);
    step.After = after;
    Add(std::move(step));
    return;
  }
  if (Depth == 0) {
    if (sizeof(TStep) + sizeof(TEdit) + removed.size() > Limit) {
      StepOver(SpanOf({edit}), NextState++);
      return;
    }
    TStep step;
    step.Edits.push_back(edit);
    step.Bytes.assign(removed);
    step.Before = before;
    step.After = after;
    Add(std::move(step));
    return;
  }
  if (PendingOverflow) {
    // Only the span is followed from here on.
    const TSpan s = PendingSpan;
    std::vector<TEdit> two{{s.Start, s.End - s.Start, s.End + s.Delta - s.Start}, edit};
    PendingSpan = SpanOf(two);
    return;
  }
  Pending.Edits.push_back(edit);
  Pending.Bytes.append(removed);
  NotePeak(Pending.Edits.capacity() * sizeof(TEdit) + Pending.Bytes.capacity());
  if (Pending.Cost() > Limit) {
    PendingSpan = SpanOf(Pending.Edits);
    PendingOverflow = true;
    Pending.Edits = {};
    Pending.Bytes = {};
  }
}

void TEditHistory::Add(TStep step) {
  step.State = NextState++;
  if (step.Cost() > Limit) {
    StepOver(SpanOf(step.Edits), step.State);
    return;
  }
  Total += step.Cost();
  Done.push_back(std::move(step));
  NotePeak();
  KeepWithin();
}

void TEditHistory::KeepWithin() {
  while (Total > Limit && !Done.empty()) DropOldest();
  while (Total > Limit && !Undone.empty()) {
    Total -= Undone.front().Cost();
    Undone.erase(Undone.begin());
  }
}

void TEditHistory::DropOldest() {
  BaseState = Done.front().State;
  Total -= Done.front().Cost();
  Done.pop_front();
}

void TEditHistory::DropUndone() {
  for (const TStep& s : Undone) Total -= s.Cost();
  Undone.clear();
}

void TEditHistory::StepOver(TSpan span, uint64_t state) {
  // Newest first: each kept step is undone in the text with the change in
  // it, so the change's span is followed back through the steps.
  int32_t start = span.Start, end = span.End;
  const int32_t delta = span.Delta;
  size_t keep = Done.size();
  while (keep > 0) {
    TStep& s = Done[keep - 1];
    const TSpan own = SpanOf(s.Edits);
    if (own.End + own.Delta <= start) {
      s.After = MapPast(s.After, start, end, delta);
      start -= own.Delta;
      end -= own.Delta;
      s.Before = MapPast(s.Before, start, end, delta);
    } else if (own.Start >= end) {
      for (TEdit& e : s.Edits) e.At += delta;
      s.After = MapPast(s.After, start, end, delta);
      s.Before = MapPast(s.Before, start, end, delta);
    } else {
      break;
    }
    --keep;
  }
  // What overlaps the change can no longer be undone, nor anything older.
  while (keep > 0) {
    DropOldest();
    --keep;
  }
  // Every kept state now holds the change: none of them was seen before.
  BaseState = NextState++;
  for (TStep& s : Done) s.State = NextState++;
  (Done.empty() ? BaseState : Done.back().State) = state;
}

bool TEditHistory::Undo(TGapBuffer& text, TBlockState& block) {
  if (Done.empty()) return false;
  TStep& s = Done.back();
  int64_t length = text.TextLength(), peak = length;
  int64_t inserted = 0;
  for (auto e = s.Edits.rbegin(); e != s.Edits.rend(); ++e) {
    length += e->Removed - e->Inserted;
    peak = std::max(peak, length);
    inserted += e->Inserted;
  }
  if (peak > INT32_MAX || !text.Resize(static_cast<int32_t>(peak))) return false;

  std::string back(static_cast<size_t>(inserted), '\0');
  NotePeak(back.size());
  size_t from = s.Bytes.size(), to = back.size();
  for (auto e = s.Edits.rbegin(); e != s.Edits.rend(); ++e) {
    from -= static_cast<size_t>(e->Removed);
    to -= static_cast<size_t>(e->Inserted);
    text.MoveGap(e->At);
    text.CopyText(e->At, e->At + e->Inserted, back.data() + to);
    text.DeleteAfter(e->Inserted, false);
    text.Insert(s.Bytes.data() + from, e->Removed, false);
  }
  block = s.Before;
  Total -= s.Cost();
  s.Bytes = std::move(back);
  TStep step = std::move(s);
  Done.pop_back();
  if (step.Cost() > Limit) {
    // What it inserted is too much to keep: it cannot be redone, nor what
    // came after it.
    DropUndone();
    return true;
  }
  Total += step.Cost();
  Undone.push_back(std::move(step));
  KeepWithin();
  return true;
}

void TEditHistory::AddUndone(int32_t at, int32_t removed, std::string inserted,
                             const TBlockState& before, const TBlockState& after) {
  TStep step;
  step.Edits.push_back({at, removed, static_cast<int32_t>(inserted.size())});
  step.Bytes = std::move(inserted);
  step.Before = before;
  step.After = after;
  step.State = NextState++;
  DropUndone();
  if (step.Cost() > Limit) return;
  Total += step.Cost();
  Undone.push_back(std::move(step));
  NotePeak();
  KeepWithin();
}

bool TEditHistory::Redo(TGapBuffer& text, TBlockState& block) {
  if (Undone.empty()) return false;
  TStep& s = Undone.back();
  int64_t length = text.TextLength(), peak = length;
  int64_t removed = 0;
  for (const TEdit& e : s.Edits) {
    length += e.Inserted - e.Removed;
    peak = std::max(peak, length);
    removed += e.Removed;
  }
  if (peak > INT32_MAX || !text.Resize(static_cast<int32_t>(peak))) return false;

  std::string back(static_cast<size_t>(removed), '\0');
  NotePeak(back.size());
  size_t from = 0, to = 0;
  for (const TEdit& e : s.Edits) {
    text.MoveGap(e.At);
    text.CopyText(e.At, e.At + e.Removed, back.data() + to);
    text.DeleteAfter(e.Removed, false);
    text.Insert(s.Bytes.data() + from, e.Inserted, false);
    from += static_cast<size_t>(e.Inserted);
    to += static_cast<size_t>(e.Removed);
  }
  block = s.After;
  Total -= s.Cost();
  s.Bytes = std::move(back);
  TStep step = std::move(s);
  Undone.pop_back();
  if (step.Cost() > Limit) {
    // Too much to keep for undo; what is still to redo stays valid.
    StepOver(SpanOf(step.Edits), step.State);
    return true;
  }
  Total += step.Cost();
  Done.push_back(std::move(step));
  KeepWithin();
  return true;
}
