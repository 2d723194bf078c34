// Both scans work alike, so the folded one costs what the exact one does.
// Two bytes of the text, the rarest by the share such bytes have in an
// ordinary text, are looked for sixteen positions at a time, and the whole
// text is compared only where both agree. For the folded scan a byte stands
// for every byte that folds with it: two of them that differ in one bit take
// one compare (that bit or-ed into both sides), so a letter costs one or two
// compares where an exact byte costs one. Where the two bytes keep agreeing
// without a match (aaab in aaaaaaaa), the scan goes on linearly instead:
// memmem for the exact scan, Knuth-Morris-Pratt on folded bytes for the other.
#include "editor/Scan.h"

#include <array>
#include <bit>
#include <cstring>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr std::array<uint8_t, 256> MakeFoldTable() {
  std::array<uint8_t, 256> t{};
  for (int i = 0; i < 256; ++i) {
    int c = i;
    if ((c >= 'a' && c <= 'z') || (c >= 0xA0 && c <= 0xAF))  // a..z, а..п
      c -= 0x20;
    else if (c >= 0xE0 && c <= 0xEF)  // р..я
      c -= 0x50;
    else if (c >= 0xF0 && c <= 0xF7)  // Ё Є Ї Ў, each followed by its small letter
      c &= 0xFE;
    if (c == 0xF0) c = 0x85;  // Ё is found as Е
    t[static_cast<size_t>(i)] = static_cast<uint8_t>(c);
  }
  return t;
}
constexpr std::array<uint8_t, 256> FoldTable = MakeFoldTable();

// The code page 866 byte of a small Cyrillic letter.
constexpr uint8_t SmallCyrillic(char32_t c) {
  if (c == U'ё') return 0xF1;
  return static_cast<uint8_t>(c < U'р' ? 0xA0 + (c - U'а') : 0xE0 + (c - U'р'));
}

// About how many of 10,000 bytes of an ordinary text are this byte: blanks
// and line ends the most, small letters by their frequency in English and
// Russian, capitals far fewer.
constexpr std::array<uint16_t, 256> MakeShares() {
  std::array<uint16_t, 256> s{};
  for (uint16_t& v : s) v = 2;
  for (int c = 0x21; c < 0x7F; ++c) s[static_cast<size_t>(c)] = 20;
  for (int c = '0'; c <= '9'; ++c) s[static_cast<size_t>(c)] = 50;
  s[' '] = 1500;
  s['\r'] = s['\n'] = 200;
  s[','] = s['.'] = 100;
  constexpr std::string_view latin = "etaoinshrdlcumwfgypbvkjxqz";
  constexpr uint16_t latinShares[] = {1200, 900, 800, 750, 700, 670, 630, 610, 600,
                                      430,  400, 280, 280, 240, 240, 220, 200, 200,
                                      190,  150, 100, 80,  15,  15,  10,  7};
  for (size_t i = 0; i < latin.size(); ++i) {
    const auto c = static_cast<unsigned char>(latin[i]);
    s[c] = latinShares[i];
    s[c - 0x20] = static_cast<uint16_t>(latinShares[i] / 20 + 5);
  }
  constexpr std::u32string_view russian = U"оеаинтсрвлкмдпуяыьгзбчйхжшюцщэфъё";
  constexpr uint16_t russianShares[] = {1100, 850, 800, 740, 670, 630, 550, 470, 450, 440, 350,
                                        320,  300, 280, 260, 200, 190, 170, 170, 165, 160, 145,
                                        120,  100, 95,  75,  65,  50,  35,  30,  25,  4,   4};
  for (size_t i = 0; i < russian.size(); ++i) {
    const uint8_t c = SmallCyrillic(russian[i]);
    s[c] = russianShares[i];
    s[FoldTable[c]] = static_cast<uint16_t>(russianShares[i] / 20 + 5);
  }
  return s;
}
constexpr std::array<uint16_t, 256> Shares = MakeShares();

// The same for a byte and all the bytes that fold with it.
constexpr std::array<uint16_t, 256> MakeFoldedShares() {
  std::array<uint16_t, 256> s{};
  for (size_t c = 0; c < 256; ++c)
    for (size_t b = 0; b < 256; ++b)
      if (FoldTable[b] == FoldTable[c]) s[c] = static_cast<uint16_t>(s[c] + Shares[b]);
  return s;
}
constexpr std::array<uint16_t, 256> FoldedShares = MakeFoldedShares();

