#pragma once
// Shared by the timer probes: the process's CPU time over a stretch of the event loop.

#include <sys/resource.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

namespace probe {

inline double cpuSeconds() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  return use.ru_utime.tv_sec + use.ru_stime.tv_sec + (use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop for `seconds`, then prints "<cpu seconds> <wall seconds>" and ends it.
inline int measureEventLoop(int seconds) {
  const double cpuStart = cpuSeconds();
  QElapsedTimer wall;
  wall.start();
  QTimer::singleShot(seconds * 1000, [&] {
    std::printf("%.4f %.4f\n", cpuSeconds() - cpuStart, wall.nsecsElapsed() / 1e9);
    std::fflush(stdout);
    QCoreApplication::quit();
  });
  return QCoreApplication::exec();
}

}  // namespace probe
