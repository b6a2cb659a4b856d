// Event delivery: timers, handlers one at a time, ticks held back during handlers and dialogs,
// and the mend for run-time errors (reported, the handler stops, the run goes on).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <memory>
#include <stdexcept>
#include <utility>

#include "fixture.h"
#include "runtime/context.h"
#include "runtime/dialogs/dialogs.h"
#include "runtime/dispatch/dispatcher.h"
#include "runtime/error.h"
#include "runtime/page/page.h"
#include "runtime/page/page_table.h"
#include "runtime/value/clock.h"
#include "runtime/value/settings.h"
#include "support/scripted_dialogs.h"

namespace {

using forms::Event;
using forms::Page;

// Each timer stands for one case: Timer1 asks for less than the shortest period, Timer2 has an
// interval but of 0, and Timer3 has a usable interval but is disabled. The Events lines have to
// match the handlers that Ticker binds, because a mismatch is itself reported as an error when the
// page is built.
const QString kTicker = QStringLiteral(
    "Page Ticker\n"
    "CommandButton Command1\n  Events = Click\n"
    "Label Label1\n"
    "Timer Timer1\n  Interval = 1\n  Events = Timer\n"
    "Timer Timer2\n  Interval = 0\n  Events = Timer\n"
    "Timer Timer3\n  Interval = 250\n  Enabled = False\n  Events = Timer\n");

class Ticker : public Page {
 public:
  // Binds all four events named in the description, so the error lists that the tests count hold
  // only what a test provokes.
  Ticker() : Page(QStringLiteral("Ticker"), forms::PageSource::fromText(kTicker, QStringLiteral("Ticker.page"))) {
    on(u"Command1", Event::Click, [this] { clickBody(); });
    on(u"Timer1", Event::Timer, [this] {
      // Counted before the throw, so a tick that fails still shows in ticks1.
      ++ticks1;
      if (failTick) throw forms::RuntimeError(forms::ErrorCode::Overflow);
    });
    on(u"Timer2", Event::Timer, [this] { ++ticks2; });
    on(u"Timer3", Event::Timer, [this] { ++ticks3; });
  }
  // Called through the member at each click, so a test can put in a new body after the page is
  // constructed.
  std::function<void()> clickBody = [] {};
  int ticks1 = 0, ticks2 = 0, ticks3 = 0;
  bool failTick = false;
};

// Runs the event loop for `ms`, or until `done` says so.
void spin(int ms, const std::function<bool()>& done = [] { return false; }) {
  // The limit and `done` are checked between passes of at most about 5 ms of event handling. If
  // `done` is true at the start, no event is processed at all.
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms && !done()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// How the system's clock behind a Timer control is set: running, and every how many ms.
std::pair<bool, int> clockOf(forms::Timer& timer) {
  // Relies on the control keeping its QTimer as a child object, which exists only once the page is
  // loaded. Call it after show() or hide().
  const QTimer* clock = timer.findChild<QTimer*>();
  return {clock->isActive(), clock->interval()};
}

TEST(Timers, TickFromLoadingAlsoWhileHiddenAtMostEverySixtyFourthOfASecond) {
  Ticker page;
  EXPECT_FALSE(page.isLoaded());  // not loaded yet: no timer exists, so none runs
  // The first hide() loads the page without showing it, and loading is what sets the timers going.
  // The other tests here call it for the same reason.
  page.hide();
  EXPECT_FALSE(page.isVisible());
  // An interval of 1 ms runs every 16 ms: at most 64 ticks a second, never hundreds.
  EXPECT_EQ(clockOf(page.timer(u"Timer1")), std::make_pair(true, 16));
  EXPECT_FALSE(clockOf(page.timer(u"Timer2")).first);  // interval 0 never fires
  EXPECT_FALSE(clockOf(page.timer(u"Timer3")).first);  // disabled
  EXPECT_EQ(page.timer(u"Timer2").interval(), 0);

  forms::Timer& two = page.timer(u"Timer2");
  // The values lie on both sides of the limit: 15 is raised to 16, 16 stays, and 17 stays 17. So
  // 16 is a lower bound and not a step, which would have turned 17 into 32.
  for (const auto& [interval, every] : {std::pair{15, 16}, {16, 16}, {17, 17}, {3000, 3000}}) {
    two.setInterval(interval);
    EXPECT_EQ(clockOf(two), std::make_pair(true, every)) << interval;
  }
  // Going back to 0 must stop a clock that was running at 3000 ms, not just keep an idle one from
  // starting.
  two.setInterval(0);
  EXPECT_FALSE(clockOf(two).first);

  // The system's clock reaches the handler while the page is hidden.
  spin(5000, [&] { return page.ticks1 > 0; });
  EXPECT_GT(page.ticks1, 0);
  // Timer2's clock did run during the loop above, but no events were processed then and it was
  // stopped before spin(), so it has nothing to deliver.
  EXPECT_EQ(page.ticks2 + page.ticks3, 0);
}

TEST(Timers, TheTestClockGoesThroughTheSameRules) {
  Ticker page;
  page.hide();
  forms::Timer& one = page.timer(u"Timer1");
  // Ticks are compared with a starting count, so the result does not depend on how many came
  // earlier.
  const int before = page.ticks1;
  // With no handler running, ticks are not merged: five fired means five handler calls. Compare
  // the test below, where they fall due inside a handler.
  one.fireTicks(5);
  EXPECT_EQ(page.ticks1 - before, 5);
  // Firing by hand does not get past the rules: interval 0 (Timer2) and disabled (Timer3) both
  // swallow the tick.
  page.timer(u"Timer2").fireTicks(3);
  page.timer(u"Timer3").fireTick();
  EXPECT_EQ(page.ticks2 + page.ticks3, 0);
  page.timer(u"Timer3").setEnabled(true);
  page.timer(u"Timer3").fireTick();
  EXPECT_EQ(page.ticks3, 1);
  // A positive interval is all Timer2 lacked, just as Timer3 needed only to be enabled.
  page.timer(u"Timer2").setInterval(40);
  page.timer(u"Timer2").fireTick();
  EXPECT_EQ(page.ticks2, 1);
}

TEST(Dispatch, TicksDueDuringAHandlerOrItsDialogComeOnceAfterIt) {
  testkit::ScriptedDialogs dialogs;
  Ticker page;
  page.hide();
  forms::Timer& timer = page.timer(u"Timer1");
  // Starts at -1 so that a click body that never ran cannot pass for one that saw 0 ticks.
  int ticksInside = -1;
  page.clickBody = [&] {
    const int at = page.ticks1;
    timer.fireTicks(3);  // fall due while the click runs
    forms::MsgBox(QStringLiteral("күте тұр"));
    // Read after the dialog has closed but still inside the handler, so a tick let through by the
    // dialog's wait would be counted here.
    ticksInside = page.ticks1 - at;
  };
  dialogs.whileOpen = [&] { timer.fireTicks(4); };  // and while its dialog waits
  const int before = page.ticks1;
  page.button(u"Command1").click();
  EXPECT_EQ(ticksInside, 0);
  // Three ticks from the handler and four from the dialog make seven, and they merge into one. No
  // event loop runs between the click and this check, so the held tick has to be delivered before
  // click() returns.
  EXPECT_EQ(page.ticks1 - before, 1);
  EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("күте тұр")});
}

