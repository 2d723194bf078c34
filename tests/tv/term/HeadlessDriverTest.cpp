/*
 * Scripts queued on a headless driver are played back through GetEvent and checked for event
 * order, virtual time and screen contents. Calls such as Press, Type, Wait and Then chain and
 * queue steps, and each later GetEvent call moves through them. Time is the driver's own count, so
 * the expected milliseconds are exact. Present hands the driver a frame, which Text, Screen, Attr
 * and Char then read back.
 */
#include <gtest/gtest.h>

#include "tv/term/HeadlessDriver.h"
#include "tv/term/Keys.h"

namespace {

std::vector<TEvent> Drain(THeadlessDriver& d) {
  std::vector<TEvent> out;
  TEvent e;
  // GetEvent may return false while steps remain, as during a wait, so the loop ends on Pending
  // and not on the first false.
  while (d.Pending())
    if (d.GetEvent(e, 10)) out.push_back(e);
  return out;
}

TEST(HeadlessDriver, PlaysKeysTextAndMouseInOrder) {
  THeadlessDriver d;
  // Text that is no UTF-8 or a bad name fails the script line whole.
  EXPECT_THROW(d.Type("h\xFF"), std::invalid_argument);
  EXPECT_THROW(d.Press("Ctrl-K Bogus"), std::invalid_argument);
  EXPECT_FALSE(d.Pending());
  d.Keys("Ctrl-K B").Type("Жx\n").Click(3, 4).Drag({1, 1}, {4, 2});
  const auto events = Drain(d);
  // Two keys, three typed characters, two for the click and five for the drag make 12.
  ASSERT_EQ(events.size(), 12u);
  EXPECT_EQ(events[0].KeyDown.KeyCode, kbCtrlK);
  EXPECT_EQ(events[1].KeyDown.KeyCode, 'B');
  size_t i = 2;
  EXPECT_EQ(events[i++].KeyDown.KeyCode, 0x86);
  EXPECT_EQ(events[i++].KeyDown.KeyCode, 'x');
  EXPECT_EQ(events[i++].KeyDown.KeyCode, kbEnter);
  EXPECT_EQ(events[i].What, evMouseDown);
  EXPECT_EQ(events[i].Mouse.Where, (TPoint{3, 4}));
  EXPECT_EQ(events[i++].Mouse.Buttons, mbLeftButton);
  EXPECT_EQ(events[i].What, evMouseUp);
  EXPECT_EQ(events[i++].Mouse.Buttons, 0);
  // Drag: press, three moves with the button held, release at the end.
  EXPECT_EQ(events[i++].What, evMouseDown);
  for (int x = 2; x <= 4; ++x) {
    EXPECT_EQ(events[i].What, evMouseMove);
    EXPECT_EQ(events[i].Mouse.Buttons, mbLeftButton);
    EXPECT_EQ(events[i++].Mouse.Where.X, x);
  }
  EXPECT_EQ(events[i].What, evMouseUp);
  EXPECT_EQ(events[i++].Mouse.Where, (TPoint{4, 2}));
  EXPECT_EQ(i, events.size());
}

TEST(HeadlessDriver, ClockWaitAndResize) {
  THeadlessDriver d(100, 30);
  EXPECT_EQ(d.Size(), (TPoint{100, 30}));
  d.Press("a").Wait(100).Press("b").Resize(90, 40);
  TEvent e;
  ASSERT_TRUE(d.GetEvent(e, 31));
  EXPECT_EQ(d.NowMs(), 1u);
  // The wait passes in steps of the asked timeout, without events.
  int idle = 0;
  while (!d.GetEvent(e, 31)) ++idle;
  // Steps of 31, 31, 31 and the remaining 7 make up the 100 ms.
  EXPECT_EQ(idle, 4);
  EXPECT_EQ(e.KeyDown.KeyCode, 'b');
  // 1 for the first key, 100 waited and 1 for this key; the resize adds 1 and the idle 50 to give
  // 153 below.
  EXPECT_EQ(d.NowMs(), 102u);
  ASSERT_TRUE(d.GetEvent(e, 0));
  EXPECT_EQ(e.What, evResize);
  EXPECT_EQ(d.Size(), (TPoint{90, 40}));
  EXPECT_FALSE(d.GetEvent(e, 50));
  EXPECT_EQ(d.NowMs(), 153u);
}

TEST(HeadlessDriver, ThenRunsWhenTheScriptGetsThere) {
  THeadlessDriver d(4, 2);
  TScreenBuffer screen(4, 2);
  screen.At(0, 0) = {0xC9, 0x1F};
  screen.At(1, 0) = {0x80, 0x07};
  screen.At(0, 1) = {0x0F, 0x07};
  std::string seen;
  // The step yields no event of its own: it runs inside the GetEvent call that returns Esc, after
  // Present, so it sees the new frame.
  d.Press("F10").Then([&] { seen = d.Text(0); }).Press("Esc");
  TEvent e;
  ASSERT_TRUE(d.GetEvent(e, 0));
  d.Present(screen, {2, 1}, TCursorShape::Block);
  ASSERT_TRUE(d.GetEvent(e, 0));
  EXPECT_EQ(e.KeyDown.KeyCode, kbEsc);
  EXPECT_EQ(seen, "╔А  ");
  EXPECT_EQ(d.Screen(), "╔А  \n☼   ");
  EXPECT_EQ(d.Attr(0, 0), 0x1F);
  EXPECT_EQ(d.Char(1, 0), 0x80);
  EXPECT_EQ(d.Char(9, 9), 0);
  EXPECT_EQ(d.CursorPos(), (TPoint{2, 1}));
  EXPECT_EQ(d.CursorShape(), TCursorShape::Block);
}

TEST(HeadlessDriver, StallsInsteadOfHangingWhenTheScriptRunsOut) {
  THeadlessDriver d;
  d.Press("Enter");
  TEvent e;
  ASSERT_TRUE(d.GetEvent(e, -1));
  int calls = 0;
  try {
    while (true) {
      d.GetEvent(e, 31);
      ++calls;
    }
  } catch (const THeadlessStall& stall) {
    EXPECT_STREQ(stall.what(), "headless script exhausted inside a loop");
  }
  // The call that throws never reaches the increment, hence one less than the limit.
  EXPECT_EQ(calls, THeadlessDriver::StallLimit - 1);
}

}  // namespace
