/*
 * Builds small Windows metafiles in memory, plays them onto a white image and checks the colour of
 * chosen pixels. Most tests go through render(), which stretches the file's window over the whole
 * image, so a window of 200 x 200 makes one unit one pixel. Objects are addressed by slot in order
 * of creation, which ties each test's select calls to the objects made before them. The damage
 * tests cut or splice the finished bytes and check that whatever can still be read is drawn.
 */
#include "runtime/richtext/metafile.h"
#include "wmf_builder.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

using forms::richtext::Metafile;
using richtext_test::dib;
using richtext_test::WmfBuilder;

namespace {

const QColor kPaper(Qt::white);
const QColor kRed(255, 0, 0), kBlue(0, 0, 255), kGreen(0, 160, 0);

QImage render(const QByteArray& wmf, QSize size = {200, 200}) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(kPaper);
  QPainter painter(&image);
  Metafile::fromData(wmf).play(painter, QRectF(QPointF(0, 0), size));
  return image;
}

QColor at(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

// The box of every pixel that is not paper.
QRect ink(const QImage& image) {
  // The box starts empty and grows by one pixel at a time, so an image with nothing drawn returns
  // an empty rectangle; callers should test for that before they use its edges.
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) != kPaper) box |= QRect(x, y, 1, 1);
  return box;
}

WmfBuilder redFill() {
  WmfBuilder w;
  // Pen style 5 is the null pen, so shapes get no outline that could colour a sampled pixel. The
  // pen takes slot 0 and the brush slot 1, so the next object a caller creates lands in slot 2.
  w.pen(5, 0, Qt::black).select(0).brush(0, kRed).select(1);
  return w;
}

struct MappingCase {
  const char* name;
  WmfBuilder file;
  QRect box;  // a placeable header's, or none
  // Both points are pixels of the 200 x 200 image, not units of the file, and lie close to the
  // expected edge on either side.
  QPoint inside, outside;
};

TEST(MetafileMapping, WindowAndViewportPlaceTheRectangle) {
  // With a window of 1000 a rectangle of 500 covers half the image, 100 pixels, so 90 is inside
  // and 110 outside. With the y axis up, unit 50 falls on pixel (50 - 100) / -100 x 200 = 100 and
  // unit 0 on 200, so the rectangle fills the lower half. The isotropic case scales both axes by 2
  // and gives 200 x 100.
  const MappingCase cases[] = {
      {"placeable box", redFill().rectangle(0, 0, 50, 50), QRect(0, 0, 100, 100), {90, 90}, {110, 110}},
      {"window extent", redFill().windowExt(1000, 1000).rectangle(0, 0, 500, 500), {}, {90, 90}, {110, 110}},
      {"window origin", redFill().windowOrg(100, 100).windowExt(100, 100).rectangle(100, 100, 150, 150), {},
       {90, 90}, {110, 110}},
      {"y axis up", redFill().windowOrg(0, 100).windowExt(100, -100).rectangle(0, 0, 50, 50), {},
       {90, 110}, {90, 90}},
      {"isotropic keeps the aspect", redFill().mapMode(7).windowExt(100, 50).viewportExt(200, 200).rectangle(0, 0, 100, 50),
       {}, {190, 90}, {100, 110}},
      {"pixels", redFill().mapMode(1).rectangle(10, 10, 20, 20), {}, {15, 15}, {25, 25}},
      {"viewport extent", redFill().windowExt(100, 100).viewportExt(100, 100).rectangle(0, 0, 100, 100), {},
       {90, 90}, {110, 110}},
      {"viewport origin", redFill().windowExt(200, 200).viewportOrg(100, 0).rectangle(0, 0, 50, 50), {},
       {140, 40}, {40, 40}},
  };
  for (const MappingCase& c : cases) {
    QImage image = render(c.file.bytes(c.box));
    EXPECT_EQ(at(image, c.inside.x(), c.inside.y()), kRed) << c.name;
    EXPECT_EQ(at(image, c.outside.x(), c.outside.y()), kPaper) << c.name;
  }
}

