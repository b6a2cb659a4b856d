// The decisions: the temperature conversion, the weight check and the quadratic equation; and the
// loops: the digit count over 10 to 352 and the sum of 1 to 10.
#include "problem_page.h"

namespace {

using problemtest::q;
using LoopPages = problemtest::ProblemPage;

// Checks pages whose answer depends on a branch or a loop, mostly with tables of typed texts and
// expected outputs run on one open page. Rows sit on both sides of each limit, and failing input
// is expected to give an error number rather than a result. Because the page is shared, old output
// is overwritten or cleared before a click where it could hide a missing answer; the quadratic
// table instead relies on it to show what a failed click leaves untouched.
struct ConversionRow {
  const char* fahrenheit;
  const char* celsius;  // or "error N"
};

class DecisionPages : public problemtest::ProblemPage {
 protected:
  void convert(forms::Page& page, const ConversionRow& r) {
    // Replaces the previous row's answer, so that a click that writes nothing cannot pass by
    // leaving an equal one in place.
    page.textBox(u"Text2").setText(QStringLiteral("earlier"));
    page.textBox(u"Text1").setText(q(r.fahrenheit));
    EXPECT_EQ(outcome(page, u"Command1", u"Text2"), q(r.celsius)) << r.fahrenheit;
  }
};

TEST_F(DecisionPages, FahrenheitToCelsius) {
  // The results follow (F - 32) * 5 / 9: 212 gives 180 * 5 / 9 = 100. Empty text is a conversion
  // error here, not zero.
  const ConversionRow rows[] = {
      {"212", "100"}, {"32", "0"},   {"-40", "-40"},        {"50", "10"},
      {"98.6", "37"}, {"0", "-17.7777777777778"}, {"", "error 13"}, {"abc", "error 13"},
  };
  forms::Page& page = open(u"Form9");
  for (const ConversionRow& r : rows) convert(page, r);
}

TEST_F(DecisionPages, FahrenheitReadAndWrittenWithTheUsersSeparator) {
  forms::Settings comma;
  comma.decimalSeparator = QStringLiteral(",");
  forms::setSettings(comma);
  // The separator applies in both directions: "-22,5" is read as -22.5, and -54.5 * 5 / 9 is
  // written with a comma.
  const ConversionRow rows[] = {{"98,6", "37"}, {"0", "-17,7777777777778"}, {"-22,5", "-30,2777777777778"}};
  forms::Page& page = open(u"Form9");
  for (const ConversionRow& r : rows) convert(page, r);
}

TEST_F(DecisionPages, WeightCheckedAgainstTheBandOfTheHeight) {
  const QString normal = q("Салмак калыпты куйде");
  const QString notNormal = q("Салмак калыпты куйде емес");
  struct Row {
    const char* height;
    const char* weight;
    bool normal;
    int error;  // when set, no message is shown
  };
  // For height 170 the band runs from 65 to 75, both ends included. 64.9 and 75.1 fall outside,
  // which shows that the weight is not rounded to a whole number before the comparison.
  const Row rows[] = {
      {"170", "70", true, 0},   {"170", "65", true, 0},   {"170", "75", true, 0},
      {"170", "64", false, 0},  {"170", "76", false, 0},  {"170", "30", false, 0},
      {"170", "64.9", false, 0}, {"170", "75.1", false, 0},
      {"170", "", false, 13},   {"170", "abc", false, 13},
      {"", "70", false, 13},    {"", "", false, 13},
  };
  forms::Page& page = open(u"Form10");
  for (const Row& r : rows) {
    page.textBox(u"Text1").setText(q(r.height));
    page.textBox(u"Text2").setText(q(r.weight));
    // Messages pile up across clicks, and the comparison below expects exactly the one from this
    // row, or none after an error.
    dialogs.messages.clear();
    EXPECT_EQ(click(page, u"Command1"), r.error) << r.height << " " << r.weight;
    const QStringList expected = r.error ? QStringList() : QStringList{r.normal ? normal : notNormal};
    EXPECT_EQ(dialogs.messages, expected) << r.height << " " << r.weight;
  }
}

TEST_F(DecisionPages, DiscriminantAndRoots) {
  struct Row {
    const char* a;
    const char* b;
    const char* c;
    const char* labels[5];  // Label5 d, Label6 and Label7 the roots, Label9 the double root, Label8
    int error;              // when set, every label keeps what the row before left
  };
  // Label8 shows this text when the discriminant is negative and is empty for real roots.
  const char* none = "wewimi jok";
  // The rows run one after another on one page, so each shows that Label8 follows its own click.
  const Row rows[] = {
      {"1", "-3", "2", {" 1", " 1", " 2", " 0", ""}, 0},
      {"1", "0", "1", {"-4", " 0", " 0", " 0", none}, 0},
      {"1", "-5", "6", {" 1", " 2", " 3", " 0", ""}, 0},
      {"2", "-4", "-6", {" 64", "-1", " 3", " 0", ""}, 0},
      {"1", "1", "-1", {" 5", "-1.61803398874989", " .618033988749895", " 0", ""}, 0},
      {"3", "2", "0", {" 4", "-.666666666666667", " 0", " 0", ""}, 0},
      {"1", "0", "1", {"-4", " 0", " 0", " 0", none}, 0},
      {"1", "2", "1", {" 0", " 0", " 0", "-1", ""}, 0},
      {"2", "2", "0.5", {" 0", " 0", " 0", "-.5", ""}, 0},
      {"1", "0", "1", {"-4", " 0", " 0", " 0", none}, 0},
      {"0", "1", "1", {"-4", " 0", " 0", " 0", none}, 11},  // -2 / 0
      {"0", "-1", "1", {"-4", " 0", " 0", " 0", none}, 6},  // 0 / 0
      {"", "", "", {"-4", " 0", " 0", " 0", none}, 6},
      {"1E39", "1", "1", {"-4", " 0", " 0", " 0", none}, 6},  // beyond Single
  };
  // The order must match Row::labels, where Label9 comes before Label8.
  const char16_t* labels[] = {u"Label5", u"Label6", u"Label7", u"Label9", u"Label8"};
  forms::Page& page = open(u"Form21");
  for (const Row& r : rows) {
    page.textBox(u"Text1").setText(q(r.a));
    page.textBox(u"Text2").setText(q(r.b));
    page.textBox(u"Text3").setText(q(r.c));
    EXPECT_EQ(click(page, u"Command2"), r.error) << r.a << ", " << r.b << ", " << r.c;
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(page.label(labels[i]).caption(), q(r.labels[i]))
          << r.a << ", " << r.b << ", " << r.c << ": " << QString::fromUtf16(labels[i]).toStdString();
  }
}

TEST_F(LoopPages, OccurrencesAmongTenToThreeFiftyTwo) {
  struct Row {
    const char* typed;
    const char* count;
  };
  // Occurrences are counted, not numbers: "11" is found once in 11, in 110 to 119 and at the end
  // of 111, 211 and 311, so 111 counts twice and the total is 14. The match is on text, so "05" is
  // found in 105, 205 and 305, while "1 " is never found. Empty text and the four-character "1234"
  // give an empty answer instead of 0.
  const Row rows[] = {
      {"0", "65"},   {"1", "175"},  {"2", "175"}, {"3", "127"}, {"4", "74"},   {"5", "67"},
      {"6", "64"},   {"9", "64"},   {"a", "0"},   {" ", "0"},   {"10", "14"},  {"11", "14"},
      {"35", "7"},   {"52", "4"},   {"99", "3"},  {"05", "3"},  {"1 ", "0"},   {"100", "1"},
      {"352", "1"},  {"353", "0"},  {"358", "0"}, {"010", "0"}, {"1234", ""},  {"", ""},
  };
  forms::Page& page = open(u"Form11");
  for (const Row& r : rows) {
    // An earlier result stands in the box, so an empty answer shows that it was cleared.
    page.textBox(u"Text2").setText(QStringLiteral("99"));
    page.textBox(u"Text1").setText(q(r.typed));
    EXPECT_EQ(click(page, u"Command2"), 0) << '"' << r.typed << '"';
    EXPECT_EQ(page.textBox(u"Text2").text(), q(r.count)) << '"' << r.typed << '"';
  }
}

TEST_F(LoopPages, SumStartsAfreshOnEveryClick) {
  forms::Page& page = open(u"Form23");
  EXPECT_EQ(page.label(u"Label2").caption(), u"");
  // A total carried over between clicks would show 110 on the second one.
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(click(page, u"Command2"), 0);
    EXPECT_EQ(page.label(u"Label2").caption(), u" 55");
  }
}

}  // namespace
