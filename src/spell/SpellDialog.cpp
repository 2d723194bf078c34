#include "spell/SpellDialog.h"

#include <string>

#include "editor/EditorState.h"
#include "spell/BasicDictionaries.h"
#include "spell/ColorText.h"
#include "spell/SuggestionHistory.h"
#include "tv/Commands.h"
#include "tv/Program.h"
#include "tv/dialogs/Button.h"
#include "tv/dialogs/Dialog.h"
#include "tv/dialogs/InputLine.h"
#include "tv/dialogs/StaticText.h"

namespace {

constexpr uint8_t kCountColor = 127;  // white on light grey

// Ends its modal run on the commands of its own buttons as well.
class TSpellCheckDialog : public TDialog {
 public:
  using TDialog::TDialog;
  void HandleEvent(TEvent& event) override {
    TDialog::HandleEvent(event);
    if (event.What != evCommand || !GetState(sfModal)) return;
    switch (event.Message.Command) {
      case cmSpellAdd:
      case cmSpellSkipAll:
      case cmSpellReplace:
      case cmSpellStop:
        EndModal(event.Message.Command);
        ClearEvent(event);
        break;
    }
  }
  TInputLine* Field = nullptr;
};

std::string CountText(int count) { return (" " + std::to_string(count) + " ").substr(0, 6); }

}  // namespace

std::unique_ptr<TDialog> NewSpellDialog(std::string_view w, int count,
                                        const TSpellDialogInfo& info) {
  auto d = std::make_unique<TSpellCheckDialog>(TRect(1, 14, 78, 23), "Check spelling:");
  d->Make<TStaticText>(TRect(2, 2, 12, 3), "Language:");
  d->Make<TStaticText>(TRect(12, 2, 60, 3), info.Language);
  d->Make<TStaticText>(TRect(2, 3, 25, 4), "Not found in dictionary");
  d->Field = d->Make<TInputLine>(TRect(25, 3, 46, 4), SpellWordFieldMax);
  d->Field->SetText(w.substr(0, SpellWordFieldMax));
  if (!info.Suggestions.empty())
    d->Make<TSuggestionHistory>(TRect(46, 3, 49, 4), d->Field, info.Suggestions);
  d->Make<TButton>(TRect(2, 5, 12, 7), "~A~dd ", cmSpellAdd, bfNormal);
  d->Make<TButton>(TRect(14, 5, 24, 7), "~S~kip", cmCancel, bfNormal);
  d->Make<TButton>(TRect(26, 5, 38, 7), "Skip A~l~l", cmSpellSkipAll, bfNormal);
  d->Make<TButton>(TRect(40, 5, 51, 7), "~R~eplace", cmSpellReplace, bfNormal);
  d->Make<TButton>(TRect(53, 5, 63, 7), "~C~ancel", cmSpellStop, bfDefault);
  d->Make<TColorText>(TRect(5, 8, 11, 10), CountText(count), kCountColor);
  return d;
}

TSpellAnswer RunSpellDialog(std::string_view w, int count) {
  TSpellDialogInfo info{LanguageText(EditorState.SpellOptions), {}};
  // A suggestion the field cannot hold whole would go into the text cut.
  for (std::string& s : SuggestionsFor(EditorState.SpellOptions, w))
    if (s.size() <= static_cast<size_t>(SpellWordFieldMax))
      info.Suggestions.push_back(std::move(s));
  std::unique_ptr<TView> view = Application->ValidView(NewSpellDialog(w, count, info));
  if (!view) return {};
  auto* dialog = static_cast<TSpellCheckDialog*>(view.get());
  // The dialog's bounds are screen places: it runs in the application, not
  // in the desktop below the menu bar.
  Application->Insert(std::move(view));
  const uint16_t command = Application->ExecView(dialog);
  const std::string typed = dialog->Field->Data;
  Application->Remove(dialog);

  switch (command) {
    case cmSpellAdd:
      return {TSpellOutcome::Add, {}};
    case cmSpellSkipAll:
      return {TSpellOutcome::SkipAll, {}};
    case cmSpellStop:
      return {TSpellOutcome::Cancel, {}};
    case cmSpellReplace:
      // The field shows the word cut to its length; that unchanged text
      // accepts the word rather than cutting it in the text.
      if (typed == w.substr(0, SpellWordFieldMax)) return {TSpellOutcome::Add, {}};
      return {TSpellOutcome::Replace, typed};
    default:
      return {TSpellOutcome::Skip, {}};
  }
}
