// Decodes the bytes a terminal sends (UTF-8 text, control codes, the escape
// sequences of xterm, tmux, screen and the Linux console, SGR and X10 mouse
// reports, bracketed paste) into key and mouse events.
//
// The parser is pure: it knows no clock. Input that may still be the start of
// a longer sequence (a lone ESC above all) stays pending until more bytes come
// or the driver, after its escape delay without input, calls Flush.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "tv/term/Event.h"

class TInputParser {
 public:
  void Feed(std::string_view bytes);
  // Takes the next decoded event; false when none is ready.
  bool Next(TEvent& event);
  bool HasEvents() const { return !Events.empty(); }

  // Bytes wait for more: an incomplete sequence or character, or the rest of an
  // overlong sequence that is being dropped.
  bool Pending() const { return !Buffer.empty() || Skip != TSkip::None; }
  // The pending input is a lone ESC, which Flush turns into kbEsc.
  bool EscPending() const { return !Pasting && Buffer == "\x1b"; }
  // No more bytes are coming soon: a lone ESC becomes kbEsc, ESC with one
  // character its Alt key, anything else incomplete is dropped.
  void Flush();

  // Inside a bracketed paste, whose keys carry kbInsState.
  bool InPaste() const { return Pasting; }
  // Ends a paste whose end mark never came (the driver's safety net).
  void EndPaste() {
    Pasting = false;
    PasteAfterCr = false;
  }

  // Characters dropped since the last call because code page 866 lacks them
  // or they were broken UTF-8; the driver rings the bell for them.
  size_t TakeDropped();
  // Mouse buttons held according to the reports so far.
  uint8_t Buttons() const { return HeldButtons; }

 private:
  // Each decoder gets the undecoded input and returns how many bytes it
  // consumed; 0 means the input ends too early to tell (never when Final).
  size_t DecodeOne(std::string_view in);
  size_t DecodeText(std::string_view in, uint16_t shift);
  size_t DecodeEscape(std::string_view in);
  size_t DecodeAltText(std::string_view in);
  size_t DecodeCsi(std::string_view in, uint16_t extraShift);
  size_t DecodeSs3(std::string_view in, uint16_t extraShift);
  size_t DecodePaste(std::string_view in);

  // Meaning of complete sequences (InputSequences.cpp).
  void OnCsi(char prefix, const std::vector<int>& params, bool intermediate, char final,
             uint16_t extraShift);
  void OnSs3(const std::vector<int>& params, char final, uint16_t extraShift);
  void OnTildeKey(int number, uint16_t shift);
  void OnModifiedChar(int code, uint16_t shift);
  void OnMouse(int code, int x, int y, bool released);

  void Push(const TEvent& event) { Events.push_back(event); }

  // A sequence longer than any key is dropped as soon as it is known to be; the
  // bytes that still continue it are dropped one by one, up to its final byte, so
  // that the outcome does not depend on where the reads split it.
  enum class TSkip : uint8_t { None, CsiParams, CsiIntermediates, Ss3 };
  size_t Overlong(TSkip phase, size_t consumed) {
    Skip = phase;
    return consumed;
  }
  size_t SkipOverlong(std::string_view in);

  std::string Buffer;
  std::deque<TEvent> Events;
  TSkip Skip = TSkip::None;
  bool Final = false;
  bool Pasting = false;
  bool PasteAfterCr = false;
  uint8_t HeldButtons = 0;
  size_t Dropped = 0;
};

// The shift state of an xterm modifier parameter (2 Shift, 3 Alt, 5 Ctrl, ...).
uint16_t ShiftOfModifier(int modifier);
