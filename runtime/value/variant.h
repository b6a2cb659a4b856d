#pragma once
// Variant: a value that knows its runtime type (Empty, Integer, Long, Single, Double, Boolean, text,
// date) and its operators. + - * keep the wider of the operand types and widen instead of failing
// (Integer to Long to Double); / and power give a Double; a text operand is converted first.

#include <QString>
#include <compare>
#include <concepts>

#include "runtime/value/types.h"

namespace forms {

class Variant {
 public:
  enum class Type : unsigned char { Empty, Integer, Long, Single, Double, Boolean, Text, Date };

  Variant() = default;
  Variant(Integer v) : type_(Type::Integer), number_(v.value()) {}
  Variant(Long v) : type_(Type::Long), number_(v.value()) {}
  Variant(Single v) : type_(Type::Single), number_(v.value()) {}
  Variant(Double v) : type_(Type::Double), number_(v) {}
  // Only a real bool: a pointer must not turn into a Boolean.
  template <std::same_as<bool> B>
  Variant(B v) : type_(Type::Boolean), number_(v ? -1 : 0) {}
  Variant(QString v) : type_(Type::Text), text_(std::move(v)) {}
  // A bare int literal does not compile: a handler names the constant's type, Integer(5) or Long(5),
  // as the runtime types it. (Other integer types are ambiguous and fail to compile too.)
  Variant(int) = delete;

  // A date value: days since 30 December 1899, the time of day as the fraction.
  static Variant fromDate(double serial);

  Type type() const { return type_; }
  bool isEmpty() const { return type_ == Type::Empty; }
  bool isText() const { return type_ == Type::Text; }
  // The held number of every type but text (Empty 0, True -1, a date its serial).
  double number() const { return number_; }
  // The held text; empty unless type() is Text.
  const QString& heldText() const { return text_; }

 private:
  Type type_ = Type::Empty;
  double number_ = 0;
  QString text_;
};

Variant operator+(const Variant& a, const Variant& b);
Variant operator-(const Variant& a, const Variant& b);
Variant operator*(const Variant& a, const Variant& b);
Variant operator/(const Variant& a, const Variant& b);
Variant operator-(const Variant& a);

// Text with text by character code; Empty with text as the empty text; otherwise as numbers.
std::partial_ordering operator<=>(const Variant& a, const Variant& b);
bool operator==(const Variant& a, const Variant& b);

}  // namespace forms
