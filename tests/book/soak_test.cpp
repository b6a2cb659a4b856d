// The animated pages left running: simulated minutes of the flip-books, the ship and the traffic
// light, ticked through the test clock. No error box may appear (none is foreseen within hours),
// every timer keeps ticking, the page shown paints what its ticks move, and memory does not grow.
#include <gtest/gtest.h>

#include "book.h"
#include "runtime/value/settings.h"
#include "shell/registry.h"
#include "soak.h"
#include "support/painted.h"

namespace {

TEST(Soak, AnimatedPagesRunForMinutesWithoutErrorsOrGrowth) {
  textbook::resetPages();
  forms::setSettings(forms::Settings{});
  book::AnsweringDialogs dialogs;

  std::vector<forms::Timer*> timers;
  for (const QString& name : book::soakPages()) {
    forms::Page& page = textbook::pages().instance(name);
    book::showOnly(page);
    const std::vector<forms::Timer*> own = book::runningTimers(page);
    EXPECT_FALSE(own.empty()) << name.toStdString();
    timers.insert(timers.end(), own.begin(), own.end());
  }
  forms::Page& ship = textbook::pages().instance(u"Form41");
  testkit::PaintWatch watch;
  book::showOnly(ship);
  // Waiting for the window turns the real event loop, and the real clock moves the ship meanwhile.
  ASSERT_TRUE(watch.waitPainted(ship.window())) << "the ship's page was never painted";
  const int lineStart = ship.line(u"Line1").x1(), hullStart = ship.shape(u"Shape1").left();

  book::SimulatedClock clock(timers);
  int secondsPainted = 0;
  const auto eachSecond = [&] {
    if (watch.count(ship.window()).paints > 0) ++secondsPainted;
    watch.forget();
  };
  watch.forget();
  clock.advance(60'000, eachSecond);  // the first minute settles caches and the painting of every picture
  // Every second moves the ship, and the page shown paints it; it is still on the page this early.
  EXPECT_EQ(secondsPainted, 60);
  const long long before = book::residentBytes();
  clock.advance(4 * 60'000);
  const long long after = book::residentBytes();

  for (const auto& e : dialogs.errors) ADD_FAILURE() << "error " << e.number << ": " << e.text.toStdString();
  for (forms::Timer* t : timers) EXPECT_TRUE(t->running()) << t->name().toStdString();

  // The ship drifted 2 twips on each tick of its 16 ms clock.
  const long long drift = 2 * (clock.now() / 16);
  EXPECT_EQ(ship.line(u"Line1").x1(), lineStart - drift);
  EXPECT_EQ(ship.shape(u"Shape1").left(), hullStart - drift);

  if (book::kMeasuresMemory) {
    EXPECT_LT(after - before, 4LL << 20) << "resident memory grew from " << before << " to " << after;
  }
  textbook::resetPages();
}

}  // namespace
