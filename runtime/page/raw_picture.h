#pragma once
// Pictures decoded when the program is built: the stored picture's pixels laid out as the screen
// takes them (32 bits a pixel), behind a 16-byte header, kept uncompressed in the program's
// resources next to the picture they come from, under its name with ".pixels" added. Such a
// picture is painted straight from the program's own memory: nothing is read, inflated or decoded
// when its page is first shown. tools/decode_picture writes them.
//
// The header: "PIX1", then the width, the height and the QImage::Format, each a little-endian
// 32-bit number; then the rows, top first, 4 bytes a pixel, with no padding.

#include <QByteArray>
#include <QImage>
#include <QResource>
#include <QString>
#include <QtEndian>
#include <cstring>

namespace forms::rawpicture {

inline constexpr char kMagic[4] = {'P', 'I', 'X', '1'};
inline constexpr qsizetype kHeaderBytes = 16;
inline constexpr quint32 kMaxSide = 32767;

// The picture in the layout it is painted in: 32-bit RGB, premultiplied where it has alpha.
inline QImage forScreen(const QImage& image) {
  const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
  return image.format() == format ? image : image.convertToFormat(format);
}

inline QByteArray encode(const QImage& picture) {
  const QImage image = forScreen(picture);
  QByteArray bytes(kHeaderBytes, '\0');
  std::memcpy(bytes.data(), kMagic, sizeof kMagic);
  qToLittleEndian<quint32>(quint32(image.width()), bytes.data() + 4);
  qToLittleEndian<quint32>(quint32(image.height()), bytes.data() + 8);
  qToLittleEndian<quint32>(quint32(image.format()), bytes.data() + 12);
  const qsizetype row = qsizetype(image.width()) * 4;
  for (int y = 0; y < image.height(); ++y) bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), row);
  return bytes;
}

// The picture held by `data`, sharing its memory (which must outlive the image and every copy of
// it); null when the bytes are not such a picture. Memory that a 32-bit row cannot start in is
// copied instead.
inline QImage fromBytes(const uchar* data, qsizetype size) {
  if (!data || size < kHeaderBytes || std::memcmp(data, kMagic, sizeof kMagic) != 0) return {};
  const quint32 width = qFromLittleEndian<quint32>(data + 4);
  const quint32 height = qFromLittleEndian<quint32>(data + 8);
  const quint32 format = qFromLittleEndian<quint32>(data + 12);
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return {};
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) return {};
  const qsizetype row = qsizetype(width) * 4;
  if (size != kHeaderBytes + row * height) return {};
  const uchar* pixels = data + kHeaderBytes;
  const QImage shared(pixels, int(width), int(height), row, QImage::Format(format));
  return reinterpret_cast<quintptr>(pixels) % 4 == 0 ? shared : shared.copy();
}

// The build-time twin of the content picture at `path` (a resource path), or null when it has none.
inline QImage readDecodedTwin(const QString& path) {
  const QResource resource(path + QStringLiteral(".pixels"));
  if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) return {};
  return fromBytes(resource.data(), resource.size());
}

}  // namespace forms::rawpicture
