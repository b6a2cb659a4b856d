#include <cmath>
#include <limits>

#include "fixture.h"
#include "runtime/value/numbers.h"

namespace {

using namespace forms;
using valuetest::outcome;
using valuetest::q;
using NumbersTest = valuetest::ValueTest;

// Seventeen significant digits tell any two doubles apart, so a slightly wrong Val result cannot
// hide behind rounding; this is why 0.1 is expected as 0.10000000000000001.
QString number(double v) { return QString::number(v, 'g', 17); }

// Reading stops at the first character that does not fit, and an exponent without digits is
// dropped: "1e+" gives 1. Hexadecimal values wrap by size: &HFFFF is -1 as 16 bits, &H10000 is
// 65536, &HFFFFFFFF is -1 as 32 bits, and one digit more overflows.
TEST_F(NumbersTest, ValReadsTheLeadingNumber) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"3,5", "3"},
      {"12abc", "12"},
      {"abc", "0"},
      {"", "0"},
      {" 1 2 3", "123"},  // blanks are skipped even between digits
      {"1\t2\n3", "123"},
      {"  -1.5e2x", "-150"},
      {"1e3", "1000"},
      {"1D2", "100"},
      {"1e", "1"},
      {"1e+", "1"},
      {".5", "0.5"},
      {"-.5", "-0.5"},
      {"+5", "5"},
      {"--5", "0"},
      {"1.2.3", "1.2"},
      {"0.1", "0.10000000000000001"},
      {"000000000000000000000000000001.5", "1.5"},
      {"&HFFFF", "-1"},
      {"&H8000", "-32768"},
      {"&h7fff", "32767"},
      {"&H10000", "65536"},
      {"&HFFFFFFFF", "-1"},
      {"&H1G", "1"},
      {"&O17", "15"},
      {"&o177777", "-1"},
      {"&", "0"},
      {"1e-999", "0"},
      {"1e999", "error 6"},
      {"2e308", "error 6"},
      {"&H100000000", "error 6"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(outcome([&] { return number(Val(q(c.text))); }), q(c.expected)) << c.text;
  }
}

TEST_F(NumbersTest, ValReadsATextLongerThanAnyDouble) {
  // 400 digits of 1: the value is about 1.1E+399, beyond Double.
  EXPECT_EQ(outcome([] { return number(Val(QString(400, u'1'))); }), "error 6");
  // The value is 1E-501, too small for a Double: it becomes 0 without an error, unlike a value
  // that is too large.
  const QString tiny = "0." + QString(500, u'0') + "1";
  EXPECT_EQ(Val(tiny), 0.0);
  // Many digits alone are no overflow; the last one is far below Double precision, so the result
  // is exactly 1.
  const QString longOne = "1." + QString(900, u'0') + "1";
  EXPECT_EQ(Val(longOne), 1.0);
}

