/*
 * Builds the list of forms a file could be read in and lets the user pick one. FormChoices tries
 * each encoding with and without LF line ends, keeping a preview and whether the whole file
 * passes. TextFormDialog shows the result: moving in the list makes the preview show the focused
 * form, and OK passes the focused index back through a pointer. The views keep references to the
 * caller's choices, so that vector must stay alive and unchanged while the dialog runs.
 */
#include "editor/TextFormDialog.h"

#include <algorithm>
#include <memory>

#include "editor/TextForm.h"
#include "tv/DrawBuffer.h"
#include "tv/Program.h"
#include "tv/dialogs/Button.h"
#include "tv/dialogs/Dialog.h"
#include "tv/dialogs/Label.h"
#include "tv/dialogs/ListViewer.h"

namespace {

constexpr int PreviewLines = 12;

// The first lines of File, enough for the preview, however long the file.
std::string_view Head(std::string_view file) {
  // Lines end at LF here, so a file with none is cut only by the 4096-byte limit.
  size_t end = 0;
  for (int line = 0; line < PreviewLines && end < file.size(); ++line) {
    const size_t lf = file.find('\n', end);
    end = lf == std::string_view::npos ? file.size() : lf + 1;
  }
  return file.substr(0, std::min<size_t>(end, 4096));
}

class TFormPreview : public TView {
 public:
  TFormPreview(const TRect& bounds, const std::vector<TFormChoice>& choices)
      : TView(bounds), Choices(choices) {}
  void Draw() override {
    const auto color = static_cast<uint8_t>(GetColor(1));
    const TFormChoice* c = Shown >= 0 && Shown < static_cast<int>(Choices.size())
                               ? &Choices[static_cast<size_t>(Shown)]
                               : nullptr;
    const auto standIns = static_cast<uint8_t>(c ? FormStandIns(c->Form) : TCodePage::Cp866);
    size_t at = 0;
    for (int y = 0; y < Size.Y; ++y) {
      TDrawBuffer b;
      b.MoveChar(0, ' ', color, Size.X);
      // After the last line, at lies 2 past the end of the preview, and the remaining rows stay
      // blank.
      if (c && at <= c->Preview.size()) {
        // Lines break at CR LF only; a lone CR or LF shows as its character, as in the editor.
        const size_t end = std::min(c->Preview.find("\r\n", at), c->Preview.size());
        for (size_t i = at; i < end && static_cast<int>(i - at) < Size.X; ++i)
          b[static_cast<int>(i - at)] = {static_cast<uint8_t>(c->Preview[i]), color, standIns};
        at = end + 2;
      }
      WriteLine(0, y, Size.X, 1, b);
    }
  }
  TPalette GetPalette() const override {
    static const char palette[] = "\x13";  // the dialog's input line colours
    return TPalette(palette, 1);
  }
  int Shown = -1;

 private:
  const std::vector<TFormChoice>& Choices;
};

class TFormList : public TListViewer {
 public:
  TFormList(const TRect& bounds, const std::vector<TFormChoice>& choices, TFormPreview* preview)
      : TListViewer(bounds, 1, nullptr, nullptr), Choices(choices), Preview(preview) {
    SetRange(static_cast<int>(choices.size()));
  }
  std::string GetText(int item, int maxLen) override {
    return Choices[static_cast<size_t>(item)].Name.substr(0, static_cast<size_t>(maxLen));
  }
  void FocusItem(int item) override {
    TListViewer::FocusItem(item);
    Preview->Shown = item;
    Preview->DrawView();
  }
  void Draw() override {
    TListViewer::Draw();
    // A form the file does not pass is drawn dimmed over the list's own colours.
    for (int y = 0; y < Size.Y; ++y) {
      const int item = TopItem + y;
      if (item >= Range || Choices[static_cast<size_t>(item)].Passes) continue;
      const bool focused = item == Focused && GetState(sfSelected | sfActive);
      const auto base = static_cast<uint8_t>(GetColor(focused ? 3 : 1));
      TDrawBuffer b;
      b.MoveChar(0, ' ', base, Size.X);
      // Keeps the row's background and changes the foreground only: 1Fh becomes 18h.
      b.MoveStr(1, GetText(item, Size.X - 2), static_cast<uint8_t>((base & 0xF0) | 0x08));
      WriteLine(0, y, Size.X, 1, b);
    }
  }

