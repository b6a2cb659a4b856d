/*
 * Registers font files with Qt and returns the family name Qt reports, ready for building a QFont.
 * Each family is loaded on first request and kept in a function-local static. QFontDatabase needs
 * a QGuiApplication, so one must exist before the first call.
 */
#include "pictures.h"

#include <QFontDatabase>
#include <QStringList>

#include <stdexcept>

namespace pictures {

namespace {

// Files are tried in order of preference; a negative id, or an id without families, moves on to
// the next.
QString loadFirst(const QStringList& files) {
  for (const QString& file : files) {
    const int id = QFontDatabase::addApplicationFont(file);
    if (id >= 0) {
      const QStringList families = QFontDatabase::applicationFontFamilies(id);
      if (!families.isEmpty()) return families.first();
    }
  }
  throw std::runtime_error("no usable font among " + files.join(", ").toStdString() +
                           " (install fonts-liberation2 or fonts-dejavu-core)");
}

// Regular and bold faces of one family, so that QFont's bold picks the real bold face.
QString loadFamily(const QStringList& regular, const QStringList& bold) {
  const QString family = loadFirst(regular);
  // The result is ignored: a missing bold file does not stop the run.
  for (const QString& file : bold) QFontDatabase::addApplicationFont(file);
  return family;
}

const QString fontDir = "/usr/share/fonts/truetype/";

}  // namespace

QString serifFamily() {
  // If loading throws, the static stays uninitialised and the next call tries again.
  static const QString family =
      loadFamily({fontDir + "liberation2/LiberationSerif-Regular.ttf", fontDir + "dejavu/DejaVuSerif.ttf"},
                 {fontDir + "liberation2/LiberationSerif-Bold.ttf", fontDir + "dejavu/DejaVuSerif-Bold.ttf"});
  return family;
}

QString sansFamily() {
  static const QString family =
      loadFamily({fontDir + "liberation2/LiberationSans-Regular.ttf", fontDir + "dejavu/DejaVuSans.ttf"},
                 {fontDir + "liberation2/LiberationSans-Bold.ttf", fontDir + "dejavu/DejaVuSans-Bold.ttf"});
  return family;
}

}  // namespace pictures
