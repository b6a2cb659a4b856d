#pragma once
// The one navigation step of the textbook, used by every button that leads to another page.

#include <QStringView>

namespace forms {
class Page;
}

namespace textbook {

// Hides `from`, then shows the page named `to` (made on first use), modeless and with no owner.
void goToPage(forms::Page& from, QStringView to);

}  // namespace textbook
