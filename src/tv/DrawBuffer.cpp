/*
 * Fills a row of cells with characters and attributes, dropping what falls outside the buffer, and
 * reads the "~" marks of hot-key strings. CStrLen gives the same width that MoveCStr returns, so
 * text can be placed before it is drawn.
 */
#include "tv/DrawBuffer.h"

#include <cctype>

namespace {
bool InRange(int i) { return i >= 0 && i < TDrawBuffer::MaxWidth; }
}  // namespace

void TDrawBuffer::MoveChar(int indent, uint8_t c, uint8_t attr, int count) {
  for (int i = indent; i < indent + count; ++i) {
    // Skips instead of stopping, so a fill from a negative indent still reaches the cells from 0
    // on.
    if (!InRange(i)) continue;
    if (c != 0) (*this)[i] = {c, (*this)[i].Attr};
    if (attr != 0) (*this)[i].Attr = attr;
  }
}

void TDrawBuffer::MoveStr(int indent, std::string_view s, uint8_t attr) {
  for (size_t k = 0; k < s.size(); ++k) {
    int i = indent + static_cast<int>(k);
    // The first cell out of range ends the copy, so a negative indent writes nothing.
    if (!InRange(i)) break;
    (*this)[i] = {static_cast<uint8_t>(s[k]), (*this)[i].Attr};
    if (attr != 0) (*this)[i].Attr = attr;
  }
}

int TDrawBuffer::MoveCStr(int indent, std::string_view s, uint16_t attrs) {
  bool high = false;
  int i = indent;
  for (char ch : s) {
    if (ch == '~') {
      high = !high;
      continue;
    }
    if (InRange(i)) {
      (*this)[i] = {static_cast<uint8_t>(ch), (*this)[i].Attr};
      // With attrs 0x1F70, "~O~K" draws O in 0x1F and K in 0x70, and the result is 2.
      uint8_t a = high ? static_cast<uint8_t>(attrs >> 8) : static_cast<uint8_t>(attrs);
      if (a != 0) (*this)[i].Attr = a;
    }
    // Cells beyond the buffer are counted too.
    ++i;
  }
  return i - indent;
}

void TDrawBuffer::MoveBuf(int indent, const uint8_t* chars, uint8_t attr, int count) {
  for (int k = 0; k < count; ++k) {
    int i = indent + k;
    if (!InRange(i)) break;
    (*this)[i] = {chars[k], (*this)[i].Attr};
    if (attr != 0) (*this)[i].Attr = attr;
  }
}

void TDrawBuffer::PutAttribute(int indent, uint8_t attr) {
  if (InRange(indent)) (*this)[indent].Attr = attr;
}

void TDrawBuffer::PutChar(int indent, uint8_t c) {
  if (InRange(indent)) (*this)[indent] = {c, (*this)[indent].Attr};
}

int CStrLen(std::string_view s) {
  int n = 0;
  for (char ch : s)
    if (ch != '~') ++n;
  return n;
}

char HotKey(std::string_view s) {
  size_t p = s.find('~');
  if (p == std::string_view::npos || p + 1 >= s.size()) return 0;
  unsigned char c = static_cast<unsigned char>(s[p + 1]);
  // Only ASCII letters are raised; other characters are returned unchanged.
  if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 32);
  return static_cast<char>(c);
}
