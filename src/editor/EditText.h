// TEditText: one text being edited, apart from any view that shows it.
//
// It owns the gap buffer (editor/GapBuffer.h), the cursor, the block, the
// cursor's line and column, one remembered line start, the modified flag and
// the undo run, and makes every change and movement of the text. Every
// change goes through InsertBlock, which first moves the gap to the cursor;
// every move of the cursor or the block goes through SetBlock, which leaves
// the gap where it is and ends the undo run. So the gap is wherever the last
// change left it, and at the cursor while an undo run is open. Positions are
// text positions (0..TextLength).
//
// A view that shows the text is its client (TEditTextClient): it hears of
// each change and movement as it happens and keeps its scrolling in step.
//
// The class is split by responsibility: EditText.cpp (memory, state,
// invariants), Editing.cpp (changes and the undo run), History.cpp (the
// steps of undo and redo), Movement.cpp (the cursor and the block),
// WrapScans.cpp and TextSearch.cpp (the auto wrap's and the search's scans).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/EditHistory.h"
#include "editor/GapBuffer.h"
#include "editor/Units.h"

// Select modes of a cursor movement.
constexpr uint8_t selExtend = 1;  // the block runs from its anchor to the new place
constexpr uint8_t selLines = 2;   // the block is widened to whole lines

// What one change did: whether it fitted, and the line breaks among the
// characters it removed and among those it inserted.
struct TTextChange {
  bool Done = true;
  TLineCount LinesRemoved = 0;
  TLineCount LinesAdded = 0;
};

// What a text tells the view that shows it.
class TEditTextClient {
 public:
  // After a change, with the cursor behind the inserted characters.
  virtual void TextChanged(const TTextChange& change) = 0;
  // After SetBlock, and after a change that did not fit dropped the block;
  // `blockChanged`: the block as shown may differ.
  virtual void BlockMoved(bool blockChanged) = 0;
  // The whole text was taken anew (SetTextLength).
  virtual void TextReplaced() = 0;
  // True when changes leave the modified flag as it is (the clipboard's).
  virtual bool KeepsUnmodified() const = 0;

 protected:
  ~TEditTextClient() = default;
};

class TEditText;

// The changes made while it lives are undone as one step.
class TEditStep {
 public:
  explicit TEditStep(TEditText& text);
  ~TEditStep();
  TEditStep(const TEditStep&) = delete;
  TEditStep& operator=(const TEditStep&) = delete;

 private:
  TEditText& Text;
};

class TEditText {
 public:
  TEditText() = default;
  TEditText(const TEditText&) = delete;
  TEditText& operator=(const TEditText&) = delete;

  void SetClient(TEditTextClient* client) { Client = client; }

  // Memory (GapBuffer.h). A failure never ends the program.
  bool Allocate(TOffset size) { return Buffer.Allocate(size); }
  void Free() { Buffer.Free(); }
  bool Allocated() const { return Buffer.Allocated(); }
  void SetGrowthRule(TGrowthRule rule) { Buffer.SetGrowthRule(rule); }
  bool SetSize(TOffset size) { return Buffer.SetSize(size); }
  // True when a text of newSize characters (undo characters counted in)
  // fits, after the growth rule resized the buffer; without a rule the
  // buffer never grows. `at`: where the change goes (TGapBuffer::Resize).
  bool ResizeBuffer(TOffset newSize, TOffset at = -1) { return Buffer.Resize(newSize, at); }
  // The last n bytes of the buffer, for a loader to fill before SetTextLength.
  char* Tail(TOffset n) { return Buffer.Tail(n); }
  // See TGapBuffer::SetFarDistance.
  void SetFarDistance(TOffset bytes) { Buffer.SetFarDistance(bytes); }

  // Takes the last `length` bytes of the buffer as the whole text and starts
  // over on it: no block, the cursor at the start, no undo run, unmodified.
  void SetTextLength(TOffset length);
  // Puts `text` in as the whole text, as a loader does.
  void SetText(std::string_view text);
  // Maps every byte through `map`, as one step; the cursor goes to the start
  // and the modified flag stays as it was.
  void Translate(const uint8_t* map);

