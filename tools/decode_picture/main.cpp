// decode_picture <picture> <output>: decodes a stored picture as the program would and writes its
// pixels in the layout the screen takes (runtime/page/raw_picture.h), for the build to compile in.
#include <QImageReader>
#include <QSaveFile>
#include <cstdio>

#include "runtime/page/raw_picture.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: decode_picture <picture> <output>\n");
    return 2;
  }
  // Read the way the program reads a content picture, so that the pixels are the same.
  QImageReader reader(QString::fromLocal8Bit(argv[1]));
  reader.setDecideFormatFromContent(true);
  const QImage image = reader.read();
  if (image.isNull()) {
    std::fprintf(stderr, "decode_picture: %s: %s\n", argv[1], qPrintable(reader.errorString()));
    return 1;
  }
  QSaveFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::WriteOnly) || out.write(forms::rawpicture::encode(image)) < 0 || !out.commit()) {
    std::fprintf(stderr, "decode_picture: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
