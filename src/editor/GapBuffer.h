// TGapBuffer: one text in one block of memory, with a gap where it changes.
//
// The block holds the text before the gap at its start, then the gap, then
// the rest of the text up to its end. GapOffset is the text position where
// the gap lies. The last UndoDeleted bytes of the gap keep what the current
// undo run deleted, in text order; UndoInserted counts the characters right
// before the gap that the run inserted. An undo run lives at the gap: moving
// the gap ends it.
//
// Some of the free space may lie elsewhere, as a hole: a gap that goes back
// and forth between two places far apart (the end of a long line and a
// break near its start) leaves part of its space behind, so that changes
// there cost no more than what lies between each change and the last one
// near it. A move of the gap takes whichever of the two is nearer; the hole
// never holds undo bytes. So the text lies in up to three runs (Runs).
//
// The last long scan for a line break and the last long column walk are
// remembered and kept true through every change (RememberedScans.cpp), so
// that asking again about a long line costs nothing.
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
#include <array>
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
  // the block; a failed shrink keeps the larger block. A block that grows
  // for a change at `at`, far from the gap, opens its new space there: the
  // gap moves without the text between being copied (which ends the undo
  // run), and what was left of the old gap becomes the hole. So does one
  // that is nearly full when the change lies very far from the gap.
  bool Resize(TOffset need, TOffset at = -1);
  // Gives the block exactly `size` bytes, keeping the text, the gap's place
  // and the undo bytes; false when memory is short or the text does not fit.
  bool SetSize(TOffset size);

  // The text's state.
  const char* Buffer() const { return Data; }
  TOffset BufferSize() const { return Size; }
  TOffset TextLength() const { return Length; }
  TOffset GapOffset() const { return Gap; }
  TOffset GapLength() const { return Size - Length - HoleLength; }
  // The hole's text position (NoHole when there is none) and its length.
  static constexpr int32_t NoHole = INT32_MAX;
  TOffset HoleOffset() const { return HoleAt; }
  TOffset HoleSize() const { return HoleLength; }
  // A gap move or a scan across more than `bytes` characters is far: a far
  // move back leaves a hole, a far scan is remembered. Tests make it small.
  void SetFarDistance(TOffset bytes) { Far = bytes; }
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

  // The whole text in order, as runs between the gap and the hole (some
  // may be empty), and pieces of it.
  std::array<std::string_view, 3> Runs() const;
  std::string Text() const { return Text(0, Length); }
  std::string Text(TOffset from, TOffset to) const;
  // Copies the characters from..to-1 to `out`.
  void CopyText(TOffset from, TOffset to, char* out) const;
  // The characters from..to-1 in one piece; a gap between them moves to
  // the nearer end first (which ends the undo run), and so does a hole.
  const char* Span(TOffset from, TOffset to);
  // Whether p points into the block (a source that a resize may move).
  bool Owns(const char* p) const { return Data && p >= Data && p < Data + Size; }
  // The end of the piece of the text that holds p and lies together in the
  // block: the gap's or the hole's place, or TextLength.
  TOffset PieceEnd(TOffset p) const {
    const int32_t q = p;
    int32_t e = Gap > q ? Gap : Length;
    if (HoleAt > q && HoleAt < e) e = HoleAt;
    return e;
  }

  // Changes at the gap. MoveGap(p) puts the gap at p, which ends the undo
  // run when the gap moves. With `undo`, what is deleted is kept in the gap
  // and what is inserted is counted for the run.
  void MoveGap(TOffset p) {
    if (p != Gap) MoveGapTo(p, true);
  }
  void EndUndoRun() { KeptBytes = InsertedBytes = 0; }
  // Deletes the n characters before the gap; of them, the first `keep`
  // become the oldest kept bytes and the rest must be ones the run inserted.
  void DeleteBefore(TOffset n, TOffset keep, bool undo);
  // Deletes the n characters behind the gap; with `undo` they become the
  // newest kept bytes.
  void DeleteAfter(TOffset n, bool undo);
  // Inserts n characters at the gap (the free space, with the hole's, must
  // have room) and returns the number of line breaks among them.
  TLineCount Insert(const char* text, TOffset n, bool undo);
  // The kept bytes, in text order.
  const char* UndoBytes() const { return Data + GapEnd() - KeptBytes; }
  // Maps every byte of the text through `map`, and counts the lines anew.
  void Translate(const uint8_t* map);

  // Positional primitives: text positions in and out. A CR LF pair split
  // at `split` (the editor's cursor) counts as broken there: the line of
  // its LF starts at the split.
  int32_t BufferIndex(TOffset p) const {
    const int32_t q = p;
    return q + (q >= Gap ? Size - Length - HoleLength : 0) + (q >= HoleAt ? HoleLength : 0);
  }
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

  // Calls f(run, from, to) for each piece of the text positions [from, to)
  // that lies together in the block (run holds position `from`), in order,
  // until f returns true; true when it did. ForEachRunBack goes from the
  // last piece to the first.
  template <class F>
  bool ForEachRun(int32_t from, int32_t to, F f) const {
    if (HoleLength == 0) {
      if (from < Gap) {
        const int32_t e = to < Gap ? to : Gap;
        if (f(Data + from, from, e)) return true;
        from = e;
      }
      return from < to && f(Data + from + (Size - Length), from, to);
    }
    const TAreas a = Areas();
    if (from < a.First) {
      const int32_t e = to < a.First ? to : a.First;
      if (f(Data + from, from, e)) return true;
      from = e;
    }
    if (from < to && from < a.Second) {
      const int32_t e = to < a.Second ? to : a.Second;
      if (f(Data + from + a.FirstLength, from, e)) return true;
      from = e;
    }
    return from < to && f(Data + from + (Size - Length), from, to);
  }
  template <class F>
  bool ForEachRunBack(int32_t from, int32_t to, F f) const {
    if (HoleLength == 0) {
      if (to > Gap) {
        const int32_t s = from > Gap ? from : Gap;
        if (f(Data + s + (Size - Length), s, to)) return true;
        to = s;
      }
      return to > from && f(Data + from, from, to);
    }
    const TAreas a = Areas();
    if (to > a.Second) {
      const int32_t s = from > a.Second ? from : a.Second;
      if (f(Data + s + (Size - Length), s, to)) return true;
      to = s;
    }
    if (to > from && to > a.First) {
      const int32_t s = from > a.First ? from : a.First;
      if (f(Data + s + a.FirstLength, s, to)) return true;
      to = s;
    }
    return to > from && f(Data + from, from, to);
  }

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
  // Where the gap starts and ends in the block.
  int32_t GapStart() const { return Gap + (HoleAt < Gap ? HoleLength : 0); }
  int32_t GapEnd() const { return GapStart() + GapLength(); }
  // The free areas in text order: the first one's position and length, and
  // the second one's position (NoHole without a hole).
  struct TAreas {
    int32_t First, FirstLength, Second;
  };
  TAreas Areas() const {
    if (Gap < HoleAt) return {Gap, Size - Length - HoleLength, HoleAt};
    return {HoleAt, HoleLength, Gap};
  }
  const char* At(int32_t p) const { return Data + BufferIndex(p); }
  void MoveGapTo(int32_t p, bool mayLeaveHole);
  // Resize's growth to `size` bytes for a change at `at`, far from the gap;
  // false when memory is short.
  bool GrowAt(int32_t size, int32_t at);
  // Moves free space of `length` bytes that starts at block index `start`
  // and lies at text position `from` to text position `to`; nothing else
  // free may lie between.
  void Slide(int32_t start, int32_t length, int32_t from, int32_t to);
  void SwapGapAndHole();
  // Gives the hole's space to the gap.
  void CloseHole();
  // What the remembered scans learn of a change (RememberedScans.cpp).
  bool Remembers() const { return CrFree.From >= 0 || Columns.From >= 0; }
  // Neither a hole nor a remembered scan: a change is as in a buffer with
  // one gap (one test for the three: a From of -1 is ~0).
  bool Plain() const { return (HoleLength | ~CrFree.From | ~Columns.From) == 0; }
  // What a change does first when the buffer is not plain: the hole and the
  // remembered scans follow it. They give the block index where the change
  // takes place (the gap's start, or its end for BeforeDeleteAfter).
  [[gnu::noinline]] int32_t BeforeInsert(const char* text, int32_t n);
  [[gnu::noinline]] int32_t BeforeDeleteBefore(int32_t n);
  [[gnu::noinline]] int32_t BeforeDeleteAfter(int32_t n);
  void NoteInsert(int32_t at, const char* text, int32_t n);
  void NoteDelete(int32_t from, int32_t to);
  bool ScansRemembered() const;
  void Forget() const { CrFree.From = Columns.From = -1; }
  int32_t FindCR(int32_t p) const;
  int32_t FindCRBefore(int32_t p) const;

  // A stretch [From, To) without CR; FromLineStart: From is 0 or follows a
  // CR; ToLineEnd: To is TextLength or a CR. From < 0: none known.
  struct TCrFree {
    int32_t From = -1, To = -1;
    bool FromLineStart = false, ToLineEnd = false;
  };
  // Walking [From, To) from column 0 ends at column Column; LastTab is the
  // last tab among them, or -1. From < 0: none known.
  struct TColumns {
    int32_t From = -1, To = -1, Column = 0, LastTab = -1;
  };
  mutable TCrFree CrFree;
  mutable TColumns Columns;

  char* Data = nullptr;
  int32_t Size = 0;
  int32_t Length = 0;
  int32_t Gap = 0;
  int32_t HoleAt = NoHole;
  int32_t HoleLength = 0;
  int32_t Far = 1 << 16;
  // Where the last far move of the gap without a hole started, or -1.
  int32_t LeftFar = -1;
  int32_t Lines = 1;
  int32_t KeptBytes = 0;
  int32_t InsertedBytes = 0;
  TGrowthRule Rule = nullptr;
  int32_t LowestChange = 0;
};
