// Form25, problem 20: s = cos((x + b)³)² + √(x·b / a), worked on variant Doubles.
#include "runtime/page/page.h"
#include "runtime/value/math.h"
#include "runtime/value/numbers.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

class Form25 : public Page {
 public:
  Form25() : Page(QStringLiteral("Form25")) {
    on(u"Command1", Event::Click, [this] { Command1_Click(); });
    on(u"Command2", Event::Click, [this] { Command2_Click(); });
  }

 private:
  void Command1_Click() {
    const Variant a = Val(textBox(u"Text1").text());
    const Variant b = Val(textBox(u"Text2").text());
    const Variant x = Val(textBox(u"Text3").text());

    // The cosine part comes first, so its failure is the one reported when both parts would fail.
    const Variant t = power(x + b, Integer(3));
    const Double c = Cos(t);
    const Variant q = (x * b) / a;
    const Double r = Sqr(q);
    const Variant s = power(c, Integer(2)) + r;
    label(u"Label5").setCaption(Str(s));
  }

  void Command2_Click() { textbook::goToPage(*this, u"Form5"); }
};

}  // namespace

TEXTBOOK_PAGE(Form25)
