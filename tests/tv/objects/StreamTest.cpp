/*
 * Covers the basic contract of the streams through TMemoryStream: the byte layout of numbers,
 * strings and objects, and the behaviour after an error. An object is stored as its type id
 * followed by what its Store writes, and Get uses the id to find the registered Build function.
 * Store and Build must therefore handle the fields in the same order. The first error sticks:
 * later reads deliver zeros and writes are dropped until Reset.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "tv/objects/MemoryStream.h"
#include "tv/objects/TypeRegistry.h"

namespace {

// A small streamable object: two numbers and a name.
struct TSample : TObject {
  static constexpr uint32_t Id = 901;
  int32_t A = 0;
  uint16_t B = 0;
  std::string Name;
  uint32_t StreamType() const override { return Id; }
  void Store(TStream& s) const override {
    s.WriteInt32(A);
    s.Write16(B);
    s.WriteStr(Name);
  }
  static std::unique_ptr<TObject> Build(TStream& s) {
    auto o = std::make_unique<TSample>();
    o->A = s.ReadInt32();
    o->B = s.Read16();
    o->Name = s.ReadStr();
    return o;
  }
};

// Adds no data of its own; it serves as a registered type that is not a TSample.
struct TOther : TObject {
  static constexpr uint32_t Id = 902;
  uint32_t StreamType() const override { return Id; }
  static std::unique_ptr<TObject> Build(TStream&) { return std::make_unique<TOther>(); }
};

class StreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterType(TSample::Id, TSample::Build);
    RegisterType(TOther::Id, TOther::Build);
  }
};

// Gives the stored bytes of one object, for tests that go on to cut them up or load them as
// something else.
std::string Stored(const TObject* obj) {
  TMemoryStream s;
  s.Put(obj);
  EXPECT_EQ(s.Status, stOk);
  return s.Bytes();
}

TEST_F(StreamTest, NumbersAndStringsRoundTripLittleEndian) {
  TMemoryStream s;
  s.Write8(0xAB);
  s.Write16(0x1234);
  s.Write32(0x89ABCDEF);
  s.WriteInt32(-2);
  s.WriteStr("");
  s.WriteStr("\x80\xFFz");
  s.WriteStr(std::string(255, 'x'));
  ASSERT_EQ(s.Status, stOk);
  // 1 + 2 + 4 + 4 = 11 bytes, each number with its low byte first; -2 is stored as FE FF FF FF.
  EXPECT_EQ(s.Bytes().substr(0, 11),
            std::string("\xAB\x34\x12\xEF\xCD\xAB\x89\xFE\xFF\xFF\xFF", 11));
  // After the numbers come the three strings, each with one length byte: 0, 3 and 255 characters.
  EXPECT_EQ(s.GetSize(), 11 + 1 + 4 + 256);

  s.Seek(0);
  EXPECT_EQ(s.Read8(), 0xAB);
  EXPECT_EQ(s.Read16(), 0x1234);
  EXPECT_EQ(s.Read32(), 0x89ABCDEFu);
  EXPECT_EQ(s.ReadInt32(), -2);
  EXPECT_EQ(s.ReadStr(), "");
  EXPECT_EQ(s.ReadStr(), "\x80\xFFz");
  EXPECT_EQ(s.ReadStr(), std::string(255, 'x'));
  EXPECT_EQ(s.Status, stOk);
  EXPECT_EQ(s.Remaining(), 0);
}

TEST_F(StreamTest, StringLongerThan255IsAWriteErrorAndWritesNothing) {
  TMemoryStream s;
  // The length is stored in one byte, so 255 is the longest string that fits.
  s.WriteStr(std::string(256, 'x'));
  EXPECT_EQ(s.Status, stWriteError);
  EXPECT_EQ(s.GetSize(), 0);
  s.Write8(1);  // dropped while in error
  EXPECT_EQ(s.GetSize(), 0);
}

TEST_F(StreamTest, AfterAnErrorEveryReadDeliversZerosUntilReset) {
  // A string of 5 characters with its length byte, then a 32-bit number: 10 bytes in all.
  TMemoryStream s(std::string("\x05hello\x07\x07\x07\x07", 10));
  char buf[16];
  std::memset(buf, 'q', sizeof buf);
  // Asks for 16 bytes where 10 exist. The whole buffer is zeroed, not just the missing part, so a
  // caller never sees half a record.
  s.Read(buf, sizeof buf);  // more than there is
  EXPECT_EQ(s.Status, stReadError);
  EXPECT_EQ(std::string(buf, sizeof buf), std::string(16, '\0'));

  s.Seek(0);
  EXPECT_EQ(s.ReadStr(), "");
  EXPECT_EQ(s.Read32(), 0u);
  EXPECT_EQ(s.Get(), nullptr);
  EXPECT_EQ(s.Remaining(), 0);
  EXPECT_EQ(s.Status, stReadError);  // the first error stays

  s.Reset();
  // Reset clears the error, and the position is then set explicitly before reading again.
  s.Seek(0);
  EXPECT_EQ(s.ReadStr(), "hello");
  EXPECT_EQ(s.Read32(), 0x07070707u);
  EXPECT_EQ(s.Status, stOk);
}

TEST_F(StreamTest, ObjectsAndNilRoundTrip) {
  TSample a;
  a.A = -7;
  // 513 is 0201h, whose two bytes differ, so a swapped order would be noticed.
  a.B = 513;
  a.Name = "name";
  TMemoryStream s;
  s.Put(&a);
  s.Put(nullptr);
  s.Put(&a);
  ASSERT_EQ(s.Status, stOk);
  // 901 is 0385h, the type id with its low byte first.
  EXPECT_EQ(s.Bytes().substr(0, 4), std::string("\x85\x03\0\0", 4));

  s.Seek(0);
  auto first = s.Get<TSample>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->A, -7);
  EXPECT_EQ(first->B, 513);
  EXPECT_EQ(first->Name, "name");
  // Null with stOk is a stored nil; a caller has to look at Status to tell it from a failure.
  EXPECT_EQ(s.Get(), nullptr);
  EXPECT_EQ(s.Status, stOk);
  auto any = s.Get();
  EXPECT_NE(dynamic_cast<TSample*>(any.get()), nullptr);
  EXPECT_EQ(s.Remaining(), 0);
}

TEST_F(StreamTest, ObjectOfTheWrongTypeIsAGetError) {
  TOther o;
  TMemoryStream s(Stored(&o));
  EXPECT_EQ(s.Get<TSample>(), nullptr);
  EXPECT_EQ(s.Status, stGetError);
}

TEST_F(StreamTest, UnknownTypeIdIsAGetError) {
  TMemoryStream s(std::string("\x39\x30\0\0rest", 8));  // 12345
  EXPECT_EQ(s.Get(), nullptr);
  EXPECT_EQ(s.Status, stGetError);
  // The unknown id, 3039h, is passed on for the error message.
  EXPECT_EQ(s.ErrorInfo, 12345);
}

TEST_F(StreamTest, PutOfAnUnregisteredOrUnstreamableTypeIsAPutError) {
  struct TPlain : TObject {};
  // TPlain does not override StreamType at all, while TUnknown returns an id that was never
  // registered.
  struct TUnknown : TObject {
    uint32_t StreamType() const override { return 4711; }
  };
  TPlain plain;
  TUnknown unknown;
  for (const TObject* obj :
       {static_cast<const TObject*>(&plain), static_cast<const TObject*>(&unknown)}) {
    TMemoryStream s;
    s.Put(obj);
    EXPECT_EQ(s.Status, stPutError);
    // The type is checked before the id is written, so a refused object leaves no partial record.
    EXPECT_EQ(s.GetSize(), 0);
  }
}

TEST_F(StreamTest, EveryTruncationOfARecordIsAReadError) {
  TSample a;
  a.Name = "abc";
  const std::string whole = Stored(&a);
  // The record has 14 bytes: 4 for the id, 4 and 2 for the numbers, and 4 for "abc" with its
  // length. Cuts at 1 to 13 thus fall inside each of the fields.
  for (size_t len = 1; len < whole.size(); ++len) {
    TMemoryStream s(whole.substr(0, len));
    EXPECT_EQ(s.Get(), nullptr) << len;
    EXPECT_EQ(s.Status, stReadError) << len;
  }
}

TEST_F(StreamTest, CheckRemainingRefusesAnImpossibleLength) {
  TMemoryStream s(std::string(10, 'x'));
  s.Seek(4);
  // 10 bytes less the position of 4 leaves 6, so 6 just fits and 7 does not.
  EXPECT_TRUE(s.CheckRemaining(6));
  EXPECT_EQ(s.Status, stOk);
  EXPECT_FALSE(s.CheckRemaining(7));
  EXPECT_EQ(s.Status, stReadError);
}

TEST_F(StreamTest, SeekOutsideTheStreamIsAnError) {
  TMemoryStream s(std::string(3, 'x'));
  // The end itself is a valid position, as appending needs it.
  s.Seek(3);
  EXPECT_EQ(s.Status, stOk);
  s.Seek(4);
  EXPECT_EQ(s.Status, stError);
  // The refused seek leaves the position where it was.
  EXPECT_EQ(s.GetPos(), 3);
}

TEST_F(StreamTest, TruncateCutsAtThePosition) {
  TMemoryStream s("abcdef");
  s.Seek(2);
  s.Truncate();
  s.Write8('Z');
  EXPECT_EQ(s.Bytes(), "abZ");
}

}  // namespace
