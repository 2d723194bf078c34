// Message boxes: a centred dialog with a text and a row of buttons; the
// first button is the default and has the focus; Esc answers cmCancel.
#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "tv/FrameworkState.h"
#include "tv/term/Types.h"

// Kind of box (the low byte), which gives its title.
constexpr uint16_t mfWarning = 0x0000;       // "Warning"
constexpr uint16_t mfError = 0x0001;         // "Error"
constexpr uint16_t mfInformation = 0x0002;   // "Information"
constexpr uint16_t mfConfirmation = 0x0003;  // "Confirm"

// Buttons, shown in the order Yes, No, OK, Append, Cancel.
constexpr uint16_t mfYesButton = 0x0100;     // "~Y~es", cmYes
constexpr uint16_t mfNoButton = 0x0200;      // "~N~o", cmNo
constexpr uint16_t mfOKButton = 0x0400;      // "O~K~", cmOK
constexpr uint16_t mfCancelButton = 0x0800;  // "Cancel" ("~C~ancel" beside Append), cmCancel
constexpr uint16_t mfAppendButton = 0x1000;  // "~A~ppend", cmYes

constexpr uint16_t mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton;
constexpr uint16_t mfOKCancel = mfOKButton | mfCancelButton;

// Shows the box centred on the desktop, sized for the text, and returns
// the command of the button chosen (cmCancel for Esc or the close box).
// A text line that begins with code 3 is centred.
uint16_t MessageBox(std::string_view text, uint16_t options);
// The same in the given bounds (desktop coordinates).
uint16_t MessageBoxRect(const TRect& bounds, std::string_view text, uint16_t options);
// MessageBox with printf formatting of the text.
uint16_t MessageBoxF(uint16_t options, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// A button of a box with buttons of its own.
struct TBoxButton {
  const char* Title;
  uint16_t Command;
};

// MessageBox with the given buttons in place of the standard ones (Options gives
// the kind of box only); the first is the default. The hook is asked with Options.
uint16_t MessageBoxButtons(std::string_view text, uint16_t options,
                           std::span<const TBoxButton> buttons);

// The bounds MessageBox would give a text with these options.
TRect MessageBoxBounds(std::string_view text, uint16_t options);

// Framework.MessageBoxHook, when set, answers every message box instead.
