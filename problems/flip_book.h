#pragma once
// The flip-book that Form30, Form31 and Form32 share: on every tick the page shows the other of its
// two pictures and moves the picture one step to the right, wrapping at the window's width. The
// pages differ only in their two files and their step.

#include <QString>

#include "runtime/page/page.h"
#include "runtime/value/types.h"

namespace problems {

class FlipBook : public forms::Page {
 protected:
  struct Frames {
    QString fileA;
    QString fileB;
    forms::Integer step;
  };

  FlipBook(QString name, Frames frames);

 private:
  void Command1_Click();
  void Timer1_Timer();

  Frames frames_;
  // Clear at first and flipped on every tick: B shows on the first tick, A on the second.
  forms::Boolean pictureFlag = false;
  forms::Integer picturePosition;
};

}  // namespace problems
