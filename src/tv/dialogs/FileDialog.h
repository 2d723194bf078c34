// TFileDialog: choosing a file by name or from the list of a directory.
//
// Data record: the name line's short string (TFileNameRec, 256 bytes). In
// goes a name, a pattern or a directory with a pattern ("/etc/*.conf"),
// which opens the dialog there with that wildcard; out comes the chosen
// file's full path.
//
// Typing a pattern and choosing filters the list anew and makes it the
// wildcard; typing or choosing a directory changes into it; a file name is
// expanded against the dialog's directory. A name without extension gets
// the wildcard's when the wildcard names one ("mine" with "*.PAL" gives
// "mine.PAL"), unless a file of the bare name exists.
#pragma once
#include <string>

#include "tv/dialogs/Dialog.h"
#include "tv/dialogs/ShortString.h"

class TInputLine;
class TFileList;
class TFileInfoPane;

constexpr uint16_t fdOKButton = 0x0001;       // "O~K~", cmFileOpen
constexpr uint16_t fdOpenButton = 0x0002;     // "~O~pen", cmFileOpen
constexpr uint16_t fdReplaceButton = 0x0004;  // "~R~eplace", cmFileReplace
constexpr uint16_t fdClearButton = 0x0008;    // "~C~lear", cmFileClear (ends at once)
constexpr uint16_t fdHelpButton = 0x0010;     // "Help", cmHelp
constexpr uint16_t fdNoLoadDir = 0x0100;      // no listing until SetData
constexpr uint16_t fdSaveButton = 0x0200;     // "~S~ave", cmFileSave
constexpr uint16_t fdLoadButton = 0x0400;     // "~L~oad", cmFileLoad

constexpr int FileNameMaxLen = 255;
using TFileNameRec = TShortString<FileNameMaxLen>;

class TFileDialog : public TDialog {
 public:
  TFileDialog(const std::string& wildcard, const std::string& title, const std::string& inputLabel,
              uint16_t options, uint32_t historyId);
  void HandleEvent(TEvent& event) override;
  bool Valid(uint16_t command) override;
  using TView::GetData;
  using TView::SetData;
  void GetData(void* rec) override;
  void SetData(const void* rec) override;

  // The name line expanded to a full path against Directory.
  void GetFileName(std::string& name) const;
  // Lists Directory with WildCard again.
  void ReadDirectory();

  std::string WildCard;
  std::string Directory;  // ends with "/"
  TInputLine* FileName = nullptr;
  TFileList* FileList = nullptr;
  TFileInfoPane* InfoPane = nullptr;

 private:
  // What the name line asks for: a file was chosen (true), or the dialog
  // changed its directory or wildcard or refused the name (false).
  bool TakeName(bool initial);
  void ShowDirectory(const std::string& dir, const std::string& wildcard);
  uint16_t ActionCommand = cmFileOpen;
};
