// The calculator: its arithmetic, its window of buttons, the display's stored
// form with its 6-byte real, and loading hostile records.
#include <gtest/gtest.h>

#include <cmath>

#include "app/Calculator.h"
#include "app/CalculatorDisplay.h"
#include "app/CalculatorReal48.h"
#include "app/Utilities.h"
#include "support/HeadlessApp.h"
#include "tv/DeskTop.h"
#include "tv/ViewStream.h"
#include "tv/dialogs/DialogStream.h"
#include "tv/objects/MemoryStream.h"

namespace {

// Keys in the calculator's own letters: '<' for the backspace arrow, '~' for
// the sign.
std::string Calculate(const std::string& keys) {
  // A new display for each call, so no pending operator or error passes from one key string to the
  // next.
  TCalcDisplay d(TRect(0, 0, 18, 1));
  for (char k : keys) d.CalcKey(k == '<' ? CalcBackspace : k == '~' ? CalcChangeSign : k);
  return d.Text();
}

// Percent after + or - is a share of the first operand: 50+10% adds 5, while 50*10% multiplies by
// 0.1. Results fill at most 15 characters, the point included, and surplus decimals are cut, not
// rounded: 99999999999999.7 has room for its 14 nines and a bare point, which is dropped. A
// product of 15 digits still fits, one of 16 is an error.
TEST(CalculatorKeys, WorkLikeAPocketCalculator) {
  struct {
    const char* Keys;
    const char* Shown;
  } cases[] = {
      {"", "0"},
      {"007", "7"},
      {"1.2.3", "1.23"},
      {"1234567890123456789", "123456789012345"},
      {"12<<<", "0"},
      {"12+7=", "19"},
      {"2+3*4=", "20"},  // one pending operator, no precedence
      {"7-9=", "-2"},
      {"5~+2=", "-3"},
      {"1/3=", "0.3333333333"},
      {"2/8=", "0.25"},
      {"0.1+0.2=", "0.3"},
      {"50+10%", "55"},
      {"50-10%", "45"},
      {"50*10%", "5"},
      {"50/10%", "500"},
      {"1/0=", "Error"},
      {"1/0=5+<~", "Error"},  // only C is taken after an error
      {"1/0=C4", "4"},
      {"12+C", "0"},
      {"99999999999999*9=", "899999999999991"},
      {"999999999999999*9=", "Error"},  // more digits before the point than it shows
      {"1000000/7=", "142857.14285714"},
      {"99999999999999.7*1=", "99999999999999"},  // no point left at the end
  };
  for (const auto& c : cases) EXPECT_EQ(Calculate(c.Keys), c.Shown) << c.Keys;
}

// Byte 0 is the exponent, 81h for 1; the top bit of the last byte is the sign, and the leading 1
// of the mantissa is not stored. So -10 = -1.25 * 2^3 has the exponent 81h + 3 = 84h, and its last
// byte is 80h for the sign plus 20h for the .25.
TEST(CalculatorReal48, KeepsTheOldSixByteLayout) {
  struct {
    double Value;
    TReal48 Bytes;
  } cases[] = {
      {0, {0, 0, 0, 0, 0, 0}},      {1, {0x81, 0, 0, 0, 0, 0}},    {-1, {0x81, 0, 0, 0, 0, 0x80}},
      {0.5, {0x80, 0, 0, 0, 0, 0}}, {3, {0x82, 0, 0, 0, 0, 0x40}}, {-10, {0x84, 0, 0, 0, 0, 0xA0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToReal48(c.Value), c.Bytes) << c.Value;
    EXPECT_EQ(FromReal48(c.Bytes), c.Value) << c.Value;
  }
  // Beside exponent and sign there is room for 39 mantissa bits, a relative step of about 1.8e-12,
  // so these values are compared with a tolerance instead of exactly.
  for (double v : {0.1, -1234567.875, 1e15, 1e-30})
    EXPECT_NEAR(FromReal48(ToReal48(v)), v, std::fabs(v) * 1e-11) << v;
  EXPECT_EQ(ToReal48(1e-60), (TReal48{}));  // below the format's range
  EXPECT_EQ(ToReal48(INFINITY)[0], 0xFF);
}

// Records begin with a type id, so the types are registered before a test reads an object back.
struct CalculatorStreamTest : ::testing::Test {
  CalculatorStreamTest() {
    RegisterViewTypes();
    RegisterDialogTypes();
    RegisterUtilityTypes();
  }
};

TEST_F(CalculatorStreamTest, TheWindowComesBackWithItsPendingSum) {
  TCalculator calc;
  for (char k : std::string("12.5~*")) calc.Display->CalcKey(k == '~' ? CalcChangeSign : k);
  TMemoryStream out;
  out.Put(&calc);
  TMemoryStream in(out.Bytes());
  auto loaded = in.Get<TCalculator>();
  ASSERT_TRUE(loaded && loaded->Display);
  EXPECT_EQ(loaded->Display->Text(), "-12.5");
  EXPECT_EQ(loaded->Display->Operate, '*');
  // Exact comparison works here because -12.5 is -1.5625 * 2^3 and fits the six-byte real without
  // loss.
  EXPECT_EQ(loaded->Display->Operand, -12.5);
  EXPECT_EQ(loaded->Title, "Calculator");
  // The loaded display must go on calculating: 2 starts a new number instead of extending -12.5,
  // and = applies the stored operator, giving -25.
  loaded->Display->CalcKey('2');
  loaded->Display->CalcKey('=');
  EXPECT_EQ(loaded->Display->Text(), "-25");
}

TEST_F(CalculatorStreamTest, RefusesImpossibleDisplayRecords) {
  TCalcDisplay d(TRect(3, 2, 21, 3));
  TMemoryStream out;
  out.Put(&d);
  const std::string good = out.Bytes();
  const size_t status = 4 + 34;  // type id, view record
  struct {
    size_t At;
    char Byte;
  } faults[] = {{status, 3}, {status + 1, 16}, {status + 2, 'x'}};
  // One byte at a time is changed, at offsets 38, 39 and 40, in a fresh copy of the good record,
  // so a refusal can only come from that byte.
  for (const auto& f : faults) {
    std::string bytes = good;
    bytes[f.At] = f.Byte;
    TMemoryStream in(bytes);
    EXPECT_FALSE(in.Get<TCalcDisplay>()) << f.At;
  }
  TMemoryStream truncated(good.substr(0, good.size() - 3));
  EXPECT_FALSE(truncated.Get<TCalcDisplay>());
  // The unchanged record loads, which shows that the refusals above come from the damage.
  TMemoryStream in(good);
  EXPECT_TRUE(in.Get<TCalcDisplay>());
}

TEST(CalculatorWindow, ButtonsAndKeysReachTheDisplay) {
  THeadlessApp<> T;
  CalculatorCommand();
  CalculatorCommand();  // several may be open
  int calculators = 0;
  T.App->DeskTop->ForEach(
      [&](TView* v) { calculators += dynamic_cast<TCalculator*>(v) != nullptr; });
  EXPECT_EQ(calculators, 2);
  auto* calc = dynamic_cast<TCalculator*>(T.App->DeskTop->Current);
  ASSERT_TRUE(calc);
  EXPECT_EQ(calc->GetBounds(), TRect(5, 3, 29, 18));
  EXPECT_FALSE(calc->GetState(sfModal));
  EXPECT_EQ(calc->Current, calc->Display);
  // Button i of the pad, on the screen.
  auto click = [&](int i) { T.Driver.Click(5 + 2 + 5 * (i % 4) + 1, 1 + 3 + 4 + 2 * (i / 4)); };
  click(4);   // 7
  click(19);  // +
  T.Driver.Type("5");
  T.Driver.Press("Enter");
  T.Run();
  EXPECT_EQ(calc->Display->Text(), "12");
  EXPECT_NE(T.Driver.Text(1 + 3 + 2).find(" 12   ║"), std::string::npos) << T.Driver.Text(6);
  T.Driver.Type("34_").Press("Backspace");
  T.Run();
  EXPECT_EQ(calc->Display->Text(), "-3");
  click(0);  // C
  T.Run();
  EXPECT_EQ(calc->Display->Text(), "0");
  T.Driver.Type("7");
  T.Run();
  EXPECT_EQ(calc->Display->Text(), "7");
  T.Driver.Type("с");  // the C key in the Russian layout
  T.Run();
  EXPECT_EQ(calc->Display->Text(), "0");
  // The sign key shows the plus-minus sign, which code page 866 lacks.
  EXPECT_NE(T.Driver.Text(8).find("\u00B1"), std::string::npos) << T.Driver.Text(8);
  T.Driver.Type("4");
  click(3);
  T.Run();
  EXPECT_EQ(calc->Display->Text(), "-4");
}

}  // namespace
