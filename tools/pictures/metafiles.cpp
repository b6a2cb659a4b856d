// The small pictures of the chapter on controls: for each control kind its toolbox icon and a sample of
// the control as it stands on a form, as Windows metafiles measured in twips.
#include "pictures.h"

#include "wmf_writer.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QStringList>
#include <QtMath>

#include <stdexcept>
#include <string>

namespace pictures {

namespace {

using wmf::Point;
using wmf::rgb;

constexpr std::uint32_t black = rgb(0, 0, 0);
constexpr std::uint32_t white = rgb(255, 255, 255);
constexpr std::uint32_t face = rgb(192, 192, 192);
constexpr std::uint32_t lightFace = rgb(223, 223, 223);
constexpr std::uint32_t shadow = rgb(128, 128, 128);
constexpr std::uint32_t navy = rgb(0, 0, 128);
constexpr int px = 15;  // one screen pixel in twips

// Keeps one pen, one brush and one font selected, freeing each as the next replaces it.
class Picture {
 public:
  Picture(int width, int height) : w_(0, 0, width, height, 1440), width_(width), height_(height) {
    w_.setWindowOrg(0, 0);
    w_.setWindowExt(width, height);
    w_.setBkMode(wmf::Transparent);
  }

  int width() const { return width_; }
  int height() const { return height_; }
  wmf::Writer& out() { return w_; }

  void pen(std::uint32_t color, int width = px, wmf::PenStyle style = wmf::PenSolid) {
    if (same(penKey_, {style, width, color})) return;
    replace(pen_, w_.createPen(style, width, color));
  }
  void noPen() { pen(black, 0, wmf::PenNull); }
  void brush(std::uint32_t color) {
    if (same(brushKey_, {wmf::BrushSolid, 0, color})) return;
    replace(brush_, w_.createBrush(wmf::BrushSolid, color));
  }
  void noBrush() {
    if (same(brushKey_, {wmf::BrushNull, 0, black})) return;
    replace(brush_, w_.createBrush(wmf::BrushNull, black));
  }
  void font(int height, bool bold = false) {
    if (same(fontKey_, {bold ? 700 : 400, height, 0})) return;
    replace(font_, w_.createFont(-height, bold ? 700 : 400, false, "MS Sans Serif"));
  }

  // The width in twips of a text in the selected font, as the generator's sans-serif face sets it.
  int textWidth(const QString& s) const {
    QFont f(sansFamily());
    f.setPixelSize(1000);
    f.setBold(fontKey_.kind == 700);
    return int(std::ceil(QFontMetricsF(f).horizontalAdvance(s) * fontKey_.size / 1000));
  }

  void fill(int l, int t, int r, int b, std::uint32_t color) {
    noPen();
    brush(color);
    w_.rectangle(l, t, r + 1, b + 1);
  }
  // Draws a text whose top left is at x, y; it must end before `right` (the picture's edge if not given).
  // The readers draw "MS Sans Serif" with a face of their own, as much as a fifth wider than the one
  // measured here, so a text that only just fits here would lose its last letters there.
  void text(int x, int y, const QString& s, std::uint32_t color = black, int right = 0) {
    if (!right) right = width_ - px;
    if (x + textWidth(s) * 6 / 5 > right)
      throw std::runtime_error("\"" + s.toStdString() + "\" does not fit before x = " + std::to_string(right));
    w_.setTextColor(color);
    w_.extTextOut(x, y, s);
  }
  // The x that centres a text between l and r, for a face a tenth wider than the one measured.
  int centred(int l, int r, const QString& s) const { return l + (r - l - textWidth(s) * 11 / 10) / 2; }
  // The two-tone edges that make a box stand out of the form or sink into it.
  void raised(int l, int t, int r, int b) { bevel(l, t, r, b, lightFace, black, white, shadow); }
  void sunken(int l, int t, int r, int b) { bevel(l, t, r, b, shadow, white, black, lightFace); }

  // Horizontal bands from one colour to another: the soft shading of a toolbox button.
  void shade(int l, int t, int r, int b, std::uint32_t from, std::uint32_t to, int bands) {
    noPen();
    for (int i = 0; i < bands; ++i) {
      auto mix = [&](int shift) {
        const int a = int((from >> shift) & 0xFF), z = int((to >> shift) & 0xFF);
        return a + (z - a) * i / std::max(1, bands - 1);
      };
      brush(rgb(mix(0), mix(8), mix(16)));
      w_.rectangle(l, t + (b - t) * i / bands, r + 1, t + (b - t) * (i + 1) / bands + 1);
    }
  }

