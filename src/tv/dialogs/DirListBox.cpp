/*
 * Builds a flat list of rows that reads as a tree: each row pairs the text to draw, indentation
 * and branch included, with the full path it stands for. NewDirectory rebuilds the rows and then
 * resets range and focus, while GetText and PathOf look rows up by index and answer empty outside
 * the list.
 */
#include "tv/dialogs/DirListBox.h"

#include "sys/DirectoryList.h"
#include "tv/dialogs/Button.h"

namespace {
constexpr const char* Last = "\xC0\xC4";    // └─
constexpr const char* Middle = "\xC3\xC4";  // ├─
}  // namespace

TDirListBox::TDirListBox(const TRect& bounds, TScrollBar* scrollBar)
    : TListViewer(bounds, 1, nullptr, scrollBar) {
  SetRange(0);
}

void TDirListBox::SetState(uint16_t state, bool enable) {
  TListViewer::SetState(state, enable);
  if ((state & sfFocused) && ChDirButton) ChDirButton->MakeDefault(enable);
}

std::string TDirListBox::GetText(int item, int maxLen) {
  if (item < 0 || item >= static_cast<int>(Items.size())) return {};
  return Items[static_cast<size_t>(item)].Text.substr(0, static_cast<size_t>(std::max(0, maxLen)));
}

std::string TDirListBox::PathOf(int item) const {
  if (item < 0 || item >= static_cast<int>(Items.size())) return {};
  return Items[static_cast<size_t>(item)].Path;
}

void TDirListBox::NewDirectory(const std::string& dir) {
  Dir = dir.empty() || dir.back() != '/' ? dir + "/" : dir;
  Items.clear();
  Items.push_back({"/", "/"});
  std::string path = "/";
  size_t depth = 0;
  size_t pos = 1;
  while (pos < Dir.size()) {
    size_t slash = Dir.find('/', pos);
    if (slash == std::string::npos) slash = Dir.size();
    std::string name = Dir.substr(pos, slash - pos);
    pos = slash + 1;
    // Doubled slashes add no row: "/a//b" gives "/", "a" and "b".
    if (name.empty()) continue;
    path += name + "/";
    // For "/usr/lib/" this adds "usr" without indent and path "/usr/", then "lib" indented by 2
    // with "/usr/lib/"; the subdirectories follow at 4.
    Items.push_back({std::string(depth * 2, ' ') + Last + name, path});
    ++depth;
  }
  // Taken before the subdirectories are appended, so it is the row of the directory itself.
  int current = static_cast<int>(Items.size()) - 1;
  std::vector<sys::TDirEntry> entries;
  sys::ListDirectory(Dir, entries);
  std::vector<std::string> subdirs;
  for (const sys::TDirEntry& e : entries)
    if (e.IsDirectory && e.Name[0] != '.') subdirs.push_back(e.Name);
  for (size_t i = 0; i < subdirs.size(); ++i) {
    const char* branch = i + 1 == subdirs.size() ? Last : Middle;
    Items.push_back({std::string(depth * 2, ' ') + branch + subdirs[i], Dir + subdirs[i] + "/"});
  }
  Focused = 0;
  TopItem = 0;
  SetRange(static_cast<int>(Items.size()));
  FocusItemNum(current);
  DrawView();
}
