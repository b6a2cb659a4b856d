// Bytes as a metafile, read and played onto a small image, as an embedded picture is drawn.

#include <QImage>
#include <QPainter>
#include <cstdint>

#include "runtime/richtext/metafile.h"
#include "support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceQt();
  fuzz::startGui();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto file = forms::richtext::Metafile::fromData(QByteArrayView(data, qsizetype(size)));
  file.naturalSize();
  QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  file.play(painter, QRectF(0, 0, 64, 64));
  return 0;
}