  // The text's state.
  const TGapBuffer& Gap() const { return Buffer; }
  TOffset BufferSize() const { return Buffer.BufferSize(); }
  TOffset TextLength() const { return Buffer.TextLength(); }
  TOffset GapLength() const { return Buffer.GapLength(); }
  TLineCount LineCount() const { return Buffer.LineCount(); }
  TOffset UndoDeleted() const { return Buffer.UndoDeleted(); }
  TOffset UndoInserted() const { return Buffer.UndoInserted(); }
  // An undo run is open: changes at the cursor since it last moved.
  bool RunOpen() const { return UndoDeleted() != 0 || UndoInserted() != 0; }
  bool CanUndo() const { return RunOpen() || Steps.CanUndo(); }
  bool CanRedo() const { return Steps.CanRedo(); }
  // The history of steps (EditHistory.h); the clipboard's (UndoEnabled off)
  // stays empty.
  const TEditHistory& History() const { return Steps; }
  TOffset CursorOffset() const { return Cursor; }
  TOffset BlockStart() const { return Start; }
  TOffset BlockEnd() const { return End; }
  bool HasBlock() const { return Start != End; }
  // The cursor's line and column.
  TTextPoint CursorPoint() const { return Point; }
  TLineCount CachedLine() const { return KnownLine; }
  TOffset CachedLineOffset() const { return KnownLineOffset; }

  // The text as one string, and a piece of it.
  std::string String() const { return Buffer.Text(); }
  std::string String(TOffset from, TOffset to) const { return Buffer.Text(from, to); }
  // Puts the gap at p, which ends the undo run (a step then) when the gap
  // moves; the next change moves it to the cursor again.
  void MoveGap(TOffset p);
  // The block in one piece (a gap inside it moves away first).
  std::string_view BlockSpan();

  // Scans: text positions in and out. A CR LF pair that the cursor splits
  // ends its line at the cursor.
  uint8_t CharAt(TOffset p) const { return Buffer.CharAt(p); }
  TOffset LineStartOf(TOffset p) const { return Buffer.LineStartOf(p, Cursor); }
  TOffset LineEndOf(TOffset p) const { return Buffer.LineEndOf(p); }
  TOffset NextCharOf(TOffset p) const { return Buffer.NextCharOf(p); }
  TOffset PrevCharOf(TOffset p) const { return Buffer.PrevCharOf(p); }
  TOffset NextLineOf(TOffset p) const { return Buffer.NextLineOf(p); }
  TOffset PrevLineOf(TOffset p) const { return Buffer.PrevLineOf(p, Cursor); }
  TOffset NextWordOf(TOffset p) const { return Buffer.NextWordOf(p); }
  TOffset PrevWordOf(TOffset p) const { return Buffer.PrevWordOf(p); }
  TOffset MoveByLines(TOffset p, TLineCount count) const {
    return Buffer.MoveByLines(p, count, Cursor);
  }
  TColumn ColumnOf(TOffset lineStart, TOffset p) const { return Buffer.ColumnOf(lineStart, p); }
  TOffset OffsetOfColumn(TOffset lineStart, TColumn column) const {
    return Buffer.OffsetOfColumn(lineStart, column);
  }
  TLineCount CountLineBreaksIn(TOffset from, TOffset to) const {
    return Buffer.CountLineBreaksIn(from, to);
  }
  // The line of text position p.
  TLineCount LineOf(TOffset p) const;
  // The start of the cursor's line, from the line cache when it holds it.
  TOffset CursorLineStart() const;
  // The start of `line`, walked to from the remembered line (the last line
  // when `line` lies beyond it); RememberLine, for a line of the text, also
  // remembers it.
  TOffset LineStartNear(TLineCount line) const {
    return MoveByLines(KnownLineOffset, line - KnownLine);
  }
  TOffset RememberLine(TLineCount line);
  // Remembers a line start found elsewhere (a caller that knows it).
  void RememberLine(TLineCount line, TOffset lineStart) {
    KnownLine = line;
    KnownLineOffset = lineStart;
    CheckInvariants();
  }

