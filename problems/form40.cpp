// Form40: y = sin x · a − b / 2, each value added to the list. No route of the textbook opens this
// page.
#include "runtime/page/page.h"
#include "runtime/value/math.h"
#include "runtime/value/numbers.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

class Form40 : public Page {
 public:
  Form40() : Page(QStringLiteral("Form40")) {
    on(u"Command1", Event::Click, [this] { Command1_Click(); });
    on(u"Command2", Event::Click, [this] { Command2_Click(); });
  }

 private:
  void Command1_Click() {
    const Variant a = Val(textBox(u"Text1").text());
    const Variant b = Val(textBox(u"Text2").text());
    // The page has no box for x: it stays an unset variant, which Sin takes as 0.
    const Variant x;
    const Variant s = Sin(x);
    const Variant p = s * a;
    const Variant q = b / Integer(2);
    const Variant y = p - q;
    listBox(u"List1").addItem(Str(y));
  }

  void Command2_Click() { textbook::goToPage(*this, u"Form5"); }
};

}  // namespace

TEXTBOOK_PAGE(Form40)
