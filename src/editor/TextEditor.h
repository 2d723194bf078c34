// TTextEditor: a view that holds one text in a gap buffer and edits it.
//
// The text, its gap, its line count and its undo run live in TextBuffer
// (editor/GapBuffer.h); the editor adds the cursor, the block, scrolling and
// drawing. Every change of the text goes through InsertBlock, which first
// moves the gap to the cursor; every move of the cursor or the block goes
// through SetBlock, which leaves the gap where it is and ends the undo run.
// So the gap is wherever the last change left it, and at the cursor while
// an undo run is open. Positions are text positions (0..TextLength).
//
// The class is split by responsibility: Buffer.cpp (construction, state),
// KeyMap.cpp, EditorEvents.cpp, Editing.cpp (changes and undo), Blocks.cpp,
// Drawing.cpp, Mouse.cpp, EditorStream.cpp, Wrap.cpp, and the stubs of the
// search, goto-line and block-file commands.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "editor/EditorOptions.h"
#include "editor/GapBuffer.h"
#include "editor/TextForm.h"
#include "tv/View.h"

class TScrollBar;
class TEditorIndicator;
class TStream;
struct TEditorCommand;
struct TEditorCommandTable;
struct TCommandKeys;

// Select modes of a cursor movement.
// The largest buffer, and so the largest text, any editor holds: 512 MiB.
constexpr int32_t MaxEditorBuffer = 512 * 1024 * 1024;

constexpr uint8_t selExtend = 1;  // the block runs from its anchor to the new place
constexpr uint8_t selLines = 2;   // the block is widened to whole lines

// Update flags collected while drawing is deferred.
constexpr uint8_t upCursor = 1;  // cursor, scroll bars, indicator, command states
constexpr uint8_t upLine = 2;    // and the cursor's row
constexpr uint8_t upView = 4;    // and every row

constexpr int32_t MaxLineWidth = 256;  // columns that can be shown

struct TKeyMapEntry {
  uint16_t KeyCode;
  uint16_t Command;
};
struct TKeyMap {
  const TKeyMapEntry* Entries;
  int Count;
};
// A command whose high byte is FFh selects the key map of the next key.
constexpr uint16_t kmPrefix = 0xFF00;

