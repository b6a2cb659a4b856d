#include "tools/docbuild/metafile.h"

#include "runtime/richtext/metafile.h"
#include "tools/docbuild/markup.h"

#include <QFile>
#include <cmath>

namespace docbuild {

namespace {

[[noreturn]] void fail(const QString& path, const char* what) {
  throw BuildError((path + QStringLiteral(": ") + QLatin1String(what)).toStdString());
}

// The runtime gives the natural size in pixels at 96 per inch; RTF wants 0.01 mm.
int himetric(double pixels) { return static_cast<int>(std::lround(pixels * 2540.0 / 96.0)); }

}  // namespace

EmbeddedMetafile readMetafile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) fail(path, "metafile missing or unreadable");
  const QByteArray bytes = file.readAll();
  // The program's own reader checks the file, so the builder embeds exactly what the view can play.
  const auto read = forms::richtext::Metafile::fromData(bytes);
  if (read.isNull()) fail(path, "not a Windows metafile");

  EmbeddedMetafile metafile;
  // An RTF picture holds the metafile itself; the placeable header only tells its natural size.
  if (read.placeable()) {
    const QSizeF size = read.naturalSize();
    if (size.isEmpty()) fail(path, "placeable header with no size");
    metafile.widthHimetric = himetric(size.width());
    metafile.heightHimetric = himetric(size.height());
  }
  metafile.records = read.standardData().toByteArray();
  return metafile;
}

}  // namespace docbuild
