// Form7, problem 2: the area of a rectangle in 16-bit Integer arithmetic.
// The click first joins the two texts into Text3, so a failed conversion leaves them there.
#include "runtime/page/page.h"
#include "runtime/value/numbers.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

class Form7 : public Page {
 public:
  Form7() : Page(QStringLiteral("Form7")) {
    on(u"Command1", Event::Click, [this] { Command1_Click(); });
    on(u"Command2", Event::Click, [this] { Command2_Click(); });
  }

 private:
  void Command1_Click() {
    textBox(u"Text3").setText(textBox(u"Text1").text() + textBox(u"Text2").text());
    x_ = toInteger(textBox(u"Text1").text());
    y_ = toInteger(textBox(u"Text2").text());
    area_ = x_ * y_;
    textBox(u"Text3").setText(toText(area_));
  }

  void Command2_Click() { textbook::goToPage(*this, u"Form5"); }

  Integer x_;
  Integer y_;
  Integer area_;
};

}  // namespace

TEXTBOOK_PAGE(Form7)
