// Form17, problem 12: y = (1/15)·x + 2 on a Single x.
#include "runtime/page/page.h"
#include "runtime/value/numbers.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

// x is read into a Single; the formula runs at Double precision and is rounded to a Single once,
// when y is stored.
class Form17 : public Page {
 public:
  Form17() : Page(QStringLiteral("Form17")) {
    on(u"Command1", Event::Click, [this] { Command1_Click(); });
    on(u"Command2", Event::Click, [this] { Command2_Click(); });
  }

 private:
  void Command1_Click() {
    const Single x = toSingle(Val(textBox(u"Text1").text()));
    const Double q = Double(1) / Double(15);
    const Single y = q * x + 2;
    label(u"Label2").setCaption(Str(y));
  }

  void Command2_Click() { textbook::goToPage(*this, u"Form5"); }
};

}  // namespace

TEXTBOOK_PAGE(Form17)
