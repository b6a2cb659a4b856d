/*
 * Indexes a metafile once so that it can be played repeatedly: reading checks the header, keeps a
 * copy of the bytes and notes where the parameters of each record lie, and playing hands those
 * slices in file order to a new player. Records hold offsets into the kept bytes, not pointers.
 */
#include "runtime/richtext/metafile.h"

#include "runtime/richtext/le_bytes.h"
#include "runtime/richtext/metafile_player.h"

namespace forms::richtext {
namespace {

constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
constexpr int kPlaceableSize = 22;
constexpr int kHeaderWords = 9;

}  // namespace

Metafile Metafile::fromData(QByteArrayView data) {
  Metafile file;
  LeBytes in(data);
  qint64 at = 0;
  if (in.u32(0) == kPlaceableKey) {
    if (!in.has(0, kPlaceableSize)) return file;
    // QRect's corners are inclusive, hence the -1: a stored box from 0 to 100 gets width 100.
    file.bounds_ = QRect(QPoint(in.i16(6), in.i16(8)), QPoint(in.i16(10) - 1, in.i16(12) - 1));
    file.unitsPerInch_ = in.u16(14);
    at = kPlaceableSize;
  }
  quint16 type = in.u16(at), headerWords = in.u16(at + 2);
  if (!in.has(at, kHeaderWords * 2) || (type != 1 && type != 2) || headerWords < kHeaderWords) return file;
  file.objectCount_ = in.u16(at + 12);
  file.standardAt_ = at;
  at += qint64(headerWords) * 2;
  file.valid_ = true;
  file.data_ = data.toByteArray();

  while (in.has(at, 6)) {
    qint64 bytes = qint64(in.u32(at)) * 2;
    quint16 function = in.u16(at + 4);
    if (function == 0 || bytes < 6) break;  // the end record, or a size that cannot be stepped over
    qint64 left = in.size() - at;
    // A last record that is cut short keeps the bytes it has; the player checks the length before
    // using them.
    qint64 size = bytes < left ? bytes : left;
    file.records_.push_back({function, qsizetype(at + 6), qsizetype(size - 6)});
    at += size;
  }
  return file;
}

QSizeF Metafile::naturalSize() const {
  if (bounds_.isEmpty() || unitsPerInch_ <= 0) return {};
  // 2880 units at 1440 per inch give 192 pixels.
  return QSizeF(bounds_.width() * 96.0 / unitsPerInch_, bounds_.height() * 96.0 / unitsPerInch_);
}

void Metafile::play(QPainter& painter, const QRectF& target) const {
  if (!valid_ || target.isEmpty()) return;
  MetafilePlayer player(painter, target, bounds_, objectCount_);
  for (const Record& record : records_) {
    if (player.exhausted()) break;
    player.play(record.function, LeBytes(QByteArrayView(data_).sliced(record.offset, record.size)));
  }
}

}  // namespace forms::richtext
