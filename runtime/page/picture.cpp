#include "runtime/page/picture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "runtime/error.h"

#ifndef TEXTBOOK_DRIVE_D_DEFAULT
#define TEXTBOOK_DRIVE_D_DEFAULT ""
#endif

namespace forms {

QString driveDFolder() {
  const QString chosen = qEnvironmentVariable("TEXTBOOK_DRIVE_D");
  return chosen.isEmpty() ? QStringLiteral(TEXTBOOK_DRIVE_D_DEFAULT) : chosen;
}

namespace {

// The file a handler's path names inside the drive-D folder, or empty when it names none.
QString resolveOnDriveD(const QString& path) {
  QString rest = path;
  if (rest.size() >= 2 && rest[1] == u':') {
    if (rest[0].toUpper() != u'D') return {};  // no other drive exists here
    rest = rest.mid(2);
  }
  rest.replace(u'\\', u'/');
  const QString root = QFileInfo(driveDFolder()).canonicalFilePath();
  if (root.isEmpty()) return {};
  // Clean the path as if it stood at the drive's root, so ".." can climb no higher than it.
  const QString inside = QDir::cleanPath(QStringLiteral("/") + rest);
  if (inside.startsWith(QStringLiteral("/.."))) return {};
  const QString canonical = QFileInfo(root + inside).canonicalFilePath();
  // A link inside the folder must not lead out of it either.
  if (canonical.isEmpty() || !(canonical == root || canonical.startsWith(root + u'/'))) return {};
  return canonical;
}

}  // namespace

Picture loadPicture(const QString& path) {
  const QString file = resolveOnDriveD(path);
  if (file.isEmpty() || !QFileInfo(file).isFile()) throw RuntimeError(ErrorCode::FileNotFound);
  // The file is there but the program may not read it: that is no fault of the picture.
  QFile opened(file);
  if (!opened.open(QIODevice::ReadOnly)) throw RuntimeError(ErrorCode::PermissionDenied);
  QImageReader reader(&opened);
  reader.setDecideFormatFromContent(true);
  const QByteArray format = reader.format();
  if (format != "bmp" && format != "jpeg") throw RuntimeError(ErrorCode::InvalidPicture);
  QImage image = reader.read();
  if (image.isNull()) throw RuntimeError(ErrorCode::InvalidPicture);
  return Picture(std::move(image));
}

QImage readContentImage(const QString& path) {
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  return reader.read();
}

}  // namespace forms
