// The bitmaps the animation and album pages read from drive D: at run time. Each page's frames share one
// size, the size of the page's image box, since the box takes the size of the picture it shows.
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace pictures {

namespace {

// Starts each picture in RGB888, the format bmp24 converts to, so no colour is lost on the way to
// the file.
QImage canvas(int width, int height, const QColor& fill) {
  QImage image(width, height, QImage::Format_RGB888);
  image.fill(fill);
  return image;
}

// Both frames share the face and the left eye; the flag changes only the right eye and the mouth.
// With a radius of 78 and half of the 4-pixel pen, the face spans y from 8 to 168 and stays inside
// the 177-pixel height.
QImage smile(bool wink) {
  QImage img = canvas(433, 177, QColor(255, 255, 240));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(216, 88);
  // The gradient's centre lies up and to the left of the face's centre, which puts the highlight
  // there and darkens the opposite edge.
  QRadialGradient g(c - QPointF(25, 25), 95);
  g.setColorAt(0, QColor(255, 250, 150));
  g.setColorAt(1, QColor(245, 200, 0));
  p.setBrush(g);
  p.setPen(QPen(QColor(90, 60, 0), 4));
  p.drawEllipse(c, 78, 78);

  p.setBrush(Qt::black);
  p.setPen(Qt::NoPen);
  p.drawEllipse(c + QPointF(-28, -22), 9, 14);
  if (wink) {
    p.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree, counter-clockwise from three o'clock. Starting at
    // 200 degrees and sweeping 140 passes through 270, the bottom of the ellipse, so the closed
    // eye curves downwards; the plain mouth below uses the same angles.
    p.drawArc(QRectF(c.x() + 16, c.y() - 30, 26, 18), 200 * 16, 140 * 16);
  } else {
    p.drawEllipse(c + QPointF(28, -22), 9, 14);
  }

  // The open-eye branch leaves the painter without a pen, so the mouth's pen has to be set again
  // for both frames.
  p.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap));
  if (wink) {
    QPainterPath mouth;
    mouth.moveTo(c + QPointF(-44, 14));
    mouth.cubicTo(c + QPointF(-30, 62), c + QPointF(30, 62), c + QPointF(44, 14));
    mouth.closeSubpath();
    p.setBrush(QColor(180, 30, 30));
    p.drawPath(mouth);
  } else {
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - 46, c.y() - 22, 92, 76), 200 * 16, 140 * 16);
  }
  return img;
}

// Both frames draw the same word at the same scale and differ in position and colours.
QImage word(bool second) {
  QImage img = canvas(569, 265, second ? QColor(220, 255, 220) : QColor(255, 255, 210));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QFont font(serifFamily());
  font.setBold(true);
  font.setPixelSize(100);
  QPainterPath path;
  path.addText(0, 0, font, QStringLiteral("Информатика"));
  const QRectF ink = path.boundingRect();
  // Scaling by the ink's width alone makes the word 520 pixels wide whatever serif font is found.
  // That leaves 24.5 pixels on each side of the 569-pixel canvas, enough for the 6-pixel hop and
  // the 5-pixel shadow.
  const double scale = 520 / ink.width();
  QTransform t;
  // The second frame sits a little lower and to the right, so the word seems to hop.
  t.translate(284.5 + (second ? 6 : -6), 132.5 + (second ? 8 : -8));
  t.scale(scale, scale);
  // Transform calls apply to points in reverse order: the ink's centre moves to the origin, then
  // is scaled, then is placed. The centre therefore lands at (278.5, 124.5) in the first frame and
  // (290.5, 140.5) in the second.
  t.translate(-ink.center().x(), -ink.center().y());
  const QPainterPath placed = t.map(path);
  // The translucent shadow goes down first so that the word covers all but its offset edge.
  p.fillPath(placed.translated(5, 5), QColor(0, 0, 0, 70));
  p.setPen(QPen(second ? QColor(0, 40, 120) : QColor(120, 0, 0), 2));
  p.setBrush(second ? QColor(30, 90, 230) : QColor(230, 30, 30));
  p.drawPath(placed);
  return img;
}

