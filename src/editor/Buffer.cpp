// The editor's construction, its buffer and what it hears of the text.
#include <algorithm>

#include "editor/EditorPrompt.h"
#include "editor/EditorState.h"
#include "editor/TextEditor.h"
#include "tv/ScrollBar.h"

TTextEditor::TTextEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                         TEditorIndicator* indicator, int32_t bufferSize)
    : TView(bounds) {
  // Runs before the buffer is allocated, so the text already has this view as its client when its
  // length is set.
  InitState();
  HorzScrollBar = hScrollBar;
  VertScrollBar = vScrollBar;
  Indicator = indicator;
  Text.UndoEnabled = true;
  AllocBuffer(bufferSize);
  Text.SetTextLength(0);
  TakeOptions();
}

TTextEditor::~TTextEditor() {
  // The clipboard pointer is shared by the editors; clearing it keeps them from reaching a
  // destroyed one, since copy and paste test it for null.
  if (EditorState.Clipboard == this) EditorState.Clipboard = nullptr;
  FreeBuffer();
}

void TTextEditor::InitState() {
  GrowMode = gfGrowHiX | gfGrowHiY;
  Options |= ofSelectable;
  EventMask = evMouseDown | evKeyDown | evCommand | evBroadcast | evMouseWheel;
  ShowCursor();
  Text.SetClient(this);
}

void TTextEditor::ReportNoBuffer() {
  AskEditorPrompt(epNoMemory, nullptr);
  Usable = false;
}

// Ignores the command: an editor whose buffer could not be allocated is invalid for every request.
bool TTextEditor::Valid(uint16_t) { return Usable; }

void TTextEditor::AllocBuffer(int32_t size) {
  Usable = Text.Allocate(size);
  if (!Usable) ReportNoBuffer();
}

void TTextEditor::FreeBuffer() { Text.Free(); }

bool TTextEditor::IsClipboard() const { return EditorState.Clipboard == this; }

void TTextEditor::TextChanged(const TTextChange& change) {
  // The cursor's line before the new characters came.
  const int32_t y = Text.CursorPoint().Line - change.LinesAdded;
  if (ScrollPoint.Y > y) ScrollPoint.Y = std::max(ScrollPoint.Y - change.LinesRemoved, y);
  // Keeps the last page filled: 100 lines in a view 25 high allow a top line of at most 75. A text
  // shorter than the view gives a negative limit, which becomes 0.
  ScrollPoint.Y = std::max(0, std::min(ScrollPoint.Y, TextLimit().Y - std::max(Size.Y, 1)));
  if (change.LinesRemoved == 0 && change.LinesAdded == 0) {
    // Widens the range, so several one-line changes before a redraw are all covered.
    ChangedFrom = std::min<int32_t>(ChangedFrom, y);
    ChangedTo = std::max<int32_t>(ChangedTo, y);
    RequestUpdate(upLine);
  } else {
    RequestUpdate(upView);
  }
}

void TTextEditor::BlockMoved(bool blockChanged) { RequestUpdate(blockChanged ? upView : upCursor); }

void TTextEditor::TextReplaced() {
  ScrollPoint = {0, 0};
  RequestUpdate(upView);
}
