/*
 * Exercises references between objects that share an owner, which are stored as indexes and turned
 * back into pointers on loading. While storing, an owner opens a context that maps a part to its
 * index. While loading, a part reads the index and registers the address of its pointer as a
 * fixup, and the owner resolves the fixups once its parts are loaded. This lets a part refer to
 * one that comes later in the stream. The remaining tests feed in hand-made records with bad
 * indexes, refused types and extreme nesting.
 */
#include <gtest/gtest.h>

#include "tv/objects/MemoryStream.h"
#include "tv/objects/TypeRegistry.h"

namespace {

// A part that refers to a peer within its owner.
struct TPart : TObject {
  static constexpr uint32_t Id = 911;
  TObject* Peer = nullptr;
  uint32_t StreamType() const override { return Id; }
  // Writes the peer's index in the context open at this moment, or NoIndex if the peer is not
  // among the owner's parts.
  void Store(TStream& s) const override { s.WriteInt32(s.IndexInOwner(Peer)); }
  static std::unique_ptr<TObject> Build(TStream& s) {
    auto p = std::make_unique<TPart>();
    // The stream keeps the address of Peer until the context ends. The part lives on the heap and
    // returning p moves just the smart pointer, so that address stays valid.
    s.AddFixup(s.ReadInt32(), &p->Peer);
    return p;
  }
};

// Registers a fixup and is then refused by Get, as the owner wants TParts.
struct TStranger : TObject {
  static constexpr uint32_t Id = 912;
  TObject* Peer = nullptr;
  uint32_t StreamType() const override { return Id; }
  void Store(TStream& s) const override { s.WriteInt32(0); }
  static std::unique_ptr<TObject> Build(TStream& s) {
    auto p = std::make_unique<TStranger>();
    s.AddFixup(s.ReadInt32(), &p->Peer);
    return p;
  }
};

// An owner of parts, itself a part (so owners nest).
struct TOwner : TPart {
  static constexpr uint32_t Id = 913;
  std::vector<std::unique_ptr<TPart>> Parts;
  uint32_t StreamType() const override { return Id; }
  void Store(TStream& s) const override {
    // The owner's own peer belongs to the context around it, so it must be written before the
    // owner opens a context for its parts.
    TPart::Store(s);
    s.BeginStoreContext([this](const TObject* p) {
      for (size_t i = 0; i < Parts.size(); ++i)
        if (Parts[i].get() == p) return static_cast<int32_t>(i);
      return NoIndex;
    });
    s.Write32(static_cast<uint32_t>(Parts.size()));
    for (auto& p : Parts) s.Put(p.get());
    s.EndStoreContext();
  }
  static std::unique_ptr<TObject> Build(TStream& s) {
    auto o = std::make_unique<TOwner>();
    // Mirrors Store: this fixup is registered before the inner context opens, so the enclosing
    // owner resolves it.
    s.AddFixup(s.ReadInt32(), &o->Peer);
    s.BeginLoadContext();
    uint32_t n = s.Read32();
    std::vector<TObject*> loaded;
    // A stored part takes at least one byte, so a count above the bytes left is impossible and is
    // refused before the loop.
    if (s.CheckRemaining(n)) {
      for (uint32_t i = 0; i < n && s.Ok(); ++i) {
        // Yields null for a stored nil as well as for an error or an object that is not a TPart.
        std::unique_ptr<TPart> p = s.Get<TPart>();
        if (!p) break;
        loaded.push_back(p.get());
        o->Parts.push_back(std::move(p));
      }
    }
    // Runs after a failed load too, so that each opened context is closed. The order of loaded
    // must match the order in which Store numbered the parts.
    s.EndLoadContext(loaded);
    return o;
  }
  TPart* Part(size_t i) const { return Parts[i].get(); }
};

class OwnerContextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterType(TPart::Id, TPart::Build);
    RegisterType(TStranger::Id, TStranger::Build);
    RegisterType(TOwner::Id, TOwner::Build);
  }
};

