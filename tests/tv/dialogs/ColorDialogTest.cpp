/*
 * Drives the color dialog by queued keys and checks two results: the edited palette, and the
 * selection remembered in Framework.ColorIndexes. The palette goes in as a data record and changes
 * only when the dialog ends with OK. The remembered selection is global, so it carries over from
 * one dialog to the next, and it can be written to and read from a stream.
 */
#include <gtest/gtest.h>

#include "tv/Program.h"
#include "tv/dialogs/ColorDialog.h"
#include "tv/dialogs/ColorGroupList.h"
#include "tv/dialogs/ColorItemList.h"
#include "tv/objects/MemoryStream.h"
#include "tv/term/HeadlessDriver.h"

namespace {

std::vector<TColorGroup> Groups() {
  return {{"Desktop", DesktopColorItems()},
          {"Menus", MenuColorItems()},
          {"Editor", WindowColorItems(8)}};
}

// Each byte holds its own index, so a changed entry stands out. Entries count from 1: entry 3 is
// at index 2 and holds 0x02.
std::string Palette() {
  std::string pal(128, '\0');
  for (size_t i = 0; i < 128; ++i) pal[i] = static_cast<char>(i);
  return pal;
}

// Clears the remembered selection on both sides of a test, so that no test opens a dialog on a
// selection left by another.
struct ColorFixture {
  THeadlessDriver drv{80, 25};
  TApplication app{drv};
  ColorFixture() {
    app.InitScreen();
    Framework.ColorIndexes.reset();
  }
  ~ColorFixture() { Framework.ColorIndexes.reset(); }
};

TEST(ColorDialogTest, EditsACopyAndRemembersTheSelectionUnlessCancelled) {
  ColorFixture f;
  TPaletteRec pal(Palette());
  // Group "Menus", item "Disabled" (entry 3), foreground one to the right,
  // background one down (from 0 to 4).
  f.drv.Press("Down Tab Down Tab Right Tab Down").Press("Enter");
  ASSERT_EQ(f.app.ExecuteDialog(std::make_unique<TColorDialog>(Groups()), pal), cmOK);
  std::string expected = Palette();
  expected[2] = static_cast<char>(0x43);  // entry 3 held 0x02: fg 2 -> 3, bg 0 -> 4
  EXPECT_EQ(pal.Str(), expected);
  ASSERT_TRUE(Framework.ColorIndexes.has_value());
  EXPECT_EQ(Framework.ColorIndexes->GroupIndex, 1);
  // There is one item index for each group; only "Menus", group 1, was moved to its second item.
  EXPECT_EQ(Framework.ColorIndexes->ItemIndexes, (std::vector<uint8_t>{0, 1, 0}));

  // The next dialog opens on that selection; a cancelled one changes nothing.
  int group = -1, item = -1;
  auto d = std::make_unique<TColorDialog>(Groups());
  TColorDialog* dialog = d.get();
  // Queued ahead of the keys, so it reads the selection the dialog opened with, before Up moves
  // it.
  f.drv.Then([&] {
    group = dialog->GroupList->Focused;
    item = dialog->ItemList->Focused;
  });
  f.drv.Press("Up Esc");
  const std::string before = pal.Str();
  EXPECT_EQ(f.app.ExecuteDialog(std::move(d), pal), cmCancel);
  EXPECT_EQ(group, 1);
  EXPECT_EQ(item, 1);
  EXPECT_EQ(pal.Str(), before);
  EXPECT_EQ(Framework.ColorIndexes->GroupIndex, 1);
}

TEST(ColorDialogTest, SelectionMemoryStoresAndLoads) {
  ColorFixture f;
  TMemoryStream none;
  StoreIndexes(none);
  EXPECT_EQ(none.Bytes(), std::string(1, '\0'));

  Framework.ColorIndexes = TColorIndexes{2, {0, 5, 3}};
  TMemoryStream out;
  StoreIndexes(out);
  // The first byte counts the bytes that follow, here 5: group index 2, item count 3, then the
  // three item indexes. The explicit length keeps the zero byte from ending the string.
  EXPECT_EQ(out.Bytes(), std::string("\x05\x02\x03\x00\x05\x03", 6));
  Framework.ColorIndexes.reset();
  TMemoryStream in(out.Bytes());
  LoadIndexes(in);
  ASSERT_TRUE(Framework.ColorIndexes.has_value());
  EXPECT_EQ(Framework.ColorIndexes->GroupIndex, 2);
  EXPECT_EQ(Framework.ColorIndexes->ItemIndexes, (std::vector<uint8_t>{0, 5, 3}));

  // A group count that disagrees with M, or a short record, is refused.
  for (std::string bad : {std::string("\x04\x01\x05\x00\x00", 5), std::string("\x05\x02\x03", 3)}) {
    // Sets a known selection first, to show that a refused record leaves it in place. The first
    // bad record announces 5 items but has room for 2; the second ends right after its item count.
    Framework.ColorIndexes = TColorIndexes{0, {7}};
    TMemoryStream s(bad);
    LoadIndexes(s);
    EXPECT_FALSE(s.Ok());
    EXPECT_EQ(Framework.ColorIndexes->ItemIndexes, (std::vector<uint8_t>{7}));
  }
}

}  // namespace
