// TFileList: the entries of the file dialog's directory: "..", the
// subdirectories (shown with a trailing "/") and the files that match the
// wildcard, each group in name order, in two columns. Moving the focus broadcasts
// cmFileFocused, choosing an entry cmFileDoubleClicked (InfoPtr = the entry).
#pragma once
#include <string>
#include <vector>

#include "sys/DirectoryList.h"
#include "tv/dialogs/ListViewer.h"

class TFileList : public TListViewer {
 public:
  TFileList(const TRect& bounds, TScrollBar* scrollBar);
  std::string GetText(int item, int maxLen) override;
  void FocusItem(int item) override;
  void SelectItem(int item) override;
  void HandleEvent(TEvent& event) override;

  // Lists `directory` (ending with "/"); files must match `wildcard`. Names
  // that begin with "." are left out unless the wildcard begins with one.
  void ReadDirectory(const std::string& directory, const std::string& wildcard);
  const sys::TDirEntry* Entry(int item) const;

  std::vector<sys::TDirEntry> Entries;
};
