// The units of a text: a text position (or a number of characters), a line
// (or a number of lines) and a column, and a place in the text as a line
// and a column, apart from the screen's TPoint.
//
// Each unit is a number of its own type. It is made from a plain number and
// read as one, so arithmetic within one unit stays plain; but two units
// never meet in arithmetic or a comparison, and one never goes where
// another is asked: a line passed for a position does not compile.
#pragma once
#include <cstdint>
#include <type_traits>

template <class TTag>
struct TUnit {
  constexpr TUnit() = default;
  constexpr TUnit(int32_t value) : Value(value) {}
  constexpr operator int32_t() const { return Value; }
  TUnit& operator+=(int32_t n) {
    Value += n;
    return *this;
  }
  TUnit& operator-=(int32_t n) {
    Value -= n;
    return *this;
  }
  int32_t Value = 0;
};

using TOffset = TUnit<struct TOffsetTag>;
using TLineCount = TUnit<struct TLineTag>;
using TColumn = TUnit<struct TColumnTag>;

template <class A, class B>
concept DifferentUnits = !std::is_same_v<A, B>;

// Two units in one expression: a mistake the compiler reports.
template <class A, class B>
requires DifferentUnits<A, B>
void operator+(TUnit<A>, TUnit<B>) = delete;
template <class A, class B>
requires DifferentUnits<A, B>
void operator-(TUnit<A>, TUnit<B>) = delete;
template <class A, class B>
requires DifferentUnits<A, B>
void operator*(TUnit<A>, TUnit<B>) = delete;
template <class A, class B>
requires DifferentUnits<A, B>
void operator/(TUnit<A>, TUnit<B>) = delete;
template <class A, class B>
requires DifferentUnits<A, B>
void operator==(TUnit<A>, TUnit<B>) = delete;
template <class A, class B>
requires DifferentUnits<A, B>
void operator!=(TUnit<A>, TUnit<B>) = delete;
template <class A, class B>
requires DifferentUnits<A, B>
void operator<(TUnit<A>, TUnit<B>) = delete;
template <class A, class B>
requires DifferentUnits<A, B>
void operator<=(TUnit<A>, TUnit<B>) = delete;
template <class A, class B>
requires DifferentUnits<A, B>
void operator>(TUnit<A>, TUnit<B>) = delete;
template <class A, class B>
requires DifferentUnits<A, B>
void operator>=(TUnit<A>, TUnit<B>) = delete;

struct TTextPoint {
  TLineCount Line;
  TColumn Column;
};
