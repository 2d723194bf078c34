// The bits of SpellOptions (the word itself lives with the editor, whose
// stored record carries its low byte).
#pragma once
#include <cstdint>

constexpr uint32_t spoCheckOnFly = 1;  // kept and stored; the check does not read it
constexpr uint32_t spoNoSelect = 2;   // the word not found is not selected, the cursor at its start
constexpr uint32_t spoBasicOnly = 4;  // the Russian dictionary alone; off, English as well
constexpr uint32_t spoSkipCapitals =
    8;  // skip words with a Cyrillic capital after the first character
constexpr uint32_t spoSkipNumbers = 16;  // skip words with a character that is no letter
constexpr uint32_t spoSkipAliens = 32;   // skip words with a Latin letter
constexpr uint32_t spoAutoAdd = 64;      // add every word not found without asking
