// Form15: its problem's handlers come with the page's own work; for now the way back.
#include "runtime/page/page.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

class Form15 : public forms::Page {
 public:
  Form15() : Page(QStringLiteral("Form15")) {
    on(u"Command8", forms::Event::Click, [this] { textbook::goToPage(*this, u"Form5"); });
    on(u"Command9", forms::Event::Click, [this] { textbook::goToPage(*this, u"Form5"); });
  }
};

}  // namespace

TEXTBOOK_PAGE(Form15)
