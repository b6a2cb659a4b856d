// Whole handler formulas as the problem pages compute them, with the texts the user sees.
#include <QStringList>
#include <functional>

#include "fixture.h"
#include "runtime/value/math.h"
#include "runtime/value/numbers.h"

namespace {

using namespace forms;
using valuetest::outcome;
using valuetest::q;
using FormulasTest = valuetest::ValueTest;

using Formula = std::function<QString(const QStringList&)>;

// Val never rejects a text for its form: "" and "abc" give 0. What can still fail is the size, as
// with "4e38", which is a valid Double but overflows in toSingle.
Single readSingle(const QString& text) { return toSingle(Val(text)); }

// One row: the page label for failure messages, the typed texts in the order the formula indexes
// them, and the expected text or "error N".
struct FormulaCase {
  const char* page;
  QStringList inputs;
  const char* expected;
};

// The formula runs inside outcome, so an error raised anywhere in it, even while an input is read,
// becomes the text that is compared.
void check(const Formula& formula, std::initializer_list<FormulaCase> cases) {
  for (const auto& c : cases)
    EXPECT_EQ(outcome([&] { return formula(c.inputs); }), q(c.expected)) << c.page << " " << c.inputs.join(',').toStdString();
}

TEST_F(FormulasTest, VariantDoubleFormulasWrittenWithStr) {
  const Formula form6 = [](const QStringList& in) {
    const Variant x = Val(in[0]);
    // Worked for "3,5": Val stops at the comma, x = 3, and 0.3 * 3 + 5 * 9 = 45.9. For "1e200" the
    // square is beyond Double, hence error 6.
    return Str(Double(0.3) * x + Integer(5) * power(x, Integer(2)));
  };
  check(form6, {{"y", {"1"}, " 5.3"},
                {"y", {"2"}, " 20.6"},
                {"y", {"-1"}, " 4.7"},
                {"y", {"0.5"}, " 1.4"},
                {"y", {"10"}, " 503"},
                {"y", {"3,5"}, " 45.9"},
                {"y", {"1e3"}, " 5000300"},
                {"y", {"-0.2"}, " .14"},
                {"y", {"abc"}, " 0"},
                {"y", {"1e200"}, "error 6"}});

  const Formula form25 = [](const QStringList& in) {
    const Variant a = Val(in[0]), b = Val(in[1]), x = Val(in[2]);
    const Variant c = Cos(power(x + b, Integer(3)));
    // Two different errors come from this division: 1 / 0 raises 11, while 0 / 0, the case of
    // three empty boxes, raises 6. A negative quotient passes the division and fails in Sqr with
    // 5.
    const Variant r = Sqr((x * b) / a);
    return Str(power(c, Integer(2)) + r);
  };
  check(form25, {{"s", {"1", "1", "1"}, " 1.02117025983831"},
                 {"s", {"2", "8", "1"}, " 2.97751895087393"},
                 {"s", {"4", "1", "1"}, " .521170259838308"},
                 {"s", {"1", "0", "0"}, " 1"},
                 {"s", {"0", "1", "1"}, "error 11"},
                 {"s", {"1", "-1", "1"}, "error 5"},
                 {"s", {"", "", ""}, "error 6"}});

  const Formula form34 = [](const QStringList& in) {
    const Variant x = Val(in[0]), y = Val(in[1]), z = Val(in[2]);
    const Variant s = (x + y) + z;
    const Variant p = (x * y) * z;
    // The larger of sum and product. For -1, 2, 3 the sum 4 beats the product -6; for 1, 2, 3 both
    // are 6, so it does not matter which is taken.
    return Str(s > p ? s : p);
  };
  check(form34, {{"max", {"1", "2", "3"}, " 6"},
                 {"max", {"2", "3", "4"}, " 24"},
                 {"max", {"0.5", "0.5", "0.5"}, " 1.5"},
                 {"max", {"-1", "2", "3"}, " 4"},
                 {"max", {"", "", ""}, " 0"}});

  const Formula form40 = [](const QStringList& in) {
    const Variant a = Val(in[0]), b = Val(in[1]);
    const Variant x;  // the page has no input for it: Empty, so Sin gives 0
    // Since Sin(x) is 0, the value of a drops out and the result is -b / 2: 4 gives -2, and -3
    // gives 1.5 with the leading blank of a number that is not negative.
    return Str(Sin(x) * a - b / Integer(2));
  };
  check(form40, {{"y", {"3", "4"}, "-2"}, {"y", {"3", "5"}, "-2.5"}, {"y", {"3", "-3"}, " 1.5"}, {"y", {"3", ""}, " 0"}});
}

TEST_F(FormulasTest, SingleFormulasRoundedOnceAtTheEnd) {
  const Formula form17 = [](const QStringList& in) {
    const Single x = readSingle(in[0]);
    const Double q = Double(1) / Double(15);
    // The sum stays in Double until the Single is made. For 1 that is 2.0666..., shown with a
    // Single's seven digits as 2.066667. "3.4e38" still fits a Single when read, and dividing by
    // 15 brings it to 2.266667E+37.
    return Str(Single(q * x + 2));
  };
  check(form17, {{"17", {"1"}, " 2.066667"},
                 {"17", {"3"}, " 2.2"},
                 {"17", {"7.5"}, " 2.5"},
                 {"17", {"15"}, " 3"},
                 {"17", {"100"}, " 8.666667"},
                 {"17", {"-45"}, "-1"},
                 {"17", {""}, " 2"},
                 {"17", {"4e38"}, "error 6"},
                 {"17", {"3.4e38"}, " 2.266667E+37"}});

  const Formula form22 = [](const QStringList& in) {
    const Single x = readSingle(in[0]), y = readSingle(in[1]), z = readSingle(in[2]);
    // The range is checked on the stored result, not on the steps. With 2e38 and 1e38 the steps
    // are 4e38 - 3e38 = 1e38, which fits; 1.71e38 alone leaves 3.42e38, above the largest Single,
    // and fails.
    return Str(Single(((x + x) - y * 3) - z));
  };
  check(form22, {{"22", {"1", "2", "3"}, "-7"},
                 {"22", {"5", "1", "2"}, " 5"},
                 {"22", {"1.1", "0", "0"}, " 2.2"},
                 {"22", {"10", "3", "0.1"}, " 10.9"},
                 {"22", {"2.5", "1.5", "0.5"}, " 0"},
                 {"22", {"3e38", "0", "0"}, "error 6"},
                 {"22", {"2e38", "1e38", "0"}, " 1E+38"},  // 2·x is beyond the Single range on the way
                 {"22", {"1.7e38", "0", "0"}, " 3.4E+38"},
                 {"22", {"1.71e38", "0", "0"}, "error 6"}});

  const Formula form26 = [](const QStringList& in) {
    const Single x = readSingle(in[0]);
    // Both sides become Variants because Singles have no division of their own; the Variant
    // division is what reports a zero divisor as error 11. "1.00000001" gets there too: readSingle
    // rounds it to 1, and 1 * 3 - 3 = 0.
    return Str(toSingle(Variant(x * 4 + 5) / Variant(x * 3 - 3)));
  };
  check(form26, {{"26", {""}, "-1.666667"},
                 {"26", {"2"}, " 4.333333"},
                 {"26", {"3"}, " 2.833333"},
                 {"26", {"5"}, " 2.083333"},
                 {"26", {"-2"}, " .3333333"},
                 {"26", {"1"}, "error 11"},
                 {"26", {"1.00000001"}, "error 11"},
                 {"26", {"3e38"}, " 1.333333"}});  // so are 4·x and 3·x

  const Formula form27 = [](const QStringList& in) {
    const Single y = readSingle(in[0]);
    // The divisor must keep Double precision. The Single nearest 0.5714286 times 7 is about
    // 4.00000018, so the divisor is about -1.8E-07 and the quotient about -3.5E+07. Rounded to a
    // Single on the way, the product would be exactly 4 and the divisor 0.
    return Str(toSingle(Variant(y * 11) / Variant(4 - y * 7)));
  };
  check(form27, {{"27", {"1"}, "-3.666667"},
                 {"27", {"2"}, "-2.2"},
                 {"27", {"-1"}, "-1"},
                 {"27", {""}, " 0"},
                 {"27", {"0.5714286"}, "-3.515226E+07"},
                 {"27", {"3e38"}, "-1.571429"}});  // and 11·y and 7·y

  const Formula form28 = [](const QStringList& in) {
    const Single y = readSingle(in[0]);
    // For 5e18 the factors are about 1e19 and 3e19, and their product 3e38 still fits a Single.
    // For 6e18 the product is about 4.3e38, and storing it raises error 6.
    return Str(Single(((y + y) - 3) * (y * 6 + 4)));
  };
  check(form28, {{"28", {""}, "-12"},
                 {"28", {"1"}, "-10"},
                 {"28", {"2"}, " 16"},
                 {"28", {"-2"}, " 56"},
                 {"28", {"0.5"}, "-14"},
                 {"28", {"1.5"}, " 0"},
                 {"28", {"6e18"}, "error 6"},
                 {"28", {"5e18"}, " 3E+38"}});

  const Formula form29 = [](const QStringList& in) {
    const Single x = readSingle(in[0]);
    // Sqr rejects a negative x with error 5 before the rest counts. Near the upper limit the root
    // hardly matters: for 6e37 it is about 1e19 beside 5 * x = 3e38.
    return Str(Single((Sqr(x + x) + x * 5) - 4));
  };
  check(form29, {{"29", {"2"}, " 8"},
                 {"29", {"8"}, " 40"},
                 {"29", {"4.5"}, " 21.5"},
                 {"29", {"1"}, " 2.414214"},
                 {"29", {"0.5"}, "-.5"},
                 {"29", {""}, "-4"},
                 {"29", {"-1"}, "error 5"},
                 {"29", {"6e37"}, " 3E+38"},
                 {"29", {"7e37"}, "error 6"}});

  const Formula form39 = [](const QStringList& in) {
    const Single x = readSingle(in[0]);
    // The Single's seven digits hide the error of the stored input: 1.1 is held as about
    // 1.10000002, and the result about 18.1500008 is written 18.15. 15000000 needs eight digits,
    // so it appears as 1.5E+07.
    return Str(Single(power(x, Integer(2)) * (Double(15) / Double(1))));
  };
  check(form39, {{"39", {"2"}, " 60"},
                 {"39", {"-3"}, " 135"},
                 {"39", {"0.5"}, " 3.75"},
                 {"39", {"1.1"}, " 18.15"},
                 {"39", {"1000"}, " 1.5E+07"},
                 {"39", {""}, " 0"}});
}

TEST_F(FormulasTest, BranchesLeaveDifferentTypesThatStrWritesDifferently) {
  const Formula form38 = [](const QStringList& in) {
    const Single a = readSingle(in[0]);
    const Single b = readSingle(in[1]);
    Variant c;
    // A Single cannot hold NaN, so exactly one of the three conditions is true and c never stays
    // Empty. The branch also decides the type that Str sees: Single here, then Integer, then
    // Double.
    if (a > b) c = Single(b + a);
    if (a == b) c = Integer(0);
    // Not stored into a Single, so the Double digits show: for 1.1 and 2 the result is 4 + 2 *
    // 1.10000002... = 6.20000004768372, where a Single would be written 6.2.
    if (a < b) c = power(b, Integer(2)) + b * a;
    return Str(c);
  };
  check(form38, {{"38", {"2", "1"}, " 3"},
                 {"38", {"3", "-4"}, "-1"},
                 {"38", {"2", "1.1"}, " 3.1"},
                 {"38", {"5", "5"}, " 0"},
                 {"38", {"", ""}, " 0"},
                 {"38", {"1", "2"}, " 6"},
                 {"38", {"0.5", "1"}, " 1.5"},
                 {"38", {"1.1", "2"}, " 6.20000004768372"},
                 {"38", {"3e38", "-2e38"}, " 1E+38"},
                 {"38", {"3e38", "2e38"}, "error 6"}});

  // Discriminant and roots; a root not computed stays Empty and shows " 0".
  const Formula form21 = [](const QStringList& in) {
    const Single a = readSingle(in[0]), b = readSingle(in[1]), c = readSingle(in[2]);
    // Multiplying as Variants keeps the discriminant out of Single. For 2, -4, -6 it is 16 + 48 =
    // 64.
    const Variant d = power(Double(b), Integer(2)) - (Variant(a) * Integer(4)) * c;
    Variant first, second, twice;
    // A negative discriminant skips both conditions, so three zeros follow it in the text. With a
    // = 0 and b = 1 the discriminant is 1, the roots are attempted, and the divisor 2 * a raises
    // error 11 for the whole row.
    if (d > Integer(0)) {
      first = (-Variant(b) - Sqr(d)) / (Integer(2) * Variant(a));
      second = (-Variant(b) + Sqr(d)) / (Integer(2) * Variant(a));
    }
    if (d == Integer(0)) twice = toSingle(-Variant(b) / (Integer(2) * Variant(a)));
    // A computed root of 0 and a root left Empty look the same here: in the row 3, 2, 0 the second
    // root is a real 0, the last field is not computed.
    return QStringList{Str(d), Str(first), Str(second), Str(twice)}.join('|');
  };
  check(form21, {{"21", {"1", "-3", "2"}, " 1| 1| 2| 0"},
                 {"21", {"2", "-4", "-6"}, " 64|-1| 3| 0"},
                 {"21", {"1", "1", "-1"}, " 5|-1.61803398874989| .618033988749895| 0"},
                 {"21", {"3", "2", "0"}, " 4|-.666666666666667| 0| 0"},
                 {"21", {"1", "2", "1"}, " 0| 0| 0|-1"},
                 {"21", {"2", "2", "0.5"}, " 0| 0| 0|-.5"},
                 {"21", {"1", "0", "1"}, "-4| 0| 0| 0"},
                 {"21", {"0", "1", "1"}, "error 11"}});
}

TEST_F(FormulasTest, CalculatorTextsUseTheCaptionConversion) {
  // The five operation buttons on Val of both boxes, results joined by "|".
  const Formula form15 = [](const QStringList& in) {
    QStringList shown;
    const std::function<Variant(const Variant&, const Variant&)> ops[] = {
        [](const Variant& x, const Variant& y) { return x + y; },
        [](const Variant& x, const Variant& y) { return x - y; },
        [](const Variant& x, const Variant& y) { return x * y; },
        [](const Variant& x, const Variant& y) { return x / y; },
        [](const Variant& x, const Variant& y) { return Variant(power(x, y)); },
    };
    // Each operation has its own outcome, so one that fails leaves the others readable: for 5 and
    // 0 only the quotient becomes "error 11". For two empty boxes the quotient is 0 / 0, error 6,
    // and the power 0 ^ 0 is 1.
    for (const auto& op : ops) shown << outcome([&] { return toText(op(Val(in[0]), Val(in[1]))); });
    return shown.join('|');
  };
  check(form15, {{"15", {"12", "5"}, "17|7|60|2.4|248832"},
                 {"15", {"1", "3"}, "4|-2|3|0.333333333333333|1"},
                 {"15", {"2", "0.5"}, "2.5|1.5|1|4|1.4142135623731"},
                 {"15", {"0.1", "0.2"}, "0.3|-0.1|0.02|0.5|0.630957344480193"},
                 {"15", {"10", "20"}, "30|-10|200|0.5|1E+20"},
                 {"15", {"-8", "3"}, "-5|-11|-24|-2.66666666666667|-512"},
                 {"15", {"12abc", "1"}, "13|11|12|12|12"},
                 {"15", {"5", "0"}, "5|5|0|error 11|1"},
                 {"15", {"", ""}, "0|0|0|error 6|1"},
                 {"15", {"-8", "0.5"}, "-7.5|-8.5|-4|-16|error 5"}});

  // Both numbers rounded into Integers first; typed Integer results are checked.
  const Formula form20 = [](const QStringList& in) {
    // These conversions stand outside the inner outcomes, so a failure here replaces the whole
    // row: 32767.5 rounds to 32768, out of range, and the row is a single "error 6". Halves go to
    // the even number, so 2.5 and 3.5 become 2 and 4.
    const Integer a = toInteger(Val(in[0]));
    const Integer b = toInteger(Val(in[1]));
    QStringList shown;
    // The product and sum of two Integers must fit an Integer, but the quotient and the power need
    // not. For 200 and 200 the product 40000 overflows while the square of 400 gives 160000. For
    // 20000 twice the sum overflows, and the power fails with it because it needs that sum.
    shown << outcome([&] { return toText(a * b); }) << outcome([&] { return toText(a + b); })
          << outcome([&] { return toText(a - b); }) << outcome([&] { return toText(Variant(a) / b); })
          << outcome([&] { return toText(power(a + b, Integer(2))); });
    return shown.join('|');
  };
  check(form20, {{"20", {"7", "2"}, "14|9|5|3.5|81"},
                 {"20", {"2.5", "3.5"}, "8|6|-2|0.5|36"},
                 {"20", {"0.5", "1.5"}, "0|2|-2|0|4"},
                 {"20", {"-7", "2"}, "-14|-5|-9|-3.5|25"},
                 {"20", {"1", "3"}, "3|4|-2|0.333333333333333|16"},
                 {"20", {"200", "200"}, "error 6|400|0|1|160000"},
                 {"20", {"20000", "20000"}, "error 6|error 6|0|1|error 6"},
                 {"20", {"5", "0"}, "0|5|5|error 11|25"},
                 {"20", {"", ""}, "0|0|0|error 6|0"},
                 {"20", {"32767.5", "1"}, "error 6"}});

  // The area: each text converted directly into an Integer.
  const Formula form7 = [](const QStringList& in) {
    // Without Val, a text that is no number raises error 13 instead of counting as 0. The product
    // is checked as well: 181 * 181 = 32761 fits, 182 * 181 = 32942 does not.
    return toText(toInteger(in[0]) * toInteger(in[1]));
  };
  check(form7, {{"7", {"12", "5"}, "60"},
                {"7", {"-4", "7"}, "-28"},
                {"7", {"181", "181"}, "32761"},
                {"7", {"182", "181"}, "error 6"},
                {"7", {"2.5", "3"}, "6"},
                {"7", {"3.5", "3"}, "12"},
                {"7", {"40000", "1"}, "error 6"},
                {"7", {"", "5"}, "error 13"},
                {"7", {"abc", "5"}, "error 13"}});

  // Fahrenheit to Celsius on the typed text itself.
  const Formula form9 = [](const QStringList& in) {
    const Variant f = in[0];
    // The subtraction converts the text, so an empty box raises error 13. For "212" the steps are
    // 180, 900 and 100.
    return toText((f - Integer(32)) * Integer(5) / Integer(9));
  };
  check(form9, {{"9", {"212"}, "100"},
                {"9", {"32"}, "0"},
                {"9", {"-40"}, "-40"},
                {"9", {"50"}, "10"},
                {"9", {"98.6"}, "37"},
                {"9", {"0"}, "-17.7777777777778"},
                {"9", {""}, "error 13"}});
}

}  // namespace