TEST(Dispatch, ATickHeldForATimerDestroyedMeanwhileIsDropped) {
  // Held by pointer so that the handler below can destroy the whole page, timers included, while a
  // tick of it is waiting.
  auto other = std::make_unique<Ticker>();
  other->hide();
  Ticker page;
  page.hide();
  page.clickBody = [&] {
    // The order matters: the doomed timer's tick is held first, so dropping it must not lose the
    // live one queued behind it.
    other->timer(u"Timer1").fireTick();
    page.timer(u"Timer1").fireTick();
    other.reset();  // its timer goes while its tick waits
  };
  const int before = page.ticks1;
  page.button(u"Command1").click();
  EXPECT_EQ(page.ticks1 - before, 1);  // the tick held after it still comes
}

TEST(Dispatch, AClickWhileAHandlerRunsIsNotInterleaved) {
  Ticker page;
  page.hide();
  int depth = 0, deepest = 0, runs = 0;
  page.clickBody = [&] {
    ++runs;
    // `depth` goes up on entry and down on exit, so a click run inside another would leave
    // `deepest` at 2.
    deepest = std::max(deepest, ++depth);
    // Only the first run clicks again. Without the condition, nested delivery would recurse
    // without end instead of failing the checks.
    if (runs == 1) page.button(u"Command1").click();
    --depth;
  };
  page.button(u"Command1").click();
  EXPECT_EQ(deepest, 1);
  // The inner click is dropped, not kept for later as a tick is: one run is all there has been
  // once the outer click returns.
  EXPECT_EQ(runs, 1);
  page.button(u"Command1").click();
  EXPECT_EQ(runs, 2);
}

