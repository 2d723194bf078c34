// Every key of the four key maps becomes its command, as the terminal
// delivers the key; and the commands an active editor enables.
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "editor/EditorCommands.h"
#include "editor/EditorState.h"
#include "tv/term/Cp866.h"
#include "tv/term/InputParser.h"
#include "tv/term/KeyNames.h"

namespace {

// Records the commands that reach the editor instead of running them.
class TRecordingEditor : public TTextEditor {
 public:
  using TTextEditor::TTextEditor;
  // TranslateKey turns a key event into a command in place once the key completes one. An event
  // that is still something else afterwards, such as a lone prefix key, is not recorded. Nothing
  // is passed on to TTextEditor, so the commands have no effect on the text.
  void HandleEvent(TEvent& event) override {
    TranslateKey(event);
    if (event.What == evCommand) Commands.push_back(event.Message.Command);
  }
  std::vector<uint16_t> Commands;
};

// Feeds the named keys, separated by single spaces, to a new editor, so a prefix left pending by
// one call cannot reach the next. "Ctrl-K B" is sent as two events, and the prefix has to survive
// in the editor between them.
uint16_t CommandOf(std::string_view keys) {
  TRecordingEditor ed(TRect(0, 0, 10, 5), nullptr, nullptr, nullptr, 64);
  size_t start = 0;
  while (start < keys.size()) {
    // The last key has no space behind it, so its end is the end of the string; start then becomes
    // size + 1 and the loop stops.
    size_t end = keys.find(' ', start);
    if (end == std::string_view::npos) end = keys.size();
    TEvent e;
    EXPECT_TRUE(ParseKeyName(keys.substr(start, end - start), e)) << keys;
    ed.HandleEvent(e);
    start = end + 1;
  }
  // 0 means that no command came out, or more than one, so a key that wrongly fires twice fails
  // its case instead of passing on its first command.
  return ed.Commands.size() == 1 ? ed.Commands[0] : 0;
}

struct TKeyCase {
  const char* Keys;
  uint16_t Command;
};

// A command of 0 says that the keys give none: in "Ctrl-K Ctrl-S" the prefix uses up Ctrl-S. In
// "Ctrl-K 1 Ctrl-S" the 1 uses up the prefix without a command, so Ctrl-S has its plain meaning
// again.
const TKeyCase KeyCases[] = {
    {"Ctrl-A", cmGoWordLeft},
    {"Ctrl-C", cmGoPageDown},
    {"Ctrl-D", cmGoCharRight},
    {"Ctrl-F", cmGoWordRight},
    {"Ctrl-G", cmDeleteChar},
    {"Ctrl-H", cmDeleteBack},
    {"Backspace", cmDeleteBack},
    {"Ctrl-L", cmSearchAgain},
    {"Ctrl-M", cmBreakLine},
    {"Enter", cmBreakLine},
    {"Ctrl-O", cmGoLineUp},
    {"Ctrl-R", cmGoPageUp},
    {"Ctrl-S", cmGoCharLeft},
    {"Ctrl-T", cmDeleteWord},
    {"Ctrl-U", cmUndo},
    {"Ctrl-V", cmToggleOverwrite},
    {"Ctrl-X", cmGoLineDown},
    {"Ctrl-Y", cmDeleteLine},
    {"Left", cmGoCharLeft},
    {"Right", cmGoCharRight},
    {"Ctrl-Left", cmGoWordLeft},
    {"Ctrl-Right", cmGoWordRight},
    {"Home", cmGoLineStart},
    {"End", cmGoLineEnd},
    {"Up", cmGoLineUp},
    {"Down", cmGoLineDown},
    {"PgUp", cmGoPageUp},
    {"PgDn", cmGoPageDown},
    {"Ctrl-PgUp", cmGoTextStart},
    {"Ctrl-PgDn", cmGoTextEnd},
    {"Ins", cmToggleOverwrite},
    {"Del", cmDeleteChar},
    {"Shift-Ins", cmPaste},
    {"Shift-Del", cmCut},
    {"Ctrl-Ins", cmCopy},
    {"Shift-Left", cmGoCharLeft},
    {"Shift-Ctrl-Right", cmGoWordRight},
    {"Ctrl-Q A", cmReplace},
    {"Ctrl-Q C", cmGoTextEnd},
    {"Ctrl-Q D", cmGoLineEnd},
    {"Ctrl-Q E", cmClearOS2Clip},
    {"Ctrl-Q F", cmFind},
    {"Ctrl-Q H", cmDeleteToLineStart},
    {"Ctrl-Q P", cmPasteFromOS2Clip},
    {"Ctrl-Q R", cmGoTextStart},
    {"Ctrl-Q S", cmGoLineStart},
    {"Ctrl-Q T", cmCopyToOS2Clip},
    {"Ctrl-Q Y", cmDeleteToLineEnd},
    {"Ctrl-K B", cmBeginBlock},
    {"Ctrl-K C", cmPaste},
    {"Ctrl-K H", cmHideBlock},
    {"Ctrl-K K", cmCopy},
    {"Ctrl-K N", cmToggleVerticalBlocks},
    {"Ctrl-K R", cmPasteFromFile},
    {"Ctrl-K W", cmCopyToFile},
    {"Ctrl-K Y", cmCut},
    {"Ctrl-E C", cmCtrlEC},
    {"Ctrl-E E", cmEditorOptionsKey},
    {"Ctrl-E G", cmGlobalOptions},
    {"Ctrl-E I", cmToggleAutoIndent},
    {"Ctrl-E R", cmCtrlER},
    {"Ctrl-E T", cmCtrlET},
    {"Ctrl-E W", cmToggleAutoWrap},
    // Prefix maps take small letters and Ctrl-letters alike.
    {"Ctrl-K b", cmBeginBlock},
    {"Ctrl-K Ctrl-B", cmBeginBlock},
    {"Ctrl-Q Ctrl-F", cmFind},
    // A prefix applies to one key only.
    {"Ctrl-K Ctrl-S", 0},
    {"Ctrl-K 1 Ctrl-S", cmGoCharLeft},
};

TEST(KeyMap, EveryKeyGivesItsCommand) {
  for (const auto& c : KeyCases) EXPECT_EQ(CommandOf(c.Keys), c.Command) << c.Keys;
}

// The second key may be typed in the Russian layout: the letter on its key,
// small or capital.
TEST(KeyMap, SecondKeysInTheRussianLayout) {
  const std::string latin = "QWERTYUIOPASDFGHJKLZXCVBNM";
  // Both lists follow the order of latin, one entry for each letter: B is at index 23, and so are
  // и and И. They hold strings, not chars, because a Cyrillic letter takes two bytes in UTF-8.
  const char* const small[] = {"й", "ц", "у", "к", "е", "н", "г", "ш", "щ", "з", "ф", "ы", "в",
                               "а", "п", "р", "о", "л", "д", "я", "ч", "с", "м", "и", "т", "ь"};
  const char* const capital[] = {"Й", "Ц", "У", "К", "Е", "Н", "Г", "Ш", "Щ", "З", "Ф", "Ы", "В",
                                 "А", "П", "Р", "О", "Л", "Д", "Я", "Ч", "С", "М", "И", "Т", "Ь"};
  for (const auto& c : KeyCases) {
    const std::string keys = c.Keys;
    if (keys.size() != 8 || keys[4] != ' ' || latin.find(keys[7]) == std::string::npos) continue;
    const size_t i = latin.find(keys[7]);
    for (const char* letter : {small[i], capital[i]})
      EXPECT_EQ(CommandOf(keys.substr(0, 7) + letter), c.Command) << keys << " as " << letter;
  }
  EXPECT_EQ(CommandOf("Ctrl-K и"), cmBeginBlock);
  EXPECT_EQ(CommandOf("и"), 0);  // without a prefix a letter is text
}

TEST(KeyMap, RussianTextIsTypedAsItIsAroundACommandInTheRussianLayout) {
  TEditorFixture f("|x");
  // The prefix takes ы as its second key and is then spent, so в goes in as text at the line
  // start, in front of the word typed before.
  f.Type("мир").Keys("Ctrl-Q").Type("ы").Type("в");  // Ctrl-Q S: to the line start
  EXPECT_EQ(Cp866ToUtf8(f.Shown()), "в|мирx");
}

TEST(KeyMap, ShiftWithTheGreyMinusOrPlusTypesNothing) {
  // What the terminal sends, through the decoder the program reads it with.
  const struct {
    std::string Bytes;
    const char* Typed;
  } cases[] = {
      {"\x1bOm", "-"}, {"\x1bOk", "+"}, {"\x1bO2m", ""},
      {"\x1bO2k", ""}, {"\x1bO2w", ""},  // Shift with keypad 7 moves to the line start instead
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Bytes));
    TEditorFixture f("ab|");
    TInputParser parser;
    parser.Feed(c.Bytes);
    TEvent e;
    // An assertion and not an expectation: without a decoded event there is nothing meaningful to
    // post below.
    ASSERT_TRUE(parser.Next(e));
    f.App.Driver.Post(e);
    f.App.Run();
    // Only the text is compared, so a key that just moves the cursor passes as one that types
    // nothing.
    EXPECT_EQ(f.Editor->Text.String(), std::string("ab") + c.Typed);
  }
}

