// What the reader sees after a change: the screen, not only the controls' values. For each
// change the page's pixels on the screen must differ from before and match a fresh render of
// the page's state, so a change that asked for no repaint shows up as a stale screen.
#include <QCoreApplication>
#include <QWidget>
#include <functional>

#include "problem_page.h"
#include "support/grab.h"

namespace {

using forms::Page;

using ScreenTest = problemtest::ProblemPage;

int differingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

// Ticks the page's timer from the test clock only: its real clock stays off.
void tick(Page& page, QStringView timer, int count) {
  forms::Timer& t = page.timer(timer);
  t.setEnabled(true);
  t.fireTicks(count);
  t.setEnabled(false);
}

TEST_F(ScreenTest, EveryChangeOfTheSceneReachesTheScreen) {
  const struct {
    const char* what;
    const char16_t* page;
    std::function<void(Page&)> before;  // what the reader had done already
    std::function<void(Page&)> change;
  } cases[] = {
      // Eight ticks of 2 twips: the hull, sail and mast step one whole pixel left.
      {"the ship's lines drift a pixel", u"Form41", [](Page&) {}, [](Page& p) { tick(p, u"Timer1", 8); }},
      {"the portholes change colour", u"Form41", [](Page&) {}, [](Page& p) { tick(p, u"Timer2", 1); }},
      {"the square becomes a rectangle on the first tick", u"Form33", [](Page&) {},
       [](Page& p) { tick(p, u"Timer1", 1); }},
      {"a photo of the same size as the one shown", u"Form37", [](Page& p) { p.comboBox(u"Combo1").choose(0); },
       [](Page& p) { p.comboBox(u"Combo1").choose(1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    textbook::resetPages();
    Page& page = textbook::pages().instance(c.page);
    for (forms::Control* control : page.controls()) {
      if (control->kind() == forms::ControlKind::Timer) static_cast<forms::Timer*>(control)->setEnabled(false);
    }
    page.show();
    c.before(page);
    QCoreApplication::processEvents();
    testkit::flushRepaints();
    QWidget* surface = page.surface();
    const QImage before = testkit::screen(surface);
    ASSERT_EQ(differingPixels(before, testkit::grab(surface)), 0) << "the page is not on the screen as drawn to begin with";

    c.change(page);
    testkit::flushRepaints();
    const QImage shown = testkit::screen(surface);
    EXPECT_GT(differingPixels(shown, before), 0) << "nothing changed on the screen";
    EXPECT_EQ(differingPixels(shown, testkit::grab(surface)), 0) << "pixels on the screen are stale";
    EXPECT_TRUE(dialogs.errors.empty());
  }
}

}  // namespace
