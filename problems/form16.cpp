// Form16, problem 11: a and b asked in input dialogs, s = (a + b)^2 printed on the page.
// The page keeps what it prints (AutoRedraw), so earlier answers stay across visits.
#include "runtime/dialogs/dialogs.h"
#include "runtime/page/page.h"
#include "runtime/value/math.h"
#include "runtime/value/numbers.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

class Form16 : public Page {
 public:
  Form16() : Page(QStringLiteral("Form16")) {
    on(u"Command1", Event::Click, [this] { Command1_Click(); });
    on(u"Command2", Event::Click, [this] { Command2_Click(); });
  }

 private:
  void Command1_Click() {
    // Each answer is printed before the next dialog opens, so a failing second answer
    // leaves the first one on the page.
    const Single a = toSingle(InputBox(QStringLiteral("енгізу a=")));
    print({u"a=", PrintItem::number(Str(a))});
    const Single b = toSingle(InputBox(QStringLiteral("енгізу b=")));
    print({u"b=", PrintItem::number(Str(b))});
    // The sum stays a Double: narrowed to a Single it would lose the .25 of 8388609.25.
    const Variant s = power(a + b, Integer(2));
    print({u"s=", PrintItem::number(Str(s))});
  }

  void Command2_Click() { textbook::goToPage(*this, u"Form5"); }
};

}  // namespace

TEXTBOOK_PAGE(Form16)
