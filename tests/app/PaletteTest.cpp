// The colours dialog with the program's groups, and palette files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "app/Palette.h"
#include "app/QuarnApp.h"
#include "support/HeadlessApp.h"
#include "sys/ProgramDir.h"
#include "sys/TempDir.h"
#include "tv/FrameworkState.h"
#include "tv/dialogs/ColorDialog.h"
#include "tv/dialogs/MessageBox.h"

namespace {

// Message boxes are replaced by a hook that records their texts and answers cmOK. The destructor
// undoes what outlives a test: the hook, which captures this, the remembered place in the colours
// dialog and the settings directory.
struct PaletteTest : ::testing::Test {
  PaletteTest() {
    Framework.MessageBoxHook = [this](std::string_view text, uint16_t) -> uint16_t {
      Messages.emplace_back(text);
      return cmOK;
    };
  }
  ~PaletteTest() override {
    Framework.MessageBoxHook = nullptr;
    Framework.ColorIndexes.reset();
    sys::ResetProgramDir();
  }
  // A reference to the application's live palette, so assigning through it changes the program's
  // colours. Entry n is the character at n - 1.
  std::string& Palette() { return T.App->Palettes[T.App->AppPalette]; }

  TTempDir Dir;
  THeadlessApp<> T;
  std::vector<std::string> Messages;
};

TEST_F(PaletteTest, GroupsNameTheirEntries) {
  std::vector<TColorGroup> groups = QuarnColorGroups();
  std::vector<std::string> names;
  for (const TColorGroup& g : groups) names.push_back(g.Name);
  EXPECT_EQ(names, (std::vector<std::string>{"Desktop", "Menus", "Dialogs/Calc", "Editor",
                                             "Ascii table", "Calendar"}));
  EXPECT_EQ(groups[3].Items.front().Index, 8);
  EXPECT_EQ(groups[4].Items.back().Index, 30);
  // Must stop the test on failure, since the next lines index items 6 and 7.
  ASSERT_EQ(groups[5].Items.size(), 8u);
  EXPECT_EQ(groups[5].Items[6].Index, 22);  // "Selected text"
  EXPECT_EQ(groups[5].Items[7].Name, "Current day");
  // The same entry as "Selected text", so recolouring either item changes both.
  EXPECT_EQ(groups[5].Items[7].Index, 22);
}

TEST_F(PaletteTest, ColoursDialogOkTakesTheCopyAndCancelDropsIt) {
  // A copy, because Palette() returns a reference that would follow the change.
  const std::string before = Palette();
  std::string screen;
  // Calendar, "Current day", the next foreground colour.
  T.Driver.Then([&] { screen = T.Driver.Screen(); }).Press("End Tab End Tab Right Esc");
  // The keys are queued beforehand because the command returns only after the dialog has closed.
  ColorsCommand();
  EXPECT_NE(screen.find("Dialogs/Calc"), std::string::npos);
  EXPECT_EQ(Palette(), before);
  // A cancelled dialog does not remember its position either.
  EXPECT_FALSE(Framework.ColorIndexes);

  T.Driver.Press("End Tab End Tab Right Enter");
  ColorsCommand();
  // "Current day" is entry 22, character 21. The foreground is the low four bits, and the mask
  // lets 15 wrap to 0.
  EXPECT_EQ((Palette()[21] & 0x0F), ((before[21] + 1) & 0x0F));
  EXPECT_EQ(Palette().substr(0, 21), before.substr(0, 21));
  ASSERT_TRUE(Framework.ColorIndexes);
  // Group 5 is Calendar and item 7 is "Current day", the place the keys went to.
  EXPECT_EQ(Framework.ColorIndexes->GroupIndex, 5);
  EXPECT_EQ(Framework.ColorIndexes->ItemIndexes.back(), 7);
}

TEST_F(PaletteTest, SavedPaletteLoadsBackAndRedraws) {
  const std::string name = Dir / "mine.PAL";
  const std::string before = Palette();
  SavePaletteFile(name);
  const std::string file = ReadText(name);
  // One length byte followed by the 128 entries. The cast below is needed because a signed char
  // would read 128 as negative.
  ASSERT_EQ(file.size(), 129u);
  EXPECT_EQ(static_cast<uint8_t>(file[0]), 128);
  EXPECT_EQ(file.substr(1), before);

  // Spoils one entry and draws with it, so the checks after loading prove that both the palette
  // and the screen were renewed.
  Palette()[0] = 0x00;
  T.Run();
  LoadPaletteFile(name);
  EXPECT_EQ(Palette(), before);
  // The desktop's pattern shows in its entry at once.
  EXPECT_EQ(T.Driver.Attr(5, 5), static_cast<uint8_t>(before[0]));
  EXPECT_TRUE(Messages.empty());
}

TEST_F(PaletteTest, LoadedStringsNeverChangeThePaletteLength) {
  const std::string before = Palette();
  // The first byte gives the length. 200 entries are cut to 128; 3 replace the first three and
  // keep the rest; a zero length or an empty file changes nothing; 128 announced with five present
  // replaces five. None of these counts as an error.
  struct TCase {
    std::string Bytes;
    std::string Expected;
    std::vector<std::string> Messages;
  } cases[] = {
      {std::string(1, '\xC8') + std::string(200, '\x4E'), std::string(128, '\x4E'), {}},
      {"\x03"
       "ABC",
       "ABC" + before.substr(3),
       {}},
      {std::string(1, '\0'), before, {}},
      {"", before, {}},
      // Cut short: read as far as it goes.
      {"\x80"
       "short",
       "short" + before.substr(5),
       {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Bytes.size());
    // Each case starts from the full original, so leftovers of the last one cannot hide a fault.
    Palette() = before;
    Messages.clear();
    WriteText(Dir / "x.PAL", c.Bytes);
    LoadPaletteFile(Dir / "x.PAL");
    EXPECT_EQ(Palette(), c.Expected);
    EXPECT_EQ(Messages, c.Messages);
  }
}

TEST_F(PaletteTest, FileErrorsAreReported) {
  const std::string before = Palette();
  LoadPaletteFile(Dir / "missing.PAL");
  // The directory "none" does not exist, so the file cannot be created.
  SavePaletteFile(Dir / "none/x.PAL");
  EXPECT_EQ(Messages, (std::vector<std::string>{"Could not open file palette",
                                                "Could not create file palette"}));
  EXPECT_EQ(Palette(), before);
}

TEST_F(PaletteTest, AReadOnlyPaletteFileIsReportedAndKept) {
  const std::string name = Dir / "x.PAL";
  // The literal is split because a hex escape takes every hex digit after it, and "ab" would
  // become part of the number.
  WriteText(name, std::string("\x02"
                              "ab"));
  ::chmod(name.c_str(), 0444);
  SavePaletteFile(name);
  EXPECT_EQ(Messages, std::vector<std::string>{"Could not create file palette"});
  // The failed save must not have emptied or replaced the old file.
  EXPECT_EQ(ReadText(name),
            "\x02"
            "ab");
}

TEST_F(PaletteTest, FileDialogsStartInTheSettingsDirectory) {
  sys::SetProgramDir(Dir.Path);
  // A palette of length one: loading it sets only the first entry, to 0x1F.
  WriteText(Dir / "old.PAL", "\x01\x1F");
  std::string screen;
  T.Driver.Then([&] { screen = T.Driver.Screen(); }).Type("new").Press("Enter");
  SavePaletteCommand();
  EXPECT_NE(screen.find("Save palette as"), std::string::npos);
  EXPECT_NE(screen.find("old.PAL"), std::string::npos);
  // The name was typed without an extension, so the command has to add ".PAL".
  EXPECT_EQ(ReadText(Dir / "new.PAL").size(), 129u);

  T.Driver.Then([&] { screen = T.Driver.Screen(); }).Type("old.PAL").Press("Enter");
  LoadPaletteCommand();
  EXPECT_NE(screen.find("Load palette"), std::string::npos);
  EXPECT_EQ(static_cast<uint8_t>(Palette()[0]), 0x1F);
  T.Driver.Press("Esc");
  LoadPaletteCommand();  // cancelled: nothing
  EXPECT_TRUE(Messages.empty());
}

}  // namespace
