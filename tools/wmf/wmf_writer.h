// Writes a Windows metafile: the placeable header, the metafile header and a list of drawing records.
// Coordinates are logical units; the placeable header maps them to inches.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace wmf {

// A colour as the metafile stores it: 0x00BBGGRR.
constexpr std::uint32_t rgb(int r, int g, int b) {
  return std::uint32_t(r & 0xFF) | (std::uint32_t(g & 0xFF) << 8) | (std::uint32_t(b & 0xFF) << 16);
}

struct Point {
  int x;
  int y;
};

enum PenStyle : std::uint16_t { PenSolid = 0, PenDash = 1, PenDot = 2, PenNull = 5 };
enum BrushStyle : std::uint16_t { BrushSolid = 0, BrushNull = 1 };
enum BkMode : std::uint16_t { Transparent = 1, Opaque = 2 };

// Texts are stored in code page 1251 and fonts are made with the Cyrillic character set.
constexpr std::uint8_t cyrillicCharset = 204;

// Anything the code page lacks becomes "?".
QByteArray toCp1251(const QString& text);

class Writer {
 public:
  // The picture covers left..right × top..bottom logical units, unitsPerInch of them to an inch.
  Writer(int left, int top, int right, int bottom, int unitsPerInch);

  void setWindowOrg(int x, int y);
  void setWindowExt(int width, int height);

  // Each create call returns the object's slot, the lowest one free, as a player numbers them.
  int createPen(PenStyle style, int width, std::uint32_t color);
  int createBrush(BrushStyle style, std::uint32_t color);
  // A sans-serif face; height in logical units, negative for the height of the letters alone.
  int createFont(int height, int weight, bool italic, const QString& face);
  void selectObject(int slot);
  void deleteObject(int slot);

  void setTextColor(std::uint32_t color);
  void setBkMode(BkMode mode);

  void rectangle(int left, int top, int right, int bottom);
  void roundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
  void ellipse(int left, int top, int right, int bottom);
  void polyline(const std::vector<Point>& points);
  void polygon(const std::vector<Point>& points);
  void moveTo(int x, int y);
  void lineTo(int x, int y);
  void textOut(int x, int y, const QString& text);
  void extTextOut(int x, int y, const QString& text);

  // The whole file, closed with the end record. The writer is spent afterwards.
  QByteArray finish();

 private:
  void record(std::uint16_t function, const std::vector<std::uint16_t>& params);
  int takeSlot();
  static std::vector<std::uint16_t> textWords(const QByteArray& bytes);

  int left_, top_, right_, bottom_, unitsPerInch_;
  std::vector<std::uint16_t> records_;
  std::vector<bool> slots_;
  std::uint32_t largestRecord_ = 0;
};

}  // namespace wmf
