#pragma once
// A simulated stretch of time for the animated pages: their timers fired through the test clock in
// the order a real clock would make them fall due. Once a simulated second the posted events are
// delivered, so the page shown lays out and paints; the event loop itself never turns, or the real
// clock would tick the same timers as well. Shared by the soak test and the memory benchmark.

#include <QCoreApplication>
#include <QFile>
#include <QEvent>
#include <algorithm>
#include <QStringList>
#include <functional>
#include <queue>
#include <vector>

#include "runtime/page/page.h"

namespace book {

// The flip-books, the ship and the traffic light.
inline QStringList soakPages() {
  return {QStringLiteral("Form30"), QStringLiteral("Form31"), QStringLiteral("Form41"), QStringLiteral("Form42")};
}

// The timers of `page` that tick.
inline std::vector<forms::Timer*> runningTimers(forms::Page& page) {
  std::vector<forms::Timer*> timers;
  for (forms::Control* c : page.controls())
    if (c->kind() == forms::ControlKind::Timer && static_cast<forms::Timer*>(c)->running())
      timers.push_back(static_cast<forms::Timer*>(c));
  return timers;
}

class SimulatedClock {
 public:
  explicit SimulatedClock(const std::vector<forms::Timer*>& timers) {
    for (forms::Timer* t : timers) due_.push({period(*t), t});
  }

  // Runs `ms` simulated milliseconds; `eachSecond` runs at the end of each simulated second.
  void advance(long long ms, const std::function<void()>& eachSecond = {}) {
    const long long end = now_ + ms;
    while (now_ < end) {
      const long long second = std::min(end, (now_ / 1000 + 1) * 1000);
      while (!due_.empty() && due_.top().at <= second) {
        Due next = due_.top();
        due_.pop();
        next.timer->fireTick();
        ++ticks_;
        // A timer stopped by a failing tick falls out of the schedule, as a real one would.
        if (next.timer->running()) due_.push({next.at + period(*next.timer), next.timer});
      }
      now_ = second;
      QCoreApplication::sendPostedEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      if (eachSecond) eachSecond();
    }
  }

  long long now() const { return now_; }
  long long ticks() const { return ticks_; }

 private:
  struct Due {
    long long at;
    forms::Timer* timer;
    bool operator<(const Due& other) const { return at > other.at; }  // earliest on top
  };
  // The runtime's timers tick no faster than every 16 ms, its resolution.
  static long long period(const forms::Timer& t) { return std::max(16, t.interval()); }

  std::priority_queue<Due> due_;
  long long now_ = 0;
  long long ticks_ = 0;
};

// Whether resident memory means anything: the address sanitizer keeps freed memory in quarantine.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kMeasuresMemory = false;
#else
inline constexpr bool kMeasuresMemory = true;
#endif

// A memory figure of /proc/self/status in bytes: "VmRSS" (resident now) or "VmHWM" (its peak).
inline long long memoryStatus(const char* field) {
  QFile file(QStringLiteral("/proc/self/status"));
  if (!file.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : file.readAll().split('\n'))
    if (line.startsWith(field) && line.at(qstrlen(field)) == ':')
      return line.mid(qstrlen(field) + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
  return 0;
}

// The process's resident memory now, in bytes.
inline long long residentBytes() { return memoryStatus("VmRSS"); }

}  // namespace book
