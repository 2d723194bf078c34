#include "convert/Convert.h"

#include <cstring>

#include "convert/ConvertCommands.h"
#include "convert/ConvertState.h"
#include "convert/TableListDialog.h"
#include "convert/TableStore.h"
#include "editor/EditorState.h"
#include "editor/TextEditWindow.h"
#include "editor/TextFileEditor.h"
#include "editor/TextForm.h"
#include "sys/FileAttributes.h"
#include "tv/DeskTop.h"
#include "tv/Program.h"
#include "tv/dialogs/MessageBox.h"

using namespace convert;

void SetupConvert(TOpenEditorHook openEditor) { ConvertState.OpenEditor = std::move(openEditor); }

namespace {
// Gives nullptr when the desktop's current view is of another kind.
TTextEditWindow* CurrentEditWindow() {
  if (!Application || !Application->DeskTop) return nullptr;
  return dynamic_cast<TTextEditWindow*>(Application->DeskTop->Current);
}
}  // namespace

void ConvertCommand() {
  if (!Application) return;
  LoadTables();
  int chosen = -1;
  // The command's state is read before the dialog takes the focus, which disables it.
  auto dialog = std::make_unique<TTableListDialog>(TView::CommandEnabled(cmConvertFile), &chosen);
  uint16_t result = Application->ExecuteDialog(std::move(dialog));
  // The file editor behind stays active: it enables Convert again over the
  // set given back at the dialog's end, which the idle rule dimmed while the
  // store was empty.
  if (TTextEditWindow* w = CurrentEditWindow(); w && w->Editor && w->Editor->GetState(sfActive))
    w->Editor->UpdateCommandStates();
  if (result != cmConvertFile || chosen < 0 || !ConvertState.Tables) return;
  const TCharTable* t = ConvertState.Tables->At(chosen);
  if (!t) return;
  // Copied out of the table, so the map stays usable when the store is read again.
  std::memcpy(ConvertState.Table, t->Map, sizeof ConvertState.Table);
  ConvertActiveFile(ConvertState.Table);
}

void ConvertActiveFile(const uint8_t* map) {
  TTextEditWindow* source = CurrentEditWindow();
  std::string name = source && source->Editor ? source->Editor->FileName : std::string();
  if (name.empty() || !sys::FileExists(name)) {
    if (Application) Application->Bell();
    MessageBox(
        "\x03"
        "Before convert, file must be \n\x03"
        " saved on disk!\n",
        mfInformation | mfOKButton);
    return;
  }
  source->Locate(TRect(0, 0, 80, 12));
  TTextEditWindow* result = nullptr;
  if (ConvertState.OpenEditor) {
    TTextFormDetection asIs(false);
    result = ConvertState.OpenEditor(name, false);
  }
  if (!result || !result->Editor) return;
  // The table converts the text as the source window shows it: a file in a form is
  // taken in that form, and the result holds the converted bytes as they are.
  if (const uint8_t form = source->Editor->TextForm(); form != tfAsIs) {
    result->Editor->LoadFileInForm(form);
    result->Editor->SetTextForm(tfAsIs);
  }
  result->Locate(TRect(0, 12, 80, 23));
  result->Editor->SetConvertMap(map);
  result->Editor->TranslateText();
  result->Editor->FileName.clear();
  result->Show();
  result->Select();
}

void TableCommandRule() {
  if (ConvertState.NoTables) {
    for (uint16_t c : {cmConvertFile, cmDeleteTable, cmEditTable}) TView::DisableCommand(c);
  } else {
    // cmConvertFile is left out here, as enabling it depends on an active file editor too.
    TView::EnableCommand(cmDeleteTable);
    TView::EnableCommand(cmEditTable);
  }
}
