/*
 * Assembles the bytes of Windows metafiles and bitmaps in memory for the picture tests.
 * WmfBuilder's drawing calls all go through raw(), which adds one record to a shared buffer and
 * returns the builder, so calls chain and their order is the order of playing. bytes() then wraps
 * the buffer in headers and an end record without changing it, so one builder can give the same
 * drawing with and without the placeable header. dib() writes a bitmap with the same little-endian
 * helpers.
 */
#pragma once
// Builds small metafiles record by record, so that each test shows the records it draws.

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QRect>
#include <QtEndian>
#include <initializer_list>

namespace richtext_test {

class WmfBuilder {
 public:
  // A record from its function and its parameters as 16-bit words.
  WmfBuilder& record(quint16 function, const QList<qint16>& words) {
    QByteArray params;
    for (qint16 w : words) appendWord(params, quint16(w));
    return raw(function, params);
  }
  // A record with parameters given as bytes (padded to a whole word).
  WmfBuilder& raw(quint16 function, QByteArray params, qint64 sizeWords = -1) {
    if (params.size() % 2) params.append('\0');
    QByteArray r;
    // The size counts 16-bit words, including the size field (two words) and the function (one). A
    // rectangle with four parameters is 3 + 4 = 7. A `sizeWords` of zero or more is written as
    // given, so a test can state a length that differs from the real one.
    appendLong(r, quint32(sizeWords >= 0 ? sizeWords : 3 + params.size() / 2));
    appendWord(r, function);
    records_ += r + params;
    return *this;
  }

  // Red and green share the low word and blue has the next. Green 200 becomes 51200, which wraps
  // negative in qint16, but record() casts back to quint16 and the bits are unchanged.
  static QList<qint16> color(QColor c) { return {qint16(c.red() | c.green() << 8), qint16(c.blue())}; }

  WmfBuilder& pen(int style, int width, QColor c) {
    return record(0x02FA, QList<qint16>{qint16(style), qint16(width), 0} + color(c));
  }
  WmfBuilder& brush(int style, QColor c, int hatch = 0) {
    return record(0x02FC, QList<qint16>{qint16(style)} + color(c) + QList<qint16>{qint16(hatch)});
  }
  WmfBuilder& font(int height, int charset, const QByteArray& face, int weight = 400) {
    QByteArray p;
    for (int w : {height, 0, 0, 0, weight}) appendWord(p, quint16(w));
    // The explicit length is needed: built from the literal alone, the array would stop at the
    // first zero and come out empty.
    p += QByteArray("\0\0\0", 3) + char(charset) + QByteArray(4, '\0');
    p += face + '\0';
    return raw(0x02FB, p);
  }
  WmfBuilder& select(int index) { return record(0x012D, {qint16(index)}); }
  WmfBuilder& remove(int index) { return record(0x01F0, {qint16(index)}); }
  WmfBuilder& mapMode(int mode) { return record(0x0103, {qint16(mode)}); }
  // Metafile records store parameters last to first, so y goes before x here, and a rectangle is
  // written bottom, right, top, left.
  WmfBuilder& windowOrg(int x, int y) { return record(0x020B, {qint16(y), qint16(x)}); }
  WmfBuilder& windowExt(int x, int y) { return record(0x020C, {qint16(y), qint16(x)}); }
  WmfBuilder& viewportOrg(int x, int y) { return record(0x020D, {qint16(y), qint16(x)}); }
  WmfBuilder& viewportExt(int x, int y) { return record(0x020E, {qint16(y), qint16(x)}); }
  WmfBuilder& rectangle(int l, int t, int r, int b) {
    return record(0x041B, {qint16(b), qint16(r), qint16(t), qint16(l)});
  }
  WmfBuilder& ellipse(int l, int t, int r, int b) {
    return record(0x0418, {qint16(b), qint16(r), qint16(t), qint16(l)});
  }

  // The file: the placeable header when `box` is given, the header, the records, the end record.
  QByteArray bytes(QRect box = {}, int unitsPerInch = 1440) const {
    QByteArray out;
    if (!box.isNull()) {
      appendLong(out, 0x9AC6CDD7);
      appendWord(out, 0);
      // QRect::right() is left + width - 1, so the edges are summed instead: a box of 100 by 100
      // at the origin gives 0, 0, 100, 100.
      for (int v : {box.left(), box.top(), box.left() + box.width(), box.top() + box.height()})
        appendWord(out, quint16(v));
      appendWord(out, quint16(unitsPerInch));
      appendLong(out, 0);
      appendWord(out, 0);  // the checksum, which players do not check
    }
    QByteArray end;
    appendLong(end, 3);
    appendWord(end, 0);
    QByteArray body = records_ + end;
    appendWord(out, 1);
    appendWord(out, 9);
    appendWord(out, 0x0300);
    // In words again: 9 for this header plus the records and the end record. One rectangle gives 9
    // + 7 + 3 = 19. The placeable header is not counted.
    appendLong(out, quint32(9 + body.size() / 2));
    appendWord(out, 16);  // objects
    appendLong(out, 0);
    appendWord(out, 0);
    return out + body;
  }

  static void appendWord(QByteArray& out, quint16 w) {
    char b[2];
    qToLittleEndian(w, b);
    out.append(b, 2);
  }
  static void appendLong(QByteArray& out, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
  }

 private:
  QByteArray records_;
};

// A bottom-up DIB with a colour table for 8 bits or fewer, rows given top first as colour indices
// (or, at 24 and 32 bits, as colours).
inline QByteArray dib(int bpp, int width, const QList<QList<QRgb>>& rowsTopFirst, const QList<QRgb>& table = {}) {
  QByteArray out;
  int height = int(rowsTopFirst.size());
  for (quint32 v : {40u, quint32(width), quint32(height)}) WmfBuilder::appendLong(out, v);
  WmfBuilder::appendWord(out, 1);
  WmfBuilder::appendWord(out, quint16(bpp));
  for (quint32 v : {0u, 0u, 0u, 0u, quint32(table.size()), 0u}) WmfBuilder::appendLong(out, v);
  for (QRgb c : table) {
    out.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append('\0');
  }
  // Rows are padded to a multiple of four bytes: two pixels at 24 bits need 6 bytes and get (48 +
  // 31) / 32 * 4 = 8.
  int stride = ((width * bpp + 31) / 32) * 4;
  for (int y = height - 1; y >= 0; --y) {
    QByteArray row(stride, '\0');
    for (int x = 0; x < width; ++x) {
      QRgb v = rowsTopFirst[y][x];
      switch (bpp) {
        // The leftmost pixel is the highest bit, so x = 9 is bit 6 of byte 1. Indices are not
        // masked, so a value other than 0 or 1 would spill into neighbouring pixels.
        case 1: row[x / 8] = char(row[x / 8] | (v << (7 - x % 8))); break;
        case 4: row[x / 2] = char(row[x / 2] | (v << (x % 2 ? 0 : 4))); break;
        case 8: row[x] = char(v); break;
        default: {
          // Blue comes first. At 32 bits the fourth byte of a pixel stays zero.
          int at = x * (bpp / 8);
          row[at] = char(qBlue(v));
          row[at + 1] = char(qGreen(v));
          row[at + 2] = char(qRed(v));
        }
      }
    }
    out += row;
  }
  return out;
}

}  // namespace richtext_test
