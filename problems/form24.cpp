// Form24, problem 19: five outline circles drawn on the page in its ForeColor.
#include "runtime/page/page.h"
#include "runtime/value/numbers.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

class Form24 : public Page {
 public:
  Form24() : Page(QStringLiteral("Form24")) {
    on(u"Command1", Event::Click, [this] { Command1_Click(); });
    on(u"Command2", Event::Click, [this] { Command2_Click(); });
    on(u"Timer1", Event::Timer, [this] { Timer1_Timer(); });
  }

 private:
  void Command1_Click() { textbook::goToPage(*this, u"Form5"); }

  void Command2_Click() {
    // Three in a row touching, two below overlapping them.
    circle(Single(1000), Single(1000), Single(500));
    circle(Single(2000), Single(1000), Single(500));
    circle(Single(3000), Single(1000), Single(500));
    circle(Single(2500), Single(1500), Single(500));
    circle(Single(1500), Single(1500), Single(500));
  }

  void Timer1_Timer() { shape(u"Shape1").setShape(toInteger(QStringLiteral("0")).value()); }
};

}  // namespace

TEXTBOOK_PAGE(Form24)
