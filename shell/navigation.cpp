#include "shell/navigation.h"

#include "runtime/page/page_table.h"
#include "shell/registry.h"

namespace textbook {

void goToPage(forms::Page& from, QStringView to) { goToPage(pages(), from, to); }

void goToPage(forms::PageTable& table, forms::Page& from, QStringView to) {
  from.hide();
  try {
    table.instance(to).show();
  } catch (...) {
    // A page that cannot be built is reported by the dispatcher and the run goes on; the reader
    // stays where they were instead of being left with no window at all.
    from.show();
    throw;
  }
}

const QStringList& unroutedPages() {
  static const QStringList names = {QStringLiteral("Form32"), QStringLiteral("Form39"), QStringLiteral("Form40")};
  return names;
}

}  // namespace textbook
