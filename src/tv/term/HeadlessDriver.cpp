/*
 * Plays a queued script as the terminal's input and keeps the last presented screen for reading
 * back. The builder calls append items and return the driver for chaining; nothing takes effect on
 * the program until GetEvent takes the items from the front, in order. Time is simulated: the
 * clock moves only as GetEvent runs, and no call sleeps. A program that keeps asking while the
 * script makes no progress is ended by THeadlessStall.
 */
#include "tv/term/HeadlessDriver.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "tv/term/CodePages.h"
#include "tv/term/Cp866.h"
#include "tv/term/KeyNames.h"
#include "tv/term/Keys.h"
#include "tv/term/NamedKeys.h"

THeadlessDriver::THeadlessDriver(int width, int height) : ScreenSize{width, height} {}

bool THeadlessDriver::GetEvent(TEvent& event, int timeoutMs) {
  while (!Script.empty()) {
    TItem& item = Script.front();
    switch (item.Kind) {
      case TItem::TKind::Event:
        event = item.Event;
        Script.pop_front();
        // Each delivered event costs one millisecond, so successive events have distinct times.
        ++Clock;
        IdleCalls = 0;
        return true;
      case TItem::TKind::Resize:
        // The size changes when the item is played, not when Resize queues it, so earlier events
        // still meet the old size.
        ScreenSize = item.NewSize;
        event = TEvent();
        event.What = evResize;
        Script.pop_front();
        ++Clock;
        IdleCalls = 0;
        return true;
      case TItem::TKind::Action: {
        // Taken out and popped before the call: an action that itself runs GetEvent then finds the
        // next item, not itself again. Whatever it posts goes behind the items already queued.
        auto action = std::move(item.Action);
        Script.pop_front();
        IdleCalls = 0;
        action();  // may add to the script
        continue;
      }
      case TItem::TKind::Wait: {
        // A wait is used up by the caller's timeouts. With 100 ms queued and a timeout of 30, four
        // calls return false after 30, 30, 30 and 10 ms; with -1 one call takes all 100. A timeout
        // of 0 takes nothing and counts towards the stall.
        const int step = timeoutMs < 0 ? item.Ms : std::min(timeoutMs, item.Ms);
        Clock += static_cast<uint64_t>(step);
        item.Ms -= step;
        if (item.Ms <= 0) Script.pop_front();
        if (step > 0) {
          IdleCalls = 0;
        } else if (++IdleCalls >= StallLimit) {
          throw THeadlessStall();  // polled without waiting, forever
        }
        return false;
      }
    }
  }
  // With the script empty, calls with a timeout count as idle too, since passing time can bring no
  // more input.
  if (++IdleCalls >= StallLimit) throw THeadlessStall();
  if (timeoutMs > 0) Clock += static_cast<uint64_t>(timeoutMs);
  return false;
}

void THeadlessDriver::Present(const TScreenBuffer& screen, TPoint cursor, TCursorShape shape) {
  Last = screen;
  Cursor = cursor;
  Shape = shape;
  ++Presents;
  // Queued bytes pile up over the frames, while the screen and cursor are replaced.
  FrameBytes += TakeNextFrameBytes();
}

THeadlessDriver& THeadlessDriver::Post(const TEvent& event) {
  TItem item{TItem::TKind::Event, event, 0, {}, {}};
  Script.push_back(std::move(item));
  return *this;
}

THeadlessDriver& THeadlessDriver::Press(std::string_view names) {
  std::vector<TEvent> keys;  // all names are checked before any is queued
  while (!names.empty()) {
    const size_t start = names.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    names.remove_prefix(start);
    // The last name has no space after it: find gives npos, which min cuts to the rest's length.
    const size_t end = std::min(names.find(' '), names.size());
    const std::string_view name = names.substr(0, end);
    TEvent event;
    if (!ParseKeyName(name, event))
      throw std::invalid_argument("unknown key name: " + std::string(name));
    keys.push_back(event);
    names.remove_prefix(end);
  }
  for (const TEvent& key : keys) Post(key);
  return *this;
}

THeadlessDriver& THeadlessDriver::Type(std::string_view text) {
  std::vector<TEvent> events;
  while (!text.empty()) {
    char32_t cp = 0;
    const int n = DecodeUtf8(text, cp);
    if (n <= 0) throw std::invalid_argument("text is no valid UTF-8");
    text.remove_prefix(static_cast<size_t>(n));
    const int byte = cp < 0x80 ? static_cast<int>(cp) : UnicodeToCp866(cp);
    // A control byte that ControlByteEvent turns down goes on to CharKeyEvent; when it accepts,
    // the event is already filled in and the branch stays empty.
    TEvent event;
    if (byte < 0)
      // As a terminal sends it: a character code page 866 lacks.
      event = TEvent::UnicodeKey(cp);
    else if (byte == '\n')
      event = TEvent::Key(kbEnter);
    else if (byte < 0x20 && ControlByteEvent(static_cast<uint8_t>(byte), event)) {
    } else
      event = CharKeyEvent(static_cast<uint8_t>(byte));
    events.push_back(event);
  }
  for (const TEvent& event : events) Post(event);
  return *this;
}

