#include "runtime/value/variant.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "runtime/value/numbers.h"

namespace forms {

namespace {

enum class Rank { Integer, Long, Single, Double };

struct Operand {
  Rank rank;
  double value;
};

// Empty counts as the Integer 0, a Boolean as an Integer, a date and a text as a Double.
Operand operand(const Variant& v) {
  switch (v.type()) {
    case Variant::Type::Empty:
    case Variant::Type::Integer:
    case Variant::Type::Boolean: return {Rank::Integer, v.number()};
    case Variant::Type::Long: return {Rank::Long, v.number()};
    case Variant::Type::Single: return {Rank::Single, v.number()};
    case Variant::Type::Double:
    case Variant::Type::Date: return {Rank::Double, v.number()};
    case Variant::Type::Text: break;
  }
  return {Rank::Double, toDouble(v)};
}

Rank common(Rank a, Rank b) {
  // A Single keeps 24 bits, too few for every Long, so the two meet in a Double.
  if ((a == Rank::Long && b == Rank::Single) || (a == Rank::Single && b == Rank::Long)) return Rank::Double;
  return std::max(a, b);
}


// A whole result leaving its type widens: Integer to Long to Double.
Variant whole(std::int64_t r, Rank rank) {
  if (rank == Rank::Integer && std::in_range<std::int16_t>(r)) return Integer(r);
  if (std::in_range<std::int32_t>(r)) return Long(r);
  return Double(static_cast<double>(r));
}

Variant floating(double r, Rank rank) {
  if (!std::isfinite(r)) throw RuntimeError(ErrorCode::Overflow);
  if (rank == Rank::Single && std::fabs(r) < detail::kSingleOverflow) return Single(r);
  return Double(r);
}

template <class Op>
Variant arithmetic(const Variant& a, const Variant& b, Op op) {
  const Operand x = operand(a);
  const Operand y = operand(b);
  const Rank rank = common(x.rank, y.rank);
  if (rank <= Rank::Long)
    return whole(op(static_cast<std::int64_t>(x.value), static_cast<std::int64_t>(y.value)), rank);
  return floating(op(x.value, y.value), rank);
}

}  // namespace

Variant Variant::fromDate(double serial) {
  Variant v;
  v.type_ = Type::Date;
  v.number_ = serial;
  return v;
}

Variant operator+(const Variant& a, const Variant& b) {
  // "+" joins two texts, and a text with Empty stays that text; a text meeting a number is read.
  if (a.isText() && (b.isText() || b.isEmpty())) return a.heldText() + b.heldText();
  if (a.isEmpty() && b.isText()) return b;
  return arithmetic(a, b, [](auto x, auto y) { return x + y; });
}

Variant operator-(const Variant& a, const Variant& b) {
  return arithmetic(a, b, [](auto x, auto y) { return x - y; });
}

Variant operator*(const Variant& a, const Variant& b) {
  return arithmetic(a, b, [](auto x, auto y) { return x * y; });
}

Variant operator/(const Variant& a, const Variant& b) {
  const double x = operand(a).value;
  const double y = operand(b).value;
  if (y == 0) throw RuntimeError(x == 0 ? ErrorCode::Overflow : ErrorCode::DivisionByZero);
  return floating(x / y, Rank::Double);
}

Variant operator-(const Variant& a) {
  const Operand x = operand(a);
  if (x.rank <= Rank::Long) return whole(-static_cast<std::int64_t>(x.value), x.rank);
  return floating(-x.value, x.rank);
}

std::partial_ordering operator<=>(const Variant& a, const Variant& b) {
  if ((a.isText() || a.isEmpty()) && (b.isText() || b.isEmpty()) && (a.isText() || b.isText()))
    return QString::compare(a.heldText(), b.heldText(), Qt::CaseSensitive) <=> 0;
  return operand(a).value <=> operand(b).value;
}

bool operator==(const Variant& a, const Variant& b) { return (a <=> b) == 0; }

}  // namespace forms
