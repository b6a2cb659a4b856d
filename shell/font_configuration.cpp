/*
 * Runs FcInit on a thread and joins it from an application-wide event filter at the first expose,
 * paint or update request.
 */
#include "shell/font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <QCoreApplication>
#include <QEvent>

namespace textbook {

FontConfigurationReader::FontConfigurationReader() : reading_([] { FcInit(); }) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool FontConfigurationReader::eventFilter(QObject*, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Expose || type == QEvent::Paint || type == QEvent::UpdateRequest) {
    reading_.join();
    // Removed after the one join, because joining the thread again would throw.
    QCoreApplication::instance()->removeEventFilter(this);
  }
  return false;
}

}  // namespace textbook
