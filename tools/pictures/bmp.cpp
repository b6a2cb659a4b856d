/*
 * Turns an image into the bytes of an uncompressed 24-bit BMP and puts byte arrays on disk. The
 * two small helpers append integers low byte first whatever the host, and with them the 54-byte
 * header is built ahead of the pixel rows. Saving is a separate step that creates the folder and
 * throws if the file can't be opened or takes fewer bytes than given.
 */
#include "pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace pictures {

namespace {

void put16(QByteArray& out, quint16 v) {
  out.append(char(v & 0xFF));
  out.append(char(v >> 8));
}

void put32(QByteArray& out, quint32 v) {
  put16(out, quint16(v & 0xFFFF));
  put16(out, quint16(v >> 16));
}

}  // namespace

QByteArray bmp24(const QImage& source) {
  const QImage image = source.convertToFormat(QImage::Format_RGB888);
  const int width = image.width();
  const int height = image.height();
  // Rows are padded to a multiple of four bytes: a width of 281 gives 843 bytes, stored as 844.
  const int rowBytes = (width * 3 + 3) / 4 * 4;
  const quint32 pixelBytes = quint32(rowBytes) * quint32(height);
  const quint32 headerBytes = 14 + 40;

  QByteArray out;
  out.reserve(int(headerBytes + pixelBytes));
  out.append("BM");
  put32(out, headerBytes + pixelBytes);
  put32(out, 0);
  put32(out, headerBytes);
  put32(out, 40);
  put32(out, quint32(width));
  put32(out, quint32(height));  // positive: rows run bottom-up
  put16(out, 1);
  put16(out, 24);
  put32(out, 0);  // no compression
  put32(out, pixelBytes);
  put32(out, 3780);  // 96 dots per inch
  put32(out, 3780);
  put32(out, 0);
  put32(out, 0);

  for (int y = height - 1; y >= 0; --y) {
    const uchar* line = image.constScanLine(y);
    for (int x = 0; x < width; ++x) {
      // RGB888 holds red first, while BMP wants blue first.
      out.append(char(line[3 * x + 2]));
      out.append(char(line[3 * x + 1]));
      out.append(char(line[3 * x]));
    }
    for (int pad = width * 3; pad < rowBytes; ++pad) out.append('\0');
  }
  return out;
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
    throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace pictures
