/*
 * Rejects inputs that have no real result before computing, then passes results that might be
 * infinite or NaN through finite(), which reports them as Overflow.
 */
#include "runtime/value/math.h"

#include <algorithm>
#include <cmath>

#include "runtime/value/numbers.h"

namespace forms {

namespace {
[[noreturn]] void fail(ErrorCode code) { throw RuntimeError(code); }

double finite(double r) {
  if (!std::isfinite(r)) fail(ErrorCode::Overflow);
  return r;
}
}  // namespace

Double Sqr(const Variant& x) {
  const double v = toDouble(x);
  if (v < 0) fail(ErrorCode::InvalidProcedureCall);
  return std::sqrt(v);
}

Double Sin(const Variant& x) { return finite(std::sin(toDouble(x))); }

Double Cos(const Variant& x) { return finite(std::cos(toDouble(x))); }

Double power(const Variant& base, const Variant& exponent) {
  const double b = toDouble(base);
  const double e = toDouble(exponent);
  if (e == 0) return 1;
  // No real value: a negative base to a fraction, and 0 to a negative power.
  if (b < 0 && e != std::trunc(e)) fail(ErrorCode::InvalidProcedureCall);
  // Must come before std::pow, whose infinity would be reported as Overflow instead.
  if (b == 0 && e < 0) fail(ErrorCode::InvalidProcedureCall);
  return finite(std::pow(b, e));
}

Long RGB(Integer red, Integer green, Integer blue) {
  auto part = [](Integer p) {
    if (p.value() < 0) fail(ErrorCode::InvalidProcedureCall);
    return std::min<int>(p.value(), 255);
  };
  // Red is the lowest byte: RGB(255, 128, 0) is 255 + 32768 = 33023.
  return Long(part(red) + part(green) * 0x100 + part(blue) * 0x10000);
}

}  // namespace forms
