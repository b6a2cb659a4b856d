#pragma once
// Bounds-checked little-endian reads over untrusted bytes: a read past the end gives 0, and
// callers check `has` before they trust a field.

#include <QByteArrayView>
#include <QtEndian>
#include <cstdint>

namespace forms::richtext {

class LeBytes {
 public:
  LeBytes() = default;
  explicit LeBytes(QByteArrayView bytes) : bytes_(bytes) {}

  qsizetype size() const { return bytes_.size(); }
  bool has(qint64 offset, qint64 count) const {
    return offset >= 0 && count >= 0 && offset <= bytes_.size() && count <= bytes_.size() - offset;
  }
  std::uint8_t u8(qint64 offset) const {
    return has(offset, 1) ? std::uint8_t(bytes_[offset]) : 0;
  }
  std::uint16_t u16(qint64 offset) const {
    return has(offset, 2) ? qFromLittleEndian<quint16>(bytes_.data() + offset) : 0;
  }
  std::int16_t i16(qint64 offset) const { return std::int16_t(u16(offset)); }
  std::uint32_t u32(qint64 offset) const {
    return has(offset, 4) ? qFromLittleEndian<quint32>(bytes_.data() + offset) : 0;
  }
  std::int32_t i32(qint64 offset) const { return std::int32_t(u32(offset)); }
  // The bytes from `offset` on, at most `count` of them.
  QByteArrayView mid(qint64 offset, qint64 count = -1) const {
    if (offset < 0 || offset > bytes_.size()) return {};
    qint64 left = bytes_.size() - offset;
    return bytes_.sliced(offset, count < 0 || count > left ? left : count);
  }

 private:
  QByteArrayView bytes_;
};

}  // namespace forms::richtext
