// Memory: the peak resident memory after opening every reachable page once, and its growth over a
// simulated hour of the flip-books, the ship and the traffic light (ticks through the test clock).
// The floor is the same process with only an empty window of a page's size shown.
//
//   bench_memory [simulated minutes]      (default 60)
#include <QApplication>
#include <QFile>
#include <QWidget>
#include <cstdio>

#include "runtime/dialogs/dialogs.h"
#include "shell/navigation.h"
#include "shell/registry.h"
#include "tests/book/soak.h"

namespace {

// Error reports are counted and printed instead of waiting in a dialog nobody answers.
class CountingDialogs : public forms::Dialogs {
 public:
  int errors = 0;
  void message(const QString&) override {}
  QString input(const QString&) override { return {}; }
  void error(int number, const QString& text) override {
    ++errors;
    std::fprintf(stderr, "error %d: %s\n", number, qPrintable(text));
  }
};

// The peak resident memory so far, in bytes.
long long peakResidentBytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
  return 0;
}

double mb(long long bytes) { return bytes / 1048576.0; }

void paint() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int minutes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
  CountingDialogs dialogs;
  forms::setDialogs(&dialogs);

  {
    QWidget empty;
    empty.resize(18885 / 15, 9495 / 15);
    empty.show();
    paint();
  }
  const long long floor = book::residentBytes();

  // Every page a route reaches, each shown once.
  forms::PageTable& pages = textbook::pages();
  forms::Page* shown = nullptr;
  for (const QString& name : textbook::pageNames()) {
    if (textbook::unroutedPages().contains(name)) continue;
    if (shown) shown->hide();
    shown = &pages.instance(name);
    shown->show();
    paint();
  }
  const long long opened = book::residentBytes();
  const long long peak = peakResidentBytes();

  std::vector<forms::Timer*> timers;
  for (const QString& name : book::soakPages()) {
    const auto own = book::runningTimers(pages.instance(name));
    timers.insert(timers.end(), own.begin(), own.end());
  }
  shown->hide();
  pages.instance(u"Form41").show();
  book::SimulatedClock clock(timers);

  std::printf("resident memory, MB (QPA %s)\n", std::getenv("QT_QPA_PLATFORM"));
  std::printf("  floor (empty window)              %7.1f\n", mb(floor));
  std::printf("  every reachable page opened       %7.1f   peak %.1f, %.2f x floor   goal < 150: %s\n", mb(opened),
              mb(peak), double(peak) / floor, mb(peak) < 150 ? "met" : "missed");
  std::printf("  simulated soak (Form41 shown):\n");
  clock.advance(5 * 60'000);
  const long long settled = book::residentBytes();
  std::printf("    %3lld min  %7.1f\n", clock.now() / 60'000, mb(settled));
  long long last = settled;
  while (clock.now() < minutes * 60'000LL) {
    clock.advance(std::min<long long>(5 * 60'000, minutes * 60'000LL - clock.now()));
    last = book::residentBytes();
    std::printf("    %3lld min  %7.1f\n", clock.now() / 60'000, mb(last));
  }
  std::printf("  growth from minute 5 to minute %d: %+.2f MB over %lld ticks, %d error boxes\n", minutes,
              mb(last - settled), clock.ticks(), dialogs.errors);
  // The pages' windows must go while the application still stands.
  textbook::resetPages();
  forms::setDialogs(nullptr);
  return 0;
}
