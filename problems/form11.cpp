// Form11, problem 6: how often the typed text of one to three characters occurs among the decimal
// texts of 10 to 352, overlapping places each counted. Any other length leaves the count unset,
// which clears Text2.
#include "runtime/page/page.h"
#include "runtime/value/numbers.h"
#include "runtime/value/text.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

class Form11 : public Page {
 public:
  Form11() : Page(QStringLiteral("Form11")) {
    on(u"Command1", Event::Click, [this] { Command1_Click(); });
    on(u"Command2", Event::Click, [this] { Command2_Click(); });
  }

 private:
  void Command1_Click() { textbook::goToPage(*this, u"Form5"); }

  void Command2_Click() {
    const Variant x = textBox(u"Text1").text();
    const Variant k = Len(x);
    const Variant one = Integer(1);
    const Variant first = Integer(10);
    const Variant last = Integer(352);
    Variant s;
    if (k == Integer(1)) {
      s = Integer(0);
      for (Variant i = first; i <= last; i = i + one) {
        const Variant n = Len(i);
        for (Variant j = one; j <= n; j = j + one)
          for (Variant y = one; y <= k; y = y + one)
            if (Mid(x, y, one) == Mid(i, j, k)) s = s + one;
      }
    } else if (k == Integer(2)) {
      s = Integer(0);
      for (Variant i = first; i <= last; i = i + one)
        for (Variant j = one; j <= k; j = j + one)
          if (x == Variant(Mid(i, j, Integer(2)))) s = s + one;
    } else if (k == Integer(3)) {
      s = Integer(0);
      for (Variant i = first; i <= last; i = i + one)
        for (Variant j = one; j <= k; j = j + one)
          if (x == Variant(Mid(i, j, Integer(3)))) s = s + one;
    }
    textBox(u"Text2").setText(toText(s));
  }
};

}  // namespace

TEXTBOOK_PAGE(Form11)
