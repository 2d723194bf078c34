// F1: the Help window, generated from the bindings themselves; and --help.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "app/AppState.h"
#include "app/Calculator.h"
#include "app/CalculatorDisplay.h"
#include "app/CalendarView.h"
#include "app/Commands.h"
#include "app/DesktopFile.h"
#include "app/Files.h"
#include "app/HelpText.h"
#include "app/HelpWindow.h"
#include "app/Menus.h"
#include "app/QuarnApp.h"
#include "app/Usage.h"
#include "app/Utilities.h"
#include "editor/EditorState.h"
#include "editor/GlobalOptions.h"
#include "editor/TextEditor.h"
#include "support/HeadlessApp.h"
#include "sys/ProgramDir.h"
#include "sys/TempDir.h"
#include "tv/FrameworkState.h"
#include "tv/ScrollBar.h"
#include "tv/dialogs/MessageBox.h"
#include "tv/term/Cp866.h"
#include "tv/term/KeyNames.h"

namespace {

// Message boxes are recorded in Messages and answered with cmOK, so no test waits on one. The hook
// captures this fixture, so the destructor has to remove it before the object goes away. D refers
// into T and must stay declared after it.
struct HelpTest : ::testing::Test {
  HelpTest() {
    EditorState.GlobalOptions = 15;
    Framework.MessageBoxHook = [this](std::string_view text, uint16_t) -> uint16_t {
      Messages.emplace_back(text);
      return cmOK;
    };
  }
  ~HelpTest() override { Framework.MessageBoxHook = nullptr; }
  // Returns the first help window found on the desktop, or null when there is none.
  THelpWindow* Help() const {
    return dynamic_cast<THelpWindow*>(
        T.App->DeskTop->FirstThat([](TView* v) { return dynamic_cast<THelpWindow*>(v); }));
  }
  THeadlessApp<TQuarnApp> T;
  THeadlessDriver& D = T.Driver;
  std::vector<std::string> Messages;
};

// The key names of the generated rows (the summary of the most used keys
// above them left out): the part before the description, split at ", ".
std::set<std::string> KeysOf(const std::vector<std::string>& lines) {
  std::set<std::string> keys;
  bool generated = false;
  for (const std::string& line : lines) {
    // Once the heading has been seen the flag stays set, so indented lines before it are skipped
    // and those after it are read.
    generated = generated || line == "Keys of the program";
    if (!generated || line.rfind("  ", 0) != 0) continue;
    // The keys end at the first double space after the indent, so single spaces inside a name such
    // as "Ctrl-K B" survive. A row starting "  Alt-X, F10  " yields "Alt-X" and "F10"; commas in
    // the description are never reached.
    std::string part = line.substr(2, line.find("  ", 2) - 2);
    for (size_t at = 0;;) {
      size_t comma = part.find(", ", at);
      keys.insert(part.substr(at, comma - at));
      if (comma == std::string::npos) break;
      at = comma + 2;
    }
  }
  return keys;
}

// The menu is moved out of the bar into the caller's variable, because the bar dies on return
// while the caller may still need the menu to look up command texts.
std::vector<std::string> GeneratedLines(TMenu& menu) {
  auto bar = MakeQuarnMenuBar(TRect(0, 0, 80, 1));
  auto status = MakeQuarnStatusLine(TRect(0, 24, 80, 25));
  menu = std::move(bar->Items);
  return HelpLines(menu, status->Defs.front().Items);
}

TEST(HelpText, NamesEveryBoundKeyAndLeavesOutOnlyTheKeysThatDoNothing) {
  TMenu menu;
  std::vector<std::string> lines = GeneratedLines(menu);
  std::set<std::string> keys = KeysOf(lines);
  std::set<uint16_t> unnamed;
  std::set<std::string> dimmed;
  // Sorts each binding into one of three cases, in this order: an always dimmed command must be
  // absent from the help, a command without a text is collected in unnamed, and any other must be
  // listed under its key.
  auto expectKey = [&](const std::string& key, uint16_t command) {
    if (AlwaysDimmed(command)) {
      dimmed.insert(key);
      EXPECT_FALSE(keys.count(key)) << key << " (command " << command << ") is always dimmed";
      return;
    }
    if (CommandText(menu, command).empty()) {
      unnamed.insert(command);
      return;
    }
    EXPECT_TRUE(keys.count(key)) << key << " (command " << command << ") is not in the help";
  };
  auto status = MakeQuarnStatusLine(TRect(0, 24, 80, 25));
  for (const TStatusItem& item : status->Defs.front().Items)
    expectKey(KeyName(item.KeyCode), item.Command);
  const TKeyMap* maps = TTextEditor::KeyMaps;
  for (int i = 0; i < maps[0].Count; ++i) {
    const TKeyMapEntry& e = maps[0].Entries[i];
    // A prefix entry only leads on to a second key, so it has no row of its own. The two-key
    // commands are checked from the other maps below.
    if ((e.Command & 0xFF00) == kmPrefix) continue;
    // One key code can have several names, as with Ctrl-H and Backspace, and each must be in the
    // help.
    for (const std::string& name : KeyMapEntryNames(e.KeyCode)) expectKey(name, e.Command);
  }
  // The index here is the index of the key map, so the order must match TTextEditor::KeyMaps.
  // Entry 0 is only a placeholder, as the loop starts at 1; an F in map 1 becomes "Ctrl-Q F".
  const char* prefixes[] = {"", "Ctrl-Q", "Ctrl-K", "Ctrl-E"};
  for (int m = 1; m < 4; ++m)
    for (int i = 0; i < maps[m].Count; ++i)
      expectKey(std::string(prefixes[m]) + " " + static_cast<char>(maps[m].Entries[i].KeyCode),
                maps[m].Entries[i].Command);
  // The set is compared exactly, so a newly bound command without a text fails here instead of
  // silently missing from the help.
  EXPECT_EQ(unnamed, (std::set<uint16_t>{cmCtrlET, cmCtrlER}));
  // These keys open whole menus and are not taken from the tables walked above, so they are
  // checked separately.
  for (const char* alt : {"Alt-F", "Alt-E", "Alt-S", "Alt-C", "Alt-W", "Alt-O"})
    EXPECT_TRUE(keys.count(alt)) << alt;
  for (const std::string& line : lines) EXPECT_LE(line.size(), 76u) << line;
}

TEST(HelpText, RowsJoinTheKeysOfOneCommand) {
  TMenu menu;
  std::vector<std::string> lines = GeneratedLines(menu);
  // The space after the keys stops "F1" from matching a row for "F10", and the size comparison
  // requires the text to end the line, so a longer description doesn't pass.
  auto has = [&](const std::string& keys, const std::string& text) {
    for (const std::string& line : lines)
      if (line.rfind("  " + keys + " ", 0) == 0 && line.find(text) != std::string::npos &&
          line.size() == line.find(text) + text.size())
        return true;
    return false;
  };
  struct {
    std::string Keys, Text;
  } rows[] = {
      {"F1", "this help"},
      {"Alt-X, F10", "File, Exit"},
      {"F2", "File, Save"},
      {"Ctrl-F5", "Windows, Size/Move"},
      {"Ctrl-Ins", "Edit, Copy to local ClipBoard"},
      {"Ctrl-H, Backspace", "delete the character before the cursor"},
      {"Ctrl-K B", "begin a block"},
      {"Ctrl-K W", "Edit, Copy to..."},
      {"Ctrl-Q F", "Search, Find..."},
      {"Ctrl-E C", "show the clipboard window"},
  };
  for (const auto& r : rows) EXPECT_TRUE(has(r.Keys, r.Text)) << r.Keys << "  " << r.Text;
  // The help lines are in code page 866 while this literal is UTF-8, so it has to be converted
  // before the search.
  const std::string layout = Utf8ToCp866("Alt-а is Alt-F, Ctrl-K и is Ctrl-K B");
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.find(layout) != std::string::npos;
  })) << "the help does not say that the Russian layout works";
}

