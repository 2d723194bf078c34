// The terminal of a person: ncursesw draws the screen; keys and mouse are
// read as raw bytes and decoded by TInputParser, the same on every terminal.
#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "tv/term/Driver.h"
#include "tv/term/InputParser.h"
#include "tv/term/LocaleCharset.h"

struct screen;

class TCursesDriver : public TDriver {
 public:
  // Takes the terminal; throws std::runtime_error with a message for the
  // user when standard input or output is no terminal or curses fails.
  TCursesDriver();
  ~TCursesDriver() override;
  TCursesDriver(const TCursesDriver&) = delete;
  TCursesDriver& operator=(const TCursesDriver&) = delete;

  // Whether standard input and output are a terminal the driver can take.
  static bool Available();

  TPoint Size() const override;
  bool GetEvent(TEvent& event, int timeoutMs) override;
  bool InputReady() override;
  void Present(const TScreenBuffer& screen, TPoint cursor, TCursorShape shape) override;
  void Invalidate() override;
  void Bell() override;
  void Suspend() override;
  void Resume() override;
  uint64_t NowMs() const override;
  bool Monochrome() const override { return ColourMode == TColourMode::Mono; }

  // Gives the terminal back for good (also run by the destructor and at exit).
  void Restore();

 private:
  enum class TColourMode { Colours16, Colours8, Mono };
  void InitColours();
  void InitCursorShapes();
  void InitGlyphs();
  int PairOf(uint8_t attr, unsigned& attrs) const;
  enum class TWait { Ready, TimedOut, Interrupted, Failed };
  void HandleResize();
  bool TakeResize(TEvent& event);
  // When the parser stops waiting for the rest of a sequence or a paste.
  std::chrono::steady_clock::time_point PatienceEnd() const;
  // Ends a wait whose time is up; true when that made events.
  bool EndPatience();
  // One poll of the terminal and the wake pipe, reading what came.
  TWait WaitForInput(int ms);
  void ReadInput();
  void SetCursorShape(TCursorShape shape);
  void QueueModes();  // the terminal modes into stdout's buffer, before the screen

  screen* Screen = nullptr;
  bool Active = false;
  bool Suspended = false;
  TInputParser Parser;
  std::unique_ptr<TLocaleCharset> Charset;
  int EscDelayMs = 25;
  std::chrono::steady_clock::time_point Start;
  std::chrono::steady_clock::time_point LastInput;

  TColourMode ColourMode = TColourMode::Mono;
  wchar_t Glyphs[256] = {};
  TScreenBuffer Shown;  // what the terminal shows
  bool Redraw = true;
  int ShownCursorShape = -1;  // DECSCUSR sent last, -1 none
  // The Linux console knows no DECSCUSR; its "very visible" cursor is the block.
  bool BlockByVisibility = false;
  bool ModesPending = false;  // the terminal modes go out with the first screen
  // What curses sends between the two goes out in one write, after Outgoing.
  void BeginCapture();
  void EndCapture();
  bool Capturing = false;
  std::string Outgoing;
  int Capture = -1;      // a memory file curses writes into while it updates
  int TerminalOut = -1;  // standard output meanwhile
};
