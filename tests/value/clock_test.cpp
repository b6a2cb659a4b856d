/*
 * Checks the clock's texts and date values against a clock that stands still at a chosen moment,
 * with settings given by the test or left at the fixture's defaults. The moment must be set before
 * the value is asked for; the fixture resets both between tests.
 */
#include "fixture.h"
#include "runtime/value/clock.h"
#include "runtime/value/numbers.h"
#include "runtime/value/settings.h"

namespace {

using namespace forms;
using valuetest::q;
using ClockTest = valuetest::ValueTest;

void fixMoment(int hour, int minute, int second, QDate day = QDate(2026, 12, 23)) {
  setClock([=] { return QDateTime(day, QTime(hour, minute, second)); });
}

TEST_F(ClockTest, TimeTextIsAlwaysEightCharacters) {
  // With this 12-hour format in force, 21:30 must still read "21:30:00": timeText does not follow
  // the user's time format.
  setSettings(Settings{.decimalSeparator = ".", .shortDateFormat = "M/d/yyyy", .timeFormat = "h:mm:ss AP"});
  const struct {
    int h, m, s;
    const char* expected;
  } cases[] = {{9, 5, 7, "09:05:07"}, {21, 30, 0, "21:30:00"}, {0, 0, 0, "00:00:00"}, {23, 59, 59, "23:59:59"}};
  for (const auto& c : cases) {
    fixMoment(c.h, c.m, c.s);
    EXPECT_EQ(timeText(), q(c.expected));
  }
}

TEST_F(ClockTest, DateAndTimeFollowTheUsersFormats) {
  const struct {
    const char* dateFormat;
    const char* timeFormat;
    int h, m, s;
    const char* date;
    const char* time;
  } cases[] = {
      {"dd.MM.yyyy", "H:mm:ss", 9, 5, 7, "23.12.2026", "9:05:07"},
      {"M/d/yyyy", "h:mm:ss AP", 9, 5, 7, "12/23/2026", "9:05:07 AM"},
      {"M/d/yyyy", "h:mm:ss AP", 21, 30, 0, "12/23/2026", "9:30:00 PM"},
      {"dd.MM.yyyy", "HH:mm:ss", 0, 0, 0, "23.12.2026", "00:00:00"},  // midnight still shows a time
  };
  for (const auto& c : cases) {
    setSettings(Settings{.decimalSeparator = ".", .shortDateFormat = c.dateFormat, .timeFormat = c.timeFormat});
    fixMoment(c.h, c.m, c.s);
    EXPECT_EQ(Date().type(), Variant::Type::Date);
    EXPECT_EQ(toText(Date()), q(c.date));
    EXPECT_EQ(toText(Time()), q(c.time));
  }
}

TEST_F(ClockTest, DateValuesCountDaysFromTheRuntimesDayZero) {
  fixMoment(18, 0, 0, QDate(2000, 1, 1));
  EXPECT_EQ(Date().number(), 36526);
  // The time is the fraction of the day: 18 / 24 = 0.75.
  EXPECT_EQ(Time().number(), 0.75);
  // The text follows the default formats restored by the fixture. The whole part, 36526, gives the
  // day and .75 gives 18 hours.
  EXPECT_EQ(toText(Variant::fromDate(36526.75)), "01.01.2000 18:00:00");
}

TEST_F(ClockTest, SettingsComeFromTheLocale) {
  const Settings german = settingsFromLocale(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(german.decimalSeparator, ",");
  const Settings us = settingsFromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(us.decimalSeparator, ".");
  EXPECT_TRUE(us.timeFormat.contains("ss"));
  EXPECT_FALSE(us.timeFormat.contains(u't'));  // no time zone in a time of day
}

}  // namespace