// A picture may paint a few hundred times its own area; past that the rest of it is not drawn, so a
// hostile file of thousands of full-size shapes cannot keep a chapter view busy for minutes.
TEST(MetafileDamage, PaintingStopsOnceThePictureHasCoveredItselfManyTimes) {
  struct Case {
    int redShapes;
    QColor last;
  } cases[] = {{10, Qt::blue}, {1000, kRed}};
  for (const Case& c : cases) {
    WmfBuilder w = redFill().windowExt(100, 100);
    for (int i = 0; i < c.redShapes; ++i) w.rectangle(0, 0, 100, 100);
    // The blue brush is the third object and so has slot 2. After 10 red shapes it still paints;
    // after 1000 the limit has been reached and the centre stays red.
    w.brush(0, Qt::blue).select(2).rectangle(0, 0, 100, 100);
    EXPECT_EQ(at(render(w.bytes({})), 50, 50), c.last) << c.redShapes << " shapes before the blue one";
  }
}

TEST(MetafileShapes, EllipseHasItsOutlineAndFill) {
  WmfBuilder w;
  // The pen is 6 wide and centred on the outline, so it covers about 17 to 23 at the left end, and
  // pixel 20 is blue.
  w.windowExt(200, 200).pen(0, 6, kBlue).select(0).brush(0, kRed).select(1).ellipse(20, 40, 180, 160);
  QImage image = render(w.bytes());
  EXPECT_EQ(at(image, 100, 100), kRed);
  EXPECT_EQ(at(image, 20, 100), kBlue);   // the left end of the outline
  EXPECT_EQ(at(image, 100, 40), kBlue);   // its top
  EXPECT_EQ(at(image, 30, 50), kPaper);   // the box's corner lies outside the ellipse
}

TEST(MetafileShapes, PolyPolygonFollowsTheFillMode) {
  // The numbers are the count of polygons, the points in each, then x and y pairs. Both squares
  // run in the same direction, so the centre has winding number 2: filled in mode 2, but a hole in
  // mode 1, where an even number of crossings means outside.
  QList<qint16> squares = {2, 4, 4, 20, 20, 180, 20, 180, 180, 20, 180, 60, 60, 140, 60, 140, 140, 60, 140};
  for (int mode : {1, 2}) {
    WmfBuilder w = redFill();
    w.windowExt(200, 200).record(0x0106, {qint16(mode)}).record(0x0538, squares);
    QImage image = render(w.bytes());
    EXPECT_EQ(at(image, 40, 100), kRed) << mode;
    EXPECT_EQ(at(image, 100, 100), mode == 2 ? kRed : kPaper) << "the inner square with fill mode " << mode;
  }
}

TEST(MetafileShapes, PieRunsCounterClockwiseFromStartToEnd) {
  // The record stores its arguments last one first: the end point (100, 0), the start point (200,
  // 100), then the box as bottom, right, top, left.
  WmfBuilder w = redFill();
  // The start radial points right, the end radial up: the top-right quarter.
  w.windowExt(200, 200).record(0x081A, {0, 100, 100, 200, 200, 200, 0, 0});
  QImage image = render(w.bytes());
  EXPECT_EQ(at(image, 150, 50), kRed);
  EXPECT_EQ(at(image, 50, 50), kPaper);
  EXPECT_EQ(at(image, 150, 150), kPaper);
}

TEST(MetafileShapes, LinesAndPixels) {
  WmfBuilder w;
  w.windowExt(200, 200).pen(0, 4, kBlue).select(0);
  // Points are stored y before x, so this is a horizontal line at y = 100 from x = 10 to x = 190.
  // With a pen 4 wide it does not reach y = 90.
  w.record(0x0214, {100, 10}).record(0x0213, {100, 190});      // MoveTo, LineTo
  w.record(0x041F, WmfBuilder::color(kGreen) + QList<qint16>{20, 30});  // SetPixel at (30, 20)
  QImage image = render(w.bytes());
  EXPECT_EQ(at(image, 100, 100), kBlue);
  EXPECT_EQ(at(image, 100, 90), kPaper);
  EXPECT_EQ(at(image, 30, 20), kGreen);
}

