/*
 * Checks the collections in three layers: string comparison and sorted order, ownership of the
 * items, and the stored form in a stream. The ownership tests count live TItem objects, so a leak
 * or a premature delete shows up as a wrong number. The stream tests either round-trip a
 * collection through TMemoryStream or write its header by hand to feed in damaged data.
 * RegisterCollectionTypes has to run before the stream tests store or load a collection.
 */
#include <gtest/gtest.h>

#include "tv/objects/MemoryStream.h"
#include "tv/objects/ObjectCollection.h"
#include "tv/objects/StringCollection.h"
#include "tv/objects/TypeRegistry.h"

namespace {

// Counts the live items, to see who frees them.
struct TItem {
  // Shared by the tests that use TItem, so each must bring it back to 0 before it ends.
  static inline int Alive = 0;
  explicit TItem(int v) : V(v) { ++Alive; }
  ~TItem() { --Alive; }
  int V;
};

std::vector<std::string> Items(const TStringCollection& c) {
  std::vector<std::string> out;
  for (const std::string* s : c) out.push_back(*s);
  return out;
}

TEST(CompareShortStringsTest, UnsignedByteOrderShorterFirst) {
  struct {
    std::string A, B;
    int Sign;
  } cases[] = {
      {"a", "b", -1},      {"b", "a", 1},
      {"ab", "a", 1},      {"", "a", -1},
      {"", "", 0},         {"abc", "abc", 0},
      {"z", "\x80", -1},  // codes above 127 after Latin letters
      {"\xA0", "\x9F", 1}, {std::string("a\0b", 3), "a", 1},
  };
  for (auto& c : cases) {
    int r = CompareShortStrings(c.A, c.B);
    // Reduces the result to -1, 0 or 1, since the tests rely on its sign and not on its size.
    EXPECT_EQ((r > 0) - (r < 0), c.Sign) << c.A << " / " << c.B;
  }
}

TEST(SortedCollectionTest, InsertKeepsOrderAndRefusesDuplicates) {
  TStringCollection c(5, 5);
  // The second "apple" is refused, which leaves five of the six strings.
  for (const char* s : {"pear", "apple", "\x80\xA0", "fig", "apple", "Zebra"}) c.Insert(s);
  EXPECT_EQ(Items(c), (std::vector<std::string>{"Zebra", "apple", "fig", "pear", "\x80\xA0"}));

  int index = -1;
  EXPECT_TRUE(c.Search("fig", index));
  EXPECT_EQ(index, 2);
  EXPECT_FALSE(c.Search("figs", index));
  // A failed search still sets index, to the place where the string would be inserted: "figs"
  // belongs right behind "fig" at 2, so 3.
  EXPECT_EQ(index, 3);
  EXPECT_FALSE(c.Search("", index));
  EXPECT_EQ(index, 0);
  EXPECT_EQ(c.IndexOf(c.At(3)), 3);
}

TEST(SortedCollectionTest, DuplicatesWhenAllowedGoBehindTheirEquals) {
  TStringCollection c;
  c.Duplicates = true;
  c.Insert("b");
  std::string* first = c.At(0);
  c.Insert("a");
  // The list is "a", "b" and the new "b" goes behind its equal, at index 2.
  EXPECT_EQ(c.Insert("b"), 2);
  EXPECT_EQ(c.Count(), 3);
  EXPECT_EQ(c.At(1), first);
  // Items 1 and 2 compare equal, so a search by value alone could stop at 1; IndexOf has to find
  // this very pointer.
  EXPECT_EQ(c.IndexOf(c.At(2)), 2);
}

TEST(CollectionTest, OwningCollectionFreesItsItems) {
  {
    TCollection<TItem> c;
    for (int i = 0; i < 4; ++i) c.Insert(new TItem(i));
    c.AtFree(0);
    EXPECT_EQ(TItem::Alive, 3);
    c.AtPut(0, new TItem(9));  // the replaced item goes
    EXPECT_EQ(TItem::Alive, 3);
    // From here the item has two owners until AtDelete takes it out of the collection; without
    // that step it would be freed twice. At the end of the block kept frees this item and the
    // collection frees the other two.
    std::unique_ptr<TItem> kept(c.At(0));
    c.AtDelete(0);  // taken out, not freed
    EXPECT_EQ(TItem::Alive, 3);
  }
  EXPECT_EQ(TItem::Alive, 0);
}

TEST(CollectionTest, CollectionThatDoesNotOwnItsItemsNeverFreesThem) {
  std::vector<std::unique_ptr<TItem>> owner;
  for (int i = 0; i < 3; ++i) owner.push_back(std::make_unique<TItem>(i));
  {
    // The third argument turns ownership off. The items stay with the vector owner, so the count
    // must still be 3 at the end.
    TCollection<TItem> view(0, 1, false);
    for (auto& p : owner) view.Insert(p.get());
    view.AtFree(0);
    // The view holds items 1 and 2 here; replacing the first must not free item 1.
    view.AtPut(0, owner[0].get());
    view.FreeAll();
    for (auto& p : owner) view.Insert(p.get());
    EXPECT_EQ(view.FirstThat([](TItem* t) { return t->V == 2; }), owner[2].get());
  }
  EXPECT_EQ(TItem::Alive, 3);
}

TEST(CollectionTest, LimitGrowsByDeltaAndOutOfRangeIsRefused) {
  TCollection<TItem> c(2, 3);
  EXPECT_EQ(c.Limit(), 2);
  for (int i = 0; i < 3; ++i) c.Insert(new TItem(i));
  // The third insert exceeds the limit of 2, which grows by the delta of 3.
  EXPECT_EQ(c.Limit(), 5);
  EXPECT_EQ(c.At(3), nullptr);
  EXPECT_EQ(c.At(-1), nullptr);
  // With three items, index 4 would leave a gap behind the last one.
  EXPECT_FALSE(c.AtInsert(4, nullptr));
  EXPECT_FALSE(c.AtDelete(3));
  EXPECT_EQ(c.Count(), 3);
}

TEST(CollectionStreamTest, StringCollectionRoundTripsInItsStoredForm) {
  RegisterCollectionTypes();
  TStringCollection c(5, 5);
  c.Insert("b");
  c.Insert(std::string(255, 'x'));
  c.Insert("");
  TMemoryStream s;
  s.Put(&c);
  ASSERT_EQ(s.Status, stOk);
  // The header is four little-endian 32-bit numbers: type id 0x32, count 3, limit 5 and delta 5.
  // The 17th byte is the length of the empty string, which sorts first.
  EXPECT_EQ(s.Bytes().substr(0, 17),
            std::string("\x32\0\0\0\x03\0\0\0\x05\0\0\0\x05\0\0\0\x00", 17));
  // 16 bytes of header, 1 for the empty string, 2 for "b", 256 for the long string with its length
  // byte, and 1 for the flag.
  EXPECT_EQ(s.GetSize(), 16 + 1 + 2 + 256 + 1);
  EXPECT_EQ(s.Bytes().back(), '\0');  // duplicates flag

  s.Seek(0);
  auto back = s.Get<TStringCollection>();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(Items(*back), Items(c));
  EXPECT_EQ(back->Limit(), 5);
  EXPECT_EQ(back->Delta, 5);
  EXPECT_FALSE(back->Duplicates);
  EXPECT_EQ(s.Remaining(), 0);
}

TEST(CollectionStreamTest, ObjectCollectionHoldsNestedObjectsAndSkipsNil) {
  RegisterCollectionTypes();
  TObjectCollection outer;
  auto* inner = new TStringCollection;
  inner->Insert("w");
  outer.Insert(inner);
  TMemoryStream s;
  s.Put(&outer);
  // Announce one more item, a stored nil in front of the inner collection.
  std::string bytes = s.Bytes();
  // Byte 4 is the low byte of the count, right after the type id.
  bytes[4] = 2;
  // Offset 16 is the end of the header, and four zero bytes are the type id of a nil object.
  bytes.insert(16, std::string(4, '\0'));
  TMemoryStream in(bytes);
  auto back = in.Get<TObjectCollection>();
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->Count(), 1);
  auto* innerBack = dynamic_cast<TStringCollection*>(back->At(0));
  ASSERT_NE(innerBack, nullptr);
  EXPECT_EQ(Items(*innerBack), std::vector<std::string>{"w"});
}

