// The floor: an idle Qt program with one 16 ms timer that does nothing.
//
//   timers_floor_probe <seconds>
#include <QApplication>
#include <QTimer>

#include "bench/timers/cpu_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [] {});
  tick.start(16);
  return probe::measureEventLoop(seconds);
}
