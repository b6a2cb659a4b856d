/*
 * Pins down the arithmetic and ordering of Variant beside those of the typed Integer and Long.
 * Each case is held as a lambda and run inside outcome(), so that an error raised while the
 * operands are built or combined becomes a text like "error 6" and is compared as any other
 * result. typed() adds the name of the held type, since the same value in another type is a
 * different result here. The last two tests use the operators in sequence, as a range check and as
 * a running counter.
 */
#include <functional>

#include "fixture.h"
#include "runtime/value/math.h"
#include "runtime/value/numbers.h"

namespace {

using namespace forms;
using valuetest::outcome;
using valuetest::q;
using VariantTest = valuetest::ValueTest;
using Type = Variant::Type;

// The held type and value of a result, e.g. "Long 60000", or "error 6".
QString typed(const std::function<Variant()>& compute) {
  return outcome([&] {
    // Indexed by the numeric value of Variant::Type, so the names must stay in the order of that
    // enumeration.
    static const char* const names[] = {"Empty", "Integer", "Long", "Single", "Double", "Boolean", "Text", "Date"};
    const Variant v = compute();
    // Seventeen significant digits tell any two doubles apart, which is why the product of Single
    // 3e38 and 10 shows as 3.0000000054977558e+39.
    const QString shown = v.isText() ? v.heldText() : QString::number(v.number(), 'g', 17);
    return QString::fromLatin1(names[static_cast<int>(v.type())]) + u' ' + shown;
  });
}

// A result that does not fit moves to a wider type: 30000 + 30000 passes 32767 and becomes a Long,
// 65536 * 65536 passes the Long range and becomes a Double. Double has nothing wider, so 1e308 *
// 10 is error 6. Plus joins two texts, or a text and Empty, but adds once one side is a number.
// Dividing by zero gives error 11, except zero by zero, which gives error 6.
TEST_F(VariantTest, OperatorsKeepTheWiderTypeAndWidenInsteadOfFailing) {
  const struct {
    const char* what;
    std::function<Variant()> compute;
    const char* expected;
  } cases[] = {
      {"Integer + Integer", [] { return Variant(Integer(2)) + Integer(3); }, "Integer 5"},
      {"Integer sum leaving 16 bits", [] { return Variant(Integer(30000)) + Integer(30000); }, "Long 60000"},
      {"Integer product leaving 16 bits", [] { return Variant(Integer(200)) * Integer(200); }, "Long 40000"},
      {"Integer difference leaving 16 bits", [] { return Variant(Integer(-32768)) - Integer(1); }, "Long -32769"},
      {"Long sum leaving 32 bits", [] { return Variant(Long(2147483647)) + Long(1); }, "Double 2147483648"},
      {"Long product leaving 32 bits", [] { return Variant(Long(65536)) * Long(65536); }, "Double 4294967296"},
      {"negating the least Integer", [] { return -Variant(Integer(-32768)); }, "Long 32768"},
      {"Integer constant and Double", [] { return Variant(Integer(5)) * Double(0.5); }, "Double 2.5"},
      {"Single and Integer", [] { return Variant(Single(1.5f)) + Integer(1); }, "Single 2.5"},
      {"Single and Long", [] { return Variant(Single(1.5f)) + Long(1); }, "Double 2.5"},
      {"Single leaving its range", [] { return Variant(Single(3e38f)) * Single(10); }, "Double 3.0000000054977558e+39"},
      {"Double leaving its range", [] { return Variant(Double(1e308)) * Double(10); }, "error 6"},
      {"Empty and Empty", [] { return Variant() + Variant(); }, "Integer 0"},
      {"Empty and Double", [] { return Variant() - Double(2); }, "Double -2"},
      {"True counts as -1", [] { return Variant(true) + Integer(1); }, "Integer 0"},
      {"text less a number", [] { return Variant(q("212")) - Integer(32); }, "Double 180"},
      {"text plus a number", [] { return Variant(q("12")) + Integer(5); }, "Double 17"},
      {"text plus text joins", [] { return Variant(q("12")) + q("5"); }, "Text 125"},
      {"text plus Empty", [] { return Variant(q("x")) + Variant(); }, "Text x"},
      {"empty text in arithmetic", [] { return Variant(q("")) - Integer(1); }, "error 13"},
      {"non-numeric text", [] { return Variant(q("abc")) * Integer(1); }, "error 13"},
      {"division gives a Double", [] { return Variant(Integer(6)) / Integer(3); }, "Double 2"},
      {"non-zero by zero", [] { return Variant(Integer(5)) / Integer(0); }, "error 11"},
      {"zero by zero", [] { return Variant() / Variant(); }, "error 6"},
      {"quotient beyond Double", [] { return Variant(Double(1e308)) / Double(1e-308); }, "error 6"},
      {"power gives a Double", [] { return Variant(power(Integer(2), Integer(10))); }, "Double 1024"},
      {"0 ^ 0", [] { return Variant(power(Double(0), Double(0))); }, "Double 1"},
      {"negative base, whole power", [] { return Variant(power(Double(-8), Integer(3))); }, "Double -512"},
      {"negative base, fraction", [] { return Variant(power(Double(-8), Double(1.0 / 3))); }, "error 5"},
      {"0 to a negative power", [] { return Variant(power(Double(0), Integer(-1))); }, "error 5"},
      {"power beyond Double", [] { return Variant(power(Double(10), Double(400))); }, "error 6"},
      {"power of a text", [] { return Variant(power(q("abc"), Integer(2))); }, "error 13"},
  };
  for (const auto& c : cases) EXPECT_EQ(typed(c.compute), q(c.expected)) << c.what;
}

// Outside a Variant nothing widens: 181 * 181 = 32761 still fits an Integer, 182 * 181 = 32942
// does not. 46341 is the least whole number whose square passes 2147483647. Even building
// Integer(40000) fails, so it too has to happen inside the lambda.
TEST_F(VariantTest, TypedIntegerAndLongArithmeticFailsOutsideItsRange) {
  const struct {
    const char* what;
    std::function<QString()> compute;
    const char* expected;
  } cases[] = {
      {"181 * 181", [] { return QString::number((Integer(181) * Integer(181)).value()); }, "32761"},
      {"182 * 181", [] { return QString::number((Integer(182) * Integer(181)).value()); }, "error 6"},
      {"32767 + 1", [] { return QString::number((Integer(32767) + Integer(1)).value()); }, "error 6"},
      {"-32768 - 1", [] { return QString::number((Integer(-32768) - Integer(1)).value()); }, "error 6"},
      {"-(-32768)", [] { return QString::number((-Integer(-32768)).value()); }, "error 6"},
      {"a constant of 40000", [] { return QString::number(Integer(40000).value()); }, "error 6"},
      {"Long 46341 squared", [] { return QString::number((Long(46341) * Long(46341)).value()); }, "error 6"},
      {"Long max + 1", [] { return QString::number((Long(2147483647) + Long(1)).value()); }, "error 6"},
  };
  for (const auto& c : cases) EXPECT_EQ(outcome(c.compute), q(c.expected)) << c.what;
}

// Two texts compare character by character, so "10" comes before "9", but Integer 10 is above "9"
// because one number makes the comparison numeric. Empty equals both "" and 0. A Single is
// compared at Double precision, where 1.1f is slightly more than 1.1.
TEST_F(VariantTest, ComparesTextsByCodeAndEverythingElseAsNumbers) {
  const struct {
    Variant a;
    Variant b;
    const char* expected;  // "<", "=", ">" or the error
  } cases[] = {
      {q("abc"), q("abd"), "<"},
      {q("B"), q("a"), "<"},
      {q("10"), q("9"), "<"},
      {q("1"), q("1"), "="},
      {q("\xD0\x81"), q("\xD0\x95"), "<"},  // Ё sorts before Е by code
      {q(""), Variant(), "="},
      {q("a"), Variant(), ">"},
      {Integer(10), q("9"), ">"},
      {q("70"), Double(65), ">"},
      {Double(70), q(""), "error 13"},
      {q("abc"), Integer(1), "error 13"},
      {Variant(), Integer(0), "="},
      {Long(2), Integer(2), "="},
      {Double(0.1 + 0.2), Double(0.3), ">"},
      {true, Integer(-1), "="},
      {Single(1.1f), Double(1.1), ">"},
  };
  for (const auto& c : cases) {
    const QString got = outcome([&] {
      // Has to run inside the lambda, since comparing a number with "" or "abc" raises error 13.
      const auto order = c.a <=> c.b;
      return QString(order < 0 ? "<" : order > 0 ? ">" : "=");
    });
    EXPECT_EQ(got, q(c.expected)) << c.a.heldText().toStdString() << " vs " << c.b.heldText().toStdString();
  }
  // Equality is checked apart from the ordering: Integer 2 equals Long 2, while "2" and "2.0" are
  // different texts although their numbers agree.
  EXPECT_TRUE(Variant(Integer(2)) == Long(2));
  EXPECT_FALSE(Variant(q("2")) == q("2.0"));
}

TEST_F(VariantTest, WeightCheckComparesTypedTextsAsNumbers) {
  // Normal when lower <= weight <= upper, the bounds (height - 100) -/+ 5 on variants.
  auto normal = [](const char* height, const char* weight) {
    return outcome([&] {
      const Variant h(q(height));
      const Variant w(q(weight));
      // Subtracting a number turns the height text into a Double: "170" gives 70, then 65. The
      // weight stays a text, and it is compared as a number only because the bound is one; "" or
      // "abc" as height already fails here with error 13.
      const Variant lower = (h - Integer(100)) - Integer(5);
      // Strict comparisons on both sides keep the bounds themselves normal: for height 170, 65 and
      // 75 pass, 64 and 76 do not. An empty weight raises error 13 at this line.
      const bool under = w < lower;
      const Variant upper = (h - Integer(100)) + Integer(5);
      const bool over = w > upper;
      return QString(under || over ? "not normal" : "normal");
    });
  };
  const struct {
    const char* height;
    const char* weight;
    const char* expected;
  } cases[] = {
      {"170", "70", "normal"},     {"170", "65", "normal"},     {"170", "75", "normal"},
      {"170", "64", "not normal"}, {"170", "76", "not normal"}, {"170", "30", "not normal"},
      {"170", "", "error 13"},     {"", "70", "error 13"},      {"abc", "", "error 13"},
  };
  for (const auto& c : cases) EXPECT_EQ(normal(c.height, c.weight), q(c.expected)) << c.height << "/" << c.weight;
}

TEST_F(VariantTest, DriftWidensPastSixteenBitsWhileATypedCounterOverflows) {
  Variant drift;
  // drift starts Empty, which counts as 0. After 16383 steps it holds 32766, and the last step
  // reaches 32768, one past the Integer range, so it turns into a Long.
  for (int tick = 0; tick < 16384; ++tick) drift = drift + Integer(2);
  EXPECT_EQ(drift.type(), Type::Long);
  // 9960 - 32768 = -22808. Single with Long gives a Double, so the result is brought back to
  // Single before comparing.
  EXPECT_EQ(toSingle(Variant(Single(9960)) - drift), -22808.0f);

  Integer portholes(32766);
  // 32767 is the last value that fits; the next addition, on the typed Integer, is the one that
  // must fail.
  portholes = portholes + Integer(1);
  EXPECT_EQ(outcome([&] { return QString::number((portholes + Integer(1)).value()); }), "error 6");
}

}  // namespace
