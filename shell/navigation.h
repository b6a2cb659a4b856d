#pragma once
// The one navigation step of the textbook, used by every button that leads to another page, and
// the pages that no button leads to.

#include <QStringList>
#include <QStringView>

namespace forms {
class Page;
class PageTable;
}

namespace textbook {

// Hides `from`, then shows the page named `to` (made on first use), modeless and with no owner.
void goToPage(forms::Page& from, QStringView to);
// The same step on another table (tests). If the page `to` cannot be shown, `from` is shown
// again and the error goes on to the dispatcher.
void goToPage(forms::PageTable& table, forms::Page& from, QStringView to);

// The pages no route names. Each stands in the page table with its back button to the index, but
// a run never makes them.
const QStringList& unroutedPages();

}  // namespace textbook
