#pragma once
// The user's number and date settings that conversions follow. The platform layer sets them once
// from the system locale; tests set fixed ones. Defaults: "." and dd.MM.yyyy / H:mm:ss.

#include <QLocale>
#include <QString>

namespace forms {

struct Settings {
  QString decimalSeparator = QStringLiteral(".");
  QString shortDateFormat = QStringLiteral("dd.MM.yyyy");  // QDate format syntax
  QString timeFormat = QStringLiteral("H:mm:ss");          // QTime format syntax
};

Settings settingsFromLocale(const QLocale& locale);
void setSettings(Settings settings);
const Settings& settings();

}  // namespace forms
