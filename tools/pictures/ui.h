// Drawing helpers for the figures: the classic raised-and-sunken window look, title bars, buttons.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QString>

namespace pictures::ui {

inline const QColor face(192, 192, 192);
inline const QColor shadow(128, 128, 128);
inline const QColor darkShadow(64, 64, 64);
inline const QColor light(255, 255, 255);
inline const QColor navy(0, 0, 128);

QFont sans(int pixelSize, bool bold = false);

void raised(QPainter& p, const QRect& r);
void sunken(QPainter& p, const QRect& r);
void windowFrame(QPainter& p, const QRect& r);  // a raised frame with a grey face
// A title bar with the caption and, if asked, the minimize, maximize and close boxes at its right.
void titleBar(QPainter& p, const QRect& r, const QString& caption, bool active, bool boxes = true);
void button(QPainter& p, const QRect& r, const QString& text, bool focused = false);
void dotGrid(QPainter& p, const QRect& r, int step);
void arrow(QPainter& p, QPointF from, QPointF to);

}  // namespace pictures::ui
