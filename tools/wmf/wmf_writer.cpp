/*
 * Builds a metafile in memory as a list of 16-bit words and turns it into bytes at the end. Each
 * drawing call packs its arguments in the order the format wants and hands them to record(), which
 * adds the size and function number and remembers the largest record. Create and delete calls also
 * keep a table of object slots, which must match the numbering a player works out for itself while
 * replaying. finish() comes last, because both headers go in front and the second one needs totals
 * known only once all records are in.
 */
#include "wmf_writer.h"

#include "runtime/richtext/cp1251.h"

#include <stdexcept>

namespace wmf {

namespace {

// Negative values keep their two's complement form: -2 becomes 0xFFFE. Values must fit in 16
// signed bits, or the upper bits are lost.
std::uint16_t word(int value) { return std::uint16_t(std::int16_t(value)); }
std::uint16_t low(std::uint32_t value) { return std::uint16_t(value & 0xFFFF); }
std::uint16_t high(std::uint32_t value) { return std::uint16_t(value >> 16); }

// A point list as polyline and polygon records store it: the count, then each point x first.
std::vector<std::uint16_t> pointWords(const std::vector<Point>& points) {
  // Points (1,2) and (3,4) give the words 2, 1, 2, 3, 4.
  std::vector<std::uint16_t> words = {word(int(points.size()))};
  for (const Point& p : points) {
    words.push_back(word(p.x));
    words.push_back(word(p.y));
  }
  return words;
}

// Written byte by byte, low byte first, so the result does not depend on the byte order of the
// machine.
void putWord(QByteArray& out, std::uint16_t value) {
  out.append(char(value & 0xFF));
  out.append(char(value >> 8));
}

void putDword(QByteArray& out, std::uint32_t value) {
  putWord(out, low(value));
  putWord(out, high(value));
}

}  // namespace

QByteArray toCp1251(const QString& text) {
  QByteArray out;
  for (QChar c : text) {
    // Works on UTF-16 units, one byte out for each, so the result is as long as text.size().
    const int byte = forms::richtext::unicodeToCp1251(c);
    out.append(byte < 0 ? '?' : char(byte));
  }
  return out;
}

Writer::Writer(int left, int top, int right, int bottom, int unitsPerInch)
    : left_(left), top_(top), right_(right), bottom_(bottom), unitsPerInch_(unitsPerInch) {}

void Writer::record(std::uint16_t function, const std::vector<std::uint16_t>& params) {
  // Sizes are counted in words and include the record's own head: two words of size and one of
  // function. A rectangle with four parameters has size 7.
  const std::uint32_t size = 3 + std::uint32_t(params.size());
  records_.push_back(low(size));
  records_.push_back(high(size));
  records_.push_back(function);
  records_.insert(records_.end(), params.begin(), params.end());
  if (size > largestRecord_) largestRecord_ = size;
}

// A player puts each new object in the lowest free place, and this repeats that rule. With a pen
// in 0 and a brush in 1, deleting the pen makes the next object 0 again. The table never shrinks
// before finish(), so its length is the highest number of objects alive at once.
int Writer::takeSlot() {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (!slots_[i]) {
      slots_[i] = true;
      return int(i);
    }
  }
  slots_.push_back(true);
  return int(slots_.size() - 1);
}

// Most coordinate pairs are stored y first.
void Writer::setWindowOrg(int x, int y) { record(0x020B, {word(y), word(x)}); }
void Writer::setWindowExt(int width, int height) { record(0x020C, {word(height), word(width)}); }

int Writer::createPen(PenStyle style, int width, std::uint32_t color) {
  // The pen width is stored as a point, of which only x counts; the 0 is its y.
  record(0x02FA, {style, word(width), 0, low(color), high(color)});
  return takeSlot();
}

int Writer::createBrush(BrushStyle style, std::uint32_t color) {
  // The last word is the hatch, which a solid or null brush does not use.
  record(0x02FC, {style, low(color), high(color), 0});
  return takeSlot();
}

int Writer::createFont(int height, int weight, bool italic, const QString& face) {
  // The face name field holds 32 bytes with its closing zero, hence the cut at 31.
  QByteArray name = face.toLatin1().left(31);
  name.append('\0');
  // The byte pairs hold, low byte first: italic and underline, strike-out and character set,
  // output and clip precision, quality and pitch-and-family (variable pitch, sans-serif family).
  std::vector<std::uint16_t> params = {word(height), 0, 0, 0, word(weight),
                                       std::uint16_t(italic ? 1 : 0),
                                       std::uint16_t(cyrillicCharset << 8),
                                       0,
                                       std::uint16_t(0x02 | (0x22 << 8))};
  const auto text = textWords(name);
  params.insert(params.end(), text.begin(), text.end());
  record(0x02FB, params);
  return takeSlot();
}

void Writer::selectObject(int slot) { record(0x012D, {word(slot)}); }

