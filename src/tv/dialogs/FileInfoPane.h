// TFileInfoPane: two lines under the file dialog's list: the directory and
// wildcard, then the focused entry's name, size and date.
#pragma once
#include <string>

#include "sys/DirectoryList.h"
#include "tv/View.h"

class TFileInfoPane : public TView {
 public:
  explicit TFileInfoPane(const TRect& bounds);
  void Draw() override;
  TPalette GetPalette() const override;
  void HandleEvent(TEvent& event) override;

  std::string Path;  // directory and wildcard
  sys::TDirEntry Entry;
  bool HasEntry = false;
};
