// TDirListBox: the directory tree of the change-directory dialog: the
// components of a path from "/" down, then the subdirectories of the last.
#pragma once
#include <string>
#include <vector>

#include "tv/dialogs/ListViewer.h"

class TDirListBox : public TListViewer {
 public:
  TDirListBox(const TRect& bounds, TScrollBar* scrollBar);
  std::string GetText(int item, int maxLen) override;
  // Shows the tree of `dir` (a full path) and focuses its own entry.
  void NewDirectory(const std::string& dir);
  // The full path of an entry, ending with "/"; empty when there is none.
  std::string PathOf(int item) const;

  std::string Dir;  // the directory shown, ending with "/"

 private:
  struct TDirItem {
    std::string Text;
    std::string Path;
  };
  std::vector<TDirItem> Items;
};