TEST_F(HelpTest, F1OpensTheHelpAndEscOrAltF3ClosesIt) {
  for (const char* close : {"Esc", "Alt-F3"}) {
    D.Press("F1");
    T.Run();
    ASSERT_NE(Help(), nullptr) << close;
    EXPECT_NE(D.Screen().find("Help"), std::string::npos);
    EXPECT_NE(D.Screen().find("Ctrl-K B"), std::string::npos)
        << "the first screen already names the two-key commands' prefix";
    D.Press(close);
    T.Run();
    EXPECT_EQ(Help(), nullptr) << close;
  }
  D.Press("F1 F1");
  T.Run();
  int windows = 0;
  // The comma expression adds one for each help window and then yields false, so the search goes
  // through all views instead of stopping at the first match.
  T.App->DeskTop->FirstThat(
      [&](TView* v) { return (windows += !!dynamic_cast<THelpWindow*>(v)), false; });
  EXPECT_EQ(windows, 1) << "F1 again brings the open window to the front";
}

TEST_F(HelpTest, ScrollsByLinePageAndEnds) {
  D.Press("F1");
  T.Run();
  THelpView* view = Help()->View;
  // The largest possible top line, at which the last line of the help sits on the bottom row of
  // the view.
  const int last = static_cast<int>(view->Lines.size()) - view->Size.Y;
  ASSERT_GT(last, view->Size.Y) << "more than two screens of keys";
  struct {
    const char* Keys;
    int Top;
  } steps[] = {{"Down", 1},      {"PgDn", 1 + view->Size.Y - 1},
               {"End", last},    {"Down", last},
               {"Up", last - 1}, {"Home", 0},
               {"Up", 0}};
  // The steps build on each other, each starting where the one before stopped. PgDn moves by one
  // less than the height, so one line stays in sight, and Down at the end or Up at the start
  // changes nothing.
  for (const auto& s : steps) {
    D.Press(s.Keys);
    T.Run();
    EXPECT_EQ(view->Top(), s.Top) << s.Keys;
  }
  D.Press("End");
  T.Run();
  EXPECT_NE(D.Screen().find(view->Lines.back().substr(2)), std::string::npos);
}

