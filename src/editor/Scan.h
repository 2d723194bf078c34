// Finding a text in a run of bytes, exactly or with the letters folded.
// Both return the offset of the first occurrence, or -1 when there is none
// (also for an empty text, or one longer than the run).
#pragma once
#include <cstdint>
#include <string_view>

int64_t ScanExact(const char* block, int64_t size, std::string_view text);
// Letters match regardless of case: a..z and A..Z, and the Cyrillic letters
// of code page 866 (А..Я and а..я, Ё/ё, Є/є, Ї/ї, Ў/ў), where Е and е also
// match Ё and ё. Every other byte must match exactly.
int64_t ScanFolded(const char* block, int64_t size, std::string_view text);

// The byte that stands for c and every byte that folds with it (the capital
// of a letter, Е for Ё and ё); any other byte stands for itself.
uint8_t FoldedByte(uint8_t c);
