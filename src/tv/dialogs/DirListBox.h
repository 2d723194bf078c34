// TDirListBox: the directory tree of the change-directory dialog: the
// components of a path from "/" down, then the subdirectories of the last.
#pragma once
#include <string>
#include <vector>

#include "tv/dialogs/ListViewer.h"

class TButton;

class TDirListBox : public TListViewer {
 public:
  TDirListBox(const TRect& bounds, TScrollBar* scrollBar);
  std::string GetText(int item, int maxLen) override;
  // While the tree has the focus, ChDirButton is the default, so that Enter
  // moves into the focused directory instead of ending the dialog.
  void SetState(uint16_t state, bool enable) override;
  // Shows the tree of `dir` (a full path) and focuses its own entry.
  void NewDirectory(const std::string& dir);
  // The full path of an entry, ending with "/"; empty when there is none.
  std::string PathOf(int item) const;

  std::string Dir;  // the directory shown, ending with "/"
  TButton* ChDirButton = nullptr;

 private:
  struct TDirItem {
    std::string Text;
    std::string Path;
  };
  std::vector<TDirItem> Items;
};
