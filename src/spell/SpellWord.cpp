/*
 * Writes a dictionary word to a stream as text, then number, and builds it back.
 */
#include "spell/SpellWord.h"

#include "tv/objects/Stream.h"

void TSpellWord::Store(TStream& s) const {
  s.WriteStr(Word);
  s.WriteInt32(Value);
}

std::unique_ptr<TObject> TSpellWord::Build(TStream& s) {
  // Read in separate statements because the order in which function arguments are evaluated is not
  // fixed.
  std::string word = s.ReadStr();
  int32_t value = s.ReadInt32();
  return std::make_unique<TSpellWord>(std::move(word), value);
}
