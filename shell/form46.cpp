// Form46: the chapter on how the textbook was built, shown in a rich-text view.
#include "runtime/page/page.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

class Form46 : public forms::Page {
 public:
  Form46() : Page(QStringLiteral("Form46")) {
    on(u"Command1", forms::Event::Click, [this] { textbook::goToPage(*this, u"Form2"); });
  }
};

}  // namespace

TEXTBOOK_PAGE(Form46)
