/*
 * Fills a two-column list from a directory listing and reports the user's moves in it to the
 * owner. ReadDirectory rebuilds Entries, and drawing, focusing and letter search all index that
 * vector. The broadcasts carry pointers into it, so a receiver that needs an entry beyond the next
 * ReadDirectory must copy it.
 */
#include "tv/dialogs/FileList.h"

#include <algorithm>

#include "sys/Wildcard.h"
#include "tv/Group.h"
#include "tv/term/Cp866.h"

TFileList::TFileList(const TRect& bounds, TScrollBar* scrollBar)
    : TListViewer(bounds, 2, nullptr, scrollBar) {
  SetRange(0);
}

// Gives null for an index outside Entries, which the broadcasts pass on as "no entry".
const sys::TDirEntry* TFileList::Entry(int item) const {
  if (item < 0 || item >= static_cast<int>(Entries.size())) return nullptr;
  return &Entries[static_cast<size_t>(item)];
}

std::string TFileList::GetText(int item, int maxLen) {
  const sys::TDirEntry* e = Entry(item);
  if (!e) return {};
  std::string text = e->IsDirectory ? e->Name + "/" : e->Name;
  return text.substr(0, static_cast<size_t>(std::max(0, maxLen)));
}

void TFileList::ReadDirectory(const std::string& directory, const std::string& wildcard) {
  std::vector<sys::TDirEntry> all;
  sys::ListDirectory(directory, all);
  bool showHidden = !wildcard.empty() && wildcard[0] == '.';
  Entries.clear();
  if (directory != "/") {
    sys::TDirEntry up;
    up.Name = "..";
    up.IsDirectory = true;
    Entries.push_back(up);
  }
  // Two passes put directories before files while keeping the order of the listing; the wildcard
  // filters files only.
  for (const sys::TDirEntry& e : all)
    if (e.IsDirectory && (showHidden || e.Name[0] != '.')) Entries.push_back(e);
  for (const sys::TDirEntry& e : all)
    if (!e.IsDirectory && (showHidden || e.Name[0] != '.') && sys::WildcardMatch(wildcard, e.Name))
      Entries.push_back(e);
  Focused = 0;
  TopItem = 0;
  SetRange(static_cast<int>(Entries.size()));
  FocusItemNum(0);
  // Reached only for "/", since any other directory has at least "..": the null entry tells the
  // owner that nothing is focused.
  if (Range == 0) Message(Owner, evBroadcast, cmFileFocused, nullptr);
  DrawView();
}

void TFileList::FocusItem(int item) {
  TListViewer::FocusItem(item);
  Message(Owner, evBroadcast, cmFileFocused, const_cast<sys::TDirEntry*>(Entry(item)));
}

void TFileList::SelectItem(int item) {
  Message(Owner, evBroadcast, cmFileDoubleClicked, const_cast<sys::TDirEntry*>(Entry(item)));
}

void TFileList::HandleEvent(TEvent& event) {
  // A letter (capitals too: Shift may come with them) jumps to the next
  // entry that begins with it; a Cyrillic one too, as names are shown in
  // code page 866, rather than passing on to a button on its key.
  if (event.What == evKeyDown &&
      (event.KeyDown.ControlKeyState & (kbCtrlShift | kbAltShift)) == 0) {
    uint8_t c = event.KeyDown.CharCode();
    if (c > ' ' && c != 0x7F && Range > 0) {
      const uint8_t lower = Cp866ToLower(c);
      // Starts after the focused entry and wraps round to it last: with Range 5 and Focused 3 it
      // tries 4, 0, 1, 2, 3.
      for (int step = 1; step <= Range; ++step) {
        int i = (Focused + step) % Range;
        const std::string& name = Entries[static_cast<size_t>(i)].Name;
        if (!name.empty() && Cp866ToLower(static_cast<uint8_t>(name[0])) == lower) {
          FocusItem(i);
          break;
        }
      }
      // The key is consumed even when no name matches.
      ClearEvent(event);
      return;
    }
  }
  TListViewer::HandleEvent(event);
}