// A walking person seen from the side; the two frames swap the legs and arms.
QImage walker(bool stride) {
  QImage img = canvas(481, 129, QColor(235, 245, 255));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRect(0, 118, 481, 11), QColor(120, 180, 90));
  const double x = 240;
  // The whole body hangs from these two points, the hip at (240, 76) and the neck at (242, 34);
  // moving them moves the limbs and the head too.
  const QPointF hip(x, 76), neck(x + 2, 34);
  p.setPen(QPen(QColor(40, 40, 120), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // Draws a bent limb as one path, so that the pen's round join applies at the knee or elbow. It
  // uses whatever pen is current, which is how legs and arms get different colours.
  auto limb = [&](QPointF from, QPointF joint, QPointF end) {
    QPainterPath path(from);
    path.lineTo(joint);
    path.lineTo(end);
    p.drawPath(path);
  };
  if (stride) {  // legs apart, arms swinging
    // Both feet end at y = 116, just above the ground strip that starts at 118. In the passing
    // frame the standing foot is at 117 and the lifted one at 109.
    limb(hip, hip + QPointF(11, 20), hip + QPointF(24, 40));
    limb(hip, hip + QPointF(-9, 21), hip + QPointF(-22, 40));
  } else {  // passing: one leg carries the weight, the other swings through lifted
    limb(hip, hip + QPointF(2, 21), hip + QPointF(0, 41));
    limb(hip, hip + QPointF(11, 17), hip + QPointF(5, 33));
  }
  p.drawLine(hip, neck);
  // The arms are drawn after the trunk so that they pass in front of it.
  p.setPen(QPen(QColor(200, 60, 40), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  const QPointF shoulder = neck + QPointF(0, 4);
  if (stride) {
    limb(shoulder, shoulder + QPointF(-11, 18), shoulder + QPointF(-20, 32));
    limb(shoulder, shoulder + QPointF(10, 18), shoulder + QPointF(22, 28));
  } else {
    limb(shoulder, shoulder + QPointF(-3, 20), shoulder + QPointF(-1, 37));
    limb(shoulder, shoulder + QPointF(4, 20), shoulder + QPointF(8, 36));
  }
  p.setPen(QPen(QColor(90, 50, 20), 2));
  p.setBrush(QColor(250, 210, 170));
  p.drawEllipse(neck + QPointF(1, -15), 12, 13);
  return img;
}

// Painted from back to front: sky, sun, ridge, snow, hills, trees. Each layer hides the lower edge
// of the one behind it, so the order matters.
QImage mountain() {
  QImage img = canvas(281, 257, Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, 180);
  sky.setColorAt(0, QColor(70, 130, 220));
  sky.setColorAt(1, QColor(200, 225, 255));
  p.fillRect(img.rect(), sky);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 240, 150));
  p.drawEllipse(QPointF(230, 45), 20, 20);
  p.setBrush(QColor(110, 110, 140));
  // The ridge starts at x = -10 and ends at 300, beyond the 281-pixel canvas, so its slopes are
  // cut by the edges instead of ending in view.
  p.drawPolygon(QPolygonF({QPointF(-10, 200), QPointF(60, 110), QPointF(95, 140), QPointF(150, 50),
                           QPointF(215, 130), QPointF(245, 105), QPointF(300, 200)}));
  p.setBrush(Qt::white);
  // The snow shares the summit (150, 50) with the ridge polygon, so the two must be moved
  // together.
  p.drawPolygon(QPolygonF({QPointF(150, 50), QPointF(126, 89), QPointF(140, 84), QPointF(150, 96),
                           QPointF(162, 82), QPointF(178, 92)}));
  p.setBrush(QColor(60, 150, 60));
  QPainterPath hills(QPointF(0, 257));
  hills.lineTo(0, 190);
  // This edge stays above y = 200, which hides the flat base of the ridge.
  hills.cubicTo(70, 165, 140, 215, 281, 180);
  hills.lineTo(281, 257);
  p.drawPath(hills);
  p.setBrush(QColor(30, 100, 40));
  for (int i = 0; i < 7; ++i) {
    // Seven trees, 38 pixels apart from x = 20 to 248, with every second one standing 12 pixels
    // lower.
    const double x = 20 + i * 38, y = 215 + (i % 2) * 12;
    p.drawPolygon(QPolygonF({QPointF(x, y - 34), QPointF(x - 11, y), QPointF(x + 11, y)}));
  }
  return img;
}

// Petals set around a centre, in rings from the outside in.
void flowerHead(QPainter& p, QPointF c, int rings, double radius, const QColor& outer, const QColor& inner) {
  for (int ring = 0; ring < rings; ++ring) {
    // With five rings and a radius of 100 the rings reach 100, 83.3, 66.7, 50 and 33.3. Dividing
    // by rings + 1 keeps the innermost ring from shrinking to nothing.
    const double r = radius * (1.0 - ring / double(rings + 1));
    // The counts run 22, 19, 16 and so on, which stays positive for up to eight rings.
    const int count = 22 - ring * 3;
    // Runs from 0 at the outer ring to 1 at the innermost, blending the two colours; the max
    // avoids dividing by zero when there is one ring.
    const double t = ring / double(std::max(1, rings - 1));
    const QColor color = QColor::fromRgbF(outer.redF() + (inner.redF() - outer.redF()) * t,
                                          outer.greenF() + (inner.greenF() - outer.greenF()) * t,
                                          outer.blueF() + (inner.blueF() - outer.blueF()) * t);
    p.setBrush(color);
    p.setPen(QPen(color.darker(130), 1));
    for (int i = 0; i < count; ++i) {
      // Translation and rotation accumulate, so each petal restores the painter before the next
      // one.
      p.save();
      p.translate(c);
      // The extra 9 degrees per ring keeps petals of neighbouring rings from lining up.
      p.rotate(360.0 * i / count + ring * 9);
      p.drawEllipse(QRectF(r * 0.25, -r * 0.09, r * 0.75, r * 0.18));
      p.restore();
    }
  }
}

// Stem and leaves come first so that the flower head covers the stem's top. The head's last pen is
// still set when the centre disc is drawn and outlines it.
QImage chrysanthemum() {
  QImage img = canvas(281, 257, QColor(40, 70, 40));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(60, 130, 50), 6));
  p.drawLine(140, 140, 150, 257);
  p.setBrush(QColor(70, 150, 60));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QRectF(150, 195, 60, 22));
  p.drawEllipse(QRectF(85, 215, 60, 20));
  flowerHead(p, QPointF(140, 115), 5, 100, QColor(250, 200, 30), QColor(230, 110, 0));
  p.setBrush(QColor(200, 90, 0));
  p.drawEllipse(QPointF(140, 115), 10, 10);
  return img;
}

