/*
 * Brings the runtime's shared state back to its start part by part, the dispatcher before the
 * pages are dropped.
 */
#include "runtime/context.h"

#include "runtime/dialogs/dialogs.h"
#include "runtime/dispatch/dispatcher.h"
#include "runtime/page/page_table.h"
#include "runtime/value/clock.h"
#include "runtime/value/settings.h"

namespace forms::runtime {

void reset() {
  dispatch::reset();
  PageTable::dropAllPages();
  setDialogs(nullptr);
  setSettings(Settings{});
  setClock({});
}

}  // namespace forms::runtime
