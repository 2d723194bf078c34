// Drawing by damage: only views that show a damaged cell draw, and the screen
// is always what a repaint of everything would give.
#include <gtest/gtest.h>

#include <functional>

#include "support/HeadlessApp.h"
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
