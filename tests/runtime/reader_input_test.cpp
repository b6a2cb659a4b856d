// What the reader does to a control, by mouse, by keys or through assistive technology: one Click
// for each change the reader makes, none for a value the program sets. Also where a check box
// takes a click, where a text box shows its text, and how long a text the combo field takes.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <functional>

#include "support/keys.h"
#include "fixture.h"
#include "runtime/page/page.h"
#include "support/grab.h"
#include "support/print_qstring.h"

namespace {

using forms::Event;
using forms::Page;

// Sends mouse events, keys and accessibility actions to a page of controls and compares the Clicks
// that follow with the expected ones. ReaderPage is built from the text below, and its handlers
// append one entry per Click to a list; the tests mostly compare that list joined into one string,
// so order and number count as much as values. The helpers address the widgets directly, and
// settle runs the event loop for effects that arrive later. The other tests look at the combo
// field's text, the area that takes a click and the row where text is drawn.
const QString kReader = QStringLiteral(
    "Page Reader\n  ClientWidth = 9000\n  ClientHeight = 6000\n  BackColor = &H00FFFFFF&\n"
    "CommandButton Command1\n  Caption = \"Есептеу\"\n  Left = 120\n  Top = 120\n  Width = 1500\n  Height = 495\n"
    "  TabIndex = 0\n  Events = Click\n"
    "CheckBox Check1\n  Caption = \"Кигаш\"\n  Left = 120\n  Top = 720\n  Width = 2895\n  Height = 735\n"
    "  TabIndex = 1\n  Events = Click\n"
    "OptionButton Option1\n  Caption = \"-\"\n  Left = 120\n  Top = 1560\n  Width = 1335\n  Height = 615\n"
    "  TabIndex = 2\n  Events = Click\n"
    "OptionButton Option2\n  Caption = \"+\"\n  Left = 1560\n  Top = 1560\n  Width = 1335\n  Height = 615\n"
    "  TabIndex = 3\n  Events = Click\n"
    "ListBox List1\n  List = \"Англия\"\n  List = \"Бельгия\"\n  List = \"Германия\"\n  Left = 3120\n  Top = 120\n"
    "  Width = 2415\n  Height = 1500\n  TabIndex = 4\n  Events = Click\n"
    "ComboBox Combo1\n  Text = \"Фотография танданыз\"\n  List = \"Тау суреті\"\n  List = \"Гортензия\"\n"
    "  List = \"Тюльпан\"\n  Left = 5640\n  Top = 120\n  Width = 3000\n  Height = 435\n  TabIndex = 5\n  Events = Click\n"
    "TextBox Text1\n  Left = 3120\n  Top = 1800\n  Width = 5415\n  Height = 855\n  TabIndex = 6\n");

// Every Click a handler saw, with the value the control held then.
class ReaderPage : public Page {
 public:
  // Each handler reads its control while Click is being raised, so a Click that came before the
  // value changed would be recorded with the old value and fail the comparison. Text1 has no
  // handler and its page text names no event.
  ReaderPage() : Page(QStringLiteral("Reader"), forms::PageSource::fromText(kReader, QStringLiteral("Reader.page"))) {
    on(u"Command1", Event::Click, [this] { clicks << QStringLiteral("Command1"); });
    on(u"Check1", Event::Click, [this] { clicks << QStringLiteral("Check1=%1").arg(checkBox(u"Check1").value()); });
    on(u"Option1", Event::Click, [this] { clicks << QStringLiteral("Option1=%1").arg(optionButton(u"Option1").value()); });
    on(u"Option2", Event::Click, [this] { clicks << QStringLiteral("Option2=%1").arg(optionButton(u"Option2").value()); });
    on(u"List1", Event::Click, [this] { clicks << QStringLiteral("List1=%1").arg(listBox(u"List1").listIndex()); });
    on(u"Combo1", Event::Click, [this] {
      clicks << QStringLiteral("Combo1=%1 %2").arg(comboBox(u"Combo1").listIndex()).arg(comboBox(u"Combo1").text());
    });
  }
  QStringList clicks;
};

// Makes one pass through the event loop even for 0 ms, because the clock is looked at after the
// pass. A larger value keeps polling until the time is up, whether or not events are waiting, so
// timers get their chance to fire.
void settle(int ms = 0) {
  QElapsedTimer clock;
  clock.start();
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  } while (clock.elapsed() < ms);
}

