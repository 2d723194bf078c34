// The text's side of the history: undo runs handed over as steps, steps
// that group several changes, undo and redo, and the conversion of the
// whole text as a step.
#include <algorithm>

#include "editor/EditText.h"
#include "editor/EditorPrompt.h"

TEditStep::TEditStep(TEditText& text) : Text(text) { Text.BeginStep(); }
TEditStep::~TEditStep() { Text.EndStep(); }

void TEditText::HandOverRun(bool join) {
  // An open run lies at the gap, which lies at the cursor.
  if (UndoEnabled)
    Steps.Record(Buffer.GapOffset() - UndoInserted(),
                 {Buffer.UndoBytes(), static_cast<size_t>(UndoDeleted())}, UndoInserted(),
                 RunBefore, BlockState(), join);
  Buffer.EndUndoRun();
}

void TEditText::RecordUnrun(int32_t inserted) {
  Steps.Changing();
  Steps.Record(Start, String(Start, End), inserted, BlockState(), BlockState());
}

void TEditText::BeginStep() {
  CloseRun();
  if (UndoEnabled) Steps.BeginGroup(BlockState());
}

void TEditText::EndStep() {
  CloseRun();
  if (UndoEnabled) Steps.EndGroup(BlockState());
}

void TEditText::MarkSaved() {
  CloseRun();
  Steps.MarkSaved();
}

bool TEditText::Undo() {
  if (RunOpen()) {
    UndoRun();
    return false;
  }
  if (!Steps.CanUndo()) return false;
  TBlockState block;
  if (!Steps.Undo(Buffer, block)) {
    AskEditorPrompt(epNoMemory, nullptr);
    return false;
  }
  TakeHistoryBlock(block);
  return true;
}

void TEditText::UndoRun() {
  // In place, from the characters the gap keeps: they come back as the
  // block, the cursor at their end. What the run inserted is what a redo
  // puts back.
  const int32_t kept = UndoDeleted();
  const int32_t at = Cursor - UndoInserted();
  const TBlockState before = RunBefore, after = BlockState();
  std::string inserted = UndoEnabled ? String(at, Cursor) : std::string();
  Start = at;
  End = Cursor;
  UndoingRun = true;
  const bool done = InsertBlock(Buffer.UndoBytes(), 0, kept, false, true).Done;
  UndoingRun = false;
  if (!done || !UndoEnabled) return;
  Steps.AddUndone(at, kept, std::move(inserted), before, after);
  if (!Client || !Client->KeepsUnmodified()) Modified = !Steps.AtSavedState();
}

void TEditText::Redo() {
  // Any change, an open run too, has emptied what could be redone.
  if (!Steps.CanRedo()) return;
  TBlockState block;
  if (!Steps.Redo(Buffer, block)) {
    AskEditorPrompt(epNoMemory, nullptr);
    return;
  }
  TakeHistoryBlock(block);
}

void TEditText::TakeHistoryBlock(const TBlockState& block) {
  BlockMarking = false;
  const int32_t length = TextLength();
  Start = std::clamp(block.Start, 0, length);
  End = std::clamp(block.End, Start, length);
  Cursor = block.CursorAtStart ? Start : End;
  // The text changed anywhere: the line is counted from the nearer end.
  Point.Line = Cursor <= length / 2
                   ? CountLineBreaksIn(0, Cursor)
                   : TLineCount(LineCount() - 1 - CountLineBreaksIn(Cursor, length));
  KnownLine = Point.Line;
  KnownLineOffset = LineStartOf(Cursor);
  Point.Column = ColumnOf(KnownLineOffset, Cursor);
  if (!Client || !Client->KeepsUnmodified()) Modified = !Steps.AtSavedState();
  ResizeBuffer(TextLength());
  CheckInvariants();
  if (Client) {
    Client->TextChanged({true, 0, 0});
    Client->BlockMoved(true);
  }
}

void TEditText::Translate(const uint8_t* map) {
  if (TextLength() == 0) return;
  const bool modified = Modified;
  SetBlock(0, 0, false);
  CloseRun();
  // The whole text in one piece is what the step keeps.
  const std::string_view all{Buffer.Span(0, TextLength()), static_cast<size_t>(TextLength())};
  if (UndoEnabled) {
    Steps.Changing();
    Steps.Record(0, all, TextLength(), BlockState(), BlockState());
  }
  Buffer.Translate(map);
  TakeHistoryBlock({});
  // A text that was as saved stays so: the translation is what was opened.
  if (!modified) Steps.MarkSaved();
  Modified = modified;
}
