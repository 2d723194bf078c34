/*
 * Drives the table list and the conversion of the active file with scripted keys and double clicks
 * on the headless terminal. Most tests put files or tables into the fixture's fresh directory,
 * queue the input and the message box answers, and then call ConvertCommand. The queue has to be
 * filled first, because the call returns only after the dialog has closed; what must be seen while
 * it is open is read in Then callbacks. Results are checked in the window on top of the desktop,
 * or in the store after LoadTables has read it again.
 */
#include <gtest/gtest.h>

#include "ConvertFixture.h"
#include "convert/ConvertCommands.h"
#include "convert/ConvertState.h"
#include "editor/EditorState.h"
#include "editor/TextFileEditor.h"
#include "tv/DeskTop.h"

using namespace convert;

namespace {

// The array is static, so the pointer stays valid after the call and may be kept in a list of
// tables.
const uint8_t* Identity() {
  static uint8_t map[256];
  for (int c = 0; c < 256; ++c) map[c] = static_cast<uint8_t>(c);
  return map;
}

// Adds to whatever the store already holds. After saving, the loaded tables are dropped and
// NoTables is cleared, so that the command under test starts from the file and not from what was
// left in memory.
void StoreTables(const std::vector<std::pair<std::string, const uint8_t*>>& tables) {
  LoadTables();
  for (const auto& [d, m] : tables) ConvertState.Tables->Insert(std::make_unique<TCharTable>(d, m));
  SaveTables();
  ConvertState.Tables.reset();
  ConvertState.NoTables = false;
}

TTextEditWindow* OpenWindow(const std::string& name) { return ConvertState.OpenEditor(name, true); }

// A copy of the three states at one moment, since the idle rule may change them again before the
// test can compare them.
struct TCommandStates {
  bool Convert, Edit, Delete;
  static TCommandStates Now() {
    return {TView::CommandEnabled(cmConvertFile), TView::CommandEnabled(cmEditTable),
            TView::CommandEnabled(cmDeleteTable)};
  }
};

TEST(TableList, ConversionTakesTheTextAsTheWindowShowsIt) {
  TConvertFixture f;
  TTextFormDetection detection(true);
  WriteText(f.Dir / "u.txt", "\xD0\xB0\n\xD0\xB1\n");  // а and б, UTF-8 with LF
  TTextEditWindow* source = OpenWindow(f.Dir / "u.txt");
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->Editor->TextForm(), tfUtf8 | tfStandIns | tfLf);
  // The identity map changes no byte, so the result shows the text as the window holds it: the two
  // letters as single bytes A0h and A1h, and each LF as CR LF.
  ConvertActiveFile(Identity());
  f.Run();
  auto* result = dynamic_cast<TTextEditWindow*>(f.Program.App->DeskTop->Current);
  ASSERT_NE(result, nullptr);
  ASSERT_NE(result, source);
  EXPECT_EQ(result->Editor->TextForm(), tfAsIs);
  EXPECT_EQ(result->Editor->Text.String(), "\xA0\r\n\xA1\r\n");
  // Two line ends make three lines, the last one empty.
  EXPECT_EQ(result->Editor->Text.LineCount(), 3);
  EXPECT_FALSE(result->Editor->Text.Modified);
}

}  // namespace

