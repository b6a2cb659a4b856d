// Drawing on the page: Print, Circle, Line ... BF, AutoRedraw, stacking, and repaint economy.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QWidget>

#include "fixture.h"
#include "runtime/page/page.h"
#include "support/grab.h"

namespace {

using forms::PrintItem;

// Colour numbers hold blue, green and red from the high byte to the low one, so FF FF 80 is red
// 80, green FF, blue FF.
const QColor kCyan(0x80, 0xFF, 0xFF);  // &H00FFFF80&

// Lengths are in units of 15 to a pixel, so the client area is 400 by 300 pixels. `controls`
// follows the page's own properties, and both values go in through one arg() call, so a percent
// sign in `controls` is not taken for a placeholder.
std::unique_ptr<forms::Page> blankPage(bool autoRedraw, const QString& controls = {}) {
  return testkit::pageFromText(
      QStringLiteral("Canvas"),
      QStringLiteral("Page Canvas\n  ClientWidth = 6000\n  ClientHeight = 4500\n  BackColor = &H00FFFF80&\n"
                     "  ForeColor = &H00000000&\n  AutoRedraw = %1\n%2")
          .arg(autoRedraw ? QStringLiteral("True") : QStringLiteral("False"), controls));
}

int darkLines(forms::Page& page) { return testkit::darkBands(testkit::grab(page.surface())); }

TEST(Print, JoinsItemsEndsTheLineAndMovesDownOneLineOfTheFont) {
  auto page = blankPage(false);
  page->show();
  EXPECT_EQ(page->currentX(), 0);
  EXPECT_EQ(page->currentY(), 0);
  page->print({u"a=", PrintItem::number(QStringLiteral(" 2"))});
  // The position started at 0, so after one print currentY is exactly one line height, in page
  // units.
  const int lineHeight = page->currentY();
  // Font metrics are in pixels, hence the factor of 15.
  EXPECT_EQ(lineHeight, QFontMetrics(page->surface()->font()).height() * 15);
  EXPECT_EQ(page->currentX(), 0);
  page->print({QStringLiteral("s="), PrintItem::number(QStringLiteral(" 25"))});
  EXPECT_EQ(page->currentY(), 2 * lineHeight);
  const QImage shot = testkit::grab(page->surface());
  EXPECT_EQ(testkit::darkBands(shot), 2);
  // Nothing lands below the two lines.
  EXPECT_EQ(testkit::darkBands(shot, QRect(0, 2 * lineHeight / 15, shot.width(), shot.height())), 0);
}

TEST(AutoRedraw, KeepsTheDrawingOnlyWhenTrueAndThePrintPositionAlways) {
  // With AutoRedraw the first line survives hiding and joins the second, giving 2; without it only
  // the line printed after the return is there.
  struct Case {
    bool autoRedraw;
    int linesAfterReturn;
  } cases[] = {{true, 2}, {false, 1}};
  for (const Case& c : cases) {
    auto page = blankPage(c.autoRedraw);
    page->show();
    page->print({u"сана"});
    EXPECT_EQ(darkLines(*page), 1) << "shows at once, AutoRedraw " << c.autoRedraw;
    const int y = page->currentY();
    page->hide();
    page->show();
    EXPECT_EQ(page->currentY(), y);
    page->print({u"мана"});
    EXPECT_EQ(darkLines(*page), c.linesAfterReturn) << "AutoRedraw " << c.autoRedraw;
    // The second line is printed below the place of the first, lost or not.
    const QImage shot = testkit::grab(page->surface());
    // Looks only at the rows above the second line, y / 15 pixels high. The count of lines alone
    // would not notice a lost drawing whose successor was wrongly printed at the top.
    EXPECT_EQ(testkit::darkBands(shot, QRect(0, 0, shot.width(), y / 15)), c.autoRedraw ? 1 : 0);
  }
}

TEST(AutoRedraw, ResizingAndRestoringWipeADrawingThatIsNotKept) {
  for (bool restore : {false, true}) {
    auto page = blankPage(false);
    page->show();
    page->circle(1000, 1000, 500);
    // Makes sure the circle was there at first; otherwise the 0 at the end would prove nothing.
    EXPECT_GT(darkLines(*page), 0);
    if (restore) {
      page->window()->setWindowState(Qt::WindowMinimized);
      page->window()->setWindowState(Qt::WindowNoState);
    } else {
      // The window grows, so the circle would still fit. If it is gone, it was wiped and not cut
      // off.
      page->window()->resize(page->window()->size() + QSize(20, 20));
      QCoreApplication::processEvents();
    }
    EXPECT_EQ(darkLines(*page), 0) << (restore ? "restored" : "resized");
  }
}

TEST(Drawing, CircleOutlinesInForeColorAndFilledBoxFillsBothCorners) {
  auto page = blankPage(false);
  page->show();
  page->circle(1500, 1500, 750);  // centre (100, 100) px, radius 50 px
  QImage shot = testkit::grab(page->surface());
  // These are the circle's rightmost and topmost points, 50 pixels from the centre (100, 100). A
  // limit on lightness, not exact black, leaves room for a softened edge.
  EXPECT_LT(QColor(shot.pixel(150, 100)).lightness(), 96);
  EXPECT_LT(QColor(shot.pixel(100, 50)).lightness(), 96);
  EXPECT_EQ(QColor(shot.pixel(100, 100)), kCyan);  // an outline only
  EXPECT_EQ(page->currentX(), 1500);

  page->lineBox(3000, 1500, 2250, 750, 0x00FFFFFF);  // corners given in either order
  shot = testkit::grab(page->surface());
  // The corners come to (200, 100) and (150, 50) in pixels, and both belong to the box, hence 51
  // and not 50 each way. Pixel (150, 100) is also on the circle, so the full count shows that the
  // box covers earlier drawing.
  EXPECT_EQ(testkit::countColour(shot, Qt::white), 51 * 51);  // pixels 150..200 both ways
  EXPECT_EQ(QColor(shot.pixel(150, 50)), QColor(Qt::white));
  EXPECT_EQ(QColor(shot.pixel(200, 100)), QColor(Qt::white));
  EXPECT_EQ(QColor(shot.pixel(201, 100)), kCyan);
}

TEST(Stacking, DrawingUnderDrawnControlsFirstStoredOnTopWindowedAboveAll) {
  // In pixels the label covers 0 to 100 both ways, the shape 50 to 150, and the button 200 to 300
  // across and 0 to 100 down. Label and shape therefore share the square from 50 to 100.
  const QString label = QStringLiteral(
      "Label Label1\n  Caption = \"\"\n  Left = 0\n  Top = 0\n  Width = 1500\n  Height = 1500\n  BackColor = &H000000FF&\n");
  const QString shape = QStringLiteral(
      "Shape Shape1\n  Left = 750\n  Top = 750\n  Width = 1500\n  Height = 1500\n  BackStyle = 1\n"
      "  BackColor = &H00FF0000&\n  BorderStyle = 0\n");
  const QString button = QStringLiteral("CommandButton Command1\n  Left = 3000\n  Top = 0\n  Width = 1500\n  Height = 1500\n");
  const QColor red(Qt::red), blue(Qt::blue), green(0, 0xFF, 0);
  // Whichever of label and shape is described first wins the overlap. The button is first in one
  // case and last in the other, since its place in the order must not matter.
  struct Case {
    QString controls;
    QColor overlap;
  } cases[] = {{button + label + shape, red}, {shape + label + button, blue}};
  for (const Case& c : cases) {
    auto page = blankPage(true, c.controls);
    page->show();
    // 5985 / 15 = 399 and 4485 / 15 = 299, the last pixel each way of the 400 by 300 area, as the
    // far corner is included.
    page->lineBox(0, 0, 5985, 4485, 0x0000FF00);  // green over the whole client area
    const QImage shot = testkit::grab(page->surface());
    EXPECT_EQ(QColor(shot.pixel(75, 75)), c.overlap);  // where label and shape overlap
    EXPECT_EQ(QColor(shot.pixel(25, 25)), red);        // label alone, over the drawing
    EXPECT_EQ(QColor(shot.pixel(140, 140)), blue);     // shape alone, over the drawing
    EXPECT_EQ(QColor(shot.pixel(300, 250)), green);    // the drawing alone
    EXPECT_NE(QColor(shot.pixel(250, 50)), green);     // the button stands above it
  }
}

class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    // Returning false passes the event on. Returning true would swallow the paint, and the surface
    // would never be drawn.
    return false;
  }
};

