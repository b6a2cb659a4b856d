// The text, font and list pages: Form8's lower case, Form12's style boxes, Form13's month list and
// Form36's currencies, and what they keep across a visit to the index.
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

#include "support/keys.h"
#include "problem_page.h"

namespace {

using forms::Page;

using TextPages = problemtest::ProblemPage;

using testkit::press;

// A mouse click on the list's item `row`, as the user makes it.
void clickItem(forms::ListBox& list, int row) {
  auto* view = static_cast<QListWidget*>(list.widget());
  // The item has to be scrolled into view first, or its rectangle could lie outside the viewport
  // and the click would miss it.
  view->scrollToItem(view->item(row));
  const QPoint at = view->visualItemRect(view->item(row)).center();
  const QPoint global = view->viewport()->mapToGlobal(at);
  QMouseEvent down(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  // The release names the left button as its cause but lists no button as held, which is how Qt
  // reports the last button going up.
  QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  // The events go to the viewport, whose coordinates the point uses. sendEvent returns after
  // delivery, so the events can live on the stack and the caller can check the result at once.
  QApplication::sendEvent(view->viewport(), &down);
  QApplication::sendEvent(view->viewport(), &up);
}

TEST_F(TextPages, Form8PutsTheLowerCaseOfText1IntoText2) {
  const struct {
    const char* input;
    const char* typedIntoResult;
    const char* result;
  } cases[] = {
      {"Бас Ариппен ЖАЗЫЛГАН", "", "бас ариппен жазылган"},
      {"АДЕМІЛІК - АЛЕМДІК КАРУ", "", "адемілік - алемдік кару"},
      {"Label1.Caption", "", "label1.caption"},
      {"ЁЛКА Ёж", "", "ёлка ёж"},
      {"без заглавных 123, ok!", "", "без заглавных 123, ok!"},
      {"", "бурынгы мәтін", ""},  // what the user typed into Text2 is overwritten
  };
  Page& page = open(u"Form8");
  for (const auto& c : cases) {
    page.textBox(u"Text1").setText(QString::fromUtf8(c.input));
    // Text2 is filled before the click, so the last row shows that an empty Text1 clears the
    // result instead of leaving the old text.
    page.textBox(u"Text2").setText(QString::fromUtf8(c.typedIntoResult));
    for (int press = 0; press < 2; ++press) {  // a second press gives the same
      page.button(u"Command1").click();
      EXPECT_EQ(page.textBox(u"Text2").text(), QString::fromUtf8(c.result)) << c.input;
    }
    // The conversion must write only to Text2; the source keeps its capitals.
    EXPECT_EQ(page.textBox(u"Text1").text(), QString::fromUtf8(c.input));
  }
}

TEST_F(TextPages, Form12sBoxesSetTheirOwnStyleOfLabel1AndCombineFreely) {
  struct Styles {
    bool italic, bold, underline, strikethru;
    bool operator==(const Styles&) const = default;
  };
  const struct {
    const char16_t* box;
    bool bySpace;
    // The state is cumulative: each row toggles one box on top of all rows before it, so a row
    // cannot be moved or removed without changing the later ones.
    Styles after;
  } steps[] = {
      {u"Check1", false, {true, false, false, false}},
      {u"Check2", false, {true, true, false, false}},
      {u"Check2", true, {true, false, false, false}},  // unchecking bold leaves italic
      {u"Check3", true, {true, false, true, false}},
      {u"Check4", false, {true, false, true, true}},
      {u"Check2", false, {true, true, true, true}},
      {u"Check1", false, {false, true, true, true}},
      {u"Check2", false, {false, false, true, true}},
      {u"Check3", false, {false, false, false, true}},
      {u"Check4", false, {false, false, false, false}},
  };
  Page& page = open(u"Form12");
  forms::Label& label = page.label(u"Label1");
  // This copy is taken before any box is touched and serves as the reference for family and size
  // in each step and for the whole font at the end.
  const QFont stored = label.widget()->font();
  for (const auto& s : steps) {
    QWidget* box = page.checkBox(s.box).widget();
    if (s.bySpace) {
      // A key press toggles the box only through its keyboard handling, so the box is given the
      // focus first; the other route clicks the button directly.
      box->setFocus();
      press(box, Qt::Key_Space);
    } else {
      static_cast<QAbstractButton*>(box)->click();
    }
    const Styles now{label.fontItalic(), label.fontBold(), label.fontUnderline(), label.fontStrikethru()};
    EXPECT_TRUE(now == s.after) << QString::fromUtf16(s.box).toStdString();
    // Setting a style must alter that style alone. A handler that built a new font from defaults
    // would lose the family or the size here.
    EXPECT_EQ(label.widget()->font().family(), stored.family());
    EXPECT_EQ(label.widget()->font().pointSizeF(), stored.pointSizeF());
  }
  EXPECT_EQ(label.widget()->font(), stored);  // all unchecked: the stored plain font again
}

QStringList listItems(forms::ListBox& list) {
  QStringList items;
  for (int i = 0; i < list.listCount(); ++i) items << list.list(i);
  return items;
}

TEST_F(TextPages, Form13AppendsTheTwelveMonthsOnEveryClick) {
  // Splitting at spaces works because no month name contains one; the result has twelve entries.
  const QStringList months = QString::fromUtf8(
                                 "Кантар Акпан Наурыз Сауір Мамыр Маусым Шілде Тамыз Кыркуйек Казан Караша Желтоксан")
                                 .split(u' ');
  Page& page = open(u"Form13");
  forms::ListBox& list = page.listBox(u"List1");
  EXPECT_EQ(list.listCount(), 0);
  page.button(u"Command1").click();
  EXPECT_EQ(listItems(list), months);
  page.button(u"Command1").click();
  // The second click adds the same twelve after the first, 24 in all, so the handler neither
  // clears the list nor skips duplicates.
  EXPECT_EQ(listItems(list), months + months);
}

TEST_F(TextPages, Form36ShowsTheCurrencyOfTheChosenCountry) {
  Page& page = open(u"Form36");
  forms::ListBox& list = page.listBox(u"List1");
  forms::TextBox& text = page.textBox(u"Text1");
  ASSERT_EQ(list.listCount(), 11);
  // The list takes the first focus; that alone chooses no country.
  QApplication::setActiveWindow(page.window());
  list.widget()->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  // An index of -1 means that nothing is selected, so receiving focus must not select the first
  // row.
  EXPECT_EQ(list.listIndex(), -1);
  EXPECT_EQ(text.text(), QString());  // before any choice

  // The entries follow the rows of the list. Rows 1, 2, 5 and 6 share one currency, so the text
  // alone would not show which was chosen; the index is checked as well.
  const char* currencies[] = {"Фунт", "евро", "евро", "рупий", "крон", "евро",
                              "евро", "тенге", "юан",  "туглик", "доллар"};
  for (int row = 0; row < 11; ++row) {
    clickItem(list, row);
    EXPECT_EQ(list.listIndex(), row);
    EXPECT_EQ(text.text(), QString::fromUtf8(currencies[row])) << list.list(row).toStdString();
  }

  clickItem(list, 3);  // "Индия"
  clickItem(list, 8);  // "Китай" replaces "рупий"
  EXPECT_EQ(text.text(), QStringLiteral("юан"));
  clickItem(list, 8);  // the same item again
  EXPECT_EQ(text.text(), QStringLiteral("юан"));

  text.setText(QStringLiteral("менин мәтінім"));  // typed by the user: stays until the next choice
  EXPECT_EQ(text.text(), QStringLiteral("менин мәтінім"));
  list.widget()->setFocus();
  // The current row is still 8, so Up selects row 7 and replaces the typed text, and Down returns
  // to row 8. A choice by key must run the same code as a click.
  press(list.widget(), Qt::Key_Up);  // "Казакстан", by the arrow keys
  EXPECT_EQ(text.text(), QStringLiteral("тенге"));
  press(list.widget(), Qt::Key_Down);
  EXPECT_EQ(text.text(), QStringLiteral("юан"));
}

TEST_F(TextPages, TextsListsAndStylesSurviveAVisitToTheIndex) {
  Page& form8 = open(u"Form8");
  form8.textBox(u"Text1").setText(QStringLiteral("ҮЛКЕН"));
  form8.button(u"Command1").click();
  visitIndex(form8, u"Command2");
  EXPECT_EQ(form8.textBox(u"Text1").text(), QStringLiteral("ҮЛКЕН"));
  EXPECT_EQ(form8.textBox(u"Text2").text(), QStringLiteral("үлкен"));

  Page& form12 = open(u"Form12");
  static_cast<QAbstractButton*>(form12.checkBox(u"Check2").widget())->click();
  visitIndex(form12, u"Command1");
  // The box and the label are checked separately, because a box could stay checked while the label
  // lost its bold style.
  EXPECT_EQ(form12.checkBox(u"Check2").value(), 1);
  EXPECT_TRUE(form12.label(u"Label1").fontBold());

  Page& form13 = open(u"Form13");
  form13.button(u"Command1").click();
  visitIndex(form13, u"Command2");
  EXPECT_EQ(form13.listBox(u"List1").listCount(), 12);
  // A further click takes the list from 12 to 24, which shows that the kept list is still the one
  // the button fills.
  form13.button(u"Command1").click();
  EXPECT_EQ(form13.listBox(u"List1").listCount(), 24);

  Page& form36 = open(u"Form36");
  // Row 10 is the last of the eleven, so the selection and the text it produced are both expected
  // to return.
  clickItem(form36.listBox(u"List1"), 10);
  visitIndex(form36, u"Command1");
  EXPECT_EQ(form36.listBox(u"List1").listIndex(), 10);
  EXPECT_EQ(form36.textBox(u"Text1").text(), QStringLiteral("доллар"));
}

}  // namespace
