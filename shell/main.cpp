// The program's entry: hand the page table to the forms runtime, which shows the title page.
#include <QApplication>

#include "shell/font_configuration.h"
#include "shell/registry.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const textbook::FontConfigurationReader fonts;  // read while the title page is made and shown
  const int code = forms::run(textbook::pages());
  // The pages' windows go before the application does.
  textbook::resetPages();
  return code;
}
