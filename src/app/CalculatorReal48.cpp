/*
 * Converts by splitting the value into a fraction and a power of two and joining them again; both
 * directions rely on the same bias and mantissa width.
 */
#include "app/CalculatorReal48.h"

#include <cmath>

namespace {
constexpr int MantissaBits = 39;
constexpr uint64_t MantissaMask = (uint64_t{1} << MantissaBits) - 1;
constexpr int Bias = 129;
}  // namespace

TReal48 ToReal48(double value) {
  TReal48 r{};
  const bool negative = std::signbit(value);
  uint64_t mantissa = 0;
  int exponent = 0;
  if (std::isnan(value) || std::isinf(value)) {
    exponent = 255;
    mantissa = MantissaMask;
  } else if (value != 0) {
    // For -2.5, f is 0.625 and e is 2: the mantissa is 0.25 * 2^39 = 2^37, the exponent 130, and
    // byte 5 is 0x20, or 0xA0 with the sign.
    int e = 0;
    const double f = std::frexp(std::fabs(value), &e);  // f in [0.5, 1)
    // value = 1.m * 2^(e - 1); the stored exponent is e - 1 + Bias.
    mantissa = static_cast<uint64_t>(std::llround(std::ldexp(2 * f - 1, MantissaBits)));
    exponent = e - 1 + Bias;
    // Rounding can reach 2^39, one bit too many; the value is then the next power of two, with
    // mantissa 0.
    if (mantissa > MantissaMask) {
      mantissa = 0;
      ++exponent;
    }
    // Tested after the carry, which can lift exponent 0 to 1.
    if (exponent <= 0) return r;
    if (exponent > 255) {
      exponent = 255;
      mantissa = MantissaMask;
    }
  } else {
    return r;
  }
  r[0] = static_cast<uint8_t>(exponent);
  for (size_t i = 1; i <= 5; ++i) r[i] = static_cast<uint8_t>(mantissa >> (8 * (i - 1)));
  if (negative) r[5] |= 0x80;
  return r;
}

double FromReal48(const TReal48& bytes) {
  if (bytes[0] == 0) return 0;
  uint64_t mantissa = 0;
  for (size_t i = 5; i >= 1; --i) mantissa = (mantissa << 8) | bytes[i];
  const bool negative = (mantissa >> MantissaBits) & 1;
  mantissa &= MantissaMask;
  const double v =
      std::ldexp(1.0 + std::ldexp(static_cast<double>(mantissa), -MantissaBits), bytes[0] - Bias);
  return negative ? -v : v;
}
