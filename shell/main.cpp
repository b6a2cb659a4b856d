// The program's entry: hand the page table to the forms runtime, which shows the title page.
#include <QApplication>

#include "shell/registry.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return forms::run(textbook::pages());
}