QImage hortensia() {
  QImage img = canvas(281, 257, QColor(230, 240, 225));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(50, 120, 50));
  for (int i = 0; i < 4; ++i) {
    p.save();
    p.translate(140, 190);
    p.rotate(-70 + i * 45);
    p.drawEllipse(QRectF(20, -18, 100, 36));
    p.restore();
  }
  // Many small four-petal florets make up the round head.
  int n = 0;
  for (double r = 0; r <= 85; r += 17) {
    // Spaces florets about 19 pixels apart along each ring: the radii 17, 34, 51, 68 and 85 get 5,
    // 11, 16, 22 and 28. The zero radius is handled apart so that it yields one floret and not a
    // count of zero.
    const int count = r == 0 ? 1 : int(2 * M_PI * r / 19);
    for (int i = 0; i < count; ++i, ++n) {
      // Adding the radius, taken as radians, starts each ring at a different angle.
      const double a = 2 * M_PI * i / count + r;
      const QPointF f(140 + r * std::cos(a), 115 + r * 0.9 * std::sin(a));
      // The running number n is not reset between rings, so the three colours and the floret's
      // tilt keep cycling over the whole head.
      const QColor c = (n % 3 == 0) ? QColor(120, 110, 220) : (n % 3 == 1) ? QColor(90, 140, 230) : QColor(170, 120, 220);
      p.setBrush(c);
      p.setPen(QPen(c.darker(140), 1));
      for (int k = 0; k < 4; ++k) {
        p.save();
        p.translate(f);
        p.rotate(45 + 90 * k + n * 7);
        p.drawEllipse(QRectF(0, -4.5, 11, 9));
        p.restore();
      }
      p.setBrush(Qt::white);
      p.setPen(Qt::NoPen);
      p.drawEllipse(f, 1.8, 1.8);
    }
  }
  return img;
}

