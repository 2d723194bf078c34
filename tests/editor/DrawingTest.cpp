// Drawing: rows as cells with the block highlighted, tabs, the 256-column
// limit, control characters and rows past the end of the text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorFixture.h"
#include "editor/TextForm.h"
#include "tv/ScrollBar.h"

namespace {

struct TDrawn {
  explicit TDrawn(std::string_view text) : F(text) {
    F.App.Run();
    Origin = F.Editor->MakeGlobal({0, 0});
    uint16_t colors = F.Editor->GetColor(0x0201);
    Normal = static_cast<uint8_t>(colors);
    Block = static_cast<uint8_t>(colors >> 8);
  }
  void Redraw() { F.App.Run(); }
  // Characters of a row of the view, and its attributes as 'n' and 'B'.
  std::string Row(int y, int width = 12) const {
    std::string s;
    for (int x = 0; x < width; ++x)
      s += static_cast<char>(F.App.Driver.Char(Origin.X + x, Origin.Y + y));
    return s;
  }
  std::string Colors(int y, int width = 12) const {
    std::string s;
    for (int x = 0; x < width; ++x) {
      uint8_t a = F.App.Driver.Attr(Origin.X + x, Origin.Y + y);
      s += a == Normal ? 'n' : a == Block ? 'B' : '?';
    }
    return s;
  }
  TEditorFixture F;
  TPoint Origin;
  uint8_t Normal = 0, Block = 0;
};

TEST(Drawing, TabsAndControlCharacters) {
  TDrawn d("a\tb\r\nx\ny\x01|");
  EXPECT_EQ(d.Row(0), "a       b   ");
  EXPECT_EQ(d.Row(1, 4), "x\ny\x01");         // the LF is shown as its glyph
  EXPECT_EQ(d.Row(2), std::string(12, ' '));  // past the end: blanks
  EXPECT_EQ(d.Colors(2), std::string(12, 'n'));
  EXPECT_NE(d.Normal, d.Block);
}

TEST(Drawing, BlockSpanningALineEndReachesTheRightEdge) {
  TDrawn d("abc\r\ndef\r\ngh|");
  d.F.Editor->Text.SetBlock(1, 6, false);
  d.Redraw();
  const int w = d.F.Editor->Size.X;
  EXPECT_EQ(d.Colors(0, w), "nBB" + std::string(static_cast<size_t>(w - 3), 'B'));
  EXPECT_EQ(d.Colors(1, 4), "Bnnn");
  EXPECT_EQ(d.Colors(2, 4), "nnnn");
  // A block that ends before the line break does not colour the rest.
  d.F.Editor->Text.SetBlock(1, 3, false);
  d.Redraw();
  EXPECT_EQ(d.Colors(0, 5), "nBBnn");
}

TEST(Drawing, TheLast256Columns) {
  std::string line;
  for (int i = 0; i < 300; ++i) line += static_cast<char>('a' + i % 26);
  TDrawn d(line + "\r\n" + std::string(254, 'x') + "\tz|");
  TTextEditor& ed = *d.F.Editor;
  ed.ScrollView(1000, 0);
  d.Redraw();
  const int w = ed.Size.X;
  EXPECT_EQ(ed.ScrollPoint.X, 256 - w);
  // The last shown column is column 255.
  EXPECT_EQ(d.F.App.Driver.Char(d.Origin.X + w - 1, d.Origin.Y), 'a' + 255 % 26);
  // A tab at column 254 becomes two blanks and the row ends.
  EXPECT_EQ(d.Row(1, w).substr(static_cast<size_t>(w - 3)), "x  ");
  // The cursor can stand beyond what is shown.
  ed.Text.MoveCursor(299, 0);
  EXPECT_EQ(ed.CursorPoint().X, 299);
}

TEST(Drawing, AViewWiderThan256ColumnsShowsBlanksBeyond) {
  THeadlessApp<> app(310, 6);
  auto owned = std::make_unique<TTextEditor>(TRect(0, 0, 300, 2), nullptr, nullptr, nullptr, 1024);
  TTextEditor& ed = *owned;
  app.App->DeskTop->Insert(std::move(owned));
  SetText(ed, std::string(280, 'x') + "\r\n" + std::string(280, 'y') + "|");
  ed.Text.SetBlock(0, 560, false);
  app.Run();
  const TPoint o = ed.MakeGlobal({0, 0});
  const uint8_t normal = static_cast<uint8_t>(ed.GetColor(1));
  const uint8_t block = static_cast<uint8_t>(ed.GetColor(2));
  for (int y = 0; y < 2; ++y) {
    EXPECT_NE(app.Driver.Char(o.X + 255, o.Y + y), ' ');
    EXPECT_EQ(app.Driver.Attr(o.X + 255, o.Y + y), block);
    EXPECT_EQ(app.Driver.Char(o.X + 256, o.Y + y), ' ') << y;
    EXPECT_EQ(app.Driver.Attr(o.X + 256, o.Y + y), normal) << y;
  }
}

// What a row shows, column by column, straight from the text: the rows of the
// view from its top line, each cell as its character, its attribute and its
// stand-in code page.
std::vector<std::vector<TScreenCell>> ExpectedRows(const TTextEditor& ed, int rows) {
  const std::string text = ed.Text.String();
  const auto normal = static_cast<uint8_t>(ed.GetColor(1));
  const auto block = static_cast<uint8_t>(ed.GetColor(2));
  const auto standIns = static_cast<uint8_t>(FormStandIns(ed.TextForm()));
  auto color = [&](size_t p) {
    return static_cast<int32_t>(p) >= ed.Text.BlockStart() &&
                   static_cast<int32_t>(p) < ed.Text.BlockEnd()
               ? block
               : normal;
  };
  // Past the CR at p, and its LF.
  auto pastBreak = [&](size_t p) { return text.compare(p + 1, 1, "\n") == 0 ? p + 2 : p + 1; };
  std::vector<std::vector<TScreenCell>> out;
  size_t p = 0;
  for (int line = 0; line < ed.ScrollPoint.Y; ++line) {
    p = text.find('\r', p);
    p = p == std::string::npos ? text.size() : pastBreak(p);
  }
  for (int r = 0; r < rows; ++r) {
    std::vector<TScreenCell> line;
    while (p < text.size() && text[p] != '\r') {
      if (text[p] == '\t') do
          line.push_back({' ', color(p)});
        while (line.size() % 8 != 0);
      else
        line.push_back({static_cast<uint8_t>(text[p]), color(p), standIns});
      ++p;
    }
    const uint8_t end = p < text.size() ? color(p) : normal;
    line.resize(256, {' ', end});
    line.resize(1024, {' ', normal});
    out.emplace_back(line.begin() + ed.ScrollPoint.X, line.begin() + ed.ScrollPoint.X + ed.Size.X);
    if (p < text.size()) p = pastBreak(p);
  }
  return out;
}

// Rows drawn in pieces (either side of the gap, in and out of the block,
// scrolled sideways into a tab) show what the text holds.
TEST(Drawing, RowsShowTheTextWhereverTheGapBlockAndScrollingAre) {
  std::string longLine;
  for (int i = 0; i < 300; ++i) longLine += static_cast<char>(i % 37 == 0 ? '\t' : 'a' + i % 26);
  const std::string text = "plain line of more than sixteen characters\r\n\tlead\tand\ttabs\r\n" +
                           longLine + "\r\n\x01\x02\n\x0Bcontrol bytes\r\n\r\n" +
                           std::string(40, 'x') + "\t" + std::string(30, 'y') + "\r\nlast, no CR";
  TEditorFixture f(text);
  TTextEditor& ed = *f.Editor;
  const int32_t n = static_cast<int32_t>(text.size());
  const int32_t places[] = {0, 7, 20, 45, 48, 120, 360, n - 3, n};
  const struct {
    int32_t Start, End;
  } blocks[] = {{0, 0}, {5, 30}, {44, 47}, {50, 200}, {100, 380}, {n - 20, n}};
  for (uint8_t form : {tfAsIs, tfWin1251}) {
    ed.SetTextForm(form);
    for (int32_t gap : places) {
      ed.Text.MoveGap(gap);
      for (const auto& b : blocks) {
        ed.Text.SetBlock(b.Start, b.End, false);
        for (int32_t x : {0, 3, 5, 8, 13, 64, 256 - ed.Size.X}) {
          ed.ScrollPoint.X = x;
          ed.DrawView();
          f.App.Run();
          const auto expected = ExpectedRows(ed, ed.Size.Y);
          const TPoint o = ed.MakeGlobal({0, 0});
          for (int y = 0; y < ed.Size.Y; ++y)
            for (int col = 0; col < ed.Size.X; ++col)
              ASSERT_EQ(f.App.Driver.Shown().At(o.X + col, o.Y + y),
                        expected[static_cast<size_t>(y)][static_cast<size_t>(col)])
                  << "form " << int{form} << " gap " << gap << " block " << b.Start << "-" << b.End
                  << " scroll " << x << " at " << col << "," << y;
        }
      }
    }
  }
}

TEST(Drawing, ScrollingFollowsTheCursorAndTheScrollBars) {
  std::string text;
  for (int i = 0; i < 100; ++i) text += "line " + std::to_string(i) + "\r\n";
  TEditorFixture f(text);
  auto* bar = f.Window->Make<TScrollBar>(TRect(79, 1, 80, 22));
  f.Editor->VertScrollBar = bar;
  TTextEditor& ed = *f.Editor;
  f.Keys("Down Down");
  EXPECT_EQ(ed.ScrollPoint.Y, 0);
  // A jump far away centres the target line.
  f.Keys("Ctrl-PgDn");
  EXPECT_EQ(ed.CursorPoint().Y, 100);
  EXPECT_EQ(ed.ScrollPoint.Y, 101 - ed.Size.Y);
  EXPECT_EQ(bar->Value, ed.ScrollPoint.Y);
  EXPECT_EQ(bar->Max, 101 - ed.Size.Y);
  f.Keys("Ctrl-PgUp");
  EXPECT_EQ(ed.ScrollPoint.Y, 0);
  // Ordinary movement scrolls line by line.
  for (int i = 0; i < ed.Size.Y; ++i) f.Keys("Down");
  EXPECT_EQ(ed.ScrollPoint.Y, 1);
  // The bar moves the view.
  bar->SetValue(40);
  f.App.Run();
  EXPECT_EQ(ed.ScrollPoint.Y, 40);
}

TEST(Drawing, ResizingTallerThanTheTextMovesTheViewUp) {
  std::string text;
  for (int i = 0; i < 30; ++i) text += "l\r\n";
  TEditorFixture f(text);
  TTextEditor& ed = *f.Editor;
  ed.ScrollView(0, 10);
  EXPECT_EQ(ed.ScrollPoint.Y, 10);
  TRect r = ed.GetBounds();
  ed.ChangeBounds(TRect(r.A.X, r.A.Y, r.B.X, r.A.Y + 28));
  EXPECT_EQ(ed.ScrollPoint.Y, 31 - 28);
}

// A window shrunk to nothing leaves its editor without rows; the view still
// scrolls no further than the last line, so the drawn line stays the one
// the editor keeps track of.
TEST(Drawing, AViewWithoutRowsScrollsNoFurtherThanTheLastLine) {
  TEditorFixture f("a\r\nb\r\n|c");
  TTextEditor& ed = *f.Editor;
  TRect r = ed.GetBounds();
  ed.ChangeBounds(TRect(r.A.X, r.A.Y, r.B.X, r.A.Y));
  f.Keys("Ctrl-PgDn");
  ed.ScrollView(0, 50);
  f.App.Run();
  EXPECT_EQ(ed.ScrollPoint.Y, 2);
  std::string why;
  EXPECT_TRUE(ed.Text.InvariantsHold(&why)) << why;
}

}  // namespace
