// A terminal for tests: a fixed-size screen that keeps what was presented, a
// fake clock and a script of events that GetEvent plays back in order.
#pragma once
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "tv/term/Driver.h"

// Thrown when a program keeps asking for events after the script has run out,
// which means a loop (a modal dialog, say) waits for input no test gives it.
class THeadlessStall : public std::runtime_error {
 public:
  THeadlessStall() : std::runtime_error("headless script exhausted inside a loop") {}
};

class THeadlessDriver : public TDriver {
 public:
  explicit THeadlessDriver(int width = 80, int height = 25);

  TPoint Size() const override { return ScreenSize; }
  bool GetEvent(TEvent& event, int timeoutMs) override;
  void Present(const TScreenBuffer& screen, TPoint cursor, TCursorShape shape) override;
  void Bell() override { ++Bells; }
  void Suspend() override { ++Suspends; }
  void Resume() override { ++Resumes; }
  uint64_t NowMs() const override { return Clock; }

  // The script. Names are separated by blanks: Press("Ctrl-K B"); an unknown
  // name throws std::invalid_argument, so a typo fails the test at once.
  THeadlessDriver& Press(std::string_view names);
  THeadlessDriver& Keys(std::string_view names) { return Press(names); }
  // One key per character; UTF-8 is mapped to code page 866, '\n' is Enter.
  THeadlessDriver& Type(std::string_view text);
  THeadlessDriver& Post(const TEvent& event);
  THeadlessDriver& Click(int x, int y, uint8_t buttons = mbLeftButton);
  THeadlessDriver& DoubleClick(int x, int y, uint8_t buttons = mbLeftButton);
  THeadlessDriver& PressMouse(int x, int y, uint8_t buttons = mbLeftButton);
  THeadlessDriver& ReleaseMouse(int x, int y, uint8_t buttons = mbLeftButton);
  THeadlessDriver& MoveMouse(int x, int y);
  // Press at from, a move for every cell on the way, release at to.
  THeadlessDriver& Drag(TPoint from, TPoint to, uint8_t buttons = mbLeftButton);
  THeadlessDriver& Wheel(int x, int y, uint8_t direction);  // mwUp or mwDown
  // Time passes without input (with a button held the framework repeats).
  THeadlessDriver& Wait(int ms);
  THeadlessDriver& Resize(int width, int height);
  // Runs when the script gets here, e.g. to read a dialog's screen.
  THeadlessDriver& Then(std::function<void()> action);
  bool Pending() const { return !Script.empty(); }

  // What the last Present showed.
  std::string Text(int y) const;  // one row as UTF-8
  std::string Screen() const;     // all rows joined by '\n'
  uint8_t Attr(int x, int y) const;
  uint8_t Char(int x, int y) const;
  TPoint CursorPos() const { return Cursor; }
  TCursorShape CursorShape() const { return Shape; }
  const TScreenBuffer& Shown() const { return Last; }
  int BellCount() const { return Bells; }
  int PresentCount() const { return Presents; }
  int SuspendCount() const { return Suspends; }
  int ResumeCount() const { return Resumes; }
  // The bytes queued with SendWithNextFrame that frames have taken out.
  std::string TakeFrameBytes() { return std::exchange(FrameBytes, {}); }

  // GetEvent calls in a row with nothing to deliver before THeadlessStall.
  static constexpr int StallLimit = 2000;

 private:
  struct TItem {
    enum class TKind { Event, Wait, Resize, Action } Kind;
    TEvent Event;
    int Ms = 0;
    TPoint NewSize;
    std::function<void()> Action;
  };
  THeadlessDriver& PostMouse(uint16_t what, int x, int y, uint8_t buttons);

  std::deque<TItem> Script;
  TPoint ScreenSize;
  uint64_t Clock = 0;
  int IdleCalls = 0;
  TPoint MousePos;
  uint8_t MouseButtons = 0;

  TScreenBuffer Last;
  TPoint Cursor;
  TCursorShape Shape = TCursorShape::Hidden;
  int Bells = 0, Presents = 0, Suspends = 0, Resumes = 0;
  std::string FrameBytes;
};
