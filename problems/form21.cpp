// Form21, problem 16: the discriminant and roots of a·x² + b·x + c = 0. A root this click did not
// compute stays unset and shows as " 0". Label8 says "no solution" only for the click that found
// none: a later click with a discriminant of 0 or more clears it.
#include "runtime/page/page.h"
#include "runtime/value/math.h"
#include "runtime/value/numbers.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

class Form21 : public Page {
 public:
  Form21() : Page(QStringLiteral("Form21")) {
    on(u"Command1", Event::Click, [this] { Command1_Click(); });
    on(u"Command2", Event::Click, [this] { Command2_Click(); });
  }

 private:
  void Command1_Click() { textbook::goToPage(*this, u"Form5"); }

  void Command2_Click() {
    const Single a = toSingle(Val(textBox(u"Text1").text()));
    const Single b = toSingle(Val(textBox(u"Text2").text()));
    const Single c = toSingle(Val(textBox(u"Text3").text()));
    // a × 4 × c stays a Single product; the difference with b ^ 2 is a Double.
    const Variant d = power(b, Integer(2)) - (Variant(a) * Integer(4)) * c;
    Variant x1, x2, x0;
    if (d > Integer(0)) {
      x1 = (Variant(-b) - Sqr(d)) / (Integer(2) * Variant(a));
      x2 = (Variant(-b) + Sqr(d)) / (Integer(2) * Variant(a));
    }
    if (d == Integer(0)) x0 = toSingle(Variant(-b) / (Integer(2) * Variant(a)));
    const bool noSolution = d < Integer(0);

    label(u"Label8").setCaption(noSolution ? QStringLiteral("wewimi jok") : QString());
    label(u"Label5").setCaption(Str(d));
    label(u"Label6").setCaption(Str(x1));
    label(u"Label7").setCaption(Str(x2));
    label(u"Label9").setCaption(Str(x0));
  }
};

}  // namespace

TEXTBOOK_PAGE(Form21)