TEST_F(HelpTest, IsNotKeptInTheDesktop) {
  sys::ResetProgramDir();
  TTempDir dir;
  AppState.DesktopFileName = dir / "QUARNPAD.DSK";
  SaveDesktopCommand();
  // The saved file is the reference: saving again with the help open must give exactly the same
  // contents.
  const std::string without = ReadText(AppState.DesktopFileName);
  D.Press("F1");
  T.Run();
  ASSERT_NE(Help(), nullptr);
  SaveDesktopCommand();
  EXPECT_EQ(ReadText(AppState.DesktopFileName), without);
  EXPECT_TRUE(Messages.empty());
}

TEST_F(HelpTest, ClosesWhenTheDesktopIsRetrievedLikeEveryWindow) {
  sys::ResetProgramDir();
  TTempDir dir;
  AppState.DesktopFileName = dir / "QUARNPAD.DSK";
  WriteText(dir / "a.txt", "a text");
  ASSERT_NE(OpenEditor(dir / "a.txt", true), nullptr);
  // The desktop is saved before the help is opened, so the file holds the editor window but no
  // help window.
  SaveDesktopCommand();
  D.Press("F1");
  T.Run();
  ASSERT_NE(Help(), nullptr);
  LoadDesktopCommand();
  T.Run();
  // Left open, it stood in front of the restored window that took the keys.
  EXPECT_EQ(Help(), nullptr);
  // Hidden windows can be on the desktop too, so the current view is compared with the frontmost
  // visible one.
  EXPECT_EQ(T.App->DeskTop->Current,
            T.App->DeskTop->FirstThat([](TView* v) { return v->GetState(sfVisible); }));
  EXPECT_TRUE(Messages.empty());
}

TEST(Usage, NamesTheSettingsDirectoryAndKeysTheHelpHas) {
  std::string text = UsageText("/some/where/");
  EXPECT_NE(text.find("Settings: /some/where/\n"), std::string::npos);
  TMenu menu;
  // KeysOf leaves out the summary of these same keys; with it included, each would be found there
  // and the check below would prove nothing.
  std::set<std::string> keys = KeysOf(GeneratedLines(menu));
  ASSERT_EQ(MostUsedKeys().size(), 10u);
  for (const auto& [key, what] : MostUsedKeys()) {
    EXPECT_TRUE(keys.count(key)) << key << " is in --help but bound to nothing";
    EXPECT_NE(text.find(key), std::string::npos);
  }
}

}  // namespace

