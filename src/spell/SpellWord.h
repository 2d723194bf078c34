// TSpellWord: one word of a dictionary, in key form, with the number kept
// beside it (read and written back unchanged).
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "tv/objects/Object.h"

constexpr uint32_t idSpellWord = 7001;

class TSpellWord : public TObject {
 public:
  TSpellWord(std::string word, int32_t value) : Word(std::move(word)), Value(value) {}

  uint32_t StreamType() const override { return idSpellWord; }
  void Store(TStream& s) const override;
  static std::unique_ptr<TObject> Build(TStream& s);

  std::string Word;  // at most 255 bytes
  int32_t Value;
};
