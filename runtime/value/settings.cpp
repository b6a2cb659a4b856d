#include "runtime/value/settings.h"

namespace forms {

namespace {
Settings& current() {
  static Settings s;
  return s;
}
// The runtime's time of day shows seconds but no time zone; Qt's long time format is the one with
// seconds, so its zone fields ("t") go, outside quoted literals.
QString withoutTimeZone(const QString& format) {
  QString out;
  bool quoted = false;
  for (QChar c : format) {
    if (c == u'\'') quoted = !quoted;
    if (!quoted && c == u't') continue;
    out += c;
  }
  return out.trimmed();
}

}  // namespace

Settings settingsFromLocale(const QLocale& locale) {
  Settings s;
  s.decimalSeparator = locale.decimalPoint();
  s.shortDateFormat = locale.dateFormat(QLocale::ShortFormat);
  s.timeFormat = withoutTimeZone(locale.timeFormat(QLocale::LongFormat));
  return s;
}

void setSettings(Settings settings) { current() = std::move(settings); }

const Settings& settings() { return current(); }

}  // namespace forms
