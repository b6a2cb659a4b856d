/*
 * Serves the time functions from one replaceable clock, falling back to the system clock while
 * none is set.
 */
#include "runtime/value/clock.h"

#include <QDate>
#include <QTime>

#include "runtime/value/date_serial.h"

namespace forms {

namespace {
Clock& current() {
  static Clock clock;
  return clock;
}

QDateTime now() { return current() ? current()() : QDateTime::currentDateTime(); }

}  // namespace

void setClock(Clock clock) { current() = std::move(clock); }

QString timeText() { return now().time().toString(u"hh:mm:ss"); }

Variant Date() { return Variant::fromDate(static_cast<double>(detail::dayZero().daysTo(now().date()))); }

// Integer division drops the milliseconds first: 43,200,999 ms becomes 43200 s, which gives 0.5.
Variant Time() { return Variant::fromDate(now().time().msecsSinceStartOfDay() / 1000 / 86400.0); }

}  // namespace forms
