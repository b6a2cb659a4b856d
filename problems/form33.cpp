// Form33, problem 27: five filled boxes drawn on the page in a V.
#include "runtime/page/page.h"
#include "runtime/value/math.h"
#include "runtime/value/numbers.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

class Form33 : public Page {
 public:
  Form33() : Page(QStringLiteral("Form33")) {
    on(u"Command1", Event::Click, [this] { Command1_Click(); });
    on(u"Command2", Event::Click, [this] { Command2_Click(); });
    on(u"Timer1", Event::Timer, [this] { Timer1_Timer(); });
  }

 private:
  void Command1_Click() { textbook::goToPage(*this, u"Form5"); }

  void Command2_Click() {
    // RGB takes each part above 255 as 255, so these parts give white.
    lineBox(Single(500), Single(500), Single(1000), Single(1000), colour());
    lineBox(Single(1000), Single(1000), Single(1500), Single(1500), colour());
    lineBox(Single(1500), Single(1500), Single(2000), Single(2000), colour());
    lineBox(Single(2500), Single(500), Single(3000), Single(1000), colour());
    lineBox(Single(2000), Single(1000), Single(2500), Single(1500), colour());
  }

  static std::uint32_t colour() {
    return static_cast<std::uint32_t>(RGB(Integer(1000), Integer(2000), Integer(2500)).value());
  }

  // The stored square becomes a rectangle filling its box on the first tick.
  void Timer1_Timer() { shape(u"Shape1").setShape(toInteger(QStringLiteral("0")).value()); }
};

}  // namespace

TEXTBOOK_PAGE(Form33)
