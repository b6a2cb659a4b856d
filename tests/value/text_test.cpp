/*
 * Checks LCase, Mid and Len on variants through tables of cases, where a failing call is expected
 * to read as a text such as "error 5". The last test goes a step further: occurrences() puts Len,
 * Mid, comparison and addition together in nested loops, so a slip in one of them shows as a wrong
 * count.
 */
#include "fixture.h"
#include "runtime/value/numbers.h"
#include "runtime/value/text.h"

namespace {

using namespace forms;
using valuetest::outcome;
using valuetest::q;
using TextTest = valuetest::ValueTest;

// Empty lowers to empty text, and a number is lowered as its text, so Integer -12 gives "-12".
TEST_F(TextTest, LCaseLowersCyrillicAndLatinOneForOne) {
  const struct {
    Variant text;
    const char* expected;
  } cases[] = {
      {q("Бас Ариппен ЖАЗЫЛГАН"), "бас ариппен жазылган"},
      {q("АДЕМІЛІК - АЛЕМДІК КАРУ"), "адемілік - алемдік кару"},
      {q("Label1.Caption"), "label1.caption"},
      {q("ЁЛКА ӘҒҚҢӨҰҮҺ"), "ёлка әғқңөұүһ"},
      {q("уже строчные 123 !?"), "уже строчные 123 !?"},
      {q(""), ""},
      {Variant(), ""},
      {Integer(-12), "-12"},
  };
  for (const auto& c : cases) EXPECT_EQ(LCase(c.text), q(c.expected)) << c.expected;
  // Full case mapping would turn the dotted capital I into two characters.
  EXPECT_EQ(LCase(q("İ")).size(), 1);
}

// A start past the end is no error but yields empty text, while start 0 and a negative length give
// error 5. A number is cut as its text: 352 from 2 for 2 gives "52".
TEST_F(TextTest, MidTakesWhatThereIsFromAOneBasedStart) {
  const struct {
    Variant text;
    Variant start;
    Variant length;
    const char* expected;
  } cases[] = {
      {q("abc"), Integer(1), Integer(1), "a"},
      {q("abc"), Integer(2), Integer(5), "bc"},
      {q("abc"), Integer(3), Integer(0), ""},
      {q("abc"), Integer(4), Integer(1), ""},
      {Integer(352), Integer(2), Integer(2), "52"},
      {Double(0.5), Integer(1), Integer(2), "0."},
      {q("abc"), Integer(0), Integer(1), "error 5"},
      {q("abc"), Integer(1), Integer(-1), "error 5"},
      {q("abc"), q("x"), Integer(1), "error 13"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(outcome([&] { return Mid(c.text, c.start, c.length); }), q(c.expected)) << c.expected;
  // Without a length Mid takes everything from the start on.
  EXPECT_EQ(Mid(q("abcdef"), Integer(3)), "cdef");
  EXPECT_EQ(Mid(q("abc"), Integer(9)), "");
}

// The sign and the leading zero count: -5 has length 2, and 0.5 has length 3.
TEST_F(TextTest, LenOfANumberIsTheLengthOfItsText) {
  const struct {
    Variant value;
    int expected;
  } cases[] = {
      {q("1 "), 2}, {q(""), 0},          {Variant(), 0}, {Integer(10), 2},
      {Integer(352), 3}, {Integer(-5), 2}, {Double(0.5), 3}, {Long(100000), 6},
  };
  for (const auto& c : cases) EXPECT_EQ(Len(c.value).value(), c.expected) << toText(c.value).toStdString();
}

// Counts the places among the texts of 10..352 where a typed text of one to three characters
// occurs, built only from Len, Mid, variant comparison and variant addition.
QString occurrences(const QString& typed) {
  const Variant x = typed;
  const Variant k = Len(x);
  // Stays Empty unless a branch below sets it, so a typed text of no or four characters gives "",
  // while a search that finds nothing gives "0".
  Variant s;
  if (k == Integer(1)) {
    s = Integer(0);
    for (Variant i = Integer(10); i <= Integer(352); i = i + Integer(1)) {
      const Variant n = Len(i);
      // Looks at every digit, so 11 counts twice for "1".
      for (Variant j = Integer(1); j <= n; j = j + Integer(1))
        if (Variant(Mid(x, Integer(1), Integer(1))) == Mid(i, j, k)) s = s + Integer(1);
    }
  } else if (k == Integer(2) || k == Integer(3)) {
    s = Integer(0);
    // Here j stops at k, not at the length of i. For "10", j = 1 finds 10 and 100 to 109, j = 2
    // finds 110, 210 and 310: 14 in all. A Mid cut short at the end is shorter than x and cannot
    // match.
    for (Variant i = Integer(10); i <= Integer(352); i = i + Integer(1))
      for (Variant j = Integer(1); j <= k; j = j + Integer(1))
        if (x == Mid(i, j, k)) s = s + Integer(1);
  }
  return toText(s);
}

TEST_F(TextTest, CountingDigitsAmongNumbers) {
  const struct {
    const char* typed;
    const char* expected;
  } cases[] = {
      {"0", "65"},  {"1", "175"}, {"3", "127"}, {"4", "74"},   {"9", "64"},  {"a", "0"},
      {" ", "0"},   {"10", "14"}, {"11", "14"}, {"35", "7"},   {"05", "3"},  {"1 ", "0"},
      {"100", "1"}, {"352", "1"}, {"353", "0"}, {"010", "0"},  {"1234", ""}, {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(occurrences(q(c.typed)), q(c.expected)) << '"' << c.typed << '"';
}

}  // namespace