TEST(Repaint, ManyChangesInOneTickCostOneRepaintAndAHiddenPageNone) {
  QString lines;
  for (int i = 1; i <= 6; ++i)
    lines += QStringLiteral("Line Line%1\n  X1 = %2\n  Y1 = 300\n  X2 = %3\n  Y2 = 900\n").arg(i).arg(i * 600).arg(i * 600 + 300);
  auto page = blankPage(false, lines + QStringLiteral("Shape Shape1\n  Left = 100\n  Top = 2000\n"));
  page->show();
  // Gets the paints caused by showing the page out of the way before counting starts.
  QCoreApplication::processEvents();
  PaintCounter counter;
  page->surface()->installEventFilter(&counter);
  // One call makes 13 changes, two for each of six lines and one for the shape, and together they
  // must cost a single repaint.
  auto drift = [&](int by) {
    for (int i = 1; i <= 6; ++i) {
      forms::Line& line = page->line(QStringLiteral("Line%1").arg(i));
      line.setX1(line.x1() - by);
      line.setX2(line.x2() - by);
    }
    page->shape(u"Shape1").setLeft(page->shape(u"Shape1").left() - by);
  };
  drift(15);  // one pixel
  QCoreApplication::processEvents();
  EXPECT_EQ(counter.paints, 1);

  // Less than a pixel shows nothing new, so it costs nothing.
  counter.paints = 0;
  // Line1 goes from 585 units, pixel 39, to 583, which is 38.87 pixels and still nearest to 39.
  page->line(u"Line1").setX1(page->line(u"Line1").x1() - 2);
  // Nor does setting a shape to what it already is, as a fast timer may on every tick.
  page->shape(u"Shape1").setShape(page->shape(u"Shape1").shape());
  QCoreApplication::processEvents();
  EXPECT_EQ(counter.paints, 0);

  page->hide();
  counter.paints = 0;
  drift(30);
  page->print({u"көрінбейді"});
  QCoreApplication::processEvents();
  EXPECT_EQ(counter.paints, 0);
  // The moves made while hidden are kept although nothing was painted: 15 + 2 + 30 = 47.
  EXPECT_EQ(page->line(u"Line1").x1(), 600 - 47);
}

}  // namespace
