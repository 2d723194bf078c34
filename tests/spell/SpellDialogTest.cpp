// The check dialog and the options dialog on the headless screen, and the
// check reached through the editor's command.
#include <gtest/gtest.h>

#include "editor/EditorCommands.h"
#include "editor/EditorState.h"
#include "spell/HunspellFixture.h"
#include "spell/SpellCheck.h"
#include "spell/SpellDialog.h"
#include "spell/SpellFixture.h"
#include "spell/SpellOptions.h"
#include "spell/SpellOptionsDialog.h"
#include "spell/SpellState.h"
#include "tv/dialogs/HistoryBlock.h"
#include "tv/term/Event.h"

namespace {

// RunSpellDialog returns only once the dialog is answered, so keys and captures are queued before
// the call, and the screen is read by a Then step that runs while the dialog is still up.
TEST(SpellDialog, ShowsWordAndCountAtItsScreenPlace) {
  TSpellFixture f("");
  std::string screen;
  uint8_t countAttr = 0;
  f.App.Driver.Then([&] {
    f.App.App->Flush();
    screen = f.App.Driver.Screen();
    countAttr = f.App.Driver.Attr(7, 22);
  });
  f.App.Driver.Press("Enter");
  const TSpellAnswer a = RunSpellDialog("wrod", 1234567);
  EXPECT_EQ(a.Outcome, TSpellOutcome::Cancel);  // Enter presses the default Cancel
  std::vector<std::string> rows;
  // Splits the screen into rows. The last row has no newline after it: find gives npos, min turns
  // that into the size, and the next start lies past the end, which stops the loop. "a\nb" gives
  // "a" (at 0, next 1) and "b" (at 2, next 3), then at is 4 and the size 3.
  for (size_t at = 0, next; at <= screen.size(); at = next + 1) {
    next = std::min(screen.find('\n', at), screen.size());
    rows.push_back(screen.substr(at, next - at));
  }
  // An assertion that stops the test, because the checks below index rows up to 22.
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_NE(rows[14].find("Check spelling:"), std::string::npos) << screen;
  EXPECT_NE(rows[16].find("Language: user dictionary only"), std::string::npos) << screen;
  EXPECT_NE(rows[17].find("Not found in dictionary wrod"), std::string::npos) << screen;
  // A leading space and the digits 12345 fill the six places. The frame sign directly after them
  // shows that the 67 did not spill over the border.
  EXPECT_NE(rows[22].find(" 12345═"), std::string::npos) << screen;  // cut to six characters
  EXPECT_EQ(countAttr, 127);
}

// NewText is filled for Replace alone. Alt-R with the word left as it was comes back as Add with
// an empty text, so a caller need not compare the words itself.
TEST(SpellDialog, ButtonsGiveTheirOutcomes) {
  struct Case {
    const char* Keys;
    const char* Typed;
    TSpellOutcome Outcome;
    std::string NewText;
  } cases[] = {
      {"Esc", "", TSpellOutcome::Skip, ""},
      {"Alt-S", "", TSpellOutcome::Skip, ""},
      {"Alt-A", "", TSpellOutcome::Add, ""},
      {"Alt-L", "", TSpellOutcome::SkipAll, ""},
      {"Alt-R", "", TSpellOutcome::Add, ""},  // Replace with the unchanged word accepts it
      {"Tab", "word", TSpellOutcome::Replace, "word"},
  };
  for (const Case& c : cases) {
    // A fixture for each case, so that no queued key or dictionary state reaches the next one.
    TSpellFixture f("");
    f.App.Driver.Press(c.Keys).Type(c.Typed);
    // Only the row with typed text needs a second key: Tab goes to the field, "word" takes the
    // place of "wrod", and Alt-R sends it.
    if (*c.Typed) f.App.Driver.Press("Alt-R");
    const TSpellAnswer a = RunSpellDialog("wrod", 0);
    EXPECT_EQ(a.Outcome, c.Outcome) << c.Keys;
    EXPECT_EQ(a.NewText, c.NewText) << c.Keys;
  }
}

TEST(SpellDialog, OffersSuggestionsAndTheChosenOneReplaces) {
  TSpellFixture f("");
  const std::string folder = f.Path + "dicts";
  // The first line of a .dic file is its word count. TRY lists the letters hunspell puts in when
  // it looks for near words: changing the last letter of кафа to е or р gives кафе and кафр.
  WriteHunspellDictionary(folder, "ru_RU", "SET UTF-8\nTRY ер\n", "2\nкафе\nкафр\n");
  // Has to follow the fixture, whose constructor loads an empty set of basic dictionaries.
  LoadBasicDictionaries({folder});
  // Starts from an empty history, so that the empty HistoryBytes below shows the dialog itself
  // added nothing.
  ClearHistory();
  std::string closed, open;
  f.App.Driver.Then([&] {
    f.App.App->Flush();
    closed = f.App.Driver.Screen();
  });
  // To the field, open the list on the first suggestion, take the second.
  f.App.Driver.Press("Tab Down").Then([&] {
    f.App.App->Flush();
    open = f.App.Driver.Screen();
  });
  f.App.Driver.Press("Down Enter Alt-R");
  // The word and the answer are in code page 866, while the captured screens are searched with
  // UTF-8 literals.
  const TSpellAnswer a = RunSpellDialog(Cp866("кафа"), 0);
  EXPECT_EQ(a.Outcome, TSpellOutcome::Replace);
  EXPECT_EQ(a.NewText, Cp866("кафр"));
  EXPECT_NE(closed.find("Language: Russian"), std::string::npos) << closed;
  EXPECT_NE(closed.find("Not found in dictionary кафа"), std::string::npos) << closed;
  EXPECT_NE(closed.find("▐↓▌"), std::string::npos) << closed;  // the arrow beside the field
  EXPECT_NE(open.find("кафе"), std::string::npos) << open;
  EXPECT_EQ(HistoryBytes(), "");  // neither the word nor the suggestion became history

  // Enter in the list takes the first suggestion, which is focused.
  f.App.Driver.Press("Tab Down Enter Alt-R");
  EXPECT_EQ(RunSpellDialog(Cp866("кафа"), 0).NewText, Cp866("кафе"));
}

// Enter in the drop-down takes the suggestion into the field and leaves the
// dialog open; Replace then changes the word and keeps the signs after it.
TEST(SpellDialog, EnterOnASuggestionTakesItAndTheCheckGoesOn) {
  TSpellFixture f(Cp866("грип!\" вот"));
  const std::string folder = f.Path + "dicts";
  // Both words are listed, so after the replacement neither грипп nor вот opens another dialog,
  // for which no keys are queued.
  WriteHunspellDictionary(folder, "ru_RU", "SET UTF-8\nTRY п\n", "2\nгрипп\nвот\n");
  LoadBasicDictionaries({folder});
  std::string afterEnter;
  f.App.Driver.Press("Tab Down Enter").Then([&] {
    f.App.App->Flush();
    afterEnter = f.App.Driver.Screen();
  });
  f.App.Driver.Press("Alt-R");
  CheckSpelling(*f.Editor, RunSpellDialog);
  // The text beside the label is the field's content. It shows the suggestion, so Enter went to
  // the list and did not press the dialog's default Cancel.
  EXPECT_NE(afterEnter.find("Not found in dictionary грипп"), std::string::npos) << afterEnter;
  EXPECT_EQ(f.Editor->Text.String(), Cp866("грипп!\" вот"));
  EXPECT_FALSE(f.App.Driver.Pending());
}

// The fixture loads no basic dictionaries, so there is nothing to suggest. This is the counterpart
// of the check for the arrow in the suggestion test.
TEST(SpellDialog, NoArrowWithoutSuggestions) {
  TSpellFixture f("");
  std::string screen;
  f.App.Driver.Then([&] {
    f.App.App->Flush();
    screen = f.App.Driver.Screen();
  });
  f.App.Driver.Press("Esc");
  RunSpellDialog("wrod", 0);
  EXPECT_EQ(screen.find("↓"), std::string::npos) << screen;
}

// Had the field cut the 50 letters, its text would differ from the word and the answer would be
// Replace with a shortened word. Add shows that it still compares equal.
TEST(SpellDialog, ReplaceOfAWordLongerThanTheFieldKeepsItWhole) {
  TSpellFixture f("");
  f.App.Driver.Press("Alt-R");
  EXPECT_EQ(RunSpellDialog(std::string(50, 'x'), 0).Outcome, TSpellOutcome::Add);
}

TEST(SpellOptionsDialog, EnterCancelsAndOKStoresWithTheBell) {
  TSpellFixture f("");
  std::string screen;
  f.App.Driver.Then([&] {
    f.App.App->Flush();
    screen = f.App.Driver.Screen();
  });
  f.App.Driver.Press("Space Enter");  // the first box on, then Cancel
  SpellOptionsDialog();
  // The box switched on before Enter is dropped, and the bell stays silent.
  EXPECT_EQ(EditorState.SpellOptions, 60u);
  EXPECT_EQ(f.App.Driver.BellCount(), 0);
  EXPECT_NE(screen.find("Options of spelling:"), std::string::npos);
  // The boxes as the default value 60 shows them: it has four bits set, and four boxes start
  // checked.
  const struct {
    const char* Text;
    bool On;
  } items[] = {{"Check spelling on fly", false},    {"Not select words with error", false},
               {"Only basic dictionary", true},     {"Skip capitalize words", true},
               {"Skip words with numbers", true},   {"Skip words with aliens", true},
               {"Auto-add all words in dic", false}};
  for (const auto& item : items) {
    const std::string shown = std::string(item.On ? "[X] " : "[ ] ") + item.Text;
    EXPECT_NE(screen.find(shown), std::string::npos) << shown << "\n" << screen;
  }

  // Relies on the cancelled run having stored nothing: otherwise the first Space would switch the
  // first box off again.
  f.App.Driver.Press("Space Down Down Space Alt-O");  // fly on, basic off, OK
  SpellOptionsDialog();
  // Plain arithmetic works on these bits because 60 has the fly bit clear and the basic bit set.
  EXPECT_EQ(EditorState.SpellOptions, 60u + spoCheckOnFly - spoBasicOnly);
  EXPECT_EQ(f.App.Driver.BellCount(), 1);
}

TEST(SpellCheckCommand, RunsThroughTheEditorHook) {
  TSpellFixture f("teh cat");
  // With the default options both words would be passed over for their Latin letters, and no
  // dialog would open.
  EditorState.SpellOptions = 0;
  f.App.Driver.Post(TEvent::Command(cmSpellCheck, nullptr)).Press("Alt-A Enter");
  f.App.Run();
  EXPECT_EQ(f.Editor->Text.BlockStart(), 4);  // cancelled at "cat"
  // Drops the dictionary in memory and reads it back from the file, which shows that the word
  // added before the cancel was saved.
  ResetDictionary();
  LoadDictionary();
  EXPECT_TRUE(SpellState.Dictionary->Contains("teh"));
  EXPECT_FALSE(SpellState.Dictionary->Contains("cat"));
}

}  // namespace
