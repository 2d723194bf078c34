#include "tv/dialogs/HistoryWindow.h"

#include "tv/ScrollBar.h"
#include "tv/dialogs/HistoryViewer.h"

THistoryWindow::THistoryWindow(const TRect& bounds, uint32_t historyId)
    : TWindow(bounds, std::string(), wnNoNumber) {
  Flags = wfClose;
  TRect r = GetExtent();
  r.Grow(-1, -1);
  TScrollBar* h = StandardScrollBar(sbHorizontal | sbHandleKeyboard);
  TScrollBar* v = StandardScrollBar(sbVertical | sbHandleKeyboard);
  Viewer = Make<THistoryViewer>(r, h, v, historyId);
}

TPalette THistoryWindow::GetPalette() const {
  // Frame passive and active, frame icons, bar page, bar icons, text, focused
  // text: the input line and history entries of the dialog's palette.
  static constexpr char Pal[] = "\x13\x13\x15\x18\x19\x13\x14";
  return TPalette(Pal, 7);
}

void THistoryWindow::HandleEvent(TEvent& event) {
  // A click outside the window closes it.
  if (event.What == evMouseDown && !MouseInView(event.Mouse.Where)) {
    EndModal(cmCancel);
    ClearEvent(event);
    return;
  }
  if (event.What == evCommand && event.Message.Command == cmClose) {
    EndModal(cmCancel);
    ClearEvent(event);
    return;
  }
  TWindow::HandleEvent(event);
}

std::string THistoryWindow::GetSelection() {
  if (!Viewer || Viewer->Range <= 0) return {};
  return Viewer->GetText(Viewer->Focused, 255);
}
