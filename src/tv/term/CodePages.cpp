#include "tv/term/CodePages.h"

#include <algorithm>
#include <utility>

#include "tv/term/Cp866.h"

namespace {

// Codes 80h to FFh of the three other code pages, as iconv has them.
constexpr char32_t HighHalves[CodePageCount - 1][128] = {
    {
        // KOI8-R
        0x2500, 0x2502, 0x250C, 0x2510, 0x2514, 0x2518, 0x251C, 0x2524,  // 80
        0x252C, 0x2534, 0x253C, 0x2580, 0x2584, 0x2588, 0x258C, 0x2590,  // 88
        0x2591, 0x2592, 0x2593, 0x2320, 0x25A0, 0x2219, 0x221A, 0x2248,  // 90
        0x2264, 0x2265, 0x00A0, 0x2321, 0x00B0, 0x00B2, 0x00B7, 0x00F7,  // 98
        0x2550, 0x2551, 0x2552, 0x0451, 0x2553, 0x2554, 0x2555, 0x2556,  // A0
        0x2557, 0x2558, 0x2559, 0x255A, 0x255B, 0x255C, 0x255D, 0x255E,  // A8
        0x255F, 0x2560, 0x2561, 0x0401, 0x2562, 0x2563, 0x2564, 0x2565,  // B0
        0x2566, 0x2567, 0x2568, 0x2569, 0x256A, 0x256B, 0x256C, 0x00A9,  // B8
        0x044E, 0x0430, 0x0431, 0x0446, 0x0434, 0x0435, 0x0444, 0x0433,  // C0
        0x0445, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E,  // C8
        0x043F, 0x044F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0436, 0x0432,  // D0
        0x044C, 0x044B, 0x0437, 0x0448, 0x044D, 0x0449, 0x0447, 0x044A,  // D8
        0x042E, 0x0410, 0x0411, 0x0426, 0x0414, 0x0415, 0x0424, 0x0413,  // E0
        0x0425, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E,  // E8
        0x041F, 0x042F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0416, 0x0412,  // F0
        0x042C, 0x042B, 0x0417, 0x0428, 0x042D, 0x0429, 0x0427, 0x042A,  // F8
    },
    {
        // Windows-1251
        0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
        0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
        0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
        0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
        0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
        0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
        0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
        0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
        0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0
        0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // C8
        0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // D0
        0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // D8
        0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0
        0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // E8
        0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // F0
        0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // F8
    },
    {
        // ISO-8859-5
        0x0080, 0x0081, 0x0082, 0x0083, 0x0084, 0x0085, 0x0086, 0x0087,  // 80
        0x0088, 0x0089, 0x008A, 0x008B, 0x008C, 0x008D, 0x008E, 0x008F,  // 88
        0x0090, 0x0091, 0x0092, 0x0093, 0x0094, 0x0095, 0x0096, 0x0097,  // 90
        0x0098, 0x0099, 0x009A, 0x009B, 0x009C, 0x009D, 0x009E, 0x009F,  // 98
        0x00A0, 0x0401, 0x0402, 0x0403, 0x0404, 0x0405, 0x0406, 0x0407,  // A0
        0x0408, 0x0409, 0x040A, 0x040B, 0x040C, 0x00AD, 0x040E, 0x040F,  // A8
        0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // B0
        0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // B8
        0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // C0
        0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // C8
        0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // D0
        0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // D8
        0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // E0
        0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // E8
        0x2116, 0x0451, 0x0452, 0x0453, 0x0454, 0x0455, 0x0456, 0x0457,  // F0
        0x0458, 0x0459, 0x045A, 0x045B, 0x045C, 0x00A7, 0x045E, 0x045F,  // F8
    },
};

// The first index is the page's enum value, code page 866 included. From, StandIns and IsStandIn
// are then indexed by the 866 code, To by the page's own byte.
struct TPairing {
  std::array<TByteMap, CodePageCount> From{}, To{};
  std::array<std::array<char32_t, 256>, CodePageCount> StandIns{};
  std::array<std::array<bool, 256>, CodePageCount> IsStandIn{};
  // The stood-for characters with their codes, sorted for the reverse lookup.
  std::array<std::array<std::pair<char32_t, uint8_t>, 128>, CodePageCount> ByChar{};
  // How many leading entries of ByChar are in use; the rest stay zero and must be kept out of
  // sorting and searching.
  std::array<size_t, CodePageCount> ByCharCount{};

  TPairing() {
    for (int p = 0; p < CodePageCount; ++p) Build(static_cast<TCodePage>(p));
  }

