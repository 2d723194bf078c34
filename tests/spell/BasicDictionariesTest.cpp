// The basic dictionaries through the whole look-up of the check, their
// suggestions, the encodings they are asked in, and files that are no
// usable dictionary.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <optional>

#include "editor/EditorState.h"
#include "spell/BasicDictionaries.h"
#include "spell/HunspellFixture.h"
#include "spell/SpellCheck.h"
#include "spell/SpellOptions.h"
#include "spell/SpellState.h"

namespace {

using Words = std::vector<std::string>;
using namespace std::string_literals;

// Whether the check stops at the word, which is the whole text.
bool Offered(std::string_view utf8, uint32_t options, bool dictionaries,
             std::string_view userWord) {
  TSpellFixture f(Cp866(utf8));
  EditorState.SpellOptions = options;
  if (!userWord.empty()) {
    LoadDictionary();
    SpellState.DictionaryLoaded = true;
    SpellState.Dictionary->Add(DictionaryKey(Cp866(userWord)));
  }
  std::optional<TLentDictionaries> lent;
  if (dictionaries) lent.emplace();
  bool asked = false;
  CheckSpelling(*f.Editor, [&](std::string_view, int) {
    asked = true;
    return TSpellAnswer{};
  });
  return asked;
}

TEST(BasicDictionaries, WordsThroughTheWholeLookup) {
  REQUIRE_SYSTEM_DICTIONARIES();
  const uint32_t all = 60, latin = 60 & ~spoSkipAliens;
  struct Case {
    const char* Word;
    uint32_t Options;
    bool OfferedWith, OfferedWithout;
    const char* UserWord = "";
  } cases[] = {
      {"слово", all, false, true},
      {"Слово", all, false, true},
      {"СЛОВО", all & ~spoSkipCapitals, false, true},
      {"СЛОВО", all, false, false},  // skipped by the capitals rule either way
      {"ёлка", all, false, true},    // ё is a letter like any other
      {"Ёлка", all, false, true},
      {"вёсело", all, true, true},
      {"(Москва),", all, false, true},  // the bare word goes to hunspell...
      {"москва", all, true, true},      // ...as it stands, not in key form
      {"приветт", all, true, true},     // misspelt
      {"hello", latin, true, true},     // Russian alone knows no English
      {"hello", latin & ~spoBasicOnly, false, true},
      {"приветт", all & ~spoBasicOnly, true, true},
      {"квазарище", all, false, false, "Квазарище"},  // only in the user dictionary
      {"-", all, false, false},                       // no letter: no word
      {"-", 0, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Offered(c.Word, c.Options, true, c.UserWord), c.OfferedWith)
        << c.Word << " options " << c.Options << " with the dictionaries";
    EXPECT_EQ(Offered(c.Word, c.Options, false, c.UserWord), c.OfferedWithout)
        << c.Word << " options " << c.Options << " without them";
  }
}

TEST(BasicDictionaries, SuggestCorrectionsInCodePage866) {
  REQUIRE_SYSTEM_DICTIONARIES();
  TSpellFixture f("");
  TLentDictionaries lent;
  const Words s = SuggestionsFor(60, Cp866("приветт"));
  ASSERT_FALSE(s.empty());
  EXPECT_EQ(s.front(), Cp866("привет"));
  EXPECT_LE(s.size(), MaxSuggestions);
  EXPECT_EQ(SuggestionsFor(60, "-"), Words{});
  // A Latin word with English in use gets English corrections first.
  const Words latin = SuggestionsFor(60 & ~spoBasicOnly, "helo");
  ASSERT_FALSE(latin.empty());
  EXPECT_TRUE(std::all_of(latin.front().begin(), latin.front().end(), [](char c) {
    return static_cast<uint8_t>(c) < 128;
  })) << latin.front();
}

// hunspell reads a word only up to a NUL: "при" NUL "вет" would pass as "при".
TEST(BasicDictionaries, WordWithNulIsNotKnownByItsStart) {
  REQUIRE_SYSTEM_DICTIONARIES();
  TSpellFixture f("");
  TLentDictionaries lent;
  const std::string word = Cp866("при") + '\0' + Cp866("вет");
  ASSERT_TRUE(BasicDictionariesKnow(60, Cp866("при")));
  EXPECT_FALSE(BasicDictionariesKnow(60, word));
  EXPECT_EQ(SuggestionsFor(60, word), Words{});
}

TEST(BasicDictionaries, SuggestionsCodePage866CannotHoldAreDropped) {
  TSpellFixture f("");
  const std::string folder = f.Path + "dicts";
  WriteHunspellDictionary(folder, "ru_RU", "SET UTF-8\nTRY еéрa\n", "3\nкафе\nкафé\nкафр\n");
  LoadBasicDictionaries({folder});
  ASSERT_TRUE(SpellState.BasicDictionaries.Russian);
  EXPECT_EQ(SuggestionsFor(60, Cp866("кафа")), (Words{Cp866("кафе"), Cp866("кафр")}));
}

TEST(BasicDictionaries, WordsGoInTheDictionarysOwnEncoding) {
  TSpellFixture f("");
  const std::string folder = f.Path + "dicts";
  // кот and кит in KOI8-R.
  WriteHunspellDictionary(folder, "ru_RU", "SET KOI8-R\nTRY \xCF\xC9\xCB\xD4\n",
                          "2\n\xCB\xCF\xD4\n\xCB\xC9\xD4\n");
  LoadBasicDictionaries({folder});
  ASSERT_TRUE(SpellState.BasicDictionaries.Russian);
  EXPECT_EQ(SpellState.BasicDictionaries.Russian->Encoding(), "KOI8-R");
  EXPECT_TRUE(BasicDictionariesKnow(60, Cp866("кот")));
  EXPECT_FALSE(BasicDictionariesKnow(60, Cp866("кут")));
  EXPECT_EQ(SuggestionsFor(60, Cp866("кут")), (Words{Cp866("кот"), Cp866("кит")}));
}

TEST(BasicDictionaries, FoldersAndLanguageText) {
  EXPECT_EQ(DictionaryFolders(nullptr), Words{SystemDictionaryFolder});
  EXPECT_EQ(DictionaryFolders(""), Words{});
  EXPECT_EQ(DictionaryFolders("/a::/b/:"), (Words{"/a", "/b/"}));

  TSpellFixture f("");
  const std::string ru = f.Path + "ru", en = f.Path + "en", both = f.Path + "both";
  WriteHunspellDictionary(ru, "ru_RU", "SET UTF-8\n", "1\nкот\n");
  WriteHunspellDictionary(en, "en_US", "SET UTF-8\n", "1\ncat\n");
  WriteHunspellDictionary(both, "ru_RU", "SET UTF-8\n", "1\nпёс\n");
  struct Case {
    Words Folders;
    uint32_t Options;
    const char* Text;
  } cases[] = {
      {{ru, en}, 60, "Russian"},
      {{ru, en}, 60 & ~spoBasicOnly, "Russian, English"},
      {{en}, 60, "English"},  // English stands in for the basic dictionary
      {{en}, 60 & ~spoBasicOnly, "English"},
      {{ru}, 60 & ~spoBasicOnly, "Russian"},
      {{}, 60, "user dictionary only"},
      {{f.Path + "none"}, 60, "user dictionary only"},
  };
  for (const Case& c : cases) {
    LoadBasicDictionaries(c.Folders);
    EXPECT_EQ(LanguageText(c.Options), c.Text) << c.Folders.size() << " " << c.Options;
  }
  // The first folder that holds a dictionary gives it.
  LoadBasicDictionaries({en, both, ru});
  EXPECT_TRUE(BasicDictionariesKnow(60, Cp866("пёс")));
  EXPECT_FALSE(BasicDictionariesKnow(60, Cp866("кот")));
}

TEST(BasicDictionaries, FilesThatAreNoDictionaryAreNotUsed) {
  TSpellFixture f("");
  const std::string good = "SET UTF-8\nTRY абв\n";
  struct Case {
    const char* Name;
    std::optional<std::string> Aff, Dic;
    bool Loads;
  } cases[] = {
      {"no .aff", std::nullopt, "1\nкот\n", false},
      {"no .dic", good, std::nullopt, false},
      {"empty .dic", good, "", false},
      {"no count", good, "кот\n", false},
      {"count beyond the file", good, "4000000000\nкот\n", false},
      {"unknown encoding", "SET NO-SUCH-CODE\n", "1\nкот\n", false},
      {"empty .aff", "", "1\ncat\n", true},
      {"binary .aff", "SET UTF-8\nSFX \xFF\x00 Y 99999\nPFX"s, "1\nкот\n", false},
      {"rules cut short", "SET UTF-8\nSFX A Y 99999\nSFX A 0 x\nPFX\n", "1\nкот/A\n", true},
      // hunspell would first make room for all the entries announced.
      {"table beyond any file", "SET UTF-8\nSFX S Y 1444444444444\nSFX S 0 s .\n", "1\nкот\n",
       false},
      {"REP beyond any file", "SET UTF-8\nREP 99999999999\n", "1\nкот\n", false},
      {"keyword by its first letters", "SET UTF-8\nSFXs .0 c 44444444444wroD\n", "1\nкот\n", false},
      {"short count", good, "1\nкот\nпёс\nx/ab\n", true},
      // Files hunspell's suggestions crash on: not text in their encoding.
      {"broken UTF-8 in TRY", "SET UTF-8\nTRY abc\xF6g\xB9\xA7 a e\n", "1\nwX\n", false},
      {"broken UTF-8 in .dic", good, "2\nкот\nx\xD0\n", false},
      // Forms past U+10FFFF, which iconv lets through as UTF-8.
      {"UTF-8 of 0x1ACE67 in TRY", "SET UTF-8\nTRY abc\xF6\xAC\xB9\xA7 1\n", "1\nword\n", false},
      {"UTF-8 of 0x110000 in .dic", good, "1\n\xF4\x90\x80\x80\n", false},
      // hunspell holds a character in 16 bits.
      {"U+ACE67 in TRY", "SET UTF-8\nTRY a?bc\xF2\xAC\xB9\xA7 S Y 1\nSFX S 1\xD0\xBE\n",
       "1\nword\n", false},
      {"NUL in REP", "SET ISO8859-1\nREP 1\nREP \0\0 P\n"s, "1\nword\n", false},
      {"KOI8-R is any byte", "SET KOI8-R\nTRY \xFF\xFE\n", "1\n\xCB\xCF\xD4\n", true},
  };
  for (const Case& c : cases) {
    const std::string folder = f.Path + c.Name;
    std::filesystem::create_directories(folder);
    if (c.Aff) WriteBytes(folder + "/ru_RU.aff", *c.Aff);
    if (c.Dic) WriteBytes(folder + "/ru_RU.dic", *c.Dic);
    std::unique_ptr<THunspellDictionary> d = THunspellDictionary::Load(folder, "ru_RU");
    EXPECT_EQ(d != nullptr, c.Loads) << c.Name;
    if (d) {
      d->Knows(Cp866("кот"));  // asking must not fail either
      d->Suggest(Cp866("кит"), MaxSuggestions);
    }
  }
  // A folder or a fifo under a dictionary's name is not read: a fifo would block.
  const std::string odd = f.Path + "odd";
  std::filesystem::create_directories(odd + "/ru_RU.dic");
  WriteBytes(odd + "/ru_RU.aff", good);
  EXPECT_EQ(THunspellDictionary::Load(odd, "ru_RU"), nullptr);
  ASSERT_EQ(::mkfifo((odd + "/en_US.aff").c_str(), 0600), 0);
  WriteBytes(odd + "/en_US.dic", "1\ncat\n");
  EXPECT_EQ(THunspellDictionary::Load(odd, "en_US"), nullptr);
}

}  // namespace
