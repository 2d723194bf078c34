/*
 * Turns a file's bytes into the CP866 text with CR LF line ends that the buffer holds, and back,
 * and finds which form a file is in. GuessTextForm proposes a form from the bytes, FormRoundTrips
 * confirms it by scanning alone, and DecodeTextForm and EncodeTextForm do the conversion. One
 * UTF-8 scan serves the guess, the test and the decoder, so the three agree on what a form can
 * hold. The conversions first pass the form through KnownForm, which drops bits they have no
 * meaning for.
 */
#include "editor/TextForm.h"

#include <array>
#include <cstring>

#include "editor/CodePageGuess.h"
#include "editor/EditorState.h"
#include "tv/term/Cp866.h"

namespace {

// The table below is filled by character with no range check, so this must be no lower than any
// character Cp866ToUnicode gives for 80h to FFh; code FEh, U+25A0, is the highest.
constexpr char32_t HighestCp866Char = 0x25A0;

// CP866 code of each character up to HighestCp866Char that codes 80h to FFh hold; 0
// where CP866 has none.
const std::array<uint8_t, HighestCp866Char + 1>& Cp866Codes() {
  // Built once, on the first call, by turning Cp866ToUnicode round. 0 is free to mean none because
  // only codes from 80h up are stored.
  static const auto codes = [] {
    std::array<uint8_t, HighestCp866Char + 1> table{};
    for (int b = 0x80; b < 256; ++b)
      table[Cp866ToUnicode(static_cast<uint8_t>(b))] = static_cast<uint8_t>(b);
    return table;
  }();
  return codes;
}

// The range check keeps a higher character, such as U+2605, from reading past the table. ASCII
// gives 0 as well, so callers must deal with it first.
int Cp866Code(char32_t c) { return c <= HighestCp866Char ? Cp866Codes()[c] : 0; }

// Reads one UTF-8 character of two to four bytes at Text[I] (moving I past it); false
// for anything malformed.
bool ReadMultiByte(std::string_view text, std::size_t& i, char32_t& c) {
  const int n = DecodeUtf8(text.substr(i), c);
  if (n <= 1) return false;
  i += static_cast<size_t>(n);
  return true;
}

constexpr std::string_view Bom = "\xEF\xBB\xBF";

// How a UTF-8 text's characters beyond ASCII can be held.
struct TUtf8Scan {
  bool Valid = true;
  bool MultiByte = false;
  bool Plain = true;     // each is a CP866 character
  bool StandIns = true;  // each is a CP866 character that is no stand-in, or a stand-in's
  size_t Lacking = 0;    // the characters CP866 lacks
};

TUtf8Scan ScanUtf8(std::string_view text) {
  TUtf8Scan scan;
  for (std::size_t i = 0; i < text.size();) {
    if (static_cast<uint8_t>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    char32_t c = 0;
    if (!ReadMultiByte(text, i, c)) {
      scan.Valid = false;
      return scan;
    }
    scan.MultiByte = true;
    if (const int code = Cp866Code(c); code != 0) {
      if (IsStandIn(TCodePage::Win1251, static_cast<uint8_t>(code))) scan.StandIns = false;
    } else {
      scan.Plain = false;
      ++scan.Lacking;
      if (StandInCode(TCodePage::Win1251, c) < 0) scan.StandIns = false;
    }
  }
  return scan;
}

void AppendChar(std::string& out, uint8_t code, uint8_t form) {
  if (code < 0x80) {
    out += static_cast<char>(code);
    return;
  }
  switch (FormEncoding(form)) {
    case tfUtf8:
    case tfUtf8Bom:
      if (form & tfStandIns) {
        if (const char32_t c = StandInChar(TCodePage::Win1251, code); c != 0) {
          AppendUtf8(out, c);
          return;
        }
      }
      AppendUtf8(out, Cp866ToUnicode(code));
      return;
    case tfKoi8r:
      out += static_cast<char>(FromCp866(TCodePage::Koi8r)[code]);
      return;
    case tfWin1251:
      out += static_cast<char>(FromCp866(TCodePage::Win1251)[code]);
      return;
    case tfIso88595:
      out += static_cast<char>(FromCp866(TCodePage::Iso88595)[code]);
      return;
    default:
      out += static_cast<char>(code);
  }
}

uint8_t EightBitForm(TCodePage page) {
  switch (page) {
    case TCodePage::Koi8r:
      return tfKoi8r;
    case TCodePage::Win1251:
      return tfWin1251;
    case TCodePage::Iso88595:
      return tfIso88595;
    case TCodePage::Cp866:
      break;
  }
  return tfAsIs;
}

// Null means that bytes are copied as they are. UTF-8 forms get it too: DecodeTextForm then uses
// the map for their ASCII bytes only.
const TByteMap* EightBitMap(uint8_t form) {
  switch (FormEncoding(form)) {
    case tfKoi8r:
      return &ToCp866(TCodePage::Koi8r);
    case tfWin1251:
      return &ToCp866(TCodePage::Win1251);
    case tfIso88595:
      return &ToCp866(TCodePage::Iso88595);
    default:
      return nullptr;
  }
}

}  // namespace

TCodePage FormStandIns(uint8_t form) {
  switch (FormEncoding(form)) {
    case tfUtf8:
    case tfUtf8Bom:
      return form & tfStandIns ? TCodePage::Win1251 : TCodePage::Cp866;
    case tfKoi8r:
      return TCodePage::Koi8r;
    case tfWin1251:
      return TCodePage::Win1251;
    case tfIso88595:
      return TCodePage::Iso88595;
    default:
      return TCodePage::Cp866;
  }
}

uint8_t KnownForm(uint8_t form) {
  form &= tfFormMask;
  if (FormEncoding(form) > tfIso88595) return tfAsIs;
  // Only a UTF-8 text holds stand-ins by choice.
  if ((form & tfStandIns) && !IsUtf8Form(form)) form &= static_cast<uint8_t>(~tfStandIns);
  return form;
}

TFormGuess GuessTextForm(std::string_view file) {
  TFormGuess guess;
  if (file.empty()) {
    guess.Form = EditorState.NewTextForm;
    return guess;
  }
  // Binary data is no text of any code page.
  if (std::memchr(file.data(), 0, file.size())) return guess;
  const bool hasCr = file.find('\r') != std::string_view::npos;
  uint8_t lineEnds = tfAsIs;
  if (const size_t lf = file.find('\n'); lf != std::string_view::npos) {
    if (!hasCr) {
      lineEnds = tfLf;
    } else if (file.find("\r\n") != std::string_view::npos) {
      // Looks for an LF with no CR before it: in "a\r\nb\n" the LF at 2 is paired, the one at 4 is
      // not. The line ends stay tfAsIs, which keeps both kinds.
      for (size_t at = lf; at != std::string_view::npos; at = file.find('\n', at + 1)) {
        if (at == 0 || file[at - 1] != '\r') {
          guess.MixedLineEnds = true;
          break;
        }
      }
    }
  }
  uint8_t encoding = tfAsIs;
  const bool bom = file.substr(0, Bom.size()) == Bom;
  const TUtf8Scan scan = ScanUtf8(bom ? file.substr(Bom.size()) : file);
  // ASCII without a mark is the same bytes in CP866, so it is not called UTF-8; a mark is enough
  // by itself.
  if (scan.Valid && (scan.MultiByte || bom)) {
    const uint8_t utf8 = bom ? tfUtf8Bom : tfUtf8;
    // Stand-ins also for a text whose characters CP866 all has, so that those it lacks
    // can be typed, unless it holds the stand-ins' own characters.
    if (scan.StandIns)
      encoding = utf8 | tfStandIns;
    else if (scan.Plain)
      encoding = utf8;
    else
      guess.Unheld = scan.Lacking;
  } else if (!scan.Valid) {
    encoding = EightBitForm(GuessCodePage(file));
  }
  // Unheld is at least 1 when neither UTF-8 variant fits, since Plain turns false only where
  // Lacking is counted up. Form then stays tfAsIs, without tfLf too.
  if (guess.Unheld == 0) guess.Form = encoding | lineEnds;
  return guess;
}

// An empty file guessed as UTF-8 with a mark has no mark to show, so it comes out as tfAsIs.
uint8_t DetectTextForm(std::string_view file) {
  const uint8_t form = GuessTextForm(file).Form;
  return FormRoundTrips(file, form) ? form : tfAsIs;
}

bool PassesTextForm(std::string_view file, uint8_t form) {
  if (form == tfAsIs) return true;
  std::string text, back;
  if (!DecodeTextForm(file, form, text)) return false;
  EncodeTextForm({text}, form, back);
  return back == file;
}

// For tfLf, "a\nb" passes, while "a\rb" fails, as it would come back as "a\nb".
bool FormRoundTrips(std::string_view file, uint8_t form) {
  form = KnownForm(form);
  if ((form & tfLf) && file.find('\r') != std::string_view::npos) return false;
  if (!IsUtf8Form(form)) return true;
  if (FormEncoding(form) == tfUtf8Bom) {
    if (file.substr(0, Bom.size()) != Bom) return false;
    file.remove_prefix(Bom.size());
  }
  const TUtf8Scan scan = ScanUtf8(file);
  return scan.Valid && ((form & tfStandIns) ? scan.StandIns : scan.Plain);
}

// The 8-bit tables turn one byte into one byte, so only LF adds length: "a\nb\n" goes from 4 to 6.
size_t EightBitTextLength(std::string_view file, uint8_t form) {
  if (!(form & tfLf)) return file.size();
  size_t lines = 0;
  for (const char *p = file.data(), *end = p + file.size();
       (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)))); ++p)
    ++lines;
  return file.size() + lines;
}

