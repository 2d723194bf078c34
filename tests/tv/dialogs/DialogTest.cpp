// Dialogs driven by keys and the mouse: focus order, the default button,
// hot keys, disabled buttons, data records and validators.
#include <gtest/gtest.h>

#include "support/HeadlessApp.h"
#include "tv/Window.h"
#include "tv/dialogs/Button.h"
#include "tv/dialogs/CheckBoxes.h"
#include "tv/dialogs/Dialog.h"
#include "tv/dialogs/InputLine.h"
#include "tv/dialogs/Label.h"
#include "tv/dialogs/MessageBox.h"
#include "tv/dialogs/RangeValidator.h"
#include "tv/dialogs/ShortString.h"
#include "tv/term/Cp866.h"

namespace {

constexpr uint16_t cmTestHelp = 126;

struct TCommandGuard {  // the command set is global: leave it as found
  TCommandGuard() { TView::GetCommands(Saved); }
  ~TCommandGuard() { TView::SetCommands(Saved); }
  TCommandSet Saved;
};

// Laid out like the program's option dialogs: check boxes, then OK, the
// default Cancel and an always dimmed Help; the check boxes have the focus.
std::unique_ptr<TDialog> OptionsDialog(TCheckBoxes** boxes = nullptr) {
  auto d = std::make_unique<TDialog>(TRect(20, 3, 61, 16), "Options");
  auto* cb =
      d->Make<TCheckBoxes>(TRect(3, 2, 37, 4), std::vector<std::string>{"~A~uto", "~B~ackup"});
  d->Make<TButton>(TRect(3, 10, 13, 12), "~O~K", cmOK, bfNormal);
  d->Make<TButton>(TRect(13, 10, 23, 12), "~C~ancel", cmCancel, bfDefault);
  d->Make<TButton>(TRect(23, 10, 33, 12), "~H~elp", cmTestHelp, bfNormal);
  cb->Select();
  if (boxes) *boxes = cb;
  return d;
}

TEST(Dialog, KeysThatEndIt) {
  struct TCase {
    const char* Keys;
    uint16_t Result;
  } cases[] = {
      {"Enter", cmCancel},  // the default button
      {"Tab Enter", cmOK},  // a focused button is the default meanwhile
      {"Tab Tab Enter", cmCancel},
      {"Tab Tab Tab Tab Enter", cmOK},  // Help is dimmed, so Tab passes it and wraps
      {"Shift-Tab Enter", cmCancel},
      {"Tab Space", cmOK},
      {"Esc", cmCancel},
      {"Alt-O", cmOK},
      {"o", cmOK},  // plain letter: check boxes do not take it
      {"щ", cmOK},  // the O key in the Russian layout
      {"Щ", cmOK},
      {"Alt-H h Esc", cmCancel},  // the dimmed button does not answer
  };
  for (const TCase& c : cases) {
    TCommandGuard guard;
    TView::DisableCommand(cmTestHelp);
    THeadlessApp<> t;
    t.Driver.Press(c.Keys);
    uint16_t result = 0;
    ASSERT_NO_THROW(result = t.App->ExecuteDialog(OptionsDialog())) << c.Keys;
    EXPECT_EQ(result, c.Result) << c.Keys;
  }
}

// Pasted text as the terminal delivers it: each key marked kbInsState.
void Paste(THeadlessDriver& drv, std::string_view text) {
  for (char c : text) {
    const uint16_t code = c == '\r' ? kbEnter : c == '\t' ? kbTab : static_cast<uint8_t>(c);
    drv.Post(TEvent::Key(code, kbInsState));
  }
}

TEST(Dialog, PasteFillsOnlyAnInputLineAndOnlyWithItsFirstLine) {
  // Focus on the input line: tabs become blanks, the second line is dropped and
  // the pasted Enter does not press the default button.
  {
    THeadlessApp<> t;
    auto d = std::make_unique<TDialog>(TRect(10, 3, 60, 12), "Find");
    auto* input = d->Make<TInputLine>(TRect(3, 2, 40, 3), 30);
    d->Make<TButton>(TRect(3, 5, 13, 7), "~O~K", cmOK, bfDefault);
    input->Select();
    Paste(t.Driver, "ab\tc\r\nline 2\r\n");
    t.Driver.Then([&] { EXPECT_EQ(input->Data, "ab c"); }).Press("Enter");
    EXPECT_EQ(t.App->ExecuteDialog(std::move(d)), cmOK);
  }
  // Focus on the check boxes: a paste toggles nothing and presses no button.
  {
    THeadlessApp<> t;
    uint32_t word = 0;
    Paste(t.Driver, "ab\r");
    t.Driver.Press("Esc");
    EXPECT_EQ(t.App->ExecuteDialog(OptionsDialog(), word), cmCancel);
    EXPECT_EQ(word, 0u);
  }
  // A question is never answered by pasted text.
  {
    THeadlessApp<> t;
    Paste(t.Driver, "yes\r");
    t.Driver.Press("n");
    EXPECT_EQ(MessageBox("Quit?", mfConfirmation | mfYesButton | mfNoButton), cmNo);
  }
}

TEST(Dialog, HotLetterOfAnItemTogglesItWhileTheBoxesHaveTheFocus) {
  for (const char* keys : {"b Alt-A Tab Enter", "и Alt-A Tab Enter", "И ф Tab Enter"}) {
    THeadlessApp<> t;
    uint32_t word = 0;
    t.Driver.Press(keys);
    EXPECT_EQ(t.App->ExecuteDialog(OptionsDialog(), word), cmOK) << keys;
    EXPECT_EQ(word, 3u) << keys;
  }
}

// A control whose hot letter is Cyrillic answers to it in either case, and
// to Alt with its key (Alt-Д arrives as Alt-L).
TEST(Dialog, ACyrillicHotLetterKeepsItsLetter) {
  for (const char* keys : {"д", "Д", "Alt-L", "l"}) {
    THeadlessApp<> t;
    auto d = std::make_unique<TDialog>(TRect(20, 3, 61, 12), "Question");
    d->Make<TButton>(TRect(3, 4, 13, 6), Utf8ToCp866("~Д~а"), cmYes, bfNormal);
    d->Make<TButton>(TRect(14, 4, 24, 6), "~N~o", cmNo, bfDefault);
    t.Driver.Press(keys);
    EXPECT_EQ(t.App->ExecuteDialog(std::move(d)), cmYes) << keys;
  }
}

TEST(Dialog, MouseOnButtonsAndCloseBox) {
  TCommandGuard guard;
  TView::DisableCommand(cmTestHelp);
  THeadlessApp<> t;
  // The desktop starts at row 1: dialog origin (20, 4) on the screen.
  t.Driver.Click(20 + 25, 4 + 10);  // dimmed Help: nothing
  t.Driver.Click(20 + 5, 4 + 10);   // OK
  EXPECT_EQ(t.App->ExecuteDialog(OptionsDialog()), cmOK);
  // Press on OK, release outside: not a press; then the close box cancels.
  t.Driver.Drag({25, 14}, {40, 8}).Click(20 + 3, 4);
  EXPECT_EQ(t.App->ExecuteDialog(OptionsDialog()), cmCancel);
}

TEST(Dialog, DisabledButtonIsDimmedAndFollowsTheCommandSet) {
  TCommandGuard guard;
  TView::DisableCommand(cmTestHelp);
  THeadlessApp<> t;
  auto d = OptionsDialog();
  auto* help = static_cast<TButton*>(d->At(d->Count() - 1));
  ASSERT_EQ(help->Title, "~H~elp");
  EXPECT_TRUE(help->GetState(sfDisabled));
  uint8_t dimmed = 0, normal = 0;
  t.Driver.Then([&] {
    t.App->Flush();
    dimmed = t.Driver.Attr(20 + 26, 4 + 10);
    normal = t.Driver.Attr(20 + 6, 4 + 10);
    TView::EnableCommand(cmTestHelp);
  });
  t.Driver.Wait(50).Press("Alt-H");  // enabled at the next idle: it answers now
  bool helpSeen = false;
  struct TSpy : TView {
    bool* Seen;
    TSpy(bool* s) : TView(TRect(0, 0, 0, 0)), Seen(s) { Options |= ofPostProcess; }
    void HandleEvent(TEvent& e) override {
      if (e.What == evCommand && e.Message.Command == cmTestHelp) *Seen = true;
    }
  };
  d->Make<TSpy>(&helpSeen);
  t.Driver.Press("Esc");
  t.App->ExecuteDialog(std::move(d));
  EXPECT_NE(dimmed, normal);
  EXPECT_TRUE(helpSeen);
}

#pragma pack(push, 1)
struct TRecord {
  uint32_t Boxes;
  TShortString<10> Name;
};
#pragma pack(pop)
static_assert(sizeof(TRecord) == 4 + 11);

std::unique_ptr<TDialog> RecordDialog() {
  auto d = std::make_unique<TDialog>(TRect(10, 2, 60, 14), "Record");
  auto* cb =
      d->Make<TCheckBoxes>(TRect(3, 2, 30, 4), std::vector<std::string>{"~F~irst", "~S~econd"});
  auto* line = d->Make<TInputLine>(TRect(12, 5, 30, 6), 10);
  d->Make<TLabel>(TRect(2, 5, 11, 6), "~N~ame", line);
  d->Make<TButton>(TRect(3, 8, 13, 10), "O~K~", cmOK, bfDefault);
  d->Make<TButton>(TRect(15, 8, 25, 10), "Cancel", cmCancel, bfNormal);
  cb->Select();
  return d;
}

TEST(Dialog, DataRecordInAndOut) {
  THeadlessApp<> t;
  TRecord rec{1, TShortString<10>("abc")};
  auto d = RecordDialog();
  ASSERT_EQ(d->DataSize(), sizeof(TRecord));
  // Space clears item 0, Down Space sets item 1; Tab to the name, whose
  // whole text is selected so typing replaces it; the limit cuts at 10.
  t.Driver.Press("Space Down Space Tab").Type("0123456789xyz").Press("Enter");
  EXPECT_EQ(t.App->ExecuteDialog(std::move(d), rec), cmOK);
  EXPECT_EQ(rec.Boxes, 2u);
  EXPECT_EQ(rec.Name.Str(), "0123456789");

  // The label's hot key focuses its line; Cancel leaves the record alone.
  t.Driver.Press("Alt-N").Type("q").Press("Esc");
  EXPECT_EQ(t.App->ExecuteDialog(RecordDialog(), rec), cmCancel);
  EXPECT_EQ(rec.Name.Str(), "0123456789");
  t.Driver.Press("Alt-N").Type("q").Press("Enter");
  EXPECT_EQ(t.App->ExecuteDialog(RecordDialog(), rec), cmOK);
  EXPECT_EQ(rec.Name.Str(), "q");
}

// The editor's goto dialog in small: the range check refuses, the dialog stays.
TEST(Dialog, RefusingValidatorKeepsTheDialogOpen) {
  THeadlessApp<> t;
  std::vector<std::string> errors;
  Framework.MessageBoxHook = [&](std::string_view text, uint16_t) {
    errors.emplace_back(text);
    return cmOK;
  };
  auto d = std::make_unique<TDialog>(TRect(23, 7, 57, 14), "Goto line");
  auto* line =
      d->Make<TInputLine>(TRect(15, 2, 27, 3), 10, std::make_unique<TRangeValidator>(1, 999999999));
  d->Make<TButton>(TRect(2, 4, 12, 6), "~O~k", cmOK, bfDefault);
  d->Make<TButton>(TRect(12, 4, 22, 6), "~C~ancel", cmCancel, bfNormal);
  line->Select();
  bool openAfterRefusals = false;
  // Letters cannot be typed; empty and 0 are refused on Enter.
  t.Driver.Type("ab").Press("Enter").Type("0").Press("Enter").Then(
      [&] { openAfterRefusals = line->Owner && line->Owner->GetState(sfModal); });
  t.Driver.Press("Backspace").Type("42").Press("Enter");
  TShortString<10> rec;
  EXPECT_EQ(t.App->ExecuteDialog(std::move(d), rec), cmOK);
  Framework.MessageBoxHook = nullptr;
  EXPECT_TRUE(openAfterRefusals);
  EXPECT_EQ(rec.Str(), "42");
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], "Value not in the range 1 to 999999999");
}

