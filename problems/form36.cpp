// Form36, problem 30: the currency of the country chosen in List1, shown in Text1.
#include <array>

#include "runtime/page/page.h"
#include "runtime/value/types.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

class Form36 : public Page {
 public:
  Form36() : Page(QStringLiteral("Form36")) {
    on(u"List1", Event::Click, [this] { List1_Click(); });
    on(u"Command1", Event::Click, [this] { Command1_Click(); });
  }

 private:
  void List1_Click() {
    // One currency per stored country, by the country's place in the list.
    static constexpr std::array<const char16_t*, 11> currencies = {
        u"Фунт", u"евро", u"евро", u"рупий", u"крон", u"евро",
        u"евро", u"тенге", u"юан", u"туглик", u"доллар",
    };
    const Integer index(listBox(u"List1").listIndex());
    if (index.value() < 0 || index.value() >= static_cast<int>(currencies.size())) return;
    textBox(u"Text1").setText(QString::fromUtf16(currencies[index.value()]));
  }

  void Command1_Click() { textbook::goToPage(*this, u"Form5"); }
};

}  // namespace

TEXTBOOK_PAGE(Form36)
