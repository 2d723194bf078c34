/*
 * Runs the dialog around one question: does the name line mean a file, or a directory or pattern
 * to list? Buttons and double-clicked files become commands, which HandleEvent passes to Valid;
 * TakeName then either accepts a file or relists and keeps the dialog open. An accepted name is
 * written back to the line as a full path, from which GetData later fills the record.
 * ShowDirectory keeps Directory, WildCard, the list and the info pane in step.
 */
#include "tv/dialogs/FileDialog.h"

#include <cstring>

#include "sys/FileAttributes.h"
#include "sys/Paths.h"
#include "sys/Wildcard.h"
#include "tv/ScrollBar.h"
#include "tv/dialogs/Button.h"
#include "tv/dialogs/FileInfoPane.h"
#include "tv/dialogs/FileList.h"
#include "tv/dialogs/History.h"
#include "tv/dialogs/InputLine.h"
#include "tv/dialogs/Label.h"
#include "tv/dialogs/MessageBox.h"

namespace {

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

std::string WithSlash(std::string dir) {
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

// The concrete extension of a wildcard such as "*.PAL", with its dot; empty otherwise.
std::string WildcardExtension(const std::string& wildcard) {
  // The last dot decides: "*.tar.gz" gives ".gz", while "*.*" and "*." give nothing to append.
  size_t dot = wildcard.rfind('.');
  if (dot == std::string::npos) return {};
  std::string ext = wildcard.substr(dot);
  return sys::HasWildcards(ext) || ext.size() < 2 ? std::string() : ext;
}

}  // namespace

TFileDialog::TFileDialog(const std::string& wildcard, const std::string& title,
                         const std::string& inputLabel, uint16_t options, uint32_t historyId)
    : TDialog(TRect(15, 1, 64, 20), title), WildCard(wildcard.empty() ? "*.*" : wildcard) {
  Options |= ofCentered;
  Directory = sys::CurrentDirectory();

  FileName = Make<TInputLine>(TRect(3, 3, 31, 4), FileNameMaxLen);
  FileName->SetText(WildCard);
  Make<TLabel>(TRect(2, 2, 3 + CStrLen(inputLabel), 3), inputLabel, FileName);
  Make<THistory>(TRect(31, 3, 34, 4), FileName, historyId);
  TScrollBar* bar = Make<TScrollBar>(TRect(3, 14, 34, 15));
  FileList = Make<TFileList>(TRect(3, 6, 34, 14), bar);
  Make<TLabel>(TRect(2, 5, 8, 6), "~F~iles", FileList);

  struct TAction {
    uint16_t Option;
    const char* Title;
    uint16_t Command;
  };
  static constexpr TAction Actions[] = {
      {fdOpenButton, "~O~pen", cmFileOpen},          {fdOKButton, "O~K~", cmFileOpen},
      {fdSaveButton, "~S~ave", cmFileSave},          {fdLoadButton, "~L~oad", cmFileLoad},
      {fdReplaceButton, "~R~eplace", cmFileReplace}, {fdClearButton, "~C~lear", cmFileClear},
  };
  TRect r(35, 3, 46, 5);
  bool first = true;
  for (const TAction& a : Actions) {
    if (!(options & a.Option)) continue;
    // The first button present is the default, and its command is also what a double-clicked file
    // sends. Clear never takes that role, so a dialog with Clear alone keeps cmFileOpen.
    if (first && a.Command != cmFileClear) ActionCommand = a.Command;
    Make<TButton>(r, a.Title, a.Command, first ? bfDefault : bfNormal);
    first = false;
    r.Move(0, 3);
  }
  Make<TButton>(r, "Cancel", cmCancel, first ? bfDefault : bfNormal);
  r.Move(0, 3);
  if (options & fdHelpButton) Make<TButton>(r, "Help", cmHelp, bfNormal);

  InfoPane = Make<TFileInfoPane>(TRect(1, 16, 48, 18));
  // Listing uses both FileList and InfoPane, so it has to come after the two are made.
  if (!(options & fdNoLoadDir)) ReadDirectory();
  FileName->Select();
}

void TFileDialog::ReadDirectory() { ShowDirectory(Directory, WildCard); }

void TFileDialog::ShowDirectory(const std::string& dir, const std::string& wildcard) {
  Directory = WithSlash(dir);
  WildCard = wildcard;
  // Set before the list is read, because reading can broadcast cmFileFocused, on which the pane
  // redraws itself.
  InfoPane->Path = Directory + WildCard;
  FileList->ReadDirectory(Directory, WildCard);
  InfoPane->DrawView();
}

void TFileDialog::GetFileName(std::string& name) const {
  std::string typed = Trim(FileName->Data);
  // A blank line stands for the directory itself.
  if (typed.empty()) {
    name = Directory;
    return;
  }
  name = sys::FullPath(typed[0] == '/' ? typed : Directory + typed);
  std::string file = sys::FileNameOf(name);
  std::string ext = WildcardExtension(WildCard);
  // An existing directory keeps its bare name too, and a name with a dot anywhere, such as "a.b",
  // is left as typed.
  if (!file.empty() && file.find('.') == std::string::npos && !ext.empty() &&
      !sys::FileExists(name) && !sys::IsDirectory(name))
    name += ext;
}

bool TFileDialog::TakeName(bool initial) {
  std::string typed = Trim(FileName->Data);
  if (typed.empty()) return false;
  std::string full = sys::FullPath(typed[0] == '/' ? typed : Directory + typed);
  std::string file = sys::FileNameOf(full);
  if (sys::HasWildcards(file)) {
    std::string dir = sys::DirectoryOf(full);
    if (!sys::IsDirectory(dir)) {
      if (!initial) MessageBox("Invalid drive or directory", mfError | mfOKButton);
      return false;
    }
    ShowDirectory(dir, file);
  } else if (file.empty() || sys::IsDirectory(full)) {
    ShowDirectory(full, WildCard);
  } else {
    // Only the directory has to exist; the file itself may be new, as when saving.
    if (!sys::IsDirectory(sys::DirectoryOf(full))) {
      if (!initial) MessageBox("Invalid drive or directory", mfError | mfOKButton);
      return false;
    }
    return true;
  }
  // Reached after a change of directory or pattern. The line goes back to the bare wildcard, since
  // Directory now holds the rest.
  FileName->SetText(WildCard);
  return false;
}

bool TFileDialog::Valid(uint16_t command) {
  // These commands do not depend on the name, so the line is neither checked nor rewritten for
  // them.
  if (command == cmValid || command == cmCancel || command == cmFileClear)
    return TDialog::Valid(command);
  if (!TakeName(false)) return false;
  // The line (and so its history) holds the full path from here on.
  std::string name;
  // GetData expands the line once more; as the text now begins with "/", Directory is not put in
  // front a second time.
  GetFileName(name);
  FileName->SetText(name);
  return TDialog::Valid(command);
}

void TFileDialog::HandleEvent(TEvent& event) {
  // A pressed button asks the history to keep the line as typed; the name
  // goes into the history as the full path once it is chosen (Valid), so
  // the typed form would only stand there twice.
  if (event.What == evBroadcast && event.Message.Command == cmRecordHistory) {
    // Cleared before TDialog can hand the broadcast on to the history control.
    ClearEvent(event);
    return;
  }
  if (event.What == evCommand) {
    uint16_t c = event.Message.Command;
    if (c == cmFileOpen || c == cmFileSave || c == cmFileLoad || c == cmFileReplace ||
        c == cmFileClear) {
      ClearEvent(event);
      // A false answer from Valid leaves the dialog running, with the command already used up.
      if (GetState(sfModal) && Valid(c)) EndModal(c);
      return;
    }
  }
  TDialog::HandleEvent(event);
  if (event.What != evBroadcast) return;
  auto* entry = static_cast<const sys::TDirEntry*>(event.Message.InfoPtr);
  // Relisting can broadcast this too, by focusing the first entry. Requiring the list to have the
  // focus keeps that from overwriting the text in the name line.
  if (event.Message.Command == cmFileFocused && entry && FileList->GetState(sfFocused)) {
    FileName->SetText(entry->IsDirectory ? entry->Name + "/" + WildCard : entry->Name);
    FileName->DrawView();
  } else if (event.Message.Command == cmFileDoubleClicked && entry) {
    ClearEvent(event);
    if (entry->IsDirectory) {
      // The entry lies in the list's own vector, which this call rebuilds, so it must not be used
      // afterwards.
      ShowDirectory(sys::FullPath(Directory + entry->Name), WildCard);
      FileName->SetText(WildCard);
    } else {
      FileName->SetText(entry->Name);
      // Sent as a command so that the file passes through the same Valid check as a button press.
      PutEvent(TEvent::Command(ActionCommand, this));
    }
  }
}

void TFileDialog::GetData(void* rec) {
  std::string name;
  GetFileName(name);
  TFileNameRec out(name);
  // The whole fixed-size record is copied, not just the used characters, so `rec` needs room for
  // all of it.
  std::memcpy(rec, &out, sizeof out);
}

void TFileDialog::SetData(const void* rec) {
  TDialog::SetData(rec);
  std::string typed = Trim(FileName->Data);
  if (!typed.empty() && (sys::HasWildcards(typed) || typed.find('/') != std::string::npos)) {
    TakeName(true);
  } else {
    ReadDirectory();
  }
  FileName->Select();
}