// The deepest widget under `at` (in `widget`'s coordinates) gets the press and the release.
void mouseClick(QWidget* widget, QPoint at) {
  // childAt gives null when no child lies under the point; the widget is then the target itself.
  // The point must be mapped afterwards, since a mouse event carries its position in the
  // receiver's own coordinates.
  QWidget* target = widget->childAt(at);
  if (!target) target = widget;
  const QPoint local = target->mapFrom(widget, at);
  const QPointF global = target->mapToGlobal(QPointF(local));
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    // The button that caused the event is the left one both times, but the set of buttons still
    // held is empty on release, as Qt reports it for a real click.
    QMouseEvent e(type, QPointF(local), global, Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
  }
}

void press(QWidget* target, int key, const QString& text = {}) {
  target->setFocus();
  testkit::press(target, key, text);
}

QAccessibleInterface* accessible(forms::Control& control) {
  return QAccessible::queryAccessibleInterface(control.widget());
}

void doAction(QAccessibleInterface* a, const QString& action) {
  // A failed ASSERT leaves only this helper, not the calling test: the failure is recorded, the
  // action is skipped and the caller goes on.
  ASSERT_NE(a, nullptr);
  ASSERT_NE(a->actionInterface(), nullptr);
  a->actionInterface()->doAction(action);
  // The release, and the Click with it, comes from a timer after doAction has returned. Without
  // the wait the test would compare its list too early.
  settle(action == QAccessibleActionInterface::pressAction() ? 250 : 0);  // a press is an animated click
}

// The list of items a list box or a combo box offers to assistive technology.
QAccessibleInterface* itemsOf(Page& page, QStringView name) {
  // A combo box has the list as the first child of its interface, while a list box's interface is
  // the list already. Either way child(2) of the result is the third item, the one with list index
  // 2.
  QAccessibleInterface* a = accessible(page.control(name));
  return page.control(name).kind() == forms::ControlKind::ComboBox ? a->child(0) : a;
}

QPoint middleOf(Page& page, QStringView name) { return page.control(name).widget()->rect().center(); }

