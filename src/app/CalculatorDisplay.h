// TCalcDisplay: the calculator's one-line display and its arithmetic, a
// pocket calculator with one pending operator. It acts on the calculator's
// buttons (their broadcast carries the button) and on typed keys.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tv/View.h"

// The broadcast of the calculator's buttons.
constexpr uint16_t cmCalcButton = 100;

// The keys of the calculator besides digits, "." and the operators.
constexpr char CalcBackspace = 27;       // removes the last character
constexpr char CalcChangeSign = '\xF1';  // the plus-minus sign
// The sign key's label: the code that stands for the plus-minus sign in a Windows-1251
// text (code page 866 has none), which the button shows as that sign.
const std::string& CalcSignLabel();

class TCalcDisplay : public TView {
 public:
  enum TStatus : uint8_t { csFirst = 0, csValid = 1, csError = 2 };
  static constexpr size_t MaxDigits = 15;

  explicit TCalcDisplay(const TRect& bounds);
  explicit TCalcDisplay(TStream& s);

  void Draw() override;
  TPalette GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  uint32_t StreamType() const override { return 10040; }
  void Store(TStream& s) const override;

  // The number shown, into the local clipboard as its block (nothing on "Error").
  void CopyToClipboard() const;
  // One key: a digit, ".", CalcBackspace, CalcChangeSign, "C", "+", "-",
  // "*", "/", "=" or "%". After an error only "C" is taken.
  void CalcKey(char key);
  void Clear();
  // What the display shows: the sign (or nothing) and the number.
  std::string Text() const;

  TStatus Status = csFirst;
  std::string Number = "0";
  char Sign = ' ';
  char Operate = '=';
  double Operand = 0;

 private:
  void CheckFirst();
  void Error();
  double GetDisplay() const;
  void SetDisplay(double value);
};

// The keys the display takes and what they do, for the help.
std::vector<std::pair<std::string, std::string>> CalculatorKeyHelp();
