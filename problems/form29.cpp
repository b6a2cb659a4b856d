// Form29, problem 24: S = √(2·x) + 5·x − 4 on a Single x.
#include "runtime/page/page.h"
#include "runtime/value/math.h"
#include "runtime/value/numbers.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

class Form29 : public Page {
 public:
  Form29() : Page(QStringLiteral("Form29")) {
    on(u"Command1", Event::Click, [this] { Command1_Click(); });
    on(u"Command3", Event::Click, [this] { Command3_Click(); });
  }

 private:
  void Command1_Click() { textbook::goToPage(*this, u"Form5"); }

  // With x = 2, t is 4, r is 2, and S = 2 + 10 - 4 = 8.
  void Command3_Click() {
    const Single x = toSingle(Val(textBox(u"Text1").text()));
    const Double t = x + x;
    const Double r = Sqr(t);
    const Single S = (r + x * 5) - 4;
    // The caption is set last, so an exception from the conversion or from Sqr leaves the previous
    // result on the page.
    label(u"Label2").setCaption(Str(S));
  }
};

}  // namespace

TEXTBOOK_PAGE(Form29)
