// Form3: the chapter on the programming environment, with its four figures, shown in a rich-text view.
#include "runtime/page/page.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

class Form3 : public forms::Page {
 public:
  Form3() : Page(QStringLiteral("Form3")) {
    on(u"Command1", forms::Event::Click, [this] { textbook::goToPage(*this, u"Form2"); });
  }
};

}  // namespace

TEXTBOOK_PAGE(Form3)