TEST(Dialog, CancelDoesNotAskTheValidator) {
  THeadlessApp<> t;
  int errors = 0;
  Framework.MessageBoxHook = [&](std::string_view, uint16_t) {
    ++errors;
    return cmOK;
  };
  auto d = std::make_unique<TDialog>(TRect(0, 0, 30, 8), "V");
  d->Make<TInputLine>(TRect(2, 2, 20, 3), 5, std::make_unique<TRangeValidator>(-5, 5));
  t.Driver.Type("-7").Press("Esc");
  EXPECT_EQ(t.App->ExecuteDialog(std::move(d)), cmCancel);
  Framework.MessageBoxHook = nullptr;
  EXPECT_EQ(errors, 0);
}

TEST(Dialog, ADialogLeavesTheWindowBehindItActive) {
  THeadlessApp<> t;
  auto* w = t.App->InsertWindow(std::make_unique<TWindow>(TRect(0, 0, 40, 12), "Text", 0));
  bool activeDuring = false, focusedDuring = true;
  std::string frameDuring;
  t.Driver
      .Then([&] {
        t.App->Flush();
        activeDuring = w->GetState(sfActive | sfSelected);
        focusedDuring = w->GetState(sfFocused);
        frameDuring = t.Driver.Text(1);
      })
      .Press("Esc");
  uint16_t r = t.App->ExecuteDialog(std::make_unique<TDialog>(TRect(20, 5, 50, 15), "Ask"));
  t.Run();
  EXPECT_EQ(r, cmCancel);
  EXPECT_TRUE(activeDuring);    // its editor keeps its commands
  EXPECT_FALSE(focusedDuring);  // but the keys go to the dialog
  EXPECT_NE(frameDuring.find("╔"), std::string::npos) << frameDuring;
  EXPECT_EQ(t.App->DeskTop->Current, w);
  EXPECT_TRUE(w->GetState(sfActive | sfSelected | sfFocused));
}

}  // namespace