  // Works in two passes: codes whose character both pages have are matched first, then the
  // unmatched ones are joined in byte order. The second pass relies on the marks left by the
  // first, so the order matters.
  void Build(TCodePage page) {
    const auto p = static_cast<size_t>(page);
    std::array<bool, 256> paired866{}, pairedPage{};
    // Starts as the identity. Codes below 80h keep it, as both passes below begin at 80h.
    for (int b = 0; b < 256; ++b) From[p][static_cast<size_t>(b)] = static_cast<uint8_t>(b);
    // A code goes to the lowest byte of the page with its character: the
    // page's bytes sorted by character, the lower byte first among equals.
    std::array<std::pair<char32_t, int>, 128> byChar{};
    for (int b = 0x80; b < 256; ++b)
      byChar[static_cast<size_t>(b - 0x80)] = {CodePageChar(page, static_cast<uint8_t>(b)), b};
    std::sort(byChar.begin(), byChar.end());
    for (int c = 0x80; c < 256; ++c) {
      const char32_t u = Cp866ToUnicode(static_cast<uint8_t>(c));
      // The 0 sorts before any real byte (80h or more), so the search lands on the lowest byte
      // with this character. For KOI8-R, code 80h is U+0410, which is found at byte E1h.
      const auto it =
          std::lower_bound(byChar.begin(), byChar.end(), std::pair<char32_t, int>{u, 0});
      if (it == byChar.end() || it->first != u) continue;
      From[p][static_cast<size_t>(c)] = static_cast<uint8_t>(it->second);
      paired866[static_cast<size_t>(c)] = pairedPage[static_cast<size_t>(it->second)] = true;
    }
    // The rest, each side in ascending order.
    int b = 0x80;
    // Each match marked one code on both sides, so equally many are left over and b cannot run
    // past FFh. This needs the upper 866 codes to have distinct characters. In Windows-1251 the
    // first leftovers are code B0h (U+2591) and byte 80h (U+0402), so B0h stands in for U+0402.
    for (int c = 0x80; c < 256; ++c) {
      if (paired866[static_cast<size_t>(c)]) continue;
      while (pairedPage[static_cast<size_t>(b)]) ++b;
      From[p][static_cast<size_t>(c)] = static_cast<uint8_t>(b);
      const char32_t standsFor = CodePageChar(page, static_cast<uint8_t>(b));
      StandIns[p][static_cast<size_t>(c)] = standsFor;
      IsStandIn[p][static_cast<size_t>(c)] = true;
      // A byte without a character is left out, so a reverse lookup of 0 finds nothing.
      if (standsFor != 0) ByChar[p][ByCharCount[p]++] = {standsFor, static_cast<uint8_t>(c)};
      pairedPage[static_cast<size_t>(b++)] = true;
    }
    // From is a permutation by now, so this fills every entry of To exactly once.
    for (int c = 0; c < 256; ++c) To[p][From[p][static_cast<size_t>(c)]] = static_cast<uint8_t>(c);
    std::sort(ByChar[p].begin(), ByChar[p].begin() + static_cast<std::ptrdiff_t>(ByCharCount[p]));
  }
};

// A function-local static, so the tables are built on the first call and the initialisation is
// thread-safe; afterwards they are constant.
const TPairing& Pairing() {
  static const TPairing pairing;
  return pairing;
}

}  // namespace

const char* CodePageName(TCodePage page) {
  // Code page 866 leaves the switch and shares the final return with any value outside the enum.
  switch (page) {
    case TCodePage::Koi8r:
      return "KOI8-R";
    case TCodePage::Win1251:
      return "Windows-1251";
    case TCodePage::Iso88595:
      return "ISO-8859-5";
    case TCodePage::Cp866:
      break;
  }
  return "CP866";
}

// Must not use Pairing: the TPairing constructor calls this function, and re-entering the static's
// initialisation would be undefined behaviour.
char32_t CodePageChar(TCodePage page, uint8_t b) {
  if (b < 0x80) return b;
  if (page == TCodePage::Cp866) return Cp866ToUnicode(b);
  // HighHalves has no row for code page 866, hence the 1 subtracted. Its rows must stay in the
  // order of the enum: Koi8r is 1 and reads row 0.
  return HighHalves[static_cast<size_t>(page) - 1][b - 0x80];
}

const TByteMap& FromCp866(TCodePage page) { return Pairing().From[static_cast<size_t>(page)]; }

const TByteMap& ToCp866(TCodePage page) { return Pairing().To[static_cast<size_t>(page)]; }

char32_t StandInChar(TCodePage page, uint8_t code) {
  return Pairing().StandIns[static_cast<size_t>(page)][code];
}

bool IsStandIn(TCodePage page, uint8_t code) {
  return Pairing().IsStandIn[static_cast<size_t>(page)][code];
}

// Binary search over the used part of the page's sorted list. The result is an int so that -1
// stays distinct from all 256 codes; for Windows-1251, U+0402 gives B0h.
int StandInCode(TCodePage page, char32_t c) {
  const auto p = static_cast<size_t>(page);
  const auto& entries = Pairing().ByChar[p];
  const auto end = entries.begin() + static_cast<std::ptrdiff_t>(Pairing().ByCharCount[p]);
  const auto it = std::lower_bound(entries.begin(), end, std::pair<char32_t, uint8_t>{c, 0});
  return it != end && it->first == c ? it->second : -1;
}

char32_t ScreenGlyph(uint8_t code, uint8_t page) {
  // The page arrives as a plain number, so it is checked before the cast; 0 and unknown pages show
  // the code's own 866 character.
  if (page != 0 && page < CodePageCount) {
    const char32_t c = StandInChar(static_cast<TCodePage>(page), code);
    // Control codes and the soft hyphen take no column of their own.
    if (c >= 0xA0 && c != 0xAD) return c;
  }
  // Also reached when StandInChar gave 0. In ISO-8859-5, code B0h stands in for the control code
  // U+0080, so the cell shows its own U+2591 instead.
  return Cp866ToUnicode(code);
}
