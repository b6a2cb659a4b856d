// Form39: y = (15 / 1)·x² on a Single x. No route of the textbook opens this page.
#include "runtime/page/page.h"
#include "runtime/value/math.h"
#include "runtime/value/numbers.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

class Form39 : public Page {
 public:
  Form39() : Page(QStringLiteral("Form39")) {
    on(u"Command1", Event::Click, [this] { Command1_Click(); });
    on(u"Command2", Event::Click, [this] { Command2_Click(); });
  }

 private:
  void Command1_Click() {
    const Single x = toSingle(Val(textBox(u"Text1").text()));
    const Double p = power(x, Integer(2));
    const Double k = Double(15) / Double(1);
    const Single y = p * k;
    label(u"Label3").setCaption(Str(y));
  }

  void Command2_Click() { textbook::goToPage(*this, u"Form5"); }
};

}  // namespace

TEXTBOOK_PAGE(Form39)
