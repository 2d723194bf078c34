#include "spell/HunspellDictionary.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "spell/HunspellLibrary.h"

namespace {

// Far above any real dictionary (the Russian one is 3.5 MB); a larger file
// is taken for damaged rather than read into memory.
constexpr off_t kMaxDictionaryFile = 64 << 20;

// The size of a readable regular file, or -1. A fifo or a device under a
// dictionary's name would block the load or never end it.
off_t ReadableFileSize(const std::string& name) {
  const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ::close(fd);
  return regular ? st.st_size : -1;
}

// The word count on the first line of a .dic file. hunspell makes room for
// that many words before reading them, so a damaged count larger than the
// file could hold asks for gigabytes; such a file is refused.
bool PlausibleWordCount(const std::string& name, off_t size) {
  const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  char head[64];
  const ssize_t got = ::read(fd, head, sizeof head);
  ::close(fd);
  if (got <= 0) return false;
  std::string_view line(head, static_cast<size_t>(got));
  if (line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  long long count = 0;
  size_t digits = 0;
  for (; digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits])); ++digits) {
    count = count * 10 + (line[digits] - '0');
    if (count > size) return false;
  }
  return digits > 0 && count > 0;
}

// The tables of an .aff file announce their length on their first line, and
// hunspell makes room for that many entries first: a count far beyond the
// file's lines asks for gigabytes, and such a file is refused. A table merely
// cut short is hunspell's to take.
bool PlausibleTableCounts(std::string_view aff) {
  constexpr long long MostEntries = 1'000'000;
  const auto lines =
      std::max(MostEntries, static_cast<long long>(std::count(aff.begin(), aff.end(), '\n')) + 1);
  for (size_t at = 0; at < aff.size();) {
    size_t end = aff.find('\n', at);
    if (end == std::string_view::npos) end = aff.size();
    std::string_view line = aff.substr(at, end - at);
    at = end + 1;
    std::vector<std::string_view> fields;
    for (size_t i = 0; i < line.size();) {
      while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
      const size_t start = i;
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
      if (i > start) fields.push_back(line.substr(start, i - start));
    }
    if (fields.empty()) continue;
    // "PFX flag cross count" and "SFX ..."; the other tables are "NAME count".
    // hunspell knows a keyword by its first letters alone ("SFXs" is SFX).
    const auto is = [&](std::string_view name) { return fields[0].substr(0, name.size()) == name; };
    size_t countField = 1;
    if (is("PFX") || is("SFX"))
      countField = 3;
    else if (!is("REP") && !is("MAP") && !is("PHONE") && !is("BREAK") && !is("ICONV") &&
             !is("OCONV") && !is("AF") && !is("AM") && !is("COMPOUNDRULE") &&
             !is("CHECKCOMPOUNDPATTERN"))
      continue;
    if (fields.size() <= countField) continue;
    long long count = 0;
    for (char c : fields[countField]) {
      if (!std::isdigit(static_cast<unsigned char>(c))) break;
      count = count * 10 + (c - '0');
      if (count > lines) return false;
    }
  }
  return true;
}