TEST(TableList, AnEmptyStoreLeavesOnlyNewAndCancelAndNewEnablesEditAndDelete) {
  TConvertFixture f;
  WriteText(f.Dir / "a.txt", "abc");
  OpenWindow(f.Dir / "a.txt");
  f.Run();
  ASSERT_TRUE(TView::CommandEnabled(cmConvertFile));
  TCommandStates before{}, after{};
  std::string listRow;
  auto& d = f.Drv();
  // The waits give the idle rule time to set the commands. In the chart, (5, 6) is the glyph of
  // code 65 and (5, 8) that of code 97, as 65 = 4 * 16 + 1 and 97 = 6 * 16 + 1, so the two double
  // clicks swap A and a. Esc then raises the save question, which takes its answer from f.Answers
  // and not from the keys, and the typed text is the description.
  d.Wait(100)
      .Then([&] { before = TCommandStates::Now(); })
      .Press("Alt-N")
      .DoubleClick(5, 6)
      .DoubleClick(5, 8)
      .Press("Esc")
      .Type("Latin\n")
      .Wait(100)
      .Then([&] {
        after = TCommandStates::Now();
        // Brings the cells up to date before the five characters of the new list entry are read
        // from them.
        f.Program.App->Flush();
        for (int x = 17; x < 22; ++x) listRow += static_cast<char>(d.Char(x, 7));
      })
      .Press("Esc");
  f.Answers = {cmYes};
  ConvertCommand();
  EXPECT_FALSE(before.Convert);
  EXPECT_FALSE(before.Edit);
  EXPECT_FALSE(before.Delete);
  EXPECT_FALSE(after.Convert);  // left to the file editor, which is not active now
  EXPECT_TRUE(after.Edit);
  EXPECT_TRUE(after.Delete);
  EXPECT_EQ(listRow, "Latin");
  LoadTables();
  ASSERT_EQ(ConvertState.Tables->Count(), 1);
  EXPECT_EQ(ConvertState.Tables->At(0)->Map[65], 97);
}

TEST(TableList, ConvertIsUsableAtTheNextOpeningAfterTheFirstTableIsMade) {
  TConvertFixture f;
  WriteText(f.Dir / "a.txt", "abc");
  OpenWindow(f.Dir / "a.txt");
  f.Run();
  f.Drv().Wait(100).Press("Alt-N").DoubleClick(5, 6).DoubleClick(5, 8).Press("Esc Enter Esc");
  f.Answers = {cmYes};
  ConvertCommand();
  ASSERT_TRUE(std::filesystem::exists(f.StorePath()));

  // Counted after the table was made, so that the one extra window at the end can only come from
  // the conversion.
  const size_t windows = f.Program.App->DeskTop->Count();
  bool convert = false;
  f.Drv()
      .Wait(100)
      .Then([&] { convert = TView::CommandEnabled(cmConvertFile); })
      .Press("Alt-V")
      .Wait(50)
      .Press("Esc");
  ConvertCommand();
  f.Run();
  EXPECT_TRUE(convert);
  EXPECT_EQ(f.Program.App->DeskTop->Count(), windows + 1);
}

TEST(TableList, ConvertIsUsableAfterTheFirstTableAlsoWhenTheEmptyListWasOpenedBefore) {
  TConvertFixture f;
  WriteText(f.Dir / "a.txt", "abc");
  OpenWindow(f.Dir / "a.txt");
  f.Run();
  // The empty list opened and closed: the idle rule dims Convert again outside it.
  f.Drv().Wait(100).Press("Esc");
  ConvertCommand();
  f.Drv().Wait(100);
  f.Run();
  f.Drv().Wait(100).Press("Alt-N").DoubleClick(5, 6).DoubleClick(5, 8).Press("Esc Enter Esc");
  f.Answers = {cmYes};
  ConvertCommand();
  ASSERT_TRUE(std::filesystem::exists(f.StorePath()));

  bool convert = false;
  f.Drv().Wait(100).Then([&] { convert = TView::CommandEnabled(cmConvertFile); }).Press("Esc");
  ConvertCommand();
  EXPECT_TRUE(convert);
}

