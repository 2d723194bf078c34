// Which 8-bit code page a Russian or Ukrainian text is in: CP866, KOI8-R, Windows-1251 or
// ISO-8859-5.
//
// Each code page is scored over the same bytes: every pair of letters within a word adds
// the weight of that pair in Russian and Ukrainian text (negative for pairs those
// languages hardly have), a capital after a small letter costs and one after a space or
// a line start counts for it, a byte that is no character or a letter of neither
// language costs, and box-drawing characters that join their neighbours count for the
// code page that draws them so (so a table of boxes speaks for CP866). A text in the
// wrong code page comes out as letters in pairs no word has, capitals inside words, or
// boxes that join nothing.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "tv/term/CodePages.h"

using TCodePageScores = std::array<int64_t, CodePageCount>;

// The scores of Text read in each code page, indexed by TCodePage.
TCodePageScores ScoreCodePages(std::string_view text);

// The code page of File: another than CP866 only when it is clearly ahead of all the
// others. A large file is sampled in even steps over its whole length.
TCodePage GuessCodePage(std::string_view file);
