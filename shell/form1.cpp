// Form1, the title page: the run starts here. Its Command1 lies outside the window and has no
// handler; it only takes the first focus, so Enter does nothing until the reader tabs on.
#include "runtime/page/page.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

class Form1 : public forms::Page {
 public:
  Form1() : Page(QStringLiteral("Form1")) {
    on(u"Command2", forms::Event::Click, [this] { textbook::goToPage(*this, u"Form2"); });
  }
};

}  // namespace

TEXTBOOK_PAGE(Form1)
