// Form20, problem 15: the operation chosen with option buttons, both numbers first rounded to
// Integer. Each option is tested on its own, as the problem is written; they form one group, so
// at most one holds. Under "^" the page squares the sum.
#include "runtime/page/page.h"
#include "runtime/value/math.h"
#include "runtime/value/numbers.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

class Form20 : public Page {
 public:
  Form20() : Page(QStringLiteral("Form20")) {
    on(u"Command1", Event::Click, [this] { Command1_Click(); });
    on(u"Command2", Event::Click, [this] { Command2_Click(); });
  }

 private:
  void Command1_Click() {
    const Integer a = toInteger(Val(textBox(u"Text1").text()));
    const Integer b = toInteger(Val(textBox(u"Text2").text()));
    TextBox& result = textBox(u"Text3");
    if (optionButton(u"Option1").value()) result.setText(toText(a * b));
    if (optionButton(u"Option2").value()) result.setText(toText(a + b));
    if (optionButton(u"Option3").value()) result.setText(toText(a - b));
    if (optionButton(u"Option4").value())
      result.setText(toText(Variant(Double(a.value())) / Variant(Double(b.value()))));
    if (optionButton(u"Option5").value()) {
      const Integer s = a + b;
      result.setText(toText(power(Double(s.value()), Integer(2))));
    }
  }

  void Command2_Click() { textbook::goToPage(*this, u"Form5"); }
};

}  // namespace

TEXTBOOK_PAGE(Form20)