TEST(TableList, ConvertOpensTheTranslatedFileUnnamedUnderTheSourceWindow) {
  TConvertFixture f;
  TSwapMap upper('a', 'A');
  uint8_t lines[256];
  std::copy(Identity(), Identity() + 256, lines);
  // Only CR is changed, which shows that the map is applied to the bytes of the file, line ends
  // included: CR LF becomes | LF.
  lines['\r'] = '|';
  StoreTables({{"Case", upper.Map}, {"Lines", lines}});
  WriteText(f.Dir / "a.txt", "abc\r\nAbc");
  TTextEditWindow* source = OpenWindow(f.Dir / "a.txt");
  source->Editor->Text.InsertChars("unsaved ", 8, false);  // not on disk: not in the result
  f.Run();
  // Case is focused first; Down picks Lines.
  f.Drv().Wait(50).Press("Down").Press("Alt-V");
  ConvertCommand();
  f.Run();
  auto* result = dynamic_cast<TTextEditWindow*>(f.Program.App->DeskTop->Current);
  ASSERT_NE(result, nullptr);
  ASSERT_NE(result, source);
  EXPECT_EQ(result->Editor->Text.String(), "abc|\nAbc");
  EXPECT_TRUE(result->Editor->FileName.empty());
  EXPECT_FALSE(result->Editor->Text.Modified);
  EXPECT_TRUE(result->GetState(sfVisible));
  // The desktop has 23 rows, which do not halve evenly: the source gets 12 and the result the
  // remaining 11.
  EXPECT_EQ(source->GetBounds(), TRect(0, 0, 80, 12));
  EXPECT_EQ(result->GetBounds(), TRect(0, 12, 80, 23));
  EXPECT_EQ(ReadText(f.Dir / "a.txt"), "abc\r\nAbc");
  EXPECT_EQ(std::vector<uint8_t>(ConvertState.Table, ConvertState.Table + 256),
            std::vector<uint8_t>(lines, lines + 256));

  // The same again through the first table, from an empty file.
  WriteText(f.Dir / "empty.txt", "");
  // A file without a single byte must still give a result window, not a refusal.
  OpenWindow(f.Dir / "empty.txt");
  f.Run();
  f.Drv().Wait(50).Press("Alt-V");
  ConvertCommand();
  f.Run();
  result = dynamic_cast<TTextEditWindow*>(f.Program.App->DeskTop->Current);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->Editor->Text.String(), "");
  EXPECT_TRUE(result->Editor->FileName.empty());
}

TEST(TableList, AFileNotOnDiskIsRefusedWithTheBellAndNothingMoves) {
  TConvertFixture f;
  StoreTables({{"Id", Identity()}});
  for (bool named : {false, true}) {
    SCOPED_TRACE(named);
    TTextEditWindow* w = OpenWindow("");
    if (named) {
      // The window has a name now, but no file of that name exists, so having a name is not enough
      // to be converted.
      w->Editor->FileName = f.Dir / "gone.txt";  // saved once, removed since
    }
    f.Run();
    TRect bounds = w->GetBounds();
    size_t windows = f.Program.App->DeskTop->Count();
    int bells = f.Drv().BellCount();
    // Both rounds share one fixture, so the messages are cleared and the bells are compared with
    // the count before.
    f.Messages.clear();
    f.Drv().Wait(50).Press("Alt-V");
    ConvertCommand();
    EXPECT_EQ(f.Drv().BellCount(), bells + 1);
    ASSERT_EQ(f.Messages.size(), 1u);
    EXPECT_EQ(f.Messages[0],
              "\x03"
              "Before convert, file must be \n\x03"
              " saved on disk!\n");
    // The refusal has to come before the windows are arranged, or the source would already have
    // been cut to the upper half.
    EXPECT_EQ(w->GetBounds(), bounds);
    EXPECT_EQ(f.Program.App->DeskTop->Count(), windows);
  }
}

TEST(TableList, DeleteRewritesTheStoreAtOnceAndEditSavesAfterTheChart) {
  TConvertFixture f;
  StoreTables({{"A", Identity()}, {"B", Identity()}});
  TCommandStates last{};
  f.Drv()
      .Wait(50)
      .Press("Alt-D")
      .Then([&] { EXPECT_EQ(ReadText(f.StorePath()).size(), 17u + 286u); })
      .Press("Alt-D")
      .Wait(100)
      .Then([&] { last = TCommandStates::Now(); })
      .Press("Esc");
  ConvertCommand();
  // Only the header and the flag are left: an emptied store is written as a file of 17 bytes, not
  // removed.
  EXPECT_EQ(ReadText(f.StorePath()).size(), 17u);
  EXPECT_FALSE(last.Edit);
  EXPECT_FALSE(last.Delete);

  StoreTables({{"A", Identity()}});
  // The first Esc leaves the chart and brings up the save question, the second closes the list. No
  // description is typed, because the table being edited already has one.
  f.Drv().Wait(50).Press("Alt-E").DoubleClick(5, 6).DoubleClick(5, 8).Press("Esc").Press("Esc");
  f.Answers = {cmYes};
  ConvertCommand();
  LoadTables();
  ASSERT_EQ(ConvertState.Tables->Count(), 1);
  EXPECT_EQ(ConvertState.Tables->At(0)->Map[65], 97);
}
