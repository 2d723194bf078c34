// The Russian texts of tests/data/russian.txt, and each as a file of one code page.
#pragma once
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tv/term/CodePages.h"
#include "tv/term/Cp866.h"

struct TCorpusEntry {
  std::string Kind;  // "sentence", "word", "capitals", "table"
  std::string Utf8;  // its lines end with LF
};

// The corpus under Root (the source tree; QUARNPAD_SOURCE_DIR when empty).
inline std::vector<TCorpusEntry> RussianCorpus(std::string root = "") {
  if (root.empty()) {
    const char* dir = std::getenv("QUARNPAD_SOURCE_DIR");
    root = dir ? dir : ".";
  }
  std::ifstream in(root + "/tests/data/russian.txt");
  std::vector<TCorpusEntry> entries;
  std::string line;
  bool inEntry = false;
  while (std::getline(in, line)) {
    if (line.empty()) {
      inEntry = false;
    } else if (line[0] == '#') {
      continue;
    } else if (!inEntry) {
      entries.push_back({line, ""});
      inEntry = true;
    } else {
      entries.back().Utf8 += line + "\n";
    }
  }
  return entries;
}

// Box drawing as a code page without it has it drawn: - | +.
inline char AsciiBox(char32_t c) {
  if (c == 0x2500 || c == 0x2550) return '-';
  if (c == 0x2502 || c == 0x2551) return '|';
  return '+';
}

// Utf8 in Page, "" for UTF-8 itself; lines end with CR LF unless Lf. A code page
// without box drawing gets its tables drawn with ASCII.
inline std::string InCodePage(const std::string& utf8, TCodePage page, bool lf = false) {
  std::string out;
  std::string_view rest = utf8;
  while (!rest.empty()) {
    char32_t c = 0;
    int n = DecodeUtf8(rest, c);
    if (n <= 0) n = 1;
    rest.remove_prefix(static_cast<size_t>(n));
    if (c == '\n' && !lf) out += '\r';
    if (c < 0x80) {
      out += static_cast<char>(c);
      continue;
    }
    const bool box = c >= 0x2500 && c <= 0x256C;
    if (box && (page == TCodePage::Win1251 || page == TCodePage::Iso88595)) {
      out += AsciiBox(c);
      continue;
    }
    const int code = UnicodeToCp866(c);
    out += static_cast<char>(code < 0 ? '?' : FromCp866(page)[static_cast<uint8_t>(code)]);
  }
  return out;
}

// True when Text holds a byte beyond ASCII: only then is there a code page to find.
inline bool HasHighBytes(const std::string& text) {
  for (char ch : text)
    if (static_cast<unsigned char>(ch) >= 0x80) return true;
  return false;
}