// A number that is not negative gets a leading blank, and the zero before the point is left out. A
// Single shows up to 7 digits and a Double up to 15; a whole number needing more, such as 15000000
// as a Single, switches to an exponent.
TEST_F(NumbersTest, StrWritesByTheHeldType) {
  const struct {
    Variant value;
    const char* expected;
  } cases[] = {
      {Variant(), " 0"},
      {Integer(0), " 0"},
      {Integer(-5), "-5"},
      {Long(-2147483647 - 1), "-2147483648"},
      {Single(0.5f), " .5"},
      {Double(-0.5), "-.5"},
      {Double(-0.0), " 0"},
      {Single(1.0f / 3), " .3333333"},
      {Double(2.0 / 3), " .666666666666667"},
      {Single(15000000.0f), " 1.5E+07"},
      {Single(8388609.0f), " 8388609"},
      {Single(-35152260.0f), "-3.515226E+07"},
      {Double(123456789012345.0), " 123456789012345"},
      {Double(1e15), " 1E+15"},
      {Double(1e-4), " .0001"},
      {Double(1e-5), " 1E-05"},
      {Double(-1.5e-300), "-1.5E-300"},
      {Double(std::numeric_limits<double>::max()), " 1.79769313486232E+308"},
      {Double(6.20000004768372), " 6.20000004768372"},
      // Printed results of the input-box pages: the sum kept in Double precision.
      {Double((8388609.0 + 0.25) * (8388609.0 + 0.25)), " 70368765149185.6"},
      {Double((8388609.0 + 0.25) * 2 / 2), " 8388609.25"},
      {true, "True"},
      {q("12"), " 12"},
      {q("abc"), "error 13"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(outcome([&] { return Str(c.value); }), q(c.expected)) << c.expected;
  }
}

// Two values part ways with Str entirely: Empty gives no text instead of " 0", and a text is
// passed on as typed, blanks included, instead of being read as a number.
TEST_F(NumbersTest, CaptionTextHasNoBlankAndAZeroBeforeThePoint) {
  const struct {
    Variant value;
    const char* expected;
  } cases[] = {
      {Variant(), ""},
      {Integer(-28), "-28"},
      {Long(32768), "32768"},
      {Double(0.5), "0.5"},
      {Double(-2.0 / 3), "-0.666666666666667"},
      {Double(1.0 / 3), "0.333333333333333"},
      {Double(std::pow(2.0, 0.5)), "1.4142135623731"},
      {Double(1e20), "1E+20"},
      {Double(5.0 * (0 - 32) / 9), "-17.7777777777778"},
      {Single(0.1f), "0.1"},
      {false, "False"},
      {q(" as typed "), " as typed "},
  };
  for (const auto& c : cases) EXPECT_EQ(toText(c.value), q(c.expected)) << c.expected;
}

TEST_F(NumbersTest, CaptionTextUsesTheUsersDecimalSeparator) {
  setSettings(Settings{.decimalSeparator = ",", .shortDateFormat = "dd.MM.yyyy", .timeFormat = "H:mm:ss"});
  EXPECT_EQ(toText(Double(2.5)), "2,5");
  EXPECT_EQ(toText(Double(1.5e-7)), "1,5E-07");
  EXPECT_EQ(toText(Integer(-28)), "-28");
  EXPECT_EQ(Str(Double(2.5)), " 2.5");  // Str always writes "."
  // Reading follows the separator too, so with a comma in force the point in "3.5" makes the text
  // no number.
  EXPECT_EQ(toDouble(q("3,5")), 3.5);
  EXPECT_EQ(outcome([] { return number(toDouble(q("3.5"))); }), "error 13");
}

// The range is checked after rounding: 32766.5 goes to the even 32766 and fits, 32767.5 goes to
// 32768 and fails, while -32768.5 goes to -32768 and fits.
TEST_F(NumbersTest, ConversionsRoundHalfToEvenAndCheckTheRange) {
  // The Single column shows the converted value as Str writes it.
  const struct {
    Variant value;
    const char* integer;
    const char* single;
  } cases[] = {
      {q("2.5"), "2", " 2.5"},
      {q("3.5"), "4", " 3.5"},
      {q("-2.5"), "-2", "-2.5"},
      {q(" 12 "), "12", " 12"},
      {q("1e3"), "1000", " 1000"},
      {q("&HFF"), "255", " 255"},
      {q(" &hffff "), "-1", "-1"},
      {q("&O17"), "15", " 15"},
      {q("&H"), "error 13", "error 13"},
      {q("&HFF 1"), "error 13", "error 13"},
      {q("&H100000000"), "error 6", "error 6"},
      {q(""), "error 13", "error 13"},
      {q("abc"), "error 13", "error 13"},
      {q("12abc"), "error 13", "error 13"},
      {q("1e"), "error 13", "error 13"},
      {q("40000"), "error 6", " 40000"},
      {q("1e999"), "error 6", "error 6"},
      {Double(32766.5), "32766", " 32766.5"},
      {Double(32767.5), "error 6", " 32767.5"},
      {Double(-32768.5), "-32768", "-32768.5"},
      {Double(1.1), "1", " 1.1"},
      {Double(3.4e38), "error 6", " 3.4E+38"},
      {Double(3.5e38), "error 6", "error 6"},
      {Variant(), "0", " 0"},
      {true, "-1", "-1"},
  };
  for (const auto& c : cases) {
    // The two conversions are judged separately, since a value such as 40000 overflows an Integer
    // and still fits a Single.
    EXPECT_EQ(outcome([&] { return QString::number(toInteger(c.value).value()); }), q(c.integer))
        << c.integer;
    EXPECT_EQ(outcome([&] { return Str(toSingle(c.value)); }), q(c.single)) << c.single;
  }
  EXPECT_EQ(toSingle(Double(1.1)), 1.1f);
  // Floats just above 1 are about 1.2E-07 apart, so 1.00000001 rounds to 1.
  EXPECT_EQ(toSingle(Double(1.00000001)), 1.0f);
  EXPECT_EQ(toLong(Double(2147483646.5)).value(), 2147483646);
  // The half rounds to the even 2147483648, one beyond the largest Long.
  EXPECT_EQ(outcome([] { return QString::number(toLong(Double(2147483647.5)).value()); }), "error 6");
}

}  // namespace
