// Form18, problem 13: a, b and h asked in input dialogs, s = (a + b) * h / 2 printed on the page.
// Without AutoRedraw the printed lines go with the next repaint; the print position stays.
#include "runtime/dialogs/dialogs.h"
#include "runtime/page/page.h"
#include "runtime/value/numbers.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

class Form18 : public Page {
 public:
  Form18() : Page(QStringLiteral("Form18")) {
    on(u"Command1", Event::Click, [this] { Command1_Click(); });
    on(u"Command2", Event::Click, [this] { Command2_Click(); });
  }

 private:
  void Command1_Click() {
    const Single a = toSingle(InputBox(QStringLiteral("engizu a=")));
    print({u"a=", PrintItem::number(Str(a))});
    const Single b = toSingle(InputBox(QStringLiteral("engizu b=")));
    print({u"b=", PrintItem::number(Str(b))});
    const Single h = toSingle(InputBox(QStringLiteral("engizu h=")));
    print({u"h=", PrintItem::number(Str(h))});
    // Sum first, then times h, then halved, all at Double precision.
    const Double s = (a + b) * h / 2;
    print({u"s=", PrintItem::number(Str(s))});
  }

  void Command2_Click() { textbook::goToPage(*this, u"Form5"); }
};

}  // namespace

TEXTBOOK_PAGE(Form18)
