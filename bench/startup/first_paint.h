#pragma once
// Shared by the start-up probes: when the first window has painted, print the monotonic clock in
// nanoseconds on stdout and end the process at once (the teardown is no part of start-up).

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace probe {

class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType()) {
      seen_ = true;
      // Every widget of the window paints within the same update; the queued call runs after it.
      QMetaObject::invokeMethod(this, [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        std::_Exit(0);
      }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  bool seen_ = false;
};

inline void watchFirstPaint() { QCoreApplication::instance()->installEventFilter(new FirstPaint); }

}  // namespace probe
