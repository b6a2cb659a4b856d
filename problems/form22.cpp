// Form22, problem 17: S = (2·x − 3·y) − z on Singles.
#include "runtime/page/page.h"
#include "runtime/value/numbers.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

class Form22 : public Page {
 public:
  Form22() : Page(QStringLiteral("Form22")) {
    on(u"Command1", Event::Click, [this] { Command1_Click(); });
    on(u"Command2", Event::Click, [this] { Command2_Click(); });
  }

 private:
  void Command1_Click() { textbook::goToPage(*this, u"Form5"); }

  void Command2_Click() {
    const Single x = toSingle(Val(textBox(u"Text1").text()));
    const Single y = toSingle(Val(textBox(u"Text2").text()));
    const Single z = toSingle(Val(textBox(u"Text3").text()));

    // The doubled x is made by addition, and both steps are held as Double. With x = 5, y = 2 and
    // z = 1, t1 is 10, t2 is 4 and S is 3.
    const Double t1 = x + x;
    const Double t2 = t1 - y * 3;
    // Narrowed to Single before Str sees it, so the caption shows a Single's digits, not those of
    // the Double difference.
    const Variant S = Single(t2 - z);
    label(u"Label5").setCaption(Str(S));
  }
};

}  // namespace

TEXTBOOK_PAGE(Form22)
