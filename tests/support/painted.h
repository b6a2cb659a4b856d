#pragma once
// Waiting for a window as a reader sees it: exposed by the window system and painted. A window
// that is only shown has cost nothing yet; its backing store, its glyphs and its pictures' pixels
// come with the first expose and paint, so a benchmark that does not wait for them measures a
// program nobody sees.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>
#include <map>

namespace testkit {

class PaintWatch : public QObject {
 public:
  struct Count {
    int exposes = 0;  // Expose events of the window's native window
    int paints = 0;   // Paint events of the window or any widget inside it
  };

  PaintWatch() { QCoreApplication::instance()->installEventFilter(this); }
  ~PaintWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
  PaintWatch(const PaintWatch&) = delete;
  PaintWatch& operator=(const PaintWatch&) = delete;

  // Counts since the last forget(), by top-level widget.
  Count count(const QWidget* window) const {
    const auto it = counts_.find(window);
    return it == counts_.end() ? Count{} : it->second;
  }
  void forget() { counts_.clear(); }

  // Turns the event loop until `window` has been exposed and painted since the last forget() and
  // its native window is exposed now; false if that has not happened within `timeoutMs`.
  bool waitPainted(const QWidget* window, int timeoutMs = 5000) {
    QElapsedTimer waited;
    waited.start();
    while (!painted(window)) {
      if (waited.elapsed() > timeoutMs) return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
  }

  bool painted(const QWidget* window) const {
    const Count c = count(window);
    return c.exposes > 0 && c.paints > 0 && window->windowHandle() && window->windowHandle()->isExposed();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && watched->isWindowType()) {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == watched) ++counts_[w].exposes;
    } else if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      ++counts_[static_cast<QWidget*>(watched)->window()].paints;
    }
    return false;
  }

 private:
  std::map<const QWidget*, Count> counts_;
};

}  // namespace testkit
