// Drawing by damage: only views that show a damaged cell draw, and the screen
// is always what a repaint of everything would give.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "support/HeadlessApp.h"
#include "tv/Damage.h"
#include "tv/Window.h"

namespace {

// A window's interior that counts how often it draws.
struct TCounter : TView {
  explicit TCounter(const TRect& r, char c) : TView(r), Fill(c) {}
  void Draw() override {
    ++Draws;
    Area = RepaintArea();
    TDrawBuffer b;
    b.MoveChar(0, static_cast<uint8_t>(Fill), MapColor(1), Size.X);
    WriteLine(0, 0, Size.X, Size.Y, b);
  }
  char Fill;
  int Draws = 0;
  TRect Area;  // what the last draw was asked for
};

struct TDamageFixture : ::testing::Test {
  TDamageFixture() {
    Framework.CheckDamage = false;  // its repaints would count as draws
    Back = Open(TRect(0, 0, 40, 12), 'b', &BackView);
    Front = Open(TRect(0, 0, 40, 12), 'f', &FrontView);
    T.Run();
  }
  TWindow* Open(TRect r, char fill, TCounter** interior) {
    auto w = std::make_unique<TWindow>(r, "W", 0);
    TRect in = w->GetExtent();
    in.Grow(-1, -1);
    *interior = w->Insert(std::make_unique<TCounter>(in, fill));
    return T.App->InsertWindow(std::move(w));
  }
  // Draws what was damaged, then checks it against a repaint of everything.
  void Flush() {
    BackView->Draws = FrontView->Draws = 0;
    T.App->Flush();
    const int back = BackView->Draws, front = FrontView->Draws;
    const TRect frontArea = FrontView->Area;
    const std::vector<TScreenCell> shown = T.Driver.Shown().Cells;
    T.App->Redraw();
    EXPECT_TRUE(shown == T.Driver.Shown().Cells) << T.Driver.Screen();
    BackView->Draws = back;
    FrontView->Draws = front;
    FrontView->Area = frontArea;
  }
  ~TDamageFixture() override { Framework.CheckDamage = Checking; }
  const bool Checking = Framework.CheckDamage;
  THeadlessApp<> T;
  TCounter* BackView = nullptr;
  TCounter* FrontView = nullptr;
  TWindow* Back = nullptr;
  TWindow* Front = nullptr;
};

// Every answer of the damage against a plain set of cells, through a long
// mixed run of adds, subtracts and clears on a small screen.
TEST(Damage, AnswersAsAPlainSetOfCellsWould) {
  constexpr int W = 13, H = 7;
  TDamage damage;
  damage.Resize(W, H);
  bool model[H][W];
  for (auto& row : model) std::fill(std::begin(row), std::end(row), true);
  std::mt19937 random(7);
  auto anyRect = [&] {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const int ax = pick(-2, W), ay = pick(-2, H);
    return TRect(ax, ay, ax + pick(0, 6), ay + pick(0, 4));
  };
  // The bounds of the model's cells in r; empty when it has none there.
  auto inModel = [&](TRect r) {
    TRect box(W, H, 0, 0);
    for (int y = std::max(r.A.Y, 0); y < std::min(r.B.Y, H); ++y)
      for (int x = std::max(r.A.X, 0); x < std::min(r.B.X, W); ++x)
        if (model[y][x]) box.Union(TRect(x, y, x + 1, y + 1));
    return box;
  };
  for (int step = 0; step < 3000; ++step) {
    const TRect r = anyRect();
    const int op = std::uniform_int_distribution<int>(0, 19)(random);
    const bool set = op < 9;
    if (op == 19) {
      damage.Clear();
      for (auto& row : model) std::fill(std::begin(row), std::end(row), false);
    } else {
      set ? damage.Add(r) : damage.Subtract(r);
      for (int y = std::max(r.A.Y, 0); y < std::min(r.B.Y, H); ++y)
        for (int x = std::max(r.A.X, 0); x < std::min(r.B.X, W); ++x) model[y][x] = set;
    }
    const TRect all = inModel(TRect(0, 0, W, H));
    ASSERT_EQ(damage.Empty(), all.Empty()) << step;
    for (int y = 0; y < H; ++y) {
      const TRect row = inModel(TRect(0, y, W, y + 1));
      ASSERT_EQ(damage.RowFrom(y) < damage.RowTo(y), !row.Empty()) << step;
      if (!row.Empty()) {
        ASSERT_EQ(damage.RowFrom(y), row.A.X) << step;
        ASSERT_EQ(damage.RowTo(y), row.B.X) << step;
      }
      for (int x = 0; x < W; ++x) ASSERT_EQ(damage.Contains(x, y), model[y][x]) << step;
    }
    const TRect q = anyRect();
    const TRect due = inModel(q);
    ASSERT_EQ(damage.Intersects(q), !due.Empty()) << step;
    const TRect within = damage.BoundsWithin(q);
    ASSERT_EQ(within.Empty(), due.Empty()) << step;
    if (!due.Empty()) {
      EXPECT_EQ(within.A.Y, due.A.Y) << step;
      EXPECT_EQ(within.B.Y, due.B.Y) << step;
      EXPECT_LE(within.A.X, due.A.X) << step;
      EXPECT_GE(within.B.X, due.B.X) << step;
    }
  }
}

TEST_F(TDamageFixture, CoveredWindowDoesNotDraw) {
  FrontView->DrawView();
  Flush();
  EXPECT_EQ(FrontView->Draws, 1);
  EXPECT_EQ(BackView->Draws, 0);
  BackView->DrawView();  // changed, but nothing of it shows
  Flush();
  EXPECT_EQ(BackView->Draws, 0);
  EXPECT_EQ(FrontView->Draws, 0);
  Flush();  // nothing asked for: nothing draws
  EXPECT_EQ(BackView->Draws + FrontView->Draws, 0);
}

TEST_F(TDamageFixture, APartOfAViewIsAllItDrawsAndACursorMoveDrawsNothing) {
  const int width = FrontView->Size.X;
  FrontView->DrawView(TRect(0, 2, width, 4));
  FrontView->DrawView(TRect(3, 6, 5, 7));
  Flush();
  EXPECT_EQ(FrontView->Draws, 1);
  EXPECT_EQ(BackView->Draws, 0);
  EXPECT_EQ(FrontView->Area, TRect(0, 2, width, 7));
  FrontView->DrawView(TRect(-5, -5, 2, 1));  // clipped to the view
  Flush();
  EXPECT_EQ(FrontView->Area, TRect(0, 0, 2, 1));
  FrontView->SetCursor(4, 4);
  Flush();
  EXPECT_EQ(FrontView->Draws + BackView->Draws, 0);
}

TEST_F(TDamageFixture, WhatAChangeUncoversDraws) {
  struct {
    const char* What;
    std::function<void(TDamageFixture&)> Step;
    bool BackDraws;
  } steps[] = {
      {"front moves right", [](TDamageFixture& f) { f.Front->MoveTo(10, 3); }, true},
      {"front moves back", [](TDamageFixture& f) { f.Front->MoveTo(0, 0); }, false},
      {"front hides", [](TDamageFixture& f) { f.Front->Hide(); }, true},
      {"front shows", [](TDamageFixture& f) { f.Front->Show(); }, false},
      {"back comes to the front", [](TDamageFixture& f) { f.Back->Select(); }, true},
      {"front is closed", [](TDamageFixture& f) { f.Back->Close(); }, false},
  };
  for (const auto& s : steps) {
    s.Step(*this);
    Flush();
    EXPECT_EQ(BackView->Draws > 0, s.BackDraws) << s.What;
  }
  // The window that is left in front is the one drawn last, whole.
  EXPECT_EQ(T.Driver.Char(5, 5), 'f');
}

TEST_F(TDamageFixture, WindowSentBehindUncoversWhatIsNowInFrontOfIt) {
  // Back and front fill the desktop (their shadows lie outside it); a small
  // window between them comes up when the front one goes behind the others.
  TCounter* smallView = nullptr;
  Open(TRect(50, 10, 70, 20), 's', &smallView);
  const TRect whole = T.App->DeskTop->GetExtent();
  Back->Locate(whole);
  Front->Locate(whole);
  Front->Select();
  Flush();
  Message(T.App->DeskTop, evCommand, cmNext, nullptr);
  Flush();
  EXPECT_GT(BackView->Draws, 0);
  EXPECT_EQ(T.Driver.Char(5, 5), 'b');
  EXPECT_EQ(T.Driver.Char(55, 15), 's');
}

TEST_F(TDamageFixture, ScreenOfTheNewSizeIsDrawnWhole) {
  T.Driver.Resize(100, 30);
  T.Run();
  EXPECT_EQ(T.Driver.Char(5, 5), 'f');
  EXPECT_EQ(T.Driver.Text(29).size(), T.Driver.Text(0).size());
}

}  // namespace
