#pragma once
// The runtime's process-wide state, all of it. Each part is kept by its own code:
//   - the handlers running and the ticks held back for them (runtime/dispatch/dispatcher.h);
//   - the dialogs in use (runtime/dialogs/dialogs.h);
//   - the number and date settings and the clock (runtime/value/settings.h, clock.h);
//   - the pages each page table has made (runtime/page/page_table.h).
// A run starts with all of them fresh, and reset() brings them all back to that start.

namespace forms::runtime {

// No page made, no tick held back, the Qt dialogs, the default settings and the system's clock.
// Tests call it around every case that touches the runtime. Called while a handler runs, it is a
// programming error (std::logic_error).
void reset();

}  // namespace forms::runtime
