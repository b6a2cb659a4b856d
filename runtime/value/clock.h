#pragma once
// The current time and date. The clock is replaceable so that tests fix the moment; Date and Time
// give date values whose text (toText) follows the user's short date and time formats.

#include <QDateTime>
#include <QString>
#include <functional>

#include "runtime/value/variant.h"

namespace forms {

using Clock = std::function<QDateTime()>;
// An empty clock brings back the system's local time.
void setClock(Clock clock);

// Always hh:mm:ss on the 24-hour clock, whatever the settings.
QString timeText();
// Today, with no time of day.
Variant Date();
// The time of day to the second, with no date.
Variant Time();

}  // namespace forms
