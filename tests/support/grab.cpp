/*
 * Captures a widget either by painting it afresh or by reading the screen, then measures the image
 * by exact colour or by rows of dark pixels. Both captures end as RGB32 with a pixel ratio of 1,
 * so the measuring functions work on plain pixel coordinates.
 */
#include "support/grab.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace testkit {

QImage grab(QWidget* widget) {
  QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
  image.setDevicePixelRatio(1);
  return image;
}

QImage screen(QWidget* widget) {
  QWidget* window = widget->window();
  // The grab is taken from the whole window, so the widget's corner is needed in window
  // coordinates.
  const QPoint at = widget->mapTo(window, QPoint(0, 0));
  QImage image = window->screen()
                     ->grabWindow(window->winId(), at.x(), at.y(), widget->width(), widget->height())
                     .toImage()
                     .convertToFormat(QImage::Format_RGB32);
  image.setDevicePixelRatio(1);
  return image;
}

void flushRepaints() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents();  // a repaint may ask for the flush that shows it
}

int countColour(const QImage& image, QColor colour, QRect area) {
  if (area.isEmpty()) area = image.rect();
  // An area wholly outside the image becomes empty here, and the count is 0.
  area &= image.rect();
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (QColor(image.pixel(x, y)).rgb() == colour.rgb()) ++n;
  return n;
}

int darkBands(const QImage& image, QRect area) {
  if (area.isEmpty()) area = image.rect();
  area &= image.rect();
  // Gaps of one or two rows (the dot of an i, a breve) stay inside a line of text.
  constexpr int kJoinedGap = 2;
  int bands = 0;
  // Far enough above any row that the first inked one opens a band.
  int lastInk = -1000;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    bool ink = false;
    for (int x = area.left(); x <= area.right() && !ink; ++x) ink = QColor(image.pixel(x, y)).lightness() < 96;
    if (!ink) continue;
    // Ink on rows 10 and 13 is one band; on rows 10 and 14, two.
    if (y - lastInk > kJoinedGap + 1) ++bands;
    lastInk = y;
  }
  return bands;
}

}  // namespace testkit
