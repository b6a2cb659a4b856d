/*
 * Turns error numbers into texts and builds the exception that carries both.
 */
#include "runtime/error.h"

namespace forms {

QString errorText(int number) {
  switch (number) {
    case 5: return QStringLiteral("Invalid procedure call or argument");
    case 6: return QStringLiteral("Overflow");
    case 11: return QStringLiteral("Division by zero");
    case 13: return QStringLiteral("Type mismatch");
    case 51: return QStringLiteral("Internal error");
    case 53: return QStringLiteral("File not found");
    case 70: return QStringLiteral("Permission denied");
    case 481: return QStringLiteral("Invalid picture");
    default: return QStringLiteral("Application-defined or object-defined error");
  }
}

RuntimeError::RuntimeError(ErrorCode code) : RuntimeError(static_cast<int>(code), errorText(static_cast<int>(code))) {}

// The base is built first and arg() copies the text, so `text` is still whole when it moves into
// text_. Number 6 with "Overflow" gives what() as "Run-time error '6': Overflow".
RuntimeError::RuntimeError(int number, QString text)
    : std::runtime_error(QStringLiteral("Run-time error '%1': %2").arg(number).arg(text).toStdString()),
      number_(number),
      text_(std::move(text)) {}

}  // namespace forms
