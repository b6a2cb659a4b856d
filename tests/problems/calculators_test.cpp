// The rectangle area, the five-button calculator and the option-button calculator.
#include <QStringList>
#include <vector>

#include "problem_page.h"

namespace {

using problemtest::q;
using CalculatorPages = problemtest::ProblemPage;

// Types two operands into Text1 and Text2, clicks a button, and checks both the error number and
// what Text3 then holds. One open page serves a whole table, so the boxes keep the last row's
// texts until the next row overwrites them. Form7 and Form20 work on operands rounded to Integers,
// with 32767 as the upper limit, while Form15 keeps fractions. Empty text fails with 13 on Form7
// but counts as 0 on the other two pages.
TEST_F(CalculatorPages, RectangleAreaInIntegers) {
  struct Row {
    const char* x;
    const char* y;
    const char* text3;  // after the click, also when it failed
    int error;
  };
  // After a failed click Text3 holds the two texts joined. 182 * 181 = 32942 is above 32767, so
  // the box shows "182181"; 181 * 181 = 32761 still fits.
  const Row rows[] = {
      {"12", "5", "60", 0},
      {"-4", "7", "-28", 0},
      {"181", "181", "32761", 0},
      {"182", "181", "182181", 6},  // the product leaves the Integer range
      {"2.5", "3", "6", 0},         // halves round to even
      {"3.5", "3", "12", 0},
      {"40000", "1", "400001", 6},  // the conversion itself overflows
      {"", "5", "5", 13},
      {"abc", "5", "abc5", 13},
      {"5", "", "5", 13},
  };
  forms::Page& page = open(u"Form7");
  for (const Row& r : rows) {
    page.textBox(u"Text1").setText(q(r.x));
    page.textBox(u"Text2").setText(q(r.y));
    EXPECT_EQ(click(page, u"Command1"), r.error) << r.x << " x " << r.y;
    EXPECT_EQ(page.textBox(u"Text3").text(), q(r.text3)) << r.x << " x " << r.y;
  }
}

TEST_F(CalculatorPages, FiveOperationsOnValOfTheTexts) {
  struct Row {
    const char* a;
    const char* b;
    const char* results[5];  // "+", "-", "*", "/", "^"; "error N" when the click fails
  };
  // The leading number of a text counts, so "12abc" is 12. A nonzero number divided by zero gives
  // error 11, 0 / 0 gives 6, and a negative base with a fractional exponent gives 5.
  const Row rows[] = {
      {"12", "5", {"17", "7", "60", "2.4", "248832"}},
      {"1", "3", {"4", "-2", "3", "0.333333333333333", "1"}},
      {"2", "0.5", {"2.5", "1.5", "1", "4", "1.4142135623731"}},
      {"0.1", "0.2", {"0.3", "-0.1", "0.02", "0.5", "0.630957344480193"}},
      {"10", "20", {"30", "-10", "200", "0.5", "1E+20"}},
      {"-8", "3", {"-5", "-11", "-24", "-2.66666666666667", "-512"}},
      {"12abc", "1", {"13", "11", "12", "12", "12"}},
      {"5", "0", {"5", "5", "0", "error 11", "1"}},
      {"", "", {"0", "0", "0", "error 6", "1"}},
      {"-8", "0.5", {"-7.5", "-8.5", "-4", "-16", "error 5"}},
      {"1E200", "1E200", {"2E+200", "0", "error 6", "1", "error 6"}},
  };
  const char16_t* buttons[] = {u"Command1", u"Command2", u"Command3", u"Command4", u"Command5"};
  forms::Page& page = open(u"Form15");
  for (const Row& r : rows) {
    page.textBox(u"Text1").setText(q(r.a));
    page.textBox(u"Text2").setText(q(r.b));
    for (int op = 0; op < 5; ++op) {
      // Without this marker a button that wrote nothing could pass on the previous result: "12abc"
      // and "1" give 12 for three buttons in a row.
      page.textBox(u"Text3").setText(QStringLiteral("earlier"));
      EXPECT_EQ(outcome(page, buttons[op], u"Text3"), q(r.results[op])) << r.a << " " << r.b << " button " << op + 1;
    }
  }
}

TEST_F(CalculatorPages, ClearSetsZeroAndKeepsTheOperands) {
  forms::Page& page = open(u"Form15");
  page.textBox(u"Text1").setText(QStringLiteral("12"));
  // Text that is no number shows that clearing leaves the operand as typed instead of rewriting it
  // as a number.
  page.textBox(u"Text2").setText(QStringLiteral("abc"));
  page.textBox(u"Text3").setText(QStringLiteral("248832"));
  EXPECT_EQ(click(page, u"Command7"), 0);
  EXPECT_EQ(page.textBox(u"Text3").text(), u"0");
  EXPECT_EQ(page.textBox(u"Text1").text(), u"12");
  EXPECT_EQ(page.textBox(u"Text2").text(), u"abc");
}

TEST_F(CalculatorPages, SelectedOptionAppliedToRoundedIntegers) {
  struct Row {
    const char* a;
    const char* b;
    const char* results[5];  // Option1 "*" to Option5 "^"; "error N" when the click fails
  };
  // Option5 squares the sum of the operands: 7 and 2 give (7 + 2)^2 = 81. The sum must fit an
  // Integer, so 20000 and 20000 fail with 6, but the square need not, as 160000 shows. 32767.5
  // rounds to 32768, so it fails under every option.
  const Row rows[] = {
      {"7", "2", {"14", "9", "5", "3.5", "81"}},
      {"2.5", "3.5", {"8", "6", "-2", "0.5", "36"}},  // 2 and 4: halves round to even
      {"0.5", "1.5", {"0", "2", "-2", "0", "4"}},
      {"-7", "2", {"-14", "-5", "-9", "-3.5", "25"}},
      {"1", "3", {"3", "4", "-2", "0.333333333333333", "16"}},
      {"200", "200", {"error 6", "400", "0", "1", "160000"}},
      {"20000", "20000", {"error 6", "error 6", "0", "1", "error 6"}},
      {"5", "0", {"0", "5", "5", "error 11", "25"}},
      {"", "", {"0", "0", "0", "error 6", "0"}},
      {"32767.5", "1", {"error 6", "error 6", "error 6", "error 6", "error 6"}},
  };
  const char16_t* options[] = {u"Option1", u"Option2", u"Option3", u"Option4", u"Option5"};
  forms::Page& page = open(u"Form20");
  for (const Row& r : rows) {
    page.textBox(u"Text1").setText(q(r.a));
    page.textBox(u"Text2").setText(q(r.b));
    // Last option first: an option left selected by mistake would then overwrite the result.
    for (int op = 4; op >= 0; --op) {
      select(page, options[op]);
      page.textBox(u"Text3").setText(QStringLiteral("earlier"));
      EXPECT_EQ(outcome(page, u"Command1", u"Text3"), q(r.results[op])) << r.a << " " << r.b << " option " << op + 1;
    }
  }
}

TEST_F(CalculatorPages, NoOptionSelectedStillConverts) {
  forms::Page& page = open(u"Form20");
  page.textBox(u"Text3").setText(QStringLiteral("earlier"));
  page.textBox(u"Text1").setText(QStringLiteral("7"));
  page.textBox(u"Text2").setText(QStringLiteral("2"));
  EXPECT_EQ(click(page, u"Command1"), 0);
  EXPECT_EQ(page.textBox(u"Text3").text(), u"earlier");
  // With no option selected there is nothing to compute, so error 6 here can come only from
  // converting the operand.
  page.textBox(u"Text1").setText(QStringLiteral("32767.5"));
  EXPECT_EQ(click(page, u"Command1"), 6);
  EXPECT_EQ(page.textBox(u"Text3").text(), u"earlier");
}

}  // namespace
