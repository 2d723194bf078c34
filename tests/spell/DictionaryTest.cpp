/*
 * Checks how spell-check words are reduced to keys, kept sorted, written to a stream and carried
 * to and from the user dictionary's file. The file tests share one global, SpellState.Dictionary,
 * which LoadDictionary fills and SaveDictionary writes out. TSpellDir supplies the file's path and
 * collects the messages shown. A typical test prepares the file's bytes, loads, adds a word and
 * saves, then calls ResetDictionary and loads again, so that the last check sees what reached the
 * disk and not what was still in memory.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "spell/SpellDictionary.h"
#include "spell/SpellFixture.h"
#include "spell/SpellState.h"
#include "spell/UserDictionary.h"
#include "sys/WriteFault.h"
#include "tv/objects/MemoryStream.h"

namespace {

// Shifting takes the low byte first whatever the machine's own byte order: 7000 is 0x1B58 and
// gives 58 1B 00 00.
std::string Le32(uint32_t v) {
  std::string s(4, '\0');
  for (size_t i = 0; i < 4; ++i) s[i] = static_cast<char>(v >> (8 * i));
  return s;
}

// Lists the words in the collection's own order, each followed by a blank, so one string
// comparison checks order, values and duplicates together.
std::string Words(const TSpellDictionary& d) {
  std::string out;
  for (const TSpellWord* w : d) out += w->Word + "=" + std::to_string(w->Value) + " ";
  return out;
}

// In code page 866 the small letters lie in two separate runs: А (0x80) moves by 0x20 to 0xA0, but
// Р (0x90) by 0x50 to 0xE0. Ё (0xF0) lies outside both and moves by one.
TEST(DictionaryKey, LowersCyrillicCapitalsOnly) {
  struct Case {
    std::string Word, Key;
  } cases[] = {
      {Cp866("Слово"), Cp866("слово")},
      {Cp866("АПРЯ"), Cp866("апря")},  // both halves of the alphabet
      {Cp866("Ёлка"), Cp866("ёлка")},
      {Cp866("ЁЁё"), Cp866("ёёё")},
      {"Word", "Word"},  // Latin letters keep theirs
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(DictionaryKey(c.Word), c.Key) << c.Word;
}

TEST(SpellDictionary, KeepsStringOrderWithoutDuplicates) {
  TSpellDictionary d;
  EXPECT_TRUE(d.Add("b"));
  EXPECT_TRUE(d.Add("ab"));
  EXPECT_TRUE(d.Add("a"));
  EXPECT_TRUE(d.Add("\xE0"));  // р sorts after Latin letters: bytes are unsigned
  EXPECT_FALSE(d.Add("ab"));
  EXPECT_EQ(Words(d), "a=0 ab=0 b=0 \xE0=0 ");
  EXPECT_TRUE(d.Contains("ab"));
  EXPECT_FALSE(d.Contains("abc"));
  // A word's length is stored in a single byte, so 255 characters is the longest that fits and 256
  // must be refused.
  EXPECT_FALSE(d.Add(std::string(256, 'x')));
}

TEST(SpellDictionary, StoresInTheDictionaryFormat) {
  TSpellDir dir;  // registers the types
  TSpellDictionary d;
  d.Add("ab");
  // Add gives a word the value 0; inserting a ready entry is how another value gets in, here a
  // negative one to show all four bytes being written.
  d.Insert(new TSpellWord("c", -2));
  TMemoryStream s;
  s.Put(&d);
  // The header holds the list's type number, the count, the limit and the delta. Each entry then
  // has its own type number, a length byte, the letters and the value, where -2 appears as
  // 0xFFFFFFFE. One flag byte for duplicates ends the list.
  const std::string expected = Le32(7000) + Le32(2) + Le32(5) + Le32(5) +  //
                               Le32(7001) +
                               "\x02"
                               "ab" +
                               Le32(0) +  //
                               Le32(7001) +
                               "\x01"
                               "c" +
                               Le32(0xFFFFFFFE) + std::string(1, '\0');
  EXPECT_EQ(s.Bytes(), expected);
}

TEST(UserDictionary, MissingFileGivesEmptyDictionaryAndSaveCreatesIt) {
  TSpellDir dir;
  LoadDictionary();
  EXPECT_EQ(SpellState.DictionaryFile, dir.File());
  ASSERT_TRUE(SpellState.Dictionary);
  EXPECT_EQ(SpellState.Dictionary->Count(), 0);
  EXPECT_EQ(dir.Messages, "");
  SpellState.Dictionary->Add("zeta");
  SpellState.Dictionary->Add("alpha");
  SpellState.Dictionary->Insert(new TSpellWord("mid", 77));
  ASSERT_TRUE(SaveDictionary());

  const std::string before = Words(*SpellState.Dictionary);
  ResetDictionary();
  LoadDictionary();
  EXPECT_EQ(Words(*SpellState.Dictionary), before);
  // Three words leave the limit at 5, so the reloaded list has room for two more before it must
  // grow.
  EXPECT_EQ(SpellState.Dictionary->Limit(), 5);
  EXPECT_EQ(SpellState.Dictionary->Delta, 5);
}

TEST(UserDictionary, ReadOnlyFileCountsAsMissingAndIsNeverReplaced) {
  TSpellDir dir;
  TSpellDictionary d;
  d.Add("old");
  TMemoryStream s;
  s.Put(&d);
  WriteBytes(dir.File(), s.Bytes());
  ::chmod(dir.File().c_str(), 0444);

  LoadDictionary();
  EXPECT_EQ(SpellState.Dictionary->Count(), 0);
  SpellState.Dictionary->Add("new");
  // The save has to fail here: the old words were never loaded, so writing would replace them with
  // "new" alone.
  EXPECT_FALSE(SaveDictionary());
  EXPECT_EQ(ReadBytes(dir.File()), s.Bytes());
  EXPECT_EQ(dir.Messages, "");
}

TEST(UserDictionary, DamagedFileIsReportedAndKeptAsideOnSave) {
  TSpellDictionary good;
  good.Add("one");
  good.Add("two");
  TMemoryStream s;
  {
    // The types must be registered before Put can write the dictionary; the block ends this
    // directory before the loop makes its own.
    TSpellDir registered;
    s.Put(&good);
  }
  const std::string bytes = s.Bytes();
  // The good file has 41 bytes: a header of 16, two entries of 12 and the flag. Cutting three
  // removes the flag and half of the last value. Offset 4 is the count, and offset 20 the first
  // word's length byte, which becomes 255.
  const std::string damaged[] = {
      bytes.substr(0, bytes.size() - 3),                      // truncated
      Le32(50) + bytes.substr(4),                             // another object type
      Le32(7000) + Le32(0x7FFFFFFF) + bytes.substr(8),        // impossible count
      bytes.substr(0, 20) + "\xFF" + bytes.substr(21),        // a word longer than the file
      Le32(7000) + Le32(1) + Le32(5) + Le32(5) + Le32(7000),  // a list inside the list
      Le32(0),                                                // no object at all
      "",                                                     // empty file
  };
  for (const std::string& file : damaged) {
    TSpellDir dir;
    WriteBytes(dir.File(), file);
    LoadDictionary();
    EXPECT_EQ(SpellState.Dictionary->Count(), 0);
    EXPECT_NE(dir.Messages.find("damaged"), std::string::npos);
    SpellState.Dictionary->Add("new");
    ASSERT_TRUE(SaveDictionary());
    // The damaged bytes are moved aside whole by the save, so the user can still recover words
    // from them.
    EXPECT_EQ(ReadBytes(dir.File() + ".bad"), file);
    ResetDictionary();
    dir.Messages.clear();
    LoadDictionary();
    EXPECT_EQ(Words(*SpellState.Dictionary), "new=0 ");
    EXPECT_EQ(dir.Messages, "");
  }
}

// Two runs on one settings directory: each save keeps the words the other saved
// meanwhile.
TEST(UserDictionary, TwoWritersKeepEachOthersWords) {
  TSpellDir dir;
  auto fileWith = [](std::initializer_list<const char*> words) {
    TSpellDictionary d;
    for (const char* w : words) d.Add(w);
    TMemoryStream s;
    s.Put(&d);
    return s.Bytes();
  };
  WriteBytes(dir.File(), fileWith({"old"}));
  LoadDictionary();                                     // this run reads "old"
  WriteBytes(dir.File(), fileWith({"old", "theirs"}));  // the other run saves
  SpellState.Dictionary->Add("mine");
  ASSERT_TRUE(SaveDictionary());
  ResetDictionary();
  LoadDictionary();
  // "theirs" was never in this run's memory, so it can only come from the save reading the file
  // again and merging it.
  EXPECT_EQ(Words(*SpellState.Dictionary), "mine=0 old=0 theirs=0 ");
  EXPECT_EQ(dir.Messages, "");
}

// Bytes after a good dictionary: its words are used, and the file goes aside whole
// before the rewrite, whether the bytes were there at the start or came later.
TEST(UserDictionary, BytesAfterTheWordsAreKeptAside) {
  TSpellDictionary good;
  good.Add("one");
  TMemoryStream s;
  {
    TSpellDir registered;
    s.Put(&good);
  }
  const std::string file = s.Bytes() + "garbage";
  for (bool atStart : {true, false}) {
    SCOPED_TRACE(atStart ? "at start" : "since the start");
    TSpellDir dir;
    WriteBytes(dir.File(), atStart ? file : s.Bytes());
    LoadDictionary();
    EXPECT_EQ(Words(*SpellState.Dictionary), "one=0 ");
    // The damage is reported once, by whichever step meets it first: the load if the bytes were
    // already there, otherwise the save, as the check after it shows.
    EXPECT_EQ(dir.Messages.find("damaged") != std::string::npos, atStart);
    if (!atStart) WriteBytes(dir.File(), file);
    dir.Messages.clear();
    SpellState.Dictionary->Add("new");
    ASSERT_TRUE(SaveDictionary());
    EXPECT_EQ(ReadBytes(dir.File() + ".bad"), file);
    EXPECT_EQ(dir.Messages.find("damaged") != std::string::npos, !atStart);
    ResetDictionary();
    LoadDictionary();
    EXPECT_EQ(Words(*SpellState.Dictionary), "new=0 one=0 ");
  }
}

TEST(UserDictionary, EntriesOutOfOrderOrDuplicatedAreSortedOnLoad) {
  TSpellDir dir;
  auto entry = [](std::string w) {
    return Le32(7001) + std::string(1, char(w.size())) + w + Le32(1);
  };
  // The count of 4 covers three entries and an empty object, type number 0, which is skipped. The
  // last byte sets the flag that allows duplicates, yet the second "b" is dropped and Add still
  // refuses a repeat.
  WriteBytes(dir.File(), Le32(7000) + Le32(4) + Le32(4) + Le32(5) + entry("b") + entry("a") +
                             entry("b") + Le32(0) + std::string(1, '\1'));
  LoadDictionary();
  EXPECT_EQ(Words(*SpellState.Dictionary), "a=1 b=1 ");
  EXPECT_FALSE(SpellState.Dictionary->Add("a"));  // no duplicates afterwards either
  EXPECT_EQ(dir.Messages, "");
}

}  // namespace

TEST(UserDictionary, AFullDiskKeepsTheOldFile) {
  TSpellDir dir;
  LoadDictionary();
  SpellState.Dictionary->Add("old");
  ASSERT_TRUE(SaveDictionary());
  const std::string before = ReadBytes(dir.File());
  SpellState.Dictionary->Add("new");
  sys::FailWritesAfter(0);
  // The result is kept in a variable so that writes work again before any check runs; a failed
  // assertion in between would leave them failing for later tests.
  const bool saved = SaveDictionary();
  sys::FailWritesAfter(-1);
  EXPECT_FALSE(saved);
  EXPECT_EQ(ReadBytes(dir.File()), before);
  EXPECT_EQ(dir.Messages, "");
}
