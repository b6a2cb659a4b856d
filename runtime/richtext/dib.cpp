/*
 * Decodes a bitmap in one pass: header, optional channel masks, colour table, then pixel rows,
 * with `offset` moving past each part once it is accepted. A part that does not fit in the data
 * ends the work with a null image, before any pixel is written. The result has its top row first,
 * whichever way the rows were stored.
 */
#include "runtime/richtext/dib.h"

#include "runtime/richtext/le_bytes.h"

#include <QList>
#include <bit>

namespace forms::richtext {
namespace {

struct Masks {
  quint32 red = 0x00FF0000, green = 0x0000FF00, blue = 0x000000FF;
};

// Scales the masked bits to 0..255 by the mask's own maximum: mask 0x7C00 gives shift 10 and max
// 31, so a field of 31 becomes 255. The product is 64-bit because a wide mask times 255 overflows
// 32 bits.
int channel(quint32 pixel, quint32 mask) {
  if (mask == 0) return 0;
  int shift = std::countr_zero(mask);
  quint64 max = mask >> shift;
  return int(quint64((pixel & mask) >> shift) * 255 / max);
}

}  // namespace

QImage decodeDib(QByteArrayView data, bool paletteIndices) {
  LeBytes in(data);
  quint32 headerSize = in.u32(0);
  qint64 width = 0, height = 0;
  int bpp = 0;
  quint32 compression = 0, colorsUsed = 0;
  int entrySize = 4;
  if (headerSize == 12 && in.has(0, 12)) {
    width = in.u16(4);
    height = in.u16(6);
    bpp = in.u16(10);
    entrySize = 3;
  } else if (headerSize >= 40 && in.has(0, headerSize)) {
    width = in.i32(4);
    height = in.i32(8);
    bpp = in.u16(14);
    compression = in.u32(16);
    colorsUsed = in.u32(32);
  } else {
    return {};
  }
  bool topDown = height < 0;
  if (topDown) height = -height;
  if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide || width * height > kMaxBitmapPixels)
    return {};
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return {};

  qint64 offset = headerSize;
  Masks masks;
  if (compression == 3 && bpp == 32) {
    // Masks after a 40-byte header push the pixels back by 12 bytes; a longer header is taken to
    // hold them itself, at the same offsets.
    if (headerSize == 40) {
      if (!in.has(40, 12)) return {};
      offset += 12;
    }
    masks = {in.u32(40), in.u32(44), in.u32(48)};
  } else if (compression != 0) {
    return {};
  }

  QList<QRgb> colors;
  if (bpp <= 8) {
    qint64 count = colorsUsed ? qint64(colorsUsed) : (qint64(1) << bpp);
    if (count > 256) return {};
    if (paletteIndices) entrySize = 2;
    if (!in.has(offset, count * entrySize)) return {};
    // Filled to the full depth: a 4-bit picture with 10 stored colours still gets 16 entries, so
    // pixel value 12 draws black instead of indexing past the list.
    colors.resize(1 << bpp, qRgb(0, 0, 0));
    for (qint64 i = 0; i < count && i < colors.size(); ++i) {
      qint64 at = offset + i * entrySize;
      colors[i] = paletteIndices ? qRgb(in.u16(at) & 0xFF, in.u16(at) & 0xFF, in.u16(at) & 0xFF)
                                 : qRgb(in.u8(at + 2), in.u8(at + 1), in.u8(at));
    }
    offset += count * entrySize;
  }

  // Rows are padded to 32 bits: 10 pixels at 24 bits are 240 bits, which gives 32 bytes.
  qint64 stride = ((width * bpp + 31) / 32) * 4;
  if (!in.has(offset, stride * height)) return {};

  QImage image(int(width), int(height), QImage::Format_RGB32);
  if (image.isNull()) return {};
  const uchar* bits = reinterpret_cast<const uchar*>(data.data()) + offset;
  for (qint64 y = 0; y < height; ++y) {
    const uchar* row = bits + (topDown ? y : height - 1 - y) * stride;
    QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(int(y)));
    for (qint64 x = 0; x < width; ++x) {
      switch (bpp) {
        case 1: out[x] = colors[(row[x / 8] >> (7 - x % 8)) & 1]; break;
        case 4: out[x] = colors[(row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF]; break;
        case 8: out[x] = colors[row[x]]; break;
        case 24: out[x] = qRgb(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]); break;
        default: {
          quint32 pixel = qFromLittleEndian<quint32>(row + x * 4);
          out[x] = qRgb(channel(pixel, masks.red), channel(pixel, masks.green), channel(pixel, masks.blue));
        }
      }
    }
  }
  return image;
}

}  // namespace forms::richtext
