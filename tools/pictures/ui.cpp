/*
 * Paints imitation window parts with QPainter: bevelled boxes, title bars, buttons, dot grids and
 * arrows. Bevels are two nested one-pixel outlines, laid over a face that is filled first. Only
 * arrow restores the painter's state; the other drawing functions leave their last pen set, so
 * callers must set their own.
 */
#include "ui.h"

#include "pictures.h"

#include <QLinearGradient>
#include <QPolygonF>
#include <QtMath>

namespace pictures::ui {

QFont sans(int pixelSize, bool bold) {
  QFont f(sansFamily());
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  return f;
}

namespace {

// The second colour is drawn last, so it takes the top-right and bottom-left corner pixels that
// both pairs of lines share.
void edge(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
  p.setPen(topLeft);
  p.drawLine(r.left(), r.bottom(), r.left(), r.top());
  p.drawLine(r.left(), r.top(), r.right(), r.top());
  p.setPen(bottomRight);
  p.drawLine(r.right(), r.top(), r.right(), r.bottom());
  p.drawLine(r.right(), r.bottom(), r.left(), r.bottom());
}

}  // namespace

void raised(QPainter& p, const QRect& r) {
  edge(p, r, QColor(223, 223, 223), Qt::black);
  edge(p, r.adjusted(1, 1, -1, -1), light, shadow);
}

void sunken(QPainter& p, const QRect& r) {
  edge(p, r, shadow, light);
  edge(p, r.adjusted(1, 1, -1, -1), darkShadow, QColor(223, 223, 223));
}

void windowFrame(QPainter& p, const QRect& r) {
  p.fillRect(r, face);
  raised(p, r);
}

void titleBar(QPainter& p, const QRect& r, const QString& caption, bool active, bool boxes) {
  QLinearGradient g(r.topLeft(), r.topRight());
  g.setColorAt(0, active ? navy : shadow);
  g.setColorAt(1, active ? QColor(16, 132, 208) : QColor(192, 192, 192));
  p.fillRect(r, g);
  // The text size follows the bar's height, which must exceed 5 to give a valid pixel size.
  p.setFont(sans(r.height() - 5, true));
  p.setPen(active ? light : QColor(212, 208, 200));
  p.drawText(r.adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, caption);
  if (!boxes) return;

  const int h = r.height() - 4;
  const int w = h + 2;
  const int top = r.top() + 2;
  // The boxes are placed from the right edge inwards. In a bar 18 high they are 16 by 14: close
  // ends 2 pixels from the edge, a 2-pixel gap follows, and the other two touch.
  const QRect close(r.right() - 2 - w + 1, top, w, h);
  const QRect max(close.left() - 2 - w, top, w, h);
  const QRect min(max.left() - w, top, w, h);
  for (const QRect& b : {min, max, close}) {
    p.fillRect(b, face);
    raised(p, b);
  }
  p.setPen(QPen(Qt::black, 1));
  const int m = h / 4;
  p.fillRect(QRect(min.left() + m + 1, min.bottom() - m - 1, w - 2 * m - 3, 2), Qt::black);
  p.drawRect(max.adjusted(m + 1, m, -m - 2, -m - 1));
  p.drawLine(max.left() + m + 1, max.top() + m + 1, max.right() - m - 2, max.top() + m + 1);
  // Smoothing is on for the diagonal cross only; left on, it would blur later one-pixel lines.
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.6));
  const QRectF c = QRectF(close).adjusted(m + 1, m, -m - 1.5, -m - 1);
  p.drawLine(c.topLeft(), c.bottomRight());
  p.drawLine(c.topRight(), c.bottomLeft());
  p.setRenderHint(QPainter::Antialiasing, false);
}

void button(QPainter& p, const QRect& r, const QString& text, bool focused) {
  p.fillRect(r, face);
  if (focused) {
    p.setPen(Qt::black);
    // drawRect with a one-pixel pen covers one pixel more than the width and height, hence the -1.
    // The bevel then moves inside this black outline.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    raised(p, r.adjusted(1, 1, -1, -1));
  } else {
    raised(p, r);
  }
  p.setPen(Qt::black);
  p.setFont(sans(11));
  p.drawText(r, Qt::AlignCenter, text);
}

// Dots start half a step in: with step 8, at offsets 4, 12, 20. The step must be positive, or the
// loops never end.
void dotGrid(QPainter& p, const QRect& r, int step) {
  p.setPen(Qt::black);
  for (int y = r.top() + step / 2; y <= r.bottom(); y += step)
    for (int x = r.left() + step / 2; x <= r.right(); x += step) p.drawPoint(x, y);
}

void arrow(QPainter& p, QPointF from, QPointF to) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.3));
  p.drawLine(from, to);
  // The head's two sides run back 7 pixels from the tip, 0.4 radians either side of the shaft. For
  // a line from (0, 0) to (10, 0) the rear corners fall near (3.6, 2.7) and (3.6, -2.7).
  const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
  const double size = 7;
  QPolygonF head;
  head << to << to - QPointF(size * std::cos(angle - 0.4), size * std::sin(angle - 0.4))
       << to - QPointF(size * std::cos(angle + 0.4), size * std::sin(angle + 0.4));
  p.setBrush(Qt::black);
  p.drawPolygon(head);
  p.restore();
}

}  // namespace pictures::ui
