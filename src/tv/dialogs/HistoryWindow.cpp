#include "tv/dialogs/HistoryWindow.h"

#include "tv/ScrollBar.h"
#include "tv/dialogs/HistoryViewer.h"

THistoryWindow::THistoryWindow(const TRect& bounds, uint32_t historyId)
    : TWindow(bounds, std::string(), wnNoNumber) {
  TScrollBar *h, *v;
  const TRect r = SetUpFrame(h, v);
  Viewer = Make<THistoryViewer>(r, h, v, historyId);
}

THistoryWindow::THistoryWindow(const TRect& bounds, std::vector<std::string> entries)
    : TWindow(bounds, std::string(), wnNoNumber) {
  TScrollBar *h, *v;
  const TRect r = SetUpFrame(h, v);
  Viewer = Make<THistoryViewer>(r, h, v, std::move(entries));
}

TRect THistoryWindow::SetUpFrame(TScrollBar*& h, TScrollBar*& v) {
  Flags = wfClose;
  TRect r = GetExtent();
  r.Grow(-1, -1);
  h = StandardScrollBar(sbHorizontal | sbHandleKeyboard);
  v = StandardScrollBar(sbVertical | sbHandleKeyboard);
  return r;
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