// One byte of the text as the filter looks for it: a byte b is a candidate
// when (b | Mask[k]) == Key[k] for one of the pairs.
struct TProbe {
  int64_t Offset = 0;
  int Pairs = 0;
  uint8_t Mask[2] = {0, 0};
  uint8_t Key[2] = {0, 0};
};

// The bytes that fold with c go into at most two pairs: Е, е, Ё, ё are the
// largest class, and they pair up as Е/е and Ё/ё.
TProbe MakeProbe(uint8_t c, int64_t offset, bool folded) {
  uint8_t members[4];
  int count = 0;
  if (folded) {
    for (int b = 0; b < 256 && count < 4; ++b)
      if (FoldTable[static_cast<size_t>(b)] == FoldTable[c])
        members[count++] = static_cast<uint8_t>(b);
  } else {
    members[count++] = c;
  }
  TProbe probe;
  probe.Offset = offset;
  bool used[4] = {};
  for (int i = 0; i < count && probe.Pairs < 2; ++i) {
    if (used[i]) continue;
    used[i] = true;
    uint8_t mask = 0;
    for (int j = i + 1; j < count; ++j)
      if (!used[j] && std::popcount(static_cast<unsigned>(members[i] ^ members[j])) == 1) {
        mask = static_cast<uint8_t>(members[i] ^ members[j]);
        used[j] = true;
        break;
      }
    probe.Mask[probe.Pairs] = mask;
    probe.Key[probe.Pairs] = static_cast<uint8_t>(members[i] | mask);
    ++probe.Pairs;
  }
  return probe;
}

class TScanner {
 public:
  TScanner(std::string_view text, bool folded)
      : Text(reinterpret_cast<const uint8_t*>(text.data())),
        Length(static_cast<int64_t>(text.size())),
        Folded(folded) {
    // The rarest byte, then the rarest of another kind, so that the two
    // filter independently.
    auto share = [&](int64_t k) { return (Folded ? FoldedShares : Shares)[Text[k]]; };
    int64_t first = 0;
    for (int64_t k = 1; k < Length; ++k)
      if (share(k) < share(first)) first = k;
    int64_t second = first;
    bool secondOtherKind = false;
    for (int64_t k = 0; k < Length; ++k) {
      if (k == first) continue;
      const bool otherKind = Key(Text[k]) != Key(Text[first]);
      if (second == first || (otherKind && !secondOtherKind) ||
          (otherKind == secondOtherKind && share(k) < share(second))) {
        second = k;
        secondOtherKind = otherKind;
      }
    }
    First = MakeProbe(Text[first], first, Folded);
    Second = MakeProbe(Text[second], second, Folded);
  }

  int64_t Find(const uint8_t* block, int64_t size) const {
    if (First.Pairs == 1 && Second.Pairs == 1) return Filter<1, 1>(block, size);
    if (First.Pairs == 1) return Filter<1, 2>(block, size);
    if (Second.Pairs == 1) return Filter<2, 1>(block, size);
    return Filter<2, 2>(block, size);
  }

 private:
  uint8_t Key(uint8_t c) const { return Folded ? FoldTable[c] : c; }

  bool Equal(const uint8_t* p) const {
    if (!Folded) return std::memcmp(p, Text, static_cast<size_t>(Length)) == 0;
    for (int64_t k = 0; k < Length; ++k)
      if (FoldTable[p[k]] != FoldTable[Text[k]]) return false;
    return true;
  }

  template <int Pairs>
  static bool Agrees(const TProbe& probe, uint8_t b) {
    bool hit = (b | probe.Mask[0]) == probe.Key[0];
    if constexpr (Pairs == 2) hit = hit || (b | probe.Mask[1]) == probe.Key[1];
    return hit;
  }

  // Too many candidates that were no occurrence: the filter is no help here.
  static bool Hopeless(int64_t misses, int64_t scanned) { return misses > 256 + scanned / 16; }