TEST(KeyMap, TogglesWriteTheOptionsRecord) {
  TEditorFixture f("ab|");
  // One toggle turns the flag on, so it was off in this editor before. The record has to end up
  // with the editor's new value.
  f.Keys("Ctrl-E I");
  EXPECT_TRUE(f.Editor->AutoIndent);
  EXPECT_TRUE(EditorState.Options.AutoIndent);
  f.Keys("Ctrl-E W Ctrl-K N");
  EXPECT_TRUE(f.Editor->AutoWrap);
  EXPECT_TRUE(f.Editor->VerticalBlocks);
  EXPECT_TRUE(EditorState.Options.VerticalBlocks);
  f.Keys("Ctrl-E I");
  EXPECT_FALSE(EditorState.Options.AutoIndent);
}

TEST(KeyMap, CommandsEnabledByTheActiveEditor) {
  TEditorFixture f("ab|c");
  ASSERT_TRUE(f.Editor->GetState(sfActive));
  f.App.Run();
  // Nothing is selected, changed or copied yet, which keeps these four off; Find and paste from
  // file need none of that.
  EXPECT_FALSE(TView::CommandEnabled(cmCut));
  EXPECT_FALSE(TView::CommandEnabled(cmClear));
  EXPECT_FALSE(TView::CommandEnabled(cmUndo));
  EXPECT_FALSE(TView::CommandEnabled(cmPaste));
  EXPECT_TRUE(TView::CommandEnabled(cmFind));
  EXPECT_TRUE(TView::CommandEnabled(cmPasteFromFile));
  // Selects the b, which gives Cut, Copy to file and Clear a block to work on.
  f.Keys("Shift-Left");
  EXPECT_TRUE(TView::CommandEnabled(cmCut));
  EXPECT_TRUE(TView::CommandEnabled(cmCopyToFile));
  EXPECT_TRUE(TView::CommandEnabled(cmClear));
  f.Keys("Ctrl-Ins");
  EXPECT_TRUE(TView::CommandEnabled(cmPaste));
  // The x replaces the selected b, leaving "ax|c". The next Shift-Left therefore selects the x,
  // and Clear ends at "a|c".
  f.Keys("x");
  EXPECT_TRUE(TView::CommandEnabled(cmUndo));
  // The menu's Clear deletes the block.
  f.Keys("Shift-Left");
  TEvent clear = TEvent::Command(cmClear);
  // The command goes straight to the editor as a menu would send it, with no key to translate.
  f.Editor->HandleEvent(clear);
  EXPECT_EQ(f.Shown(), "a|c");
  // A command disabled from elsewhere comes back with the next key, though
  // nothing the rules read changed.
  TView::DisableCommand(cmFind);
  f.Keys("Right");
  EXPECT_TRUE(TView::CommandEnabled(cmFind));
  // An inactive editor disables them all.
  f.Editor->SetState(sfActive, false);
  EXPECT_FALSE(TView::CommandEnabled(cmFind));
  EXPECT_FALSE(TView::CommandEnabled(cmUndo));
}

TEST(KeyMap, PassingCommandsAreLeftForTheOwner) {
  TEditorFixture f("ab|c");
  for (uint16_t c : {cmGlobalOptions, cmCtrlEC, cmClearOS2Clip, cmSave}) {
    TEvent e = TEvent::Command(c);
    f.Editor->HandleEvent(e);
    // A view clears an event it has handled, so one that is still evCommand was not consumed and
    // can travel on to the owner.
    EXPECT_EQ(e.What, evCommand) << c;
  }
}

}  // namespace
