// Form42, problem 34: a traffic light. Six timers of three intervals each light one lamp, or
// one word, and put out the other two.
#include "runtime/page/page.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

class Form42 : public Page {
 public:
  Form42() : Page(QStringLiteral("Form42")) {
    on(u"Form", Event::Load, [this] { Form_Load(); });
    on(u"Command4", Event::Click, [this] { Command4_Click(); });
    on(u"Timer1", Event::Timer, [this] { Timer1_Timer(); });
    on(u"Timer2", Event::Timer, [this] { Timer2_Timer(); });
    on(u"Timer3", Event::Timer, [this] { Timer3_Timer(); });
    on(u"Timer4", Event::Timer, [this] { Timer4_Timer(); });
    on(u"Timer5", Event::Timer, [this] { Timer5_Timer(); });
    on(u"Timer6", Event::Timer, [this] { Timer6_Timer(); });
  }

 private:
  // The light starts dark: only its black body shows until the first timer runs.
  void Form_Load() {
    shape(u"Shape2").setVisible(false);
    shape(u"Shape3").setVisible(false);
    shape(u"Shape4").setVisible(false);
    label(u"Label1").setVisible(false);
    label(u"Label2").setVisible(false);
    label(u"Label3").setVisible(false);
  }

  void Command4_Click() { textbook::goToPage(*this, u"Form5"); }

  // The lamps: red, yellow, green.
  void Timer1_Timer() {
    shape(u"Shape2").setVisible(true);
    shape(u"Shape3").setVisible(false);
    shape(u"Shape4").setVisible(false);
  }
  void Timer2_Timer() {
    shape(u"Shape2").setVisible(false);
    shape(u"Shape3").setVisible(true);
    shape(u"Shape4").setVisible(false);
  }
  void Timer3_Timer() {
    shape(u"Shape2").setVisible(false);
    shape(u"Shape3").setVisible(false);
    shape(u"Shape4").setVisible(true);
  }

  // The words beside them.
  void Timer4_Timer() {
    label(u"Label1").setVisible(true);
    label(u"Label2").setVisible(false);
    label(u"Label3").setVisible(false);
  }
  void Timer5_Timer() {
    label(u"Label1").setVisible(false);
    label(u"Label2").setVisible(true);
    label(u"Label3").setVisible(false);
  }
  void Timer6_Timer() {
    label(u"Label1").setVisible(false);
    label(u"Label2").setVisible(false);
    label(u"Label3").setVisible(true);
  }
};

}  // namespace

TEXTBOOK_PAGE(Form42)
