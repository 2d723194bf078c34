#include "tv/dialogs/HistoryViewer.h"

#include <algorithm>

#include "tv/ScrollBar.h"
#include "tv/dialogs/HistoryBlock.h"

THistoryViewer::THistoryViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                               uint32_t historyId)
    : TListViewer(bounds, 1, hScrollBar, vScrollBar), HistoryId(historyId) {
  SetRange(HistoryCount(historyId));
  if (Range > 1) FocusItem(1);  // the newest entry is what the line holds already
  if (HScrollBar) HScrollBar->SetRange(0, std::max(0, HistoryWidth() - Size.X + 3));
}

TPalette THistoryViewer::GetPalette() const {
  static constexpr char Pal[] = "\x06\x06\x07\x06\x06";
  return TPalette(Pal, 5);
}

std::string THistoryViewer::GetText(int item, int maxLen) {
  return HistoryStr(HistoryId, item).substr(0, static_cast<size_t>(std::max(0, maxLen)));
}

int THistoryViewer::HistoryWidth() const {
  int width = 0;
  for (int i = 0, n = HistoryCount(HistoryId); i < n; ++i)
    width = std::max(width, static_cast<int>(HistoryStr(HistoryId, i).size()));
  return width;
}

void THistoryViewer::HandleEvent(TEvent& event) {
  if ((event.What == evMouseDown && event.Mouse.Double) ||
      (event.What == evKeyDown && event.KeyDown.KeyCode == kbEnter)) {
    if (event.What == evMouseDown) TListViewer::HandleEvent(event);
    EndModal(cmOK);
    ClearEvent(event);
  } else if ((event.What == evKeyDown && event.KeyDown.KeyCode == kbEsc) ||
             (event.What == evCommand && event.Message.Command == cmCancel)) {
    EndModal(cmCancel);
    ClearEvent(event);
  } else {
    TListViewer::HandleEvent(event);
  }
}
