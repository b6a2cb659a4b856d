// Form14, problem 9: a clock. Every second Label1 shows the time and Text1 the date, also while
// the page is hidden, so a return from the index finds them current. Command1 does nothing.
#include "runtime/page/page.h"
#include "runtime/value/clock.h"
#include "runtime/value/numbers.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

class Form14 : public Page {
 public:
  Form14() : Page(QStringLiteral("Form14")) {
    on(u"Command2", Event::Click, [this] { Command2_Click(); });
    on(u"Timer1", Event::Timer, [this] { Timer1_Timer(); });
  }

 private:
  void Command2_Click() { textbook::goToPage(*this, u"Form5"); }

  void Timer1_Timer() {
    label(u"Label1").setCaption(timeText());
    textBox(u"Text1").setText(toText(Date()));
  }
};

}  // namespace

TEXTBOOK_PAGE(Form14)
