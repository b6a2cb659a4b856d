// Form6, problem 1: y = 0.3·x + 5·x², worked on variant Doubles.
#include "runtime/page/page.h"
#include "runtime/value/math.h"
#include "runtime/value/numbers.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

class Form6 : public Page {
 public:
  Form6() : Page(QStringLiteral("Form6")) {
    on(u"Command1", Event::Click, [this] { Command1_Click(); });
    on(u"Command2", Event::Click, [this] { Command2_Click(); });
  }

 private:
  // Nothing is narrowed to a Single on the way. With x = 2, t1 is 0.6, t2 is 4, t3 is 20 and y is
  // 20.6.
  void Command1_Click() {
    const Variant x = Val(textBox(u"Text1").text());
    const Variant t1 = Double(0.3) * x;
    // The square is taken before the factor 5 is applied, so 5 itself is not squared.
    const Variant t2 = power(x, Integer(2));
    const Variant t3 = Integer(5) * t2;
    const Variant y = t1 + t3;
    label(u"Label2").setCaption(Str(y));
  }

  void Command2_Click() { textbook::goToPage(*this, u"Form5"); }
};

}  // namespace

TEXTBOOK_PAGE(Form6)
