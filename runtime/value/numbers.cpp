#include "runtime/value/numbers.h"

#include <QDate>
#include <QLocale>
#include <QTime>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "runtime/value/date_serial.h"
#include "runtime/value/settings.h"

namespace forms {

namespace {

[[noreturn]] void fail(ErrorCode code) { throw RuntimeError(code); }

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

int hexDigit(char16_t c) {
  if (isDigit(c)) return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Collects a decimal number digit by digit as 0.DDD... x 10^exponent, so that a text of any length
// is read in a fixed buffer and std::from_chars does the rounding.
class DecimalBuilder {
 public:
  void digit(char16_t c) {
    any_ = true;
    // Leading zeros are not stored, only counted after the point: "0.05" keeps the digit 5 with a
    // shift of -1, which is 0.5e-1.
    if (count_ == 0 && c == u'0') {
      if (afterPoint_) --pointShift_;
      return;
    }
    // Digits beyond the buffer are dropped, but those before the point still raise the shift, so
    // the magnitude stays right.
    if (count_ < kMaxDigits) digits_[count_++] = static_cast<char>(c);
    if (!afterPoint_) ++pointShift_;
  }
  void point() { afterPoint_ = true; }
  void exponentDigit(char16_t c) {
    // Growth stops at the cap, so a long run of exponent digits cannot overflow the integer.
    if (exponent_ < kExponentCap) exponent_ = exponent_ * 10 + (c - u'0');
  }
  void negativeExponent() { exponentNegative_ = true; }
  bool any() const { return any_; }

  // Overflow beyond Double; a value too small for Double is 0.
  double value(bool negative) const {
    if (count_ == 0) return 0;
    // For "12.5e3" the digits are 125 and the point shift is 2, so the scale is 5 and the text
    // becomes 0.125e5.
    const long long scale = pointShift_ + (exponentNegative_ ? -exponent_ : exponent_);
    // Double ends near 1e308 and 1e-324, so these early exits cut off no representable value, and
    // they keep the scale short enough for the spare room in the buffer.
    if (scale > 400) fail(ErrorCode::Overflow);
    if (scale < -400) return 0;
    char text[kMaxDigits + 16];
    char* p = text;
    *p++ = '0';
    *p++ = '.';
    for (int i = 0; i < count_; ++i) *p++ = digits_[i];
    *p++ = 'e';
    p = std::to_chars(p, text + sizeof text, scale).ptr;
    double v = 0;
    const auto r = std::from_chars(text, p, v);
    // from_chars reports too large and too small with the same code; the sign of the scale tells
    // them apart.
    if (r.ec == std::errc::result_out_of_range) {
      if (scale > 0) fail(ErrorCode::Overflow);
      return 0;
    }
    return negative ? -v : v;
  }

 private:
  // Enough digits for the exact rounding of any Double.
  static constexpr int kMaxDigits = 780;
  static constexpr long long kExponentCap = 100000;
  char digits_[kMaxDigits];
  int count_ = 0;
  long long pointShift_ = 0;
  long long exponent_ = 0;
  bool exponentNegative_ = false;
  bool afterPoint_ = false;
  bool any_ = false;
};

// "&H"/"&O" numbers fit 16 bits when they can and are then signed 16-bit ("&HFFFF" is -1),
// otherwise 32 bits; more is Overflow.
class RadixBuilder {
 public:
  explicit RadixBuilder(int radix) : radix_(radix) {}
  bool digit(char16_t c) {
    const int d = hexDigit(c);
    if (d < 0 || d >= radix_) return false;
    value_ = value_ * radix_ + d;
    // Checked after each digit, so the 64-bit value cannot wrap before the error is raised.
    if (value_ > 0xFFFFFFFFu) fail(ErrorCode::Overflow);
    any_ = true;
    return true;
  }
  bool any() const { return any_; }
  double value() const {
    // The value decides, not the number of digits: &H0000FFFF is also -1, &H8000 is -32768 and
    // &H10000 is 65536.
    if (value_ <= 0xFFFFu) return static_cast<std::int16_t>(static_cast<std::uint16_t>(value_));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value_));
  }

 private:
  int radix_;
  std::uint64_t value_ = 0;
  bool any_ = false;
};

// Val skips these anywhere in the text, even between digits.
bool isValBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }

// A cursor that yields a null character at the end, which is no digit, sign or mark, so reading
// loops stop there without a bounds check. When blanks are skipped, peek() moves past them, so
// next() must follow a peek() to step over the character just seen.
class TextReader {
 public:
  TextReader(QStringView text, bool skipValBlanks) : text_(text), skipValBlanks_(skipValBlanks) {}
  char16_t peek() {
    while (skipValBlanks_ && at_ < text_.size() && isValBlank(text_[at_].unicode())) ++at_;
    return at_ < text_.size() ? text_[at_].unicode() : u'\0';
  }
  void next() { ++at_; }
  bool atEnd() {
    peek();
    return at_ >= text_.size();
  }

 private:
  QStringView text_;
  qsizetype at_ = 0;
  bool skipValBlanks_;
};

