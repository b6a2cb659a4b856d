/*
 * Replays metafile records on a QPainter by imitating the device context they were written for.
 * Each record either changes the current state, edits the object table or draws with what the
 * earlier records left there, so records must arrive in file order. Coordinates stay logical in
 * the state and go through map() when something is drawn, which lets a later change of window or
 * viewport affect them. Shapes become painter paths that end in fillAndStroke() or stroke(),
 * bitmaps end in drawImage() and strings in text(). Shapes and bitmaps are charged against a paint
 * budget, and the caller stops once it is used up.
 */
#include "runtime/richtext/metafile_player.h"

#include "runtime/richtext/cp1251.h"
#include "runtime/richtext/dib.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace forms::richtext {

namespace {

// How many times its own area a picture may paint in all.
constexpr double kPaintBudget = 256;

// The record functions that play() tells apart; a value not listed here falls to its default case
// and draws nothing.
enum : quint16 {
  kSaveDc = 0x001E,
  kCreatePalette = 0x00F7,
  kSetBkMode = 0x0102,
  kSetMapMode = 0x0103,
  kSetPolyFillMode = 0x0106,
  kRestoreDc = 0x0127,
  kSelectObject = 0x012D,
  kSetTextAlign = 0x012E,
  kDibCreatePatternBrush = 0x0142,
  kDeleteObject = 0x01F0,
  kCreatePatternBrush = 0x01F9,
  kSetBkColor = 0x0201,
  kSetTextColor = 0x0209,
  kSetWindowOrg = 0x020B,
  kSetWindowExt = 0x020C,
  kSetViewportOrg = 0x020D,
  kSetViewportExt = 0x020E,
  kOffsetWindowOrg = 0x020F,
  kOffsetViewportOrg = 0x0211,
  kLineTo = 0x0213,
  kMoveTo = 0x0214,
  kCreatePenIndirect = 0x02FA,
  kCreateFontIndirect = 0x02FB,
  kCreateBrushIndirect = 0x02FC,
  kPolygon = 0x0324,
  kPolyline = 0x0325,
  kScaleWindowExt = 0x0410,
  kScaleViewportExt = 0x0412,
  kEllipse = 0x0418,
  kRectangle = 0x041B,
  kSetPixel = 0x041F,
  kTextOut = 0x0521,
  kPolyPolygon = 0x0538,
  kRoundRect = 0x061C,
  kCreateRegion = 0x06FF,
  kArc = 0x0817,
  kPie = 0x081A,
  kChord = 0x0830,
  kExtTextOut = 0x0A32,
  kStretchBlt = 0x0B23,
  kDibStretchBlt = 0x0B41,
  kStretchDib = 0x0F43,
};

constexpr std::size_t kMaxObjects = 65535;
constexpr std::size_t kMaxSavedStates = 64;
constexpr int kCyrillicCharset = 204;
constexpr int kOpaqueOption = 0x0002, kClippedOption = 0x0004;

QColor colorRef(const LeBytes& in, qint64 at) {
  return QColor(in.u8(at), in.u8(at + 1), in.u8(at + 2));
}

// A point as the records store it: y first, then x.
QPointF pointAt(const LeBytes& in, qint64 at) { return QPointF(in.i16(at + 2), in.i16(at)); }

// Outside the Cyrillic character set each byte becomes the character of the same number, as in
// Latin-1. One byte always gives one character, which text() needs to pair characters with their
// advances.
QString decodeText(QByteArrayView bytes, int charset) {
  QString text(bytes.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    uchar b = uchar(bytes[i]);
    text[i] = charset == kCyrillicCharset ? cp1251ToUnicode(b) : QChar(b);
  }
  return text;
}

// Qt measures arc angles on the ellipse's own parameter, GDI by the radial through a given point.
double parametricAngle(const QRectF& box, QPointF point) {
  // Dividing by the half-axes turns the ellipse into a circle before the angle is taken. With
  // half-axes 100 and 50, a point 50 right of and 50 above the centre gives atan2(1, 0.5), about
  // 63 degrees, not the 45 seen on the page. The minus sign is there because y grows downwards
  // while Qt counts angles anticlockwise.
  QPointF c = box.center();
  double a = box.width() / 2, b = box.height() / 2;
  if (a <= 0 || b <= 0) return 0;
  return std::atan2(-(point.y() - c.y()) / b, (point.x() - c.x()) / a) * 180 / M_PI;
}

}  // namespace

