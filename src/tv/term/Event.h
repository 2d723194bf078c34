// Events: what the drivers deliver and the views handle.
#pragma once
#include <cstdint>

#include "tv/term/Types.h"

constexpr uint16_t evNothing = 0x0000;
constexpr uint16_t evMouseDown = 0x0001;
constexpr uint16_t evMouseUp = 0x0002;
constexpr uint16_t evMouseMove = 0x0004;
constexpr uint16_t evMouseAuto = 0x0008;
constexpr uint16_t evMouseWheel = 0x0020;
constexpr uint16_t evKeyDown = 0x0010;
constexpr uint16_t evCommand = 0x0100;
constexpr uint16_t evBroadcast = 0x0200;
constexpr uint16_t evMouse = evMouseDown | evMouseUp | evMouseMove | evMouseAuto | evMouseWheel;
constexpr uint16_t evKeyboard = evKeyDown;
constexpr uint16_t evMessage = 0xFF00;
// Not a view event: the terminal changed its size (the driver knows the new one).
constexpr uint16_t evResize = 0x0040;

constexpr uint8_t mbLeftButton = 0x01;
constexpr uint8_t mbRightButton = 0x02;
constexpr uint8_t mbMiddleButton = 0x04;
constexpr uint8_t mwUp = 0x01;  // wheel direction, in Mouse.Wheel
constexpr uint8_t mwDown = 0x02;

struct TEvent {
  uint16_t What = evNothing;
  struct MouseData {
    TPoint Where;         // screen coordinates until a view localises them
    uint8_t Buttons = 0;  // buttons held down
    bool Double = false;  // a second press within DoubleDelay at the same place
    uint8_t Wheel = 0;
    uint16_t ControlKeyState = 0;
  };
  struct KeyData {
    uint16_t KeyCode = 0;  // character code low, scan code high
    uint16_t ControlKeyState = 0;
    // A typed character that code page 866 lacks (KeyCode is then 0); a text that holds
    // it through a stand-in takes it, any other view leaves it.
    char32_t Unicode = 0;
    uint8_t CharCode() const { return static_cast<uint8_t>(KeyCode); }
    uint8_t ScanCode() const { return static_cast<uint8_t>(KeyCode >> 8); }
  };
  struct MessageData {
    uint16_t Command = 0;
    void* InfoPtr = nullptr;
    int32_t InfoInt = 0;  // the argument of a message that carries a number
  };
  MouseData Mouse;
  KeyData KeyDown;
  MessageData Message;

  static TEvent Key(uint16_t code, uint16_t shift = 0) {
    TEvent e;
    e.What = evKeyDown;
    e.KeyDown.KeyCode = code;
    e.KeyDown.ControlKeyState = shift;
    return e;
  }
  static TEvent UnicodeKey(char32_t c, uint16_t shift = 0) {
    TEvent e = Key(0, shift);
    e.KeyDown.Unicode = c;
    return e;
  }
  static TEvent Command(uint16_t cmd, void* info = nullptr) {
    TEvent e;
    e.What = evCommand;
    e.Message.Command = cmd;
    e.Message.InfoPtr = info;
    return e;
  }
  static TEvent Broadcast(uint16_t cmd, void* info = nullptr) {
    TEvent e;
    e.What = evBroadcast;
    e.Message.Command = cmd;
    e.Message.InfoPtr = info;
    return e;
  }
};
