// Basic dictionaries for tests: the system's (loaded once for the test
// program and lent to one test at a time), and small ones written for a test.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "spell/BasicDictionaries.h"
#include "spell/SpellFixture.h"

// Why the system's ru_RU and en_US cannot be used here, or nothing.
inline std::string MissingSystemDictionaries() {
  for (const char* file : {"ru_RU.aff", "ru_RU.dic", "en_US.aff", "en_US.dic"}) {
    const std::string path = std::string(SystemDictionaryFolder) + "/" + file;
    if (!std::filesystem::exists(path))
      return path + " is not installed (apt-get install hunspell-ru hunspell-en-us)";
  }
  return {};
}

inline TBasicDictionaries& SystemDictionaries() {
  static TBasicDictionaries loaded = [] {
    LoadBasicDictionaries({SystemDictionaryFolder});
    TBasicDictionaries d = std::move(SpellState.BasicDictionaries);
    SpellState.BasicDictionaries = TBasicDictionaries();
    return d;
  }();
  return loaded;
}

// Puts the system's dictionaries in use while it lives (declare it after
// the TSpellFixture, which starts without any).
struct TLentDictionaries {
  TLentDictionaries() { std::swap(SpellState.BasicDictionaries, SystemDictionaries()); }
  ~TLentDictionaries() { std::swap(SpellState.BasicDictionaries, SystemDictionaries()); }
};

// Skips a test without the system's dictionaries, saying why; where make
// test installed them (QUARNPAD_REQUIRE_DICTIONARIES is set) their absence
// fails it. Installed dictionaries that do not load always fail.
#define REQUIRE_SYSTEM_DICTIONARIES()                                                \
  do {                                                                               \
    if (const std::string missing = MissingSystemDictionaries(); !missing.empty()) { \
      if (std::getenv("QUARNPAD_REQUIRE_DICTIONARIES")) FAIL() << missing;           \
      GTEST_SKIP() << missing;                                                       \
    }                                                                                \
    ASSERT_TRUE(SystemDictionaries().Russian&& SystemDictionaries().English)         \
        << "installed in " << SystemDictionaryFolder << " but not loaded";           \
  } while (0)

// Writes NAME.aff and NAME.dic (given in the dictionary's own encoding)
// into folder, which is created.
inline void WriteHunspellDictionary(const std::string& folder, const std::string& name,
                                    const std::string& aff, const std::string& dic) {
  std::filesystem::create_directories(folder);
  WriteBytes(folder + "/" + name + ".aff", aff);
  WriteBytes(folder + "/" + name + ".dic", dic);
}
