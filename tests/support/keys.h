#pragma once
// A key pressed and released on a widget, as the window system delivers it: Space and Tab carry
// their text, as a real key press does, unless the caller gives one (a typed letter).

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace testkit {

inline void press(QWidget* target, int key, QString text = {}) {
  if (text.isEmpty() && key == Qt::Key_Space) text = QStringLiteral(" ");
  if (text.isEmpty() && key == Qt::Key_Tab) text = QStringLiteral("\t");
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &event);
  }
}

}  // namespace testkit