TEST(CollectionStreamTest, ImpossibleCountsAreReadErrors) {
  RegisterCollectionTypes();
  struct {
    // In turn: far more items than bytes left, a negative count, a negative limit, a negative
    // delta, and a believable header with too few strings behind it.
    int32_t Count, Limit, Delta;
  } cases[] = {{1000000000, 1000000000, 5}, {-1, 5, 5}, {0, -5, 5}, {0, 0, -1}, {3, 3, 0}};
  for (auto& c : cases) {
    TMemoryStream s;
    s.Write32(idStringCollection);
    s.WriteInt32(c.Count);
    s.WriteInt32(c.Limit);
    s.WriteInt32(c.Delta);
    s.WriteStr("a");  // one item where more are announced
    s.Seek(0);
    EXPECT_EQ(s.Get(), nullptr) << c.Count;
    EXPECT_EQ(s.Status, stReadError) << c.Count;
  }
}

TEST(CollectionStreamTest, DamagedOrderIsRepairedOnLoading) {
  RegisterCollectionTypes();
  TMemoryStream s;
  s.Write32(idStringCollection);
  s.WriteInt32(4);
  s.WriteInt32(4);
  s.WriteInt32(1);
  // Neither sorted nor unique, while the flag written next says that duplicates are not allowed;
  // loading must sort the strings and drop the second "c".
  for (const char* w : {"c", "a", "c", "b"}) s.WriteStr(w);
  s.Write8(0);
  s.Seek(0);
  auto back = s.Get<TStringCollection>();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(Items(*back), (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
