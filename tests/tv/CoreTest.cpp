#include <gtest/gtest.h>

#include "support/HeadlessApp.h"
#include "tv/Window.h"

namespace {

// A view that remembers the keys and commands that reach it.
struct TRecorder : TView {
  explicit TRecorder(const TRect& r) : TView(r) { Options |= ofSelectable; }
  void HandleEvent(TEvent& e) override {
    TView::HandleEvent(e);
    if (e.What == evKeyDown && e.KeyDown.KeyCode != kbTab) {
      Keys.push_back(e.KeyDown.KeyCode);
      ClearEvent(e);
    }
  }
  std::vector<uint16_t> Keys;
};

TEST(Core, WindowDrawsFrameTitleAndShadow) {
  THeadlessApp<> t;
  auto* w = t.App->InsertWindow(std::make_unique<TWindow>(TRect(2, 2, 30, 10), "Notes", 1));
  ASSERT_NE(w, nullptr);
  t.Run();
  // The desktop starts in row 1 (the menu bar row is 0), so the window's top is row 3.
  std::string top = t.Driver.Text(3);
  EXPECT_NE(top.find(" Notes "), std::string::npos) << top;
  EXPECT_NE(top.find("╔"), std::string::npos);  // active windows have double lines
  EXPECT_NE(top.find("[■]"), std::string::npos);
  EXPECT_EQ(t.Driver.Attr(31, 5), 0x08);  // shadow to the right
}

TEST(Core, KeysGoToTheFocusedViewAndTabMoves) {
  THeadlessApp<> t;
  auto win = std::make_unique<TWindow>(TRect(0, 0, 40, 10), "W", 0);
  auto* a = win->Insert(std::make_unique<TRecorder>(TRect(1, 1, 10, 2)));
  auto* b = win->Insert(std::make_unique<TRecorder>(TRect(1, 2, 10, 3)));
  t.App->InsertWindow(std::move(win));
  t.Driver.Type("x").Press("Tab").Type("y");
  t.Run();
  EXPECT_EQ(b->Keys, std::vector<uint16_t>{'x'});   // the last inserted had the focus
  EXPECT_EQ(a->Keys, std::vector<uint16_t>{'y'});   // Tab wraps round to the first
}

TEST(Core, NextAndCloseWindows) {
  THeadlessApp<> t;
  auto* w1 = t.App->InsertWindow(std::make_unique<TWindow>(TRect(0, 0, 30, 10), "One", 1));
  auto* w2 = t.App->InsertWindow(std::make_unique<TWindow>(TRect(5, 5, 35, 15), "Two", 2));
  EXPECT_TRUE(w2->GetState(sfActive));
  t.Driver.Post(TEvent::Command(cmNext));
  t.Run();
  EXPECT_TRUE(w1->GetState(sfActive));
  EXPECT_FALSE(w2->GetState(sfActive));
  t.Driver.Post(TEvent::Command(cmClose));
  t.Run();
  EXPECT_EQ(t.App->DeskTop->IndexOf(w1), SIZE_MAX);
  EXPECT_TRUE(w2->GetState(sfActive));
}

TEST(Core, CommandsAbove255CannotBeDisabled) {
  THeadlessApp<> t;
  TView::DisableCommand(300);
  EXPECT_TRUE(TView::CommandEnabled(300));
  TView::DisableCommand(30);
  EXPECT_FALSE(TView::CommandEnabled(30));
  TView::EnableCommand(30);
  EXPECT_TRUE(TView::CommandEnabled(30));
}

TEST(Core, ResizeFollowsTheTerminal) {
  THeadlessApp<> t;
  t.Driver.Resize(132, 43);
  t.Run();
  EXPECT_EQ(t.App->Size, (TPoint{132, 43}));
  EXPECT_EQ(t.App->DeskTop->Size, (TPoint{132, 41}));
}

TEST(Core, KeyboardMoveOfAWindow) {
  THeadlessApp<> t;
  auto* w = t.App->InsertWindow(std::make_unique<TWindow>(TRect(0, 0, 30, 10), "W", 0));
  t.Driver.Post(TEvent::Command(cmResize)).Press("Right Right Down Enter");
  t.Run();
  EXPECT_EQ(w->Origin, (TPoint{2, 1}));
}

}  // namespace