  // Changes. InsertBlock replaces the block by `length` characters from
  // source + offset (none for nullptr), at the cursor; with `selectNew` the
  // new characters become the block. A change that does not fit is reported
  // (epNoMemory), drops the block and comes back not Done.
  TTextChange InsertBlock(const char* source, TOffset offset, TOffset length, bool allowUndo,
                          bool selectNew);
  bool InsertChars(const char* text, TOffset length, bool selectNew);
  // Inserts the block of another text.
  bool InsertFrom(TEditText& source, bool selectNew);
  void DeleteBlock();
  // Deletes from..to around the cursor (which lies between them), or the
  // block when there is one and `blockFirst`.
  void DeleteSpan(TOffset from, TOffset to, bool blockFirst);
  // A line break at the cursor; with `autoIndent` the new line takes the
  // indentation of the cursor's line. The mode of this and of the trim is
  // the keys' (0 or selExtend), never selLines.
  void BreakLine(uint8_t mode, bool autoIndent);
  // Removes the blanks at the end of the cursor's line.
  void TrimTrailingBlanks(uint8_t mode);
  // Undoes the open undo run as the one-run undo always did (its deleted
  // characters come back as the block, the cursor at their end), or else
  // the newest step, putting back the block it found; true when it was a
  // step.
  bool Undo();
  // Does again the step undone last, leaving the block it left.
  void Redo();
  // The changes between BeginStep and EndStep are undone as one step; the
  // pairs nest.
  void BeginStep();
  void EndStep();
  // The text as it is now is the text as saved: undo and redo coming back
  // here clear the modified flag.
  void MarkSaved();
  // The text differs from anything saved, whatever undo and redo do.
  void ForgetSaved() { Steps.ForgetSaved(); }
  // Makes the character at the cursor the block, so that what is typed
  // next replaces it (overwrite mode); the undo run goes on.
  void SelectCharAtCursor();

  // Movements.
  void SetBlock(TOffset newStart, TOffset newEnd, bool cursorAtStart);
  void MoveCursor(TOffset p, uint8_t mode);
  void BeginBlock();
  void HideBlock();

  // The auto wrap's scans, bounded by the line's start or a limit
  // (WrapScans.cpp).
  TOffset NextWordWithin(TOffset p, TOffset limit) const;
  TOffset PrevWordWithin(TOffset p, TOffset lineStart) const;
  bool WordStartsIn(TOffset from, TOffset to) const;
  // The last blank, or the last character but a blank, in [from, to); -1
  // when there is none.
  TOffset LastBlankIn(TOffset from, TOffset to) const;
  TOffset LastNonBlankIn(TOffset from, TOffset to) const;
  // Whether [s, c) holds word characters only; remembers it for the next key.
  bool WordOnlyUpTo(TOffset s, TOffset c);
  // What the wrap knows of the line's first word now reaches p.
  void WordOnlyTo(TOffset p) { WrapWordTo = p; }

  // The search's scan: the first occurrence of `text` at or after p, or -1.
  // `exact`: bytes compare exactly, else the Latin letters fold; with
  // `wholeWords` no word character may touch an occurrence.
  TOffset Find(std::string_view text, TOffset from, bool exact, bool wholeWords) const;

  // Whether the invariants hold; `why` names the first broken one.
  bool InvariantsHold(std::string* why = nullptr) const;
  // Aborts on a broken invariant in debug builds; nothing in release.
  void CheckInvariants() const;

  bool UndoEnabled = true;
  bool Modified = false;
  // Block marking (the keyboard's): movements extend the block until the
  // next change.
  bool BlockMarking = false;

 private:
  TBlockState BlockState() const { return {Start, End, HasBlock() && Cursor == Start}; }
  // Hands the open undo run to the history as a step (with `join`, as part
  // of the newest step), and ends it.
  void CloseRun(bool join = false) {
    if (RunOpen()) HandOverRun(join);
  }
  void HandOverRun(bool join);
  // A change made without an undo run (`inserted` characters in place of
  // the block) is a step of its own, recorded before it is made.
  void RecordUnrun(int32_t inserted);
  // Takes the block after undo or redo changed the text anywhere.
  void TakeHistoryBlock(const TBlockState& block);
  void UndoRun();
  // InsertBlock of characters that the buffer holds, from a copy of them.
  TTextChange InsertCopy(const char* source, TOffset length, bool allowUndo, bool selectNew);

  // The column of the block's start when a change replaces the block by
  // `length` characters of `text` within the cursor's line, known from the
  // cursor's column; -1 when the change may touch the line's start or break.
  int32_t ColumnOfChange(const char* text, int32_t length) const;

  TGapBuffer Buffer;
  TEditTextClient* Client = nullptr;
  int32_t Start = 0;
  int32_t End = 0;
  int32_t Cursor = 0;
  TTextPoint Point;
  int32_t KnownLine = 0;
  int32_t KnownLineOffset = 0;
  // The wrap's memory: [WrapLineStart, WrapWordTo) held word characters only.
  int32_t WrapLineStart = -1;
  int32_t WrapWordTo = -1;
  TEditHistory Steps;
  // The block when the open undo run began; RunBeforeKept: it is set for the
  // run that the next change opens (the block selected on the way).
  TBlockState RunBefore;
  bool RunBeforeKept = false;
  // The open run is being undone in place: that change is not recorded.
  bool UndoingRun = false;
};
