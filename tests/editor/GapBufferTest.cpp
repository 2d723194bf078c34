// The gap buffer on its own: changes at the gap with their undo bytes, the
// block's size, and pieces of text across the gap.
#include <gtest/gtest.h>

#include <algorithm>

#include "BufferFixture.h"

namespace {

std::string Shown(const TGapBuffer& b) {
  return std::string(b.Before()) + "|" + std::string(b.After());
}
std::string Kept(const TGapBuffer& b) {
  return std::string(b.UndoBytes(), static_cast<size_t>(b.UndoDeleted()));
}

TEST(GapBuffer, ChangesKeepWhatTheUndoRunDeletedInTextOrder) {
  TBufferWith b("ab\r\nc|def");
  // Two characters of the run's own go without a trace; the CR LF is kept.
  EXPECT_EQ(b.Buf.Insert("xy", 2, true), 0);
  b.Buf.DeleteBefore(5, 3, true);
  EXPECT_EQ(Shown(b.Buf), "ab|def");
  EXPECT_EQ(b.Buf.LineCount(), 1);
  EXPECT_EQ(b.Buf.UndoInserted(), 0);
  b.Buf.DeleteAfter(2, true);  // "de"
  EXPECT_EQ(Kept(b.Buf), "\r\ncde");
  EXPECT_EQ(b.Buf.Insert("1\r2", 3, true), 1);
  EXPECT_EQ(Shown(b.Buf), "ab1\r2|f");
  EXPECT_EQ(b.Buf.LineCount(), 2);
  EXPECT_EQ(b.Buf.UndoInserted(), 3);
  std::string why;
  EXPECT_TRUE(b.Buf.InvariantsHold(&why)) << why;
  // Moving the gap ends the run; moving it nowhere does not.
  b.Buf.MoveGap(b.Buf.GapOffset());
  EXPECT_EQ(b.Buf.UndoDeleted(), 5);
  b.Buf.MoveGap(1);
  EXPECT_EQ(Shown(b.Buf), "a|b1\r2f");
  EXPECT_EQ(b.Buf.UndoDeleted() + b.Buf.UndoInserted(), 0);
}

TEST(GapBuffer, SetSizeKeepsTextGapAndUndoBytes) {
  TBufferWith b("abc|defgh", 16);
  b.Buf.DeleteAfter(2, true);  // "de" kept
  for (int32_t size : {4096, 10, 8}) {
    ASSERT_TRUE(b.Buf.SetSize(size)) << size;
    EXPECT_EQ(Shown(b.Buf), "abc|fgh") << size;
    EXPECT_EQ(Kept(b.Buf), "de") << size;
  }
  EXPECT_FALSE(b.Buf.SetSize(7));  // text and kept bytes need 8
  EXPECT_EQ(b.Buf.BufferSize(), 8);
}

TEST(GapBuffer, GrowsOnlyByItsRule) {
  TBufferWith fixed("abc", 8);
  EXPECT_TRUE(fixed.Buf.Resize(8));
  EXPECT_FALSE(fixed.Buf.Resize(9));
  TBufferWith ruled("ab|c", 8);
  ruled.Buf.SetGrowthRule(
      [](int32_t need, int32_t current) { return need > 100 ? -1 : std::max(need, current); });
  EXPECT_TRUE(ruled.Buf.Resize(50));
  EXPECT_EQ(ruled.Buf.BufferSize(), 50);
  EXPECT_EQ(Shown(ruled.Buf), "ab|c");
  EXPECT_FALSE(ruled.Buf.Resize(101));
}

TEST(GapBuffer, SpanMovesTheGapOnlyOutOfTheSpan) {
  TBufferWith b("abcde|fg");
  EXPECT_EQ(std::string(b.Buf.Span(1, 3), 2), "bc");
  EXPECT_EQ(b.Buf.GapOffset(), 5);
  EXPECT_EQ(std::string(b.Buf.Span(1, 7), 6), "bcdefg");
  EXPECT_EQ(b.Buf.GapOffset(), 7);  // the nearer end
  EXPECT_EQ(b.Buf.Text(2, 6), "cdef");
}

}  // namespace
