// The textbook with every page that has a timer made (each opened once, as the reader would),
// then Form41 shown; the event loop runs for the given seconds.
//
//   timers_textbook_probe <seconds>
#include <QApplication>

#include "bench/timers/cpu_window.h"
#include "shell/registry.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
  forms::PageTable& pages = textbook::pages();
  forms::Page* shown = nullptr;
  // Form41 last, so that it stays shown; Form32 is never made in a run.
  for (const char16_t* name : {u"Form14", u"Form24", u"Form30", u"Form31", u"Form33", u"Form35", u"Form42", u"Form41"}) {
    if (shown) shown->hide();
    shown = &pages.instance(name);
    shown->show();
  }
  const int code = probe::measureEventLoop(seconds);
  textbook::resetPages();  // the pages' windows must go while the application still stands
  return code;
}