// textLength must be what EightBitTextLength gives for the same bytes and form; with a smaller one
// the writing would run over unread bytes or past the block's end.
void DecodeEightBitInPlace(char* blockEnd, size_t fileLength, size_t textLength, uint8_t form) {
  form = KnownForm(form);
  const TByteMap* map = EightBitMap(form);
  // Each LF grows by one byte, so writing never overtakes the bytes still to be read.
  char* w = blockEnd - textLength;
  // For "a\nb", reading starts 3 bytes before the end and writing 4; the LF closes that gap, and
  // both finish at blockEnd. The byte is read into b first because the LF of the pair may land on
  // it.
  for (const char* r = blockEnd - fileLength; r < blockEnd; ++r) {
    const auto b = static_cast<uint8_t>(*r);
    if (b == '\n' && (form & tfLf)) {
      *w++ = '\r';
      *w++ = '\n';
    } else {
      *w++ = static_cast<char>(map ? (*map)[b] : b);
    }
  }
}

bool DecodeTextForm(std::string_view file, uint8_t form, std::string& text) {
  text.clear();
  form = KnownForm(form);
  const TByteMap* map = EightBitMap(form);
  if (IsUtf8Form(form)) {
    if (FormEncoding(form) == tfUtf8Bom) {
      if (file.substr(0, Bom.size()) != Bom) return false;
      file.remove_prefix(Bom.size());
    }
    // A UTF-8 text whose Cyrillic was edited away is ASCII now, and still UTF-8.
    const TUtf8Scan scan = ScanUtf8(file);
    // Refusing here, before a byte is written, leaves text empty and lets the loop ignore
    // ReadMultiByte's result and store the code unchecked.
    if (!scan.Valid || !((form & tfStandIns) ? scan.StandIns : scan.Plain)) return false;
  }
  text.reserve(file.size() + file.size() / 16);
  for (std::size_t i = 0; i < file.size();) {
    const uint8_t b = static_cast<uint8_t>(file[i]);
    if (b == '\n' && (form & tfLf)) {
      text += "\r\n";
      ++i;
    } else if (b >= 0x80 && IsUtf8Form(form)) {
      char32_t c = 0;
      ReadMultiByte(file, i, c);
      int code = Cp866Code(c);
      if (code == 0) code = StandInCode(TCodePage::Win1251, c);
      text += static_cast<char>(code);
    } else {
      text += static_cast<char>(map ? (*map)[b] : b);
      ++i;
    }
  }
  return true;
}

