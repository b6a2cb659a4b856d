// Form15, problem 10: a calculator in Double on Val of the two texts. The five operation buttons
// share one procedure; a fault leaves Text3 as it was.
#include "runtime/page/page.h"
#include "runtime/value/math.h"
#include "runtime/value/numbers.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

enum class Operator { Plus, Minus, Times, Divide, Power };

class Form15 : public Page {
 public:
  Form15() : Page(QStringLiteral("Form15")) {
    on(u"Command1", Event::Click, [this] { Command1_Click(); });
    on(u"Command2", Event::Click, [this] { Command2_Click(); });
    on(u"Command3", Event::Click, [this] { Command3_Click(); });
    on(u"Command4", Event::Click, [this] { Command4_Click(); });
    on(u"Command5", Event::Click, [this] { Command5_Click(); });
    on(u"Command7", Event::Click, [this] { Command7_Click(); });
    on(u"Command8", Event::Click, [this] { Command8_Click(); });
    on(u"Command9", Event::Click, [this] { Command9_Click(); });
  }

 private:
  void Command1_Click() { calculate(Operator::Plus); }
  void Command2_Click() { calculate(Operator::Minus); }
  void Command3_Click() { calculate(Operator::Times); }
  void Command4_Click() { calculate(Operator::Divide); }
  void Command5_Click() { calculate(Operator::Power); }
  void Command7_Click() { textBox(u"Text3").setText(QStringLiteral("0")); }
  void Command8_Click() { textbook::goToPage(*this, u"Form5"); }
  void Command9_Click() { textbook::goToPage(*this, u"Form5"); }

  // Variant arithmetic on two Doubles stays in Double and raises the runtime's faults.
  void calculate(Operator op) {
    const Variant b = Val(textBox(u"Text2").text());
    const Variant a = Val(textBox(u"Text1").text());
    Variant result;
    switch (op) {
      case Operator::Plus: result = a + b; break;
      case Operator::Minus: result = a - b; break;
      case Operator::Times: result = a * b; break;
      case Operator::Divide: result = a / b; break;
      case Operator::Power: result = power(a, b); break;
    }
    textBox(u"Text3").setText(toText(result));
  }
};

}  // namespace

TEXTBOOK_PAGE(Form15)
