#include "app/DesktopFile.h"

#include <algorithm>
#include <vector>

#include "app/AppState.h"
#include "app/Palette.h"
#include "app/QuarnApp.h"
#include "editor/EditorOptions.h"
#include "editor/EditorState.h"
#include "editor/GlobalOptions.h"
#include "sys/FileAttributes.h"
#include "sys/FileOps.h"
#include "sys/SafeWriter.h"
#include "tv/Background.h"
#include "tv/DeskTop.h"
#include "tv/Program.h"
#include "tv/Window.h"
#include "tv/dialogs/ColorDialog.h"
#include "tv/dialogs/HistoryBlock.h"
#include "tv/dialogs/MessageBox.h"
#include "tv/objects/BufStream.h"
#include "tv/objects/MemoryStream.h"
#include "tv/objects/SafetyPool.h"

namespace {
void StoreEditorOptions(TStream& s) {
  for (auto flag : TEditorFlags::Order) s.Write8(EditorState.Options.*flag ? 1 : 0);
  s.Write32(EditorState.Options.OptionMask);
}

// All fourteen bytes are read before any is taken, so a damaged end of file
// leaves the options as they were.
void LoadEditorOptions(TStream& s) {
  TEditorOptions read;
  for (auto flag : TEditorFlags::Order) read.*flag = s.Read8() != 0;
  read.OptionMask = s.Read32();
  if (s.Ok()) EditorState.Options = read;
}

// The views that Put stores: all of the desktop's but its background and
// those without a stream type (the Help window).
std::vector<TView*> StoredViews(const TDeskTop& desk) {
  std::vector<TView*> views;
  desk.FirstThat([&](TView* v) {
    if (v != desk.Background && v->StreamType() != 0) views.push_back(v);
    return false;
  });
  return views;
}

// A window saved on a bigger screen is moved into the desktop, and shrunk
// where it cannot fit and may be resized.
TRect FitRect(const TRect& r, TPoint room, bool canGrow) {
  TPoint size = r.B - r.A;
  if (canGrow) {
    size.X = std::min(size.X, room.X);
    size.Y = std::min(size.Y, room.Y);
  }
  const int x = std::max(0, std::min(r.A.X, room.X - size.X));
  const int y = std::max(0, std::min(r.A.Y, room.Y - size.Y));
  return TRect(x, y, x + size.X, y + size.Y);
}

// The bounds a zoomed window goes back to are fitted as well.
void FitIntoDesktop(TView& v, TPoint room) {
  auto* w = dynamic_cast<TWindow*>(&v);
  const bool canGrow = w && (w->Flags & wfGrow);
  if (w) w->ZoomRect = FitRect(w->ZoomRect, room, canGrow);
  v.Locate(FitRect(v.GetBounds(), room, canGrow));
}

// Closes every window (the clipboard's only hides) and reads the stored
// views in their place, each behind those read before it.
void ReplaceViews(TStream& s, TDeskTop& desk) {
  // The Help window as well: left open, it would stand in front of the
  // restored window that takes the keys.
  std::vector<TView*> open;
  desk.FirstThat([&](TView* v) {
    if (v != desk.Background) open.push_back(v);
    return false;
  });
  for (TView* v : open)
    if (desk.IndexOf(v) != SIZE_MAX) Message(v, evCommand, cmClose, nullptr);
  TView* front = nullptr;
  while (s.Ok()) {
    std::unique_ptr<TView> view = s.Get<TView>();
    if (!view) break;  // the closing 0, or an error
    view = Application->ValidView(std::move(view));
    if (!view) continue;  // its file is gone, untitled, the clipboard
    TView* p = view.get();
    desk.InsertBefore(std::move(view), desk.Background);
    FitIntoDesktop(*p, desk.Size);
    if (!front) front = p;
  }
  if (front && (front->State & sfVisible)) front->Select();
}
// A file that failed to read part-way may hold windows and lists the next save would
// lose: it goes aside as ".bad" before anything is written over it, and that is said
// once, at start-up too.
void KeepDamagedDesktop() {
  const std::string& name = AppState.DesktopFileName;
  std::string text =
      "\x03"
      "Error reading desktop file";
  if (!sys::IsRegularFile(name)) {
    if (!AppState.LoadingAtStartup) MessageBox(text, mfError | mfOKButton);
    return;
  }
  const std::string kept = name + ".bad";
  if (sys::RenameFile(name, kept)) {
    text += "\n\x03It was kept as " + kept + ".";
  } else {
    AppState.DesktopDamaged = true;
    text += "\n\x03It is left as it was.";
  }
  MessageBox(text, mfError | mfOKButton);
}
}  // namespace

void StoreDesktop(TStream& s) {
  s.Write(DesktopSignature.data(), DesktopSignature.size());
  s.Write8(static_cast<uint8_t>(EditorState.GlobalOptions & 0xFF));
  if (Application && Application->DeskTop)
    for (TView* v : StoredViews(*Application->DeskTop)) s.Put(v);
  s.Put(nullptr);
  s.WriteStr(ApplicationPalette());
  StoreIndexes(s);
  StoreHistory(s);
  StoreEditorOptions(s);
}

bool LoadDesktop(TStream& s) {
  const uint8_t options = s.Read8();
  if (!s.Ok()) return false;
  EditorState.GlobalOptions = (EditorState.GlobalOptions & ~0xFFu) | options;
  if (!(EditorState.GlobalOptions & goLoadDesktop)) return false;
  TDeskTop* desk = Application ? Application->DeskTop : nullptr;
  // A window that keeps its modified text stops the restore here: the later
  // fields lie behind the views and are not read from a wrong place.
  if (!desk || !desk->Valid(cmClose)) return false;
  ReplaceViews(s, *desk);
  // After an error every read delivers nothing: the palette and selection
  // stay, the history empties and the editor options stay.
  SetApplicationPalette(s.ReadStr());
  LoadIndexes(s);
  LoadHistory(s);
  LoadEditorOptions(s);
  return true;
}

void SaveDesktopCommand() {
  // Low memory: nothing is written and nothing shown.
  if (LowMemory() || AppState.DesktopDamaged) return;
  TMemoryStream s;
  StoreDesktop(s);
  // An unregistered view fails the whole save; the old file stays. A file
  // marked read-only is kept without a word: the user chose to keep it.
  const std::string& bytes = s.Bytes();
  const sys::TFileResult written =
      s.Ok() ? sys::WriteFileSafely(AppState.DesktopFileName, {sys::TByteSpan(bytes)})
             : sys::TFileResult::Failure(sys::TFileStatus::WriteError, 0);
  if (!written && written.Status != sys::TFileStatus::Refused)
    MessageBox("Could not create QUARNPAD.DSK.", mfError | mfOKButton);
}

void LoadDesktopCommand() {
  TBufStream s(AppState.DesktopFileName, stOpenRead, 1024);
  char signature[DesktopSignature.size()] = {};
  if (LowMemory()) {
    if (Application) Application->OutOfMemory();
  } else if (!s.Ok()) {
    MessageBox(
        "\x03"
        "Could not open desktop file",
        mfError | mfOKButton);
  } else if (s.Read(signature, sizeof signature),
             !s.Ok() || std::string_view(signature, sizeof signature) != DesktopSignature) {
    MessageBox(
        "\x03"
        "Error: Invalid Desktop file.",
        mfError | mfOKButton);
  } else {
    LoadDesktop(s);
    if (!s.Ok()) KeepDamagedDesktop();
  }
  AppState.LoadingAtStartup = false;
  s.Close();
}
