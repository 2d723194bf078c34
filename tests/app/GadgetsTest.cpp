// The clock and free-memory gadgets: their places in the top and bottom rows,
// their texts and when they redraw.
#include <gtest/gtest.h>

#include "app/Gadgets.h"
#include "app/Utilities.h"
#include "support/HeadlessApp.h"

namespace {

// Updates the clock and memory gadgets with fixed values, so the real time and memory play no
// part. A test reads the drawn text back from the screen, or checks RepaintNeeded to learn whether
// an update caused a redraw. Flush has to come before such a check, because it clears what earlier
// updates asked for.
sys::TDateTime At(int hour, int minute, int second) {
  sys::TDateTime t;
  t.Hour = hour;
  t.Minute = minute;
  t.Second = second;
  return t;
}

struct GadgetsTest : ::testing::Test {
  THeadlessApp<> T;
  // Built from T.App, so T has to be declared first.
  TTimeView* Clock = static_cast<TTimeView*>(InsertClock(*T.App));
  TFreeMemView* Heap = static_cast<TFreeMemView*>(InsertHeap(*T.App));
  std::string Shown(int y, int x, int width) {
    T.App->Flush();
    return T.Driver.Text(y).substr(static_cast<size_t>(x), static_cast<size_t>(width));
  }
};

// The clock is nine columns wide for eight characters of time, hence the trailing blank; the
// memory figure is right-aligned.
TEST_F(GadgetsTest, SitAtTheirPlacesInTheMenuColour) {
  EXPECT_EQ(Clock->GetBounds(), TRect(71, 0, 80, 1));
  EXPECT_EQ(Heap->GetBounds(), TRect(70, 24, 79, 25));
  Clock->Update(At(7, 4, 9));
  Heap->Update(123456);
  EXPECT_EQ(Shown(0, 71, 9), "07:04:09 ");
  EXPECT_EQ(Shown(24, 70, 9), "   123456");
  EXPECT_EQ(T.Driver.Attr(71, 0), T.App->MapColor(2));
  EXPECT_EQ(T.Driver.Attr(78, 24), T.App->MapColor(2));
}

// The steps include a time that runs backwards at midnight and one that differs only in its
// minute, so neither an ordering test nor the seconds alone would do.
TEST_F(GadgetsTest, ClockRedrawsAtEachNewSecondAlsoAcrossMidnight) {
  struct {
    sys::TDateTime Now;
    const char* Text;
  } steps[] = {
      {At(23, 59, 59), "23:59:59"}, {At(0, 0, 0), "00:00:00"}, {At(0, 0, 1), "00:00:01"},
      {At(0, 1, 1), "00:01:01"},  // a whole minute later, the same second
      {At(9, 5, 0), "09:05:00"},
  };
  for (const auto& s : steps) {
    T.App->Flush();
    Clock->Update(s.Now);
    EXPECT_TRUE(T.App->RepaintNeeded) << s.Text;
    EXPECT_EQ(Shown(0, 71, 8), s.Text);
  }
  Clock->Update(At(9, 5, 0));
  EXPECT_FALSE(T.App->RepaintNeeded);
}

TEST_F(GadgetsTest, FreeMemoryRedrawsOnlyWhenItChanges) {
  Heap->Update(1000);
  T.App->Flush();
  Heap->Update(1000);
  EXPECT_FALSE(T.App->RepaintNeeded);
  Heap->Update(999);
  EXPECT_EQ(Shown(24, 70, 9), "      999");
  Heap->Update(uint64_t{1} << 40);
  T.App->Flush();
  Heap->Update((uint64_t{1} << 40) + 100);  // the same in kilobytes
  EXPECT_FALSE(T.App->RepaintNeeded);
}

// The number is divided by 1024 until it fits nine characters with its unit letter. 999999999 just
// fits; 1000000000 has ten digits and becomes 976562K, rounded down. For 2 to the 50th, kilobytes
// and megabytes are both too wide, which leaves 1048576G.
TEST(FreeMemoryText, ANumberTooWideForTheGadgetChangesItsUnit) {
  struct {
    uint64_t Bytes;
    const char* Text;
  } cases[] = {
      {0, "        0"},
      {999999999, "999999999"},
      {1000000000, "  976562K"},
      {uint64_t{16} << 40, "16777216M"},
      {uint64_t{1} << 50, " 1048576G"},
      {UINT64_MAX, "16777215T"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFreeMemory(c.Bytes, 9), c.Text) << c.Bytes;
}

}  // namespace
