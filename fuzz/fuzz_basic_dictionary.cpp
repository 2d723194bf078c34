// Feeds arbitrary bytes to the loader of a hunspell dictionary as its .aff
// and its .dic (the input split at the first "\n====\n"), then asks it for a
// word and for suggestions. Nothing may crash, block or read out of bounds,
// whatever the files hold.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "spell/HunspellDictionary.h"

namespace {

// A fresh folder for the two files, removed when the fuzzer ends.
struct TFolder {
  TFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qp_fuzz_hunspell_XXXXXX");
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    Path = pattern;
  }
  ~TFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(Path, ignored);
  }
  std::string Path;
};

const std::string& Folder() {
  static const TFolder folder;
  return folder.Path;
}

void Write(const std::string& name, std::string_view bytes) {
  std::ofstream(name, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find("\n====\n");
  const std::string_view aff = input.substr(0, split);
  const std::string_view dic = split == std::string_view::npos
                                   ? std::string_view("2\nword\nслово\n")
                                   : input.substr(split + 6);
  Write(Folder() + "/xx_XX.aff", aff);
  Write(Folder() + "/xx_XX.dic", dic);
  if (auto d = THunspellDictionary::Load(Folder(), "xx_XX")) {
    d->Knows("word");
    d->Knows("\xE1\xAB\xAE\xA2\xAE");  // слово in code page 866
    d->Suggest("wrod", 10);
  }
  return 0;
}
