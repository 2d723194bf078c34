/*
 * Turns typed keys and button broadcasts into single key characters and feeds them to CalcKey,
 * which edits the number as text or carries out the pending operator. Operand and Operate hold the
 * left side and the operator still to be applied, Number and Sign the right side as shown. Status
 * links the steps: csFirst means the next digit starts a new number, csValid that one is being
 * typed, csError that all keys but C are ignored. Store and the stream constructor must keep the
 * same field order.
 */
#include "app/CalculatorDisplay.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/CalculatorReal48.h"
#include "editor/EditorState.h"
#include "editor/TextEditor.h"
#include "tv/dialogs/Button.h"
#include "tv/objects/Stream.h"
#include "tv/term/CodePages.h"

namespace {
// The dialog's input line colour.
constexpr char DisplayPalette[] = "\x13";
// 15 digits, the point and the 10 decimals that SetDisplay prints.
constexpr size_t MaxResultText = 26;
constexpr const char* Operators = "+-*/=%";

// strchr also finds the terminating zero, so a zero character has to be ruled out first.
bool IsOperator(char c) { return c != 0 && std::strchr(Operators, c) != nullptr; }

// A stored number is digits with at most one point.
bool PlausibleNumber(const std::string& n) {
  if (n.empty()) return false;
  int points = 0;
  for (char c : n) {
    if (c == '.')
      ++points;
    else if (!std::isdigit(static_cast<unsigned char>(c)))
      return false;
  }
  // A trailing point as in "5." passes, since typing can leave one. A minus does not: the sign is
  // stored apart.
  return points <= 1;
}

// The key a typed key stands for, or 0.
char KeyOf(const TEvent& event) {
  switch (event.KeyDown.KeyCode) {
    case kbBack:
      return CalcBackspace;
    case kbEnter:
      return '=';
    case kbEsc:
      // With 0 HandleEvent leaves the event uncleared, so Esc is not used up here.
      return 0;
  }
  // C clears also when typed in the Russian layout (С is on its key).
  const char c = static_cast<char>(CommandKeyOf(event.KeyDown.CharCode()));
  if (c == '_' || c == CalcChangeSign) return CalcChangeSign;
  if (c == 8) return CalcBackspace;
  if ((c >= '0' && c <= '9') || c == '.' || c == 'C' || IsOperator(c)) return c;
  return 0;
}
}  // namespace

TCalcDisplay::TCalcDisplay(const TRect& bounds) : TView(bounds) {
  Options |= ofSelectable;
  EventMask = evKeyDown | evBroadcast;
  Clear();
}

TCalcDisplay::TCalcDisplay(TStream& s) : TView(TRect()) {
  LoadView(s);
  const uint8_t status = s.Read8();
  uint8_t number[MaxDigits + 1];
  s.Read(number, sizeof number);
  const char sign = static_cast<char>(s.Read8());
  const char operate = static_cast<char>(s.Read8());
  TReal48 operand;
  s.Read(operand.data(), operand.size());
  if (!s.Ok()) return;
  // The length byte can be as high as 255 in a damaged stream; the limit keeps the copy inside the
  // 16-byte array until the check below refuses it.
  const std::string text(reinterpret_cast<const char*>(number + 1),
                         std::min<size_t>(number[0], MaxDigits));
  if (status > csError || number[0] > MaxDigits || (status != csError && !PlausibleNumber(text))) {
    s.Error(stReadError);
    return;
  }
  // Members change only from here on, so a failed load keeps the defaults. An unknown sign or
  // operator is not refused but becomes ' ' or '='.
  Status = static_cast<TStatus>(status);
  Number = Status == csError ? "Error" : text;
  Sign = sign == '-' ? '-' : ' ';
  Operate = IsOperator(operate) ? operate : '=';
  Operand = FromReal48(operand);
}

void TCalcDisplay::Store(TStream& s) const {
  TView::Store(s);
  s.Write8(Status);
  // Zeroed and written at full size: the record has a fixed length and no stray bytes after a
  // short number.
  uint8_t number[MaxDigits + 1] = {};
  number[0] = static_cast<uint8_t>(std::min(Number.size(), MaxDigits));
  std::memcpy(number + 1, Number.data(), number[0]);
  s.Write(number, sizeof number);
  s.Write8(static_cast<uint8_t>(Sign));
  s.Write8(static_cast<uint8_t>(Operate));
  // Rounds to the shorter mantissa, so a reloaded operand may differ slightly from the one in
  // memory.
  const TReal48 operand = ToReal48(Operand);
  s.Write(operand.data(), operand.size());
}

TPalette TCalcDisplay::GetPalette() const { return TPalette(DisplayPalette, 1); }

std::string TCalcDisplay::Text() const { return (Sign == '-' ? "-" : "") + Number; }

void TCalcDisplay::Draw() {
  const uint8_t color = MapColor(1);
  TDrawBuffer b;
  b.MoveChar(0, ' ', color, Size.X);
  // The number ends one column before the right edge, its sign before it.
  const int at = Size.X - static_cast<int>(Number.size()) - 2;
  // In an 18-column view "12" gives at = 14: sign in column 14, digits in 15 and 16, column 17
  // blank.
  b.MoveChar(at, static_cast<uint8_t>(Sign), color, 1);
  b.MoveStr(at + 1, Number, color);
  WriteLine(0, 0, Size.X, 1, b);
}

