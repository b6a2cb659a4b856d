// Form26, problem 21: y = (4·x + 5) / (3·x − 3) on a Single x.
#include "runtime/page/page.h"
#include "runtime/value/numbers.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

class Form26 : public Page {
 public:
  Form26() : Page(QStringLiteral("Form26")) {
    on(u"Command2", Event::Click, [this] { Command2_Click(); });
    on(u"Command3", Event::Click, [this] { Command3_Click(); });
  }

 private:
  void Command2_Click() {
    const Single x = toSingle(Val(textBox(u"Text1").text()));
    const Double n = x * 4 + 5;
    const Double d = x * 3 - 3;
    // The runtime's division: x = 1 makes d zero, which is Division by zero.
    const Single y = toSingle(Variant(n) / Variant(d));
    label(u"Label2").setCaption(Str(y));
  }

  void Command3_Click() { textbook::goToPage(*this, u"Form5"); }
};

}  // namespace

TEXTBOOK_PAGE(Form26)