TEST(ErrorMend, TheErrorIsShownTheRestOfTheHandlerSkippedAndTheRunGoesOn) {
  testkit::ScriptedDialogs dialogs;
  Ticker page;
  page.show();
  int reached = 0;
  page.clickBody = [&] {
    page.label(u"Label1").setCaption(QStringLiteral("written"));
    throw forms::RuntimeError(forms::ErrorCode::TypeMismatch);
    ++reached;  // NOLINT: what must never run
  };
  page.button(u"Command1").click();
  // ASSERT rather than EXPECT, because the next lines index into the list and must not run when it
  // is empty.
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_EQ(dialogs.errors[0].number, 13);
  EXPECT_EQ(dialogs.errors[0].text, QStringLiteral("Type mismatch"));
  EXPECT_EQ(reached, 0);
  EXPECT_EQ(page.label(u"Label1").caption(), QStringLiteral("written"));  // what ran before stays
  // The throw must also clear the mark that a handler is running. If it stayed set, the next click
  // would be dropped and ticks would be held for good.
  EXPECT_FALSE(forms::dispatch::busy());

  // The run goes on: the next click runs in full.
  page.clickBody = [&] { page.label(u"Label1").setCaption(QStringLiteral("again")); };
  page.button(u"Command1").click();
  EXPECT_EQ(page.label(u"Label1").caption(), QStringLiteral("again"));
  EXPECT_EQ(dialogs.errors.size(), 1u);
}

TEST(ErrorMend, AFailingTimerIsReportedOnceAndStopped) {
  testkit::ScriptedDialogs dialogs;
  Ticker page;
  page.hide();
  page.failTick = true;
  forms::Timer& timer = page.timer(u"Timer1");
  const int before = page.ticks1;
  // The first tick throws and stops the timer, so the other 59 find it disabled and reach no
  // handler.
  timer.fireTicks(60);
  // 100 ms is about six periods of the 16 ms clock, enough for a clock that was still running to
  // add ticks or errors.
  spin(100);
  EXPECT_EQ(page.ticks1 - before, 1);
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_EQ(dialogs.errors[0].number, 6);
  EXPECT_FALSE(timer.enabled());
  EXPECT_EQ(page.ticks2 + page.ticks3, 0);
}

TEST(ErrorMend, AFailingLoadIsReportedAndThePageStillShows) {
  testkit::ScriptedDialogs dialogs;
  auto page = testkit::pageFromText(QStringLiteral("Loader"), QStringLiteral("Page Loader\n  Events = Load\n"));
  page->on(u"Form", Event::Load, [] { throw forms::RuntimeError(forms::ErrorCode::DivisionByZero); });
  // Load runs inside show(). Its error is reported there and does not leave the call, so the page
  // goes on to become visible.
  page->show();
  EXPECT_TRUE(page->isVisible());
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_EQ(dialogs.errors[0].number, 11);
}

