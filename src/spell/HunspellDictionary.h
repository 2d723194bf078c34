// One of the system's hunspell dictionaries (NAME.aff and NAME.dic), asked
// in code page 866: words go to it in its own encoding, suggestions come
// back in code page 866.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "spell/CharsetConverter.h"

struct Hunhandle;
struct THunspellLibrary;

class THunspellDictionary {
 public:
  // The dictionary NAME of folder, or nullptr when it cannot be used: a file
  // missing, unreadable, not a regular file or implausibly large, an
  // encoding iconv does not know, or no libhunspell installed.
  static std::unique_ptr<THunspellDictionary> Load(const std::string& folder,
                                                   const std::string& name);
  ~THunspellDictionary();

  // Whether hunspell accepts the word as it stands (case matters to it).
  bool Knows(std::string_view word);
  // At most `limit` suggestions in the dictionary's order, leaving out those
  // code page 866 cannot hold.
  std::vector<std::string> Suggest(std::string_view word, size_t limit);

  const std::string& Name() const { return DictionaryName; }
  const std::string& Encoding() const { return DictionaryEncoding; }

 private:
  THunspellDictionary(const THunspellLibrary& library, Hunhandle* speller, std::string name,
                      std::string encoding);
  THunspellDictionary(const THunspellDictionary&) = delete;
  THunspellDictionary& operator=(const THunspellDictionary&) = delete;

  const THunspellLibrary& Library;
  Hunhandle* Speller;
  std::string DictionaryName;
  std::string DictionaryEncoding;
  TCharsetConverter ToDictionary;
  TCharsetConverter FromDictionary;
};
