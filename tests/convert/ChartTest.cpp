#include <gtest/gtest.h>

#include "ConvertFixture.h"
#include "convert/CharChartDialog.h"
#include "convert/CharChartView.h"
#include "convert/ConvertState.h"

namespace {

// Screen position of the mapped glyph of `code`: the dialog sits at the
// desktop's origin (screen row 1), the chart at (1,1) inside it.
TPoint MappedGlyph(int code) { return {1 + 3 * (code % 16) + 1, 2 + code / 16}; }

std::string Bytes(THeadlessDriver& d, int x, int y, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += static_cast<char>(d.Char(x + i, y));
  return s;
}

const uint8_t* Identity() {
  static uint8_t map[256];
  for (int c = 0; c < 256; ++c) map[c] = static_cast<uint8_t>(c);
  return map;
}

const TCharTable* Stored(const std::string& description) {
  LoadTables();
  return ConvertState.Tables->Find(description);
}

void SwapByDoubleClicks(THeadlessDriver& d, int a, int b) {
  d.DoubleClick(MappedGlyph(a).X, MappedGlyph(a).Y).DoubleClick(MappedGlyph(b).X, MappedGlyph(b).Y);
}

}  // namespace

TEST(Chart, DrawsEachCodeBesideItsTargetAndTheInfoLineFollowsThePointer) {
  TConvertFixture f;
  TSwapMap m('A', 'B');
  std::vector<std::string> info;
  auto& d = f.Drv();
  auto infoRow = [&] {
    f.Program.App->Flush();
    info.push_back(Bytes(d, 1, 19, 47));
  };
  d.Then([&] {
     f.Program.App->Flush();
     EXPECT_EQ(Bytes(d, 1, 6, 6), "@@ AB ");
     // The line between the chart and the info line joins the dialog's frame.
     EXPECT_EQ(Bytes(d, 0, 18, 49), "\xC7" + std::string(47, '\xC4') + "\xB6");
     EXPECT_EQ(Bytes(d, 1, 2, 3), std::string("\0\0 ", 3));   // code 0 is a glyph too
     EXPECT_EQ(Bytes(d, 46, 2, 2), std::string("\x0F\x0F"));  // the last cell has no blank
     infoRow();
   })
      .DoubleClick(1 + 3, 6)  // column 0 of 'A': its own code
      .Then(infoRow)
      .DoubleClick(1 + 4, 6)  // column 1 of 'A': the mapped glyph, 'B' (and a pick)
      .Then(infoRow)
      .DoubleClick(1 + 5, 6)  // the blank
      .Then(infoRow)
      .Type("xyz")
      .Press("Esc");
  RunCharChart("Standart ASCII Chart", m.Map, "");
  ASSERT_EQ(info.size(), 4u);
  EXPECT_EQ(info[0], std::string("          Char: \0 Decimal:   0 Hex: 00         ", 47));
  EXPECT_EQ(info[1], "          Char: A Decimal:  65 Hex: 41         ");
  EXPECT_EQ(info[2], "          Char: B Decimal:  66 Hex: 42         ");
  EXPECT_EQ(info[3], " ** Just Space ** Just Space ** Just Space **  ");
  EXPECT_TRUE(f.Messages.empty());  // nothing swapped: no question
  EXPECT_FALSE(std::filesystem::exists(f.StorePath()));
}

TEST(Chart, TwoDoubleClicksSwapTheTargetsAndYesStoresANewTableOnce) {
  TConvertFixture f;
  auto& d = f.Drv();
  SwapByDoubleClicks(d, 65, 97);
  d.Press("Esc").Type("Latin\n");
  f.Answers = {cmYes};
  RunCharChart("Standart ASCII Chart", Identity(), "");
  ASSERT_EQ(f.Messages.size(), 1u);
  EXPECT_EQ(f.Messages[0],
            "\x03"
            "Char set been change, save it?");
  EXPECT_EQ(d.BellCount(), 1);
  const TCharTable* t = Stored("Latin");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Map[65], 97);
  EXPECT_EQ(t->Map[97], 65);
  EXPECT_EQ(t->Map[66], 66);

  // Without a description twice: "Default description", stored only once.
  for (int run = 0; run < 2; ++run) {
    SwapByDoubleClicks(d, 1 + run, 2 + run);
    d.Press("Esc").Press("Esc");  // the question, then the input box cancelled
    f.Answers = {cmYes};
    RunCharChart("Standart ASCII Chart", Identity(), "");
  }
  LoadTables();
  EXPECT_EQ(ConvertState.Tables->Count(), 2);
  EXPECT_EQ(Stored("Default description")->Map[1], 2);  // the first one stays
}

