// Pages: lazy loading, the page table, binding checks, focus, keys, wrapping, fonts and controls.
#include <gtest/gtest.h>

#include <QAccessible>
#include <algorithm>
#include <QApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include "support/keys.h"
#include "fixture.h"
#include "runtime/page/page_table.h"
#include "runtime/page/widgets.h"
#include "support/grab.h"

namespace {

using forms::Event;
using forms::Page;

// The sample fixture with a handler for every event it binds, counting calls.
class SamplePage : public Page {
 public:
  // Every event the description binds gets a handler, even an empty one, so that bindingErrors()
  // is empty for this page. An event added to the fixture needs a line here too.
  SamplePage() : Page(QStringLiteral("Sample"), testkit::fixture(QStringLiteral("Sample.page"))) {
    // The page's own events are bound under the name Form, whatever the page is called.
    on(u"Form", Event::Load, [this] { ++loads; });
    on(u"Command1", Event::Click, [this] { ++clicks; });
    on(u"Command2", Event::Click, [] {});
    // Reads the index back from the control instead of being handed it, so the control must have
    // its new state before Click is raised. The combo and check box handlers below rely on the
    // same order.
    on(u"List1", Event::Click, [this] { listClicks << listBox(u"List1").listIndex(); });
    on(u"Combo1", Event::Click, [this] { comboClicks << comboBox(u"Combo1").listIndex(); });
    on(u"Check1", Event::Click, [this] { checkClicks << checkBox(u"Check1").value(); });
    on(u"Timer1", Event::Timer, [] {});
    on(u"Timer2", Event::Timer, [] {});
    on(u"mnuCopy", Event::Click, [] {});
  }
  int loads = 0;
  int clicks = 0;
  QList<int> listClicks, comboClicks, checkClicks;
};

using testkit::press;

TEST(PageLoading, NothingIsBuiltUntilTheFirstShowOrHideAndLoadRunsOnce) {
  for (bool hideFirst : {false, true}) {
    SamplePage page;
    EXPECT_FALSE(page.isLoaded());
    EXPECT_EQ(page.loads, 0);
    // Either call loads the page; hide() as the first one runs Load but leaves the window unseen.
    if (hideFirst) page.hide(); else page.show();
    EXPECT_TRUE(page.isLoaded());
    EXPECT_EQ(page.isVisible(), !hideFirst);
    page.show();
    page.hide();
    page.show();
    // Four calls to show() and hide() have been made by now, and only the first of them loaded
    // anything.
    EXPECT_EQ(page.loads, 1);
  }
}

TEST(PageLoading, TheDescriptionShapesTheWindowAndItsControls) {
  SamplePage page;
  page.show();
  EXPECT_EQ(page.caption(), QStringLiteral("Sample page"));
  EXPECT_EQ(page.scaleWidth(), 9000);
  EXPECT_EQ(page.scaleHeight(), 6000);
  EXPECT_GE(page.width(), 9000);  // outer width: the frame, if any, comes on top
  EXPECT_EQ(page.backColor(), 0x00FFFF80u);
  EXPECT_EQ(page.label(u"Label1").caption(), QStringLiteral("Сөз \"тырнақшада\""));
  EXPECT_EQ(page.listBox(u"List1").listCount(), 3);
  EXPECT_EQ(page.listBox(u"List1").list(2), QStringLiteral("Германия"));
  EXPECT_EQ(page.comboBox(u"Combo1").text(), QStringLiteral("Фотография танданыз"));
  // The combo box shows its stored text although no item is chosen; the text and the index are
  // separate.
  EXPECT_EQ(page.comboBox(u"Combo1").listIndex(), -1);
  EXPECT_EQ(page.textBox(u"Text1").text(), QString());
  EXPECT_EQ(page.menu(u"mnuCopy").caption(), QStringLiteral("WYGARU"));
  const auto controls = page.controls();
  // An ASSERT, because front() and back() below are undefined on an empty list.
  ASSERT_EQ(controls.size(), 17u);
  EXPECT_EQ(controls.front()->name(), QStringLiteral("Label1"));
  EXPECT_EQ(controls.back()->name(), QStringLiteral("Text2"));
}

TEST(PageLoading, WrongNamesAndKindsAreProgrammingErrors) {
  SamplePage page;
  EXPECT_THROW(page.label(u"Label9"), std::logic_error);
  // The name exists but belongs to a button, so asking for it as a label fails just as an unknown
  // name does.
  EXPECT_THROW(page.label(u"Command1"), std::logic_error);
  EXPECT_THROW(page.on(u"Command1", Event::Click, [] {}), std::logic_error);  // bound twice
  // Controls can be looked up although this page was never shown.
  EXPECT_NO_THROW(page.button(u"Command1"));
}

TEST(PageLoading, BindingErrorsNameMissingAndStrayHandlers) {
  SamplePage complete;
  EXPECT_TRUE(complete.bindingErrors().isEmpty()) << complete.bindingErrors().join(u'\n').toStdString();

  // The same description with just three handlers: one that fits, one for a control that does not
  // exist, and one for an event the text box does not bind.
  Page partial(QStringLiteral("Sample"), testkit::fixture(QStringLiteral("Sample.page")));
  partial.on(u"Command1", Event::Click, [] {});
  partial.on(u"Command7", Event::Click, [] {});
  partial.on(u"Text1", Event::Click, [] {});  // a text box binds nothing here
  const QString errors = partial.bindingErrors().join(u'\n');
  // The first four are events left without a handler, the last two handlers left without an event.
  // All must be listed together, not only the first one found.
  for (const char* expected : {"Form_Load", "Command2_Click", "Timer1_Timer", "mnuCopy_Click", "Command7_Click", "Text1_Click"})
    EXPECT_TRUE(errors.contains(QLatin1String(expected))) << expected << " missing from\n" << errors.toStdString();
  EXPECT_FALSE(errors.contains(u"Command1_Click"));

  auto broken = testkit::pageFromText(QStringLiteral("Broken"), QStringLiteral("Page Broken\n  Caption = oops\n"));
  // A description that cannot be read is returned here as a message with its line, 2 being the
  // Caption line. Only show() turns the same fault into an exception, and the page then stays
  // unloaded.
  EXPECT_EQ(broken->bindingErrors(), QStringList{QStringLiteral("Broken.page:2: expected a text in double quotes")});
  EXPECT_THROW(broken->show(), forms::DescriptionError);
  EXPECT_FALSE(broken->isLoaded());
}

TEST(PageTable, MakesOneInstanceOnFirstUseAndRunEndsWhenTheVisiblePageCloses) {
  int made = 0;
  // The factory runs later, after this lambda has returned, so it takes `name` by copy. `made` can
  // be taken by reference because it outlives the table.
  auto entry = [&](const QString& name, bool startUp) {
    return forms::PageEntry{name,
                            [&made, name] {
                              ++made;
                              return testkit::pageFromText(name, QStringLiteral("Page %1\n").arg(name));
                            },
                            startUp};
  };
  forms::PageTable table({entry(QStringLiteral("Form1"), true), entry(QStringLiteral("Form2"), false)});
  // Filling the table makes no page; the first call of instance() does.
  EXPECT_FALSE(table.created(u"Form1"));
  EXPECT_THROW(table.instance(u"Form9"), std::logic_error);

  // Queued beforehand because run() does not return while the page is open. The close comes once
  // the event loop turns.
  QTimer::singleShot(0, [&] { table.instance(u"Form1").window()->close(); });
  EXPECT_EQ(forms::run(table), 0);
  EXPECT_TRUE(table.created(u"Form1"));
  EXPECT_FALSE(table.created(u"Form2"));
  // Closing only hides the page: the table still hands out the same object and the factory has run
  // once.
  Page& again = table.instance(u"Form1");
  EXPECT_EQ(&again, &table.instance(u"Form1"));
  EXPECT_FALSE(again.isVisible());
  EXPECT_EQ(made, 1);
}

TEST(Focus, FirstFocusAndTabFollowTabIndexIncludingAControlOutsideTheWindow) {
  SamplePage page;
  page.show();
  QWidget* window = page.window();
  // Must stop the test here on failure, as the next lines dereference the focused widget.
  ASSERT_NE(window->focusWidget(), nullptr);
  // Label1 has TabIndex 0 but cannot take the focus.
  EXPECT_EQ(window->focusWidget()->objectName(), QStringLiteral("Text2"));
  QStringList visited;
  for (int i = 0; i < 5; ++i) {
    // Each Tab goes to whichever widget has the focus at that moment, so the loop walks the chain
    // instead of pressing the key five times on one control.
    press(window->focusWidget(), Qt::Key_Tab);
    visited << window->focusWidget()->objectName();
  }
  // Text2 has the focus first although controls() lists it last, so the order comes from TabIndex
  // and not from the place in the description.
  EXPECT_EQ(visited, (QStringList{"Text1", "Command1", "Command2", "List1", "Combo1"}));
}

TEST(Keys, EnterAndSpaceOnTheFocusedButtonClickIt) {
  for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    // A new page for each key, so a count of 1 can come only from that key.
    SamplePage page;
    page.show();
    QWidget* button = page.button(u"Command1").widget();
    button->setFocus();
    press(button, key);
    EXPECT_EQ(page.clicks, 1) << "key " << key;
  }
}