// The digits after a "&": "H" for hexadecimal, "O" or nothing for octal.
RadixBuilder readRadix(TextReader& in) {
  const char16_t c = in.peek();
  int radix = 8;
  if (c == u'H' || c == u'h') {
    radix = 16;
    in.next();
  } else if (c == u'O' || c == u'o') {
    in.next();
  }
  RadixBuilder number(radix);
  while (number.digit(in.peek())) in.next();
  return number;
}

bool isExponentMark(char16_t c) { return c == u'E' || c == u'e' || c == u'D' || c == u'd'; }

// Reads a text as a whole number by the user's settings: blanks only around it, nothing after it.
double parseText(QStringView text) {
  text = text.trimmed();
  if (text.isEmpty()) fail(ErrorCode::TypeMismatch);
  if (text.startsWith(u'&')) {
    TextReader in(text.sliced(1), false);
    const RadixBuilder number = readRadix(in);
    // Refuses "&H" for having no digits and "&H1G" for what is left over; Val reads them as 0 and
    // 1.
    if (!number.any() || !in.atEnd()) fail(ErrorCode::TypeMismatch);
    return number.value();
  }
  qsizetype at = 0;
  auto peek = [&] { return at < text.size() ? text[at].unicode() : u'\0'; };
  bool negative = false;
  if (peek() == u'+' || peek() == u'-') {
    negative = peek() == u'-';
    ++at;
  }
  DecimalBuilder number;
  while (isDigit(peek())) number.digit(text[at++].unicode());
  const QString& separator = settings().decimalSeparator;
  // Every text starts with an empty separator, so that case is ruled out first and no fraction is
  // read.
  if (!separator.isEmpty() && text.sliced(at).startsWith(separator)) {
    at += separator.size();
    number.point();
    while (isDigit(peek())) number.digit(text[at++].unicode());
  }
  if (!number.any()) fail(ErrorCode::TypeMismatch);
  if (isExponentMark(peek())) {
    ++at;
    if (peek() == u'+' || peek() == u'-') {
      if (peek() == u'-') number.negativeExponent();
      ++at;
    }
    // The mark needs digits here: "1E" is a TypeMismatch, whereas Val reads it as 1.
    if (!isDigit(peek())) fail(ErrorCode::TypeMismatch);
    while (isDigit(peek())) number.exponentDigit(text[at++].unicode());
  }
  if (at != text.size()) fail(ErrorCode::TypeMismatch);
  return number.value(negative);
}

// Writes a floating number with at most `digits` significant digits, trailing zeros dropped.
// The positional form is used for decimal exponents from -4 up to digits - 1, the exponent form
// ("1.5E+07", "1E-05") outside that, the same rule for Str and for captions.
char* writeFloat(char* out, double v, int digits, bool zeroBeforePoint) {
  if (v == 0) {
    *out++ = '0';
    return out;
  }
  if (v < 0) *out++ = '-';
  char sci[40];
  // The library does the rounding here, and the code below only places digits. With 7 digits,
  // 1234567.8 becomes 1.234568e+06, so the mantissa is 1234568, the exponent 6 and the output
  // 1234568.
  const auto r = std::to_chars(sci, sci + sizeof sci, std::fabs(v), std::chars_format::scientific, digits - 1);
  const char* e = sci;
  while (*e != 'e') ++e;
  char mantissa[24];
  int count = 0;
  for (const char* p = sci; p != e; ++p)
    if (*p != '.') mantissa[count++] = *p;
  while (count > 1 && mantissa[count - 1] == '0') --count;
  int exponent = 0;
  // from_chars accepts a minus but not a plus, so the plus is stepped over.
  std::from_chars(e + (e[1] == '+' ? 2 : 1), r.ptr, exponent);

  if (exponent < -4 || exponent >= digits) {
    *out++ = mantissa[0];
    if (count > 1) {
      *out++ = '.';
      for (int i = 1; i < count; ++i) *out++ = mantissa[i];
    }
    *out++ = 'E';
    *out++ = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) *out++ = '0';
    return std::to_chars(out, out + 4, magnitude).ptr;
  }
  if (exponent < 0) {
    if (zeroBeforePoint) *out++ = '0';
    *out++ = '.';
    // 0.05 has exponent -2, so one zero goes between the point and the 5.
    for (int i = -1; i > exponent; --i) *out++ = '0';
    for (int i = 0; i < count; ++i) *out++ = mantissa[i];
    return out;
  }
  // Puts back zeros that were trimmed from the mantissa: 1500 has mantissa 15 and exponent 3.
  for (int i = 0; i <= exponent; ++i) *out++ = i < count ? mantissa[i] : '0';
  if (count > exponent + 1) {
    *out++ = '.';
    for (int i = exponent + 1; i < count; ++i) *out++ = mantissa[i];
  }
  return out;
}