  QByteArray finish() {
    for (int* slot : {&pen_, &brush_, &font_})
      if (*slot >= 0) w_.deleteObject(*slot);
    return w_.finish();
  }

 private:
  // An object like the one selected is not made again.
  struct Key {
    int kind, size;
    std::uint32_t color;
    bool operator==(const Key&) const = default;
  };
  static bool same(Key& current, Key wanted) {
    if (current == wanted) return true;
    current = wanted;
    return false;
  }

  void replace(int& slot, int made) {
    w_.selectObject(made);
    if (slot >= 0) w_.deleteObject(slot);
    slot = made;
  }
  void bevel(int l, int t, int r, int b, std::uint32_t outerTL, std::uint32_t outerBR, std::uint32_t innerTL,
             std::uint32_t innerBR) {
    pen(outerTL);
    w_.polyline({{l, b}, {l, t}, {r, t}});
    pen(outerBR);
    w_.polyline({{r, t}, {r, b}, {l, b}});
    pen(innerTL);
    w_.polyline({{l + px, b - px}, {l + px, t + px}, {r - px, t + px}});
    pen(innerBR);
    w_.polyline({{r - px, t + px}, {r - px, b - px}, {l + px, b - px}});
  }

  wmf::Writer w_;
  int width_, height_;
  int pen_ = -1, brush_ = -1, font_ = -1;
  Key penKey_{-1, 0, 0}, brushKey_{-1, 0, 0}, fontKey_{-1, 0, 0};
};

std::vector<Point> regular(int cx, int cy, int rx, int ry, int count, double turn = 0) {
  std::vector<Point> points;
  for (int i = 0; i < count; ++i) {
    const double a = turn + 2 * M_PI * i / count;
    points.push_back({cx + int(std::lround(rx * std::cos(a))), cy + int(std::lround(ry * std::sin(a)))});
  }
  return points;
}

void triangle(Picture& p, Point a, Point b, Point c, std::uint32_t color = black) {
  p.noPen();
  p.brush(color);
  p.out().polygon({a, b, c});
}

// A scroll bar's arrow button pointing one way: 0 up, 1 down, 2 left, 3 right.
void arrowButton(Picture& p, int l, int t, int r, int b, int way) {
  p.fill(l, t, r, b, face);
  p.raised(l, t, r, b);
  const int cx = (l + r) / 2, cy = (t + b) / 2, s = std::min(r - l, b - t) / 5;
  switch (way) {
    case 0: triangle(p, {cx - 2 * s, cy + s}, {cx + 2 * s, cy + s}, {cx, cy - s}); break;
    case 1: triangle(p, {cx - 2 * s, cy - s}, {cx + 2 * s, cy - s}, {cx, cy + s}); break;
    case 2: triangle(p, {cx + s, cy - 2 * s}, {cx + s, cy + 2 * s}, {cx - s, cy}); break;
    default: triangle(p, {cx - s, cy - 2 * s}, {cx - s, cy + 2 * s}, {cx + s, cy}); break;
  }
}

void verticalBar(Picture& p, int l, int t, int r, int b) {
  const int side = r - l;
  p.fill(l, t, r, b, lightFace);
  arrowButton(p, l, t, r, t + side, 0);
  arrowButton(p, l, b - side, r, b, 1);
  const int thumb = t + side + (b - t - 3 * side) / 3;
  p.fill(l, thumb, r, thumb + side, face);
  p.raised(l, thumb, r, thumb + side);
}

void horizontalBar(Picture& p, int l, int t, int r, int b) {
  const int side = b - t;
  p.fill(l, t, r, b, lightFace);
  arrowButton(p, l, t, l + side, b, 2);
  arrowButton(p, r - side, t, r, b, 3);
  const int thumb = l + side + (r - l - 3 * side) / 3;
  p.fill(thumb, t, thumb + side, b, face);
  p.raised(thumb, t, thumb + side, b);
}

void folder(Picture& p, int l, int t, int w, int h, bool open) {
  p.pen(rgb(128, 96, 0));
  p.brush(rgb(255, 224, 96));
  p.out().polygon({{l, t + h / 5}, {l + w * 2 / 5, t + h / 5}, {l + w / 2, t}, {l + w, t}, {l + w, t + h}, {l, t + h}});
  if (open) {
    p.brush(rgb(255, 240, 160));
    p.out().polygon({{l + w / 6, t + h * 2 / 5}, {l + w + w / 6, t + h * 2 / 5}, {l + w, t + h}, {l, t + h}});
  }
}

void document(Picture& p, int l, int t, int w, int h) {
  const int fold = w / 3;
  p.pen(black);
  p.brush(white);
  p.out().polygon({{l, t}, {l + w - fold, t}, {l + w, t + fold}, {l + w, t + h}, {l, t + h}});
  p.out().polyline({{l + w - fold, t}, {l + w - fold, t + fold}, {l + w, t + fold}});
  p.pen(rgb(0, 0, 160));
  for (int y = t + fold + h / 8; y < t + h - h / 10; y += h / 7) {
    p.out().moveTo(l + w / 6, y);
    p.out().lineTo(l + w - w / 6, y);
  }
}

void driveShape(Picture& p, int l, int t, int w, int h) {
  const int depth = h / 3;
  p.pen(black);
  p.brush(rgb(224, 224, 224));
  p.out().polygon({{l + depth, t}, {l + w, t}, {l + w - depth, t + depth}, {l, t + depth}});
  p.brush(rgb(160, 160, 160));
  p.out().polygon({{l + w, t}, {l + w, t + h - depth}, {l + w - depth, t + h}, {l + w - depth, t + depth}});
  p.brush(rgb(192, 192, 192));
  p.out().rectangle(l, t + depth, l + w - depth, t + h);
  p.brush(rgb(0, 200, 0));
  p.out().rectangle(l + w - depth * 2, t + h - depth, l + w - depth - depth / 2, t + h - depth / 2);
  p.pen(shadow);
  p.out().moveTo(l + w / 8, t + h - depth / 2 - px);
  p.out().lineTo(l + w / 2, t + h - depth / 2 - px);
}

void landscape(Picture& p, int l, int t, int r, int b) {
  const int w = r - l, h = b - t;
  p.shade(l, t, r, t + h * 2 / 3, rgb(90, 150, 230), rgb(200, 228, 255), 6);
  p.pen(rgb(230, 160, 0));
  p.brush(rgb(255, 230, 60));
  p.out().ellipse(l + w * 2 / 3, t + h / 10, l + w * 2 / 3 + w / 5, t + h / 10 + w / 5);
  p.pen(rgb(0, 100, 0));
  p.brush(rgb(40, 160, 40));
  p.out().polygon({{l, b}, {l, t + h / 2}, {l + w / 4, t + h / 3}, {l + w / 2, t + h * 3 / 5},
                   {l + w * 3 / 4, t + h * 2 / 5}, {r, t + h * 3 / 5}, {r, b}});
}

void stopwatch(Picture& p, int cx, int cy, int r) {
  p.pen(black);
  p.brush(rgb(160, 160, 160));
  p.out().rectangle(cx - r / 5, cy - r - r / 3, cx + r / 5, cy - r + px);
  p.out().roundRect(cx - r / 3, cy - r - r / 2, cx + r / 3, cy - r - r / 4, r / 6, r / 6);
  p.out().polygon({{cx + r * 2 / 3, cy - r * 7 / 8}, {cx + r * 7 / 8, cy - r * 9 / 8},
                   {cx + r, cy - r}, {cx + r * 4 / 5, cy - r * 3 / 4}});
  p.brush(rgb(200, 200, 210));
  p.out().ellipse(cx - r, cy - r, cx + r, cy + r);
  p.brush(white);
  p.out().ellipse(cx - r * 4 / 5, cy - r * 4 / 5, cx + r * 4 / 5, cy + r * 4 / 5);
  for (int i = 0; i < 12; ++i) {
    const double a = 2 * M_PI * i / 12;
    const int inner = i % 3 == 0 ? r * 3 / 5 : r * 2 / 3;
    p.out().moveTo(cx + int(inner * std::cos(a)), cy + int(inner * std::sin(a)));
    p.out().lineTo(cx + int(r * 3 / 4 * std::cos(a)), cy + int(r * 3 / 4 * std::sin(a)));
  }
  p.pen(black, 2 * px);
  p.out().moveTo(cx, cy);
  p.out().lineTo(cx, cy - r * 3 / 5);
  p.pen(rgb(200, 0, 0), px);
  p.out().moveTo(cx, cy);
  p.out().lineTo(cx + r * 2 / 5, cy + r / 4);
  p.brush(black);
  p.out().ellipse(cx - r / 10, cy - r / 10, cx + r / 10, cy + r / 10);
}

// ---- toolbox icons: a shaded button face with the tool's sign ----

// The chapter shows the icons at 206 × 198 twips; drawn at one and a half times that, they keep
// their proportions there.
constexpr int iconWidth = 309;
constexpr int iconHeight = 297;

void iconFace(Picture& p, int bands) {
  p.shade(0, 0, p.width() - px, p.height() - px, rgb(240, 240, 240), rgb(196, 196, 196), bands);
  p.raised(0, 0, p.width() - px, p.height() - px);
}

void iconTextBox(Picture& p) {
  p.fill(40, 70, 260, 230, white);
  p.sunken(40, 70, 260, 230);
  p.font(160, true);
  p.text(60, 75, "ab");
  p.pen(black);
  p.out().moveTo(215, 95);
  p.out().lineTo(215, 205);
  p.out().moveTo(195, 95);
  p.out().lineTo(235, 95);
  p.out().moveTo(195, 205);
  p.out().lineTo(235, 205);
}

void iconLabel(Picture& p) {
  p.font(250, true);
  p.text(68, 45, "A", shadow);
  p.text(60, 35, "A");
}

void iconCommandButton(Picture& p) {
  p.fill(35, 85, 265, 215, face);
  p.pen(black);
  p.noBrush();
  p.out().rectangle(35, 85, 266, 216);
  p.raised(50, 100, 250, 200);
  p.pen(black, px, wmf::PenDot);
  p.out().rectangle(80, 125, 221, 176);
}

void iconOptionButton(Picture& p) {
  p.pen(shadow);
  p.brush(white);
  p.out().ellipse(60, 60, 240, 240);
  p.pen(black);
  p.noBrush();
  p.out().ellipse(75, 75, 225, 225);
  p.pen(lightFace);
  p.out().polyline(regular(150, 150, 90, 90, 8, M_PI * 0.1));
  p.noPen();
  p.brush(black);
  p.out().ellipse(115, 115, 185, 185);
}

void iconCheckBox(Picture& p) {
  p.fill(60, 60, 240, 240, white);
  p.sunken(60, 60, 240, 240);
  p.pen(black, 3 * px);
  p.out().polyline({{95, 150}, {135, 195}, {205, 100}});
}

void listLines(Picture& p, int l, int t, int r, int step, int count, bool firstSelected) {
  for (int i = 0; i < count; ++i) {
    const int y = t + i * step;
    if (i == 0 && firstSelected) p.fill(l, y - step / 3, r, y + step / 3, navy);
    p.pen(i == 0 && firstSelected ? white : black, px);
    p.out().moveTo(l + px * 2, y);
    p.out().lineTo(r - px * 2 - (i % 3) * 30, y);
  }
}

void iconListBox(Picture& p) {
  p.fill(40, 40, 260, 260, white);
  p.sunken(40, 40, 260, 260);
  listLines(p, 70, 85, 190, 45, 4, true);
  verticalBar(p, 200, 55, 245, 245);
}

void iconComboBox(Picture& p) {
  p.fill(30, 60, 270, 135, white);
  p.sunken(30, 60, 270, 135);
  listLines(p, 50, 98, 190, 40, 1, false);
  arrowButton(p, 205, 75, 255, 120, 1);
  p.pen(black);
  p.brush(white);
  p.out().rectangle(30, 135, 271, 250);
  listLines(p, 40, 165, 250, 38, 3, true);
}

void iconHScrollBar(Picture& p) {
  p.pen(black);
  p.noBrush();
  p.out().rectangle(30, 110, 271, 191);
  horizontalBar(p, 35, 115, 265, 185);
}

void iconVScrollBar(Picture& p) {
  p.pen(black);
  p.noBrush();
  p.out().rectangle(110, 30, 191, 271);
  verticalBar(p, 115, 35, 185, 265);
}

void groove(Picture& p, int l, int t, int r, int b) {
  p.noBrush();
  p.pen(shadow);
  p.out().rectangle(l, t, r, b);
  p.pen(white);
  p.out().rectangle(l + px, t + px, r + px, b + px);
}

void iconFrame(Picture& p) {
  groove(p, 40, 90, 255, 250);
  p.fill(70, 50, 190, 130, rgb(228, 228, 228));
  p.font(140, true);
  p.text(78, 45, "xy");
}

void iconDriveListBox(Picture& p) {
  driveShape(p, 40, 70, 220, 150);
  p.fill(150, 215, 265, 265, white);
  p.pen(black);
  p.noBrush();
  p.out().rectangle(150, 215, 266, 266);
  triangle(p, {180, 228}, {236, 228}, {208, 254});
}

void iconDirListBox(Picture& p) {
  p.pen(black);
  p.out().polyline({{70, 100}, {70, 215}, {120, 215}});
  folder(p, 30, 40, 110, 80, true);
  folder(p, 130, 170, 120, 90, false);
  p.pen(shadow);
  p.out().moveTo(190, 150);
  p.out().lineTo(250, 150);
}

void iconFileListBox(Picture& p) {
  document(p, 60, 30, 150, 200);
  document(p, 110, 70, 150, 200);
}

void iconImage(Picture& p) {
  landscape(p, 40, 60, 260, 240);
  p.pen(black, px, wmf::PenDot);
  p.noBrush();
  p.out().rectangle(35, 55, 266, 246);
}

void iconPictureBox(Picture& p) {
  p.pen(rgb(96, 48, 0), 2 * px);
  p.brush(rgb(160, 96, 32));
  p.out().rectangle(30, 45, 271, 256);
  p.fill(60, 75, 240, 226, white);
  landscape(p, 60, 75, 240, 226);
  p.pen(rgb(96, 48, 0));
  p.out().moveTo(150, 45);
  p.out().lineTo(110, 15);
  p.out().lineTo(190, 15);
  p.out().lineTo(150, 45);
}

void iconTimer(Picture& p) { stopwatch(p, 150, 170, 100); }

// ---- samples: the control as drawn on a form at design time, with the form's grey around it ----
// A sample is the control at about half its default size on a form; its texts are at the same scale.

void formFace(Picture& p, int bands) {
  p.shade(0, 0, p.width(), p.height(), rgb(200, 200, 200), rgb(184, 184, 184), bands);
  p.brush(black);
  // The design grid of the form, one dot every 120 twips; controls drawn afterwards hide the dots they cover.
  for (int y = 60; y < p.height(); y += 120)
    for (int x = 60; x < p.width(); x += 120) p.out().rectangle(x, y, x + px + 1, y + px + 1);
}

constexpr int letters = 75;     // letter height of the samples' texts: a form's 8-point type at half size
constexpr int lineTop = 74;     // top of a one-line text centred in a 240 twips high control
constexpr int itemHeight = 108; // one line of a list

void sampleTextBox(Picture& p) {
  p.fill(15, 15, 555, 225, white);
  p.sunken(15, 15, 555, 225);
  p.font(letters);
  p.text(60, lineTop, "Text1", black, 540);
  // The caret stands after the text, whichever face draws it.
  const int caret = 60 + p.textWidth("Text1") * 6 / 5 + 15;
  p.pen(black);
  p.out().moveTo(caret, 60);
  p.out().lineTo(caret, 180);
}

// Labels, option buttons, check boxes and frames are opaque in the form's colour: the grid does not show
// through their texts.
void sampleLabel(Picture& p) {
  p.fill(15, 15, 555, 225, face);
  p.pen(shadow, px, wmf::PenDot);
  p.noBrush();
  p.out().rectangle(15, 15, 556, 226);
  p.font(letters);
  p.text(45, 40, "Label1", black, 540);
}

void sampleCommandButton(Picture& p) {
  p.fill(15, 15, 555, 225, face);
  p.raised(15, 15, 555, 225);
  p.font(letters);
  p.text(p.centred(15, 555, "Command1"), lineTop, "Command1", black, 540);
}

void sampleOptionButton(Picture& p) {
  p.fill(15, 15, 555, 225, face);
  p.pen(shadow);
  p.brush(white);
  p.out().ellipse(20, 60, 140, 180);
  p.pen(black);
  p.noBrush();
  p.out().ellipse(35, 75, 125, 165);
  p.noPen();
  p.brush(black);
  p.out().ellipse(60, 100, 100, 140);
  p.font(letters);
  p.text(165, lineTop, "Option1");
}

void sampleCheckBox(Picture& p) {
  p.fill(15, 15, 555, 225, face);
  p.fill(20, 60, 140, 180, white);
  p.sunken(20, 60, 140, 180);
  p.pen(black, 2 * px);
  p.out().polyline({{45, 118}, {72, 148}, {118, 88}});
  p.font(letters);
  p.text(165, lineTop, "Check1");
}

// Lines of a list from `top` down, one of them selected; texts end before `right`.
void listItems(Picture& p, int left, int top, int right, const QStringList& items, int selected) {
  p.font(letters);
  for (int i = 0; i < items.size(); ++i) {
    const int t = top + i * itemHeight;
    if (i == selected) p.fill(left, t, right, t + itemHeight - px, navy);
    p.text(left + 15, t + 10, items[i], i == selected ? white : black, right);
  }
}

void sampleListBox(Picture& p) {
  p.fill(15, 15, 555, 585, white);
  p.sunken(15, 15, 555, 585);
  listItems(p, 30, 30, 375, {QStringLiteral("Алматы"), QStringLiteral("Астана"), QStringLiteral("Тараз"),
                             QStringLiteral("Атырау"), QStringLiteral("Орал")}, 1);
  verticalBar(p, 390, 30, 540, 570);
}

// The closed part of a combo-like box, 180 twips high, and its dropped list of items below it.
void droppedBox(Picture& p, const QStringList& items, int selected) {
  p.fill(15, 15, 555, 195, white);
  p.sunken(15, 15, 555, 195);
  arrowButton(p, 405, 30, 540, 180, 1);
  const int bottom = 210 + int(items.size()) * itemHeight;
  p.pen(black);
  p.brush(white);
  p.out().rectangle(15, 195, 556, bottom + 1);
  listItems(p, 30, 210, 540, items, selected);
}

void sampleComboBox(Picture& p) {
  droppedBox(p, {"10", "14", "20"}, 1);
  p.font(letters);
  p.text(45, 62, "Combo1", black, 390);
}

void sampleHScrollBar(Picture& p) { horizontalBar(p, 15, 15, 555, 210); }
void sampleVScrollBar(Picture& p) { verticalBar(p, 15, 15, 210, 585); }

void sampleFrame(Picture& p) {
  p.fill(15, 60, 540, 525, face);
  groove(p, 15, 60, 540, 525);
  p.font(letters);
  p.fill(45, 15, 60 + p.textWidth("Frame1") * 6 / 5 + 15, 105, face);
  p.text(60, 20, "Frame1");
  for (int i = 0; i < 2; ++i) {
    const int t = 180 + i * 150;
    p.pen(black);
    p.brush(white);
    p.out().ellipse(60, t, 165, t + 105);
    if (i == 0) {
      p.noPen();
      p.brush(black);
      p.out().ellipse(95, t + 35, 130, t + 70);
    }
    p.text(195, t + 10, i == 0 ? "Option1" : "Option2", black, 525);
  }
}

void sampleDriveListBox(Picture& p) {
  droppedBox(p, {QStringLiteral("a:"), QStringLiteral("c: [C]"), QStringLiteral("d: [D]")}, 2);
  driveShape(p, 40, 60, 100, 90);
  p.font(letters);
  p.text(165, 62, "c: [C]", black, 390);
}

void sampleDirListBox(Picture& p) {
  p.fill(15, 15, 555, 585, white);
  p.sunken(15, 15, 555, 585);
  p.font(letters);
  const char* dirs[] = {"d:\\", "vb", "form", "pic"};
  for (int i = 0; i < 4; ++i) {
    const int l = 35 + i * 45, t = 45 + i * 130;
    folder(p, l, t, 90, 75, i < 3);
    const int x = l + 115;
    if (i == 2) p.fill(x - 10, t - 10, x + p.textWidth(dirs[i]) * 6 / 5 + 10, t + 95, navy);
    p.text(x, t, dirs[i], i == 2 ? white : black, 540);
  }
}

void sampleFileListBox(Picture& p) {
  p.fill(15, 15, 555, 585, white);
  p.sunken(15, 15, 555, 585);
  listItems(p, 30, 30, 375, {"1.bmp", "2.bmp", "a1.bmp", "f1.bmp", "h1.bmp"}, 0);
  verticalBar(p, 390, 30, 540, 570);
}

void sampleImage(Picture& p) {
  landscape(p, 30, 30, 540, 480);
  p.pen(black, px, wmf::PenDot);
  p.noBrush();
  p.out().rectangle(15, 15, 556, 496);
}

void samplePictureBox(Picture& p) {
  p.fill(15, 15, 555, 495, white);
  p.sunken(15, 15, 555, 495);
  // What a program might have drawn on it: a circle, a box and a line.
  p.pen(rgb(200, 0, 0), 2 * px);
  p.noBrush();
  p.out().ellipse(60, 60, 300, 300);
  p.pen(rgb(0, 0, 200), 2 * px);
  p.brush(rgb(255, 255, 128));
  p.out().rectangle(260, 200, 500, 440);
  p.pen(rgb(0, 128, 0), 2 * px);
  p.out().moveTo(60, 450);
  p.out().lineTo(510, 60);
  p.pen(black);
  p.out().polyline(regular(150, 380, 60, 60, 6));
}

void sampleTimer(Picture& p) {
  p.fill(45, 45, 465, 465, face);
  p.raised(45, 45, 465, 465);
  stopwatch(p, 255, 285, 150);
}

struct Kind {
  const char* name;
  void (*icon)(Picture&);
  void (*sample)(Picture&);
  int sampleWidth;
  int sampleHeight;
};

// The chapter's document keeps each of these pictures within 1.8 to 2.8 KB, as its other pictures are;
// the shading of the background takes the room the drawing leaves, which evens out the sizes.
QByteArray fitted(const QString& name, int width, int height, void (*background)(Picture&, int),
                  void (*drawing)(Picture&)) {
  auto make = [&](int bands) {
    Picture picture(width, height);
    background(picture, bands);
    try {
      drawing(picture);
    } catch (const std::runtime_error& e) {
      throw std::runtime_error(name.toStdString() + ": " + e.what());
    }
    return picture.finish();
  };
  int bands = 4;
  QByteArray out = make(bands);
  while (out.size() < 2048 && bands < 200) out = make(++bands);
  if (out.size() < 1800 || out.size() > 2800)
    throw std::runtime_error(name.toStdString() + " comes out at " + std::to_string(out.size()) +
                             " bytes, outside 1.8 to 2.8 KB");
  return out;
}

}  // namespace

void makeMetafiles(const QString& root) {
  const Kind kinds[] = {
      {"textbox", iconTextBox, sampleTextBox, 570, 240},
      {"label", iconLabel, sampleLabel, 570, 240},
      {"commandbutton", iconCommandButton, sampleCommandButton, 570, 240},
      {"optionbutton", iconOptionButton, sampleOptionButton, 570, 240},
      {"checkbox", iconCheckBox, sampleCheckBox, 570, 240},
      {"listbox", iconListBox, sampleListBox, 570, 600},
      {"combobox", iconComboBox, sampleComboBox, 570, 600},
      {"hscrollbar", iconHScrollBar, sampleHScrollBar, 570, 225},
      {"vscrollbar", iconVScrollBar, sampleVScrollBar, 225, 600},
      {"frame", iconFrame, sampleFrame, 555, 540},
      {"drivelistbox", iconDriveListBox, sampleDriveListBox, 570, 600},
      {"dirlistbox", iconDirListBox, sampleDirListBox, 570, 600},
      {"filelistbox", iconFileListBox, sampleFileListBox, 570, 600},
      {"image", iconImage, sampleImage, 570, 510},
      {"picturebox", iconPictureBox, samplePictureBox, 570, 510},
      {"timer", iconTimer, sampleTimer, 510, 510},
  };
  const QString dir = root + "/content/metafiles/";
  QDir().mkpath(dir);
  for (const Kind& k : kinds) {
    const QString name = k.name;
    writeFile(dir + name + "-icon.wmf", fitted(name + "-icon", iconWidth, iconHeight, iconFace, k.icon));
    writeFile(dir + name + "-sample.wmf", fitted(name + "-sample", k.sampleWidth, k.sampleHeight, formFace, k.sample));
  }
}

}  // namespace pictures
