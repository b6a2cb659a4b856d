// The keyboard: where the focus starts on each reading page, where Tab takes it, and what Enter
// does there.
#include "shell_fixture.h"

namespace shelltest {
namespace {

using Keyboard = Shell;

// The focus on showing, then after each Tab, until it comes round again.
QStringList tabRound(forms::Page& p) {
  QStringList seen;
  const QString first = focusName(p);
  seen << first;
  for (int i = 0; i < 100; ++i) {
    press(p, Qt::Key_Tab);
    const QString now = focusName(p);
    if (now == first) break;
    seen << now;
  }
  return seen;
}

TEST_F(Keyboard, TheTitlePageWaitsOnItsUnseenButtonUntilTabThenEnterGoesOn) {
  forms::Page& title = start();
  EXPECT_EQ(focusName(title), QStringLiteral("Command1"));
  for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) press(title, key);
  EXPECT_EQ(visiblePages(), QStringList{QStringLiteral("Form1")});
  EXPECT_FALSE(textbook::pages().created(u"Form2"));

  press(title, Qt::Key_Tab);
  EXPECT_EQ(focusName(title), QStringLiteral("Command2"));
  press(title, Qt::Key_Return);
  EXPECT_EQ(visiblePages(), QStringList{QStringLiteral("Form2")});
}

TEST_F(Keyboard, TabOrderOfTheContentsAndTheIndex) {
  QStringList index;
  for (int n = 1; n <= 10; ++n) index << QStringLiteral("Command%1").arg(n);
  index << QStringLiteral("Command11");  // "<< Kepi" comes after problem 10
  for (int n = 12; n <= 36; ++n)
    if (n != 28) index << QStringLiteral("Command%1").arg(n);

  const struct {
    const char16_t* page;
    QStringList order;
  } cases[] = {
      {u"Form2", {"Command1", "Command2", "Command4", "Command5", "Command6"}},
      {u"Form5", index},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.page).toStdString());
    textbook::resetPages();
    page(c.page).show();
    EXPECT_EQ(tabRound(page(c.page)), c.order);
  }
}

TEST_F(Keyboard, ChapterPagesTakeTheFocusWhereTheReaderNeedsIt) {
  const struct {
    const char16_t* page;
    const char16_t* contentsButton;
    const char16_t* focus;
  } cases[] = {
      {u"Form3", u"Command1", u"RichTextBox1"},
      {u"Form4", u"Command2", u"RichTextBox1"},
      {u"Form46", u"Command5", u"Command1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.page).toStdString());
    textbook::resetPages();
    page(u"Form2").show();
    // Opened from the contents by the keyboard, as the reader would.
    page(u"Form2").button(c.contentsButton).widget()->setFocus();
    press(page(u"Form2"), Qt::Key_Return);
    ASSERT_EQ(visiblePages(), QStringList{QString::fromUtf16(c.page)});
    EXPECT_EQ(focusName(page(c.page)), QString::fromUtf16(c.focus));
  }
  // On Form46 that means Enter right away goes back to the contents.
  press(page(u"Form46"), Qt::Key_Return);
  EXPECT_EQ(visiblePages(), QStringList{QStringLiteral("Form2")});
}

}  // namespace
}  // namespace shelltest
