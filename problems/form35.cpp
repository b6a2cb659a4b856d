// Form35: its problem's handlers come with the page's own work; for now the way back.
#include "runtime/page/page.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

class Form35 : public forms::Page {
 public:
  Form35() : Page(QStringLiteral("Form35")) {
    on(u"Command3", forms::Event::Click, [this] { textbook::goToPage(*this, u"Form5"); });
  }
};

}  // namespace

TEXTBOOK_PAGE(Form35)
