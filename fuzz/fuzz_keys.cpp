// Feeds arbitrary bytes to the key decoder as if a terminal sent them.
// Nothing may crash or read out of bounds; the events must not depend on how
// the bytes were cut into reads (whole, one byte at a time, or in pieces), and once the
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

// The bytes fed in reads of Step bytes (0: all at once).
std::vector<TDecoded> Decode(std::string_view bytes, size_t step) {
  TInputParser p;
  std::vector<TDecoded> events;
  if (step == 0) step = bytes.size() + 1;
  for (size_t i = 0; i < bytes.size(); i += step) {
    p.Feed(bytes.substr(i, step));
    for (const TDecoded& d : Drain(p)) events.push_back(d);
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
  const std::vector<TDecoded> whole = Decode(bytes, 0);
  // One byte at a time, and reads of a size the input's first byte picks.
  if (Decode(bytes, 1) != whole) std::abort();
  if (size > 0 && Decode(bytes, 2 + data[0] % 64) != whole) std::abort();
  return 0;
}
