// Form38, problem 32: c chosen by comparing a and b. Each branch leaves its own type in c (a Single,
// the Integer 0, a Double), and Str writes each with its own number of digits.
#include "runtime/page/page.h"
#include "runtime/value/math.h"
#include "runtime/value/numbers.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

class Form38 : public Page {
 public:
  Form38() : Page(QStringLiteral("Form38")) {
    on(u"Command1", Event::Click, [this] { Command1_Click(); });
    on(u"Command2", Event::Click, [this] { Command2_Click(); });
  }

 private:
  void Command1_Click() {
    const Single a = toSingle(Val(textBox(u"Text1").text()));
    const Single b = toSingle(Val(textBox(u"Text2").text()));
    Variant c;
    if (a > b) c = Single(b + a);
    if (a == b) c = Integer(0);
    if (a < b) {
      const Double p = power(b, Integer(2));
      const Double q = b * a;
      c = p + q;
    }
    label(u"Label4").setCaption(Str(c));
  }

  void Command2_Click() { textbook::goToPage(*this, u"Form5"); }
};

}  // namespace

TEXTBOOK_PAGE(Form38)
