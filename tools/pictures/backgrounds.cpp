// The page backgrounds: a flat light cyan field with the page's heading in black serif type.
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace pictures {

namespace {

struct Background {
  const char* file;
  int width;
  int height;
  QString heading;
  bool bold;
  QRectF box;  // where the heading's ink should sit
};

// Scales the heading uniformly so that its ink just fits the box, and centres it there.
void paintHeading(QImage& image, const Background& b) {
  QFont font(serifFamily());
  font.setPixelSize(100);
  font.setBold(b.bold);
  QPainterPath path;
  path.addText(0, 0, font, b.heading);
  const QRectF ink = path.boundingRect();
  const double scale = std::min(b.box.width() / ink.width(), b.box.height() / ink.height());
  QTransform t;
  t.translate(b.box.center().x(), b.box.center().y());
  t.scale(scale, scale);
  t.translate(-ink.center().x(), -ink.center().y());

  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillPath(t.map(path), Qt::black);
}

}  // namespace

void makeBackgrounds(const QString& root) {
  const Background all[] = {
      {"title.bmp", 1336, 567, QStringLiteral("Visual basic бағдарламасы"), false, QRectF(200, 165, 700, 85)},
      {"contents.bmp", 1342, 543, QStringLiteral("Мазмұны"), true, QRectF(465, 10, 185, 36)},
      {"chapter1.bmp", 1342, 547, QStringLiteral("Visual basic бағдарламалау жүйесінің ортасы"), true,
       QRectF(280, 10, 625, 40)},
      {"chapter2.bmp", 1059, 569, QStringLiteral("Басқару элементтері және оның қасиеттері"), true,
       QRectF(270, 10, 600, 40)},
  };
  for (const Background& b : all) {
    QImage image(b.width, b.height, QImage::Format_RGB888);
    image.fill(QColor(149, 255, 255));
    paintHeading(image, b);
    writeFile(root + "/content/pictures/" + b.file, bmp24(image));
  }
}

}  // namespace pictures
