// The editor's construction, the text's state and the invariants.
#include <cstdio>
#include <cstdlib>

#include "editor/EditorPrompt.h"
#include "editor/EditorState.h"
#include "editor/TextEditor.h"
#include "tv/ScrollBar.h"

// Builds an editor around its gap buffer, replaces its text as a whole and checks that the stored
// positions agree with that text. Construction allocates the buffer before SetTextLength, which
// puts block, cursor, scroll position and line cache at zero. SetText ends in the same reset, so
// no offset into the old text outlives it. A failed allocation clears Usable, which Valid then
// reports.
TTextEditor::TTextEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                         TEditorIndicator* indicator, int32_t bufferSize)
    : TView(bounds) {
  InitState();
  HorzScrollBar = hScrollBar;
  VertScrollBar = vScrollBar;
  Indicator = indicator;
  UndoEnabled = true;
  AllocBuffer(bufferSize);
  SetTextLength(0);
  TakeOptions();
}

// The shared clipboard pointer is cleared first, because other editors test it for null before
// they copy or paste.
TTextEditor::~TTextEditor() {
  if (EditorState.Clipboard == this) EditorState.Clipboard = nullptr;
  FreeBuffer();
}

void TTextEditor::InitState() {
  GrowMode = gfGrowHiX | gfGrowHiY;
  Options |= ofSelectable;
  EventMask = evMouseDown | evKeyDown | evCommand | evBroadcast | evMouseWheel;
  ShowCursor();
}

void TTextEditor::ReportNoBuffer() {
  AskEditorPrompt(epNoMemory, nullptr);
  Usable = false;
}

bool TTextEditor::Valid(uint16_t) { return Usable; }

// Assigns Usable both ways, so a later successful allocation makes the editor valid again.
void TTextEditor::AllocBuffer(int32_t size) {
  Usable = TextBuffer.Allocate(size);
  if (!Usable) ReportNoBuffer();
}

void TTextEditor::FreeBuffer() { TextBuffer.Free(); }

bool TTextEditor::ResizeBuffer(int32_t newSize) { return TextBuffer.Resize(newSize); }

bool TTextEditor::IsClipboard() const { return EditorState.Clipboard == this; }

// CachedLine and CachedLineOffset must go back to zero together: LineOf counts from them as a
// known place.
void TTextEditor::SetTextLength(int32_t length) {
  TextBuffer.SetTextLength(length);
  BlockStart = BlockEnd = CursorOffset = 0;
  CursorPoint = {0, 0};
  ScrollPoint = {0, 0};
  CachedLine = CachedLineOffset = 0;
  Modified = false;
  CheckInvariants();
  RequestUpdate(upView);
}

void TTextEditor::SetText(std::string_view text) {
  TextBuffer.SetText(text);
  SetTextLength(TextBuffer.TextLength());
}

std::string TTextEditor::Text() const { return TextBuffer.Text(); }

bool TTextEditor::InvariantsHold(std::string* why) const {
  auto fail = [why](const char* what) {
    if (why) *why = what;
    return false;
  };
  // The buffer is checked first because the later checks read characters through it.
  if (!TextBuffer.InvariantsHold(why)) return false;
  const int32_t length = TextLength();
  if (!(0 <= BlockStart && BlockStart <= BlockEnd && BlockEnd <= length))
    return fail("0 <= BlockStart <= BlockEnd <= TextLength");
  if (CursorOffset != BlockStart && CursorOffset != BlockEnd)
    return fail("the cursor is at one end of the block");
  // Undo takes the inserted characters to be those just before the cursor. After "abc" is typed at
  // offset 10, UndoInserted is 3 and both gap and cursor are at 13, so Undo selects 10 to 13.
  if ((UndoDeleted() != 0 || UndoInserted() != 0) && TextBuffer.GapOffset() != CursorOffset)
    return fail("an open undo run lies at the cursor");
  // The counting checks cost the whole text; they run on small texts only,
  // so that a debug build stays usable on large files.
  if (length <= (1 << 16)) {
    if (CursorPoint.Y != CountLineBreaksIn(0, CursorOffset))
      return fail("cursor line = CR count before the cursor");
    int32_t start = LineStartOf(CursorOffset);
    if (CursorPoint.X != ColumnOf(start, CursorOffset)) return fail("cursor column");
    if (CachedLineOffset < 0 || CachedLineOffset > length ||
        CachedLine != CountLineBreaksIn(0, CachedLineOffset))
      return fail("cached line");
  }
  return true;
}

void TTextEditor::CheckInvariants() const {
#ifndef NDEBUG
  std::string why;
  if (!InvariantsHold(&why)) {
    std::fprintf(stderr, "editor invariant broken: %s\n", why.c_str());
    std::abort();
  }
#endif
}
