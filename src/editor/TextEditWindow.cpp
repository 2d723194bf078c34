/*
 * Builds an editor window whose scroll bars, indicator and file editor are subviews it owns, and
 * derives its title and closing from the editor it points to. Storing writes the window first and
 * the editor link after it, and the stream constructor reads them back in that order. The type
 * registration must run before such a window is read from a stream.
 */
#include "editor/TextEditWindow.h"

#include "editor/EditorCommands.h"
#include "editor/TextFileEditor.h"
#include "editor/TextIndicator.h"
#include "tv/Frame.h"
#include "tv/ScrollBar.h"
#include "tv/ViewStream.h"
#include "tv/objects/TypeRegistry.h"

TTextEditWindow::TTextEditWindow(const TRect& bounds, const std::string& fileName, int16_t number)
    : TWindow(bounds, "", number) {
  Options |= ofTileable;
  const int w = Size.X, h = Size.Y;
  // The editor shows these while it is active.
  auto* hBar = Insert(std::make_unique<TScrollBar>(TRect(28, h - 1, w - 2, h)));
  auto* vBar = Insert(std::make_unique<TScrollBar>(TRect(w - 1, 1, w, h - 1)));
  auto* indicator = Insert(std::make_unique<TTextIndicator>(TRect(2, h - 1, 26, h)));
  for (TView* v :
       {static_cast<TView*>(hBar), static_cast<TView*>(vBar), static_cast<TView*>(indicator)})
    v->Hide();
  // Leaves the frame free on each side: an 80 by 25 window gives the editor (1, 1) to (79, 24).
  TRect inner = GetExtent();
  inner.Grow(-1, -1);
  Editor = Insert(std::make_unique<TTextFileEditor>(inner, hBar, vBar, indicator, fileName));
}

TTextEditWindow::TTextEditWindow(TStream& s) : TWindow(TRect(0, 0, 23, 6), "", 0) {
  LoadWindow(s);
  Editor = GetSubViewPtr<TTextFileEditor>(s, *this);
}

void TTextEditWindow::Store(TStream& s) const {
  TWindow::Store(s);
  PutSubViewPtr(s, *this, Editor);
}

void TTextEditWindow::HandleEvent(TEvent& event) {
  TWindow::HandleEvent(event);
  if (event.What == evBroadcast && event.Message.Command == cmTitleChanged) {
    // The title is worked out anew in GetTitle, so redrawing the frame is enough.
    if (Frame) Frame->DrawView();
    ClearEvent(event);
  }
}

void TTextEditWindow::SizeLimits(TPoint& min, TPoint& max) {
  TWindow::SizeLimits(min, max);
  min.X = 23;
}

void TTextEditWindow::Close() {
  if (Editor && Editor->IsClipboard())
    Hide();
  else
    TWindow::Close();
}

// The reference points to ShownTitle, which the next call overwrites.
const std::string& TTextEditWindow::GetTitle(int16_t) const {
  if (Editor && Editor->IsClipboard())
    ShownTitle = "Clipboard";
  else if (!Editor || Editor->FileName.empty())
    ShownTitle = "Untitled";
  else
    ShownTitle = Editor->FileName.substr(0, 80) + Editor->FormSuffix();
  // Added after the cut, as the form suffix is, so the whole title can exceed 80.
  if (Editor && !Editor->RecoveredCopy.empty()) ShownTitle += " (recovered)";
  return ShownTitle;
}

void RegisterFileEditorTypes() {
  RegisterType(72, [](TStream& s) -> std::unique_ptr<TObject> {
    return std::make_unique<TTextFileEditor>(s);
  });
  RegisterType(73, [](TStream& s) -> std::unique_ptr<TObject> {
    return std::make_unique<TTextIndicator>(s);
  });
  RegisterType(74, [](TStream& s) -> std::unique_ptr<TObject> {
    return std::make_unique<TTextEditWindow>(s);
  });
}
