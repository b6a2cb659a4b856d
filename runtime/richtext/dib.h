#pragma once
// Device-independent bitmaps as metafiles and RTF pictures store them: a bitmap header, a colour
// table and the pixel rows, without the file header of a .bmp file.

#include <QByteArrayView>
#include <QImage>

namespace forms::richtext {

// The largest bitmap a picture may decode to: beyond it a hostile file could ask for gigabytes.
constexpr qint64 kMaxBitmapSide = 16384;
constexpr qint64 kMaxBitmapPixels = qint64(16) << 20;

// Decodes 1, 4, 8, 24 and 32 bits per pixel, uncompressed (32 bits also with bit-field masks).
// `paletteIndices` says the colour table holds 16-bit indices into a palette rather than colours;
// having no palette, those draw as shades of grey. Anything else, or a bitmap whose rows are not all
// present, gives a null image.
QImage decodeDib(QByteArrayView data, bool paletteIndices = false);

}  // namespace forms::richtext
