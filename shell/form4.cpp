// Form4: the chapter on controls and their properties, shown in a rich-text view.
#include "runtime/page/page.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

class Form4 : public forms::Page {
 public:
  Form4() : Page(QStringLiteral("Form4")) {
    on(u"Command1", forms::Event::Click, [this] { textbook::goToPage(*this, u"Form2"); });
  }
};

}  // namespace

TEXTBOOK_PAGE(Form4)
