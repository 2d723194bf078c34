// A gap buffer without any view: TBufferWith("ab|c") holds the text with
// the gap at '|' (at the start when there is none).
#pragma once
#include <string>
#include <string_view>

#include "editor/GapBuffer.h"

struct TBufferWith {
  explicit TBufferWith(std::string_view text, int32_t size = 256) {
    std::string t(text);
    size_t gap = t.find('|');
    if (gap != std::string::npos)
      t.erase(gap, 1);
    else
      gap = 0;
    Buf.Allocate(size);
    Buf.SetText(t);
    Buf.MoveGap(static_cast<int32_t>(gap));
  }
  TGapBuffer Buf;
};
