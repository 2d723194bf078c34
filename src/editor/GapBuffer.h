// TGapBuffer: one text in one block of memory, with a gap where it changes.
//
// The block holds the text before the gap at its start, then the gap, then
// the rest of the text up to its end. GapOffset is the text position where
// the gap lies. The last UndoDeleted bytes of the gap keep what the current
// undo run deleted, in text order; UndoInserted counts the characters right
// before the gap that the run inserted. An undo run lives at the gap: moving
// the gap ends it.
//
// Line breaks are CR, or CR LF counted as one unit; a lone LF is an ordinary
// character. The line count is kept by counting CR only among the characters
// that are inserted or deleted.
//
// The block is an anonymous mapping (sys/PageMemory.h): a large one comes
// with huge pages and grows or shrinks by moving pages, never by copying.
// It follows the text by one growth rule (see TGrowthRule); a buffer
// without a rule keeps the size it was given.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/Units.h"

// Code 33 to 255: every character but the control characters and the blank.
inline bool IsWordChar(uint8_t c) { return c >= 33; }

// The size a block should have for a text of `need` bytes (undo bytes
// counted in) when it has `current` bytes: `current` to keep it, -1 when no
// block may hold that much.
using TGrowthRule = int32_t (*)(int32_t need, int32_t current);

class TGapBuffer {
 public:
  TGapBuffer() = default;
  ~TGapBuffer();
  TGapBuffer(const TGapBuffer&) = delete;
  TGapBuffer& operator=(const TGapBuffer&) = delete;

  // Memory. Allocate gives a new, empty block of `size` bytes (false when
  // memory is short, leaving no block); a failure never ends the program.
  bool Allocate(TOffset size);
  void Free();
  bool Allocated() const { return Data != nullptr; }
  void SetGrowthRule(TGrowthRule rule) { Rule = rule; }
  // True when a text of `need` bytes fits, after the rule grew or shrank
  // the block; a failed shrink keeps the larger block.
  bool Resize(TOffset need);
  // Gives the block exactly `size` bytes, keeping the text, the gap's place
  // and the undo bytes; false when memory is short or the text does not fit.
  bool SetSize(TOffset size);

  // The text's state.
  const char* Buffer() const { return Data; }
  TOffset BufferSize() const { return Size; }
  TOffset TextLength() const { return Length; }
  TOffset GapOffset() const { return Gap; }
  TOffset GapLength() const { return Size - Length; }
  TLineCount LineCount() const { return Lines; }
  TOffset UndoDeleted() const { return KeptBytes; }
  TOffset UndoInserted() const { return InsertedBytes; }
  // The last n bytes of the block, for a loader to fill before SetTextLength.
  char* Tail(TOffset n) { return Data + Size - n; }
  // Takes the last `length` bytes of the block as the whole text, with the
  // gap at its start and no undo run.
  void SetTextLength(TOffset length);
  // Copies `text` in as the whole text (cut to the block's size).
  void SetText(std::string_view text);

  // The text before and behind the gap, and pieces of it.
  std::string_view Before() const { return {Data, static_cast<size_t>(Gap)}; }
  std::string_view After() const {
    return {Data + Gap + GapLength(), static_cast<size_t>(Length - Gap)};
  }
  std::string Text() const { return Text(0, Length); }
  std::string Text(TOffset from, TOffset to) const;
  // The characters from..to-1 in one piece; a gap between them moves to
  // the nearer end first (which ends the undo run).
  const char* Span(TOffset from, TOffset to);
  // Whether p points into the block (a source that a resize may move).
  bool Owns(const char* p) const { return Data && p >= Data && p < Data + Size; }

  // Changes at the gap. MoveGap(p) puts the gap at p, which ends the undo
  // run when the gap moves. With `undo`, what is deleted is kept in the gap
  // and what is inserted is counted for the run.
  void MoveGap(TOffset p);
  void EndUndoRun() { KeptBytes = InsertedBytes = 0; }
  // Deletes the n characters before the gap; of them, the first `keep`
  // become the oldest kept bytes and the rest must be ones the run inserted.
  void DeleteBefore(TOffset n, TOffset keep, bool undo);
  // Deletes the n characters behind the gap; with `undo` they become the
  // newest kept bytes.
  void DeleteAfter(TOffset n, bool undo);
  // Inserts n characters at the gap (which must have room) and returns the
  // number of line breaks among them.
  TLineCount Insert(const char* text, TOffset n, bool undo);
  // The kept bytes, in text order.
  const char* UndoBytes() const { return Data + Gap + GapLength() - KeptBytes; }
  // Maps every byte of the text through `map`, and counts the lines anew.
  void Translate(const uint8_t* map);

  // Positional primitives: text positions in and out. A CR LF pair split
  // at `split` (the editor's cursor) counts as broken there: the line of
  // its LF starts at the split.
  int32_t BufferIndex(TOffset p) const { return p < Gap ? p.Value : p + GapLength(); }
  uint8_t CharAt(TOffset p) const { return static_cast<uint8_t>(Data[BufferIndex(p)]); }
  TOffset LineStartOf(TOffset p, TOffset split = -1) const;
  TOffset LineEndOf(TOffset p) const;  // the CR ending p's line, or TextLength
  TOffset NextCharOf(TOffset p) const;
  TOffset PrevCharOf(TOffset p) const;
  TOffset NextLineOf(TOffset p) const;  // next line's start, or TextLength
  TOffset PrevLineOf(TOffset p, TOffset split = -1) const;
  TOffset NextWordOf(TOffset p) const;
  TOffset PrevWordOf(TOffset p) const;
  TOffset MoveByLines(TOffset p, TLineCount count, TOffset split = -1) const;
  TColumn ColumnOf(TOffset lineStart, TOffset p) const;
  // The column after n characters of text that start at `column`.
  static TColumn ColumnAfter(TColumn column, const char* text, TOffset n);
  TOffset OffsetOfColumn(TOffset lineStart, TColumn column) const;
  static TLineCount CountLineBreaks(const char* block, TOffset n);
  // CR characters among the text positions from..to-1.
  TLineCount CountLineBreaksIn(TOffset from, TOffset to) const;

  // Whether the buffer's invariants hold; `why` names the first broken one.
  bool InvariantsHold(std::string* why = nullptr) const;

  // The lowest text position changed since the last call (INT32_MAX when
  // nothing changed), for the one reader that keeps what it learnt of the
  // text before it (the auto wrap).
  TOffset TakeLowestChange() {
    const int32_t p = LowestChange;
    LowestChange = INT32_MAX;
    return p;
  }

 private:
  void Changed(int32_t p) { LowestChange = p < LowestChange ? p : LowestChange; }
  char* Data = nullptr;
  int32_t Size = 0;
  int32_t Length = 0;
  int32_t Gap = 0;
  int32_t Lines = 1;
  int32_t KeptBytes = 0;
  int32_t InsertedBytes = 0;
  TGrowthRule Rule = nullptr;
  int32_t LowestChange = 0;
};
