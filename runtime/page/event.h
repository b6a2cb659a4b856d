#pragma once
// The events a page description can bind to handlers.

#include <QString>
#include <optional>

namespace forms {

enum class Event { Click, Timer, Load };

QString eventName(Event event);
std::optional<Event> eventFromName(QStringView name);

}  // namespace forms
