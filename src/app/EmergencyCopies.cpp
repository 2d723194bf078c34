/*
 * Saves the modified texts of the desktop's edit windows when the program is failing, and offers
 * the copies to the user later. RunKeepingTexts wraps the main loop and calls WriteEmergencyCopies
 * when an exception passes through. ShowEmergencyCopies gathers the copies with
 * FoundEmergencyCopies, lists them in a box and hands the same list to opening or deleting. Both
 * the writing and the finding go through the editors that DesktopEditors collects, so they need
 * the desktop and its windows to be alive.
 */
#include "app/EmergencyCopies.h"

#include <algorithm>
#include <array>
#include <new>

#include "app/Files.h"
#include "editor/EditorState.h"
#include "editor/TextEditWindow.h"
#include "editor/TextFileEditor.h"
#include "sys/EmergencyCopy.h"
#include "sys/FileOps.h"
#include "sys/ProgramDir.h"
#include "tv/DeskTop.h"
#include "tv/Program.h"
#include "tv/dialogs/MessageBox.h"

namespace {

constexpr size_t MaxNamesShown = 10;

// The pointers are borrowed from the windows and hold only while those stay open. Without an
// application or a desktop the list is empty, so the callers need no check of their own.
std::vector<TTextFileEditor*> DesktopEditors() {
  std::vector<TTextFileEditor*> editors;
  if (!Application || !Application->DeskTop) return editors;
  Application->DeskTop->FirstThat([&](TView* v) {
    if (auto* w = dynamic_cast<TTextEditWindow*>(v);
        w && w->Editor && w->Editor != EditorState.Clipboard)
      editors.push_back(w->Editor);
    return false;
  });
  return editors;
}

}  // namespace

std::vector<std::string> WriteEmergencyCopies() {
  std::vector<std::string> written;
  for (TTextFileEditor* editor : DesktopEditors()) {
    if (!editor->Text.Modified) continue;
    // Memory may be short now: a text that cannot be encoded keeps the others' copies.
    try {
      // In the window's own form of text, as F2 would write it; without the memory
      // for that, as it is in memory, which is better than none.
      std::string encoded;
      // The raw runs are taken first as the fallback. If TextRuns throws for want of memory, the
      // assignment never happens and `text` still holds them. `encoded` is declared outside the
      // inner try because the new runs may point into it until the copy is written.
      const auto runs = editor->Text.Gap().Runs();
      std::array<sys::TByteSpan, 3> text = {runs[0], runs[1], runs[2]};
      try {
        text = editor->TextRuns(encoded);
      } catch (const std::bad_alloc&) {
      }
      std::string name = sys::WriteEmergencyCopy(editor->FileName, sys::ProgramDir(), text);
      // An empty name means that no copy was made, so there is nothing to record or to report.
      if (name.empty()) continue;
      sys::RecordOriginalName(name, editor->FileName);
      written.push_back(std::move(name));
    } catch (const std::exception&) {
    }
  }
  return written;
}

void RunKeepingTexts(const std::function<void()>& run, std::vector<std::string>& copies) {
  try {
    run();
  } catch (...) {
    // The names are stored before the rethrow, as the caller gets no return value once the
    // exception goes on.
    copies = WriteEmergencyCopies();
    throw;
  }
}

std::vector<std::string> FoundEmergencyCopies() {
  std::vector<std::string> found = sys::EmergencyCopiesIn(sys::ProgramDir());
  std::vector<std::string> files;
  for (TTextFileEditor* editor : DesktopEditors()) files.push_back(editor->FileName);
  for (std::string& name : sys::EmergencyCopiesOf(files)) found.push_back(std::move(name));
  // A copy can turn up in both searches. Sorting puts equal names side by side, which std::unique
  // needs to drop the repeats.
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

std::string EmergencyCopiesText(const std::vector<std::string>& copies) {
  if (copies.empty()) return {};
  std::string text = "Emergency copies of unsaved texts:";
  for (size_t i = 0; i < copies.size() && i < MaxNamesShown; ++i) text += "\n" + copies[i];
  // With 12 copies the loop above lists ten names and this adds "and 2 more"; with exactly ten
  // nothing is added.
  if (copies.size() > MaxNamesShown)
    text += "\nand " + std::to_string(copies.size() - MaxNamesShown) + " more";
  return text;
}

void OpenEmergencyCopies(const std::vector<std::string>& copies) {
  for (const std::string& copy : copies) {
    // OpenEditor answers nullptr for a refused window; that copy is then passed over and the rest
    // are still opened.
    TTextEditWindow* window = OpenEditor(copy, true);
    if (window && window->Editor)
      window->Editor->TakeRecoveredText(copy, sys::OriginalNameOf(copy, sys::ProgramDir()));
  }
}

bool DeleteEmergencyCopies(const std::vector<std::string>& copies) {
  const std::string question = copies.size() == 1
                                   ? std::string("Delete the emergency copy? Its text is lost.")
                                   : "Delete the " + std::to_string(copies.size()) +
                                         " emergency copies? Their texts are lost.";
  if (MessageBox(question, mfConfirmation | mfYesButton | mfNoButton) != cmYes) return false;
  // The result of each removal is dropped: true tells that the user said Yes, not that the files
  // are gone.
  for (const std::string& copy : copies) (void)sys::DeleteFile(copy);
  return true;
}

void ShowEmergencyCopies() {
  const std::vector<std::string> copies = FoundEmergencyCopies();
  const std::string text = EmergencyCopiesText(copies);
  if (text.empty()) return;
  static constexpr TBoxButton Buttons[] = {
      {"~O~pen", cmYes}, {"~L~ater", cmCancel}, {"~D~elete", cmNo}};
  // Delete answers cmNo here, not a refusal. Later answers cmCancel and matches neither branch, so
  // the copies stay on disk to be found again.
  const uint16_t answer = MessageBoxButtons(text, mfInformation, Buttons);
  if (answer == cmYes)
    OpenEmergencyCopies(copies);
  else if (answer == cmNo)
    DeleteEmergencyCopies(copies);
}
