// Form32: its problem's handlers come with the page's own work; for now the way back.
#include "runtime/page/page.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

class Form32 : public forms::Page {
 public:
  Form32() : Page(QStringLiteral("Form32")) {
    on(u"Command1", forms::Event::Click, [this] { textbook::goToPage(*this, u"Form5"); });
  }
};

}  // namespace

TEXTBOOK_PAGE(Form32)
