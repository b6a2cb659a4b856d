// Form13, problem 8: each click appends the twelve month names to List1; nothing clears it.
#include <array>

#include "runtime/page/page.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

class Form13 : public Page {
 public:
  Form13() : Page(QStringLiteral("Form13")) {
    on(u"Command1", Event::Click, [this] { Command1_Click(); });
    on(u"Command2", Event::Click, [this] { Command2_Click(); });
  }

 private:
  // The names go in calendar order after whatever the list already holds, so three clicks leave 36
  // items in it.
  void Command1_Click() {
    static constexpr std::array<const char16_t*, 12> months = {
        u"Кантар", u"Акпан",  u"Наурыз", u"Сауір",    u"Мамыр", u"Маусым",
        u"Шілде",  u"Тамыз",  u"Кыркуйек", u"Казан", u"Караша", u"Желтоксан",
    };
    // Held by reference, so the items are added to the page's own list box.
    ListBox& list = listBox(u"List1");
    // fromUtf16 reads up to the terminating zero, so the table needs no lengths.
    for (const char16_t* month : months) list.addItem(QString::fromUtf16(month));
  }

  void Command2_Click() { textbook::goToPage(*this, u"Form5"); }
};

}  // namespace

TEXTBOOK_PAGE(Form13)
