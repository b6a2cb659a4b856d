/*
 * Compares the math functions and RGB with expected caption texts. The computations run through
 * outcome, so results and raised errors share one column.
 */
#include "fixture.h"
#include "runtime/value/math.h"
#include "runtime/value/numbers.h"

namespace {

using namespace forms;
using valuetest::outcome;
using valuetest::q;
using MathTest = valuetest::ValueTest;

TEST_F(MathTest, FunctionsTakeTheirArgumentAsDouble) {
  const struct {
    const char* what;
    std::function<Double()> compute;
    const char* expected;
  } cases[] = {
      {"Sqr 2", [] { return Sqr(Integer(2)); }, "1.4142135623731"},
      {"Sqr 0", [] { return Sqr(Variant()); }, "0"},
      {"Sqr -1", [] { return Sqr(Double(-1)); }, "error 5"},
      {"Sqr of a text", [] { return Sqr(q("9")); }, "3"},
      {"Sqr of no number", [] { return Sqr(q("abc")); }, "error 13"},
      {"Sin of Empty", [] { return Sin(Variant()); }, "0"},
      {"Cos 0", [] { return Cos(Integer(0)); }, "1"},
      {"Cos 1", [] { return Cos(Double(1)); }, "0.54030230586814"},
  };
  // The table holds functions, not results, so an error is raised here inside outcome and not
  // while the table is being built.
  for (const auto& c : cases) EXPECT_EQ(outcome([&] { return toText(c.compute()); }), q(c.expected)) << c.what;
}

TEST_F(MathTest, RgbTakesAPartAbove255As255) {
  const struct {
    int r, g, b;
    const char* expected;
  } cases[] = {
      {255, 0, 0, "255"},         {0, 255, 0, "65280"},    {0, 0, 255, "16711680"},
      {128, 255, 255, "16777088"}, {1000, 2000, 2500, "16777215"}, {-1, 0, 0, "error 5"},
  };
  // Red is the lowest byte, green the next, blue the third: 128, 255, 255 gives 128 + 65280 +
  // 16711680 = 16777088. Large parts are capped, but a negative one raises error 5.
  for (const auto& c : cases)
    EXPECT_EQ(outcome([&] { return toText(RGB(Integer(c.r), Integer(c.g), Integer(c.b))); }), q(c.expected));
}

}  // namespace
