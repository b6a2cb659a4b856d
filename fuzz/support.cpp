/*
 * Discards Qt's messages and keeps one application object in function statics, so repeated calls
 * to startGui reuse it.
 */
#include "support.h"

#include <QGuiApplication>
#include <QtGlobal>
#include <cstdlib>

namespace fuzz {

void silenceQt() {
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

void startGui() {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Static because QGuiApplication keeps referring to argc and argv after its constructor returns.
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
}

}  // namespace fuzz
