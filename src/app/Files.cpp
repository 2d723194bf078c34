#include "app/Files.h"

#include <memory>

#include "app/AppState.h"
#include "editor/EditorState.h"
#include "editor/TextEditWindow.h"
#include "editor/TextFileEditor.h"
#include "sys/FileAttributes.h"
#include "sys/FileOps.h"
#include "sys/Paths.h"
#include "sys/Symlinks.h"
#include "sys/SystemNames.h"
#include "sys/Wildcard.h"
#include "tv/DeskTop.h"
#include "tv/Program.h"
#include "tv/dialogs/FileDialog.h"

namespace {
// Opens the file, creating it empty first when there is none; an existing
// file is never truncated, and a failure shows when it is loaded. A relative
// name is taken in Directory.
void OpenOrCreate(const std::string& name, const std::string& directory) {
  // A dangling symbolic link creates the file it points to. Whatever the name
  // leads to already (a directory, a file that cannot be read) is left as it
  // is: the creation could only fail on it.
  if (!sys::Exists(name)) sys::CreateEmptyFile(sys::ResolveSymlinks(name));
  OpenEditor(sys::FullPath(name, directory), true);
}

// The list is taken before anything is closed, so that closing does not disturb a walk over the
// desktop. Its pointers can outlive their windows: after a Close, look them up with IndexOf before
// using them.
std::vector<TWindow*> DeskTopWindows() {
  std::vector<TWindow*> windows;
  if (!Application || !Application->DeskTop) return windows;
  Application->DeskTop->FirstThat([&](TView* v) {
    if (auto* w = dynamic_cast<TWindow*>(v)) windows.push_back(w);
    return false;
  });
  return windows;
}
}  // namespace

TTextEditWindow* OpenEditor(const std::string& fileName, bool visible) {
  if (!Application || !Application->DeskTop) return nullptr;
  auto window =
      std::make_unique<TTextEditWindow>(Application->DeskTop->GetExtent(), fileName, wnNoNumber);
  // Hidden before it is inserted, so that it does not flash up on the screen.
  if (!visible) window->Hide();
  // The application takes over the window; callers get a plain pointer, null when it was refused,
  // and must not delete it.
  return static_cast<TTextEditWindow*>(Application->InsertWindow(std::move(window)));
}

bool FileExists(const std::string& name) { return sys::FileExists(name); }

void OpenFileCommand(const std::string& pattern) {
  if (!Application) return;
  TFileNameRec rec(pattern);
  uint16_t result = Application->ExecuteDialog(
      std::make_unique<TFileDialog>("*.*", "Open file", "~N~ame", fdOpenButton, 100), rec);
  if (result == cmCancel) return;
  std::string name = rec.Str();
  if (!name.empty() && name.back() != '/') OpenOrCreate(name, sys::CurrentDirectory());
}

void OpenCommandLineFiles(const std::vector<std::string>& args) {
  // Asked once for all the names; the Open dialog may change it.
  std::string directory = sys::CurrentDirectory();
  for (const std::string& arg : args) {
    if (arg.empty()) continue;
    std::string name = sys::NameFromSystem(arg);
    if (name.back() == '/') name += "*.*";
    if (sys::HasWildcards(name)) {
      OpenFileCommand(name);
      directory = sys::CurrentDirectory();
    } else {
      OpenOrCreate(name, directory);
    }
  }
}

void OpenCommandLineFiles(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  OpenCommandLineFiles(args);
}

void OpenClipWindow() {
  AppState.ClipWindow = OpenEditor("", false);
  EditorState.Clipboard = AppState.ClipWindow ? AppState.ClipWindow->Editor : nullptr;
  if (EditorState.Clipboard) EditorState.Clipboard->Text.UndoEnabled = false;
}

void SaveAllCommand() {
  for (TWindow* w : DeskTopWindows()) {
    auto* edit = dynamic_cast<TTextEditWindow*>(w);
    if (edit && edit->Editor && edit->Editor->Text.Modified) edit->Editor->Save();
  }
}

void CloseAllCommand() {
  if (!Application || !Application->DeskTop) return;
  TDeskTop* desk = Application->DeskTop;
  for (TWindow* w : DeskTopWindows()) {
    // A window may have gone while an earlier one was closing; its pointer must not be followed
    // then.
    if (desk->IndexOf(w) == SIZE_MAX) continue;
    if (w == AppState.ClipWindow) {
      if (w->GetState(sfVisible)) w->Close();  // hides it
      continue;
    }
    w->Close();
    if (desk->IndexOf(w) != SIZE_MAX) return;  // the user kept it
  }
}
