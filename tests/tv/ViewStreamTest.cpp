/*
 * Writes views to a memory stream and reads them back, checking both the exact bytes and the
 * rebuilt object graph. One sample window supplies the data: Sample builds it, Stored turns it
 * into bytes, and the tests load those bytes as they are, damage single fields, or cut them short.
 * The type builders have to be registered before a record is loaded. The offsets used for the
 * damage follow from the byte layout that the first layout test pins down, so a change to the
 * stored format has to be carried into both.
 */
#include <gtest/gtest.h>

#include "tv/Frame.h"
#include "tv/ScrollBar.h"
#include "tv/ViewStream.h"
#include "tv/Window.h"
#include "tv/objects/MemoryStream.h"
#include "tv/objects/TypeRegistry.h"

namespace {

// A view linked to two peers of its group, as an editor to its scroll bars.
struct TLinked : TView {
  static constexpr uint32_t Id = 990;
  explicit TLinked(const TRect& r) : TView(r) {}
  uint32_t StreamType() const override { return Id; }
  void Store(TStream& s) const override {
    TView::Store(s);
    PutPeerViewPtr(s, Before);
    PutPeerViewPtr(s, After);
  }
  // Reads in exactly the order Store writes: the TView part, then Before, then After. The empty
  // rectangle is a placeholder that LoadView replaces. The peers are passed as field addresses
  // because After may name a view that is not loaded yet; the object sits on the heap, so these
  // addresses stay valid when the unique_ptr is moved.
  static std::unique_ptr<TObject> Build(TStream& s) {
    auto v = std::make_unique<TLinked>(TRect());
    v->LoadView(s);
    GetPeerViewPtr(s, &v->Before);
    GetPeerViewPtr(s, &v->After);
    return v;
  }
  TScrollBar* Before = nullptr;
  TScrollBar* After = nullptr;
};

class ViewStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterViewTypes();
    // TLinked exists only in this test, so its builder is registered separately, under the id that
    // StreamType reports.
    RegisterType(TLinked::Id, TLinked::Build);
  }
  // A window holding its frame, a scroll bar, the linked view and another
  // scroll bar, in that order from the back.
  static std::unique_ptr<TWindow> Sample() {
    auto w = std::make_unique<TWindow>(TRect(3, 2, 43, 12), "Notes", 4);
    auto* before = w->Insert(std::make_unique<TScrollBar>(TRect(39, 1, 40, 9)));
    auto* linked = w->Insert(std::make_unique<TLinked>(TRect(1, 1, 39, 9)));
    auto* after = w->Insert(std::make_unique<TScrollBar>(TRect(1, 9, 39, 10)));
    // The links need both bars, so they are set once everything is inserted. Before then points
    // backward in the stored order and After points forward, which covers both directions of peer
    // loading.
    linked->Before = before;
    linked->After = after;
    linked->Options |= ofSelectable;
    linked->Cursor = {5, 6};
    linked->HelpCtx = 77;
    linked->GrowMode = gfGrowHiX | gfGrowHiY;
    linked->DragMode = dmLimitAll;
    linked->EventMask = 0x1234;
    linked->State |= sfCursorVis | sfFocused | sfDragging;  // the last two are not stored
    w->SetCurrent(linked);
    before->SetParams(5, 0, 10, 3, 1);
    return w;
  }
  static std::string Stored(const TObject& obj) {
    TMemoryStream s;
    s.Put(&obj);
    EXPECT_EQ(s.Status, stOk);
    return s.Bytes();
  }
};

TEST_F(ViewStreamTest, ViewRecordLayout) {
  TView v(TRect(-2, 3, 8, 5));
  v.Cursor = {1, 0};
  v.GrowMode = 0x0F;
  v.DragMode = 0x31;
  v.HelpCtx = 0x0102;
  // Eight flags are set, but the expected state word is 0x0009, so only two bits reach the stream;
  // the rest describe the running view.
  v.State =
      sfVisible | sfActive | sfSelected | sfFocused | sfExposed | sfDragging | sfModal | sfShadow;
  v.Options = 0x0304;
  v.EventMask = 0x0506;
  // Numbers are stored low byte first: origin -2 becomes FE FF FF FF, and HelpCtx 0x0102 becomes
  // 02 01. The length 38 (4 + 8 + 8 + 8 + 10) must be given, since the literal contains zero bytes
  // that would otherwise end the string.
  const std::string expect(
      "\x01\0\0\0"                                 // type id of TView
      "\xFE\xFF\xFF\xFF\x03\0\0\0"                 // origin
      "\x0A\0\0\0\x02\0\0\0"                       // size
      "\x01\0\0\0\0\0\0\0"                         // cursor
      "\x0F\x31\x02\x01\x09\x00\x04\x03\x06\x05",  // modes, help, state, options, mask
      38);
  EXPECT_EQ(Stored(v), expect);
}

