#pragma once
// A Windows metafile made ready for an RTF picture.

#include <QByteArray>
#include <QString>

namespace docbuild {

struct EmbeddedMetafile {
  QByteArray records;  // the metafile from its own header on, without the placeable header
  int widthHimetric = 0;  // the picture's natural size in 0.01 mm, 0 when the file does not say
  int heightHimetric = 0;
};

// Reads and checks `path`; throws BuildError naming the file when it is missing or no metafile.
EmbeddedMetafile readMetafile(const QString& path);

}  // namespace docbuild
