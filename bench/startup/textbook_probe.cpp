// The textbook's own start, as shell/main.cpp makes it, up to the first paint of the title page.
#include <QApplication>

#include "bench/startup/first_paint.h"
#include "shell/font_configuration.h"
#include "shell/registry.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const textbook::FontConfigurationReader fonts;
  probe::watchFirstPaint();
  return forms::run(textbook::pages());
}
