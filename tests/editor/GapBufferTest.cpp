// The gap buffer on its own: changes at the gap with their undo bytes, the
// block's size, pieces of text across the gap, and the hole a far move of
// the gap leaves.
#include <gtest/gtest.h>

#include <algorithm>

#include "BufferFixture.h"

namespace {

// The text with '|' at the gap and '_' at the hole.
std::string Shown(const TGapBuffer& b) {
  std::string s = b.Text();
  if (b.HoleSize() > 0) s.insert(static_cast<size_t>(b.HoleOffset().Value), "_");
  const int32_t gap = b.GapOffset() + (b.HoleOffset() < b.GapOffset() ? 1 : 0);
  return s.insert(static_cast<size_t>(gap), "|");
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

// Blocks large enough to be mapped grow by moving whichever side of the gap
// is larger; twice in a row, since a block grown that way may lie in more
// than one mapping, and back down and up again.
TEST(GapBuffer, GrowingLargeBlocksKeepsTextGapAndUndoBytes) {
  constexpr int32_t KiB = 1024, MiB = 1024 * KiB;
  struct TCase {
    int32_t Size, Length;
    double GapAt;  // a share of the text
  };
  const TCase cases[] = {
      {96 * KiB, 90 * KiB, 0},         {96 * KiB, 90 * KiB, 0.5},
      {96 * KiB, 90 * KiB, 1},         {4 * MiB, 4 * MiB - 10, 0},
      {4 * MiB, 4 * MiB - 10, 0.001},  {4 * MiB, 3 * MiB, 0.5},
      {4 * MiB, 3 * MiB, 0.9},         {4 * MiB, 4 * MiB - 10, 1},
      {4 * MiB + 100, 4 * MiB, 0.001},  // sizes that do not fill their last page
  };
  for (const TCase& c : cases) {
    std::string text(static_cast<size_t>(c.Length), ' ');
    uint32_t seed = 12345;
    for (char& ch : text) {
      seed = seed * 1103515245 + 12345;
      ch = static_cast<char>(seed >> 24);
    }
    TGapBuffer b;
    ASSERT_TRUE(b.Allocate(c.Size));
    b.SetText(text);
    const auto gap = static_cast<int32_t>(c.Length * c.GapAt);
    b.MoveGap(gap);
    const int32_t keep = std::min(5, c.Length - gap);
    b.DeleteAfter(keep, true);
    const std::string kept = text.substr(static_cast<size_t>(gap), static_cast<size_t>(keep));
    text.erase(static_cast<size_t>(gap), static_cast<size_t>(keep));
    const std::string where = std::to_string(c.Size) + " at " + std::to_string(gap);
    for (int32_t size : {c.Size + c.Size / 2, c.Size * 3, c.Size * 3 - 8192, c.Size * 4}) {
      ASSERT_TRUE(b.SetSize(size)) << where << " to " << size;
      ASSERT_EQ(b.BufferSize(), size);
      ASSERT_EQ(b.GapOffset(), gap) << where << " to " << size;
      ASSERT_TRUE(b.Text() == text) << where << " to " << size;
      ASSERT_EQ(Kept(b), kept) << where << " to " << size;
      ASSERT_TRUE(b.InvariantsHold());
    }
    // The whole gap is there to write, up to the kept bytes.
    const std::string fill(static_cast<size_t>(b.GapLength() - b.UndoDeleted()), 'x');
    b.Insert(fill.data(), static_cast<int32_t>(fill.size()), true);
    EXPECT_EQ(b.GapLength(), keep);
    text.insert(static_cast<size_t>(gap), fill);
    EXPECT_TRUE(b.Text() == text) << where;
    EXPECT_EQ(Kept(b), kept) << where;
    // With the gap moved to the other side, the other way of growing.
    b.MoveGap(b.TextLength() - gap);
    ASSERT_TRUE(b.SetSize(c.Size * 5)) << where;
    EXPECT_TRUE(b.Text() == text) << where;
  }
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

// A buffer shown as "ab_cd|ef": the gap went far from '|' to '_' and back,
// leaving the hole at '_'.
struct THoled {
  explicit THoled(std::string_view shown, int32_t size = 64) : Text(Plain(shown), size) {
    const size_t gap = shown.find('|'), hole = shown.find('_');
    Text.Buf.MoveGap(static_cast<int32_t>(gap > hole ? gap - 1 : gap));
    Text.Buf.SetFarDistance(0);
    Text.Buf.MoveGap(static_cast<int32_t>(hole > gap ? hole - 1 : hole));
    Text.Buf.MoveGap(static_cast<int32_t>(gap > hole ? gap - 1 : gap));
  }
  static std::string Plain(std::string_view shown) {
    std::string s(shown);
    std::erase(s, '_');
    std::erase(s, '|');
    return s;
  }
  TBufferWith Text;
  TGapBuffer& Buf = Text.Buf;
};

// Reads the text every way there is, which must agree.
void ExpectReadsAgree(const TGapBuffer& b, const std::string& text) {
  std::string runs;
  for (std::string_view run : b.Runs()) runs += run;
  EXPECT_EQ(runs, text);
  EXPECT_EQ(b.Text(), text);
  for (size_t i = 0; i < text.size(); ++i)
    EXPECT_EQ(b.CharAt(static_cast<int32_t>(i)), static_cast<uint8_t>(text[i])) << i;
  std::string why;
  EXPECT_TRUE(b.InvariantsHold(&why)) << why;
}

TEST(GapBuffer, AFarMoveBackLeavesAHoleThatTheNextChangeNearItUses) {
  TBufferWith once("ab|cdefghij");
  once.Buf.SetFarDistance(2);
  once.Buf.MoveGap(9);  // far, but not back
  EXPECT_EQ(Shown(once.Buf), "abcdefghi|j");
  once.Buf.MoveGap(3);  // back near where it came from
  EXPECT_EQ(Shown(once.Buf), "abc|defghi_j");
  THoled b("ab_cdefgh|ij");
  ASSERT_EQ(Shown(b.Buf), "ab_cdefgh|ij");
  b.Buf.Insert("X", 1, true);
  b.Buf.MoveGap(1);  // the hole is nearer: gap and hole change places
  EXPECT_EQ(Shown(b.Buf), "a|bcdefghX_ij");
  b.Buf.Insert("\r\n", 2, false);
  EXPECT_EQ(b.Buf.LineCount(), 2);
  b.Buf.MoveGap(11);  // back at the hole, which was the gap
  EXPECT_EQ(Shown(b.Buf), "a\r\n_bcdefghX|ij");
  ExpectReadsAgree(b.Buf, "a\r\nbcdefghXij");
  EXPECT_EQ(b.Buf.LineEndOf(0), 1);
  EXPECT_EQ(b.Buf.LineStartOf(12), 3);
}

// A block that grows for a change far from the gap opens its new space
// there; what was left of the old gap stays behind as the hole. A change
// near the gap grows the block around the gap.
TEST(GapBuffer, GrowingForAFarChangeOpensTheGapThere) {
  struct TCase {
    const char* Shown;
    int32_t Size, At;
    const char* Grown;
  };
  const TCase cases[] = {
      {"|abcdefgh", 8, 8, "abcdefgh|"},    // a full block, as loaded
      {"|abcdefgh", 8, 5, "abcde|fgh"},    // its middle
      {"|abcdefgh", 10, 6, "_abcdef|gh"},  // room left: the hole
      {"abcdefg|h", 9, 1, "a|bcdefg_h"},   // towards the start
      {"abc|defgh", 10, 4, "abc|defgh"},   // near: the gap stays
  };
  for (const TCase& c : cases) {
    TBufferWith b(c.Shown, c.Size);
    b.Buf.SetFarDistance(2);
    b.Buf.SetGrowthRule([](int32_t need, int32_t current) { return std::max(need + 3, current); });
    std::string text = b.Buf.Text();
    ASSERT_TRUE(b.Buf.Resize(c.Size + 1, c.At)) << c.Shown;
    EXPECT_EQ(Shown(b.Buf), c.Grown) << c.Shown;
    EXPECT_EQ(b.Buf.BufferSize(), c.Size + 4) << c.Shown;
    b.Buf.MoveGap(c.At);
    b.Buf.Insert("XY", 2, true);
    text.insert(static_cast<size_t>(c.At), "XY");
    ExpectReadsAgree(b.Buf, text);
    // The hole's space serves a change that needs it.
    const std::string more(static_cast<size_t>(b.Buf.GapLength() + b.Buf.HoleSize().Value), 'z');
    b.Buf.Insert(more.data(), static_cast<int32_t>(more.size()), true);
    ExpectReadsAgree(b.Buf, text.insert(static_cast<size_t>(c.At) + 2, more));
  }
  // A nearly full block grows for a change very far from its gap, which
  // then has room enough for it.
  const std::string letters(200, 'a');
  for (int32_t at : {100, 200}) {
    TBufferWith full(letters, 202);
    full.Buf.SetFarDistance(4);
    full.Buf.SetGrowthRule([](int32_t need, int32_t current) { return std::max(need, current); });
    ASSERT_TRUE(full.Buf.Resize(201, at));
    EXPECT_EQ(full.Buf.BufferSize(), at == 200 ? 203 : 202);
    EXPECT_EQ(full.Buf.HoleSize(), at == 200 ? 2 : 0);
    EXPECT_EQ(full.Buf.GapOffset(), at == 200 ? 200 : 0);
  }
  // The undo run ends with the gap's move.
  TBufferWith run("ab|cdefgh", 8);
  run.Buf.SetFarDistance(2);
  run.Buf.SetGrowthRule([](int32_t need, int32_t current) { return std::max(need, current); });
  run.Buf.DeleteAfter(1, true);
  ASSERT_TRUE(run.Buf.Resize(9, 7));
  EXPECT_EQ(Shown(run.Buf), "ab_defgh|");
  EXPECT_EQ(run.Buf.UndoDeleted(), 0);
  ExpectReadsAgree(run.Buf, "abdefgh");
}

TEST(GapBuffer, ChangesThatReachTheHoleTakeItIntoTheGap) {
  struct TCase {
    const char* Shown;
    int32_t DeleteBefore, DeleteAfter, Insert;
    const char* Text;
  };
  const TCase cases[] = {
      {"abc_de|fg", 2, 0, 0, "abcfg"},  // up to the hole
      {"abc_de|fg", 3, 0, 0, "abfg"},   // across it
      {"ab|cd_efg", 0, 2, 0, "abefg"},  // up to the hole behind
      {"ab|cd_efg", 0, 4, 0, "abg"},    // across it
      {"ab|cd_efg", 0, 0, 40, ""},      // more than the gap's share
  };
  for (const TCase& c : cases) {
    THoled b(c.Shown, 48);
    std::string text = THoled::Plain(c.Shown);
    if (c.DeleteBefore) b.Buf.DeleteBefore(c.DeleteBefore, c.DeleteBefore, true);
    if (c.DeleteAfter) b.Buf.DeleteAfter(c.DeleteAfter, true);
    std::string expected = c.Text;
    if (c.Insert) {
      const std::string more(static_cast<size_t>(c.Insert), 'x');
      b.Buf.Insert(more.data(), c.Insert, true);
      expected = text.insert(2, more);
    }
    EXPECT_EQ(b.Buf.HoleSize(), 0) << c.Shown;
    ExpectReadsAgree(b.Buf, expected);
    // What the run deleted is kept in text order, whatever moved.
    const auto deleted = static_cast<size_t>(c.DeleteBefore + c.DeleteAfter);
    if (deleted > 0) {
      EXPECT_EQ(Kept(b.Buf), text.substr(static_cast<size_t>(b.Buf.GapOffset().Value), deleted))
          << c.Shown;
    }
  }
}

TEST(GapBuffer, TheHoleStaysThroughResizesThatLeaveItRoom) {
  THoled b("ab_cdef|gh", 64);
  ASSERT_TRUE(b.Buf.SetSize(4096));
  EXPECT_EQ(Shown(b.Buf), "ab_cdef|gh");
  ASSERT_TRUE(b.Buf.SetSize(12));  // no room left for the hole
  EXPECT_EQ(Shown(b.Buf), "abcdef|gh");
  ExpectReadsAgree(b.Buf, "abcdefgh");
  THoled behind("ab|cdef_gh", 64);
  ASSERT_TRUE(behind.Buf.SetSize(40));
  EXPECT_EQ(Shown(behind.Buf), "ab|cdef_gh");
  ExpectReadsAgree(behind.Buf, "abcdefgh");
}

TEST(GapBuffer, SpanMovesTheHoleOutOfTheSpanButNotOntoTheGap) {
  THoled b("ab|cde_fgh");
  EXPECT_EQ(std::string(b.Buf.Span(2, 7), 5), "cdefg");
  EXPECT_EQ(Shown(b.Buf), "ab|cdefg_h");  // the nearer end
  THoled c("abc_de|fgh");
  EXPECT_EQ(std::string(c.Buf.Span(1, 6), 5), "bcdef");
  EXPECT_EQ(Shown(c.Buf), "a_bcdef|gh");
  ExpectReadsAgree(c.Buf, "abcdefgh");
}

}  // namespace
