/*
 * Draws two rows from state that arrives from outside: the dialog sets Path directly, and
 * cmFileFocused broadcasts deliver the entry. HandleEvent copies the entry, so a later redraw does
 * not depend on the list's vector, which is rebuilt for each directory.
 */
#include "tv/dialogs/FileInfoPane.h"

#include <ctime>

namespace {

std::string DateText(std::time_t t) {
  static const char* const Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm tm{};
  if (!localtime_r(&t, &tm)) return {};
  char buf[32];
  // Padding keeps dates with a four-digit year at 19 characters, as in "Mar  5, 2024  09:07".
  std::snprintf(buf, sizeof buf, "%s %2d, %4d  %02d:%02d", Months[tm.tm_mon % 12], tm.tm_mday,
                tm.tm_year + 1900, tm.tm_hour, tm.tm_min);
  return buf;
}

}  // namespace

TFileInfoPane::TFileInfoPane(const TRect& bounds) : TView(bounds) { EventMask |= evBroadcast; }

TPalette TFileInfoPane::GetPalette() const {
  static constexpr char Pal[] = "\x1E";
  return TPalette(Pal, 1);
}

void TFileInfoPane::Draw() {
  uint8_t color = static_cast<uint8_t>(GetColor(1));
  TDrawBuffer b;
  b.MoveChar(0, ' ', color, Size.X);
  // A long path is shown by its end, which names the directory.
  std::string path = Path;
  // One column stays free at each side: a width of 47 leaves 45.
  int room = Size.X - 2;
  if (room > 0 && static_cast<int>(path.size()) > room)
    path = path.substr(path.size() - static_cast<size_t>(room));
  b.MoveStr(1, path, color);
  WriteLine(0, 0, Size.X, 1, b);

  b.MoveChar(0, ' ', color, Size.X);
  if (HasEntry) {
    std::string name = Entry.IsDirectory ? Entry.Name + "/" : Entry.Name;
    std::string date = Entry.Name == ".." ? std::string() : DateText(Entry.ModTime);
    std::string size = Entry.IsDirectory ? "Directory" : std::to_string(Entry.Size);
    // Laid out from the right. With width 47, a 19-character date starts at 27, the size "1234" at
    // 21, and the name gets 19 columns, ending before a blank.
    int dateX = Size.X - 1 - static_cast<int>(date.size());
    int sizeX = dateX - 2 - static_cast<int>(size.size());
    int nameRoom = std::max(0, sizeX - 2);
    b.MoveStr(1, name.substr(0, static_cast<size_t>(nameRoom)), color);
    if (sizeX > 1) b.MoveStr(sizeX, size, color);
    if (dateX > 1) b.MoveStr(dateX, date, color);
  }
  WriteLine(0, 1, Size.X, 1, b);
  for (int y = 2; y < Size.Y; ++y) WriteChar(0, y, ' ', color, Size.X);
}

void TFileInfoPane::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What == evBroadcast && event.Message.Command == cmFileFocused) {
    auto* e = static_cast<const sys::TDirEntry*>(event.Message.InfoPtr);
    // A null entry means the list is empty, and the second row is then drawn blank.
    HasEntry = e != nullptr;
    if (e) Entry = *e;
    DrawView();
  }
}
