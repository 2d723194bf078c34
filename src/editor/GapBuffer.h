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
  bool Allocate(int32_t size);
  void Free();
  bool Allocated() const { return Data != nullptr; }
  void SetGrowthRule(TGrowthRule rule) { Rule = rule; }
  // True when a text of `need` bytes fits, after the rule grew or shrank
  // the block; a failed shrink keeps the larger block.
  bool Resize(int32_t need);
  // Gives the block exactly `size` bytes, keeping the text, the gap's place
  // and the undo bytes; false when memory is short or the text does not fit.
  bool SetSize(int32_t size);

  // The text's state.
  const char* Buffer() const { return Data; }
  int32_t BufferSize() const { return Size; }
  int32_t TextLength() const { return Length; }
  int32_t GapOffset() const { return Gap; }
  int32_t GapLength() const { return Size - Length; }
  int32_t LineCount() const { return Lines; }
  int32_t UndoDeleted() const { return KeptBytes; }
  int32_t UndoInserted() const { return InsertedBytes; }
  // The last n bytes of the block, for a loader to fill before SetTextLength.
  char* Tail(int32_t n) { return Data + Size - n; }
  // Takes the last `length` bytes of the block as the whole text, with the
  // gap at its start and no undo run.
  void SetTextLength(int32_t length);
  // Copies `text` in as the whole text (cut to the block's size).
  void SetText(std::string_view text);

  // The text before and behind the gap, and pieces of it.
  std::string_view Before() const { return {Data, static_cast<size_t>(Gap)}; }
  std::string_view After() const {
    return {Data + Gap + GapLength(), static_cast<size_t>(Length - Gap)};
  }
  std::string Text() const { return Text(0, Length); }
  std::string Text(int32_t from, int32_t to) const;
  // The characters from..to-1 in one piece; a gap between them moves to
  // the nearer end first (which ends the undo run).
  const char* Span(int32_t from, int32_t to);
  // Whether p points into the block (a source that a resize may move).
  bool Owns(const char* p) const { return Data && p >= Data && p < Data + Size; }

  // Changes at the gap. MoveGap(p) puts the gap at p, which ends the undo
  // run when the gap moves. With `undo`, what is deleted is kept in the gap
  // and what is inserted is counted for the run.
  void MoveGap(int32_t p);
  void EndUndoRun() { KeptBytes = InsertedBytes = 0; }
  // Deletes the n characters before the gap; of them, the first `keep`
  // become the oldest kept bytes and the rest must be ones the run inserted.
  void DeleteBefore(int32_t n, int32_t keep, bool undo);
  // Deletes the n characters behind the gap; with `undo` they become the
  // newest kept bytes.
  void DeleteAfter(int32_t n, bool undo);
  // Inserts n characters at the gap (which must have room) and returns the
  // number of line breaks among them.
  int32_t Insert(const char* text, int32_t n, bool undo);
  // The kept bytes, in text order.
  const char* UndoBytes() const { return Data + Gap + GapLength() - KeptBytes; }
  // Maps every byte of the text through `map`, and counts the lines anew.
  void Translate(const uint8_t* map);

  // Positional primitives: text positions in and out. A CR LF pair split
  // at `split` (the editor's cursor) counts as broken there: the line of
  // its LF starts at the split.
  int32_t BufferIndex(int32_t p) const { return p < Gap ? p : p + GapLength(); }
  uint8_t CharAt(int32_t p) const { return static_cast<uint8_t>(Data[BufferIndex(p)]); }
  int32_t LineStartOf(int32_t p, int32_t split = -1) const;
  int32_t LineEndOf(int32_t p) const;  // the CR ending p's line, or TextLength
  int32_t NextCharOf(int32_t p) const;
  int32_t PrevCharOf(int32_t p) const;
  int32_t NextLineOf(int32_t p) const;  // next line's start, or TextLength
  int32_t PrevLineOf(int32_t p, int32_t split = -1) const;
  int32_t NextWordOf(int32_t p) const;
  int32_t PrevWordOf(int32_t p) const;
  int32_t MoveByLines(int32_t p, int32_t count, int32_t split = -1) const;
  int32_t ColumnOf(int32_t lineStart, int32_t p) const;
  // The column after n characters of text that start at `column`.
  static int32_t ColumnAfter(int32_t column, const char* text, int32_t n);
  int32_t OffsetOfColumn(int32_t lineStart, int32_t column) const;
  static int32_t CountLineBreaks(const char* block, int32_t n);
  // CR characters among the text positions from..to-1.
  int32_t CountLineBreaksIn(int32_t from, int32_t to) const;

  // Whether the buffer's invariants hold; `why` names the first broken one.
  bool InvariantsHold(std::string* why = nullptr) const;

  // The lowest text position changed since the last call (INT32_MAX when
  // nothing changed), for the one reader that keeps what it learnt of the
  // text before it (the auto wrap).
  int32_t TakeLowestChange() {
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
