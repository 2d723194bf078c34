// The search state that all editors share: the text to find, the new text
// and the options of the last Find or Replace, so that Search again in any
// window repeats it. It lives for the run and is never stored.
#pragma once
#include <cstdint>
#include <string>

#include "tv/dialogs/ShortString.h"

constexpr uint32_t soCaseSensitive = 1;  // bytes compare exactly
constexpr uint32_t soWholeWords = 2;     // no word character may touch a match
constexpr uint32_t soPromptReplace = 4;  // ask before each replacement
constexpr uint32_t soReplaceAll = 8;     // go on after the first occurrence
constexpr uint32_t soDoReplace = 16;     // the search replaces what it finds

constexpr size_t SearchTextMax = 80;

// The records of the Find and Replace dialogs, in the order of their
// controls and without gaps between the fields.
#pragma pack(push, 1)
struct TFindDialogRec {
  TShortString<SearchTextMax> Find;
  uint32_t Options = 0;
};
struct TReplaceDialogRec {
  TShortString<SearchTextMax> Find;
  TShortString<SearchTextMax> Replace;
  uint32_t Options = 0;
};
#pragma pack(pop)
static_assert(sizeof(TFindDialogRec) == 81 + 4);
static_assert(sizeof(TReplaceDialogRec) == 81 + 81 + 4);
