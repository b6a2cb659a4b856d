// Form30, problem 25: a flip-book. Every tick shows the other of two pictures and moves the
// picture one step to the right, wrapping at the window's width.
#include "runtime/page/page.h"
#include "runtime/page/picture.h"
#include "runtime/value/numbers.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

class Form30 : public Page {
 public:
  Form30() : Page(QStringLiteral("Form30")) {
    on(u"Command1", Event::Click, [this] { Command1_Click(); });
    on(u"Timer1", Event::Timer, [this] { Timer1_Timer(); });
  }

 private:
  void Command1_Click() { textbook::goToPage(*this, u"Form5"); }

  void Timer1_Timer() {
    // No cache: the file is read on every tick, so a picture changed on disk shows at once.
    if (pictureFlag) {
      image(u"Image1").setPicture(loadPicture(QStringLiteral("D:\\f1.bmp")));
      pictureFlag = false;
    } else {
      image(u"Image1").setPicture(loadPicture(QStringLiteral("D:\\f2.bmp")));
      pictureFlag = true;
    }
    // Read anew each tick: a resized window moves the wrap point from the next tick on.
    const Long pageWidth = toLong(Variant(static_cast<Single>(width())));
    const Integer sum = picturePosition + Integer(100);
    picturePosition = Integer(Mod(Long(sum), pageWidth).value());
    image(u"Image1").setLeft(picturePosition.value());
  }

  Boolean pictureFlag = false;
  Integer picturePosition;
};

}  // namespace

TEXTBOOK_PAGE(Form30)
