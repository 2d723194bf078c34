// Finding a text in a run of bytes, exactly or with the Latin letters
// folded. Both return the offset of the first occurrence, or -1 when there
// is none (also for an empty text, or one longer than the run).
#pragma once
#include <cstdint>
#include <string_view>

int64_t ScanExact(const char* block, int64_t size, std::string_view text);
// Only a..z and A..Z match regardless of case; every other byte, the
// Cyrillic letters included, must match exactly.
int64_t ScanFolded(const char* block, int64_t size, std::string_view text);
