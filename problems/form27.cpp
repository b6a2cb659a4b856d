// Form27, problem 22: X = (11·y) / (4 − 7·y) on a Single y.
#include "runtime/page/page.h"
#include "runtime/value/numbers.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

class Form27 : public Page {
 public:
  Form27() : Page(QStringLiteral("Form27")) {
    on(u"Command1", Event::Click, [this] { Command1_Click(); });
    on(u"Command2", Event::Click, [this] { Command2_Click(); });
  }

 private:
  void Command1_Click() { textbook::goToPage(*this, u"Form5"); }

  void Command2_Click() {
    const Single y = toSingle(Val(textBox(u"Text1").text()));
    const Double n = y * 11;
    // No Single equals 4/7, so d is never 0; a y close to it only makes X large.
    const Double d = 4 - y * 7;
    const Single X = toSingle(Variant(n) / Variant(d));
    label(u"Label3").setCaption(Str(X));
  }
};

}  // namespace

TEXTBOOK_PAGE(Form27)