TEST_F(OwnerContextTest, PeerReferencesLoadBackToTheRightParts) {
  TOwner owner;
  for (int i = 0; i < 3; ++i) owner.Parts.push_back(std::make_unique<TPart>());
  auto inner = std::make_unique<TOwner>();
  inner->Parts.push_back(std::make_unique<TPart>());
  inner->Parts.push_back(std::make_unique<TPart>());
  inner->Part(0)->Peer = inner->Parts[1].get();
  // Taken before the move below, which leaves inner empty.
  TObject* innerPtr = inner.get();
  owner.Parts.push_back(std::move(inner));
  owner.Part(0)->Peer = owner.Parts[2].get();  // a part loaded later
  owner.Part(2)->Peer = innerPtr;
  owner.Part(1)->Peer = &owner;  // outside the parts: stored as none

  TMemoryStream s;
  s.Put(&owner);
  ASSERT_EQ(s.Status, stOk);
  s.Seek(0);
  auto back = s.Get<TOwner>();
  ASSERT_EQ(s.Status, stOk);
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->Parts.size(), 4u);
  EXPECT_EQ(back->Part(0)->Peer, back->Parts[2].get());
  EXPECT_EQ(back->Part(1)->Peer, nullptr);
  // Part 2 refers to the nested owner, which is itself part 3 of the outer one.
  EXPECT_EQ(back->Part(2)->Peer, back->Parts[3].get());
  auto* backInner = dynamic_cast<TOwner*>(back->Parts[3].get());
  ASSERT_NE(backInner, nullptr);
  // The nested owner's indexes count its own parts: index 1 here is its second part, not part 1 of
  // the outer owner.
  EXPECT_EQ(backInner->Part(0)->Peer, backInner->Parts[1].get());
}

TEST_F(OwnerContextTest, IndexOutOfRangeResolvesToNullAndSetsTheError) {
  // With two parts the valid indexes are 0 and 1. So 2 is just past the end, 100 is far past it,
  // and -2 is negative without being NoIndex.
  for (int32_t bad : {2, 100, -2}) {
    TMemoryStream s;
    s.Write32(TOwner::Id);
    s.WriteInt32(NoIndex);
    s.Write32(2);
    s.Write32(TPart::Id);
    s.WriteInt32(bad);
    s.Write32(TPart::Id);
    s.WriteInt32(0);
    s.Seek(0);
    std::unique_ptr<TObject> o = s.Get();  // the error makes Get discard the owner
    EXPECT_EQ(o, nullptr);
    EXPECT_EQ(s.Status, stReadError) << bad;
  }
}

TEST_F(OwnerContextTest, ReferenceWithoutAnOwnerIsAnError) {
  TMemoryStream s;
  s.Write32(TPart::Id);
  // Index 0 would be valid inside an owner, but no load context is open here.
  s.WriteInt32(0);
  s.Seek(0);
  EXPECT_EQ(s.Get(), nullptr);
  EXPECT_EQ(s.Status, stReadError);
}

TEST_F(OwnerContextTest, FixupsOfADiscardedObjectAreDropped) {
  // Get refuses the stranger; resolving its fixup at the end of the owner
  // would write into freed memory (caught by the address sanitizer).
  TMemoryStream s;
  s.Write32(TOwner::Id);
  s.WriteInt32(NoIndex);
  s.Write32(2);
  s.Write32(TPart::Id);
  s.WriteInt32(0);
  s.Write32(TStranger::Id);
  s.WriteInt32(0);
  s.Seek(0);
  EXPECT_EQ(s.Get(), nullptr);
  EXPECT_EQ(s.Status, stGetError);
}

TEST_F(OwnerContextTest, NestingDeeperThanAnyRealRecordIsAnErrorNotACrash) {
  TMemoryStream s;
  // Each owner announces one part, which is the next owner, and the data ends inside the innermost
  // one. Without a limit, loading would recurse 10000 levels deep.
  for (int i = 0; i < 10000; ++i) {
    s.Write32(TOwner::Id);
    s.WriteInt32(NoIndex);
    s.Write32(1);
  }
  s.Seek(0);
  EXPECT_EQ(s.Get(), nullptr);
  // Which error is set is left open; what matters is that loading fails and returns.
  EXPECT_NE(s.Status, stOk);
}

}  // namespace
