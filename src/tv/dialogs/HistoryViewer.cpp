/*
 * Shows either a stored history list, looked up by id, or a vector of its own. EntryCount and
 * Entry hide the difference, and text, width and range are all worked out through them.
 * HandleEvent ends the modal state with cmOK or cmCancel and leaves the focused item as it is.
 */
#include "tv/dialogs/HistoryViewer.h"

#include <algorithm>

#include "tv/ScrollBar.h"
#include "tv/dialogs/HistoryBlock.h"

THistoryViewer::THistoryViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                               uint32_t historyId)
    : TListViewer(bounds, 1, hScrollBar, vScrollBar), HistoryId(historyId) {
  SetUp(1);  // the newest entry is what the line holds already
}

THistoryViewer::THistoryViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                               std::vector<std::string> entries)
    : TListViewer(bounds, 1, hScrollBar, vScrollBar),
      Entries(std::move(entries)),
      OwnEntries(true) {
  SetUp(0);
}

void THistoryViewer::SetUp(int firstFocused) {
  SetRange(EntryCount());
  // With three entries and firstFocused 1 the list opens on the second; with a single entry there
  // is no item 1, so no focus is set here.
  if (Range > firstFocused) FocusItem(firstFocused);
  // A widest entry of 40 in a view 28 wide gives a range up to 15; short entries give 0 and no
  // scrolling.
  if (HScrollBar) HScrollBar->SetRange(0, std::max(0, HistoryWidth() - Size.X + 3));
}

int THistoryViewer::EntryCount() const {
  return OwnEntries ? static_cast<int>(Entries.size()) : HistoryCount(HistoryId);
}

std::string THistoryViewer::Entry(int index) const {
  // Fetched from the block on each call, so no copy here can go out of date.
  if (!OwnEntries) return HistoryStr(HistoryId, index);
  return index >= 0 && index < static_cast<int>(Entries.size())
             ? Entries[static_cast<size_t>(index)]
             : std::string();
}

TPalette THistoryViewer::GetPalette() const {
  static constexpr char Pal[] = "\x06\x06\x07\x06\x06";
  return TPalette(Pal, 5);
}

std::string THistoryViewer::GetText(int item, int maxLen) {
  return Entry(item).substr(0, static_cast<size_t>(std::max(0, maxLen)));
}

int THistoryViewer::HistoryWidth() const {
  int width = 0;
  // The count is taken once, since counting a history list walks the block.
  for (int i = 0, n = EntryCount(); i < n; ++i)
    width = std::max(width, static_cast<int>(Entry(i).size()));
  return width;
}

void THistoryViewer::HandleEvent(TEvent& event) {
  if ((event.What == evMouseDown && event.Mouse.Double) ||
      (event.What == evKeyDown && event.KeyDown.KeyCode == kbEnter)) {
    // The click goes to the base class first, so that it can focus the row under the mouse before
    // the list closes.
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
