#include <gtest/gtest.h>

#include "spell/SpellFixture.h"
#include "spell/SpellOptions.h"
#include "spell/SpellWords.h"

namespace {

TEST(TrimWord, CutsWhatIsNoLetterDigitOrApostropheAtEitherEnd) {
  struct Case {
    std::string Token, Word;
  } cases[] = {
      {"word,", "word"},
      {"(word),", "word"},
      {"\"word\".", "word"},
      {"word!?", "word"},
      {"\"word", "word"},
      {"((word))", "word"},
      {"<<word>>", "word"},
      {"e.g.", "e.g"},  // inner signs stay
      {"word)x", "word)x"},
      {"a\tb.", "a\tb"},
      {"-word-", "word"},  // a hyphen only inside
      {"well-known", "well-known"},
      {"'tis", "'tis"},
      {"1,5", "1,5"},
      {"(5-\xE9),", "5-\xE9"},  // 5-й
      {"...", ""},
      {"-", ""},
      {"\xC4", ""},  // a box line used as a dash
  };
  for (const Case& c : cases) EXPECT_EQ(TrimWord(c.Token), c.Word) << c.Token;
}

TEST(SkipWord, FollowsTheOptionBits) {
  const uint32_t defaults = 60;
  struct Case {
    std::string Word;
    uint32_t Options;
    bool Skipped;
  } cases[] = {
      {Cp866("Слово"), defaults, false},  // capital first letter is checked
      {Cp866("СССР"), defaults, true},    // inner capitals
      {Cp866("СССР"), spoSkipNumbers, false},
      {Cp866("ЕЛЁНКА"), defaults, true},
      {Cp866("слoво"), defaults, true},  // a Latin o inside
      {Cp866("слoво"), spoSkipCapitals, false},
      {Cp866("ёлка"), defaults, false},  // ё is a letter
      {Cp866("Ёлка"), defaults, false},
      {"e.g", defaults, true},
      {"a\tb", spoSkipNumbers, true},  // a tab is no letter
      {"a\tb", 0, false},
      {"x2", spoSkipAliens, true},
      {"x2", spoSkipCapitals, false},
      // Without a letter there is no word, whatever the options.
      {"-", 0, true},
      {"--", 0, true},
      {"1990", 0, true},
      {"", 0, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SkipWord(c.Options, c.Word), c.Skipped) << c.Word << " options " << c.Options;
}

TEST(LetterChars, CoverTheCyrillicRangesWithYo) {
  for (int c = 0; c < 256; ++c) {
    const bool letter = c == '-' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= 128 && c <= 175) || (c >= 224 && c <= 241);
    EXPECT_EQ(IsLetter(static_cast<uint8_t>(c)), letter) << c;
  }
}

}  // namespace
