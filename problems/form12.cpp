// Form12, problem 7: four check boxes switch the styles of Label1, each its own.
#include "runtime/page/page.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

// Handlers copy the state of their box to the label instead of flipping the style, so the two
// can't drift apart. Each sets one font property and leaves the other three alone, which lets the
// styles combine.
class Form12 : public Page {
 public:
  Form12() : Page(QStringLiteral("Form12")) {
    on(u"Check1", Event::Click, [this] { Check1_Click(); });
    on(u"Check2", Event::Click, [this] { Check2_Click(); });
    on(u"Check3", Event::Click, [this] { Check3_Click(); });
    on(u"Check4", Event::Click, [this] { Check4_Click(); });
    on(u"Command1", Event::Click, [this] { Command1_Click(); });
  }

 private:
  // Compared with 0 because value() is a number, not a truth value: 1 or 2 would both switch the
  // style on.
  void Check1_Click() { label(u"Label1").setFontItalic(checkBox(u"Check1").value() != 0); }
  void Check2_Click() { label(u"Label1").setFontBold(checkBox(u"Check2").value() != 0); }
  void Check3_Click() { label(u"Label1").setFontUnderline(checkBox(u"Check3").value() != 0); }
  void Check4_Click() { label(u"Label1").setFontStrikethru(checkBox(u"Check4").value() != 0); }

  void Command1_Click() { textbook::goToPage(*this, u"Form5"); }
};

}  // namespace

TEXTBOOK_PAGE(Form12)
