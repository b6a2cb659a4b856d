// Form37, problem 31: a photo album. Choosing a name in the combo box shows its photo.
#include <array>

#include "runtime/page/page.h"
#include "runtime/page/picture.h"
#include "runtime/value/types.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

class Form37 : public Page {
 public:
  Form37() : Page(QStringLiteral("Form37")) {
    on(u"Command1", Event::Click, [this] { Command1_Click(); });
    on(u"Combo1", Event::Click, [this] { Combo1_Click(); });
  }

 private:
  void Command1_Click() { textbook::goToPage(*this, u"Form5"); }

  void Combo1_Click() {
    // The files were numbered in another order than the names are listed.
    static constexpr std::array<const char16_t*, 5> photos = {
        u"D:\\1.bmp", u"D:\\2.bmp", u"D:\\5.bmp", u"D:\\4.bmp", u"D:\\3.bmp",
    };
    const Integer chosen = Integer(comboBox(u"Combo1").listIndex());
    if (chosen >= Integer(0) && chosen <= Integer(4)) {
      image(u"Image1").setPicture(loadPicture(QString::fromUtf16(photos[chosen.value()])));
    }
  }
};

}  // namespace

TEXTBOOK_PAGE(Form37)
