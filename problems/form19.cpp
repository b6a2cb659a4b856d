// Form19, problem 14: the largest and the smallest of three numbers.
#include "runtime/page/page.h"
#include "runtime/value/numbers.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

class Form19 : public Page {
 public:
  Form19() : Page(QStringLiteral("Form19")) {
    on(u"Command1", Event::Click, [this] { Command1_Click(); });
    on(u"Command2", Event::Click, [this] { Command2_Click(); });
  }

 private:
  void Command1_Click() {
    // Val makes the comparisons numeric: as texts, "9" would rank above "10".
    const Variant a = Val(textBox(u"Text1").text());
    const Variant b = Val(textBox(u"Text2").text());
    const Variant c = Val(textBox(u"Text3").text());

    // The larger of the first two is kept, and c replaces it only if strictly larger, so ties
    // change nothing. For 3, 7 and 5 this gives 7, and the mirrored steps below give 3.
    Variant largest = a > b ? a : b;
    if (c > largest) largest = c;
    label(u"Label5").setCaption(Str(largest));

    Variant smallest = a < b ? a : b;
    if (c < smallest) smallest = c;
    label(u"Label6").setCaption(Str(smallest));
  }

  void Command2_Click() { textbook::goToPage(*this, u"Form5"); }
};

}  // namespace

TEXTBOOK_PAGE(Form19)