void TCalcDisplay::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What == evKeyDown) {
    if (event.KeyDown.KeyCode == kbCtrlIns) {
      CopyToClipboard();
      ClearEvent(event);
    } else if (const char key = KeyOf(event)) {
      CalcKey(key);
      ClearEvent(event);
    }
  } else if (event.What == evBroadcast && event.Message.Command == cmCalcButton) {
    auto* button = static_cast<TView*>(event.Message.InfoPtr);
    if (auto* b = dynamic_cast<TButton*>(button); b && !b->Title.empty())
      CalcKey(b->Title == CalcSignLabel() ? CalcChangeSign : b->Title[0]);
    ClearEvent(event);
  }
}

const std::string& CalcSignLabel() {
  static const std::string label(1, static_cast<char>(StandInCode(TCodePage::Win1251, U'\u00B1')));
  return label;
}

void TCalcDisplay::CopyToClipboard() const {
  TTextEditor* clipboard = EditorState.Clipboard;
  if (!clipboard || Status == csError) return;
  // As a block copied there: Shift-Ins puts the number into a text.
  const std::string text = Text();
  clipboard->Text.InsertChars(text.data(), static_cast<int32_t>(text.size()), true);
}

void TCalcDisplay::Clear() {
  Status = csFirst;
  Number = "0";
  Sign = ' ';
  // Operand may keep its old value: with '=' pending, the next operator takes the typed number and
  // never reads Operand.
  Operate = '=';
}

void TCalcDisplay::Error() {
  Status = csError;
  Number = "Error";
  Sign = ' ';
}

void TCalcDisplay::CheckFirst() {
  // After 12 and +, typing 5 shows "5", not "125"; further digits find csValid and are appended.
  if (Status != csFirst) return;
  Status = csValid;
  Number = "0";
  Sign = ' ';
}

double TCalcDisplay::GetDisplay() const {
  const double v = std::strtod(Number.c_str(), nullptr);
  return Sign == '-' ? -v : v;
}

void TCalcDisplay::SetDisplay(double value) {
  if (!std::isfinite(value)) return Error();
  // Room for the largest double, which has 309 digits before the point.
  char text[400];
  std::snprintf(text, sizeof text, "%.10f", std::fabs(value));
  std::string n = text;
  // More than 15 digits before the point: the display cannot show it.
  if (n.size() > MaxResultText) return Error();
  // Cuts without rounding: 100000/3 prints as "33333.3333333333" and is shown as
  // "33333.333333333".
  if (n.size() > MaxDigits) n.resize(MaxDigits);
  // The test protects whole numbers: 100000000000000 fills all 15 places, loses its point in the
  // cut and must keep its zeros.
  if (n.find('.') != std::string::npos) {
    while (n.back() == '0') n.pop_back();
    if (n.back() == '.') n.pop_back();
  }
  Number = n;
  // A tiny negative result that prints as zero gets no minus.
  Sign = value < 0 && n != "0" ? '-' : ' ';
}

void TCalcDisplay::CalcKey(char key) {
  key = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
  if (Status == csError && key != 'C') return;
  if (key >= '0' && key <= '9') {
    CheckFirst();
    // Drops the leading zero, so 007 becomes "7". The limit below counts the point as a character
    // too.
    if (Number == "0") Number.clear();
    if (Number.size() < MaxDigits) Number += key;
  } else if (key == '.') {
    CheckFirst();
    if (Number.find('.') == std::string::npos && Number.size() < MaxDigits) Number += '.';
  } else if (key == CalcBackspace) {
    CheckFirst();
    // Number never becomes empty: deleting its last character leaves "0".
    if (Number.size() <= 1)
      Number = "0";
    else
      Number.pop_back();
  } else if (key == CalcChangeSign) {
    // Status stays as it is. After a result the flipped value can serve as the next operand, but a
    // new digit starts without a sign.
    Sign = Sign == '-' ? ' ' : '-';
  } else if (IsOperator(key)) {
    // Calculates only when a number was typed since the last operator; pressing + and then *
    // merely replaces the pending operator.
    if (Status == csValid) {
      // Must come before the calculation, because Error() sets csError and this would overwrite
      // it.
      Status = csFirst;
      double r = GetDisplay();
      // With + or - the percentage is taken of the operand: 200+10% gives r = 20 and shows 220.
      // Otherwise it is a plain fraction: 200*10% multiplies by 0.1.
      if (key == '%') r = Operate == '+' || Operate == '-' ? Operand * r / 100 : r / 100;
      switch (Operate) {
        case '+':
          SetDisplay(Operand + r);
          break;
        case '-':
          SetDisplay(Operand - r);
          break;
        case '*':
          SetDisplay(Operand * r);
          break;
        case '/':
          if (r == 0)
            Error();
          else
            SetDisplay(Operand / r);
          break;
        default:
          // Pending '=' or '%': there is no left side, so the number stands by itself.
          SetDisplay(r);
          break;
      }
    }
    if (Status != csError) {
      Operate = key;
      // Read back from the display, so calculation goes on with the digits shown: 1/3 and then *3
      // gives 0.9999999999.
      Operand = GetDisplay();
    }
  } else if (key == 'C') {
    Clear();
  } else {
    return;
  }
  DrawView();
}

std::vector<std::pair<std::string, std::string>> CalculatorKeyHelp() {
  return {
      {"0 to 9, .", "the number's digits and point"},
      {"+, -, *, /", "add, subtract, multiply, divide"},
      {"%", "percent: 200+10% gives 220"},
      {"Enter, =", "the result"},
      {"Backspace", "delete the last digit"},
      {"_", "change the sign"},
      {"C", "clear"},
      {"Ctrl-Ins", "copy the number to the local clipboard"},
  };
}
