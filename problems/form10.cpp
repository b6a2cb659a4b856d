// Form10, problem 5: is the weight normal for the height? Normal is height - 105 to height - 95,
// both ends included; the answer comes in a message box.
#include "runtime/dialogs/dialogs.h"
#include "runtime/page/page.h"
#include "runtime/value/variant.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

class Form10 : public Page {
 public:
  Form10() : Page(QStringLiteral("Form10")) {
    on(u"Command1", Event::Click, [this] { Command1_Click(); });
    on(u"Command2", Event::Click, [this] { Command2_Click(); });
  }

 private:
  void Command1_Click() {
    const Variant height = textBox(u"Text1").text();
    const Variant weight = textBox(u"Text2").text();
    // A bad height fails at the first bound, before the weight is read as a number.
    const Variant lower = (height - Integer(100)) - Integer(5);
    const bool under = weight < lower;
    const Variant upper = (height - Integer(100)) + Integer(5);
    const bool over = weight > upper;
    if (under || over)
      MsgBox(QStringLiteral("Салмак калыпты куйде емес"));
    else
      MsgBox(QStringLiteral("Салмак калыпты куйде"));
  }

  void Command2_Click() { textbook::goToPage(*this, u"Form5"); }
};

}  // namespace

TEXTBOOK_PAGE(Form10)
