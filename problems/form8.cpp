// Form8, problem 3: the text of Text1 in lower case in Text2.
#include "runtime/page/page.h"
#include "runtime/value/text.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

class Form8 : public Page {
 public:
  Form8() : Page(QStringLiteral("Form8")) {
    on(u"Command1", Event::Click, [this] { Command1_Click(); });
    on(u"Command2", Event::Click, [this] { Command2_Click(); });
  }

 private:
  // Text1 is read and left as it was; the lower-case copy goes to Text2, replacing what an earlier
  // click put there.
  void Command1_Click() {
    input_ = textBox(u"Text1").text();
    result_ = LCase(input_);
    textBox(u"Text2").setText(result_);
  }

  void Command2_Click() { textbook::goToPage(*this, u"Form5"); }

  // Both texts outlive the click, and the next click overwrites them.
  QString input_;
  QString result_;
};

}  // namespace

TEXTBOOK_PAGE(Form8)
