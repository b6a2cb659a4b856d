// The digit count over 10 to 352 and the sum of 1 to 10.
#include "p8_fixture.h"

namespace {

using p8::q;
using LoopPages = p8::PageTest;

TEST_F(LoopPages, OccurrencesAmongTenToThreeFiftyTwo) {
  struct Row {
    const char* typed;
    const char* count;
  };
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
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(click(page, u"Command2"), 0);
    EXPECT_EQ(page.label(u"Label2").caption(), u" 55");
  }
}

}  // namespace
