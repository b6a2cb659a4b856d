// The calculator, conversion, decision and loop pages keep what they show across a visit to the
// index, and every back button leads there.
#include "problem_page.h"

namespace {

using problemtest::q;
using Visits = problemtest::ProblemPage;

TEST_F(Visits, BackButtonsLeadToTheIndex) {
  struct Row {
    const char16_t* page;
    const char16_t* back;
  };
  // Form15 is listed twice because it has two back buttons. Each row opens its page anew, since
  // the row before it ended on the index.
  const Row rows[] = {{u"Form7", u"Command2"},  {u"Form9", u"Command2"},  {u"Form10", u"Command2"},
                      {u"Form11", u"Command1"}, {u"Form15", u"Command8"}, {u"Form15", u"Command9"},
                      {u"Form20", u"Command2"}, {u"Form21", u"Command1"}, {u"Form23", u"Command1"}};
  for (const Row& r : rows) {
    forms::Page& page = open(r.page);
    EXPECT_EQ(click(page, r.back), 0);
    EXPECT_FALSE(page.isVisible()) << QString::fromUtf16(r.page).toStdString();
    EXPECT_TRUE(textbook::pages().instance(u"Form5").isVisible()) << QString::fromUtf16(r.page).toStdString();
  }
  // Checked once after the loop, so a message from any of the pages fails the test.
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(Visits, TextsResultsAndChoicesSurviveTheIndex) {
  forms::Page& form7 = open(u"Form7");
  form7.textBox(u"Text1").setText(QStringLiteral("12"));
  form7.textBox(u"Text2").setText(QStringLiteral("5"));
  ASSERT_EQ(click(form7, u"Command1"), 0);
  ASSERT_EQ(click(form7, u"Command2"), 0);

  // This reference is used again further down to return to Form7, so the test relies on the index
  // staying the same object throughout.
  forms::Page& index = textbook::pages().instance(u"Form5");
  ASSERT_TRUE(index.isVisible());
  index.button(u"Command16").click();  // "15-есеп"
  forms::Page& form20 = textbook::pages().instance(u"Form20");
  ASSERT_TRUE(form20.isVisible());
  select(form20, u"Option4");
  form20.textBox(u"Text1").setText(QStringLiteral("7"));
  form20.textBox(u"Text2").setText(QStringLiteral("2"));
  ASSERT_EQ(click(form20, u"Command1"), 0);
  textbook::goToPage(form20, u"Form5");

  forms::Page& form21 = open(u"Form21");
  // Only Text1 and Text3 are set; Text2 keeps what the page opened with. The two labels read at
  // the end come from this one click.
  form21.textBox(u"Text1").setText(QStringLiteral("1"));
  form21.textBox(u"Text3").setText(QStringLiteral("1"));
  ASSERT_EQ(click(form21, u"Command2"), 0);
  textbook::goToPage(form21, u"Form5");

  index.button(u"Command2").click();  // "2-есеп"
  ASSERT_TRUE(form7.isVisible());
  EXPECT_EQ(form7.textBox(u"Text1").text(), u"12");
  EXPECT_EQ(form7.textBox(u"Text2").text(), u"5");
  // 12 and 5 gave 60 before the page was left, and nothing has been computed on it since.
  EXPECT_EQ(form7.textBox(u"Text3").text(), u"60");

  textbook::goToPage(form7, u"Form20");
  EXPECT_TRUE(form20.optionButton(u"Option4").value());
  EXPECT_EQ(form20.textBox(u"Text3").text(), u"3.5");
  // 7 and 2 with Option4 give 3.5. Clicking again without selecting shows that the option is still
  // in force and not merely drawn as chosen.
  ASSERT_EQ(click(form20, u"Command1"), 0);  // the kept choice still applies
  EXPECT_EQ(form20.textBox(u"Text3").text(), u"3.5");

  textbook::goToPage(form20, u"Form21");
  EXPECT_EQ(form21.label(u"Label5").caption(), u"-4");
  EXPECT_EQ(form21.label(u"Label8").caption(), q("wewimi jok"));
}

}  // namespace