void EncodeTextForm(std::initializer_list<std::string_view> runs, uint8_t form, std::string& file) {
  file.clear();
  form = KnownForm(form);
  std::size_t size = 0;
  for (std::string_view run : runs) size += run.size();
  file.reserve(IsUtf8Form(form) ? size + size / 2 + Bom.size() : size);
  if (FormEncoding(form) == tfUtf8Bom) file += Bom;
  // Kept across runs because the gap may split a CR LF: "a\r" and "\nb" still give "a\nb".
  bool afterCr = false;
  for (std::string_view run : runs) {
    for (char ch : run) {
      if (form & tfLf) {
        // CR LF becomes LF; a CR on its own too.
        const bool lfOfPair = afterCr && ch == '\n';
        afterCr = ch == '\r';
        if (lfOfPair) continue;
        if (ch == '\r') ch = '\n';
      }
      AppendChar(file, static_cast<uint8_t>(ch), form);
    }
  }
}

std::string ReplaceUnheldUtf8(std::string_view file, size_t& count) {
  count = 0;
  std::string out;
  out.reserve(file.size());
  for (std::size_t i = 0; i < file.size();) {
    const std::size_t start = i;
    char32_t c = 0;
    if (static_cast<uint8_t>(file[i]) < 0x80 || !ReadMultiByte(file, i, c) || Cp866Code(c)) {
      // Nothing was read for an ASCII or malformed byte, so that one byte is stepped over and
      // copied; without this the loop would never end.
      if (i == start) ++i;
      out.append(file.substr(start, i - start));
      continue;
    }
    ++count;
    switch (c) {
      case U'«':
      case U'»':
      case U'“':
      case U'”':
      case U'„':
        out += '"';
        break;
      case U'–':
      case U'—':
        out += '-';
        break;
      case U'…':
        out += "...";
        break;
      case U'’':
      case U'‘':
        out += '\'';
        break;
      case U'€':
        out += "EUR";
        break;
      default:
        out += '?';
    }
  }
  return out;
}

std::string TextFormName(uint8_t form) {
  form = KnownForm(form);
  std::string name;
  switch (FormEncoding(form)) {
    case tfUtf8:
      name = "UTF-8";
      break;
    case tfUtf8Bom:
      name = "UTF-8 BOM";
      break;
    case tfKoi8r:
    case tfWin1251:
    case tfIso88595:
      name = CodePageName(FormStandIns(form));
      break;
    default:
      name = "CP866";
  }
  if (form & tfLf) name += ", LF";
  return name;
}

// KOI8-R with LF and 3 replaced gives " (KOI8-R, LF, 3 replaced)"; tfAsIs with 3 gives " (3
// replaced)".
std::string TextFormSuffix(uint8_t form, size_t replaced) {
  form = KnownForm(form);
  std::string mark;
  if (form == tfLf)
    mark = "LF";
  else if (form != tfAsIs)
    mark = TextFormName(form);
  if (replaced > 0) {
    if (!mark.empty()) mark += ", ";
    mark += std::to_string(replaced) + " replaced";
  }
  return mark.empty() ? std::string() : " (" + mark + ")";
}
