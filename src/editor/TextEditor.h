// TTextEditor: a view that shows one text and edits it.
//
// The text, its cursor, its block and its undo run live in a TEditText
// (editor/EditText.h), which makes every change and movement; the editor is
// its client and adds scrolling, the deferral of updates, drawing, the key
// map and the mouse.
//
// The class is split by responsibility: Buffer.cpp (construction, what it
// hears of the text), KeyMap.cpp, EditorEvents.cpp, Typing.cpp, Blocks.cpp
// (the clipboard), Drawing.cpp, Mouse.cpp, EditorStream.cpp, Wrap.cpp, and
// the search, goto-line and block-file commands (Search.cpp, GotoLine.cpp,
// BlockFiles.cpp).
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "editor/EditText.h"
#include "editor/EditorOptions.h"
#include "editor/TextForm.h"
#include "tv/View.h"

class TScrollBar;
class TEditorIndicator;
class TStream;
struct TEditorCommand;
struct TEditorCommandTable;
struct TCommandKeys;

// The largest buffer, and so the largest text, any editor holds: 512 MiB.
constexpr int32_t MaxEditorBuffer = 512 * 1024 * 1024;

// Update flags collected while drawing is deferred.
constexpr uint8_t upCursor = 1;  // cursor, scroll bars, indicator, command states
constexpr uint8_t upLine = 2;    // and the rows of the lines changed in place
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

class TTextEditor : public TView, public TEditorFlags, public TEditTextClient {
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
  bool HearsFocusChanges() const override { return false; }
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
  // Enables the commands of CommandTable by their rules (disables them all
  // while the editor is not active).
  virtual void UpdateCommandStates();
  // The commands this editor carries out and enables (EditorCommandTable.h).
  virtual const TEditorCommandTable& CommandTable() const;

  // State.
  // X: the columns that can be shown; Y: the number of lines.
  TPoint TextLimit() const { return {MaxLineWidth, Text.LineCount()}; }
  // The cursor's column and line, as the screen counts them.
  TPoint CursorPoint() const { return {Text.CursorPoint().Column, Text.CursorPoint().Line}; }
  bool IsClipboard() const;
  // The form of the text's file (TextForm.h), kept in the first reserved byte of the
  // stored record.
  uint8_t TextForm() const { return Reserved[0] & tfFormMask; }
  void SetTextForm(uint8_t form) { Reserved[0] = form & tfFormMask; }
  bool CursorInView() const;

  // Key map and commands.
  static uint16_t LookupKey(const TKeyMap& map, uint16_t keyCode);
  void SetCommandState(uint16_t command, bool enable);

  // Changes of the text through the keys.
  void ToggleOverwrite();
  // A typed character (code 9 or 32..255). `pasted`: it came from pasted
  // text, which is taken as it is, without auto brackets or auto wrap.
  void TypeChar(uint8_t ch, bool center, uint8_t mode, bool pasted = false);
  // The code a typed key enters in this text: a character CP866 lacks goes in as its
  // stand-in where the text's form has one; NotHeld for a character the form cannot
  // hold (also one of CP866 whose code is a stand-in here).
  static constexpr int NotHeld = -1;
  int TypedCode(const TEvent::KeyData& key) const;

  // Clipboard.
  bool CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();
  // The system clipboard (SystemClipboard.cpp): the block goes out as UTF-8,
  // and the desktop's text comes in as a paste does.
  void CopyToSystemClipboard();
  void PasteFromSystemClipboard();

  // Drawing.
  void DrawRows(int32_t row, int32_t count, int32_t lineOffset);
  // Puts `count` columns of the line at lineOffset, from column `first` on, in
  // cells. Colors: normal attribute in the low byte, block attribute in the
  // high. Returns where the row stopped: at the line's CR, the text's end or
  // the first character not shown.
  TOffset FormatRow(TScreenCell* cells, int32_t lineOffset, int32_t first, int32_t count,
                    uint16_t colors) const;
  // The cursor stands between a CR and its LF.
  bool CursorSplitsLineBreak() const;
  void LockUpdates();
  void UnlockUpdates();
  // Every change and movement asks, mostly while updates wait: inline.
  void RequestUpdate(uint8_t flags) {
    PendingUpdate |= flags;
    if (LockDepth == 0) FlushUpdate();
  }
  void FlushUpdate();
  // The cursor's place, the character under it and the modified mark.
  void ShowIndicator();
  void ScrollView(int32_t x, int32_t y);
  void KeepCursorVisible(bool center);
  int32_t OffsetAtPoint(TPoint where) const;  // where: screen coordinates

  // Options (EditorOptions.cpp, Wrap.cpp).
  void TakeOptions();
  void CheckWrap(bool center, uint8_t mode);
  void WrapLine(bool center);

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

  // Peers in the window; the stored record links them (EditorStream.cpp).
  TScrollBar* HorzScrollBar = nullptr;
  TScrollBar* VertScrollBar = nullptr;
  TEditorIndicator* Indicator = nullptr;

 private:
  // Declared before Text, which refers to it.
  std::unique_ptr<TEditText> OwnText = std::make_unique<TEditText>();

 public:
  // The text this editor shows and edits.
  TEditText& Text = *OwnText;
  TPoint ScrollPoint;
  int32_t WrapMargin = 0;
  bool Usable = false;
  bool OverwriteMode = false;
  uint8_t Reserved[75] = {};
  uint32_t AppliedOptionsMask = 0;
  uint8_t LockDepth = 0;
  uint8_t PendingUpdate = 0;
  // The lines that changed in place since the last update (upLine).
  int32_t ChangedFrom = INT32_MAX;
  int32_t ChangedTo = -1;
  int32_t PrefixState = 0;
  int32_t GotoLineValue = 0;
  // What the last walk of the command tables read and left enabled
  // (UpdateCommandStates); no inputs are all ones.
  uint8_t AppliedStateInputs = UINT8_MAX;
  TCommandSet AppliedCommands;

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

  // TEditTextClient.
  void TextChanged(const TTextChange& change) override;
  void BlockMoved(bool blockChanged) override;
  void TextReplaced() override;
  bool KeepsUnmodified() const override { return IsClipboard(); }
};