// Built by overlapping ellipses from back to front: the belly must follow the body, the pupils the
// whites of the eyes, and the beak and feet come last.
QImage penguin() {
  QImage img = canvas(281, 257, Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, 200);
  sky.setColorAt(0, QColor(150, 200, 240));
  sky.setColorAt(1, QColor(225, 240, 255));
  p.fillRect(img.rect(), sky);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(245, 250, 255));
  p.drawRect(QRect(0, 200, 281, 57));
  p.setBrush(QColor(200, 220, 240));
  p.drawPolygon(QPolygonF({QPointF(0, 200), QPointF(30, 150), QPointF(60, 200)}));
  p.drawPolygon(QPolygonF({QPointF(200, 200), QPointF(245, 135), QPointF(281, 200)}));

  p.setBrush(QColor(25, 25, 35));
  p.drawEllipse(QRectF(92, 60, 96, 150));         // body
  p.drawEllipse(QRectF(108, 28, 64, 60));         // head
  p.drawEllipse(QRectF(72, 95, 30, 80));          // wings
  p.drawEllipse(QRectF(178, 95, 30, 80));
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(108, 78, 64, 124));        // belly
  p.drawEllipse(QPointF(128, 52), 8, 9);
  p.drawEllipse(QPointF(152, 52), 8, 9);
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(130, 53), 4, 4);
  p.drawEllipse(QPointF(150, 53), 4, 4);
  p.setBrush(QColor(250, 150, 20));
  p.drawPolygon(QPolygonF({QPointF(130, 64), QPointF(150, 64), QPointF(140, 80)}));
  p.drawEllipse(QRectF(102, 198, 34, 14));
  p.drawEllipse(QRectF(144, 198, 34, 14));
  return img;
}

QImage tulip() {
  QImage img = canvas(281, 257, QColor(255, 245, 235));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(50, 140, 50), 7, Qt::SolidLine, Qt::RoundCap));
  // The stem starts at y = 130, inside the cup that reaches down to 142, so its upper end is
  // hidden.
  p.drawLine(QPointF(140, 130), QPointF(140, 257));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 160, 60));
  QPainterPath leftLeaf(QPointF(138, 250));
  leftLeaf.cubicTo(90, 220, 70, 170, 85, 140);
  leftLeaf.cubicTo(110, 180, 130, 210, 138, 230);
  p.drawPath(leftLeaf);
  QPainterPath rightLeaf(QPointF(142, 250));
  rightLeaf.cubicTo(190, 225, 205, 185, 200, 160);
  rightLeaf.cubicTo(175, 190, 155, 215, 142, 232);
  p.drawPath(rightLeaf);

  QPainterPath cup(QPointF(100, 60));
  cup.cubicTo(95, 110, 105, 140, 140, 142);
  cup.cubicTo(175, 140, 185, 110, 180, 60);
  cup.lineTo(160, 80);
  cup.lineTo(140, 45);
  cup.lineTo(120, 80);
  // Joins the last petal notch back to the rim; without it the fill would close but the outline
  // would show a gap.
  cup.closeSubpath();
  // Both ends have y = 0, so the shade changes only across the cup, dark at both sides and bright
  // in the middle, which makes it look round.
  QLinearGradient red(100, 0, 180, 0);
  red.setColorAt(0, QColor(170, 0, 20));
  red.setColorAt(0.5, QColor(240, 40, 50));
  red.setColorAt(1, QColor(170, 0, 20));
  p.setBrush(red);
  p.setPen(QPen(QColor(120, 0, 10), 2));
  p.drawPath(cup);
  p.drawLine(QPointF(140, 58), QPointF(140, 138));
  return img;
}

}  // namespace

// Draws and saves the pictures one by one. A failed write throws from writeFile, leaving the
// earlier files in place and the later ones unwritten.
void makeDriveD(const QString& root) {
  const QString dir = root + "/content/drive-d/";
  writeFile(dir + "f1.bmp", bmp24(smile(false)));
  writeFile(dir + "f2.bmp", bmp24(smile(true)));
  writeFile(dir + "h1.bmp", bmp24(word(false)));
  writeFile(dir + "h2.bmp", bmp24(word(true)));
  writeFile(dir + "a1.bmp", bmp24(walker(false)));
  writeFile(dir + "a2.bmp", bmp24(walker(true)));
  writeFile(dir + "1.bmp", bmp24(mountain()));
  writeFile(dir + "2.bmp", bmp24(chrysanthemum()));
  writeFile(dir + "3.bmp", bmp24(tulip()));
  writeFile(dir + "4.bmp", bmp24(penguin()));
  writeFile(dir + "5.bmp", bmp24(hortensia()));
}

}  // namespace pictures