namespace {

// Splits at any whitespace, so an empty string gives no words and a row without keys presses
// nothing.
std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> words;
  std::istringstream in(s);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Every key the help lists for a desk utility does what the help says there.
TEST(HelpText, TheUtilitiesKeysDoWhatTheHelpSays) {
  THeadlessApp<TQuarnApp> t(80, 25);
  CalculatorCommand();
  auto* calc = dynamic_cast<TCalculator*>(t.App->DeskTop->Current);
  ASSERT_TRUE(calc);
  // Per help row: what is typed first, the keys of the row, and the display after.
  struct TCase {
    const char* Before;
    const char* Keys;  // Press() names; a lone character is typed
    const char* Shown;
  };
  // Looked up by the exact key text of a help row, so a new or reworded row fails until it has a
  // case here. The calculator works from left to right: 8 + 2 is 10, less 1 is 9, times 3 is 27,
  // divided by 9 is 3. Percent takes its share of the first number: 10% of 200 is 20, hence 220.
  const std::map<std::string, TCase> calculator = {
      {"0 to 9, .", {"", "1 . 5", "1.5"}},
      {"+, -, *, /", {"8", "+ 2 - 1 * 3 / 9 =", "3"}},
      {"%", {"200+10", "%", "220"}},
      {"Enter, =", {"6*7", "Enter", "42"}},
      {"Backspace", {"123", "Backspace", "12"}},
      {"_", {"5", "_", "-5"}},
      {"C", {"77", "C", "0"}},
      {"Ctrl-Ins", {"9", "Ctrl-Ins", "9"}},
  };
  for (const auto& [keys, what] : CalculatorKeyHelp()) {
    SCOPED_TRACE(keys + "  " + what);
    auto found = calculator.find(keys);
    ASSERT_NE(found, calculator.end()) << "no check for this row";
    // The leading C clears what the previous row left on the display, so the rows don't depend on
    // their order.
    t.Driver.Type("C").Type(found->second.Before);
    for (const std::string& k : Words(found->second.Keys))
      k.size() == 1 ? t.Driver.Type(k) : t.Driver.Press(k);
    t.Run();
    EXPECT_EQ(calc->Display->Text(), found->second.Shown);
  }
  // Copying leaves the display at 9, so the Ctrl-Ins row alone couldn't show that it worked; the
  // clipboard does.
  EXPECT_EQ(EditorState.Clipboard->Text.String(), "9");

  CalendarCommand();
  TMonthView* month = nullptr;
  auto* calendarWindow = dynamic_cast<TGroup*>(t.App->DeskTop->Current);
  ASSERT_TRUE(calendarWindow);
  // The month view is a child of the calendar window. The search stops at the first child for
  // which the cast succeeds, and month stays null if there is none.
  calendarWindow->FirstThat([&](TView* v) {
    month = dynamic_cast<TMonthView*>(v);
    return month != nullptr;
  });
  ASSERT_TRUE(month);
  // Per help row: the keys and the months they turn by (a right click is the
  // calendar's own tests').
  const std::map<std::string, std::pair<const char*, int>> calendar = {
      {"+, Down", {"+ Down", 2}},
      {"-, Up", {"- Up", -2}},
      {"Right click", {"", 0}},
  };
  for (const auto& [keys, what] : CalendarKeyHelp()) {
    SCOPED_TRACE(keys + "  " + what);
    auto found = calendar.find(keys);
    ASSERT_NE(found, calendar.end()) << "no check for this row";
    // Counting in months keeps the difference right across a year's end: from December to February
    // of the next year is 2, not -10.
    const int before = month->Year * 12 + month->Month;
    for (const std::string& k : Words(found->second.first))
      k.size() == 1 ? t.Driver.Type(k) : t.Driver.Press(k);
    t.Run();
    EXPECT_EQ(month->Year * 12 + month->Month - before, found->second.second);
  }
}

}  // namespace
