// Writes the seeds that are built rather than copied from our content: one small metafile for each
// group of records the player knows, an RTF document holding pictures of each kind it reads, and
// a few number texts. Usage: make_seeds <dir>; the seeds go to <dir>/metafile, <dir>/rtf and
// <dir>/numbers.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>

#include "wmf_builder.h"

using richtext_test::dib;
using richtext_test::WmfBuilder;

namespace {

// The cast to quint16 keeps the low 16 bits, so a negative value goes out in two's complement: -1
// becomes 0xFFFF.
QByteArray words(std::initializer_list<int> list) {
  QByteArray out;
  for (int w : list) WmfBuilder::appendWord(out, quint16(w));
  return out;
}

const QRgb kRed = qRgb(255, 0, 0), kGreen = qRgb(0, 160, 0), kBlue = qRgb(0, 0, 255);

// Also embedded as hex in pictures(), so a change here alters the RTF seed too. A new object takes
// the lowest free slot in a metafile: the pen gets 0 and the brush 1, which is what the select
// calls rely on.
QByteArray shapes() {
  WmfBuilder w;
  w.mapMode(8).windowOrg(0, 0).windowExt(200, 200).viewportOrg(0, 0).viewportExt(64, 64);
  w.pen(0, 2, Qt::black).select(0).brush(0, Qt::red).select(1);
  w.record(0x0106, {2});  // winding fill
  w.rectangle(10, 10, 90, 90).ellipse(100, 10, 190, 90);
  // Box records hold their parameters last first: the 20 by 20 corner, then bottom, right, top and
  // left, here a box from 110 to 190 both ways.
  w.record(0x061C, {20, 20, 190, 190, 110, 110});                        // round rectangle
  w.record(0x0817, {100, 10, 10, 100, 190, 90, 110, 10});                // arc
  w.record(0x081A, {100, 10, 10, 100, 190, 190, 110, 110});              // pie
  w.record(0x0830, {150, 110, 110, 150, 190, 190, 110, 110});            // chord
  w.record(0x0324, {3, 10, 110, 90, 110, 50, 190});                      // polygon
  w.record(0x0325, {3, 10, 190, 50, 150, 90, 190});                      // polyline
  // Two polygons of 3 points each, then the six points as x, y pairs: the first triangle is (0,0),
  // (40,0), (20,40). The counts must add up to the number of pairs.
  w.record(0x0538, {2, 3, 3, 0, 0, 40, 0, 20, 40, 50, 50, 90, 50, 70, 90});  // two polygons
  w.record(0x0214, {5, 5}).record(0x0213, {195, 195});                   // move to, line to
  w.record(0x041F, WmfBuilder::color(Qt::blue) + QList<qint16>{100, 100});  // a pixel
  return w.bytes(QRect(0, 0, 200, 200), 1440);
}

// The negative height turns the y axis over. Scale records put each divisor before its multiplier,
// so the window extents double to 200, -200 and the viewport's 200 shrinks by 2/3 to about 133.
QByteArray mapping() {
  WmfBuilder w;
  w.mapMode(8).windowOrg(-50, -50).windowExt(100, -100).viewportExt(200, 200);
  w.record(0x020F, {10, 10}).record(0x0211, {-5, -5});  // offset window and viewport origins
  w.record(0x0410, {1, 2, 1, 2}).record(0x0412, {3, 2, 3, 2});  // scale window and viewport extents
  w.record(0x001E, {});                                  // save the state
  w.pen(2, 1, Qt::blue).select(0).brush(2, Qt::green, 3).select(1).rectangle(-40, -40, 40, 40);
  // Goes back to the state saved before the pen and brush were selected, so neither is in use when
  // both are removed below.
  w.record(0x0127, {qint16(-1)});                        // restore it
  w.remove(0).remove(1).rectangle(-10, -10, 10, 10);
  return w.bytes();
}

QByteArray text() {
  WmfBuilder w;
  w.windowExt(200, 200).record(0x0102, {2}).record(0x0201, WmfBuilder::color(Qt::yellow));
  w.record(0x0209, WmfBuilder::color(Qt::darkBlue)).record(0x012E, {24});
  w.font(-30, 204, "Times New Roman", 700).select(0);
  // A character count, the characters, then y and x. Four characters fill whole words; an odd
  // count would need a padding byte before the position.
  w.raw(0x0521, words({4}) + QByteArray("\xCA\xE0\xE7\xE0", 4) + words({100, 20}));  // text out
  // The count is 3, so the zero byte only pads the text to a word boundary. The three widths that
  // follow, one for each character, must start on that boundary.
  QByteArray ext = words({60, 10, 3, 0x0006, 5, 40, 190, 80}) + QByteArray("VB6", 3) + '\0';
  ext += words({20, 20, 20});
  w.raw(0x0A32, ext);  // opaque, clipped, with widths
  return w.bytes(QRect(0, 0, 200, 200), 1440);
}

QByteArray bitmaps() {
  const QList<QRgb> table = {kRed, kGreen, kBlue, qRgb(255, 255, 0)};
  WmfBuilder w;
  w.windowExt(200, 200);
  // At 4 bits the pixels 0 to 3 are indexes into the colour table; the 24-bit picture below gives
  // its colours directly and needs no table.
  w.raw(0x0F43, words({0x0020, 0x00CC, 0, 2, 2, 0, 0, 100, 100, 0, 0}) + dib(4, 2, {{0, 1}, {2, 3}}, table));
  w.raw(0x0B41, words({0x0020, 0x00CC, 2, 2, 0, 0, 100, 100, 100, 0}) + dib(24, 2, {{kRed, kGreen}, {kBlue, kRed}}));
  // The length is given because the bytes contain zeros, and QByteArray would otherwise end at the
  // first one.
  w.raw(0x0B23, words({0x0020, 0x00CC, 1, 2, 0, 0, 100, 100, 100, 100, 0, 2, 1, 6}) +
                    QByteArray("\x01\x18\xFF\x00\x00\x00\x00\xFF", 8));
  // An 8 by 8 checkerboard brush. It is the first object made here, so the select(0) below picks
  // it for the rectangle.
  w.raw(0x0142, words({5, 0}) + dib(1, 8, {{0, 1, 0, 1, 0, 1, 0, 1}, {1, 0, 1, 0, 1, 0, 1, 0}}, {kRed, kBlue}));
  w.select(0).rectangle(0, 100, 100, 200);
  w.raw(0x00F7, words({0x0300, 2}) + QByteArray("\xFF\x00\x00\x00\x00\xFF\x00\x00", 8));  // a palette
  w.raw(0x06FF, QByteArray(20, '\0'));                                                   // a region
  return w.bytes();
}

// Each line carries 64 digits, or 32 bytes: 100 bytes give three full lines and one of 8 digits.
// Empty input gives no line.
QByteArray hex(const QByteArray& bytes) {
  QByteArray out;
  const QByteArray h = bytes.toHex();
  for (qsizetype i = 0; i < h.size(); i += 64) out += h.mid(i, 64) + "\r\n";
  return out;
}

QByteArray png() {
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray out;
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return out;
}

QByteArray pictures() {
  QByteArray rtf =
      "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\froman\\fcharset204 Times New Roman;}}\r\n"
      "\\pard\\plain\\f0\\fs24 ";
  rtf += "{\\pict\\wmetafile8\\picw3528\\pich3528\\picwgoal2000\\pichgoal2000\r\n" + hex(shapes()) + "}\\par\r\n";
  rtf += "{\\*\\shppict{\\pict\\pngblip\\picw4\\pich4\\picscalex200\\picscaley50\r\n" + hex(png()) +
         "}}{\\nonshppict{\\pict\\wmetafile8 0100}}\\par\r\n";
  rtf += "{\\pict\\dibitmap0\\picw2\\pich2\r\n" + hex(dib(24, 2, {{kRed, kGreen}, {kBlue, kRed}})) + "}\\par\r\n";
  // After \bin come the byte count, one space and the raw bytes. The count must be exact, since a
  // reader skips by it and the bytes may themselves hold braces or backslashes.
  rtf += "{\\pict\\wmetafile8\\bin" + QByteArray::number(text().size()) + " " + text() + "}\\par}\r\n";
  return rtf;
}

// Succeeds only if the file takes the full byte count, so an empty seed counts as written when 0
// bytes are.
bool write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) return true;
  std::fprintf(stderr, "make_seeds: cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_seeds <dir>\n");
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  for (const char* sub : {"metafile", "rtf", "numbers"}) dir.mkpath(QString::fromLatin1(sub));

  bool ok = true;
  const std::pair<const char*, QByteArray> metafiles[] = {
      {"shapes.wmf", shapes()}, {"mapping.wmf", mapping()}, {"text.wmf", text()}, {"bitmaps.wmf", bitmaps()}};
  // Unlike &&, &= still calls write after a failure, so one bad path doesn't stop the remaining
  // seeds.
  for (const auto& [name, bytes] : metafiles) ok &= write(dir.filePath(QStringLiteral("metafile/") + name), bytes);
  ok &= write(dir.filePath(QStringLiteral("rtf/pictures.rtf")), pictures());

  const char* numbers[] = {"", " ", "1e999", "&HFFFF", "&O777", "1,5", "\xD9\xA3", "-0.2", "3,5",
                           "  12  ", "1.5E+07", "4.94065645841247E-324", "&H80000000", "1d-3", "+.5"};
  int n = 0;
  // Files are named by position, from 0.txt for the empty text to 14.txt for "+.5"; inserting a
  // text renumbers those after it.
  for (const char* t : numbers) ok &= write(dir.filePath(QStringLiteral("numbers/%1.txt").arg(n++)), t);
  return ok ? 0 : 1;
}