// Lines are counted as bands of ink, so the caption has no descenders that would touch the line below.
TEST(Wrapping, LongCaptionsWrapInsideButtonsAndLabelsAndAreCutAtTheBottom) {
  // The control is 750 units wide, 50 pixels, so the two words need a line each. A height of 900
  // units is 60 pixels and holds both lines, while 210 is 14 pixels and holds one.
  struct Case {
    const char* kind;
    int height;
    int lines;
  } cases[] = {
      {"CommandButton", 900, 2},
      {"Label", 900, 2},
      {"Label", 210, 1},  // room for one line: the second is cut off
  };
  for (const Case& c : cases) {
    // The BackStyle line is taken out again for the button, so only the label's description
    // carries it.
    auto page = testkit::pageFromText(
        QStringLiteral("Wrap"), QStringLiteral("Page Wrap\n  BackColor = &H00FFFFFF&\n%1 Control1\n  Caption = \"Тамыз Казан\"\n"
                                               "  Left = 0\n  Top = 0\n  Width = 750\n  Height = %2\n  BackStyle = 0\n")
                                    .arg(QLatin1String(c.kind))
                                    .arg(c.height)
                                    .replace(QStringLiteral("  BackStyle = 0\n"),
                                             QLatin1String(c.kind) == u"Label" ? QStringLiteral("  BackStyle = 0\n") : QString()));
    page->show();
    QWidget* w = page->control(u"Control1").widget();
    const QImage shot = testkit::grab(w);
    // Inside the button's bevel only the caption is dark.
    const QRect inner = shot.rect().adjusted(4, 4, -4, -4);
    EXPECT_EQ(testkit::darkBands(shot, c.kind == QLatin1String("Label") ? QRect() : inner), c.lines)
        << c.kind << " " << c.height;
  }
}

