// The drawing pages: Form24's five circles and Form33's five white boxes, read from a grab, and
// the 1 ms timers that make each page's Shape1 a rectangle.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>
#include <cmath>
#include <numbers>

#include "problem_page.h"
#include "runtime/page/units.h"
#include "support/grab.h"

namespace {

using forms::Page;

using DrawingPages = problemtest::ProblemPage;

constexpr double kTwips = 15.0;  // per pixel

// Circle centres and the radius, in twips.
struct Circle {
  double x, y;
};
constexpr Circle kCircles[] = {{1000, 1000}, {2000, 1000}, {3000, 1000}, {2500, 1500}, {1500, 1500}};
constexpr double kRadius = 500;

// Boxes as corner pairs, in twips.
struct Box {
  double x1, y1, x2, y2;
};
constexpr Box kBoxes[] = {{500, 500, 1000, 1000},   {1000, 1000, 1500, 1500}, {1500, 1500, 2000, 2000},
                          {2500, 500, 3000, 1000}, {2000, 1000, 2500, 1500}};

// Parts of each page that no control covers, in pixels (Form24's Shape1 sits in its top-left corner).
const QRect kForm24Free(0, 20, 270, 480);
const QRect kForm33Free(0, 34, 370, 140);

bool hasColourNear(const QImage& image, QColor colour, double x, double y) {
  return testkit::countColour(image, colour, QRect(int(std::floor(x)) - 1, int(std::floor(y)) - 1, 3, 3)) > 0;
}

// How far the pixel (px, py) is from the nearest circle's outline, in pixels.
double distanceToOutline(int px, int py) {
  double best = 1e9;
  for (const Circle& c : kCircles) {
    const double d = std::hypot(px + 0.5 - c.x / kTwips, py + 0.5 - c.y / kTwips);
    best = std::min(best, std::abs(d - kRadius / kTwips));
  }
  return best;
}

void expectCircles(const QImage& image, QColor ink) {
  for (const Circle& c : kCircles) {
    const double cx = c.x / kTwips, cy = c.y / kTwips, r = kRadius / kTwips;
    for (int step = 0; step < 8; ++step) {
      const double angle = step * std::numbers::pi / 4;
      EXPECT_TRUE(hasColourNear(image, ink, cx + r * std::cos(angle), cy + r * std::sin(angle)))
          << "circle at " << c.x << "," << c.y << " angle " << step * 45;
    }
    EXPECT_FALSE(hasColourNear(image, ink, cx, cy)) << "an outline, not filled";
  }
  // Nothing but the outlines: every ink pixel lies on one of them.
  int stray = 0;
  for (int y = kForm24Free.top(); y <= kForm24Free.bottom(); ++y)
    for (int x = kForm24Free.left(); x <= kForm24Free.right(); ++x)
      if (QColor(image.pixel(x, y)) == ink && distanceToOutline(x, y) > 1.5) ++stray;
  EXPECT_EQ(stray, 0);
}

// Every pixel well inside a box is white, every pixel well clear of all boxes is not; the
// pixel rows and columns at the boxes' edges are left to rounding.
void expectBoxes(const QImage& image, bool drawn) {
  int wrongInside = 0, wrongOutside = 0;
  for (int y = kForm33Free.top(); y <= kForm33Free.bottom(); ++y)
    for (int x = kForm33Free.left(); x <= kForm33Free.right(); ++x) {
      bool inside = false, nearEdge = false;
      for (const Box& b : kBoxes) {
        const QRectF box(QPointF(b.x1 / kTwips, b.y1 / kTwips), QPointF(b.x2 / kTwips, b.y2 / kTwips));
        const QPointF at(x + 0.5, y + 0.5);
        if (box.adjusted(1.5, 1.5, -1.5, -1.5).contains(at)) inside = true;
        else if (box.adjusted(-1.5, -1.5, 1.5, 1.5).contains(at)) nearEdge = true;
      }
      const bool white = QColor(image.pixel(x, y)) == QColor(Qt::white);
      if (inside && white != drawn) ++wrongInside;
      if (!inside && !nearEdge && white) ++wrongOutside;
    }
  EXPECT_EQ(wrongInside, 0);
  EXPECT_EQ(wrongOutside, 0);
}

TEST_F(DrawingPages, Form24DrawsFiveOutlinesInTheForeColorUntilAVisitWipesThem) {
  Page& page = open(u"Form24");
  const QColor ink = forms::toQColor(page.foreColor());
  const QImage before = testkit::grab(page.surface());
  EXPECT_EQ(testkit::countColour(before, ink, kForm24Free), 0);

  page.button(u"Command2").click();
  expectCircles(testkit::grab(page.surface()), ink);

  visitIndex(page, u"Command1");
  EXPECT_EQ(testkit::grab(page.surface()), before);
  page.button(u"Command2").click();
  page.button(u"Command2").click();  // over the figure still shown: no change
  expectCircles(testkit::grab(page.surface()), ink);
}

TEST_F(DrawingPages, Form33DrawsFiveWhiteBoxesUntilAVisitWipesThem) {
  Page& page = open(u"Form33");
  page.timer(u"Timer1").fireTick();
  const QImage before = testkit::grab(page.surface());
  expectBoxes(before, false);

  page.button(u"Command2").click();
  expectBoxes(testkit::grab(page.surface()), true);

  visitIndex(page, u"Command1");
  EXPECT_EQ(testkit::grab(page.surface()), before);
  EXPECT_EQ(page.shape(u"Shape1").shape(), 0);  // the rectangle stays
  page.button(u"Command2").click();
  expectBoxes(testkit::grab(page.surface()), true);
}

TEST_F(DrawingPages, Form33sSquareBecomesTheFullRectangleOnTheFirstTick) {
  Page& page = open(u"Form33");
  forms::Shape& shape = page.shape(u"Shape1");
  const QColor border = forms::toQColor(shape.borderColor());
  // The box's left edge at 5760 twips: the stored square (side 1215, centred) starts at 6360.
  const double boxLeft = 5760 / kTwips, squareLeft = 6360 / kTwips, middle = (840 + 1215 / 2) / kTwips;
  ASSERT_EQ(shape.shape(), 1);
  QImage image = testkit::grab(page.surface());
  EXPECT_FALSE(hasColourNear(image, border, boxLeft, middle));
  EXPECT_TRUE(hasColourNear(image, border, squareLeft, middle));

  page.timer(u"Timer1").fireTick();
  EXPECT_EQ(shape.shape(), 0);
  image = testkit::grab(page.surface());
  EXPECT_TRUE(hasColourNear(image, border, boxLeft, middle));
  EXPECT_FALSE(hasColourNear(image, border, squareLeft, middle));
}

TEST_F(DrawingPages, TheOneMillisecondTimersTickOnTheirOwnFromLoading) {
  for (const char16_t* name : {u"Form24", u"Form33"}) {
    Page& page = open(name);
    forms::Shape& shape = page.shape(u"Shape1");
    shape.setShape(3);  // anything but the rectangle, to see the tick undo it
    QElapsedTimer waited;
    waited.start();
    while (shape.shape() != 0 && waited.elapsed() < 2000) {
      QCoreApplication::processEvents();
      QThread::msleep(2);
    }
    EXPECT_EQ(shape.shape(), 0) << QString::fromUtf16(name).toStdString();
  }
}

}  // namespace
