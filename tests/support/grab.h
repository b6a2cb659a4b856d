#pragma once
// What a widget shows, for tests that check pixels rather than properties.

#include <QColor>
#include <QImage>
#include <QRect>

class QWidget;

namespace testkit {

// The widget as it would be painted now, children included, in logical pixels: a fresh render
// of its state, whether or not anything asked for a repaint.
QImage grab(QWidget* widget);

// What the screen shows of the widget: the last pixels its window painted. A change that asked
// for no repaint still shows its old look here.
QImage screen(QWidget* widget);

// Delivers the repaints asked for so far, and nothing else: no timer ticks in between.
void flushRepaints();

// How many pixels inside `area` (the whole image if empty) have exactly `colour`.
int countColour(const QImage& image, QColor colour, QRect area = {});

// The number of separate bands of rows inside `area` that hold a dark pixel (text, outlines):
// two lines of black text give 2 (gaps of a row or two, as under the dot of an i, join).
int darkBands(const QImage& image, QRect area = {});

}  // namespace testkit
