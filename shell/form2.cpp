// Form2, the contents page: one button per section, and the way back to the title page.
#include "runtime/page/page.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

class Form2 : public forms::Page {
 public:
  Form2() : Page(QStringLiteral("Form2")) {
    route(u"Command1", u"Form3");
    route(u"Command2", u"Form4");
    route(u"Command4", u"Form5");
    route(u"Command5", u"Form46");
    route(u"Command6", u"Form1");
  }

 private:
  void route(QStringView button, QStringView target) {
    on(button, forms::Event::Click, [this, target] { textbook::goToPage(*this, target); });
  }
};

}  // namespace

TEXTBOOK_PAGE(Form2)
