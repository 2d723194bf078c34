/*
 * Edits, saves and loads the colours in force, a string with one byte per colour entry. The
 * colours dialog and the file loader both work on a copy and hand it to SetApplicationPalette, the
 * one place here that changes the palette and redraws. A cancelled dialog or a failed read
 * therefore leaves the screen as it was.
 */
#include "app/Palette.h"

#include <algorithm>
#include <memory>

#include "app/QuarnApp.h"
#include "sys/ProgramDir.h"
#include "sys/SafeWriter.h"
#include "tv/Program.h"
#include "tv/dialogs/ColorDialog.h"
#include "tv/dialogs/FileDialog.h"
#include "tv/dialogs/MessageBox.h"
#include "tv/objects/BufStream.h"
#include "tv/objects/SafetyPool.h"

std::vector<TColorGroup> QuarnColorGroups() {
  // Built apart from the others because it gets an extra entry.
  std::vector<TColorItem> calendar = WindowColorItems(16);
  // The calendar marks today with its selected-text colour.
  calendar.push_back({"Current day", 22});
  return {{"Desktop", DesktopColorItems()},      {"Menus", MenuColorItems()},
          {"Dialogs/Calc", DialogColorItems()},  {"Editor", WindowColorItems(8)},
          {"Ascii table", WindowColorItems(24)}, {"Calendar", std::move(calendar)}};
}

std::string ApplicationPalette() {
  return Application ? Application->Palettes[Application->AppPalette] : std::string();
}

bool SetApplicationPalette(std::string_view pal) {
  if (!Application || pal.empty()) return false;
  std::string& current = Application->Palettes[Application->AppPalette];
  // With 60 entries in force, 10 new bytes replace the first 10 and keep the other 50; of 70 only
  // 60 are used.
  std::copy_n(pal.begin(), std::min(pal.size(), current.size()), current.begin());
  Application->Redraw();
  return true;
}

void ColorsCommand() {
  if (!Application) return;
  // The dialog changes this copy, so Cancel has nothing to undo.
  TPaletteRec pal(ApplicationPalette());
  if (Application->ExecuteDialog(std::make_unique<TColorDialog>(QuarnColorGroups()), pal) !=
      cmCancel)
    SetApplicationPalette(pal.Str());
}

void SavePaletteFile(const std::string& fileName) {
  // Low memory: nothing is written and nothing shown.
  if (LowMemory()) return;
  const std::string pal = ApplicationPalette();
  // One byte holds the length, so a palette of 300 entries would be saved as its first 255.
  const uint8_t length = static_cast<uint8_t>(std::min<size_t>(pal.size(), 255));
  // Written whole, or the old file stays; a read-only one is refused.
  if (!sys::WriteFileSafely(fileName,
                            {sys::TByteSpan(&length, 1), sys::TByteSpan(pal.data(), length)}))
    MessageBox("Could not create file palette", mfError | mfOKButton);
}

void LoadPaletteFile(const std::string& fileName) {
  TBufStream s(fileName, stOpenRead, 1024);
  // Checked before the stream's state, so a shortage of memory isn't reported as a bad file.
  if (LowMemory()) {
    Application->OutOfMemory();
    return;
  }
  if (!s.Ok()) {
    MessageBox("Could not open file palette", mfError | mfOKButton);
    return;
  }
  // An empty file changes nothing; a string cut short counts as far as it goes.
  if (s.Remaining() < 1) return;
  const uint8_t stored = s.Read8();
  // A length byte of 200 with 50 bytes behind it gives 50, so the read never asks for more than
  // the file has.
  const int64_t length = std::min<int64_t>(stored, s.Remaining());
  std::string pal(static_cast<size_t>(length), '\0');
  s.Read(pal.data(), pal.size());
  if (!s.Ok()) {
    MessageBox("Could not open file palette", mfError | mfOKButton);
    return;
  }
  // Reached only after a good read. A length byte of 0 gives an empty string, which is refused
  // without a message.
  SetApplicationPalette(pal);
}

namespace {
// The palette file dialog, opened in the settings directory; empty when cancelled.
std::string ChoosePaletteFile(const char* title, uint16_t button) {
  // The record carries the starting pattern in and the chosen name out. Application must exist
  // here; both callers check it first.
  TFileNameRec rec(sys::ProgramDir() + "*.PAL");
  if (Application->ExecuteDialog(
          std::make_unique<TFileDialog>("*.PAL", title, "~N~ame", button, 100), rec) == cmCancel)
    return {};
  return rec.Str();
}
}  // namespace

void SavePaletteCommand() {
  if (!Application) return;
  std::string name = ChoosePaletteFile("Save palette as", fdSaveButton);
  // An empty name means the dialog was cancelled, so no file is touched.
  if (!name.empty()) SavePaletteFile(name);
}

void LoadPaletteCommand() {
  if (!Application) return;
  std::string name = ChoosePaletteFile("Load palette ", fdLoadButton);
  if (!name.empty()) LoadPaletteFile(name);
}
