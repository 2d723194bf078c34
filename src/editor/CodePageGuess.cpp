/*
 * Turns every byte value into a character class for each code page, then walks a text once per
 * page and adds up weights that depend on each class and the one before it. The classes sit in
 * tables built on first use and shared by all later calls, so the scoring loop does no character
 * lookup of its own. Each page is scored over the same bytes, which makes the sums comparable. The
 * guess takes the page with the highest sum, but falls back to CP866 when that sum is not positive
 * or its lead is too small.
 */
#include "editor/CodePageGuess.h"

#include <algorithm>

namespace {

// The letters of Russian and Ukrainian, small; the pair weights below use this order.
constexpr char32_t Letters[] = {U'а', U'б', U'в', U'г', U'д', U'е', U'ж', U'з', U'и', U'й',
                                U'к', U'л', U'м', U'н', U'о', U'п', U'р', U'с', U'т', U'у',
                                U'ф', U'х', U'ц', U'ч', U'ш', U'щ', U'ъ', U'ы', U'ь', U'э',
                                U'ю', U'я', U'ё', U'є', U'і', U'ї', U'ґ', U'ў'};
// Sizes both sides of PairWeights. A letter's position in Letters is its row as well as its
// column, so a letter added or moved there needs the same change to the rows and to the entries of
// each row; entries left out would silently become 0, an average pair.
constexpr int LetterCount = static_cast<int>(std::size(Letters));

// Weight of each pair of letters (first letter, then second) within a word: about the
// binary logarithm of how much more often the pair occurs in Russian and Ukrainian
// prose than pairs do on average, -6 for a pair seen not once.
constexpr int8_t PairWeights[LetterCount][LetterCount] = {
    {-2, 2,  3, 1, 2, 1, 1,  3,  -3, 3,  2,  3, 3, 4,  -3, 2,  3,  2,  4,
     -1, -2, 0, 1, 2, 0, -2, -6, -6, -4, -4, 0, 1, -3, 1,  -4, -2, -4, -6},  // а
    {2, -4, -4, -4, -4, 1,  -4, -4, 0, -4, 0,  2,  -2, -1, 2,  -4, 1,  -2, -4,
     2, -4, -2, -2, -4, -4, -1, -1, 0, -4, -4, -4, -4, -4, -4, 0,  -4, -6, -6},  // б
    {4, -4, -1, -3, 1,  3,  -1, -4, 3, -4, 1,  1,  -1, 2,  3,  -1, 0,  1,  -1,
     1, -6, -1, -4, -4, -3, -4, -6, 2, -4, -4, -4, -3, -4, -4, 2,  -6, -6, -6},  // в
    {1, -3, -3, -3, -2, 0,  -4, -4, 0,  -4, -4, -1, -2, 0,  3,  -4, 1,  -4, -4,
     1, -4, -4, -4, -4, -4, -6, -6, -4, -4, -4, -4, -4, -4, -6, 0,  -6, -4, -6},  // г
    {3, -2, -1, -3, -1, 3,  1,  -4, 2,  -6, 1,  2,  -3, 2,  3,  0, 0,  0,  0,
     1, -4, -3, -4, -4, -3, -6, -6, -2, -2, -4, -4, -3, -3, -4, 1, -6, -4, -6},  // д
    {-2, 0,  2,  1, 2, -1, 1,  1,  -1, 1,  3,  2,  2,  4,  0,  1,  4,  3,  3,
     -3, -2, -2, 0, 0, -1, -1, -6, -6, -6, -4, -4, -3, -4, -4, -4, -4, -4, -6},  // е
    {0,  -3, -4, -4, 0,  2,  -4, -6, 1,  -6, -3, -1, -4, 1,  -2, -4, -4, -4, -4,
     -1, -6, -4, -4, -4, -4, -6, -6, -6, -4, -4, -6, -4, -4, -4, -2, -6, -6, -6},  // ж
    {4, -1, 1,  -3, 1,  -1, -4, -4, 0,  -4, -2, -3, 2,  2,  2,  -1, -2, -2, -3,
     1, -4, -4, -4, -4, -2, -6, -4, -1, -3, -6, -4, -1, -4, -4, -1, -6, -6, -6},  // з
    {-1, 1, 2, 0, 1, 2, -2, 2,  1,  3,  2,  2, 3, 2,  -2, 1,  2,  3,  3,
     -4, 1, 2, 1, 1, 0, -2, -6, -6, -6, -6, 0, 2, -4, -4, -6, -4, -6, -6},  // и
    {-4, -4, -3, -4, -1, -4, -6, -4, -4, -6, -2, 2,  -2, -1, -1, -4, -4, 1,  1,
     -4, -4, -4, -4, -4, -4, -6, -6, -4, -6, -6, -4, -4, -6, -4, -4, -4, -6, -6},  // й
    {4, -4, -2, -4, -4, 1,  -4, -4, 3,  -4, -4, 2,  -4, 0,  4,  -4, 1,  1,  2,
     2, -4, -4, 1,  -4, -4, -1, -6, -4, -4, -4, -4, -4, -4, -6, 1,  -6, -6, -6},  // к
    {3, -2, -4, -3, -4, 3,  -1, -4, 3,  -6, 1,  -2, -4, 0,  3,  -4, -4, -3, -3,
     1, -4, -4, -4, -1, -4, -4, -6, -1, 3,  -4, 1,  3,  -3, -4, 2,  -6, -6, -6},  // л
    {3, 0,  1,  -4, -4, 3,  -4, -4, 2, -6, -1, -1, -1, 0,  3,  0, -4, -2, -4,
     1, -4, -4, -4, -3, -4, -6, -6, 0, -4, -4, -4, 0,  -4, -4, 2, -6, -6, -6},  // м
    {4, -4, -3, 1,  2,  4,  -4, -2, 4, -4, 1,  -4, -4, 4,  4,  -4, -4, 1,  2,
     2, 0,  -3, -1, -2, -2, -6, -6, 2, 1,  -4, -1, 3,  -3, -4, 2,  -6, -4, -6},  // н
    {-2, 3,  4,  3, 3, 1, 2,  2,  -1, 1,  3,  3, 3,  3,  -1, 2,  4, 3,  3,
     -3, -3, -2, 0, 1, 1, -3, -6, -6, -6, -4, 0, -1, -4, -4, -3, 0, -4, -6},  // о
    {3, -4, -4, -6, -4, 3,  -6, -4, 2,  -6, -2, -1, -4, -2, 4,  -2, 4,  -3, -2,
     2, -4, -4, -2, -4, -4, -6, -6, -2, -4, -4, -4, -4, -6, -6, 2,  -6, -6, -6},  // п
    {4, -3, 0, 0,  -2, 4, 0,  -4, 3, -4, -1, -3, 1, 1,  4,  -2, -1, 1,  1,
     2, -3, 0, -3, -4, 0, -4, -6, 0, -4, -4, -2, 1, -4, -4, 2,  -6, -4, -6},  // р
    {1, -2, -1, -4, -3, 2,  -3, -4, 2,  -6, 2,  2,  -1, 0,  2,  2, -2, 0,  4,
     2, -4, -1, -3, -3, -2, -6, -4, -1, 2,  -4, -4, 3,  -4, -4, 1, -6, -6, -6},  // с
    {4, -4, 2,  -4, -4, 3,  -4, -4, 4, -4, 1,  -1, -2, 2,  3,  -3, 3,  2,  -2,
     2, -4, -4, -4, -3, -4, -4, -6, 0, 3,  -4, -4, -2, -4, -4, 1,  -6, -6, -6},  // т
    {0,  0,  2,  -1, 2, 1,  0, -1, -4, -1, 1,  1, 1,  1,  -4, 1,  1,  2,  2,
     -4, -2, -3, -4, 0, -2, 0, -6, -6, -6, -4, 0, -4, -6, 0,  -4, -3, -6, -6},  // у
    {2, -6, -4, -4, -4, -2, -6, -6, 0,  -4, -4, -2, -4, -4, 1,  -4, -1, -4, -3,
     0, -3, -4, -6, -4, -6, -6, -6, -4, -4, -4, -4, -4, -6, -6, 0,  -6, -6, -6},  // ф
    {-1, -4, -3, -4, -4, -1, -6, -6, -1, -6, -4, -4, -4, -2, 1,  -4, -2, -4, -4,
     -2, -4, -4, -6, -4, -4, -6, -6, -4, -4, -4, -4, -4, -6, -4, 0,  -6, -6, -6},  // х
    {-1, -4, -4, -4, -4, 1,  -6, -4, 2,  -6, -3, -4, -6, -4, -3, -4, -6, -4, -4,
     -3, -6, -4, -4, -4, -6, -6, -6, -2, 0,  -6, -2, -1, -6, -6, 2,  -6, -6, -6},  // ц
    {2,  -6, -4, -6, -4, 2,  -4, -6, 2,  -6, -1, -4, -4, 1,  -2, -4, -4, -4, -1,
     -2, -6, -4, -4, -4, -4, -6, -6, -6, -4, -6, -6, -4, -2, -6, 0,  -6, -6, -6},  // ч
    {0,  -4, -3, -4, -6, 1,  -6, -6, 2,  -6, -1, -2, -4, -1, -2, -4, -3, -4, -1,
     -1, -4, -4, -4, -4, -4, -6, -6, -4, -4, -6, -6, -4, -4, -6, -2, -6, -6, -6},  // ш
    {-1, -6, -6, -6, -6, 1,  -6, -6, 0,  -6, -6, -6, -6, -4, 1,  -6, -6, -6, -4,
     -3, -6, -6, -6, -6, -6, -6, -6, -6, -4, -6, -6, -6, -3, -6, -4, -6, -6, -6},  // щ
    {-6, -6, -6, -6, -6, -1, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6,
     -6, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6, -4, -4, -6, -6, -6, -6, -6},  // ъ
    {-6, -2, 0, -4, -2, 1,  -4, -3, -6, 2,  -2, -1, -1, -4, -6, -1, -1, -3, 0,
     -6, -6, 1, -4, -3, -3, -4, -6, -6, -6, -4, -6, -4, -6, -6, -6, -6, -6, -6},  // ы
    {-4, -4, -4, -4, -4, -4, -6, 1,  -4, -4, 2,  -4, -4, 2,  0,  -4, -4, 1,  -1,
     -6, -4, -4, -4, -4, -1, -4, -6, -6, -6, -6, -2, -2, -4, -3, -6, -4, -6, -6},  // ь
    {-6, -4, -4, -4, -4, -6, -6, -4, -4, -4, -3, -1, -4, -4, -6, -4, -4, -4, 0,
     -4, -4, -4, -4, -6, -4, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6},  // э
    {-4, -4, -1, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -3, -4, 0,
     -6, -4, -4, -4, 1,  -4, 0,  -6, -6, -6, -4, -4, -4, -6, -2, -6, -4, -6, -6},  // ю
    {-4, -4, -1, -3, 0,  -1, -4, -1, -6, -4, 1,  -4, 0,  0,  -4, -4, -2, -3, 0,
     -4, -4, -2, -2, -4, -4, -4, -6, -6, -4, -4, -2, -3, -6, -3, -6, -4, -6, -6},  // я
    {-6, -6, -4, -4, -4, -6, -4, -4, -6, -4, -4, -4, -4, -1, -6, -6, -4, -4, -2,
     -6, -6, -4, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6},  // ё
    {-6, -4, -4, -4, -2, -6, -4, -4, -6, -4, -2, -4, -1, -3, -6, -4, -4, -4, 0,
     -4, -4, -4, -4, -4, -4, -6, -6, -6, -6, -6, -3, -4, -6, -6, -6, -4, -6, -6},  // є
    {0,  -1, 2,  -1, 3, -4, -2, 0,  -6, 1,  1,  1,  0, 2,  -2, -3, 1, 2,  0,
     -4, -4, -2, -3, 0, -1, -3, -6, -6, -6, -6, -1, 0, -6, -2, -4, 1, -4, -6},  // і
    {-4, -4, -4, -4, -4, -4, -4, -4, -6, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4,
     -6, -4, -4, -4, -4, -4, -6, -6, -6, -6, -6, -6, -6, -6, -4, -6, -4, -6, -6},  // ї
    {-4, -4, -4, -4, -4, -4, -6, -6, -4, -6, -6, -4, -6, -6, -4, -6, -4, -4, -4,
     -4, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6, -4, -6, -6, -6, -4, -6, -6, -6},  // ґ
    {-6, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6,
     -6, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6, -6},  // ў
};

// Letter is a letter with a row in PairWeights, Foreign a Cyrillic letter without one. Other takes
// what no test in ClassOf claims, such as digits, punctuation and Latin letters.
enum class TKind : uint8_t { Separator, Other, Letter, Foreign, Box, Block, Bad };

struct TClass {
  TKind Kind = TKind::Other;
  // Valid as an index only while Kind is Letter: a Foreign character gets LetterCount here, one
  // past the last row, and the other kinds keep -1.
  int8_t Letter = -1;  // index into Letters
  bool Capital = false;
  uint8_t Left = 0, Right = 0;  // box arms: 0 none, 1 single, 2 double
};

// The horizontal arms of the box-drawing characters U+2500 to U+256C that the code
// pages hold: left arm, right arm.
struct TArms {
  char32_t Char;
  uint8_t Left, Right;
};
// A character in the box range that is missing here still becomes a Box, but with no arms, so it
// can join nothing.
constexpr TArms BoxArms[] = {
    {0x2500, 1, 1}, {0x2502, 0, 0}, {0x250C, 0, 1}, {0x2510, 1, 0}, {0x2514, 0, 1}, {0x2518, 1, 0},
    {0x251C, 0, 1}, {0x2524, 1, 0}, {0x252C, 1, 1}, {0x2534, 1, 1}, {0x253C, 1, 1}, {0x2550, 2, 2},
    {0x2551, 0, 0}, {0x2552, 0, 2}, {0x2553, 0, 1}, {0x2554, 0, 2}, {0x2555, 2, 0}, {0x2556, 1, 0},
    {0x2557, 2, 0}, {0x2558, 0, 2}, {0x2559, 0, 1}, {0x255A, 0, 2}, {0x255B, 2, 0}, {0x255C, 1, 0},
    {0x255D, 2, 0}, {0x255E, 0, 2}, {0x255F, 0, 1}, {0x2560, 0, 2}, {0x2561, 2, 0}, {0x2562, 1, 0},
    {0x2563, 2, 0}, {0x2564, 2, 2}, {0x2565, 1, 1}, {0x2566, 2, 2}, {0x2567, 2, 2}, {0x2568, 1, 1},
    {0x2569, 2, 2}, {0x256A, 2, 2}, {0x256B, 1, 1}, {0x256C, 2, 2},
};

// The main alphabet lies 0x20 below its small letters, the row before it 0x50 below: U+0410 gives
// U+0430, while U+0401 gives U+0451. U+0490 is paired with the code point right after it. Other
// characters come back unchanged, which is how ClassOf tells a capital.
char32_t SmallOf(char32_t c) {
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  if (c == 0x490) return 0x491;
  return c;
}

TClass ClassOf(char32_t c) {
  TClass k;
  // The no-break space has to be tested here, though the next range stops just short of it;
  // otherwise it would end up as Other.
  if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0xA0) {
    k.Kind = TKind::Separator;
  } else if (c == 0 || (c >= 0x80 && c < 0xA0)) {
    k.Kind = TKind::Bad;
  } else if ((c >= 0x400 && c <= 0x45F) || c == 0x490 || c == 0x491) {
    const char32_t small = SmallOf(c);
    const auto* at = std::find(std::begin(Letters), std::end(Letters), small);
    // The search uses the small form, so both cases of a letter share one index and one set of
    // pair weights.
    k.Kind = at == std::end(Letters) ? TKind::Foreign : TKind::Letter;
    k.Letter = static_cast<int8_t>(at - std::begin(Letters));
    k.Capital = small != c;
  } else if (c >= 0x2500 && c <= 0x256C) {
    k.Kind = TKind::Box;
    for (const TArms& a : BoxArms)
      if (a.Char == c) {
        k.Left = a.Left;
        k.Right = a.Right;
      }
  } else if ((c >= 0x2580 && c <= 0x2593) || c == 0x25A0) {
    k.Kind = TKind::Block;
  }
  return k;
}

