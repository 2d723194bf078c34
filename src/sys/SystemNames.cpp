#include "sys/SystemNames.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <sys/stat.h>

#include <cerrno>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace sys {

namespace {

constexpr const char* ProgramCodeset = "CP866";
const iconv_t NoConverter = reinterpret_cast<iconv_t>(-1);

std::string EnvironmentCodeset() {
  locale_t locale = ::newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) return "ANSI_X3.4-1968";
  std::string codeset = ::nl_langinfo_l(CODESET, locale);
  ::freelocale(locale);
  return codeset;
}

bool IsAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// Where the extension of a part starts; 0 when it has none (a leading dot starts none).
std::size_t StemEnd(std::string_view part) {
  std::size_t dot = part.rfind('.');
  return dot == std::string_view::npos ? 0 : dot;
}

// The directory a part lies in, known by its device and inode, so that a relative and a
// full name of it, or a link to it, are the same place. Zero when it cannot be found.
struct TDirKey {
  dev_t Device = 0;
  ino_t Inode = 0;
  bool operator==(const TDirKey&) const = default;
};

TDirKey DirectoryKey(std::string_view parentBytes) {
  struct stat st {};
  const std::string dir = parentBytes.empty() ? "." : std::string(parentBytes);
  if (::stat(dir.c_str(), &st) != 0) return {};
  return {st.st_dev, st.st_ino};
}

class TNameConverter {
 public:
  explicit TNameConverter(const std::string& codeset) {
    FromSystem = ::iconv_open(ProgramCodeset, codeset.c_str());
    ToSystem = ::iconv_open(codeset.c_str(), ProgramCodeset);
  }
  ~TNameConverter() {
    if (FromSystem != NoConverter) ::iconv_close(FromSystem);
    if (ToSystem != NoConverter) ::iconv_close(ToSystem);
  }
  TNameConverter(const TNameConverter&) = delete;
  TNameConverter& operator=(const TNameConverter&) = delete;

  // Parent is the system's bytes of the directory the part lies in ("" the current one).
  std::string PartFromSystem(std::string_view bytes, std::string_view parent) {
    if (IsAscii(bytes)) return std::string(bytes);
    std::string name;
    if (!Convert(FromSystem, bytes, name)) name = bytes;
    // Whatever would not come back as these bytes is remembered with them, for its own
    // directory only; so is its stem, so that the same name with another extension (its
    // backup) keeps them too.
    if (Converted(name) != bytes) {
      const TDirKey dir = DirectoryKey(parent);
      Remember(Kept[name], dir, std::string(bytes));
      if (std::size_t dot = StemEnd(name); dot != 0 && name == bytes)
        Remember(KeptStems[name.substr(0, dot)], dir, name.substr(0, dot));
    }
    return name;
  }

  std::string PartToSystem(std::string_view name, std::string_view parent) {
    if (IsAscii(name)) return std::string(name);
    if (!Kept.empty()) {
      if (const std::string* bytes = Find(Kept, std::string(name), parent)) return *bytes;
      std::size_t dot = StemEnd(name);
      if (dot != 0) {
        if (const std::string* stem = Find(KeptStems, std::string(name.substr(0, dot)), parent))
          return *stem + Converted(name.substr(dot));
      }
    }
    return Converted(name);
  }

 private:
  // Each remembered name with the bytes it has in each directory where it was seen.
  using TKeptBytes = std::vector<std::pair<TDirKey, std::string>>;
  using TKeptMap = std::unordered_map<std::string, TKeptBytes>;

  static void Remember(TKeptBytes& kept, const TDirKey& dir, std::string bytes) {
    for (auto& [where, what] : kept)
      if (where == dir) {
        what = std::move(bytes);
        return;
      }
    kept.emplace_back(dir, std::move(bytes));
  }