void Writer::deleteObject(int slot) {
  // Checked before anything is recorded, so a refused call leaves the records as they were. The
  // negative test comes first because the cast would turn -1 into a huge index.
  if (slot < 0 || std::size_t(slot) >= slots_.size() || !slots_[std::size_t(slot)])
    throw std::logic_error("metafile object deleted twice or never made");
  record(0x01F0, {word(slot)});
  slots_[std::size_t(slot)] = false;
}

void Writer::setTextColor(std::uint32_t color) { record(0x0209, {low(color), high(color)}); }
void Writer::setBkMode(BkMode mode) { record(0x0102, {mode}); }

void Writer::rectangle(int left, int top, int right, int bottom) {
  // Parameters run from the last to the first: (0, 0, 100, 50) is stored as 50, 100, 0, 0.
  record(0x041B, {word(bottom), word(right), word(top), word(left)});
}

void Writer::roundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
  record(0x061C, {word(cornerHeight), word(cornerWidth), word(bottom), word(right), word(top), word(left)});
}

void Writer::ellipse(int left, int top, int right, int bottom) {
  record(0x0418, {word(bottom), word(right), word(top), word(left)});
}

void Writer::polyline(const std::vector<Point>& points) { record(0x0325, pointWords(points)); }
void Writer::polygon(const std::vector<Point>& points) { record(0x0324, pointWords(points)); }

void Writer::moveTo(int x, int y) { record(0x0214, {word(y), word(x)}); }
void Writer::lineTo(int x, int y) { record(0x0213, {word(y), word(x)}); }

std::vector<std::uint16_t> Writer::textWords(const QByteArray& bytes) {
  std::vector<std::uint16_t> words;
  for (qsizetype i = 0; i < bytes.size(); i += 2) {
    // Cyrillic letters lie above 0x7F, where a signed char would be negative and spoil the high
    // byte; the casts prevent that. "abc" becomes 0x6261, 0x0063, the odd byte padded with zero.
    const auto lo = std::uint8_t(bytes[i]);
    const auto hi = i + 1 < bytes.size() ? std::uint8_t(bytes[i + 1]) : std::uint8_t(0);
    words.push_back(std::uint16_t(lo | (hi << 8)));
  }
  return words;
}

void Writer::textOut(int x, int y, const QString& text) {
  const QByteArray bytes = toCp1251(text);
  // The count is in bytes, without the padding, so a reader can tell an odd length from an even
  // one. Here the position follows the text.
  std::vector<std::uint16_t> params = {word(int(bytes.size()))};
  const auto chars = textWords(bytes);
  params.insert(params.end(), chars.begin(), chars.end());
  params.push_back(word(y));
  params.push_back(word(x));
  record(0x0521, params);
}

void Writer::extTextOut(int x, int y, const QString& text) {
  const QByteArray bytes = toCp1251(text);
  // Position and count come before the text in this record. The 0 means no options, and so no
  // clipping rectangle stands between it and the text.
  std::vector<std::uint16_t> params = {word(y), word(x), word(int(bytes.size())), 0};
  const auto chars = textWords(bytes);
  params.insert(params.end(), chars.begin(), chars.end());
  record(0x0A32, params);
}

QByteArray Writer::finish() {
  // The end record has no parameters, just its three-word head. It is added first so that the
  // total size below includes it.
  record(0x0000, {});

  QByteArray out;
  // Placeable header; its checksum is the XOR of the ten words before it.
  QByteArray placeable;
  putDword(placeable, 0x9AC6CDD7u);
  putWord(placeable, 0);
  putWord(placeable, word(left_));
  putWord(placeable, word(top_));
  putWord(placeable, word(right_));
  putWord(placeable, word(bottom_));
  putWord(placeable, word(unitsPerInch_));
  putDword(placeable, 0);
  std::uint16_t checksum = 0;
  // At this point the header is 20 bytes, taken as ten low-byte-first words; the checksum brings
  // it to 22.
  for (int i = 0; i < placeable.size(); i += 2)
    checksum ^= std::uint16_t(std::uint8_t(placeable[i]) | (std::uint8_t(placeable[i + 1]) << 8));
  putWord(placeable, checksum);
  out.append(placeable);

  const std::uint32_t headerWords = 9;
  putWord(out, 1);  // kept in memory, not on disk
  putWord(out, headerWords);
  putWord(out, 0x0300);
  // The total is in words and leaves out the placeable header: a picture with no drawing calls
  // gives 9 + 3 = 12.
  putDword(out, headerWords + std::uint32_t(records_.size()));
  // A player sizes its object table from this number.
  putWord(out, word(int(slots_.size())));
  putDword(out, largestRecord_);
  putWord(out, 0);
  for (std::uint16_t w : records_) putWord(out, w);

  records_.clear();
  slots_.clear();
  return out;
}

}  // namespace wmf
