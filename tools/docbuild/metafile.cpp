#include "tools/docbuild/metafile.h"

#include "tools/docbuild/markup.h"

#include <QFile>
#include <QtEndian>

namespace docbuild {

namespace {

constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
constexpr int kPlaceableSize = 22;
constexpr int kHeaderSize = 18;

[[noreturn]] void fail(const QString& path, const char* what) {
  throw BuildError((path + QStringLiteral(": ") + QLatin1String(what)).toStdString());
}

quint16 word(const QByteArray& bytes, int offset) {
  return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

qint16 signedWord(const QByteArray& bytes, int offset) {
  return qFromLittleEndian<qint16>(bytes.constData() + offset);
}

}  // namespace

EmbeddedMetafile readMetafile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) fail(path, "metafile missing or unreadable");
  QByteArray bytes = file.readAll();

  EmbeddedMetafile metafile;
  // An RTF picture holds the metafile itself; the placeable header only tells its natural size.
  if (bytes.size() >= kPlaceableSize && qFromLittleEndian<quint32>(bytes.constData()) == kPlaceableKey) {
    const int width = signedWord(bytes, 10) - signedWord(bytes, 6);
    const int height = signedWord(bytes, 12) - signedWord(bytes, 8);
    const int unitsPerInch = word(bytes, 14);
    if (unitsPerInch == 0 || width <= 0 || height <= 0) fail(path, "placeable header with no size");
    metafile.widthHimetric = (width * 2540 + unitsPerInch / 2) / unitsPerInch;
    metafile.heightHimetric = (height * 2540 + unitsPerInch / 2) / unitsPerInch;
    bytes.remove(0, kPlaceableSize);
  }
  const bool header = bytes.size() >= kHeaderSize && (word(bytes, 0) == 1 || word(bytes, 0) == 2) &&
                      word(bytes, 2) == kHeaderSize / 2;
  if (!header) fail(path, "not a Windows metafile");
  metafile.records = bytes;
  return metafile;
}

}  // namespace docbuild
