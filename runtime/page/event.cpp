/*
 * Maps events to their description names and back; the reverse lookup compares against eventName
 * itself, so both directions share one spelling of each name.
 */
#include "runtime/page/event.h"

namespace forms {

QString eventName(Event event) {
  switch (event) {
    case Event::Click: return QStringLiteral("Click");
    case Event::Timer: return QStringLiteral("Timer");
    case Event::Load: return QStringLiteral("Load");
  }
  return {};
}

std::optional<Event> eventFromName(QStringView name) {
  for (Event e : {Event::Click, Event::Timer, Event::Load}) {
    if (name == eventName(e)) return e;
  }
  return std::nullopt;
}

}  // namespace forms
