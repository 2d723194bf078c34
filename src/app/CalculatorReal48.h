// The 6-byte real in which the calculator's display keeps its operand in the
// desktop file: byte 0 the exponent biased by 129 (0 for the value zero),
// bytes 1 to 5 the mantissa, least significant first, its leading 1 implied
// and the sign in the top bit of byte 5.
#pragma once
#include <array>
#include <cstdint>

using TReal48 = std::array<uint8_t, 6>;

// Rounds to the 39 bits of the mantissa. Values too small for the format
// become zero; values too large, infinities and NaN become the largest value
// of their sign.
TReal48 ToReal48(double value);
// Every pattern of six bytes is a finite number.
double FromReal48(const TReal48& bytes);