TEST(MetafileObjects, CreatedObjectsTakeTheLowestFreeSlot) {
  WmfBuilder w;
  w.windowExt(200, 200).pen(5, 0, Qt::black).select(0);
  w.brush(0, kBlue).brush(0, kGreen);  // slots 1 and 2
  w.remove(1).brush(0, kRed);          // the red brush takes slot 1 again
  w.select(1).rectangle(0, 0, 100, 200);
  w.select(9).select(2).rectangle(100, 0, 200, 200);  // no object 9: the selection stays
  QImage image = render(w.bytes());
  EXPECT_EQ(at(image, 50, 100), kRed);
  // Green here shows that freeing slot 1 did not renumber slot 2, and that the failed selection of
  // 9 did not get in the way of the next one.
  EXPECT_EQ(at(image, 150, 100), kGreen);
}

QByteArray textFile(int align, QByteArray bytes, int charset) {
  WmfBuilder w;
  // Background mode 1 is transparent. An opaque box behind the letters would count as ink and
  // spoil the measured edges.
  w.windowExt(200, 200).record(0x0102, {1}).record(0x012E, {qint16(align)});
  // A negative height gives the size of the characters themselves, here 40 units, which are 40
  // pixels in this window.
  w.font(-40, charset, "DejaVu Sans").select(0);
  QByteArray p;
  WmfBuilder::appendWord(p, quint16(bytes.size()));
  p += bytes;
  // Records are counted in 16-bit words, so text of odd length needs a filler byte to keep the two
  // coordinates after it aligned.
  if (p.size() % 2) p += '\0';
  WmfBuilder::appendWord(p, 100);
  WmfBuilder::appendWord(p, 100);
  w.raw(0x0521, p);
  return w.bytes();
}

TEST(MetafileText, AlignmentPlacesTextAroundItsPoint) {
  struct Case {
    // 0 puts the point at the top left of the text; 2 | 8 puts it at the bottom right, so the ink
    // moves to the opposite side in both directions.
    int align;
    bool left, above;  // which side of the point (100, 100) the ink lies on
  } cases[] = {{0, false, false}, {2 | 8, true, true}};
  for (const Case& c : cases) {
    QRect box = ink(render(textFile(c.align, "WW", 0)));
    // An empty box has a right edge of -1, which would pass as lying left of the point, so missing
    // ink has to stop the test first.
    ASSERT_FALSE(box.isEmpty()) << c.align;
    EXPECT_EQ(box.right() < 100, c.left) << c.align;
    EXPECT_EQ(box.left() >= 100, !c.left) << c.align;
    EXPECT_EQ(box.bottom() < 100, c.above) << c.align;
    EXPECT_EQ(box.top() >= 100, !c.above) << c.align;
  }
  QRect centred = ink(render(textFile(6 | 24, "WW", 0)));  // centre, baseline
  EXPECT_LT(centred.left(), 100);
  EXPECT_GT(centred.right(), 100);
  // W has no part below the baseline, so the ink ends at y = 100; one more pixel is allowed for
  // smoothed edges.
  EXPECT_LE(centred.bottom(), 101);
}

TEST(MetafileText, CyrillicCharsetDecodesCodePage1251) {
  // "Жј" in code page 1251, drawn as the same letters drawn directly.
  QImage played = render(textFile(0, "\xC6\xBC", 204));
  QImage expected(200, 200, QImage::Format_RGB32);
  expected.fill(kPaper);
  {
    // The images are compared pixel by pixel, so the font, weight and smoothing set here must
    // match what the player uses. The inner scope ends the painter before the image is read.
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font("DejaVu Sans");
    font.setWeight(QFont::Normal);
    // Converts 40 pixels to points: at 96 dots per inch, 40 / (96 / 72) = 30.
    font.setPointSizeF(40 / (expected.logicalDpiY() / 72.0));
    painter.setFont(font);
    // drawText takes the baseline while the file's point is the top of the text, so the ascent is
    // added.
    painter.drawText(QPointF(100, 100 + QFontMetricsF(font, &expected).ascent()), QString::fromUtf8("Жј"));
  }
  EXPECT_FALSE(ink(played).isEmpty());
  EXPECT_EQ(played, expected);
}

