#include "runtime/page/units.h"

#include <QApplication>
#include <QPalette>

namespace forms {

QColor toQColor(std::uint32_t colour) {
  if (colour & 0x80000000u) {
    const QPalette palette = QApplication::palette();
    switch (colour & 0xFF) {
      case 0x05: return palette.color(QPalette::Base);        // window background
      case 0x08: return palette.color(QPalette::WindowText);  // window text
      case 0x0D: return palette.color(QPalette::Highlight);
      case 0x0E: return palette.color(QPalette::HighlightedText);
      case 0x0F: return palette.color(QPalette::Button);      // button face
      case 0x12: return palette.color(QPalette::ButtonText);  // button text
      case 0x11: return palette.color(QPalette::Disabled, QPalette::Text);
      default: return palette.color(QPalette::Window);
    }
  }
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

namespace {

// The stored faces are the desktop's own; the metric-compatible faces installed here stand in for
// them. Naming the stand-in at once spares every font a failed lookup and a substitution.
QString installedFace(const QString& face) {
  if (face == u"MS Sans Serif") return QStringLiteral("Liberation Sans");
  if (face == u"Times New Roman") return QStringLiteral("Liberation Serif");
  return face;
}

}  // namespace

QFont toQFont(const FontSpec& spec) {
  QFont font(installedFace(spec.face));
  font.setPointSizeF(spec.size);
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  font.setUnderline(spec.underline);
  font.setStrikeOut(spec.strikeout);
  return font;
}

QFont defaultFont() { return toQFont(FontSpec{QStringLiteral("MS Sans Serif"), 8.25}); }

}  // namespace forms
