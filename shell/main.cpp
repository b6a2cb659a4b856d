#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Form1"));
  window.resize(1259, 536);
  window.show();
  return app.exec();
}