  static const std::string* Find(const TKeptMap& map, const std::string& name,
                                 std::string_view parent) {
    auto found = map.find(name);
    if (found == map.end()) return nullptr;
    const TDirKey dir = DirectoryKey(parent);
    for (const auto& [where, bytes] : found->second)
      if (where == dir) return &bytes;
    return nullptr;
  }

  std::string Converted(std::string_view name) {
    std::string bytes;
    if (!Convert(ToSystem, name, bytes)) bytes = name;
    return bytes;
  }

  // False when the converter is missing or In holds what it cannot convert.
  static bool Convert(iconv_t converter, std::string_view in, std::string& out) {
    if (converter == NoConverter) return false;
    ::iconv(converter, nullptr, nullptr, nullptr, nullptr);
    out.clear();
    char* src = const_cast<char*>(in.data());
    std::size_t left = in.size();
    char chunk[256];
    for (;;) {
      char* dst = chunk;
      std::size_t room = sizeof chunk;
      std::size_t r = ::iconv(converter, left > 0 ? &src : nullptr, &left, &dst, &room);
      out.append(chunk, static_cast<std::size_t>(dst - chunk));
      if (r != static_cast<std::size_t>(-1)) {
        if (left == 0 && src != nullptr) {
          src = nullptr;  // one more round writes what a stateful encoding still owes
          continue;
        }
        return true;
      }
      if (errno != E2BIG) return false;
    }
  }

  iconv_t FromSystem = NoConverter;
  iconv_t ToSystem = NoConverter;
  TKeptMap Kept;
  TKeptMap KeptStems;  // of parts kept as their own bytes
};

std::unique_ptr<TNameConverter>& ConverterSlot() {
  static std::unique_ptr<TNameConverter> converter;
  return converter;
}

TNameConverter& Converter() {
  std::unique_ptr<TNameConverter>& slot = ConverterSlot();
  if (!slot) slot = std::make_unique<TNameConverter>(EnvironmentCodeset());
  return *slot;
}

// Part gets each part between "/" and the part's directory: what lies before the part,
// in Path itself (Before) or in the result so far (After).
enum class TParent { Before, After };

template <class TPart>
std::string EachPart(std::string_view path, TParent parent, TPart part) {
  std::string result;
  result.reserve(path.size());
  std::size_t start = 0;
  for (;;) {
    std::size_t slash = path.find('/', start);
    std::size_t end = slash == std::string_view::npos ? path.size() : slash;
    if (end > start)
      result += part(path.substr(start, end - start),
                     parent == TParent::Before ? path.substr(0, start) : std::string_view(result));
    if (slash == std::string_view::npos) break;
    result += '/';
    start = slash + 1;
  }
  return result;
}

bool Exists(const std::string& bytes) {
  struct stat st {};
  return !bytes.empty() && ::lstat(bytes.c_str(), &st) == 0;
}

}  // namespace

std::string NameFromSystem(std::string_view bytes) {
  if (IsAscii(bytes)) return std::string(bytes);
  TNameConverter& converter = Converter();
  return EachPart(bytes, TParent::Before, [&](std::string_view part, std::string_view parent) {
    return converter.PartFromSystem(part, parent);
  });
}

std::string EntryNameFromSystem(std::string_view dirBytes, std::string_view entry) {
  if (IsAscii(entry)) return std::string(entry);
  return Converter().PartFromSystem(entry, dirBytes);
}

std::string NameToSystem(std::string_view name) {
  if (IsAscii(name)) return std::string(name);
  TNameConverter& converter = Converter();
  return EachPart(name, TParent::After, [&](std::string_view part, std::string_view parent) {
    return converter.PartToSystem(part, parent);
  });
}

void SetNameCodeset(const std::string& codeset) {
  ConverterSlot() =
      std::make_unique<TNameConverter>(codeset.empty() ? EnvironmentCodeset() : codeset);
}

std::string StoredName(const std::string& name) {
  if (IsAscii(name) || Exists(NameToSystem(name)) || !Exists(name)) return name;
  return NameFromSystem(name);
}

}  // namespace sys
