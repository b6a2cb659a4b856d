// Form23, problem 18: the sum of 1 to 10 in a counted Single loop. The sum starts afresh on every
// click, so every click shows " 55".
#include "runtime/page/page.h"
#include "runtime/value/numbers.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

class Form23 : public Page {
 public:
  Form23() : Page(QStringLiteral("Form23")) {
    on(u"Command1", Event::Click, [this] { Command1_Click(); });
    on(u"Command2", Event::Click, [this] { Command2_Click(); });
  }

 private:
  void Command1_Click() { textbook::goToPage(*this, u"Form5"); }

  void Command2_Click() {
    Single s = 0;
    for (Single i = 1; i <= 10; i = i + 1) {
      s = s + i;
      label(u"Label2").setCaption(Str(s));
    }
  }
};

}  // namespace

TEXTBOOK_PAGE(Form23)
