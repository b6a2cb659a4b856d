#pragma once
// A picture value, as LoadPicture gives it and the Picture members take it.

#include <QImage>
#include <QString>

namespace forms {

class Picture {
 public:
  Picture() = default;
  explicit Picture(QImage image) : image_(std::move(image)) {}

  bool isEmpty() const { return image_.isNull(); }
  const QImage& image() const { return image_; }
  int widthPixels() const { return image_.width(); }
  int heightPixels() const { return image_.height(); }

 private:
  QImage image_;
};

// Reads and decodes the file anew on every call (BMP or JPEG). A path written with drive D:
// ("D:\f1.bmp") or with no drive resolves inside the drive-D folder: $TEXTBOOK_DRIVE_D, else
// the sample folder installed with the program. Throws RuntimeError 53 when the file is missing
// (or the path leaves the folder or names another drive), 70 when the program may not read it,
// 481 when it is not a readable picture.
Picture loadPicture(const QString& path);

// The folder that stands for drive D: in this run.
QString driveDFolder();

// Reads a picture that is part of the program's content (a resource); null when unreadable.
QImage readContentImage(const QString& path);

}  // namespace forms
