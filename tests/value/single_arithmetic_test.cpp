// Single: arithmetic on Singles is worked at Double precision, and a value is rounded to the
// nearest float once, when it is stored into a Single, which fails with Overflow beyond its range.
#include <cmath>
#include <concepts>
#include <functional>
#include <limits>

#include "fixture.h"
#include "runtime/value/numbers.h"

namespace {

using namespace forms;
using valuetest::outcome;
using SingleTest = valuetest::ValueTest;

constexpr Single kX = 3;
static_assert(std::same_as<decltype(kX + kX), Double>);
static_assert(std::same_as<decltype(kX * 4 + 5), Double>);
static_assert(std::same_as<decltype(4 - kX * 7), Double>);
static_assert(std::same_as<decltype(Double(1) / 15 * kX), Double>);
static_assert(std::same_as<decltype(-kX), Single>);
// A quotient is the runtime's division, on Variants, which checks the divisor.
template <class A, class B>
concept Divisible = requires(A a, B b) { a / b; };
static_assert(!Divisible<Single, Single> && !Divisible<Single, int> && !Divisible<Double, Single>);
static_assert(std::same_as<decltype(Variant(kX) / Variant(kX)), Variant>);

TEST_F(SingleTest, StoringRoundsToTheNearestFloatOnceAndChecksTheRange) {
  const double limit = 0x1.ffffffp127;  // halfway between the largest float and 2^128
  const double belowLimit = std::nextafter(limit, 0.0);
  const float largest = std::numeric_limits<float>::max();
  const struct {
    double stored;
    float expected;
  } rounded[] = {
      {1.1, 1.1f},
      {16777217, 16777216},  // halfway between two floats: to the even one
      {belowLimit, largest},
      {-belowLimit, -largest},
      {1e-50, 0},  // below the smallest float: 0, no error
  };
  for (const auto& c : rounded) EXPECT_EQ(Single(c.stored).value(), c.expected) << c.stored;

  for (const double beyond : {limit, -limit, 3.5e38, std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()})
    EXPECT_EQ(outcome([&] { return Str(Single(beyond)); }), "error 6") << beyond;
}

TEST_F(SingleTest, AFormulaRoundsNothingOnTheWay) {
  const Single big = 3e38;
  const Single wide = 16777216;  // 2^24: the next float is 2 further on
  const struct {
    const char* formula;
    std::function<Double()> compute;
    Double expected;
  } cases[] = {
      {"x + x beyond the Single range", [&] { return big + big; }, Double(big) * 2},
      {"x * 4 - x * 3 back inside it", [&] { return big * 4 - big * 3; }, Double(big)},
      {"x + 1 between two floats", [&] { return wide + 1; }, 16777217},
      {"(x + 1) - x", [&] { return (wide + 1) - wide; }, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(c.compute(), c.expected) << c.formula;

  // Stored, the value is rounded once and checked.
  EXPECT_EQ(outcome([&] { return Str(Single(big + big)); }), "error 6");
  EXPECT_EQ(Str(Single(big * 4 - big * 3)), " 3E+38");
  EXPECT_EQ(Single(wide + 1), wide);
}

TEST_F(SingleTest, ComparisonsAndNegationAreExact) {
  const Single a = 1.1;
  EXPECT_TRUE(a > 1.1);  // the float nearest 1.1 lies above it
  EXPECT_TRUE(a == 1.1f);
  EXPECT_TRUE(a < Single(1.2));
  EXPECT_EQ(Str(-a), "-1.1");  // still a Single: 7 digits
  EXPECT_EQ(Str(Variant(Double(-a))), "-1.10000002384186");
}

}  // namespace