 private:
  const std::vector<TFormChoice>& Choices;
  TFormPreview* Preview;
};

class TFormDialog : public TDialog {
 public:
  TFormDialog(const std::vector<TFormChoice>& choices, int current, int* chosen)
      : TDialog(TRect(2, 2, 78, 20), "Code page and line ends"), Choices(choices), Chosen(chosen) {
    // Made before the list, which takes the pointer and uses it whenever an item is focused.
    auto* preview = Make<TFormPreview>(TRect(26, 3, 74, 3 + PreviewLines), choices);
    List = Make<TFormList>(TRect(2, 3, 24, 3 + PreviewLines), choices, preview);
    Make<TLabel>(TRect(2, 2, 24, 3), "~F~orm", List);
    Make<TLabel>(TRect(26, 2, 74, 3), "The first lines in it", preview);
    Make<TButton>(TRect(50, 15, 61, 17), "~O~K", cmOK, bfDefault);
    Make<TButton>(TRect(62, 15, 73, 17), "~C~ancel", cmCancel, bfNormal);
    List->FocusItemNum(current);
    List->Select();
  }
  bool Valid(uint16_t command) override {
    if (command == cmOK) {
      // A dimmed form cannot be chosen.
      if (!FocusedPasses()) {
        if (Application) Application->Bell();
        return false;
      }
      // Set before TDialog::Valid has its say; TextFormDialog looks at it only when the dialog
      // ends with cmOK.
      if (Chosen) *Chosen = List->Focused;
    }
    return TDialog::Valid(command);
  }

 private:
  bool FocusedPasses() const {
    // The range is tested first, as Focused is used as an index right after.
    return List->Focused >= 0 && List->Focused < static_cast<int>(Choices.size()) &&
           Choices[static_cast<size_t>(List->Focused)].Passes;
  }
  const std::vector<TFormChoice>& Choices;
  int* Chosen;
  TFormList* List = nullptr;
};

}  // namespace

std::vector<TFormChoice> FormChoices(std::string_view file) {
  const std::string_view head = Head(file);
  std::vector<TFormChoice> choices;
  // Two entries per encoding, LF second, so KOI8-R with LF is always index 7.
  for (uint8_t encoding : {tfAsIs, tfUtf8, tfUtf8Bom, tfKoi8r, tfWin1251, tfIso88595}) {
    for (uint8_t lf : {uint8_t{0}, tfLf}) {
      uint8_t form = encoding | lf;
      // UTF-8 takes stand-ins where the file allows them.
      if (IsUtf8Form(form) && FormRoundTrips(file, form | tfStandIns)) form |= tfStandIns;
      TFormChoice c;
      c.Form = form;
      c.Name = TextFormName(form);
      // Tested on the whole file, not the head. tfAsIs without LF always passes, so there is at
      // least one form that can be chosen.
      c.Passes = FormRoundTrips(file, form);
      // Decoding fails where the form does not fit the head, or where the 4096-byte cut splits a
      // UTF-8 character; the raw bytes are shown then.
      if (!DecodeTextForm(head, form, c.Preview)) c.Preview = head;
      choices.push_back(std::move(c));
    }
  }
  return choices;
}

// Without an application or choices it gives -1, the same as a cancel.
int TextFormDialog(const std::vector<TFormChoice>& choices, int current) {
  if (!Application || choices.empty()) return -1;
  int chosen = -1;
  const uint16_t result =
      Application->ExecuteDialog(std::make_unique<TFormDialog>(choices, current, &chosen));
  return result == cmOK ? chosen : -1;
}