// The digits of a number as Str (with its blank) or a caption shows them; false for other types.
bool writeNumber(char* buffer, char*& end, const Variant& value, bool forStr) {
  char* p = buffer;
  const double v = value.number();
  // The blank stands where a minus would: 5 gives " 5" and -5 gives "-5".
  if (forStr && !(v < 0)) *p++ = ' ';
  switch (value.type()) {
    case Variant::Type::Empty:
    case Variant::Type::Integer:
    case Variant::Type::Long:
      p = std::to_chars(p, buffer + 64, static_cast<std::int32_t>(v)).ptr;
      break;
    case Variant::Type::Single: p = writeFloat(p, v, 7, !forStr); break;
    case Variant::Type::Double: p = writeFloat(p, v, 15, !forStr); break;
    // A blank may already be in the buffer, but `end` is left alone, so the caller must ignore
    // both.
    default: return false;
  }
  end = p;
  return true;
}

QString dateText(double serial) {
  const double days = std::trunc(serial);
  long long seconds = std::llround(std::fabs(serial - days) * 86400);
  // A fraction just under 1 rounds to 86400, which QTime would wrap round to midnight.
  if (seconds > 86399) seconds = 86399;
  const bool showDate = days != 0;
  const bool showTime = seconds != 0 || !showDate;
  const QLocale c = QLocale::c();
  QString text;
  if (showDate)
    text = c.toString(detail::dayZero().addDays(static_cast<qint64>(days)), settings().shortDateFormat);
  if (showDate && showTime) text += u' ';
  if (showTime) text += c.toString(QTime(0, 0).addSecs(static_cast<int>(seconds)), settings().timeFormat);
  return text;
}

QString booleanText(const Variant& value) {
  return value.number() != 0 ? QStringLiteral("True") : QStringLiteral("False");
}


}  // namespace

// Stops at the first character that does not fit and keeps what it has: "1 2abc" gives 12 and
// "abc" gives 0. A number that is too large still raises Overflow. The decimal sign is a point
// whatever the user's separator.
Double Val(QStringView text) {
  TextReader in(text, true);
  if (in.peek() == u'&') {
    in.next();
    return readRadix(in).value();
  }
  bool negative = false;
  if (in.peek() == u'+' || in.peek() == u'-') {
    negative = in.peek() == u'-';
    in.next();
  }
  DecimalBuilder number;
  while (isDigit(in.peek())) {
    number.digit(in.peek());
    in.next();
  }
  if (in.peek() == u'.') {
    in.next();
    number.point();
    while (isDigit(in.peek())) {
      number.digit(in.peek());
      in.next();
    }
  }
  if (number.any() && isExponentMark(in.peek())) {
    in.next();
    if (in.peek() == u'+' || in.peek() == u'-') {
      if (in.peek() == u'-') number.negativeExponent();
      in.next();
    }
    while (isDigit(in.peek())) {
      number.exponentDigit(in.peek());
      in.next();
    }
  }
  return number.value(negative);
}

QString Str(const Variant& value) {
  char buffer[64];
  char* end = buffer;
  if (writeNumber(buffer, end, value, true)) return QString::fromLatin1(buffer, end - buffer);
  switch (value.type()) {
    case Variant::Type::Boolean: return booleanText(value);
    // The text becomes a Double first, so the recursion goes one level deep; text that is not a
    // number raises TypeMismatch.
    case Variant::Type::Text: return Str(Variant(toDouble(value)));
    default: return dateText(value.number());
  }
}

QString toText(const Variant& value) {
  switch (value.type()) {
    case Variant::Type::Empty: return QString();
    case Variant::Type::Text: return value.heldText();
    case Variant::Type::Boolean: return booleanText(value);
    case Variant::Type::Date: return dateText(value.number());
    default: break;
  }
  char buffer[64];
  char* end = buffer;
  writeNumber(buffer, end, value, false);
  QString text = QString::fromLatin1(buffer, end - buffer);
  const QString& separator = settings().decimalSeparator;
  if (separator != u"." && value.type() != Variant::Type::Integer && value.type() != Variant::Type::Long)
    text.replace(u'.', separator);
  return text;
}

// Only text is parsed and can fail in parseText; other types give their held number directly.
Double toDouble(const Variant& value) {
  return value.isText() ? parseText(value.heldText()) : value.number();
}

Integer toInteger(const Variant& value) {
  // nearbyint rounds half to even under the default rounding mode.
  const double r = std::nearbyint(toDouble(value));
  // Tested after rounding: 32767.4 passes, while 32767.5 rounds to 32768 and overflows. The
  // negated form also catches NaN, which must not reach the cast.
  if (!(r >= -32768 && r <= 32767)) fail(ErrorCode::Overflow);
  return Integer(static_cast<int>(r));
}

// Rounds as toInteger does, so 2.5 gives 2 and 3.5 gives 4; Double holds both bounds exactly.
Long toLong(const Variant& value) {
  const double r = std::nearbyint(toDouble(value));
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) fail(ErrorCode::Overflow);
  return Long(static_cast<long long>(r));
}

Single toSingle(const Variant& value) { return Single(toDouble(value)); }

}  // namespace forms