MetafilePlayer::MetafilePlayer(QPainter& painter, const QRectF& target, const QRect& bounds,
                               int objectCount)
    : painter_(painter), target_(target), paintBudget_(kPaintBudget * std::max(1.0, target.width() * target.height())) {
  // Paired with the restore() in the destructor, so the caller's clip, hints, pen and font come
  // back however the records end. The clip is intersected to keep any clip the caller had set.
  painter_.save();
  painter_.setClipRect(target, Qt::IntersectClip);
  painter_.setRenderHint(QPainter::Antialiasing);
  painter_.setRenderHint(QPainter::TextAntialiasing);
  state_.viewportOrg = target.topLeft();
  state_.viewportExt = QPointF(target.width(), target.height());
  // The placeable box, when there is one, becomes the first window, so a picture that sets no
  // window of its own still fills the target. Without it the window is as large as the viewport
  // and one unit is one pixel until a record says otherwise.
  if (bounds.isValid()) {
    state_.windowOrg = bounds.topLeft();
    state_.windowExt = QPointF(bounds.width(), bounds.height());
  } else {
    state_.windowExt = state_.viewportExt;
  }
  // The count is only the header's claim, so it is a hint capped at 256; addObject() grows the
  // table as objects really arrive.
  objects_.reserve(std::min<std::size_t>(objectCount, 256));
}

MetafilePlayer::~MetafilePlayer() { painter_.restore(); }

// Gives the painter units per logical unit on each axis. The fixed modes 2 to 6 have a negative y
// because their y axis points up; callers that need a length take the absolute value. A zero
// window extent gives the ratio 1 instead of a division by zero.
QPointF MetafilePlayer::scale() const {
  const State& s = state_;
  auto ratio = [](double view, double window) { return window != 0 ? view / window : 1.0; };
  switch (s.mapMode) {
    case 1: return {1, 1};                          // pixels
    case 2: return {96 / 254.0, -96 / 254.0};       // 0.1 mm
    case 3: return {96 / 2540.0, -96 / 2540.0};     // 0.01 mm
    case 4: return {0.96, -0.96};                   // 0.01 inch
    case 5: return {0.096, -0.096};                 // 0.001 inch
    case 6: return {1 / 15.0, -1 / 15.0};           // twips
    case 7: {
      // Both axes take the smaller ratio but keep their own signs: ratios of 2 and -1 become 1 and
      // -1, so shapes are not distorted and a flipped axis stays flipped.
      double x = ratio(s.viewportExt.x(), s.windowExt.x()), y = ratio(s.viewportExt.y(), s.windowExt.y());
      double m = std::min(std::abs(x), std::abs(y));
      return {std::copysign(m, x), std::copysign(m, y)};
    }
    default:
      return {ratio(s.viewportExt.x(), s.windowExt.x()), ratio(s.viewportExt.y(), s.windowExt.y())};
  }
}

// With the window origin at 100, the viewport origin at 10 and a scale of 0.5, x = 140 maps to 10
// + 40 * 0.5 = 30.
QPointF MetafilePlayer::map(double x, double y) const {
  QPointF k = scale();
  return {state_.viewportOrg.x() + (x - state_.windowOrg.x()) * k.x(),
          state_.viewportOrg.y() + (y - state_.windowOrg.y()) * k.y()};
}

// A negative scale or swapped corners in the record would give a negative size, so the rectangle
// is normalized before shapes are built from it.
QRectF MetafilePlayer::mapRect(int left, int top, int right, int bottom) const {
  return QRectF(map(left, top), map(right, bottom)).normalized();
}