THeadlessDriver& THeadlessDriver::PostMouse(uint16_t what, int x, int y, uint8_t buttons) {
  TEvent event;
  event.What = what;
  event.Mouse.Where = {x, y};
  event.Mouse.Buttons = buttons;
  MousePos = {x, y};
  return Post(event);
}

THeadlessDriver& THeadlessDriver::PressMouse(int x, int y, uint8_t buttons) {
  // Held buttons are tracked as the script is built, and each event carries a copy of them.
  MouseButtons |= buttons;
  return PostMouse(evMouseDown, x, y, MouseButtons);
}

THeadlessDriver& THeadlessDriver::ReleaseMouse(int x, int y, uint8_t buttons) {
  // The release carries the buttons still held: letting go of left (1) with right (2) down posts
  // 2.
  MouseButtons &= static_cast<uint8_t>(~buttons);
  return PostMouse(evMouseUp, x, y, MouseButtons);
}

THeadlessDriver& THeadlessDriver::MoveMouse(int x, int y) {
  return PostMouse(evMouseMove, x, y, MouseButtons);
}

THeadlessDriver& THeadlessDriver::Click(int x, int y, uint8_t buttons) {
  PressMouse(x, y, buttons);
  return ReleaseMouse(x, y, buttons);
}

THeadlessDriver& THeadlessDriver::DoubleClick(int x, int y, uint8_t buttons) {
  // The four events play 1 ms apart, so the second press comes 2 ms after the first.
  Click(x, y, buttons);
  return Click(x, y, buttons);
}

THeadlessDriver& THeadlessDriver::Drag(TPoint from, TPoint to, uint8_t buttons) {
  PressMouse(from.X, from.Y, buttons);
  // One move for each cell of the longer axis. From (2,1) to (8,4) makes 6 steps, the third at
  // (5,2) as 1 + 3 * 3 / 6 truncates; the last lands exactly on the target. Equal points give no
  // steps, hence no division by zero.
  const int steps = std::max(std::abs(to.X - from.X), std::abs(to.Y - from.Y));
  for (int i = 1; i <= steps; ++i)
    MoveMouse(from.X + (to.X - from.X) * i / steps, from.Y + (to.Y - from.Y) * i / steps);
  return ReleaseMouse(to.X, to.Y, buttons);
}

THeadlessDriver& THeadlessDriver::Wheel(int x, int y, uint8_t direction) {
  TEvent event;
  event.What = evMouseWheel;
  event.Mouse.Where = {x, y};
  event.Mouse.Buttons = MouseButtons;
  event.Mouse.Wheel = direction;
  return Post(event);
}

THeadlessDriver& THeadlessDriver::Wait(int ms) {
  // A negative wait would turn the clock back when played.
  if (ms > 0) Script.push_back(TItem{TItem::TKind::Wait, {}, ms, {}, {}});
  return *this;
}

THeadlessDriver& THeadlessDriver::Resize(int width, int height) {
  Script.push_back(TItem{TItem::TKind::Resize, {}, 0, {width, height}, {}});
  return *this;
}

THeadlessDriver& THeadlessDriver::Then(std::function<void()> action) {
  Script.push_back(TItem{TItem::TKind::Action, {}, 0, {}, std::move(action)});
  return *this;
}

std::string THeadlessDriver::Text(int y) const {
  std::string row;
  if (y < 0 || y >= Last.Height) return row;
  // Glyphs are appended as UTF-8, so a byte offset in the result need not be a column.
  for (int x = 0; x < Last.Width; ++x)
    AppendUtf8(row, ScreenGlyph(Last.At(x, y).Char, Last.At(x, y).StandIns));
  return row;
}

std::string THeadlessDriver::Screen() const {
  std::string all;
  for (int y = 0; y < Last.Height; ++y) {
    if (y) all += '\n';
    all += Text(y);
  }
  return all;
}

uint8_t THeadlessDriver::Attr(int x, int y) const {
  return Last.Inside(x, y) ? Last.At(x, y).Attr : 0;
}

uint8_t THeadlessDriver::Char(int x, int y) const {
  return Last.Inside(x, y) ? Last.At(x, y).Char : 0;
}
