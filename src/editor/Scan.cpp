// The exact scan is the C library's memmem, which stays linear whatever the
// text. The folded scan filters candidates by the first and the last byte
// of the text, sixteen positions at a time, and compares the bytes between
// only where both agree; a Latin letter differs from its other case only in
// bit 5, so or-ing 20h into both sides folds exactly the 52 letters.
#include "editor/Scan.h"

#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr bool IsLatinLetter(uint8_t c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }

constexpr std::array<uint8_t, 256> MakeFoldTable() {
  std::array<uint8_t, 256> t{};
  for (size_t c = 0; c < 256; ++c) t[c] = static_cast<uint8_t>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return t;
}
constexpr std::array<uint8_t, 256> Fold = MakeFoldTable();

bool FoldedEqual(const uint8_t* p, const uint8_t* text, int64_t m) {
  for (int64_t k = 0; k < m; ++k)
    if (Fold[p[k]] != Fold[text[k]]) return false;
  return true;
}

}  // namespace

int64_t ScanExact(const char* block, int64_t size, std::string_view text) {
  if (text.empty() || size <= 0 || static_cast<int64_t>(text.size()) > size) return -1;
  const void* hit = memmem(block, static_cast<size_t>(size), text.data(), text.size());
  return hit ? static_cast<const char*>(hit) - block : -1;
}

int64_t ScanFolded(const char* block, int64_t size, std::string_view text) {
  const int64_t m = static_cast<int64_t>(text.size());
  if (m == 0 || size <= 0 || m > size) return -1;
  const auto* t = reinterpret_cast<const uint8_t*>(text.data());
  const auto* b = reinterpret_cast<const uint8_t*>(block);
  const uint8_t first = static_cast<uint8_t>(text.front());
  const uint8_t last = static_cast<uint8_t>(text.back());
  const uint8_t firstMask = IsLatinLetter(first) ? 0x20 : 0;
  const uint8_t lastMask = IsLatinLetter(last) ? 0x20 : 0;
  const uint8_t firstKey = first | firstMask;
  const uint8_t lastKey = last | lastMask;
  const int64_t candidates = size - m + 1;  // positions 0 .. size - m
  int64_t i = 0;
#if defined(__SSE2__)
  const __m128i fm = _mm_set1_epi8(static_cast<char>(firstMask));
  const __m128i lm = _mm_set1_epi8(static_cast<char>(lastMask));
  const __m128i fk = _mm_set1_epi8(static_cast<char>(firstKey));
  const __m128i lk = _mm_set1_epi8(static_cast<char>(lastKey));
  for (; i + 16 <= candidates; i += 16) {
    const __m128i vf = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
    const __m128i vl = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i + m - 1));
    const __m128i hits = _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(vf, fm), fk),
                                       _mm_cmpeq_epi8(_mm_or_si128(vl, lm), lk));
    unsigned bits = static_cast<unsigned>(_mm_movemask_epi8(hits));
    while (bits) {
      const int j = __builtin_ctz(bits);
      if (FoldedEqual(b + i + j, t, m)) return i + j;
      bits &= bits - 1;
    }
  }
#endif
  for (; i < candidates; ++i)
    if ((b[i] | firstMask) == firstKey && (b[i + m - 1] | lastMask) == lastKey &&
        FoldedEqual(b + i, t, m))
      return i;
  return -1;
}
