// Form7: its problem's handlers come with the page's own work; for now the way back.
#include "runtime/page/page.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

class Form7 : public forms::Page {
 public:
  Form7() : Page(QStringLiteral("Form7")) {
    on(u"Command2", forms::Event::Click, [this] { textbook::goToPage(*this, u"Form5"); });
  }
};

}  // namespace

TEXTBOOK_PAGE(Form7)
