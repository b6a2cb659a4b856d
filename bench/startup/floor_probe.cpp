// The floors: a minimal Qt program that shows one window the size of the title page, and paints
//   empty     nothing else;
//   controls  one label and one captioned button;
//   picture   the same over the title picture, painted from the program's memory as the textbook
//             paints it (decoded at build time, runtime/page/raw_picture.h).
// The label and the button show the face the title page shows, "Times New Roman" 14.25 points as it
// is installed here (Liberation Serif), named directly as the textbook names it; Qt's default
// font is about 2 ms cheaper to find.
//
//   startup_floor_probe [empty|controls|picture]      (default empty)
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

#include "bench/startup/first_paint.h"
#include "runtime/page/raw_picture.h"

namespace {

class Backdrop : public QWidget {
 public:
  QImage picture;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (picture.isNull()) return;
    QPainter p(this);
    p.drawImage(0, 0, picture);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  probe::watchFirstPaint();
  const QByteArray kind = argc > 1 ? QByteArray(argv[1]) : QByteArray("empty");
  Backdrop window;
  window.resize(18885 / 15, 8040 / 15);  // the title page's client area, 15 twips to the pixel
  if (kind == "controls" || kind == "picture") {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSizeF(14.25);
    window.setFont(font);
    auto* label = new QLabel(QStringLiteral("Form1"), &window);
    label->move(20, 20);
    auto* button = new QPushButton(QStringLiteral("келесі >>"), &window);
    button->setGeometry(15840 / 15, 7080 / 15, 1695 / 15, 615 / 15);  // where the title page has its own
  }
  if (kind == "picture") {
    window.setAttribute(Qt::WA_OpaquePaintEvent);
    window.picture = forms::rawpicture::readDecodedTwin(QStringLiteral(":/content/pictures/title.bmp"));
    if (window.picture.isNull()) return 1;
  }
  window.show();
  return QApplication::exec();
}
