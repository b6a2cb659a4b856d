// The clock pages, on the test clock: Form14 ticks the time and date into its controls, also while
// hidden; Form35 shows the date or time of the last click and never ticks.
#include <QDateTime>

#include "problem_page.h"

namespace {

using forms::Page;

// Replaces the program's clock with a settable moment, so that the clock pages can be checked to
// the second without waiting. A test moves the clock with at(), then fires a timer or clicks a
// button, and reads the captions; moving the clock alone changes no control. Form14 writes on
// ticks and Form35 on clicks. Formats set through useFormats() shape Form14's date and both of
// Form35's texts, but not Form14's time.
class ClockPages : public problemtest::ProblemPage {
 protected:
  // The installed function reads now_ at each call, so it reports the latest moment set here. It
  // captures this and therefore depends on the fixture being alive.
  void at(QDateTime moment) {
    now_ = moment;
    forms::setClock([this] { return now_; });
  }
  // Replaces the settings as a whole, so the decimal separator has to be given along with the two
  // formats.
  void useFormats(const char* date, const char* time) {
    forms::setSettings(forms::Settings{.decimalSeparator = QStringLiteral("."),
                                       .shortDateFormat = QString::fromLatin1(date),
                                       .timeFormat = QString::fromLatin1(time)});
  }
  QDateTime now_;
};

TEST_F(ClockPages, Form14ShowsEightCharacterTimeAndTheShortDateOnEachTick) {
  const struct {
    QDateTime moment;
    const char* dateFormat;
    const char* timeFormat;
    const char* time;
    const char* date;
  } cases[] = {
      {{{2026, 12, 23}, {0, 0, 0}}, "dd.MM.yyyy", "H:mm:ss", "00:00:00", "23.12.2026"},
      {{{2026, 12, 23}, {9, 5, 7}}, "M/d/yyyy", "h:mm:ss AP", "09:05:07", "12/23/2026"},
      {{{2026, 1, 2}, {21, 30, 0}}, "dd.MM.yyyy", "h:mm:ss AP", "21:30:00", "02.01.2026"},
  };
  for (const auto& c : cases) {
    // The checks for empty controls need a page that has not ticked, and the previous row left a
    // time and a date behind.
    textbook::resetPages();
    useFormats(c.dateFormat, c.timeFormat);
    at(c.moment);
    Page& page = open(u"Form14");
    EXPECT_EQ(page.label(u"Label1").caption(), QString());  // nothing before the first tick
    EXPECT_EQ(page.textBox(u"Text1").text(), QString());
    page.timer(u"Timer1").fireTick();
    EXPECT_EQ(page.label(u"Label1").caption(), QString::fromLatin1(c.time));
    EXPECT_EQ(page.textBox(u"Text1").text(), QString::fromLatin1(c.date));
  }
}

TEST_F(ClockPages, Form14ChangesOnlyOnTicksAndGoesOnWhileHidden) {
  at({{2026, 12, 31}, {23, 59, 59}});
  Page& page = open(u"Form14");
  forms::Timer& timer = page.timer(u"Timer1");
  timer.fireTick();
  page.button(u"Command1").click();  // "Шыгару" does nothing
  page.textBox(u"Text1").setText(QStringLiteral("кун"));
  // Crossing midnight makes the next tick change both the time and the date.
  at({{2027, 1, 1}, {0, 0, 0}});
  EXPECT_EQ(page.label(u"Label1").caption(), QStringLiteral("23:59:59"));
  EXPECT_EQ(page.textBox(u"Text1").text(), QStringLiteral("кун"));  // typed text lasts until the tick

  page.button(u"Command2").click();
  // The ticks below prove something about a hidden page only if the page really is hidden.
  ASSERT_FALSE(page.isVisible());
  timer.fireTick();
  EXPECT_EQ(page.label(u"Label1").caption(), QStringLiteral("00:00:00"));
  EXPECT_EQ(page.textBox(u"Text1").text(), QStringLiteral("01.01.2027"));
  at({{2027, 1, 1}, {0, 0, 5}});
  timer.fireTick();
  textbook::goToPage(textbook::pages().instance(u"Form5"), u"Form14");
  EXPECT_EQ(page.label(u"Label1").caption(), QStringLiteral("00:00:05"));  // the time of return
  EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(ClockPages, Form35ShowsTheMomentOfTheLastClickAndKeepsIt) {
  useFormats("dd.MM.yyyy", "h:mm:ss AP");
  at({{2026, 12, 23}, {21, 5, 7}});
  Page& page = open(u"Form35");
  forms::Label& date = page.label(u"Label2");
  forms::Label& time = page.label(u"Label3");
  EXPECT_EQ(date.caption(), QString());
  EXPECT_EQ(time.caption(), QString());

  page.button(u"Command2").click();
  EXPECT_EQ(time.caption(), QStringLiteral("9:05:07 PM"));
  EXPECT_EQ(date.caption(), QString());
  // The clock moves on three seconds, so a timer that rewrote the time would show 9:05:10 PM
  // instead of the clicked 9:05:07 PM.
  at({{2026, 12, 23}, {21, 5, 10}});
  page.timer(u"Timer2").fireTicks(3);  // its timers change nothing
  EXPECT_EQ(time.caption(), QStringLiteral("9:05:07 PM"));
  page.button(u"Command2").click();
  EXPECT_EQ(time.caption(), QStringLiteral("9:05:10 PM"));

  page.button(u"Command1").click();
  // A later hour shows that the date button leaves the time label alone: it stays at 9:05:10 PM.
  at({{2026, 12, 23}, {23, 0, 0}});
  page.button(u"Command1").click();  // the same day gives the same text
  EXPECT_EQ(date.caption(), QStringLiteral("23.12.2026"));
  EXPECT_EQ(time.caption(), QStringLiteral("9:05:10 PM"));

  visitIndex(page, u"Command3");
  EXPECT_EQ(date.caption(), QStringLiteral("23.12.2026"));
  EXPECT_EQ(time.caption(), QStringLiteral("9:05:10 PM"));
}

}  // namespace