  template <int Pairs1, int Pairs2>
  int64_t Filter(const uint8_t* b, int64_t size) const {
    const int64_t candidates = size - Length + 1;  // positions 0 .. size - length
    int64_t misses = 0;
    int64_t i = 0;
#if defined(__SSE2__)
    const __m128i m1a = _mm_set1_epi8(static_cast<char>(First.Mask[0]));
    const __m128i k1a = _mm_set1_epi8(static_cast<char>(First.Key[0]));
    const __m128i m1b = _mm_set1_epi8(static_cast<char>(First.Mask[1]));
    const __m128i k1b = _mm_set1_epi8(static_cast<char>(First.Key[1]));
    const __m128i m2a = _mm_set1_epi8(static_cast<char>(Second.Mask[0]));
    const __m128i k2a = _mm_set1_epi8(static_cast<char>(Second.Key[0]));
    const __m128i m2b = _mm_set1_epi8(static_cast<char>(Second.Mask[1]));
    const __m128i k2b = _mm_set1_epi8(static_cast<char>(Second.Key[1]));
    const uint8_t* p1 = b + First.Offset;
    const uint8_t* p2 = b + Second.Offset;
    for (; i + 16 <= candidates; i += 16) {
      const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p1 + i));
      const __m128i v2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p2 + i));
      __m128i h1 = _mm_cmpeq_epi8(_mm_or_si128(v1, m1a), k1a);
      if constexpr (Pairs1 == 2) h1 = _mm_or_si128(h1, _mm_cmpeq_epi8(_mm_or_si128(v1, m1b), k1b));
      __m128i h2 = _mm_cmpeq_epi8(_mm_or_si128(v2, m2a), k2a);
      if constexpr (Pairs2 == 2) h2 = _mm_or_si128(h2, _mm_cmpeq_epi8(_mm_or_si128(v2, m2b), k2b));
      auto bits = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(h1, h2)));
      while (bits) {
        const int64_t at = i + std::countr_zero(bits);
        if (Equal(b + at)) return at;
        bits &= bits - 1;
        ++misses;
      }
      if (Hopeless(misses, i)) return Linear(b, size, i + 16);
    }
#endif
    for (; i < candidates; ++i)
      if (Agrees<Pairs1>(First, b[i + First.Offset]) &&
          Agrees<Pairs2>(Second, b[i + Second.Offset]) && Equal(b + i))
        return i;
    return -1;
  }

  // The first occurrence at or after from, in time linear in the bytes.
  int64_t Linear(const uint8_t* b, int64_t size, int64_t from) const {
    if (from > size - Length) return -1;
    if (!Folded) {
      const void* hit =
          memmem(b + from, static_cast<size_t>(size - from), Text, static_cast<size_t>(Length));
      return hit ? static_cast<const uint8_t*>(hit) - b : -1;
    }
    // border[k]: the length of the longest proper border of the first k bytes.
    std::vector<int64_t> border(static_cast<size_t>(Length) + 1, 0);
    for (int64_t k = 1, j = 0; k < Length; ++k) {
      while (j > 0 && FoldTable[Text[k]] != FoldTable[Text[j]]) j = border[static_cast<size_t>(j)];
      if (FoldTable[Text[k]] == FoldTable[Text[j]]) ++j;
      border[static_cast<size_t>(k) + 1] = j;
    }
    for (int64_t i = from, j = 0; i < size; ++i) {
      while (j > 0 && FoldTable[b[i]] != FoldTable[Text[j]]) j = border[static_cast<size_t>(j)];
      if (FoldTable[b[i]] == FoldTable[Text[j]]) ++j;
      if (j == Length) return i - Length + 1;
    }
    return -1;
  }

  const uint8_t* Text;
  int64_t Length;
  bool Folded;
  TProbe First, Second;
};

int64_t Scan(const char* block, int64_t size, std::string_view text, bool folded) {
  if (text.empty() || size <= 0 || static_cast<int64_t>(text.size()) > size) return -1;
  return TScanner(text, folded).Find(reinterpret_cast<const uint8_t*>(block), size);
}

}  // namespace

uint8_t FoldedByte(uint8_t c) { return FoldTable[c]; }

int64_t ScanExact(const char* block, int64_t size, std::string_view text) {
  return Scan(block, size, text, false);
}

int64_t ScanFolded(const char* block, int64_t size, std::string_view text) {
  return Scan(block, size, text, true);
}
