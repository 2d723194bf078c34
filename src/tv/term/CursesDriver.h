// The terminal of a person: terminfo gives its sequences, a frame goes out
// in one write of the cells that changed (TFrameWriter); keys and mouse are
// read as raw bytes and decoded by TInputParser, the same on every terminal.
#pragma once
#include <termios.h>

#include <chrono>
#include <memory>
#include <string>

#include "tv/term/Driver.h"
#include "tv/term/FrameWriter.h"
#include "tv/term/InputParser.h"
#include "tv/term/LocaleCharset.h"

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
  // The terminal's sequences (CursesScreen.cpp).
  void InitCodes();
  void InitColours(TTerminalCodes& codes);
  void InitCursorShapes();
  void InitShifts(TTerminalCodes& codes);
  void InitErase(TTerminalCodes& codes) const;
  void InitGlyphs(TTerminalCodes& codes);
  // Into the program's screen and modes, and back out of them.
  void EnterScreen();
  std::string LeaveScreen() const;
  bool SetModes(const termios& modes);
  enum class TWait { Ready, TimedOut, Interrupted, Failed };
  void HandleResize();
  bool TakeResize(TEvent& event);
  // When the parser stops waiting for the rest of a sequence or a paste.
  std::chrono::steady_clock::time_point PatienceEnd() const;
  // Ends a wait whose time is up; true when that made events.
  bool EndPatience();
  using TClock = std::chrono::steady_clock;
  // One wait for the terminal until `until`, reading what came.
  TWait WaitForInput(TClock::time_point until, TClock::time_point now);
  TWait ReadInput();
  // The deadline timer: a deadline close to the armed one is taken as that one.
  TClock::time_point SnapToArmed(TClock::time_point until, TClock::time_point now) const;
  bool ArmDeadline(TClock::time_point until, TClock::time_point now);
  void DisarmDeadline();
  void SetCursorShape(TCursorShape shape);
  void SetCursorVisibility(int visibility);
  static void WriteOut(std::string_view bytes);  // all of it, to the terminal

  bool Active = false;
  bool Suspended = false;
  TInputParser Parser;
  std::unique_ptr<TLocaleCharset> Charset;
  int EscDelayMs = 25;
  std::chrono::steady_clock::time_point Start;
  std::chrono::steady_clock::time_point LastInput;
  bool MoreInput = true;  // the last read filled its buffer: more may wait
  TClock::time_point ArmedDeadline = TClock::time_point::max();  // max: none
  bool ReadWouldNotBlock = false;  // the terminal came non-blocking: waits poll

  TPoint TermSize{80, 25};
  termios ShellModes{};  // as the program found the terminal
  termios ProgramModes{};
  bool HaveShellModes = false;

  TColourMode ColourMode = TColourMode::Mono;
  TFrameWriter Frame;
  std::string Enter;  // into the program's screen: the alternate screen, known modes
  std::string CursorHide, CursorNormal, CursorBlock;
  TPoint ShownCursor{-1, -1};      // where the last frame left the cursor
  int ShownCursorShape = -1;       // DECSCUSR sent last, -1 none
  int ShownCursorVisibility = -1;  // 0 hidden, 1 normal, 2 block; -1 unknown
  // The Linux console knows no DECSCUSR; its "very visible" cursor is the block.
  bool BlockByVisibility = false;
  bool EnterPending = false;  // the program's screen and modes come with the first frame
  std::string Outgoing;       // the frame being made, for its one write
};
