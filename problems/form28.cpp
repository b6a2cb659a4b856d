// Form28, problem 23: X = (2·y − 3)·(6·y + 4) on a Single y.
#include "runtime/page/page.h"
#include "runtime/value/numbers.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

// Reads y, computes each factor as a Double and narrows their product to a Single for Label3.
class Form28 : public Page {
 public:
  Form28() : Page(QStringLiteral("Form28")) {
    on(u"Command1", Event::Click, [this] { Command1_Click(); });
    on(u"Command2", Event::Click, [this] { Command2_Click(); });
  }

 private:
  void Command1_Click() { textbook::goToPage(*this, u"Form5"); }

  // With y = 2, u is 2 + 2 - 3 = 1, v is 2 * 6 + 4 = 16, and X = 16.
  void Command2_Click() {
    const Single y = toSingle(Val(textBox(u"Text1").text()));
    const Double u = (y + y) - 3;
    const Double v = y * 6 + 4;
    const Single X = u * v;
    label(u"Label3").setCaption(Str(X));
  }
};

}  // namespace

TEXTBOOK_PAGE(Form28)