TEST(ReaderInput, EveryWayOfChangingAControlRaisesExactlyOneClick) {
  const QString toggle = QAccessibleActionInterface::toggleAction();
  const QString pressed = QAccessibleActionInterface::pressAction();
  struct Case {
    const char* what;
    std::function<void(Page&)> act;
    QStringList clicks;
  } cases[] = {
      {"button, mouse", [](Page& p) { mouseClick(p.control(u"Command1").widget(), middleOf(p, u"Command1")); }, {"Command1"}},
      {"button, press action", [&](Page& p) { doAction(accessible(p.control(u"Command1")), pressed); }, {"Command1"}},
      {"check box, mouse", [](Page& p) { mouseClick(p.control(u"Check1").widget(), middleOf(p, u"Check1")); }, {"Check1=1"}},
      {"check box, space", [](Page& p) { press(p.control(u"Check1").widget(), Qt::Key_Space, QStringLiteral(" ")); }, {"Check1=1"}},
      {"check box, toggle action", [&](Page& p) { doAction(accessible(p.control(u"Check1")), toggle); }, {"Check1=1"}},
      {"check box, press action", [&](Page& p) { doAction(accessible(p.control(u"Check1")), pressed); }, {"Check1=1"}},
      {"check box, twice",
       [&](Page& p) {
         // Two different ways in on one control: the action takes the value from 0 to 1, the mouse
         // takes it back to 0, and each must leave its own entry.
         doAction(accessible(p.control(u"Check1")), toggle);
         mouseClick(p.control(u"Check1").widget(), middleOf(p, u"Check1"));
       },
       {"Check1=1", "Check1=0"}},
      {"option, mouse", [](Page& p) { mouseClick(p.control(u"Option2").widget(), middleOf(p, u"Option2")); }, {"Option2=1"}},
      {"option, toggle action, then the other",
       [&](Page& p) {
         doAction(accessible(p.control(u"Option1")), toggle);
         doAction(accessible(p.control(u"Option1")), toggle);  // selected already: no change
         // Option1 loses the selection here, yet no Option1=0 is expected: only the button that
         // becomes selected raises Click.
         doAction(accessible(p.control(u"Option2")), toggle);
       },
       {"Option1=1", "Option2=1"}},
      {"list, mouse on an item",
       [](Page& p) {
         // Item rectangles are in viewport coordinates, so the click has to start from the
         // viewport; from the list widget the frame would shift the point.
         auto* list = static_cast<QListWidget*>(p.control(u"List1").widget());
         mouseClick(list->viewport(), list->visualItemRect(list->item(1)).center());
       },
       {"List1=1"}},
      {"list, arrow keys", [](Page& p) {
         // No item is chosen at first, so the first Down gives index 0 and only the second gives
         // 1.
         press(p.control(u"List1").widget(), Qt::Key_Down);
         press(p.control(u"List1").widget(), Qt::Key_Down);
       }, {"List1=0", "List1=1"}},
      {"list, item toggle action", [&](Page& p) { doAction(itemsOf(p, u"List1")->child(2), toggle); }, {"List1=2"}},
      {"list, selection of a row, then the keys go on from it",
       [](Page& p) {
         // Selecting a row must move the current row as well: Down then goes from 1 to 2. If only
         // the highlight moved, the key would start from somewhere else.
         ASSERT_TRUE(itemsOf(p, u"List1")->tableInterface()->selectRow(1));
         press(p.control(u"List1").widget(), Qt::Key_Down);
       },
       {"List1=1", "List1=2"}},
      {"combo, arrow key", [](Page& p) { press(p.control(u"Combo1").widget(), Qt::Key_Down); }, {"Combo1=0 Тау суреті"}},
      {"combo, item toggle action", [&](Page& p) { doAction(itemsOf(p, u"Combo1")->child(1), toggle); }, {"Combo1=1 Гортензия"}},
      {"combo, selection of a row", [](Page& p) { ASSERT_TRUE(itemsOf(p, u"Combo1")->tableInterface()->selectRow(2)); },
       {"Combo1=2 Тюльпан"}},
      {"combo, list opened and closed unchosen",
       [&](Page& p) {
         // choose counts as the reader's act and raises the one Click expected, unlike
         // setListIndex in the last case. Opening and closing the list must add no second entry.
         p.comboBox(u"Combo1").choose(1);
         doAction(accessible(p.control(u"Combo1")), QAccessibleActionInterface::showMenuAction());
         static_cast<QComboBox*>(p.control(u"Combo1").widget())->hidePopup();
       },
       {"Combo1=1 Гортензия"}},
      {"values the program sets",
       [](Page& p) {
         // The same kinds of change as above, made through the setters, must leave the list empty.
         // The last one sets a text that is also the name of an item, and that is no choice
         // either.
         p.checkBox(u"Check1").setValue(1);
         p.optionButton(u"Option1").setValue(true);
         p.optionButton(u"Option2").setValue(true);
         p.listBox(u"List1").setListIndex(2);
         p.listBox(u"List1").addItem(QStringLiteral("Индия"));
         p.comboBox(u"Combo1").setListIndex(1);
         p.comboBox(u"Combo1").addItem(QStringLiteral("Пенгвин"));
         p.comboBox(u"Combo1").setText(QStringLiteral("Тюльпан"));
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new page for each case, so that values and Clicks do not carry over; the check box cases
    // count on starting from 0.
    ReaderPage page;
    page.show();
    settle();
    c.act(page);
    settle();
    EXPECT_EQ(page.clicks.join(u", "), c.clicks.join(u", "));
  }
}

TEST(ReaderInput, TheChosenItemIsTheListIndexHoweverItWasChosen) {
  ReaderPage page;
  page.show();
  forms::ListBox& list = page.listBox(u"List1");
  doAction(itemsOf(page, u"List1")->child(2), QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(list.listIndex(), 2);
  // A single choice cannot be taken back, only replaced.
  doAction(itemsOf(page, u"List1")->child(2), QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(list.listIndex(), 2);
  list.setListIndex(-1);
  EXPECT_EQ(list.listIndex(), -1);
  doAction(itemsOf(page, u"List1")->child(2), QAccessibleActionInterface::toggleAction());
  // Three toggles but two entries: the second met an item already chosen, the third came after -1
  // had cleared the choice, and the clearing itself raised nothing.
  EXPECT_EQ(page.clicks.join(u", "), QStringLiteral("List1=2, List1=2"));
}

TEST(ReaderInput, TypingAnItemsNameIntoTheComboIsNoChoice) {
  ReaderPage page;
  page.show();
  forms::ComboBox& combo = page.comboBox(u"Combo1");
  QWidget* box = combo.widget();  // it has the focus and hands the keys on to its field
  // With everything selected, the first letter replaces the starting text; otherwise the name
  // would be added to it.
  static_cast<QComboBox*>(box)->lineEdit()->selectAll();
  for (QChar letter : QStringLiteral("Гортензия")) press(box, 0, QString(letter));
  EXPECT_EQ(combo.text(), QStringLiteral("Гортензия"));
  // Return and the loss of focus are the moments when an editable QComboBox may match its text to
  // an item, so both are tried before the Clicks are checked.
  press(box, Qt::Key_Return);
  page.control(u"Text1").widget()->setFocus();  // and leaves the field
  settle();
  EXPECT_TRUE(page.clicks.isEmpty()) << page.clicks.join(u", ").toStdString();
  EXPECT_EQ(combo.text(), QStringLiteral("Гортензия"));
}

TEST(ReaderInput, TheComboFieldTakesATextOfAnyLength) {
  ReaderPage page;
  page.show();
  forms::ComboBox& combo = page.comboBox(u"Combo1");
  // Longer than the 32767 characters a QLineEdit takes by default, so a field left at that limit
  // would cut the text.
  const QString huge(40000, QLatin1Char('7'));
  combo.setText(huge);
  EXPECT_EQ(combo.text(), huge);
  auto* field = static_cast<QComboBox*>(combo.widget())->lineEdit();
  // Moves the cursor to the end without selecting, so the insert adds a character and replaces
  // none. insert obeys the field's length limit too, which makes this a second check of it.
  field->end(false);
  field->insert(QStringLiteral("8"));  // as typed or pasted at the end
  EXPECT_EQ(combo.text(), huge + QLatin1Char('8'));
}

// Form20's option buttons: a one-character caption in a box 1335 twips wide.
TEST(ReaderInput, ACheckBoxOrOptionButtonTakesAClickAnywhereInItsBox) {
  for (const char16_t* name : {u"Check1", u"Option1"}) {
    SCOPED_TRACE(QString::fromUtf16(name).toStdString());
    ReaderPage page;
    page.show();
    QWidget* box = page.control(name).widget();
    // Makes sure that the lower right corner is well away from the caption: Option1 is 1335 / 15 =
    // 89 pixels wide, Check1 193.
    ASSERT_GT(box->width(), 80);
    // topRight is the last column inside the rectangle, so one more is the first outside. The
    // click goes through the parent because geometry is in its coordinates, and childAt then
    // decides who gets it.
    mouseClick(box->parentWidget(), box->geometry().topRight() + QPoint(1, box->height() / 2));  // beside it
    EXPECT_TRUE(page.clicks.isEmpty());
    mouseClick(box, QPoint(box->width() - 2, box->height() - 2));  // far from indicator and caption
    EXPECT_EQ(page.clicks.size(), 1);
  }
}

// Form7's Text1 is 855 twips (57 pixels) high; the text sits under the top border, not in the middle.
TEST(ReaderInput, ASingleLineTextBoxShowsItsTextAtTheTop) {
  ReaderPage page;
  page.show();
  page.textBox(u"Text1").setText(QStringLiteral("12345"));
  const QImage shot = testkit::grab(page.control(u"Text1").widget());
  ASSERT_EQ(shot.height(), 57);
  // Looks at strips one pixel high from the top down and stops at the first with something dark in
  // it. Six pixels are left out on each side to keep clear of the side borders. With no ink at all
  // the result stays -1 and fails the lower bound.
  const int firstInk = [&] {
    int first = -1;
    for (int y = 0; y < shot.height() && first < 0; ++y) {
      if (testkit::darkBands(shot, QRect(6, y, shot.width() - 12, 1)) > 0) first = y;
    }
    return first;
  }();
  EXPECT_GE(firstInk, 2);   // below the border
  EXPECT_LE(firstInk, 10);  // centred, it would start about 23 pixels down
  // The lower half must be empty: from row 28 the strip is 28 - 3 = 25 rows high and ends at row
  // 52, so the last four rows, where the bottom border is, stay out of it.
  EXPECT_EQ(testkit::darkBands(shot, QRect(6, shot.height() / 2, shot.width() - 12, shot.height() / 2 - 3)), 0);
}

}  // namespace
