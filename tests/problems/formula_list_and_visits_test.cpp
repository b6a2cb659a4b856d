// The list page of y = sin x·a − b/2, and what the formula pages keep across a visit to the index.
#include <QWidget>

#include "problem_page.h"
#include "support/grab.h"

namespace {

using FormulaPages = problemtest::ProblemPage;

// Checks what the formula pages accumulate, display and retain. Form40 gains a list item for each
// successful click, and Form38's title is checked both as text and as painted pixels. The visit
// test computes on every page in its table, leaves for the index and returns, expecting the same
// texts and results. The last test sets a decimal comma and expects reading and writing to go on
// using the point.
TEST_F(FormulaPages, Form40AddsOneItemPerClickInClickOrder) {
  forms::Page& page = open(u"Form40");
  struct Click {
    const char* a;
    const char* b;
  };
  // The items equal -b / 2 whatever a is: "3" and "5" give -2.5, and an empty b gives 0.
  const Click clicks[] = {{"3", "4"}, {"3", "5"}, {"3", "-3"}, {"3", ""}, {"-3", ""}, {"3", "1e400"}};
  for (const Click& c : clicks) {
    page.textBox(u"Text1").setText(QString::fromUtf8(c.a));
    page.textBox(u"Text2").setText(QString::fromUtf8(c.b));
    page.button(u"Command1").click();
  }
  // The last click fails in Val and adds nothing.
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_EQ(dialogs.errors[0].number, 6);
  const QStringList expected = {"-2", "-2.5", " 1.5", " 0", " 0"};
  // The count must be right before the loop indexes the list by the expected items.
  ASSERT_EQ(page.listBox(u"List1").listCount(), expected.size());
  for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(page.listBox(u"List1").list(i), expected[i]) << i;
}

TEST_F(FormulaPages, Form38TitleShowsItsThreeLines) {
  forms::Page& page = open(u"Form38");
  const QString title = page.label(u"Label1").caption();
  EXPECT_EQ(title.count(u"\r\n"), 2);
  EXPECT_TRUE(title.startsWith(QStringLiteral("Егер a > b Онда c = a + b\r\nЕгер a = b")));
  const QWidget* shown = page.label(u"Label1").widget();
  // Counts the bands of dark pixels within the label's area, so a title that holds the line breaks
  // but is painted on fewer lines fails here.
  EXPECT_EQ(testkit::darkBands(testkit::grab(page.surface()), shown->geometry()), 3);
}

// Each page is computed once, left by its back button, and opened again from the index.
TEST_F(FormulaPages, TextsAndResultsSurviveAVisitToTheIndex) {
  const Layout pages[] = {
      {u"Form6", {"Text1"}, u"Command1", {"Label2"}},
      {u"Form17", {"Text1"}, u"Command1", {"Label2"}},
      {u"Form19", {"Text1", "Text2", "Text3"}, u"Command1", {"Label5", "Label6"}},
      {u"Form22", {"Text1", "Text2", "Text3"}, u"Command2", {"Label5"}},
      {u"Form25", {"Text1", "Text2", "Text3"}, u"Command1", {"Label5"}},
      {u"Form26", {"Text1"}, u"Command2", {"Label2"}},
      {u"Form27", {"Text1"}, u"Command2", {"Label3"}},
      {u"Form28", {"Text1"}, u"Command2", {"Label3"}},
      {u"Form29", {"Text1"}, u"Command3", {"Label2"}},
      {u"Form34", {"Text1", "Text2", "Text3"}, u"Command1", {"Label5"}},
      {u"Form38", {"Text1", "Text2"}, u"Command1", {"Label4"}},
      {u"Form39", {"Text1"}, u"Command1", {"Label3"}},
  };
  // Paired with the table above by position, so a page added or moved there needs the same change
  // here. The back button differs by page: Form22 computes with Command2 and goes back with
  // Command1.
  const char16_t* back[] = {u"Command2", u"Command2", u"Command2", u"Command1", u"Command2", u"Command3",
                            u"Command1", u"Command1", u"Command1", u"Command2", u"Command2", u"Command2"};
  // Pages with fewer boxes use the first entries. The values must compute without error on every
  // page, since the test ends by expecting no errors; a 1 in the first place would make Form26
  // divide by zero.
  const QStringList typed = {"2", "3", "4"};
  for (std::size_t i = 0; i < std::size(pages); ++i) {
    const Layout& layout = pages[i];
    SCOPED_TRACE(QString::fromUtf16(layout.page).toStdString());
    forms::Page& page = open(layout.page);
    type(page, layout.boxes, typed);
    page.button(layout.compute).click();
    const QStringList shown = read(page, layout.results);
    // An empty result would make the comparison after the visit pass without proving anything.
    ASSERT_FALSE(shown.contains(QString()));

    visitIndex(page, back[i]);
    EXPECT_EQ(read(page, layout.results), shown);
    for (qsizetype b = 0; b < layout.boxes.size(); ++b) EXPECT_EQ(page.textBox(layout.boxes[b]).text(), typed[b]);
  }

  // The list has to keep its items and their order: 4, 5 and 6 give -2, -2.5 and -3.
  forms::Page& list = open(u"Form40");
  for (const char* b : {"4", "5", "6"}) {
    list.textBox(u"Text1").setText(QStringLiteral("1"));
    list.textBox(u"Text2").setText(QString::fromLatin1(b));
    list.button(u"Command1").click();
  }
  visitIndex(list, u"Command2");
  ASSERT_EQ(list.listBox(u"List1").listCount(), 3);
  EXPECT_EQ(list.listBox(u"List1").list(0), QStringLiteral("-2"));
  EXPECT_EQ(list.listBox(u"List1").list(2), QStringLiteral("-3"));
  EXPECT_TRUE(dialogs.errors.empty());
}

// The user's decimal separator changes neither how Val reads nor how Str writes.
TEST_F(FormulaPages, ResultsDoNotFollowTheUsersDecimalSeparator) {
  forms::Settings comma;
  comma.decimalSeparator = QStringLiteral(",");
  forms::setSettings(comma);
  // "3,5" is read as 3, giving 45.9; taken as 3.5 it would give 62.3. Likewise "7,5" counts as 7
  // on Form17, so its result is 2.466667 and not 2.5.
  check({u"Form6", {"Text1"}, u"Command1", {"Label2"}}, {{{"0.5"}, {" 1.4"}}, {{"3,5"}, {" 45.9"}}});
  check({u"Form17", {"Text1"}, u"Command1", {"Label2"}}, {{{"7.5"}, {" 2.5"}}, {{"7,5"}, {" 2.466667"}}});
}

}  // namespace
