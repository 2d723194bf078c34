#include <gtest/gtest.h>

#include "support/HeadlessApp.h"
#include "tv/Window.h"

namespace {

// A view that remembers the keys and commands that reach it.
struct TRecorder : TView {
  // Without this flag the view could not take the focus and no keys would reach it.
  explicit TRecorder(const TRect& r) : TView(r) { Options |= ofSelectable; }
  void HandleEvent(TEvent& e) override {
    TView::HandleEvent(e);
    // Tab is neither recorded nor cleared, so it stays available for moving the focus.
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
  // The window covers columns 2 to 29, so column 31 lies outside its right edge.
  EXPECT_EQ(t.Driver.Attr(31, 5), 0x08);  // shadow to the right
}

TEST(Core, AFrameOutlinesItsFramedViewsAndJoinsTheirLinesToItsEdges) {
  THeadlessApp<> t;
  auto* w = t.App->InsertWindow(std::make_unique<TWindow>(TRect(0, 0, 20, 8), "W", 0));
  struct TPane : TView {
    explicit TPane(const TRect& r) : TView(r) { Options |= ofFramed; }
  };
  w->Make<TPane>(TRect(3, 2, 7, 3));
  w->Make<TPane>(TRect(1, 5, 19, 7));
  t.Run();
  // The outline runs one cell outside each view. The first view covers columns 3 to 6 of row 2, so
  // its box spans columns 2 to 7 and rows 1 to 3; the second touches both sides, so only its upper
  // line shows, in row 4.
  const char* rows[] = {
      "║ ┌────┐           ║",  // a box inside
      "║ │    │           ║",  //
      "║ └────┘           ║",  //
      "╟──────────────────╢",  // one on the sides: its lines join the frame's
      "║                  ║",
  };
  for (int y = 0; y < 5; ++y) {
    SCOPED_TRACE(y);
    // Lengths are in bytes and a line character takes several, so the cut is measured on the
    // expected row and not in columns.
    EXPECT_EQ(t.Driver.Text(2 + y).substr(0, std::string(rows[y]).size()), rows[y]);
  }
}

TEST(Core, KeysGoToTheFocusedViewAndTabMoves) {
  THeadlessApp<> t;
  auto win = std::make_unique<TWindow>(TRect(0, 0, 40, 10), "W", 0);
  auto* a = win->Insert(std::make_unique<TRecorder>(TRect(1, 1, 10, 2)));
  auto* b = win->Insert(std::make_unique<TRecorder>(TRect(1, 2, 10, 3)));
  t.App->InsertWindow(std::move(win));
  t.Driver.Type("x").Press("Tab").Type("y");
  t.Run();
  EXPECT_EQ(b->Keys, std::vector<uint16_t>{'x'});  // the last inserted had the focus
  EXPECT_EQ(a->Keys, std::vector<uint16_t>{'y'});  // Tab wraps round to the first
}

// Windows that hear nothing of focus changes let the desktop skip them; a view
// that hears, put into a window already on the desktop, is still reached.
TEST(Core, AViewThatHearsFocusChangesHearsThemWhereverItCameIn) {
  struct TEar : TView {
    explicit TEar(const TRect& r) : TView(r) { EventMask |= evBroadcast; }
    void HandleEvent(TEvent& e) override {
      TView::HandleEvent(e);
      if (e.What == evBroadcast && e.Message.Command == cmReceivedFocus)
        Heard.push_back(static_cast<TView*>(e.Message.InfoPtr));
    }
    std::vector<TView*> Heard;
  };
  THeadlessApp<> t;
  auto* one = t.App->InsertWindow(std::make_unique<TWindow>(TRect(0, 0, 30, 10), "One", 1));
  t.App->InsertWindow(std::make_unique<TWindow>(TRect(5, 5, 35, 15), "Two", 2));
  auto* ear = one->Make<TEar>(TRect(1, 1, 5, 2));
  auto* three = t.App->InsertWindow(std::make_unique<TWindow>(TRect(9, 9, 39, 19), "Three", 3));
  EXPECT_EQ(ear->Heard, std::vector<TView*>{three});
  // Taken out again, it hears no more.
  std::unique_ptr<TView> out = one->Remove(ear);
  t.App->InsertWindow(std::make_unique<TWindow>(TRect(2, 2, 32, 12), "Four", 4));
  EXPECT_EQ(ear->Heard, std::vector<TView*>{three});
}

TEST(Core, NextAndCloseWindows) {
  THeadlessApp<> t;
  auto* w1 = t.App->InsertWindow(std::make_unique<TWindow>(TRect(0, 0, 30, 10), "One", 1));
  auto* w2 = t.App->InsertWindow(std::make_unique<TWindow>(TRect(5, 5, 35, 15), "Two", 2));
  EXPECT_TRUE(w2->GetState(sfActive));
  // The second window was inserted last and is active, so the command has to bring the first one
  // forward; the close below then hits the first.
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
  // Two rows fewer than the screen: the desktop leaves out the top row and the bottom one.
  EXPECT_EQ(t.App->DeskTop->Size, (TPoint{132, 41}));
}

TEST(Core, ATinyScreenLosesNothingWhenItGrowsBack) {
  THeadlessApp<> t;
  // An ordinary window, scaled with the desktop.
  auto* scaled = t.App->InsertWindow(std::make_unique<TWindow>(TRect(10, 14, 50, 22), "Scaled", 1));
  // A centred dialog-like window of fixed size and a gadget kept at the right edge.
  auto fixed = std::make_unique<TWindow>(TRect(0, 0, 48, 18), "Fixed", 0);
  // Growing with the desktop is switched off, so any change in size would be an error.
  fixed->GrowMode = 0;
  fixed->Options |= ofCentered;
  auto* w = t.App->DeskTop->Insert(std::move(fixed));
  struct TGadget : TView {
    using TView::TView;
  };
  auto* gadget = t.App->Make<TGadget>(TRect(71, 0, 80, 1));
  gadget->GrowMode = gfGrowLoX | gfGrowHiX;
  TRect onSmallScreen;
  // The callback runs at its place in the queue, while the screen is 30 by 8, before the later
  // sizes are applied.
  t.Driver.Resize(40, 12).Resize(30, 8).Then([&] { onSmallScreen = w->GetBounds(); });
  t.Driver.Resize(1, 1).Resize(1, 2).Resize(80, 25);
  t.Run();
  // Too big for the screen, it shows its top left corner, whole in size.
  EXPECT_EQ(onSmallScreen, TRect(0, 0, 48, 18));
  // Centred again on the 80 by 23 desktop: (80 - 48) / 2 = 16 columns and (23 - 18) / 2 = 2 rows,
  // rounded down.
  EXPECT_EQ(w->GetBounds(), TRect(16, 2, 64, 20));
  EXPECT_EQ(gadget->GetBounds(), TRect(71, 0, 80, 1));
  EXPECT_EQ(t.App->DeskTop->GetBounds(), TRect(0, 1, 80, 24));
  EXPECT_NE(t.Driver.Text(3).find(" Fixed "), std::string::npos) << t.Driver.Text(3);
  const TRect seen = scaled->GetBounds();
  // Scaling through tiny sizes need not restore the exact bounds; the corner must only leave room
  // for 16 columns and 6 rows on the desktop.
  EXPECT_TRUE(seen.A.X >= 0 && seen.A.X < 80 - 16 && seen.A.Y >= 0 && seen.A.Y < 23 - 6)
      << seen.A.X << "," << seen.A.Y << " " << seen.B.X << "," << seen.B.Y;
}

TEST(Core, ADialogLaidOutForABiggerScreenIsMovedIntoView) {
  THeadlessApp<> t(40, 12);
  TRect during;
  auto d = std::make_unique<TWindow>(TRect(20, 4, 60, 20), "Options", 0);
  // Taken before the move, since the unique_ptr is empty afterwards. It is used only by the
  // callback, while the dialog is running.
  TView* dialog = d.get();
  t.Driver.Then([&] {
    during = dialog->GetBounds();
    dialog->EndModal(cmCancel);
  });
  t.Driver.Press("Esc");
  t.App->ExecuteDialog(std::move(d));
  // Moved from (20, 4) to the corner with its 40 by 16 size kept, though the screen has only 12
  // rows.
  EXPECT_EQ(during, TRect(0, 0, 40, 16));
}

TEST(Core, AModalViewGivesBackTheCommandSetItBeganWith) {
  THeadlessApp<> t;
  TCommandSet saved;
  TView::GetCommands(saved);
  TView::EnableCommand(200);
  TView::DisableCommand(201);
  // The second flag starts as true, so its check below cannot pass unless the callback has run.
  bool duringOn = false, duringOff = true;
  // A nested modal view as well: each level gives back its own set.
  t.Driver.Then([&] {
    TView::DisableCommand(200);
    // Queued before the inner dialog starts, because ExecuteDialog does not return until that
    // dialog ends.
    t.Driver.Then([&] {
      TView::EnableCommand(201);
      Application->DeskTop->Current->EndModal(cmCancel);
    });
    t.App->ExecuteDialog(std::make_unique<TWindow>(TRect(5, 5, 25, 10), "Inner", 0));
    // The inner view enabled 201 and the outer one disabled 200. After the inner one ends, 201 is
    // off again and 200 is still off, as the outer view had them; the outer view's own changes are
    // undone when it ends too.
    duringOn = TView::CommandEnabled(201);
    duringOff = TView::CommandEnabled(200);
    TView::EnableCommand(201);
    Application->DeskTop->Current->EndModal(cmCancel);
  });
  t.App->ExecuteDialog(std::make_unique<TWindow>(TRect(0, 0, 30, 10), "Outer", 0));
  EXPECT_FALSE(duringOn);
  EXPECT_FALSE(duringOff);
  EXPECT_TRUE(TView::CommandEnabled(200));
  EXPECT_FALSE(TView::CommandEnabled(201));
  TView::SetCommands(saved);
}

TEST(Core, StreamingInputIsNotRepaintedKeyByKey) {
  // A driver whose script stands for bytes already waiting in the terminal.
  struct TStreamingDriver : THeadlessDriver {
    using THeadlessDriver::THeadlessDriver;
    // Reports input for as long as the script has entries, which tells the application that more
    // keys are waiting.
    bool InputReady() override { return Pending(); }
    void Present(const TScreenBuffer& s, TPoint c, TCursorShape shape) override {
      ++Presents;
      THeadlessDriver::Present(s, c, shape);
    }
    int Presents = 0;
  };
  TStreamingDriver drv(80, 25);
  TApplication app(drv);
  app.InitScreen();
  auto* w = app.InsertWindow(std::make_unique<TWindow>(TRect(0, 0, 40, 10), "W", 0));
  auto* r = w->Insert(std::make_unique<TRecorder>(TRect(1, 1, 10, 2)));
  drv.Type(std::string(300, 'x'));
  while (drv.Pending()) app.ProcessEvent();
  // Paints whatever is still held back, so the count includes the final picture.
  app.Flush();
  EXPECT_EQ(r->Keys.size(), 300u);
  // All 300 keys must arrive, but with far fewer paints than one for each key.
  EXPECT_LT(drv.Presents, 10);
}

TEST(Core, KeyboardMoveOfAWindow) {
  THeadlessApp<> t;
  auto* w = t.App->InsertWindow(std::make_unique<TWindow>(TRect(0, 0, 30, 10), "W", 0));
  // The command starts a mode in which arrows move the window by one cell and Enter accepts: two
  // right and one down from (0, 0) give (2, 1).
  t.Driver.Post(TEvent::Command(cmResize)).Press("Right Right Down Enter");
  t.Run();
  EXPECT_EQ(w->Origin, (TPoint{2, 1}));
}

}  // namespace