// The whole file, which is known to be a regular file of bounded size.
std::optional<std::string> ReadWhole(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// The encoding named by the first SET line of an .aff text; hunspell's
// default without one.
std::string AffEncoding(std::string_view aff) {
  if (aff.substr(0, 3) == "\xEF\xBB\xBF") aff.remove_prefix(3);
  while (!aff.empty()) {
    const size_t end = std::min(aff.find('\n'), aff.size());
    std::string_view line = aff.substr(0, end);
    aff.remove_prefix(std::min(end + 1, aff.size()));
    if (line.size() < 4 || line.substr(0, 3) != "SET" || (line[3] != ' ' && line[3] != '\t'))
      continue;
    line.remove_prefix(4);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    const size_t stop = std::min(line.find_first_of(" \t\r"), line.size());
    return std::string(line.substr(0, stop));
  }
  return "ISO8859-1";
}

// UTF-8 as hunspell can take it: iconv also passes forms of codes beyond U+10FFFF
// (leads 0xF5 to 0xF7), on which hunspell's suggestions read out of bounds, and
// hunspell holds a character in 16 bits, so one beyond U+FFFF crashes them too.
bool IsStrictUtf8(std::string_view text) {
  const auto at = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
  for (size_t i = 0; i < text.size();) {
    const uint8_t lead = at(i);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    // The sequence's length, the smallest code it may stand for, and the lead's bits.
    size_t length = 4;
    uint32_t min = 0x10000, c = lead & 0x07u;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      min = 0x80;
      c = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      min = 0x800;
      c = lead & 0x0Fu;
    } else if (lead < 0xF0 || lead > 0xF4) {
      return false;
    }
    if (text.size() - i < length) return false;
    for (size_t k = 1; k < length; ++k) {
      if ((at(i + k) & 0xC0) != 0x80) return false;
      c = c << 6 | (at(i + k) & 0x3Fu);
    }
    if (c < min || c > 0xFFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

// hunspell's names that iconv spells otherwise.
std::string IconvName(std::string encoding) {
  for (char& c : encoding) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (encoding.rfind("MICROSOFT-", 0) == 0) encoding.erase(0, 10);
  return encoding;
}

}  // namespace

std::unique_ptr<THunspellDictionary> THunspellDictionary::Load(const std::string& folder,
                                                               const std::string& name) {
  std::string base = folder;
  if (!base.empty() && base.back() != '/') base += '/';
  base += name;
  const std::string aff = base + ".aff", dic = base + ".dic";
  const off_t affSize = ReadableFileSize(aff), dicSize = ReadableFileSize(dic);
  if (affSize < 0 || dicSize <= 0 || affSize > kMaxDictionaryFile || dicSize > kMaxDictionaryFile)
    return nullptr;
  if (!PlausibleWordCount(dic, dicSize)) return nullptr;
  // hunspell trusts its files to be text in their own encoding: a damaged
  // UTF-8 sequence or a NUL byte in them crashes its suggestions. Such files
  // are refused.
  const std::optional<std::string> affText = ReadWhole(aff), dicText = ReadWhole(dic);
  if (!affText || !dicText) return nullptr;
  if (affText->find('\0') != std::string::npos || dicText->find('\0') != std::string::npos)
    return nullptr;
  if (!PlausibleTableCounts(*affText)) return nullptr;
  const std::string declared = AffEncoding(*affText);
  TCharsetConverter check("UTF-8", IconvName(declared));
  if (!check.Ok() || !check.Convert(*affText) || !check.Convert(*dicText)) return nullptr;
  if (IconvName(declared) == "UTF-8" && (!IsStrictUtf8(*affText) || !IsStrictUtf8(*dicText)))
    return nullptr;

  const THunspellLibrary* library = Hunspell();
  if (!library) return nullptr;
  Hunhandle* speller = library->Create(aff.c_str(), dic.c_str());
  if (!speller) return nullptr;
  auto dictionary = std::unique_ptr<THunspellDictionary>(
      new THunspellDictionary(*library, speller, name, IconvName(declared)));
  const char* encoding = library->DictionaryEncoding(speller);
  if (!encoding || encoding != declared) return nullptr;  // changed under us
  if (!dictionary->ToDictionary.Ok() || !dictionary->FromDictionary.Ok()) return nullptr;
  return dictionary;
}

THunspellDictionary::THunspellDictionary(const THunspellLibrary& library, Hunhandle* speller,
                                         std::string name, std::string encoding)
    : Library(library),
      Speller(speller),
      DictionaryName(std::move(name)),
      DictionaryEncoding(std::move(encoding)),
      ToDictionary(DictionaryEncoding, "CP866"),
      FromDictionary("CP866", DictionaryEncoding) {}

THunspellDictionary::~THunspellDictionary() { Library.Destroy(Speller); }

namespace {
// hunspell reads a word as a C string: one with a NUL would be taken for its start.
bool HunspellCanRead(std::string_view word) { return word.find('\0') == std::string_view::npos; }
}  // namespace

bool THunspellDictionary::Knows(std::string_view word) {
  if (!HunspellCanRead(word)) return false;
  const std::optional<std::string> converted = ToDictionary.Convert(word);
  return converted && Library.Spell(Speller, converted->c_str()) != 0;
}

std::vector<std::string> THunspellDictionary::Suggest(std::string_view word, size_t limit) {
  std::vector<std::string> out;
  if (!HunspellCanRead(word)) return out;
  const std::optional<std::string> converted = ToDictionary.Convert(word);
  if (!converted) return out;
  char** list = nullptr;
  const int count = Library.Suggest(Speller, &list, converted->c_str());
  for (int i = 0; i < count && out.size() < limit; ++i) {
    if (!list[i]) continue;
    if (std::optional<std::string> back = FromDictionary.Convert(list[i]); back && !back->empty())
      out.push_back(std::move(*back));
  }
  if (list) Library.FreeList(Speller, &list, count);
  return out;
}