using TClassTable = std::array<TClass, 256>;

// Built once, on the first call, and constant afterwards; the reference stays valid. The first
// index is the numeric value of TCodePage, so those values must run from 0 to CodePageCount - 1
// without gaps.
const std::array<TClassTable, CodePageCount>& Classes() {
  static const auto classes = [] {
    std::array<TClassTable, CodePageCount> table{};
    for (int p = 0; p < CodePageCount; ++p)
      for (int b = 0; b < 256; ++b)
        table[static_cast<size_t>(p)][static_cast<size_t>(b)] =
            ClassOf(CodePageChar(static_cast<TCodePage>(p), static_cast<uint8_t>(b)));
    return table;
  }();
  return classes;
}

// The weights of what the score counts, in units of half a pair weight.
constexpr int PairUnit = 2, CapitalAfterSpace = 2, CapitalAfterCapital = -3, CapitalAfterSmall = -8,
              ForeignLetter = -6, NoCharacter = -12, BoxJoined = 6, BoxNotJoined = -4,
              BoxBesideLetter = -4, BlockRun = 2;

// Only the previous character is remembered, so each step looks at one pair of neighbours.
// Example: capital Н then small а gives 2 for the capital at the start and 2 * 4 for the pair, 10
// in all; both capital gives 2 + 8 - 3 = 7; small н then capital А gives 8 - 8 = 0.
int64_t Score(std::string_view text, const TClassTable& classes) {
  int64_t score = 0;
  TClass prev;
  // The start of the text counts as following a space, so a capital there earns its bonus and no
  // pair is looked up for the first letter.
  prev.Kind = TKind::Separator;
  uint8_t prevByte = 0;
  for (char ch : text) {
    // char may be signed; without the cast, bytes from 0x80 up could become negative indexes.
    const auto b = static_cast<uint8_t>(ch);
    const TClass& k = classes[b];
    switch (k.Kind) {
      case TKind::Letter:
        if (prev.Kind == TKind::Letter) {
          // Both indexes are in range because both kinds were just found to be Letter.
          score += int64_t{PairUnit} * PairWeights[prev.Letter][k.Letter];
          if (k.Capital) score += prev.Capital ? CapitalAfterCapital : CapitalAfterSmall;
        } else if (prev.Kind == TKind::Box || prev.Kind == TKind::Block) {
          score += BoxBesideLetter;
        } else if (k.Capital && prev.Kind != TKind::Foreign) {
          // Despite the constant's name, this also covers a capital after punctuation, a digit or
          // a Bad byte.
          score += CapitalAfterSpace;
        }
        break;
      case TKind::Foreign:
        score += ForeignLetter;
        break;
      case TKind::Box:
        // The right arm of the left character must match the left arm of this one in line count:
        // U+2554 then U+2550 is 2 against 2 and gains 6, U+2500 then U+2550 is 1 against 2 and
        // loses 4. Two upright bars side by side have no arms to meet and lose 4 too.
        if (prev.Kind == TKind::Box)
          score += prev.Right != 0 && prev.Right == k.Left ? BoxJoined : BoxNotJoined;
        else if (prev.Kind == TKind::Letter)
          score += BoxBesideLetter;
        break;
      case TKind::Block:
        // Only a repeat of the very same byte counts, so a row of n equal blocks earns 2 * (n -
        // 1).
        if (prev.Kind == TKind::Block && prevByte == b) score += BlockRun;
        break;
      case TKind::Bad:
        score += NoCharacter;
        break;
      case TKind::Separator:
      case TKind::Other:
        break;
    }
    // Done for unscored kinds as well: a space or comma thereby ends the word, and the letters on
    // its two sides are not taken as a pair.
    prev = k;
    prevByte = b;
  }
  return score;
}

