// Memory as a run uses it: the peak resident memory after a reader has gone through the whole
// book (every reachable page opened through its button, every button on it clicked, each page
// waited for until the window system has exposed it and it has painted), then its growth over a
// simulated hour of the flip-books, the ship and the traffic light, with the ship's page painting
// every simulated second. The floor, measured first in the same process, is one plain window of a
// page's size, exposed and painted.
//
//   bench_memory [simulated minutes]      (default 60)
#include <QApplication>
#include <QFile>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <deque>

#include "tests/support/painted.h"
#include "shell/registry.h"
#include "tests/book/book.h"
#include "tests/book/soak.h"

namespace {

using book::memoryStatus;

double mb(long long bytes) { return bytes / 1048576.0; }

// The kernel's high-water mark is brought up to date only on some paths (unmapping, not every
// free), so memory given back in between can slip under it; the resident size read after every
// page painted is kept beside it.
long long highest = 0;

long long peak() {
  highest = std::max({highest, memoryStatus("VmRSS"), memoryStatus("VmHWM")});
  return highest;
}

[[noreturn]] void fail(const QString& why) {
  std::fflush(stdout);
  std::fprintf(stderr, "bench_memory: %s\n", qPrintable(why));
  std::_Exit(1);  // at once: the pages are not torn down after a failed run
}

bool reachable(forms::Control& c, forms::Page& page) {
  QWidget* w = c.widget();
  return w && w->isVisibleTo(page.window()) && w->isEnabled();
}

// Shows `page` by the go-to-page step from whatever page is shown, and waits for its paint.
void comeBackTo(forms::Page& page, testkit::PaintWatch& watch) {
  if (page.isVisible()) return;
  watch.forget();
  book::showOnly(page);
  if (!watch.waitPainted(page.window())) fail(page.name() + QStringLiteral(" was never painted"));
  peak();
}

// From the title page, every page a route reaches: on each, every button a reader can reach is
// clicked; a button that leads away is followed, the page it leads to waited for until painted,
// and the reader comes back. Returns the pages reached.
QStringList readWholeBook(testkit::PaintWatch& watch) {
  forms::PageTable& table = textbook::pages();
  forms::Page& first = table.instance(table.startUpName());
  comeBackTo(first, watch);
  QStringList reached{first.name()};
  std::deque<QString> waiting{first.name()};
  while (!waiting.empty()) {
    forms::Page& page = table.instance(waiting.front());
    waiting.pop_front();
    comeBackTo(page, watch);
    for (forms::Control* c : page.controls()) {
      if (c->kind() != forms::ControlKind::CommandButton || !reachable(*c, page)) continue;
      watch.forget();
      static_cast<forms::CommandButton*>(c)->click();
      if (page.isVisible()) {
        QCoreApplication::processEvents();  // what the click changed is painted
        continue;
      }
      const QStringList shown = book::visiblePages();
      if (shown.size() != 1) fail(page.name() + u' ' + c->name() + QStringLiteral(" left no single page shown"));
      forms::Page& to = table.instance(shown.front());
      if (!watch.waitPainted(to.window()))
        fail(QStringLiteral("%1, reached by %2 %3, was never painted").arg(to.name(), page.name(), c->name()));
      peak();
      if (!reached.contains(to.name())) {
        reached << to.name();
        waiting.push_back(to.name());
      }
      comeBackTo(page, watch);
    }
  }
  return reached;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int minutes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
  book::AnsweringDialogs dialogs;
  testkit::PaintWatch watch;

  {
    QWidget plain;
    plain.resize(18885 / 15, 9495 / 15);  // a problem page's client area, 15 twips to the pixel
    plain.show();
    if (!watch.waitPainted(&plain)) fail(QStringLiteral("the floor's window was never painted"));
  }
  const long long floor = peak();

  const QStringList reached = readWholeBook(watch);
  const long long read = peak();
  const long long afterReading = memoryStatus("VmRSS");

  forms::PageTable& pages = textbook::pages();
  std::vector<forms::Timer*> timers;
  for (const QString& name : book::soakPages()) {
    const auto own = book::runningTimers(pages.instance(name));
    timers.insert(timers.end(), own.begin(), own.end());
  }

  std::printf("resident memory, MB (QPA %s)\n", std::getenv("QT_QPA_PLATFORM"));
  std::printf("  floor: one plain window of a page's size, painted   peak %7.1f\n", mb(floor));
  std::printf("  the whole book read, %d pages each painted          peak %7.1f   now %.1f\n",
              int(reached.size()), mb(read), mb(afterReading));
  const double ratio = double(read) / floor;
  std::printf("  peak %.2f x floor   goal <= 64 MB: %s   goal <= 2.5 x floor: %s\n", ratio,
              mb(read) <= 64 ? "met" : "missed", ratio <= 2.5 ? "met" : "missed");
  std::fflush(stdout);

  // The reader goes from one animated page to the next every simulated minute, and each second
  // ends with the posted events delivered, so the page shown lays out and paints what the
  // second's ticks changed.
  book::SimulatedClock clock(timers);
  const std::size_t errorsBefore = dialogs.errors.size();  // the reader's clicks on empty boxes
  const QStringList shownInTurn = book::soakPages();
  forms::Page* shown = nullptr;
  int secondsPainted = 0;
  const auto eachSecond = [&] {
    if (watch.count(shown->window()).paints > 0) ++secondsPainted;
    watch.forget();
    peak();
  };
  const auto minute = [&] {
    shown = &pages.instance(shownInTurn[int(clock.now() / 60'000) % shownInTurn.size()]);
    comeBackTo(*shown, watch);
    watch.forget();
    clock.advance(60'000, eachSecond);
  };
  std::printf("  simulated soak (%s in turn, a minute each):\n", qPrintable(shownInTurn.join(u", ")));
  for (int i = 0; i < 5; ++i) minute();
  const long long settled = memoryStatus("VmRSS");
  std::printf("    %3lld min  %7.1f\n", clock.now() / 60'000, mb(settled));
  long long last = settled;
  while (clock.now() < minutes * 60'000LL) {
    minute();
    if (clock.now() % (5 * 60'000) != 0 && clock.now() < minutes * 60'000LL) continue;
    last = memoryStatus("VmRSS");
    std::printf("    %3lld min  %7.1f\n", clock.now() / 60'000, mb(last));
  }
  std::printf("  growth from minute 5 to minute %lld: %+.2f MB over %lld ticks, painted in %d of %lld seconds;"
              " peak %.1f; %zu error boxes\n",
              clock.now() / 60'000, mb(last - settled), clock.ticks(), secondsPainted, clock.now() / 1000,
              mb(peak()), dialogs.errors.size() - errorsBefore);
  // The pages' windows must go while the application still stands.
  textbook::resetPages();
  return 0;
}
