// Feeds arbitrary bytes to the key decoder as if a terminal sent them.
// Nothing may crash or read out of bounds; the events must not depend on how
// the bytes were cut into reads (whole, or one byte at a time), and once the
// decoder is flushed outside a paste nothing may stay pending.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "tv/term/InputParser.h"

namespace {

struct TDecoded {
  int What, Code, Shift, Buttons;
  int X, Y;
  bool operator==(const TDecoded&) const = default;
};

std::vector<TDecoded> Drain(TInputParser& p) {
  std::vector<TDecoded> out;
  TEvent e;
  while (p.Next(e)) {
    const bool key = e.What == evKeyDown;
    out.push_back({e.What, key ? e.KeyDown.KeyCode : uint16_t(0),
                   key ? e.KeyDown.ControlKeyState : e.Mouse.ControlKeyState,
                   key ? uint16_t(0) : e.Mouse.Buttons, key ? 0 : e.Mouse.Where.X,
                   key ? 0 : e.Mouse.Where.Y});
  }
  return out;
}

std::vector<TDecoded> Decode(std::string_view bytes, bool byteByByte) {
  TInputParser p;
  std::vector<TDecoded> events;
  if (byteByByte) {
    for (size_t i = 0; i < bytes.size(); ++i) {
      p.Feed(bytes.substr(i, 1));
      for (const TDecoded& d : Drain(p)) events.push_back(d);
    }
  } else {
    p.Feed(bytes);
    events = Drain(p);
  }
  p.Flush();
  for (const TDecoded& d : Drain(p)) events.push_back(d);
  if (!p.InPaste() && p.Pending()) std::abort();
  (void)p.TakeDropped();
  return events;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (Decode(bytes, false) != Decode(bytes, true)) std::abort();
  return 0;
}
