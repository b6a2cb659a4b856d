// The textbook's own start, up to the first paint of the title page.
#include <QApplication>

#include "bench/startup/first_paint.h"
#include "shell/registry.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  probe::watchFirstPaint();
  return forms::run(textbook::pages());
}
