#include "app/Calculator.h"

#include <string>

#include "app/CalculatorDisplay.h"
#include "app/Utilities.h"
#include "tv/Program.h"
#include "tv/dialogs/Button.h"
#include "tv/objects/TypeRegistry.h"
#include "tv/term/CodePages.h"

namespace {
const std::string Labels[20] = {"C", "\x1B", "%", "\xF1", "7", "8", "9", "/", "4", "5",
                                "6", "*",    "1", "2",    "3", "-", "0", ".", "=", "+"};

// Code page 866 has no plus-minus sign: the sign key shows it through the stand-in
// Windows-1251 pairs with it. A stored calculator may still hold the old label.
void ShowSignKey(TView* v) {
  auto* b = dynamic_cast<TButton*>(v);
  if (!b || (b->Title != Labels[3] && b->Title != CalcSignLabel())) return;
  b->Title = CalcSignLabel();
  b->TitleStandIns = static_cast<uint8_t>(TCodePage::Win1251);
}
}  // namespace

TCalculator::TCalculator() : TDialog(TRect(5, 3, 29, 18), "Calculator") {
  // A click on a calculator behind others presses the button at once.
  Options |= ofFirstClick;
  for (int i = 0; i < 20; ++i) {
    const int x = 2 + 5 * (i % 4), y = 4 + 2 * (i / 4);
    auto* b =
        Make<TButton>(TRect(x, y, x + 5, y + 2), Labels[i], cmCalcButton, bfNormal | bfBroadcast);
    // The display keeps the focus; the buttons only answer the mouse.
    b->Options &= static_cast<uint16_t>(~ofSelectable);
  }
  Display = Make<TCalcDisplay>(TRect(3, 2, 21, 3));
  for (auto& v : Subviews) ShowSignKey(v.get());
}

TCalculator::TCalculator(TStream& s) : TDialog(TRect(5, 3, 29, 18), "Calculator") {
  LoadWindow(s);
  for (auto& v : Subviews) {
    if (auto* d = dynamic_cast<TCalcDisplay*>(v.get())) Display = d;
    ShowSignKey(v.get());
  }
}

void RegisterCalculatorTypes() {
  RegisterType(10040, [](TStream& s) -> std::unique_ptr<TObject> {
    return std::make_unique<TCalcDisplay>(s);
  });
  RegisterType(10041, [](TStream& s) -> std::unique_ptr<TObject> {
    return std::make_unique<TCalculator>(s);
  });
}

void CalculatorCommand() {
  if (Application) Application->InsertWindow(std::make_unique<TCalculator>());
}
