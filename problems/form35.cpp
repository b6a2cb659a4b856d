// Form35, problem 29: "Дата" and "Время" show the date and the time of the click; the labels
// do not tick, and the page's two timers have nothing to do.
#include "runtime/page/page.h"
#include "runtime/value/clock.h"
#include "runtime/value/numbers.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

class Form35 : public Page {
 public:
  Form35() : Page(QStringLiteral("Form35")) {
    on(u"Command1", Event::Click, [this] { Command1_Click(); });
    on(u"Command2", Event::Click, [this] { Command2_Click(); });
    on(u"Command3", Event::Click, [this] { Command3_Click(); });
  }

 private:
  void Command1_Click() { label(u"Label2").setCaption(toText(Date())); }
  void Command2_Click() { label(u"Label3").setCaption(toText(Time())); }
  void Command3_Click() { textbook::goToPage(*this, u"Form5"); }
};

}  // namespace

TEXTBOOK_PAGE(Form35)
