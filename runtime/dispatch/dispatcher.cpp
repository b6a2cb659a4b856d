#include "runtime/dispatch/dispatcher.h"

#include <QPointer>
#include <algorithm>
#include <deque>
#include <exception>
#include <stdexcept>

#include "runtime/dialogs/dialogs.h"
#include "runtime/error.h"
#include "runtime/page/controls.h"

namespace forms::dispatch {

namespace {

int depth = 0;  // handlers running, nested Load handlers included
// The timers with a tick that fell due while a handler ran, each once, in the order they fell due.
// A timer destroyed while it waits is left as a null entry and skipped.
std::deque<QPointer<Timer>> pending;

bool isPending(Timer& timer) {
  return std::any_of(pending.begin(), pending.end(), [&](const QPointer<Timer>& p) { return p == &timer; });
}

bool runGuarded(const Handler& handler) {
  ++depth;
  struct Leave {
    ~Leave() { --depth; }
  } leave;
  try {
    handler();
    return true;
  } catch (const RuntimeError& e) {
    dialogs().error(e.number(), e.text());
    return false;
  } catch (const std::exception& e) {
    // A fault of the program itself (a page that cannot be built, a misnamed control): it is
    // reported like a run-time error so that the run goes on instead of ending at once.
    fault(QString::fromUtf8(e.what()));
    return false;
  }
}

void runTick(Timer& timer) {
  if (!timer.handler()) return;
  if (!runGuarded(timer.handler())) timer.setEnabled(false);
}

// Ticks kept while the outermost handler ran, each delivered once, in the order they fell due.
void deliverPending() {
  while (depth == 0 && !pending.empty()) {
    QPointer<Timer> timer = pending.front();
    pending.pop_front();
    if (timer && timer->running()) runTick(*timer);
  }
}

bool runOutermost(const Handler& handler) {
  const bool ok = runGuarded(handler);
  if (depth == 0) deliverPending();
  return ok;
}

}  // namespace

void fault(const QString& text) { dialogs().error(static_cast<int>(ErrorCode::InternalError), text); }

bool busy() { return depth > 0; }

void reset() {
  if (busy()) throw std::logic_error("the runtime is reset while a handler runs");
  pending.clear();
}

bool click(const Handler& handler) {
  if (busy() || !handler) return false;
  return runOutermost(handler);
}

bool load(const Handler& handler) {
  if (!handler) return true;
  return runOutermost(handler);
}

void tick(Timer& timer) {
  if (busy()) {
    if (!isPending(timer)) pending.emplace_back(&timer);
    return;
  }
  runTick(timer);
  deliverPending();
}

}  // namespace forms::dispatch