TEST(MetafileBitmaps, StretchedBitmapsKeepTheirQuadrants) {
  const QRgb r = qRgb(255, 0, 0), g = qRgb(0, 160, 0), b = qRgb(0, 0, 255), y = qRgb(255, 255, 0);
  const QList<QRgb> table = {r, g, b, y};
  struct Case {
    const char* name;
    quint16 function;
    QByteArray bitmap;
  } cases[] = {
      {"1 bit", 0x0F43, dib(1, 2, {{0, 1}, {1, 0}}, {r, g})},
      {"4 bits", 0x0F43, dib(4, 2, {{0, 1}, {2, 3}}, table)},
      {"8 bits", 0x0B41, dib(8, 2, {{0, 1}, {2, 3}}, table)},
      {"24 bits", 0x0F43, dib(24, 2, {{r, g}, {b, y}})},
      {"32 bits", 0x0B41, dib(32, 2, {{r, g}, {b, y}})},
  };
  for (const Case& c : cases) {
    // Source 2 x 2 at (0, 0); destination 100 x 100 at (50, 50).
    QList<qint16> fields = {qint16(0x0020), qint16(0x00CC)};  // SRCCOPY
    // Function 0x0F43 has one more word here than 0x0B41. Leaving it out would shift all the sizes
    // and positions after it.
    if (c.function == 0x0F43) fields << 0;                    // colours, not palette indices
    // In file order: source height and width, source y and x, destination height and width,
    // destination y and x.
    fields << 2 << 2 << 0 << 0 << 100 << 100 << 50 << 50;
    QByteArray params;
    for (qint16 f : fields) WmfBuilder::appendWord(params, quint16(f));
    WmfBuilder w;
    w.windowExt(200, 200).raw(c.function, params + c.bitmap);
    QImage image = render(w.bytes());
    // Byte 14 of the bitmap header is the low byte of its bits per pixel. The 1-bit case has only
    // two colours, so its lower row is green and red instead of blue and yellow.
    bool oneBit = c.bitmap[14] == 1;
    // The destination runs from 50 to 150, so each source pixel becomes a 50 x 50 block with its
    // middle at 75 or 125, well away from any blending at the seams.
    EXPECT_EQ(at(image, 75, 75).rgb(), r) << c.name;
    EXPECT_EQ(at(image, 125, 75).rgb(), g) << c.name;
    EXPECT_EQ(at(image, 75, 125).rgb(), oneBit ? g : b) << c.name;
    EXPECT_EQ(at(image, 125, 125).rgb(), oneBit ? r : y) << c.name;
    EXPECT_EQ(at(image, 25, 25), kPaper) << c.name;
  }
}

TEST(MetafileBitmaps, DeviceBitmapOfStretchBlt) {
  // A 2 x 1 bitmap of 24 bits, rows top first: blue, red.
  QByteArray params;
  for (qint16 f : {qint16(0x0020), qint16(0x00CC), qint16(1), qint16(2), qint16(0), qint16(0), qint16(200),
                   qint16(200), qint16(0), qint16(0)})
    WmfBuilder::appendWord(params, quint16(f));
  // The bitmap's type, width 2, height 1 and 6 bytes a row, which is 2 pixels of 3 bytes.
  for (qint16 f : {0, 2, 1, 6}) WmfBuilder::appendWord(params, quint16(f));
  // One plane and 0x18 = 24 bits, then the pixels with blue first: FF 00 00 is blue and 00 00 FF
  // red. Each is stretched to 100 pixels wide.
  params += QByteArray("\x01\x18", 2) + QByteArray("\xFF\x00\x00\x00\x00\xFF", 6);
  WmfBuilder w;
  w.windowExt(200, 200).raw(0x0B23, params);
  QImage image = render(w.bytes());
  EXPECT_EQ(at(image, 50, 100), kBlue);
  EXPECT_EQ(at(image, 150, 100), kRed);
}