// A label breaks its caption at blanks; only a word wider than the box is broken inside, where it
// reaches the edge, so nothing of a long number is lost and a sign stays with its digits.
TEST(Wrapping, LabelsBreakAtBlanksAndBreakOnlyTooLongWords) {
  // Widths are measured with the same font the lines are broken with, so the cases stand exactly
  // at the limit whatever the font's real widths are.
  const QFontMetrics m(QFont(QStringLiteral("Liberation Sans"), 10));
  const int twoWords = m.horizontalAdvance(QStringLiteral("ab cd"));
  const int sixDigits = m.horizontalAdvance(QStringLiteral("618033"));
  // "ab cd" fits at exactly its own width and breaks when one pixel is missing. At a break the
  // blank is dropped, while twelve digits in room for six are split with nothing lost. A carriage
  // return with line feed is one break, and an empty caption still gives one empty line.
  struct Case {
    const char* caption;
    int width;
    QStringList lines;
  } cases[] = {
      {"ab cd", twoWords, {"ab cd"}},
      {"ab cd", twoWords - 1, {"ab", "cd"}},
      {"x= -1.5", std::max(m.horizontalAdvance(QStringLiteral("x=")), m.horizontalAdvance(QStringLiteral("-1.5"))), {"x=", "-1.5"}},
      {"618033618033", sixDigits, {"618033", "618033"}},
      {"one\r\ntwo", 1000, {"one", "two"}},
      {"", 10, {""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(forms::labelLines(QString::fromUtf8(c.caption), m, c.width), c.lines) << c.caption;
  }
  // A result with its leading blank in a narrow label: every character shows, in order.
  const QString result = QStringLiteral(" .618033988749895");
  const QStringList lines = forms::labelLines(result, m, sixDigits);
  EXPECT_GT(lines.size(), 1);
  // Joined without a separator the pieces must give the text back exactly, so the leading blank is
  // kept here, unlike a blank at which a line is broken.
  EXPECT_EQ(lines.join(QString()), result);
  EXPECT_NE(lines.front().trimmed(), QStringLiteral(".")) << "the point is left alone on its line";
}

TEST(Fonts, ControlsUseTheirOwnThenThePageFontThenTheDefaultStandIns) {
  SamplePage page;
  page.show();
  // QFontInfo tells which font was really matched, not which was asked for, so these checks need
  // the Liberation fonts to be installed.
  EXPECT_EQ(QFontInfo(page.label(u"Label1").widget()->font()).family(), QStringLiteral("Liberation Serif"));
  const QFont plain = page.textBox(u"Text1").widget()->font();  // neither it nor its page stores one
  EXPECT_EQ(QFontInfo(plain).family(), QStringLiteral("Liberation Sans"));
  EXPECT_DOUBLE_EQ(plain.pointSizeF(), 8.25);

  // The text box stores no font, so it must take the page's. Times New Roman is expected to come
  // out as Liberation Serif.
  auto serifPage = testkit::pageFromText(
      QStringLiteral("Serif"), QStringLiteral("Page Serif\n  Font = \"Times New Roman\" 12\nTextBox Text1\n"));
  EXPECT_EQ(QFontInfo(serifPage->textBox(u"Text1").widget()->font()).family(), QStringLiteral("Liberation Serif"));
}

TEST(Fonts, LabelStylesCombineAndClearBackToTheStoredFont) {
  SamplePage page;
  forms::Label& label = page.label(u"Label1");
  // Taken before any style is set, to be compared with the font once all four have been cleared.
  const QFont stored = label.widget()->font();
  label.setFontItalic(true);
  label.setFontBold(true);
  label.setFontUnderline(true);
  label.setFontStrikethru(true);
  EXPECT_TRUE(label.fontBold() && label.fontItalic() && label.fontUnderline() && label.fontStrikethru());
  // Clearing one style must leave the others alone, which would fail if each setter started again
  // from the stored font.
  label.setFontBold(false);
  EXPECT_TRUE(label.fontItalic());
  EXPECT_FALSE(label.fontBold());
  label.setFontItalic(false);
  label.setFontUnderline(false);
  label.setFontStrikethru(false);
  EXPECT_EQ(label.widget()->font(), stored);
}

TEST(Controls, ListComboCheckAndOptionRaiseClickOnTheUsersActionsOnly) {
  SamplePage page;
  page.show();
  forms::ListBox& list = page.listBox(u"List1");
  EXPECT_EQ(list.listIndex(), -1);
  // The list had three items, so the new one gets index 3, which the second Down key below has to
  // reach.
  list.addItem(QStringLiteral("Индия"));
  list.setListIndex(1);  // the handlers' own changes raise nothing
  EXPECT_TRUE(page.listClicks.isEmpty());
  list.widget()->setFocus();
  // Down starts from index 1, set in code above, and so gives 2 and then 3, each with one Click.
  press(list.widget(), Qt::Key_Down);
  press(list.widget(), Qt::Key_Down);
  EXPECT_EQ(page.listClicks, (QList<int>{2, 3}));
  EXPECT_EQ(list.list(3), QStringLiteral("Индия"));

  forms::ComboBox& combo = page.comboBox(u"Combo1");
  // choose() acts for the user and raises Click, unlike setListIndex() on the list above.
  combo.choose(1);
  combo.choose(1);  // the same item again raises Click again
  EXPECT_EQ(page.comboClicks, (QList<int>{1, 1}));
  EXPECT_EQ(combo.text(), QStringLiteral("Гортензия"));
  // Putting in a text from code drops the choice, so the index no longer points at the item picked
  // before.
  combo.setText(QStringLiteral("өзгерді"));
  EXPECT_EQ(combo.listIndex(), -1);

  QWidget* check = page.checkBox(u"Check1").widget();
  check->setFocus();
  press(check, Qt::Key_Space);
  press(check, Qt::Key_Space);
  // The handler reads value() during the Click, so the first Space must already show 1 and the
  // second 0.
  EXPECT_EQ(page.checkClicks, (QList<int>{1, 0}));

  forms::OptionButton& one = page.optionButton(u"Option1");
  forms::OptionButton& two = page.optionButton(u"Option2");
  EXPECT_FALSE(one.value() || two.value());
  one.setValue(true);
  // Choosing one option clears the other, with no code in the page to do it.
  two.setValue(true);
  EXPECT_FALSE(one.value());
  EXPECT_TRUE(two.value());
  // Clearing the chosen option leaves none chosen. An exclusive group of Qt buttons refuses to
  // uncheck its checked button, so if one is used underneath, this needs special care.
  two.setValue(false);
  EXPECT_FALSE(two.value());

  // A result too long for its box shows its first digits, not its last.
  page.textBox(u"Text1").setText(QStringLiteral("0.333333333333333"));
  // QLineEdit scrolls to keep its cursor in view, and setting a text leaves the cursor at the end.
  // It has to be moved to 0 for the first digits to show.
  EXPECT_EQ(qobject_cast<QLineEdit*>(page.textBox(u"Text1").widget())->cursorPosition(), 0);
}

TEST(Controls, ATextBoxKeepsAHugeTextWhole) {
  SamplePage page;
  page.show();
  // QLineEdit cuts a text at 32767 characters unless its maximum length is raised, so 100000 is
  // well past that default.
  const QString huge(100000, QLatin1Char('7'));
  page.textBox(u"Text1").setText(huge);
  EXPECT_EQ(page.textBox(u"Text1").text(), huge);
}

TEST(Accessibility, EveryControlsTextReachesAssistiveTechnology) {
  SamplePage page;
  page.show();
  // Changed after the page is shown, so the accessible name must follow the caption and not be
  // fixed when the control is built.
  page.button(u"Command1").setCaption(QStringLiteral("Тексеру"));
  // Shape1 has no caption to offer, so it is announced by its own name.
  struct Case {
    const char16_t* control;
    QString text;
  } cases[] = {
      {u"Command1", QStringLiteral("Тексеру")},
      {u"Label1", QStringLiteral("Сөз \"тырнақшада\"")},
      {u"Check1", QStringLiteral("Кигаш")},
      {u"Shape1", QStringLiteral("Shape1")},
  };
  for (const Case& c : cases) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(page.control(c.control).widget());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), c.text) << QString::fromUtf16(c.control).toStdString();
  }
}

}  // namespace