// Files up to this size are scored whole; larger ones through Chunks samples of
// ChunkSize bytes spread evenly.
constexpr size_t WholeLimit = size_t{1} << 20;
// 64 * 16384 is exactly WholeLimit, so a sampled file costs no more scoring than the largest one
// read whole.
constexpr size_t Chunks = 64, ChunkSize = 16384;

}  // namespace

TCodePageScores ScoreCodePages(std::string_view text) {
  TCodePageScores scores{};
  for (size_t p = 0; p < scores.size(); ++p) scores[p] = Score(text, Classes()[p]);
  return scores;
}

TCodePage GuessCodePage(std::string_view file) {
  TCodePageScores scores{};
  if (file.size() <= WholeLimit) {
    scores = ScoreCodePages(file);
  } else {
    // Above WholeLimit the step is at least ChunkSize, so samples never overlap. The last one
    // starts at 63 * step, at most size - ChunkSize, so each sample is full length and substr
    // stays within the file.
    const size_t step = (file.size() - ChunkSize) / (Chunks - 1);
    for (size_t i = 0; i < Chunks; ++i) {
      // Each sample is scored as a text of its own; a word cut at its edge merely loses the pair
      // across the cut.
      const TCodePageScores part = ScoreCodePages(file.substr(i * step, ChunkSize));
      for (size_t p = 0; p < scores.size(); ++p) scores[p] += part[p];
    }
  }
  size_t best = 0;
  // On a tie the lower index stays best, but the runner-up then equals it and the lead of 0 leads
  // to CP866 below.
  for (size_t p = 1; p < scores.size(); ++p)
    if (scores[p] > scores[best]) best = p;
  int64_t second = INT64_MIN;
  for (size_t p = 0; p < scores.size(); ++p)
    if (p != best) second = std::max(second, scores[p]);
  // Clearly ahead: by a good letter pair or two, and by a tenth of a long text's score.
  const int64_t margin = std::max<int64_t>(5, scores[best] / 10);
  // With a best score of 40 the margin is 5, so the runner-up may have at most 35; with 1000 it is
  // 100, so at most 900. An empty file scores 0 everywhere and ends here.
  if (scores[best] <= 0 || scores[best] - second < margin) return TCodePage::Cp866;
  return static_cast<TCodePage>(best);
}