TEST(Chart, TheHighlightOfAPickGoesWhenTheChartIsDrawnAnewAndThePickStays) {
  TConvertFixture f;
  auto& d = f.Drv();
  const TPoint a = MappedGlyph(65), b = MappedGlyph(97);
  uint8_t picked = 0, afterRepaint = 0, afterMove = 0;
  d.DoubleClick(a.X, a.Y)
      .Then([&] {
        f.Program.App->Flush();
        picked = d.Attr(a.X, a.Y);
        // Drawing that has nothing to do with the chart leaves it alone.
        f.Program.App->RepaintNeeded = true;
        f.Program.App->Flush();
        afterRepaint = d.Attr(a.X, a.Y);
      })
      .Post(TEvent::Command(cmResize))
      .Press("Right Enter")  // the dialog one column to the right
      .Then([&] {
        f.Program.App->Flush();
        afterMove = d.Attr(a.X + 1, a.Y);
      })
      .DoubleClick(b.X + 1, b.Y)  // the partner of the pick made before the move
      .Press("Esc")
      .Type("Moved\n");
  f.Answers = {cmYes};
  RunCharChart("Standart ASCII Chart", Identity(), "");
  EXPECT_EQ(picked, 0xCF);
  EXPECT_EQ(afterRepaint, 0xCF);
  EXPECT_NE(afterMove, 0xCF);
  const TCharTable* t = Stored("Moved");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Map[65], 97);
  EXPECT_EQ(t->Map[97], 65);
}

TEST(Chart, CancelKeepsTheDialogAndNoStoresNothing) {
  TConvertFixture f;
  auto& d = f.Drv();
  bool stillOpen = false;
  SwapByDoubleClicks(d, 10, 11);
  d.Press("Esc")
      .Then([&] {
        f.Program.App->Flush();
        stillOpen = Bytes(d, 1, 2, 48).find('\x0B') != std::string::npos;
      })
      .Press("Esc");
  f.Answers = {cmCancel, cmNo};
  RunCharChart("Standart ASCII Chart", Identity(), "");
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(f.Messages.size(), 2u);  // asked again: the change survived Cancel
  LoadTables();
  EXPECT_EQ(ConvertState.Tables->Count(), 0);
}

TEST(Chart, EditingAnExistingTableWritesItsMapOrBringsItBackWhenItVanished) {
  TConvertFixture f;
  LoadTables();
  ConvertState.Tables->Insert(std::make_unique<TCharTable>("Mine", Identity()));
  ConvertState.Tables->Insert(std::make_unique<TCharTable>("Other", Identity()));
  SaveTables();
  auto& d = f.Drv();
  SwapByDoubleClicks(d, 'x', 'y');
  d.Press("Esc");
  f.Answers = {cmYes};
  RunCharChart("Mine", Identity(), "Mine");
  EXPECT_EQ(Stored("Mine")->Map['x'], 'y');
  EXPECT_EQ(Stored("Other")->Map['x'], 'x');

  // The store lost the table while the chart was open.
  SwapByDoubleClicks(d, 'p', 'q');
  d.Then([&] { std::filesystem::remove(f.StorePath()); }).Press("Esc");
  f.Answers = {cmYes};
  RunCharChart("Mine", Stored("Mine")->Map, "Mine");
  ASSERT_NE(Stored("Mine"), nullptr);
  EXPECT_EQ(Stored("Mine")->Map['p'], 'q');
  EXPECT_EQ(ConvertState.Tables->Count(), 1);
}