TEST_F(ViewStreamTest, WindowRoundTripKeepsSubviewsCurrentFrameAndPeers) {
  auto w = Sample();
  TMemoryStream s(Stored(*w));
  auto back = s.Get<TWindow>();
  ASSERT_EQ(s.Status, stOk);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(s.Remaining(), 0);

  ASSERT_EQ(back->Count(), 4u);
  EXPECT_EQ(back->Title, "Notes");
  EXPECT_EQ(back->Number, 4);
  EXPECT_EQ(back->GetBounds(), w->GetBounds());
  EXPECT_EQ(back->Frame, back->At(0));
  EXPECT_NE(dynamic_cast<TFrame*>(back->At(0)), nullptr);
  auto* linked = dynamic_cast<TLinked*>(back->At(2));
  ASSERT_NE(linked, nullptr);
  EXPECT_EQ(linked->Owner, back.get());
  EXPECT_EQ(linked->Before, back->At(1));
  EXPECT_EQ(linked->After, back->At(3));  // stored after the view that refers to it
  EXPECT_EQ(back->Current, linked);
  EXPECT_EQ(linked->Before->Value, 5);
  EXPECT_EQ(linked->Before->PgStep, 3);

  const TView* orig = w->At(2);
  EXPECT_EQ(linked->GetBounds(), orig->GetBounds());
  EXPECT_EQ(linked->Cursor, orig->Cursor);
  EXPECT_EQ(linked->HelpCtx, 77);
  EXPECT_EQ(linked->GrowMode, orig->GrowMode);
  EXPECT_EQ(linked->DragMode, dmLimitAll);
  EXPECT_EQ(linked->Options, orig->Options);
  EXPECT_EQ(linked->EventMask, 0x1234);
  EXPECT_EQ(linked->State & (sfFocused | sfDragging), 0);
  EXPECT_TRUE(linked->GetState(sfCursorVis | sfVisible | sfSelected));  // selected again as current
  // Storing the loaded window again must give identical bytes, which also covers stored fields not
  // compared one by one above.
  EXPECT_EQ(Stored(*back), Stored(*w));
}

// The stranger was never inserted into the window, so it has no place in the group to refer to.
// The link is dropped and loads as null, while the window itself still loads.
TEST_F(ViewStreamTest, PeerOutsideTheGroupIsStoredAsNone) {
  auto w = Sample();
  TScrollBar stranger(TRect(0, 0, 1, 5));
  dynamic_cast<TLinked*>(w->At(2))->After = &stranger;
  TMemoryStream s(Stored(*w));
  auto back = s.Get<TWindow>();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(dynamic_cast<TLinked*>(back->At(2))->After, nullptr);
}

// Offsets into the stored sample window.
constexpr size_t ViewRecord = 34;
constexpr size_t WindowSize = 4 + ViewRecord;   // type id, window's view record: the group count
constexpr size_t FirstSub = WindowSize + 4;     // the frame's type id
constexpr size_t FrameSize = FirstSub + 4 + 8;  // the frame's size

// Overwrites four bytes in place, low byte first, so the record keeps its length. Going through
// uint32_t gives negative values their two's complement bytes: -3 becomes FD FF FF FF. The caller
// must keep at + 4 within the string.
void Poke32(std::string& b, size_t at, int32_t v) {
  for (size_t i = 0; i < 4; ++i) b[at + i] = static_cast<char>(static_cast<uint32_t>(v) >> (8 * i));
}

TEST_F(ViewStreamTest, DamagedRecordsAreErrorsNotCrashes) {
  const std::string good = Stored(*Sample());
  // The current index and the frame's index sit near the end.
  const size_t titleEnd = good.size() - 4;
  // Counts back from the end of the title: 6 bytes for the length byte and "Notes", 20 bytes of
  // fields before them, then the 4 bytes of the index itself, so current is titleEnd - 30.
  const size_t current = titleEnd - (1 + 16 + 2 + 1 + 1 + 5) - 4;
  // Stops the test if the end of the record has moved, before the hand-counted offsets damage the
  // wrong field.
  ASSERT_EQ(good.substr(titleEnd - 6, 6), "\x05Notes");
  struct {
    const char* What;
    size_t At;
    int32_t Value;
  } cases[] = {
      {"negative frame width", FrameSize, -1},
      {"huge frame width", FrameSize, 1 << 20},
      {"huge window origin", 4, INT32_MIN},
      {"more subviews than bytes", WindowSize, 1 << 24},
      {"negative subview count", WindowSize, -3},
      {"unknown subview type", FirstSub, 12345},
      {"empty subview", FirstSub, 0},
      {"current out of range", current, 4},
      {"current negative", current, -2},
      {"frame index out of range", titleEnd, 9},
      {"frame index not a frame", titleEnd, 1},
  };
  // Each case starts from a fresh copy with one field changed. The window has four subviews, so
  // index 4 is the first one out of range, and index 1 exists but is a scroll bar, not a frame.
  for (auto& c : cases) {
    std::string bad = good;
    Poke32(bad, c.At, c.Value);
    TMemoryStream s(bad);
    EXPECT_EQ(s.Get(), nullptr) << c.What;
    EXPECT_NE(s.Status, stOk) << c.What;
  }
  // Tries each proper prefix, from the empty stream to one byte short of the whole record.
  for (size_t len = 0; len < good.size(); ++len) {
    TMemoryStream s(good.substr(0, len));
    EXPECT_EQ(s.Get(), nullptr) << len;
  }
}

}  // namespace
