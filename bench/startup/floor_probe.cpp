// The floor: a minimal Qt program that shows one empty window the size of the title page.
#include <QApplication>
#include <QWidget>

#include "bench/startup/first_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  probe::watchFirstPaint();
  QWidget window;
  window.resize(18885 / 15, 8040 / 15);  // the title page's client area, 15 twips to the pixel
  window.show();
  return QApplication::exec();
}
