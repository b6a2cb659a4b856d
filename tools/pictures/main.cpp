// Draws every picture the textbook ships: run by authors, the output is committed under content/.
#include "pictures.h"

#include <QGuiApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_pictures <repository root>\n");
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]);
  try {
    pictures::makeBackgrounds(root);
    pictures::makeFigures(root);
    pictures::makeDriveD(root);
    pictures::makeMetafiles(root);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_pictures: %s\n", e.what());
    return 1;
  }
  return 0;
}