TEST(MetafileDamage, BrokenRecordsAreSkippedAndTheRestDrawn) {
  struct Case {
    const char* name;
    WmfBuilder damage;
    // A bad record whose length is sound can be stepped over. When the length itself is wrong the
    // next record cannot be found, so drawing ends there.
    bool laterDrawn;
  } cases[] = {
      {"rectangle without its corners", WmfBuilder().raw(0x041B, {}), true},
      {"unknown record", WmfBuilder().raw(0x0999, QByteArray(10, '\x7F')), true},
      {"polygon counting more points than it has", WmfBuilder().record(0x0324, {1000, 0, 0, 5, 5}), true},
      {"text longer than its record", WmfBuilder().record(0x0521, {500, 0x4141}), true},
      {"bitmap with a broken header", WmfBuilder().raw(0x0F43, QByteArray(22, '\0') + QByteArray(8, '\xFF')), true},
      {"selecting a missing object", WmfBuilder().select(40000).remove(40000), true},
      {"record claiming more than the file", WmfBuilder().raw(0x041B, QByteArray(8, '\0'), 0x7FFFFFFF), false},
      {"record of no length", WmfBuilder().raw(0x041B, {}, 0), false},
  };
  for (const Case& c : cases) {
    WmfBuilder w = redFill();
    w.windowExt(200, 200).rectangle(0, 0, 100, 100);
    QByteArray file = w.bytes();
    QByteArray tail = WmfBuilder(c.damage).rectangle(100, 100, 200, 200).bytes();
    // The first cut removes the 6-byte end record, which would stop the player early; the second
    // drops the 18-byte header of the tail. The tail creates no objects, so its rectangle is red
    // only if the pen and brush selected before the damage are still in force.
    file = file.left(file.size() - 6) + tail.mid(18);  // the earlier records, the damage, a last rectangle
    QImage image = render(file);
    EXPECT_EQ(at(image, 50, 50), kRed) << c.name;
    EXPECT_EQ(at(image, 150, 150), c.laterDrawn ? kRed : kPaper) << c.name;
  }
}

TEST(MetafileDamage, NotAMetafileOrCutShort) {
  WmfBuilder w = redFill();
  w.windowExt(200, 200).rectangle(0, 0, 100, 100).ellipse(0, 0, 200, 200).record(0x0538, {2, 3, 3, 0, 0, 9, 9, 0, 9});
  QByteArray file = w.bytes(QRect(0, 0, 200, 200));
  EXPECT_TRUE(Metafile::fromData("not a metafile").isNull());
  // 30 bytes hold the 22-byte placeable header and only 8 of the 18 bytes of the header that
  // follows.
  EXPECT_TRUE(Metafile::fromData(file.left(30)).isNull());  // the placeable header without the header
  // Every cut from nothing to the whole file is played, and no pixel is checked: the test asks
  // only that each call returns.
  for (qsizetype n = 0; n <= file.size(); ++n) render(file.left(n), {16, 16});
  // Starting at 22 leaves the placeable header whole, so the changed bytes reach the main header
  // and the records.
  for (int i = 22; i < file.size(); ++i) {  // each byte of the body set to its largest value
    QByteArray bent = file;
    bent[i] = '\xFF';
    render(bent, {16, 16});
  }
}

TEST(Metafile, NaturalSizeFromThePlaceableHeader) {
  // With 1440 units to the inch the box is 1 by 0.5 inch, or 96 x 48 at 96 to the inch. Without a
  // placeable header there is no size to report, and it comes back empty.
  EXPECT_EQ(Metafile::fromData(WmfBuilder().bytes(QRect(0, 0, 1440, 720), 1440)).naturalSize(), QSizeF(96, 48));
  EXPECT_TRUE(Metafile::fromData(WmfBuilder().bytes()).naturalSize().isEmpty());
}

}  // namespace
