// Form9, problem 4: degrees Fahrenheit to Celsius, C = 5 * (F - 32) / 9, computed on variants
// straight from the typed text.
#include "runtime/page/page.h"
#include "runtime/value/numbers.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

class Form9 : public Page {
 public:
  Form9() : Page(QStringLiteral("Form9")) {
    on(u"Command1", Event::Click, [this] { Command1_Click(); });
    on(u"Command2", Event::Click, [this] { Command2_Click(); });
  }

 private:
  void Command1_Click() {
    fahrenheit_ = textBox(u"Text1").text();
    // The text turns into a number at the subtraction; that is where a bad text fails.
    celsius_ = Integer(5) * (fahrenheit_ - Integer(32)) / Integer(9);
    textBox(u"Text2").setText(toText(celsius_));
  }

  void Command2_Click() { textbook::goToPage(*this, u"Form5"); }

  Variant fahrenheit_;
  Variant celsius_;
};

}  // namespace

TEXTBOOK_PAGE(Form9)
