#include "problems/flip_book.h"

#include "runtime/page/picture.h"
#include "runtime/value/numbers.h"
#include "shell/navigation.h"

namespace problems {

using namespace forms;

FlipBook::FlipBook(QString name, Frames frames) : Page(std::move(name)), frames_(std::move(frames)) {
  on(u"Command1", Event::Click, [this] { Command1_Click(); });
  on(u"Timer1", Event::Timer, [this] { Timer1_Timer(); });
}

void FlipBook::Command1_Click() { textbook::goToPage(*this, u"Form5"); }

void FlipBook::Timer1_Timer() {
  // No cache: the file is read on every tick, so a picture changed on disk shows at once.
  if (pictureFlag) {
    image(u"Image1").setPicture(loadPicture(frames_.fileA));
    pictureFlag = false;
  } else {
    image(u"Image1").setPicture(loadPicture(frames_.fileB));
    pictureFlag = true;
  }
  // Read anew each tick: a resized window moves the wrap point from the next tick on.
  const Long pageWidth = toLong(Variant(static_cast<Single>(width())));
  const Integer sum = picturePosition + frames_.step;
  picturePosition = Integer(Mod(Long(sum), pageWidth).value());
  image(u"Image1").setLeft(picturePosition.value());
}

}  // namespace problems
