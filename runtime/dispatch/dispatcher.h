#pragma once
// The one place that delivers events (clicks, timer ticks, Load) to the pages' handlers.
//
// Handlers run one at a time, each to its end. A tick that falls due while a handler runs (also
// while it waits in a modal dialog) is kept and delivered once when that handler has ended.
// A RuntimeError from a handler is reported in the error box and the run goes on; a timer whose
// handler failed is stopped, so a failing tick is reported once.

#include <QString>
#include <functional>

namespace forms {

class Timer;

namespace dispatch {

using Handler = std::function<void()>;

// A click (or a menu choice). Dropped if a handler is already running: while one runs, the user
// cannot reach the page (a modal dialog holds the input). Returns false if the handler failed.
bool click(const Handler& handler);
// The Load of a page. Runs at once, also inside another handler (a Show inside a click loads the
// page there). Returns false if the handler failed.
bool load(const Handler& handler);
// A tick of `timer`: runs now, or once after the running handler ends.
void tick(Timer& timer);

// A fault of the program found outside a handler's code (a page whose description and unit
// disagree on what is bound): reported as error 51, like one inside a handler, and the run goes on.
void fault(const QString& text);

// True while a handler runs.
bool busy();

// Forgets the ticks held back, as at the start of a run (part of forms::runtime::reset). Called
// while a handler runs, it is a programming error (std::logic_error).
void reset();

}  // namespace dispatch
}  // namespace forms
