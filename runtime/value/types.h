#pragma once
// The runtime's typed numbers. Integer and Long are small wrappers whose + - * check the range and
// raise Overflow, so typed handler arithmetic reads `a * b` and fails like the runtime does. Single
// widens to Double for arithmetic and is rounded and checked once, when a value is stored into it.
// Double and Boolean are the plain C++ types.

#include <compare>
#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "runtime/error.h"

namespace forms {

using Double = double;
using Boolean = bool;  // as a number, True is -1

namespace detail {
template <class T>
concept WholeNumber = std::integral<T> && !std::same_as<T, bool>;
// 2^128 - 2^103: a Double of this magnitude or more rounds to infinity as a Single.
inline constexpr double kSingleOverflow = 340282356779733661637539395458142568448.0;
}  // namespace detail

// Single precision. A formula on Singles is worked at Double precision: + - * on a Single give
// the Double of the exact operands, so `x + x` and `x * 4 + 5` round nothing on the way, and
// storing the value into a Single rounds it to the nearest float once; beyond the Single range
// that is Overflow.
class Single {
 public:
  constexpr Single() = default;
  // Implicit, so that `const Single y = q * x + 2;` stores and a Single goes where a Double does.
  constexpr Single(Double value) : value_(rounded(value)) {}  // NOLINT
  constexpr operator Double() const { return value_; }        // NOLINT: exact
  constexpr float value() const { return value_; }
  // Negation is exact and keeps the type (Str writes a Single with 7 digits, a Double with 15).
  friend constexpr Single operator-(Single a) { return Single(-Double(a)); }

 private:
  static constexpr float rounded(Double value) {
    if (!(value > -detail::kSingleOverflow && value < detail::kSingleOverflow))
      throw RuntimeError(ErrorCode::Overflow);
    return static_cast<float>(value);
  }
  float value_ = 0;
};

namespace detail {
// A Single with a Single or a plain C++ number. Named here so that these operators, exact
// matches, win over both the built-in ones and Variant's (each of which needs a conversion).
template <class A, class B>
concept SingleOperands =
    (std::same_as<A, Single> || std::same_as<B, Single>) &&
    (std::same_as<A, Single> || (std::is_arithmetic_v<A> && !std::same_as<A, bool>)) &&
    (std::same_as<B, Single> || (std::is_arithmetic_v<B> && !std::same_as<B, bool>));
}  // namespace detail

template <class A, class B> requires detail::SingleOperands<A, B>
constexpr Double operator+(A a, B b) { return Double(a) + Double(b); }
template <class A, class B> requires detail::SingleOperands<A, B>
constexpr Double operator-(A a, B b) { return Double(a) - Double(b); }
template <class A, class B> requires detail::SingleOperands<A, B>
constexpr Double operator*(A a, B b) { return Double(a) * Double(b); }
// Not here: a quotient goes through the runtime's division (Variant), which checks the divisor.
template <class A, class B> requires detail::SingleOperands<A, B>
Double operator/(A a, B b) = delete;
template <class A, class B> requires detail::SingleOperands<A, B>
constexpr bool operator==(A a, B b) { return Double(a) == Double(b); }
template <class A, class B> requires detail::SingleOperands<A, B>
constexpr std::partial_ordering operator<=>(A a, B b) { return Double(a) <=> Double(b); }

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
