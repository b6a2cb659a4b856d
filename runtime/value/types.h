#pragma once
// The runtime's typed numbers. Integer and Long are small wrappers whose + - * check the range and
// raise Overflow, so typed handler arithmetic reads `a * b` and fails like the runtime does; Single,
// Double and Boolean are the plain C++ types.

#include <concepts>
#include <cstdint>
#include <utility>

#include "runtime/error.h"

namespace forms {

using Single = float;
using Double = double;
using Boolean = bool;  // as a number, True is -1

namespace detail {
template <class T>
concept WholeNumber = std::integral<T> && !std::same_as<T, bool>;
// 2^128 - 2^103: a Double of this magnitude or more rounds to infinity as a Single.
inline constexpr double kSingleOverflow = 340282356779733661637539395458142568448.0;
}  // namespace detail

// 16-bit signed. Built from a whole number only: `Integer(2.5)` does not compile, because a float
// becomes an Integer by rounding (toInteger), never by truncation.
class Integer {
 public:
  constexpr Integer() = default;
  template <detail::WholeNumber T>
  constexpr explicit Integer(T value) : value_(static_cast<std::int16_t>(value)) {
    if (!std::in_range<std::int16_t>(value)) throw RuntimeError(ErrorCode::Overflow);
  }
  constexpr std::int16_t value() const { return value_; }
  friend constexpr auto operator<=>(Integer, Integer) = default;

 private:
  std::int16_t value_ = 0;
};

// 32-bit signed, checked the same way.
class Long {
 public:
  constexpr Long() = default;
  template <detail::WholeNumber T>
  constexpr explicit Long(T value) : value_(static_cast<std::int32_t>(value)) {
    if (!std::in_range<std::int32_t>(value)) throw RuntimeError(ErrorCode::Overflow);
  }
  constexpr explicit Long(Integer value) : value_(value.value()) {}
  constexpr std::int32_t value() const { return value_; }
  friend constexpr auto operator<=>(Long, Long) = default;

 private:
  std::int32_t value_ = 0;
};

constexpr Integer operator+(Integer a, Integer b) { return Integer(int{a.value()} + b.value()); }
constexpr Integer operator-(Integer a, Integer b) { return Integer(int{a.value()} - b.value()); }
constexpr Integer operator*(Integer a, Integer b) { return Integer(int{a.value()} * b.value()); }
constexpr Integer operator-(Integer a) { return Integer(-int{a.value()}); }

constexpr Long operator+(Long a, Long b) { return Long(std::int64_t{a.value()} + b.value()); }
constexpr Long operator-(Long a, Long b) { return Long(std::int64_t{a.value()} - b.value()); }
constexpr Long operator*(Long a, Long b) { return Long(std::int64_t{a.value()} * b.value()); }
constexpr Long operator-(Long a) { return Long(-std::int64_t{a.value()}); }

// a Mod b: the remainder of the whole division, with the sign of a; b = 0 is Division by zero.
constexpr Integer Mod(Integer a, Integer b) {
  if (b.value() == 0) throw RuntimeError(ErrorCode::DivisionByZero);
  return Integer(a.value() % b.value());
}
constexpr Long Mod(Long a, Long b) {
  if (b.value() == 0) throw RuntimeError(ErrorCode::DivisionByZero);
  return Long(std::int64_t{a.value()} % b.value());
}

}  // namespace forms
