// Form41's drifting ship with its portholes, and Form42's traffic light.
#include <QAction>
#include <QWidget>
#include <array>
#include <cstdint>

#include "problem_page.h"

namespace {

using forms::Page;

using ScenePages = problemtest::ProblemPage;

// The bytes run blue, green, red from the high end: 0x0080FFFF is blue 80, green FF, red FF, a
// light yellow. Read as red first it would be a light cyan.
constexpr std::uint32_t kLightYellow = 0x0080FFFF;
constexpr std::uint32_t kLightGreen = 0x0080FF80;
constexpr std::uint32_t kLightCyan = 0x00FFFF80;

// Every end point of every line, and the Left of every shape, in stored order.
std::vector<int> scene(Page& page) {
  // The result is flat, four numbers for a line, two for a shape and none for other kinds, so a
  // caller that looks for one control's numbers must walk the controls with the same strides.
  std::vector<int> points;
  for (forms::Control* c : page.controls()) {
    if (c->kind() == forms::ControlKind::Line) {
      auto* l = static_cast<forms::Line*>(c);
      points.insert(points.end(), {l->x1(), l->y1(), l->x2(), l->y2()});
    } else if (c->kind() == forms::ControlKind::Shape) {
      auto* s = static_cast<forms::Shape*>(c);
      // Top is recorded along with Left, so a shape that moved up or down would also break a
      // comparison of two scenes.
      points.insert(points.end(), {s->left(), s->top()});
    }
  }
  return points;
}

std::array<std::uint32_t, 3> portholes(Page& page) {
  return {page.shape(u"Shape1").backColor(), page.shape(u"Shape2").backColor(),
          page.shape(u"Shape3").backColor()};
}

TEST_F(ScenePages, TheShipDriftsTwoTwipsLeftEachTickWithoutBoundOrError) {
  Page& page = open(u"Form41");
  forms::Timer& drift = page.timer(u"Timer1");
  // The positions are absolute, each start less 2 twips a tick. Line1's X1 starts at 9960, so
  // after 4980 ticks it is 9960 - 9960 = 0, and after 16384 it is 9960 - 32768 = -22808.
  const struct {
    int ticks;  // in all so far
    int line1X1, line1X2, shape1Left, line4X2;
  } cases[] = {
      {1, 9958, 3958, 5038, 9958},
      {100, 9760, 3760, 4840, 9760},
      {4980, 0, -6000, -4920, 0},  // the ship's rightmost points reach the left edge
      {16383, -22806, -28806, -27726, -22806},
      {16384, -22808, -28808, -27728, -22808},  // the drift, 32768, no longer fits 16 bits
      {20000, -30040, -36040, -34960, -30040},
  };
  int done = 0;
  for (const auto& c : cases) {
    // Only the ticks missing since the last row are fired: the third row fires 4980 - 100 = 4880.
    // The rows must therefore stay in rising order of ticks.
    drift.fireTicks(c.ticks - done);
    done = c.ticks;
    EXPECT_EQ(page.line(u"Line1").x1(), c.line1X1) << c.ticks;
    EXPECT_EQ(page.line(u"Line1").x2(), c.line1X2) << c.ticks;
    EXPECT_EQ(page.shape(u"Shape1").left(), c.shape1Left) << c.ticks;
    EXPECT_EQ(page.line(u"Line4").x2(), c.line4X2) << c.ticks;
  }
  EXPECT_TRUE(dialogs.errors.empty());
  EXPECT_TRUE(drift.running());
}

TEST_F(ScenePages, ADriftTickMovesTheHullSailMastAndPortholesOnly) {
  Page& page = open(u"Form41");
  const std::vector<int> before = scene(page);
  page.timer(u"Timer1").fireTicks(3);
  const std::vector<int> after = scene(page);

  // What moves: the X of Line1 to Line6, the Left of Shape1 to Shape3.
  std::vector<int> expected = before;
  // This index walks the flat vector in step with the controls, moving by 4 for a line and 2 for a
  // shape exactly as scene() wrote them.
  int at = 0;
  for (forms::Control* c : page.controls()) {
    const QString& n = c->name();
    if (c->kind() == forms::ControlKind::Line) {
      // Dropping the four letters of "Line" leaves the number, so "Line13" gives 13 and is left
      // where it was.
      if (n.mid(4).toInt() <= 6) {  // the ship; the sun's rays are Line7 .. Line13
        // Three ticks of 2 twips make 6. The slots at and at + 2 hold the two X values; the Y
        // values between them keep their old numbers and so must not change.
        expected[at] -= 6;
        expected[at + 2] -= 6;
      }
      at += 4;
    } else if (c->kind() == forms::ControlKind::Shape) {
      if (n == u"Shape1" || n == u"Shape2" || n == u"Shape3") expected[at] -= 6;
      at += 2;
    }
  }
  EXPECT_EQ(after, expected);

  // The drift changes no stacking: the first stored stays on top.
  QWidget* surface = page.surface();
  // The child count is above any valid index, so the first comparison passes. Qt paints later
  // children over earlier ones, so falling indexes mean each control lies under the one stored
  // before it.
  int above = surface->children().size();
  for (forms::Control* c : page.controls()) {
    if (c->kind() != forms::ControlKind::Line && c->kind() != forms::ControlKind::Shape) continue;
    const int z = surface->children().indexOf(c->widget());
    EXPECT_LT(z, above) << c->name().toStdString();
    above = z;
  }
}

TEST_F(ScenePages, ThePortholesAlternateTwoArrangementsAndNeverTheStoredOne) {
  Page& page = open(u"Form41");
  forms::Timer& timer = page.timer(u"Timer2");
  using Colours = std::array<std::uint32_t, 3>;
  EXPECT_EQ(portholes(page), (Colours{kLightYellow, kLightGreen, kLightCyan}));
  const Colours odd = {kLightGreen, kLightCyan, kLightYellow};
  const Colours even = {kLightCyan, kLightYellow, kLightGreen};
  // Four ticks run through the cycle twice. The stored arrangement is seen only before the first
  // tick, since the second tick gives the even one and not the stored one.
  for (const Colours& expected : {odd, even, odd, even}) {
    timer.fireTick();
    EXPECT_EQ(portholes(page), expected);
  }
  EXPECT_EQ(page.shape(u"Shape5").backColor(), kLightYellow);  // the sun keeps its colour
}

TEST_F(ScenePages, The32768thPortholeTickOverflowsOnceAndTheShipSailsOn) {
  Page& page = open(u"Form41");
  forms::Timer& timer = page.timer(u"Timer2");
  // 32767 is the largest signed 16-bit value, so this brings the tick count to its last step
  // without an error.
  timer.fireTicks(32767);
  ASSERT_TRUE(dialogs.errors.empty());
  const auto lastShown = portholes(page);
  EXPECT_EQ(lastShown[0], kLightGreen);  // 32767 is odd
  // Three ticks are asked for but one error is expected: the first raises number 6, overflow, and
  // stops the timer, so the other two add nothing.
  timer.fireTicks(3);
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_EQ(dialogs.errors[0].number, 6);
  EXPECT_FALSE(timer.running());
  // The failing tick must leave the colours of the last good one, with no half-changed portholes.
  EXPECT_EQ(portholes(page), lastShown);
  page.timer(u"Timer1").fireTick();
  EXPECT_EQ(page.line(u"Line1").x1(), 9958);
}

TEST_F(ScenePages, TheEditMenusEntryDoesNothing) {
  Page& page = open(u"Form41");
  EXPECT_EQ(page.menu(u"пр").caption(), QStringLiteral("Правка"));
  EXPECT_EQ(page.menu(u"коширу").caption(), QStringLiteral("WYGARU"));
  // One tick moves the ship off its stored place, so an entry that reset the scene would be
  // noticed too.
  page.timer(u"Timer1").fireTick();
  const std::vector<int> before = scene(page);
  const auto colours = portholes(page);
  page.menu(u"коширу").action()->trigger();
  EXPECT_EQ(scene(page), before);
  EXPECT_EQ(portholes(page), colours);
  EXPECT_TRUE(page.isVisible());
  EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(ScenePages, TheShipGoesOnDriftingWhileTheIndexIsShown) {
  Page& page = open(u"Form41");
  page.timer(u"Timer1").fireTicks(10);
  page.timer(u"Timer2").fireTick();
  visitIndex(page, u"Command1", [&] {
    page.timer(u"Timer1").fireTicks(40);
    page.timer(u"Timer2").fireTick();
  });
  // The 10 ticks before the visit and the 40 during it add up: 50 x 2 = 100 twips.
  EXPECT_EQ(page.line(u"Line1").x1(), 9960 - 100);
  EXPECT_EQ(page.shape(u"Shape3").left(), 8160 - 100);
  // The second Timer2 tick came during the visit. Two ticks make the even arrangement, in which
  // Shape1 is cyan.
  EXPECT_EQ(page.shape(u"Shape1").backColor(), kLightCyan);
}

// The six lights in the order Shape2, Shape3, Shape4 (red, yellow, green lamps), Label1,
// Label2, Label3 (their words).
constexpr std::array<const char16_t*, 6> kLights = {u"Shape2", u"Shape3", u"Shape4",
                                                    u"Label1", u"Label2", u"Label3"};

std::array<bool, 6> lights(Page& page) {
  std::array<bool, 6> lit{};
  for (size_t i = 0; i < kLights.size(); ++i) {
    auto& c = static_cast<forms::VisibleControl&>(page.control(kLights[i]));
    // Both the control's own setting and the widget's real state must agree. A widget on a hidden
    // page is not visible in Qt, so the page has to be showing when this is called.
    lit[i] = c.visible() && c.widget()->isVisible();
  }
  return lit;
}

TEST_F(ScenePages, TheTrafficLightStartsDarkWithOnlyItsBody) {
  Page& page = open(u"Form42");
  EXPECT_EQ(lights(page), (std::array<bool, 6>{}));
  EXPECT_TRUE(page.shape(u"Shape1").widget()->isVisible());
}

TEST_F(ScenePages, EachTimerLightsItsLampOrWordAndPutsOutTheOtherTwo) {
  const struct {
    const char16_t* timer;
    std::array<bool, 6> lit;  // starting from everything lit
  } cases[] = {
      {u"Timer1", {true, false, false, true, true, true}},
      {u"Timer2", {false, true, false, true, true, true}},
      {u"Timer3", {false, false, true, true, true, true}},
      {u"Timer4", {true, true, true, true, false, false}},
      {u"Timer5", {true, true, true, false, true, false}},
      {u"Timer6", {true, true, true, false, false, true}},
  };
  Page& page = open(u"Form42");
  for (const auto& c : cases) {
    // Everything is lit again before each row, so the three values that stay true prove that a
    // lamp timer leaves the words alone and a word timer the lamps.
    for (const char16_t* name : kLights) static_cast<forms::VisibleControl&>(page.control(name)).setVisible(true);
    page.timer(c.timer).fireTick();
    EXPECT_EQ(lights(page), c.lit) << QString::fromUtf16(c.timer).toStdString();
  }
}

TEST_F(ScenePages, LeavingTheTrafficLightAndComingBackDoesNotDarkenItAgain) {
  Page& page = open(u"Form42");
  page.timer(u"Timer3").fireTick();
  page.timer(u"Timer5").fireTick();
  const std::array<bool, 6> greenLampYellowWord = {false, false, true, false, true, false};
  ASSERT_EQ(lights(page), greenLampYellowWord);
  visitIndex(page, u"Command4");
  EXPECT_EQ(lights(page), greenLampYellowWord);
  // Timer1 fires while the reader is away. It swaps the green lamp for the red one, and the yellow
  // word set earlier by Timer5 stays.
  visitIndex(page, u"Command4", [&] { page.timer(u"Timer1").fireTick(); });
  EXPECT_EQ(lights(page), (std::array<bool, 6>{true, false, false, false, true, false}));
}

}  // namespace
