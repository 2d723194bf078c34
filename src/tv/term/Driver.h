// The terminal as the framework sees it: a size, a stream of events and a
// screen to present. CursesDriver serves people, HeadlessDriver the tests.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tv/term/Event.h"
#include "tv/term/ScreenBuffer.h"

class TDriver {
 public:
  virtual ~TDriver() = default;
  virtual TPoint Size() const = 0;
  // Waits at most timeoutMs (0: do not wait, -1: forever) for the next raw
  // event: keys, mouse presses, releases, moves and wheel, or evResize.
  // Double clicks and auto-repeat are made by the framework from these.
  virtual bool GetEvent(TEvent& event, int timeoutMs) = 0;
  // Whether input has arrived that GetEvent would hand out without waiting
  // (a paste or held keys stream in: the screen need not follow every key).
  // False lets the program idle and wait, which a newer byte ends at once.
  virtual bool InputReady() { return false; }
  // Shows the buffer; only cells that changed since the last call are sent.
  virtual void Present(const TScreenBuffer& screen, TPoint cursor, TCursorShape shape) = 0;
  // Forgets what the terminal shows, so the next Present sends every cell.
  virtual void Invalidate() {}
  virtual void Bell() = 0;
  // Gives the terminal back (for a shell) and takes it again.
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
  // Whether the terminal shows no colours (the program then picks its
  // monochrome palette).
  virtual bool Monochrome() const { return false; }
  // Milliseconds since an arbitrary start; the framework's clock for double clicks.
  virtual uint64_t NowMs() const = 0;

  // Bytes for the terminal itself (a clipboard sequence) that go out with the
  // next frame, in its write and ahead of its cells, so no other output can
  // split them.
  void SendWithNextFrame(std::string_view bytes) { NextFrameBytes += bytes; }
  // The rows of the next Present's screen that may differ from the last
  // one's, one flag a row: a driver need not look at the others. Without
  // it every row may have changed.
  void NextFrameRows(const std::vector<uint8_t>& rows) {
    FrameRows.assign(rows.begin(), rows.end());
    HaveFrameRows = true;
  }

 protected:
  // What SendWithNextFrame queued; Present takes it.
  std::string TakeNextFrameBytes() { return std::exchange(NextFrameBytes, {}); }
  // The flags NextFrameRows gave for a screen of `height` rows, nullptr when
  // none were given; Present takes them.
  const uint8_t* TakeFrameRows(int height) {
    const bool given = std::exchange(HaveFrameRows, false);
    return given && height >= 0 && FrameRows.size() >= static_cast<size_t>(height)
               ? FrameRows.data()
               : nullptr;
  }

 private:
  std::string NextFrameBytes;
  std::vector<uint8_t> FrameRows;
  bool HaveFrameRows = false;
};