class TTextEditor : public TView, public TEditorFlags {
 public:
  // A derived class that wants another size or growth rule sets them in
  // its own constructor: virtual calls made from this one do not reach it.
  TTextEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
              TEditorIndicator* indicator, int32_t bufferSize);
  // Reads the stored record (see EditorStream.cpp); the text starts empty.
  explicit TTextEditor(TStream& s);
  ~TTextEditor() override;

  // TView.
  void ChangeBounds(const TRect& bounds) override;
  void Draw() override;
  TPalette GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void SetState(uint16_t state, bool enable) override;
  bool Valid(uint16_t command) override;
  uint32_t StreamType() const override { return 70; }
  void Store(TStream& s) const override;

  // Own virtuals.
  virtual void TranslateKey(TEvent& event);
  virtual void FreeBuffer();
  // A new, empty buffer of `size` bytes; Usable tells whether it came.
  virtual void AllocBuffer(int32_t size);
  virtual bool InsertFromEditor(TTextEditor* editor);
  // True when a text of newSize characters (undo characters counted in)
  // fits, after the buffer's growth rule resized it; without a rule the
  // buffer never grows.
  virtual bool ResizeBuffer(int32_t newSize);
  // Enables the commands of CommandTable by their rules (disables them all
  // while the editor is not active).
  virtual void UpdateCommandStates();
  // The commands this editor carries out and enables (EditorCommandTable.h).
  virtual const TEditorCommandTable& CommandTable() const;

  // Buffer and state.
  // Takes the last `length` bytes of the buffer as the whole text.
  void SetTextLength(int32_t length);
  // Puts `text` in as the whole text, as a loader does.
  void SetText(std::string_view text);
  int32_t BufferSize() const { return TextBuffer.BufferSize(); }
  int32_t TextLength() const { return TextBuffer.TextLength(); }
  int32_t GapLength() const { return TextBuffer.GapLength(); }
  int32_t UndoDeleted() const { return TextBuffer.UndoDeleted(); }
  int32_t UndoInserted() const { return TextBuffer.UndoInserted(); }
  // X: the columns that can be shown; Y: the number of lines.
  TPoint TextLimit() const { return {MaxLineWidth, TextBuffer.LineCount()}; }
  bool IsClipboard() const;
  // The form of the text's file (TextForm.h), kept in the first reserved byte of the
  // stored record.
  uint8_t TextForm() const { return Reserved[0] & tfFormMask; }
  void SetTextForm(uint8_t form) { Reserved[0] = form & tfFormMask; }
  bool HasBlock() const { return BlockStart != BlockEnd; }
  bool CursorInView() const;
  // The text as one string (tests, small texts).
  std::string Text() const;
  // Whether the buffer's invariants hold; `why` names the first broken one.
  bool InvariantsHold(std::string* why = nullptr) const;
  // Aborts on a broken invariant in debug builds; nothing in release.
  void CheckInvariants() const;

  // Positional primitives, the buffer's (GapBuffer.h); a CR LF pair that
  // the cursor splits ends its line at the cursor.
  int32_t BufferIndex(int32_t p) const { return TextBuffer.BufferIndex(p); }
  uint8_t CharAt(int32_t p) const { return TextBuffer.CharAt(p); }
  int32_t LineStartOf(int32_t p) const { return TextBuffer.LineStartOf(p, CursorOffset); }
  int32_t LineEndOf(int32_t p) const { return TextBuffer.LineEndOf(p); }
  int32_t NextCharOf(int32_t p) const { return TextBuffer.NextCharOf(p); }
  int32_t PrevCharOf(int32_t p) const { return TextBuffer.PrevCharOf(p); }
  int32_t NextLineOf(int32_t p) const { return TextBuffer.NextLineOf(p); }
  int32_t PrevLineOf(int32_t p) const { return TextBuffer.PrevLineOf(p, CursorOffset); }
  int32_t NextWordOf(int32_t p) const { return TextBuffer.NextWordOf(p); }
  int32_t PrevWordOf(int32_t p) const { return TextBuffer.PrevWordOf(p); }
  int32_t MoveByLines(int32_t p, int32_t count) const {
    return TextBuffer.MoveByLines(p, count, CursorOffset);
  }
  int32_t ColumnOf(int32_t lineStart, int32_t p) const { return TextBuffer.ColumnOf(lineStart, p); }
  int32_t OffsetOfColumn(int32_t lineStart, int32_t column) const {
    return TextBuffer.OffsetOfColumn(lineStart, column);
  }
  static int32_t CountLineBreaks(const char* block, int32_t n) {
    return TGapBuffer::CountLineBreaks(block, n);
  }
  int32_t CountLineBreaksIn(int32_t from, int32_t to) const {
    return TextBuffer.CountLineBreaksIn(from, to);
  }

  // Key map and commands.
  static uint16_t LookupKey(const TKeyMap& map, uint16_t keyCode);
  void SetCommandState(uint16_t command, bool enable);

  // Changes of the text and undo.
  bool InsertBlock(const char* source, int32_t offset, int32_t length, bool allowUndo,
                   bool selectNew);
  bool InsertChars(const char* text, int32_t length, bool selectNew);
  void DeleteBlock();
  void DeleteSpan(int32_t from, int32_t to, bool blockFirst);
  void BreakLine(uint8_t mode);
  void TrimTrailingBlanks(uint8_t mode);
  void Undo();
  void ToggleOverwrite();
  // A typed character (code 9 or 32..255). `pasted`: it came from pasted
  // text, which is taken as it is, without auto brackets or auto wrap.
  void TypeChar(uint8_t ch, bool center, uint8_t mode, bool pasted = false);

  // Block and clipboard.
  void SetBlock(int32_t newStart, int32_t newEnd, bool cursorAtStart);
  void MoveCursor(int32_t p, uint8_t mode);
  void BeginBlock();
  void HideBlock();
  bool CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();

  // Drawing.
  void DrawRows(int32_t row, int32_t count, int32_t lineOffset);
  // Colors: normal attribute in the low byte, block attribute in the high.
  void FormatRow(TScreenCell* cells, int32_t lineOffset, int32_t width, uint16_t colors) const;
  void LockUpdates();
  void UnlockUpdates();
  void RequestUpdate(uint8_t flags);
  void FlushUpdate();
  void ScrollView(int32_t x, int32_t y);
  void KeepCursorVisible(bool center);
  int32_t OffsetAtPoint(TPoint where) const;  // where: screen coordinates

  // Options (EditorOptions.cpp, Wrap.cpp).
  void TakeOptions();
  void CheckWrap(bool center, uint8_t mode);
  void WrapLine(bool center);
  // The wrap's scans, bounded by the line's start or a limit (Wrap.cpp).
  int32_t CursorLineStart() const;  // from the line cache when it holds the cursor's line
  int32_t NextWordWithin(int32_t p, int32_t limit) const;
  int32_t PrevWordWithin(int32_t p, int32_t lineStart) const;
  bool WordStartsIn(int32_t from, int32_t to) const;
  // Whether [s, c) holds word characters only; remembers it for the next key.
  bool WordOnlyUpTo(int32_t s, int32_t c);

  // Commands of the search, goto-line and block-file dialogs.
  void Find();
  void Replace();
  void RepeatSearch();
  // Selects the next occurrence of text at or after the cursor (options:
  // the so* bits of SearchState.h); false when there is none.
  bool LocateText(std::string_view text, uint32_t options);
  void GotoLine();
  void PasteFromFile();
  void CopyToFile();

  // Fields, in the order of the editor's record.
  TScrollBar* HorzScrollBar = nullptr;
  TScrollBar* VertScrollBar = nullptr;
  TEditorIndicator* Indicator = nullptr;
  TGapBuffer TextBuffer;
  int32_t BlockStart = 0;
  int32_t BlockEnd = 0;
  int32_t CursorOffset = 0;
  TPoint CursorPoint;
  TPoint ScrollPoint;
  int32_t CachedLine = 0;
  int32_t CachedLineOffset = 0;
  int32_t WrapMargin = 0;
  bool Usable = false;
  bool UndoEnabled = true;
  bool Modified = false;
  bool BlockMarking = false;
  bool OverwriteMode = false;
  uint8_t Reserved[75] = {};
  uint32_t AppliedOptionsMask = 0;
  uint8_t LockDepth = 0;
  uint8_t PendingUpdate = 0;
  int32_t PrefixState = 0;
  int32_t GotoLineValue = 0;

  static const TKeyMap KeyMaps[4];

 protected:
  // Runs a command of the table as its group asks; `center`: the cursor's
  // line was out of view before the event.
  void RunCommand(const TEditorCommand& command, const TCommandKeys& keys, bool center);
  void HandleMouse(TEvent& event, uint8_t mode);
  TView* IndicatorView() const;

 private:
  void InitState();
  void ReportNoBuffer();
  // The line of text position p.
  int32_t LineOf(int32_t p) const;
  // The column of the block's start when a change replaces the block by
  // `length` characters of `text` within the cursor's line, known from the
  // cursor's column; -1 when the change may touch the line's start or break.
  int32_t ColumnOfChange(const char* text, int32_t length) const;

  // The wrap's memory: [WrapLineStart, WrapWordTo) held word characters only.
  int32_t WrapLineStart = -1;
  int32_t WrapWordTo = -1;
};