QPen MetafilePlayer::pen() const {
  const Pen& p = state_.pen;
  Qt::PenStyle style = Qt::SolidLine;
  switch (p.style & 0x0F) {
    case 1: style = Qt::DashLine; break;
    case 2: style = Qt::DotLine; break;
    case 3: style = Qt::DashDotLine; break;
    case 4: style = Qt::DashDotDotLine; break;
    case 5: return Qt::NoPen;
    default: break;
  }
  // Only the x scale sets the width. A width of 0 makes a cosmetic pen in Qt, which still draws a
  // line one pixel wide.
  double width = std::abs(p.width * scale().x());
  return QPen(p.color, width, style, Qt::RoundCap, Qt::RoundJoin);
}

// Charges one operation for the part of its area inside the target and tells whether it may still
// be drawn. The minimum charge of 1 makes lines, empty shapes and shapes outside the target count
// too, so a very long run of them also comes to an end.
bool MetafilePlayer::spend(const QRectF& device) {
  const QRectF covered = device.normalized().intersected(target_);
  paintBudget_ -= std::max(1.0, covered.width() * covered.height());
  return paintBudget_ >= 0;
}

// Fill and outline are charged separately, the outline in stroke(). The fill comes first so that
// the outline lies on top of it.
void MetafilePlayer::fillAndStroke(const QPainterPath& path) {
  if (!spend(painter_.transform().mapRect(path.boundingRect()))) return;
  QPainterPath filled = path;
  filled.setFillRule(state_.winding ? Qt::WindingFill : Qt::OddEvenFill);
  const Brush& b = state_.brush;
  switch (b.style) {
    case 0: painter_.fillPath(filled, b.color); break;
    case 2: {
      static constexpr Qt::BrushStyle kHatches[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                                    Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
      // A hatch paints only its lines; in opaque mode the gaps between them take the background
      // colour, which therefore has to be laid down first.
      if (state_.opaque) painter_.fillPath(filled, state_.backColor);
      painter_.fillPath(filled, QBrush(b.color, kHatches[std::clamp(b.hatch, 0, 5)]));
      break;
    }
    case 3:
    case 5:
      if (!b.pattern.isNull()) painter_.fillPath(filled, QBrush(b.pattern));
      break;
    default: break;  // hollow
  }
  stroke(path);
}

void MetafilePlayer::stroke(const QPainterPath& path) {
  QPen p = pen();
  if (p.style() == Qt::NoPen || !spend(painter_.transform().mapRect(path.boundingRect()))) return;
  painter_.strokePath(path, p);
}

// Records refer to objects by table position, so a new object must take the lowest free slot, as
// it does in GDI. If slots 0 to 2 are in use and 1 is deleted, the next object becomes 1, not 3.
void MetafilePlayer::addObject(Object object) {
  for (Object& slot : objects_) {
    if (std::holds_alternative<std::monostate>(slot)) {
      slot = std::move(object);
      return;
    }
  }
  if (objects_.size() < kMaxObjects) objects_.push_back(std::move(object));
}

// The state receives a copy, so deleting or replacing the slot later does not change what is
// selected. An index past the table, an empty slot or an Unused placeholder leaves the state as it
// was.
void MetafilePlayer::select(quint16 index) {
  if (index >= objects_.size()) return;
  const Object& object = objects_[index];
  if (auto* p = std::get_if<Pen>(&object)) state_.pen = *p;
  if (auto* b = std::get_if<Brush>(&object)) state_.brush = *b;
  if (auto* f = std::get_if<Font>(&object)) state_.font = *f;
}

void MetafilePlayer::play(quint16 function, const LeBytes& in) {
  State& s = state_;
  // Most cases skip a record whose parameters are too short. The cases that create objects add
  // something even then, because a missing entry would shift the number of every object after it.
  auto need = [&](qint64 bytes) { return in.has(0, bytes); };
  switch (function) {
    case kSaveDc:
      if (saved_.size() < kMaxSavedStates) saved_.push_back(s);
      break;
    case kRestoreDc: {
      if (!need(2)) break;
      qint64 n = in.i16(0);
      // A negative n counts back from the newest saved state, a positive one is its 1-based
      // position. With three states saved, -1 restores index 2 and 2 restores index 1. The
      // restored state and those saved after it are then dropped.
      qint64 index = n < 0 ? qint64(saved_.size()) + n : n - 1;
      if (index >= 0 && index < qint64(saved_.size())) {
        s = saved_[index];
        saved_.resize(index);
      }
      break;
    }
    case kSetBkMode:
      if (need(2)) s.opaque = in.u16(0) == 2;
      break;
    case kSetMapMode:
      if (need(2) && in.u16(0) >= 1 && in.u16(0) <= 8) s.mapMode = in.u16(0);
      break;
    case kSetPolyFillMode:
      if (need(2)) s.winding = in.u16(0) == 2;
      break;
    case kSetTextAlign:
      if (need(2)) s.textAlign = in.u16(0);
      break;
    case kSetBkColor:
      if (need(4)) s.backColor = colorRef(in, 0);
      break;
    case kSetTextColor:
      if (need(4)) s.textColor = colorRef(in, 0);
      break;
    case kSetWindowOrg:
      if (need(4)) s.windowOrg = pointAt(in, 0);
      break;
    case kSetWindowExt:
      if (need(4)) s.windowExt = pointAt(in, 0);
      break;
    case kSetViewportOrg:
      if (need(4)) s.viewportOrg = pointAt(in, 0);
      break;
    case kSetViewportExt:
      if (need(4)) s.viewportExt = pointAt(in, 0);
      break;
    case kOffsetWindowOrg:
      if (need(4)) s.windowOrg += pointAt(in, 0);
      break;
    case kOffsetViewportOrg:
      if (need(4)) s.viewportOrg += pointAt(in, 0);
      break;
    case kScaleWindowExt:
    case kScaleViewportExt: {
      // yDenom, yNum, xDenom, xNum
      if (!need(8) || in.i16(0) == 0 || in.i16(4) == 0) break;
      QPointF& ext = function == kScaleWindowExt ? s.windowExt : s.viewportExt;
      // The extents are floating point, so repeated scaling does not truncate them: 100 scaled by
      // 1/3 stays 33.33.
      ext = QPointF(ext.x() * in.i16(6) / in.i16(4), ext.y() * in.i16(2) / in.i16(0));
      break;
    }
    case kMoveTo:
      if (need(4)) s.position = pointAt(in, 0);
      break;
    case kLineTo: {
      if (!need(4)) break;
      const QPointF to = pointAt(in, 0);
      QPainterPath path(map(s.position.x(), s.position.y()));
      path.lineTo(map(to.x(), to.y()));
      stroke(path);
      // Kept in logical units, so the next line starts from this point under whatever mapping is
      // then in force.
      s.position = to;
      break;
    }
    case kCreatePenIndirect:
      if (need(10)) addObject(Pen{in.u16(0), in.i16(2), colorRef(in, 6)});
      else addObject(Unused{});
      break;
    case kCreateBrushIndirect:
      if (need(8)) addObject(Brush{in.u16(0), colorRef(in, 2), in.u16(6), {}});
      else addObject(Unused{});
      break;
    case kDibCreatePatternBrush: {
      // The bitmap starts after the style and colour usage words. If it cannot be decoded, the
      // brush has a null pattern and fills nothing, yet still occupies its slot.
      Brush brush{5, Qt::black, 0, need(4) ? decodeDib(in.mid(4), in.u16(2) == 1) : QImage()};
      addObject(brush);
      break;
    }
    case kCreateFontIndirect: {
      if (!need(18)) {
        addObject(Unused{});
        break;
      }
      Font font;
      font.height = in.i16(0);
      font.weight = in.i16(8);
      font.italic = in.u8(10);
      font.underline = in.u8(11);
      font.strikeOut = in.u8(12);
      font.charset = in.u8(13);
      font.pitchAndFamily = in.u8(17);
      QByteArrayView name = in.mid(18, 32);
      // The face name ends at its first zero byte, or after 32 bytes when it has none. The
      // character set is read before it because the name is decoded with it.
      qsizetype end = name.indexOf('\0');
      font.face = decodeText(end < 0 ? name : name.first(end), font.charset);
      addObject(font);
      break;
    }
    case kCreatePalette:
    case kCreatePatternBrush:
    case kCreateRegion:
      // A pattern brush made from a device bitmap has no colours of its own to show; it fills nothing.
      addObject(function == kCreatePatternBrush ? Object(Brush{3, Qt::black, 0, {}}) : Object(Unused{}));
      break;
    case kSelectObject:
      if (need(2)) select(in.u16(0));
      break;
    case kDeleteObject:
      // The slot is emptied, not erased: erasing would renumber the objects behind it.
      if (need(2) && in.u16(0) < objects_.size()) objects_[in.u16(0)] = std::monostate{};
      break;
    case kRectangle:
    case kEllipse: {
      if (!need(8)) break;
      QPainterPath path;
      QRectF box = mapRect(in.i16(6), in.i16(4), in.i16(2), in.i16(0));
      if (function == kRectangle) path.addRect(box);
      else path.addEllipse(box);
      fillAndStroke(path);
      break;
    }
    case kRoundRect: {
      if (!need(12)) break;
      QPointF k = scale();
      QPainterPath path;
      path.addRoundedRect(mapRect(in.i16(10), in.i16(8), in.i16(6), in.i16(4)),
                          std::abs(in.i16(2) * k.x()) / 2, std::abs(in.i16(0) * k.y()) / 2);
      fillAndStroke(path);
      break;
    }
    case kArc: arc(in, 0); break;
    case kPie: arc(in, 1); break;
    case kChord: arc(in, 2); break;
    case kPolygon: polygon(in, true); break;
    case kPolyline: polygon(in, false); break;
    case kPolyPolygon: polyPolygon(in); break;
    case kSetPixel: {
      if (!need(8)) break;
      // One logical unit may cover much less than a pixel, so the cell is widened to at least 1 by
      // 1 to stay visible.
      QRectF cell = QRectF(map(in.i16(6), in.i16(4)), map(in.i16(6) + 1, in.i16(4) + 1)).normalized();
      cell.setSize(cell.size().expandedTo(QSizeF(1, 1)));
      painter_.fillRect(cell, colorRef(in, 0));
      break;
    }
    case kTextOut: textOut(in); break;
    case kExtTextOut: extTextOut(in); break;
    case kStretchDib: stretchDib(in, true); break;
    case kDibStretchBlt: stretchDib(in, false); break;
    case kStretchBlt: stretchBitmap(in); break;
    default: break;  // records that do not draw, or that these pictures do not use
  }
}

// Draws an open arc for kind 0, a pie for 1 and a chord for 2. The last two differ only in where
// the path begins: at the centre, so that arcTo() adds the first radius, or on the curve itself,
// so that closing the path draws the chord.
void MetafilePlayer::arc(const LeBytes& in, int kind) {
  if (!in.has(0, 16)) return;
  QRectF box = mapRect(in.i16(14), in.i16(12), in.i16(10), in.i16(8));
  if (box.isEmpty()) return;
  double start = parametricAngle(box, map(in.i16(6), in.i16(4)));
  double end = parametricAngle(box, map(in.i16(2), in.i16(0)));
  // The arc runs anticlockwise from start to end, so the span has to be positive: 300 to 30
  // degrees gives -270, then 90. Equal angles give 360, the whole ellipse.
  double span = end - start;
  while (span <= 0) span += 360;
  QPainterPath path;
  if (kind == 1) path.moveTo(box.center());
  else path.arcMoveTo(box, start);
  path.arcTo(box, start, span);
  if (kind == 0) {
    stroke(path);
    return;
  }
  path.closeSubpath();
  fillAndStroke(path);
}

void MetafilePlayer::polygon(const LeBytes& in, bool closed) {
  qint64 count = in.i16(0);
  if (count < 2 || !in.has(2, count * 4)) return;
  QPolygonF points;
  points.reserve(count);
  // Unlike the single points read by pointAt(), the points of a list are stored x first.
  for (qint64 i = 0; i < count; ++i) points << map(in.i16(2 + i * 4), in.i16(4 + i * 4));
  QPainterPath path;
  path.addPolygon(points);
  if (closed) {
    path.closeSubpath();
    fillAndStroke(path);
  } else {
    stroke(path);
  }
}

// The counts of all polygons come first, then all their points in one run. The polygons share one
// path so that the fill rule sees them together and an inner one can cut a hole in an outer one.
// If any list is cut short, nothing is drawn.
void MetafilePlayer::polyPolygon(const LeBytes& in) {
  qint64 polygons = in.u16(0);
  if (!in.has(2, polygons * 2)) return;
  qint64 at = 2 + polygons * 2;
  QPainterPath path;
  for (qint64 p = 0; p < polygons; ++p) {
    qint64 count = in.u16(2 + p * 2);
    if (!in.has(at, count * 4)) return;
    QPolygonF points;
    points.reserve(count);
    for (qint64 i = 0; i < count; ++i) points << map(in.i16(at + i * 4), in.i16(at + i * 4 + 2));
    path.addPolygon(points);
    path.closeSubpath();
    at += count * 4;
  }
  fillAndStroke(path);
}

void MetafilePlayer::textOut(const LeBytes& in) {
  qint64 length = in.i16(0);
  // The string is padded to an even length and the point follows the padding: 5 characters take 6
  // bytes, so the point is at offset 8.
  qint64 padded = (length + 1) & ~qint64(1);
  if (length <= 0 || !in.has(2, padded + 4)) return;
  const QPointF at = pointAt(in, 2 + padded);
  text(at, in.mid(2, length), nullptr, 0, 0, {});
}

void MetafilePlayer::extTextOut(const LeBytes& in) {
  qint64 length = in.i16(4);
  int options = in.u16(6);
  if (!in.has(0, 8) || length < 0) return;
  qint64 at = 8;
  QRectF box;
  if (options & (kOpaqueOption | kClippedOption)) {
    if (!in.has(at, 8)) return;
    box = mapRect(in.i16(at), in.i16(at + 2), in.i16(at + 4), in.i16(at + 6));
    at += 8;
  }
  if (!in.has(at, length)) return;
  qint64 dxAt = at + ((length + 1) & ~qint64(1));
  // The advances are optional. When the record ends before a full set of them, the text falls back
  // to the font's own widths.
  bool hasDx = length > 0 && in.has(dxAt, length * 2);
  text(pointAt(in, 0), in.mid(at, length), hasDx ? &in : nullptr, dxAt, options, box);
}

void MetafilePlayer::text(QPointF at, QByteArrayView bytes, const LeBytes* dx, qint64 dxOffset,
                          int options, QRectF box) {
  State& s = state_;
  QPointF k = scale();
  // This comes before the test for an empty string because a record without characters may serve
  // only to fill its rectangle.
  if (options & kOpaqueOption) painter_.fillRect(box, s.backColor);
  if (bytes.isEmpty()) return;

  const Font& f = s.font;
  QFont font(f.face.isEmpty() ? QStringLiteral("Times New Roman") : f.face);
  switch (f.pitchAndFamily & 0xF0) {
    case 0x10: font.setStyleHint(QFont::Serif); break;
    case 0x20: font.setStyleHint(QFont::SansSerif); break;
    case 0x30: font.setStyleHint(QFont::Monospace); break;
    case 0x40: font.setStyleHint(QFont::Cursive); break;
    case 0x50: font.setStyleHint(QFont::Decorative); break;
    default: break;
  }
  font.setWeight(QFont::Weight(std::clamp(f.weight > 0 ? f.weight : 400, 100, 900)));
  font.setItalic(f.italic);
  font.setUnderline(f.underline);
  font.setStrikeOut(f.strikeOut);
  // A negative height is the em size, a positive one the whole cell; no height is a plain small font.
  double pixels = f.height != 0 ? std::abs(f.height * k.y()) : 12.0;
  pixels = std::clamp(pixels, 0.5, 2000.0);
  // The size is set in points because Qt takes fractions there but only whole pixels; the device's
  // resolution converts it back to the wanted pixels.
  double perPoint = painter_.device() ? painter_.device()->logicalDpiY() / 72.0 : 96 / 72.0;
  font.setPointSizeF(pixels / perPoint);
  if (f.height > 0) {
    // Shrinks or enlarges the font until its whole cell has the wanted height: if 20 pixels were
    // asked for and the cell measures 25, the size becomes 20 * 20 / 25 = 16.
    QFontMetricsF cell(font, painter_.device());
    if (cell.height() > 0) font.setPointSizeF(pixels * pixels / cell.height() / perPoint);
  }
  QFontMetricsF metrics(font, painter_.device());

  QString string = decodeText(bytes, f.charset);
  double width = 0;
  if (dx) {
    for (qsizetype i = 0; i < string.size(); ++i) width += dx->i16(dxOffset + i * 2) * std::abs(k.x());
  } else {
    width = metrics.horizontalAdvance(string);
  }

  // With this flag the text starts at the current position and the point in the record is ignored.
  bool updatesPosition = s.textAlign & 1;
  QPointF origin = updatesPosition ? map(s.position.x(), s.position.y()) : map(at.x(), at.y());
  double x = origin.x();
  switch (s.textAlign & 6) {
    case 2: x -= width; break;
    case 6: x -= width / 2; break;
    default: break;
  }
  // drawText() places text by its baseline, so a point that means the top or bottom of the cell is
  // moved by the ascent or descent. Other values are taken as the baseline already.
  double baseline = origin.y();
  switch (s.textAlign & 24) {
    case 0: baseline += metrics.ascent(); break;
    case 8: baseline -= metrics.descent(); break;
    default: break;
  }
  // The width is in painter units and the position in logical ones: 30 units drawn at a scale of
  // 0.5 move it by 60.
  if (updatesPosition && k.x() != 0) s.position.rx() += ((s.textAlign & 6) == 0 ? width : 0) / k.x();

  painter_.save();
  if (options & kClippedOption) painter_.setClipRect(box, Qt::IntersectClip);
  if (s.opaque)
    painter_.fillRect(QRectF(x, baseline - metrics.ascent(), width, metrics.height()), s.backColor);
  painter_.setFont(font);
  painter_.setPen(s.textColor);
  // Characters are placed one by one at the stored advances, which keeps the spacing of the
  // original font even when another one stands in for it.
  if (dx) {
    for (qsizetype i = 0; i < string.size(); ++i) {
      painter_.drawText(QPointF(x, baseline), QString(string[i]));
      x += dx->i16(dxOffset + i * 2) * std::abs(k.x());
    }
  } else {
    painter_.drawText(QPointF(x, baseline), string);
  }
  painter_.restore();
}

void MetafilePlayer::stretchDib(const LeBytes& in, bool withColorUsage) {
  // StretchDIBits: rop, usage, srcH, srcW, ySrc, xSrc, dstH, dstW, yDst, xDst, bitmap.
  // DIBStretchBlt: the same without the colour usage; a record without a bitmap copies from the
  // device itself, which a picture played on its own does not have.
  qint64 fields = withColorUsage ? 22 : 20;
  // The extra 4 bytes are the size field that begins the bitmap's header.
  if (!in.has(0, fields + 4)) return;
  qint64 at = withColorUsage ? 6 : 4;
  bool paletteIndices = withColorUsage && in.u16(4) == 1;
  QImage image = decodeDib(in.mid(fields), paletteIndices);
  if (!image.isNull()) drawImage(image, in, at, withColorUsage);
}

void MetafilePlayer::stretchBitmap(const LeBytes& in) {
  if (!in.has(0, 20 + 10)) return;
  QImage image = bitmap16(in, 20);
  if (!image.isNull()) drawImage(image, in, 4, false);
}

// Source and destination follow at `at`: srcH, srcW, ySrc, xSrc, dstH, dstW, yDst, xDst.
// StretchDIBits counts source rows from the bitmap's bottom edge; the blits count them, as a device
// does, from the top.
void MetafilePlayer::drawImage(const QImage& image, const LeBytes& in, qint64 at, bool rowsFromBottom) {
  int srcH = in.i16(at), srcW = in.i16(at + 2), ySrc = in.i16(at + 4), xSrc = in.i16(at + 6);
  int dstH = in.i16(at + 8), dstW = in.i16(at + 10), yDst = in.i16(at + 12), xDst = in.i16(at + 14);
  if (srcW == 0 || srcH == 0 || dstW == 0 || dstH == 0) return;
  // For a bitmap 100 rows high, ySrc 10 and srcH 20 counted from the bottom give 100 - 10 - 20 =
  // 70 as the top row.
  int top = rowsFromBottom ? image.height() - ySrc - std::abs(srcH) : ySrc;
  QRect source = QRect(xSrc, top, std::abs(srcW), std::abs(srcH)).intersected(image.rect());
  if (source.isEmpty()) return;
  QPointF a = map(xDst, yDst), b = map(xDst + dstW, yDst + dstH);
  // A negative source extent and a mirrored destination each flip the picture, so the two together
  // cancel out. Qt is given a normalized rectangle, and the flip is done on the copied pixels
  // instead.
  bool flipX = (b.x() < a.x()) != (srcW < 0), flipY = (b.y() < a.y()) != (srcH < 0);
  if (!spend(painter_.transform().mapRect(QRectF(a, b)))) return;
  QImage part = image.copy(source);
  if (flipX || flipY) part = part.mirrored(flipX, flipY);
  painter_.save();
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter_.drawImage(QRectF(a, b).normalized(), part);
  painter_.restore();
}

// A device-dependent bitmap: type, width, height, bytes per row, planes, bits per pixel, rows top
// first. Monochrome rows take the text and background colours, as on a colour device.
QImage MetafilePlayer::bitmap16(const LeBytes& in, qint64 at) const {
  qint64 width = in.i16(at + 2), height = in.i16(at + 4), stride = in.i16(at + 6);
  int bpp = in.u8(at + 9);
  if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide ||
      width * height > kMaxBitmapPixels || in.u8(at + 8) != 1)
    return {};
  // A row must be long enough for its pixels, which also turns away a zero or negative stride;
  // after this check every read below lies within the record.
  if ((bpp != 1 && bpp != 24 && bpp != 32) || stride * 8 < width * bpp || !in.has(at + 10, stride * height))
    return {};
  QImage image(int(width), int(height), QImage::Format_RGB32);
  if (image.isNull()) return {};
  for (qint64 y = 0; y < height; ++y) {
    qint64 row = at + 10 + y * stride;
    QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(int(y)));
    for (qint64 x = 0; x < width; ++x) {
      // Set bits take the background colour and clear bits the text colour, both as they stand
      // when the record is played.
      if (bpp == 1)
        out[x] = ((in.u8(row + x / 8) >> (7 - x % 8)) & 1) ? state_.backColor.rgb() : state_.textColor.rgb();
      else {
        qint64 p = row + x * (bpp / 8);
        out[x] = qRgb(in.u8(p + 2), in.u8(p + 1), in.u8(p));
      }
    }
  }
  return image;
}

}  // namespace forms::richtext
