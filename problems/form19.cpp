// Form19: its problem's handlers come with the page's own work; for now the way back.
#include "runtime/page/page.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

class Form19 : public forms::Page {
 public:
  Form19() : Page(QStringLiteral("Form19")) {
    on(u"Command2", forms::Event::Click, [this] { textbook::goToPage(*this, u"Form5"); });
  }
};

}  // namespace

TEXTBOOK_PAGE(Form19)
