// Form34, problem 28: the larger of the sum and the product of three numbers.
#include "runtime/page/page.h"
#include "runtime/value/numbers.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

class Form34 : public Page {
 public:
  Form34() : Page(QStringLiteral("Form34")) {
    on(u"Command1", Event::Click, [this] { Command1_Click(); });
    on(u"Command2", Event::Click, [this] { Command2_Click(); });
  }

 private:
  // The numbers stay variants throughout. With 2, 3 and 4 the sum is 9 and the product 24, so 24
  // is shown; with 1, 1 and 1 the sum 3 wins over 1.
  void Command1_Click() {
    const Variant x = Val(textBox(u"Text1").text());
    const Variant y = Val(textBox(u"Text2").text());
    const Variant z = Val(textBox(u"Text3").text());

    const Variant sum = (x + y) + z;
    const Variant product = (x * y) * z;
    // On a tie the product is taken: 1, 2 and 3 give 6 both ways.
    const Variant larger = sum > product ? sum : product;
    label(u"Label5").setCaption(Str(larger));
  }

  void Command2_Click() { textbook::goToPage(*this, u"Form5"); }
};

}  // namespace

TEXTBOOK_PAGE(Form34)
