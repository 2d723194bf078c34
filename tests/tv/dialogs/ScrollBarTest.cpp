/*
 * Drives a vertical scroll bar with clicks, a thumb drag and the wheel, and also sets its values
 * directly. The host dialog counts the change broadcasts, which shows that a new value is
 * announced and an unchanged one is not. Mouse positions are relative to the bar's top left cell
 * on the screen.
 */
#include <gtest/gtest.h>

#include "tv/Program.h"
#include "tv/ScrollBar.h"
#include "tv/dialogs/Dialog.h"
#include "tv/term/HeadlessDriver.h"

namespace {

// Counts the owner's cmScrollBarChanged broadcasts from its bar.
class TBarHost : public TDialog {
 public:
  using TDialog::TDialog;
  // Counts only broadcasts whose InfoPtr is this bar; until Bar is set, none count. Events still
  // go on to TDialog, so the dialog behaves as usual.
  void HandleEvent(TEvent& event) override {
    if (event.What == evBroadcast && event.Message.Command == cmScrollBarChanged && Bar &&
        event.Message.InfoPtr == Bar)
      ++Changes;
    TDialog::HandleEvent(event);
  }
  TScrollBar* Bar = nullptr;
  int Changes = 0;
};

struct BarFixture {
  THeadlessDriver drv{80, 25};
  TApplication app{drv};
  TBarHost* host = nullptr;
  TScrollBar* bar = nullptr;
  TPoint at{};  // the bar's top left on the screen
  BarFixture() {
    app.InitScreen();
    auto d = std::make_unique<TBarHost>(TRect(0, 0, 30, 14), "Bar");
    bar = d->Make<TScrollBar>(TRect(2, 1, 3, 13));  // vertical, 12 rows
    d->Bar = bar;
    host = d.get();
    app.InsertWindow(std::move(d));
    // The arguments are value, minimum, maximum, page step and arrow step.
    bar->SetParams(0, 0, 100, 10, 1);
    // Discards changes counted during setup, so tests start from zero.
    host->Changes = 0;
    at = bar->MakeGlobal({0, 0});
  }
  void Run() {
    while (drv.Pending()) app.ProcessEvent();
    app.Flush();
  }
};

TEST(ScrollBarTest, ArrowsPagesAndThumbDrag) {
  BarFixture f;
  f.drv.Click(f.at.X, f.at.Y + 11);  // down arrow
  f.Run();
  EXPECT_EQ(f.bar->Value, 1);
  // Rows 0 and 11 are the arrows and the thumb moves between them. A click below it adds the page
  // step of 10, taking 1 to 11.
  f.drv.Click(f.at.X, f.at.Y + 8);  // page area below the thumb
  f.Run();
  EXPECT_EQ(f.bar->Value, 11);
  EXPECT_EQ(f.host->Changes, 2);
  f.drv.Click(f.at.X, f.at.Y);  // up arrow
  f.Run();
  EXPECT_EQ(f.bar->Value, 10);
  EXPECT_EQ(f.drv.Char(f.at.X, f.at.Y), 0x1E);
  EXPECT_EQ(f.drv.Char(f.at.X, f.at.Y + 11), 0x1F);

  f.bar->SetValue(0);
  // The target is one row past the bar, yet the value stops at 100 and the thumb at row 10, just
  // above the down arrow.
  f.drv.Drag({f.at.X, f.at.Y + 1}, {f.at.X, f.at.Y + 12});  // thumb to beyond the end
  f.Run();
  EXPECT_EQ(f.bar->Value, 100);
  EXPECT_EQ(f.drv.Char(f.at.X, f.at.Y + 10), 0xFE);
  f.drv.Wheel(f.at.X, f.at.Y + 5, mwUp);
  f.Run();
  // One wheel notch moves three arrow steps, from 100 to 97.
  EXPECT_EQ(f.bar->Value, 97);
}

TEST(ScrollBarTest, SetParamsClampsAndBroadcastsOnlyRealChanges) {
  BarFixture f;
  f.bar->SetParams(500, 0, 50, 5, 1);
  // 500 is cut to the maximum of 50, and the move from 0 counts as one change.
  EXPECT_EQ(f.bar->Value, 50);
  EXPECT_EQ(f.host->Changes, 1);
  f.bar->SetValue(50);
  f.bar->SetRange(0, 60);
  // Neither call alters the value: 50 is already set and still lies within 0 to 60.
  EXPECT_EQ(f.host->Changes, 1);
  f.bar->SetParams(3, 10, 5, 1, 1);  // max below min becomes min
  EXPECT_EQ(f.bar->Min, 10);
  EXPECT_EQ(f.bar->Max, 10);
  // With both limits at 10, the requested 3 is raised to 10.
  EXPECT_EQ(f.bar->Value, 10);
}

}  // namespace
