#pragma once
// Windows metafiles (the 16-bit WMF format), as the chapter documents embed their small pictures.

#include <QByteArray>
#include <QByteArrayView>
#include <QRect>
#include <QSizeF>
#include <cstdint>
#include <vector>

class QPainter;
class QRectF;

namespace forms::richtext {

class Metafile {
 public:
  // Reads a metafile with or without its 22-byte placeable header. Bytes that do not start with a
  // metafile header give a null metafile; a file cut short or with a broken record keeps the records
  // before the break.
  static Metafile fromData(QByteArrayView data);

  bool isNull() const { return !valid_; }
  // The picture's size in pixels at 96 per inch when the placeable header gives it, else empty.
  QSizeF naturalSize() const;
  // Plays the records onto `painter`: the picture's window is mapped onto `target` (in the painter's
  // coordinates), as a container maps a metafile onto the frame it shows it in. Drawing is clipped to
  // `target`; the painter's state is left as it was.
  void play(QPainter& painter, const QRectF& target) const;
  // Whether the data started with the placeable header, and the metafile from its own header on,
  // as an RTF picture embeds it.
  bool placeable() const { return standardAt_ > 0; }
  QByteArrayView standardData() const { return QByteArrayView(data_).sliced(standardAt_); }

  struct Record {
    std::uint16_t function;
    qsizetype offset;  // of the parameters, after the six-byte record header
    qsizetype size;    // of the parameters, in bytes
  };

 private:
  QByteArray data_;
  std::vector<Record> records_;
  QRect bounds_;  // the placeable header's box in logical units, if any
  int unitsPerInch_ = 0;
  qsizetype standardAt_ = 0;  // where the metafile's own header starts in data_
  int objectCount_ = 0;
  bool valid_ = false;
};

}  // namespace forms::richtext