TEST(ErrorMend, ABindingFaultIsReportedOnceAsThePageIsBuiltAndThePageStillShows) {
  testkit::ScriptedDialogs dialogs;
  // The two buttons are wrong in opposite ways: Command1 declares Click but gets no handler, while
  // Command2 gets a handler but declares no event.
  auto page = testkit::pageFromText(
      QStringLiteral("Mismatch"),
      QStringLiteral("Page Mismatch\nCommandButton Command1\n  Events = Click\nCommandButton Command2\n"));
  page->on(u"Command2", Event::Click, [] {});
  page->show();
  EXPECT_TRUE(page->isVisible());
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_EQ(dialogs.errors[0].number, 51);
  EXPECT_EQ(dialogs.errors[0].text, QStringLiteral("Mismatch.page:3: Command1_Click is bound but has no handler\n"
                                                   "Mismatch.page: the handler Command2_Click is bound to nothing"));
  // Showing again does not rebuild a loaded page, so the fault is not reported a second time.
  page->hide();
  page->show();
  EXPECT_EQ(dialogs.errors.size(), 1u);
}

TEST(RuntimeReset, BringsBackTheStartOfARun) {
  forms::PageTable table({{QStringLiteral("Ticker"), [] { return std::make_unique<Ticker>(); }, true}});
  table.instance(u"Ticker").hide();
  testkit::ScriptedDialogs scripted;
  // All three values differ from the defaults checked after the reset, so a setting left behind
  // would show.
  forms::setSettings({QStringLiteral(","), QStringLiteral("yyyy"), QStringLiteral("HH")});
  forms::setClock([] { return QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)); });
  ASSERT_TRUE(table.created(u"Ticker"));
  // Day numbers count from 30 December 1899 as day 0, which makes 31 December 1999 day 36525. This
  // proves the set clock is in use before the reset has to remove it.
  ASSERT_EQ(forms::Date().number(), 36525);

  forms::runtime::reset();
  EXPECT_FALSE(table.created(u"Ticker"));
  EXPECT_NE(&forms::dialogs(), &scripted);
  EXPECT_EQ(forms::settings().decimalSeparator, QStringLiteral("."));
  EXPECT_EQ(forms::settings().shortDateFormat, QStringLiteral("dd.MM.yyyy"));
  EXPECT_NE(forms::Date().number(), 36525);  // 31 December 1999
  forms::setDialogs(&scripted);  // again, for what follows

  // Never from inside a handler: what that handler runs on would go from under it.
  Ticker page;
  page.hide();
  // The exception is caught within the click body, so it never reaches the error report, which the
  // last check confirms.
  page.clickBody = [] { EXPECT_THROW(forms::runtime::reset(), std::logic_error); };
  page.button(u"Command1").click();
  EXPECT_TRUE(scripted.errors.empty());
}

TEST(Dialogs, InputBoxAnswersFromTheScriptAndCancelGivesEmptyText) {
  testkit::ScriptedDialogs dialogs;
  // Replies are used up in the order they were queued: the first box gets "2" and the second is
  // cancelled.
  dialogs.answer(QStringLiteral("2"));
  dialogs.cancel();
  EXPECT_EQ(forms::InputBox(QStringLiteral("енгізу a=")), QStringLiteral("2"));
  EXPECT_EQ(forms::InputBox(QStringLiteral("енгізу b=")), QString());
  EXPECT_EQ(dialogs.prompts, (QStringList{QStringLiteral("енгізу a="), QStringLiteral("енгізу b=")}));
  EXPECT_EQ(forms::applicationTitle(), QStringLiteral("Visual basic бағдарламасы"));
}

}  // namespace
